#include "payerstore/fizetocsere.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <optional>

#include "common/helybenhelyreallitas.h"
#include "common/kivonat.h"
#include "payerstore/atvettforras.h"
#include "payerstore/csereigazolas.h"
#include "payerstore/cserefajl.h"
#include "payerstore/cserenaplo.h"
#include "payerstore/cserenevek.h"
#include "payerstore/cseretakaritas.h"
#include "payerstore/csereuzenetek.h"
#include "payerstore/nevekrekord.h"

namespace {

// A swap under way: its folder, its two new files, the files they replace, its journal.
struct Csere {
  QString folder;
  QDir dir;
  QString uN, uK;     // the new files (full paths)
  QString celok[2];   // the files they replace (names in the folder, as they stand)
  QString naplo;      // the journal's path
  CsereNaplo n;       // what the journal holds
  QByteArray kivonat[2];  // the new files' digests
  std::function<bool(CsereLepes)> lep;
  // A step the test hook fails fails as a disk would.
  FajlEredmeny atnevez(CsereLepes l, const QString& honnan, const QString& hova) const {
    return lep(l) ? atnevezes(honnan, dir.filePath(hova)) : FajlEredmeny::hiba(EIO);
  }
};

// Nothing changed: the new files go. Unjournalled leftovers that a failed flush lets come back go
// at the next start.
CsereEredmeny valtozatlan(const Csere& c, const QString& miert) {
  torles(c.uN);
  torles(c.uK);
  mappaSzinkron(c.folder);
  return {CsereAllapot::Valtozatlan, miert};
}

// The new files' digests where the writer did not take them while writing: read from the files.
bool kivonatok(Csere& c, QString& ok) {
  const QString ujak[2] = {c.uN, c.uK};
  for (int i = 0; i < 2; ++i) {
    if (!c.kivonat[i].isEmpty()) continue;
    const Valasz<QByteArray> k = fajlKivonatUton(ujak[i]);
    if (!k) {
      ok = QStringLiteral(": ") + k.hiba().miert();
      return false;
    }
    c.kivonat[i] = *k;
  }
  return true;
}

// Keeps the file a change replaces under the backup name: a hard link, or a flushed copy
// where the file system has no links. kNincs when there is no such file.
std::optional<QString> mentes(const QDir& dir, const QString& hova, const QString& mentesNev, FajlEredmeny& hiba) {
  const QString cel = dir.filePath(hova), m = dir.filePath(mentesNev);
  const Valasz<FajlAdat> a = fajlAdat(cel, false);
  if (!a) {
    hiba = a.hiba();
    return std::nullopt;
  }
  if (!a->van) return kNincs;
  // Something else than a file (a FIFO, a folder) at the name is never read nor replaced.
  if (!a->regularis() && !a->link()) {
    hiba = FajlEredmeny{0, a->fajta(), {}};
    return std::nullopt;
  }
  if (const FajlEredmeny e = masodikNev(cel, m); !e) {
    hiba = e;
    return std::nullopt;
  }
  return mentesNev;
}

// Step 1: both new files complete on the disk, with their digests. Why not, or nothing.
std::optional<QString> ujFajlokKiirasa(Csere& c) {
  QString ok;  // the system's reason of a failed question or flush
  auto kiir = [&](const QString& path) {
    const FajlEredmeny e = fajlSzinkron(path);
    if (!e) ok = QStringLiteral(": ") + e.miert();
    return e.ok();
  };
  CsereKerdes k;
  const bool ujakVannak = k(regularis(c.uN)) && k(regularis(c.uK));
  if (!k.ok()) ok = QStringLiteral(": ") + k.hiba.miert();
  if (ujakVannak && c.lep(CsereLepes::Flush) && kiir(c.uN) && kiir(c.uK) && kivonatok(c, ok)) return std::nullopt;
  return ujFajlokNemIrhatokUzenet(QFileInfo(c.uN).fileName(), QFileInfo(c.uK).fileName(), ok);
}

// Step 2: the backups of the files about to be replaced, then the journal, whole and durable
// with its folder entry. From then on a crash completes the swap at the next start, or undoes it
// from the backups when its files are no longer whole. Why it could not be written (nothing
// changed, no backup or journal left), or nothing.
std::optional<QString> naploIrasa(Csere& c) {
  const QString jel = csereJel();
  const QString ujak[2] = {QFileInfo(c.uN).fileName(), QFileInfo(c.uK).fileName()};
  bool naploKesz = c.lep(CsereLepes::Naplo);
  QString miert;
  // A journal of a change in place of a file about to be replaced must never come back onto the
  // file that replaces it: it is followed or removed, durably, first.
  for (int i = 0; i < 2 && naploKesz; ++i) {
    FajlEredmeny h;
    naploKesz = helybenLezaras(c.dir.filePath(c.celok[i]), &h, false);
    if (!naploKesz) miert = QStringLiteral("a(z) %1 fájl félbeszakadt módosítása nem vonható vissza: %2").arg(c.celok[i], h.miert());
  }
  for (int i = 0; i < 2 && naploKesz; ++i) {
    FajlEredmeny h;
    const std::optional<QString> m = mentes(c.dir, c.celok[i], csereMentesNeve(i, jel), h);
    const Valasz<FajlAdat> uj = fajlAdat(c.dir.filePath(ujak[i]));
    naploKesz = m.has_value() && uj;
    if (!m && miert.isEmpty()) miert = QStringLiteral("a(z) %1 fájl nem menthető: %2").arg(c.celok[i], h.miert());
    if (!uj && miert.isEmpty()) miert = uj.hiba().nemOlvashato(ujak[i]).chopped(1);
    c.n.a[i] = {ujak[i], c.celok[i], uj ? uj->meret : -1, m.value_or(QString()), c.kivonat[i]};
  }
  const QString elokeszitesHiba = miert;
  // The names of the new files and the backups reach the disk before the journal that names
  // them: a journal found at the next start never names a new file whose name was lost.
  QString mappaHiba;
  if (naploKesz) {
    const FajlEredmeny e = mappaSzinkron(c.folder);
    naploKesz = e.ok();
    if (!e) mappaHiba = e.miert();
  }
  if (naploKesz) {
    const FajlEredmeny e = naploIras(c.naplo, csereNaploTartalom(c.n), false);
    naploKesz = e.ok();
    miert = e.miert();
  }
  if (naploKesz) return std::nullopt;
  torles(c.naplo);
  for (const CsereAtnevezes& a : c.n.a)
    if (!a.mentes.isEmpty() && a.mentes != kNincs) torles(c.dir.filePath(a.mentes));
  if (!mappaHiba.isEmpty()) return mappaNemIrhatoUzenet(mappaHiba);
  if (!elokeszitesHiba.isEmpty()) return parNemCserelhetoUzenet(elokeszitesHiba);
  return csereNaploNemIrhatoUzenet(miert);
}

// The first rename failed: nothing is replaced yet. The new files go first and durably (a
// journal that a failed flush lets come back then finds them gone beside the old pair and undoes
// the change), then the journal, and only once its removal is on the disk, the backups.
CsereEredmeny elsoAtnevezesHibaja(const Csere& c, const FajlEredmeny& e) {
  const QString miert = fajlNemCserelhetoUzenet(kNevekFile, e);
  torles(c.uN);
  torles(c.uK);
  FajlEredmeny t = mappaSzinkron(c.folder);
  if (t) t = torles(c.naplo);
  if (t) t = mappaSzinkron(c.folder);
  if (t) {
    for (const CsereAtnevezes& a : c.n.a)
      if (a.mentes != kNincs) torles(c.dir.filePath(a.mentes));
    return valtozatlan(c, miert);
  }
  // What the disk holds decides: a journal still standing beside both new files finishes the
  // change at the next start; anything else leaves the old pair.
  const Valasz<bool> naploVan = vanNeven(c.naplo);
  const Valasz<bool> tovabb = naploVan && *naploVan ? folytathato(c.dir, c.n) : Valasz<bool>(false);
  if (!naploVan || !tovabb)
    return {CsereAllapot::KovetkezoInditaskor, miert + lemezAllapotIsmeretlenUzenet(!naploVan ? naploVan.hiba() : tovabb.hiba())};
  if (*tovabb) return {CsereAllapot::KovetkezoInditaskor, kovetkezoInditaskor(miert)};
  return {CsereAllapot::Valtozatlan, miert};
}

// Step 3, once the payer file is new: the notice file's rename, tried once more at once, then the
// folder's flush. The change is done only once its renames are on the disk; until then the
// journal stays, so that the next start finishes it rather than losing it. Why it stays, or nothing.
std::optional<QString> masodikAtnevezes(const Csere& c) {
  FajlEredmeny e2 = c.atnevez(CsereLepes::Atnevezes2, c.uK, c.celok[1]);
  if (!e2) e2 = c.atnevez(CsereLepes::Atnevezes2, c.uK, c.celok[1]);
  if (!e2) return masodikAtnevezesHibaUzenet(e2);
  if (const FajlEredmeny e = mappaSzinkron(c.folder); !e) return csereMappaSzinkronHibaUzenet(e);
  return std::nullopt;
}

}  // namespace

