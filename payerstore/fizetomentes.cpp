#include "payerstore/fizetomentes.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

#include "common/helybenhelyreallitas.h"
#include "common/helybenigazolas.h"
#include "common/naplokeret.h"
#include "common/naplouzenetek.h"
#include "common/recordfile.h"
#include "payerstore/fizetofajlok.h"

namespace {

// The two files of a save, with their record lengths.
const QString* const kNevek[2] = {&kNevekFile, &kKozl3sorFile};
constexpr int kHossz[2] = {NevekRekord::Length, Kozl3sorRekord::Length};
// How an earlier version's save journal lays the two records out.
const RegiParFormatum kRegiPar{{kNevekFile, kKozl3sorFile}, {NevekRekord::Length, Kozl3sorRekord::Length}};

QString naploPath(const QString& folder) { return QDir(folder).filePath(kMentesNaploFile); }

// The pair's files as the program opens them: the only files the save's journal may name.
QStringList parFajljai(const QString& folder) {
  return {QFileInfo(dataPath(folder, kNevekFile)).fileName(), QFileInfo(dataPath(folder, kKozl3sorFile)).fileName()};
}

// Why the old bytes of the files could not be put back, a line each.
QString visszaallitasHiba(const VisszairasHibak& h) {
  QStringList rossz;
  for (const auto& [fajl, e] : h)
    rossz << QStringLiteral("A(z) %1 fájl korábbi tartalma nem állítható vissza: %2.").arg(fajl, e.miert());
  return rossz.join(QStringLiteral("\r\n"));
}

}  // namespace

namespace {

// The save of record n into the two files as opened for it.
FizetoMentes mentes(const QString& folder, const RecordFile& nevek, const RecordFile& kozl, int32_t n,
                    const NevekRekord& r, const Kozl3sorRekord& k, const MentesHorog& horog);

}  // namespace

FizetoMentes fizetoMentes(const QString& folder, int32_t n, const NevekRekord& r, const Kozl3sorRekord& k,
                          const MentesHorog& horog) {
  if (n < 1) return {FizetoMentes::Valtozatlan, QStringLiteral("Nincs kiválasztott címzett.")};
  const RecordFile nevek(folder, kNevekFile, NevekRekord::Length);
  const RecordFile kozl(folder, kKozl3sorFile, Kozl3sorRekord::Length);
  return mentes(folder, nevek, kozl, n, r, k, horog);
}

FizetoMentes ujFizetoMentes(const QString& folder, const NevekRekord& r, const Kozl3sorRekord& k, int32_t* hely,
                            const MentesHorog& horog) {
  const RecordFile nevek(folder, kNevekFile, NevekRekord::Length);
  const RecordFile kozl(folder, kKozl3sorFile, Kozl3sorRekord::Length);
  if (!nevek.isWritable()) return {FizetoMentes::Valtozatlan, nevek.errorText()};
  // The length of the file as opened for this save, not a count taken before it.
  const Valasz<FajlAdat> a = fajlAdat(nevek.handle(), kNevekFile, nevek.path());
  if (!a) return {FizetoMentes::Valtozatlan, a.hiba().nemOlvashato(kNevekFile)};
  if (const QString nemEgesz = nemEgeszFizetoFajl(folder, a->meret); !nemEgesz.isEmpty())
    return {FizetoMentes::Valtozatlan, nemEgesz};
  const auto n = int32_t(a->meret / NevekRekord::Length + 1);
  if (hely) *hely = n;
  return mentes(folder, nevek, kozl, n, r, k, horog);
}

