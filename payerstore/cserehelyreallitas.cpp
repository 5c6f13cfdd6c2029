#include "payerstore/cserehelyreallitas.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

#include "common/helybenhelyreallitas.h"
#include "common/kivonat.h"
#include "common/naplouzenetek.h"
#include "payerstore/csereigazolas.h"
#include "payerstore/cserefajl.h"
#include "payerstore/cserenaplo.h"
#include "payerstore/cserenevek.h"
#include "payerstore/cseretakaritas.h"
#include "payerstore/csereuzenetek.h"
#include "payerstore/fizetomentes.h"

namespace {

// The two courses of a journal that is the program's own and whose files are proven.
CsereHelyreallitas befejezes(const QString& folder, const CsereNaplo& n);
CsereHelyreallitas visszavonas(const QString& folder, const CsereNaplo& n);

// A journal that stays because what decides its course cannot be read now, or is not the
// program's own.
CsereHelyreallitas fuggo(const QString& uzenet) { return {true, amigFuggoben(uzenet), {}}; }

// The swap's recovery, as its steps.
CsereHelyreallitas csereHelyreallitas(const QString& folder) {
  const QDir dir(folder);
  // 1. The journals: an undo's first (once it stands, the change is never rolled forward). One
  // that cannot be read is neither followed nor removed.
  FajlEredmeny hiba[2];
  bool ertelmetlen[2] = {false, false};
  const std::optional<CsereNaplo> vissza = csereNaploOlvas(dir.filePath(kVisszaNaplo), &hiba[0], &ertelmetlen[0]);
  const std::optional<CsereNaplo> elore =
      vissza ? std::nullopt : csereNaploOlvas(dir.filePath(kCsereNaploFile), &hiba[1], &ertelmetlen[1]);
  // Whether a journal stands there is not known: it is said as a question that failed.
  for (int i = 0; i < 2; ++i)
    if (!hiba[i] && !vissza) return fuggo(naploNemVizsgalhatoUzenet(i == 0 ? kVisszaNaplo : kCsereNaploFile, hiba[i]));
  // 2. No whole journal: the leftovers of a change that never started; the originals are
  // untouched. The journal itself goes last; leftovers that a failed flush lets come back go at
  // the next start.
  std::optional<CsereNaplo> n = vissza ? vissza : elore;
  // A whole journal whose body the program did not write stays, and is said.
  for (int i = 0; i < 2 && !vissza; ++i)
    if (ertelmetlen[i])
      return fuggo(naploIdegenUzenet(i == 0 ? kVisszaNaplo : kCsereNaploFile, QStringLiteral("a tartalma nem értelmezhető")));
  if (!n) {
    FajlEredmeny lista;
    takaritas(folder, &lista);
    if (!lista) return {false, maradekokNemKereshetokUzenet(lista), {}};
    return {};
  }
  // 3. A journal that is not the program's own is never followed: it stays with every file it names.
  const QString naploNev = vissza ? kVisszaNaplo : kCsereNaploFile;
  const Valasz<QString> idegen = csereIdegen(folder, *n);
  if (!idegen) return fuggo(naploNemVizsgalhatoUzenet(naploNev, idegen.hiba()));
  if (!idegen->isEmpty()) return fuggo(naploIdegenUzenet(naploNev, *idegen));
  // 4. Finished when its files allow, else undone. Files that cannot be asked decide nothing:
  // the journal stays for a later start.
  const Valasz<bool> tovabb = vissza ? Valasz<bool>(false) : folytathato(dir, *n);
  const Valasz<QString> bizonyitatlan = tovabb ? bizonyitas(dir, *n, *tovabb) : Valasz<QString>(tovabb.hiba());
  if (!bizonyitatlan) return fuggo(fajlokNemVizsgalhatokUzenet(bizonyitatlan.hiba()));
  // A file that is not the one the change wrote stays, and the journal with it.
  if (!bizonyitatlan->isEmpty()) return fuggo(naploIdegenUzenet(naploNev, *bizonyitatlan));
  // 5. Forward or back.
  return *tovabb ? befejezes(folder, *n) : visszavonas(folder, *n);
}

}  // namespace