CsereEredmeny fizetoParCsere(const QString& folder, const QString& ujNevek, const QString& ujKozl,
                             const CsereHorog& horog, const QString& forras, const QByteArray* kivonatok) {
  Csere c;
  if (kivonatok) c.kivonat[0] = kivonatok[0], c.kivonat[1] = kivonatok[1];
  c.folder = folder;
  c.dir = QDir(folder);
  c.uN = c.dir.filePath(ujNevek);
  c.uK = c.dir.filePath(ujKozl);
  c.celok[0] = QFileInfo(dataPath(folder, kNevekFile)).fileName();
  c.celok[1] = QFileInfo(dataPath(folder, kKozl3sorFile)).fileName();
  c.naplo = c.dir.filePath(kCsereNaploFile);
  c.n.forrasUt = forras.isEmpty() ? QString() : QFileInfo(forras).absoluteFilePath();
  // The journal names a claimed file as the code that claimed it says (payerstore/atvettforras.h).
  c.n.forras = c.n.forrasUt.isEmpty() ? QString() : forrasNaploNeve(folder, c.n.forrasUt);
  c.lep = [&horog](CsereLepes l) { return !horog || horog(l); };

  // 1. The new files on the disk, 2. the backups and the journal: until then nothing changed.
  if (const std::optional<QString> miert = ujFajlokKiirasa(c)) return valtozatlan(c, *miert);
  if (const std::optional<QString> miert = naploIrasa(c)) return valtozatlan(c, *miert);
  // 3. The renames, payer file first, and their folder's flush.
  if (const FajlEredmeny e = c.atnevez(CsereLepes::Atnevezes1, c.uN, c.celok[0]); !e) return elsoAtnevezesHibaja(c, e);
  if (const std::optional<QString> miert = masodikAtnevezes(c)) return {CsereAllapot::KovetkezoInditaskor, *miert};
  // 4. Done: the source file, the backups and the journal go. Whatever of them a failure or a
  // crash leaves is finished by the next recovery.
  // A source file that stays keeps the journal: the next start removes it, and says so now.
  if (c.lep(CsereLepes::NaploTorles))
    if (const std::optional<QString> maradt = lezaras(folder, c.n)) return {CsereAllapot::KovetkezoInditaskor, *maradt};
  return {CsereAllapot::Kesz, {}};
}