namespace {

FizetoMentes mentes(const QString& folder, const RecordFile& nevek, const RecordFile& kozl, int32_t n,
                    const NevekRekord& r, const Kozl3sorRekord& k, const MentesHorog& horog) {
  for (const RecordFile* f : {&nevek, &kozl})
    if (!f->isWritable()) return {FizetoMentes::Valtozatlan, f->errorText()};

  // One change in place: the notice, then the payer record. A notice file shorter than n - 1
  // records is filled with blank notices, so that every payer keeps its notice under its number.
  // An earlier journal is never overwritten: its save is undone first (fizetoParHelyreallitas).
  const QList<HelybenCel> celok = {
      {kozl.handle(), kKozl3sorFile, kozl.path(), qint64(n - 1) * Kozl3sorRekord::Length, encodeRecord(k),
       encodeRecord(Kozl3sorRekord{})},
      {nevek.handle(), kNevekFile, nevek.path(), qint64(n - 1) * NevekRekord::Length, encodeRecord(r), {}}};
  const HelybenIrasEredmeny e = helybenIras(naploPath(folder), celok, [&](HelybenLepes l, int i) {
    if (!horog) return true;
    return horog(l == HelybenLepes::Naplo ? MentesLepes::Naplo
                 : l == HelybenLepes::Lezaras ? MentesLepes::Lezaras
                 : i == 0                     ? MentesLepes::Kozl
                                              : MentesLepes::Nevek);
  });
  if (e.allapot == MentesAllapot::Kesz) return {FizetoMentes::Kesz, {}};
  const QString fajl = e.tetel >= 0 ? celok[e.tetel].nev : QString();
  QString miert;
  switch (e.lepes) {
    case HelybenLepes::Olvasas: return {FizetoMentes::Valtozatlan, e.hiba.nemOlvashato(fajl)};
    case HelybenLepes::Naplo:
      return {FizetoMentes::Valtozatlan,
              QStringLiteral("A mentés naplója (%1) nem írható a program mappájába%2.")
                  .arg(kMentesNaploFile, e.hiba.ok() ? QString() : QStringLiteral(": ") + e.hiba.miert())};
    case HelybenLepes::MappaSzinkron:
      // Both records are on the disk and the journal is gone, but until the folder is flushed a
      // power loss could bring the journal back and undo the save.
      return {FizetoMentes::Bizonytalan,
              QStringLiteral("A címzett adatai a fájlokba beíródtak, de a lemez hibát jelzett a program mappájának "
                             "kiírásakor (%1), ezért áramszünet után a program következő indításakor a mentés "
                             "visszavonódhat.")
                  .arg(e.hiba.miert())};
    case HelybenLepes::Iras:
      miert = e.hiba.ok() ? QStringLiteral("Hiba a(z) %1 fájl írásakor.").arg(fajl)
                          : QStringLiteral("Hiba a(z) %1 fájl írásakor: %2.").arg(fajl, e.hiba.miert());
      break;
    case HelybenLepes::Szinkron:
      miert = QStringLiteral("A(z) %1 fájl nem írható ki a lemezre: %2.").arg(fajl, e.hiba.miert());
      break;
    case HelybenLepes::Lezaras: miert = QStringLiteral("A mentés naplója (%1) nem törölhető.").arg(kMentesNaploFile);
  }
  if (!e.naploMarad) return {FizetoMentes::Valtozatlan, miert};
  const QString v = visszaallitasHiba(e.visszairas);
  return {FizetoMentes::Visszavonatlan, v.isEmpty() ? miert : miert + QStringLiteral("\r\n") + v};
}

}  // namespace

std::optional<MentesNaplo> felbemaradtMentes(const QString& folder, FajlEredmeny* olvashatatlan) {
  const std::optional<QByteArray> b = naploBeolvasas(naploPath(folder), olvashatatlan);
  const std::optional<HelybenNaplo> j = b ? helybenOlvas(*b, {}, &kRegiPar) : std::nullopt;
  if (!j || j->tetelek.size() != 2) return std::nullopt;
  // A journal that is not the program's own is never read as the records' old state.
  const QStringList fajlok = parFajljai(folder);
  const Valasz<QString> idegen = helybenIdegen(folder, *j, fajlok);
  if (!idegen && olvashatatlan) *olvashatatlan = idegen.hiba();
  if (!idegen || !idegen->isEmpty()) return std::nullopt;
  // Its records by their files' names (this version journals the notice first).
  MentesNaplo m;
  bool megvan[2] = {false, false};
  for (const HelybenTetel& t : j->tetelek)
    for (int i = 0; i < 2; ++i)
      if (!megvan[i] && t.fajl == fajlok[i]) {
        megvan[i] = true;
        if (i == 0) m.n = int32_t(t.at / kHossz[0]) + 1;
        m.meret[i] = t.meret;
        m.regi[i] = t.regi;
        break;
      }
  if (!megvan[0] || !megvan[1]) return std::nullopt;
  return m;
}

bool fizetoMentesVisszavonas(const QString& folder, QString* hiba, bool* visszavonva, QStringList* helyben) {
  if (visszavonva) *visszavonva = false;
  // A record of the pair changed in place (the amounts) and left half written goes back first.
  for (const QString* f : kNevek) {
    const QString path = dataPath(folder, *f);
    const HelybenKovetes k = helybenKovetes(helybenNaploUt(path), {QFileInfo(path).fileName()}, false);
    if (!k.ok()) {
      // Whether a journal stands there is not known: that is said, not a save that failed.
      if (hiba)
        *hiba = !k.olvasas ? naploNemVizsgalhatoUzenet(helybenNaploNeve(*f), k.olvasas)
                           : helybenNemVonhatoVisszaUzenet(*f, k.hiba());
      return false;
    }
    if (k.visszavonva && helyben) *helyben << *f;
  }
  // Then the save: rolled back whole (a torn journal was written before any record: it only goes).
  const HelybenKovetes k = helybenKovetes(naploPath(folder), parFajljai(folder), false, &kRegiPar);
  if (visszavonva) *visszavonva = k.visszavonva && k.ok() && k.idegen.isEmpty();
  if (k.ok() && k.idegen.isEmpty()) return true;
  // A journal that cannot be read is no torn one: it stays, and so does the save it names. One
  // that is not followed stays too, and the pair waits for it.
  if (hiba)
    *hiba = !k.olvasas ? QStringLiteral("A mentés naplója (%1) nem olvasható: %2.").arg(kMentesNaploFile, k.olvasas.miert())
            : !k.idegen.isEmpty() ? naploIdegenUzenet(kMentesNaploFile, k.idegen)
            : QStringLiteral("Egy címzett félbemaradt mentése nem vonható vissza. ") +
                  (!k.fajlok.isEmpty() ? visszaallitasHiba(k.fajlok)
                                       : QStringLiteral("A mentés naplója (%1) nem törölhető.").arg(kMentesNaploFile));
  return false;
}