CsereHelyreallitas fizetoParHelyreallitas(const QString& folder) {
  // A payer saved in place halfway is undone first; while it cannot be, nothing else changes.
  QString miert;
  bool visszavonva = false;
  QStringList helyben;
  if (!fizetoMentesVisszavonas(folder, &miert, &visszavonva, &helyben)) return fuggo(miert);
  CsereHelyreallitas h = csereHelyreallitas(folder);
  h.helybenVisszavont = helyben;
  for (const QString& f : helyben) {
    const QString v = helybenVisszavonvaUzenet(f);
    h.uzenet = h.uzenet.isEmpty() ? v : v + QStringLiteral("\r\n\r\n") + h.uzenet;
  }
  if (visszavonva) {
    const QString v = mentesVisszavonvaUzenet();
    h.uzenet = h.uzenet.isEmpty() ? v : v + QStringLiteral("\r\n\r\n") + h.uzenet;
  }
  return h;
}

bool fizetoNaploVan(const QString& folder) {
  const QDir dir(folder);
  // A name that cannot be asked may hold a journal: the recovery then reads it, or says why not.
  for (const QString& n : {kCsereNaploFile, kVisszaNaplo, kMentesNaploFile})
    if (const Valasz<bool> v = vanNeven(dir.filePath(n)); !v || *v) return true;
  return false;
}

namespace {

// Puts the new file of the rename `i` of `n` in its target's place, race-proof: the file is opened
// without following a link and proven again through its descriptor (a file put at its name since
// the recovery's checks is never taken); that very descriptor gets a second name, which replaces
// the target by a rename, and the new file's name goes. Where the file system has no hard links,
// by a rename of the new file itself. The target must then be the proven file; a file put in its
// way goes back out. Why a file at a name is not the change's own, into `idegen`; any other
// failure is the result (a file whose every name went meanwhile is not put in place).
FajlEredmeny helyere(const QDir& dir, const CsereNaplo& n, int i, QString& idegen) {
  const CsereAtnevezes& a = n.a[i];
  const QString honnan = dir.filePath(a.honnan), hova = dir.filePath(a.hova), koztes = honnan + kKoztesUtotag;
  // A second name left by an earlier try goes first.
  FajlEredmeny e = torles(koztes);
  const int fd = e ? linkNelkulNyitas(honnan, O_RDONLY, &e) : -1;
  if (fd < 0) {
    if (e.fajta == QStringLiteral("link")) idegen = QStringLiteral("a(z) %1 link").arg(a.honnan);
    else if (!e.fajta.isEmpty()) idegen = QStringLiteral("a(z) %1 fájlnak más neve is van (hard link)").arg(a.honnan);
    return e;
  }
  const Valasz<FajlAdat> f = fajlAdat(fd, a.honnan, honnan);
  const Valasz<QString> v = f ? ujFajlBizonyitas(a, i, a.honnan, f->meret, [&] { return fajlKivonat(fd, a.honnan); })
                              : Valasz<QString>(f.hiba());
  if (!v) e = v.hiba();
  else if (!v->isEmpty()) idegen = *v;
  QString athelyezett = honnan;  // the name that went to the target
  if (e && idegen.isEmpty()) {
    e = linkelesLeirobol(fd, koztes);
    // No hard links on the file system, or no way to a descriptor's file (no /proc, while the
    // file still has its name): by its name.
    const Valasz<FajlAdat> nevei = e.errnum == ENOENT ? fajlAdat(fd, a.honnan, honnan) : Valasz<FajlAdat>(FajlAdat{});
    if (e) athelyezett = koztes;
    else if (e.errnum == EPERM || e.errnum == EOPNOTSUPP || (e.errnum == ENOENT && nevei && nevei->linkek > 0)) e = {};
    if (e) e = atnevezes(athelyezett, hova);
    if (!e && athelyezett != honnan) torles(koztes);
    const Valasz<FajlAdat> most = e ? fajlAdat(hova, false) : Valasz<FajlAdat>(e);
    if (e && !most) e = most.hiba();
    if (e && !most->azonos(*f)) {
      idegen = QStringLiteral("a(z) %1 helyére más fájl került").arg(a.hova);
      atnevezes(hova, athelyezett);
    }
    if (e && idegen.isEmpty() && athelyezett != honnan) e = torles(honnan);
  }
  ::close(fd);
  return e;
}

// Roll forward: every rename whose new file is still there, in the original order, each
// target's change-in-place journal settled first; then the folder's flush and the last step.
CsereHelyreallitas befejezes(const QString& folder, const CsereNaplo& n) {
  const QDir dir(folder);
  CsereHelyreallitas h;
  FajlEredmeny e;
  QString idegen;
  for (int i = 0; i < 2 && e && idegen.isEmpty(); ++i) {
    const CsereAtnevezes& a = n.a[i];
    const QString honnan = dir.filePath(a.honnan);
    const Valasz<bool> van = regularis(honnan);
    if (e && !van) e = van.hiba();
    if (e && *van && !helybenLezaras(dir.filePath(a.hova), &e)) break;
    // A rename whose old name came back leaves two names of one file: the old one goes.
    const Valasz<FajlAdat> u = fajlAdat(honnan), c = fajlAdat(dir.filePath(a.hova));
    if (e && (!u || !c)) e = !u ? u.hiba() : c.hiba();
    if (e && *van) e = c->azonos(*u) ? torles(honnan) : helyere(dir, n, i, idegen);
  }
  if (!idegen.isEmpty()) return {true, amigFuggoben(naploIdegenUzenet(kCsereNaploFile, idegen)), {}};
  // The renames are made; only their folder's flush failed: the journal stays for the next start.
  const FajlEredmeny m = e ? mappaSzinkron(folder) : FajlEredmeny{};
  const std::optional<QString> maradt = e && m ? lezaras(folder, n) : std::nullopt;
  if (e && m && !maradt) return h;
  h.fuggoben = true;
  if (maradt)
    h.uzenet = *maradt;
  else if (!e)
    h.uzenet = atnevezesNemFejezhetoBeUzenet(e);
  else
    h.uzenet = befejezesMappaHibaUzenet(m);
  h.uzenet = amigFuggoben(h.uzenet);
  return h;
}

// Undoes a journalled change from its backups: the old pair comes back. The journal first
// takes the name of an undo, so that a crash in the middle goes on undoing at the next start.
// Why it is not undone, or nothing: the undo's journal and the backups then stay (a failed
// flush of the folder counts as not undone).
std::optional<QString> visszaallitas(const QString& folder, const CsereNaplo& n) {
  const QDir dir(folder);
  // The undo's journal stands durably beside the change's before that goes: a power loss never
  // leaves neither (a rename's two names may reach the disk apart).
  const QString naplo = dir.filePath(kCsereNaploFile), vissza = dir.filePath(kVisszaNaplo);
  const Valasz<bool> van = vanNeven(vissza);
  if (!van) return van.hiba().miert();
  if (!*van) {
    if (const FajlEredmeny e = masodikNev(naplo, vissza); !e) return e.miert();
    if (const FajlEredmeny e = mappaSzinkron(folder); !e) return e.miert();
  }
  torles(naplo);
  std::optional<QString> hiba;
  for (const CsereAtnevezes& a : n.a) {
    const QString cel = dir.filePath(a.hova);
    FajlEredmeny e;
    CsereKerdes k;
    if (a.mentes == kNincs) {
      // The file did not exist before: the new one renamed into its place goes (only that one,
      // proven by its digest before the undo began).
      const bool ujVan = k(regularis(dir.filePath(a.honnan)));
      const Valasz<FajlAdat> c = fajlAdat(cel);
      if (k.ok() && c && !ujVan && c->van) e = torles(cel);
      if (!c) e = c.hiba();
    } else if (!a.mentes.isEmpty() && k(regularis(dir.filePath(a.mentes)))) {
      // The backup keeps its name until the old file is back: it goes back under a second name
      // (a rename's two names may reach the disk apart, and the backup is the only copy).
      const QString mentes = dir.filePath(a.mentes), koztes = mentes + kKoztesUtotag;
      e = torles(koztes);
      if (e) e = masodikNev(mentes, koztes);
      if (e) e = mappaSzinkron(folder);
      if (e) e = atnevezes(koztes, cel);
    }
    if (!k.ok()) e = k.hiba;
    if (!e && !hiba) hiba = e.miert();
  }
  if (hiba) return hiba;
  if (const FajlEredmeny e = mappaSzinkron(folder); !e) return e.miert();
  if (const FajlEredmeny e = takaritas(folder); !e) return e.miert();
  return std::nullopt;
}

// Roll back: a file of the change is missing or torn; the old pair comes back from the backups.
CsereHelyreallitas visszavonas(const QString& folder, const CsereNaplo& n) {
  if (const std::optional<QString> miert = visszaallitas(folder, n))
    return {true, amigFuggoben(visszavonasNemLehetsegesUzenet(*miert)), {}};
  return {false, visszavonvaUzenet(), {}};
}

}  // namespace
