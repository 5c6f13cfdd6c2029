#include "payerstore/csereigazolas.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>

#include "common/kivonat.h"
#include "payerstore/atvettforras.h"
#include "payerstore/cserenevek.h"
#include "payerstore/nevekrekord.h"

namespace {

// The names a rename of the journal acts on: its new file, its target, the new file's second name
// on its way to the target, the target's backup and the backup's second name of an undo.
QStringList atnevezesNevei(const CsereAtnevezes& a) {
  QStringList out{a.honnan, a.hova, a.honnan + kKoztesUtotag};
  if (!a.mentes.isEmpty() && a.mentes != kNincs) out << a.mentes << a.mentes + kKoztesUtotag;
  return out;
}

// Why a file the rename `a` acts on is reached through a link (empty: none is): a symbolic link
// at any of its names, or a file with a name outside them (a hard link to a file elsewhere, or to
// another file of the folder). Names of one file among them (a backup and the file it keeps, a
// rename whose old name came back) are the change's own.
Valasz<QString> linkIdegen(const QDir& dir, const CsereAtnevezes& a) {
  const QStringList nevek = atnevezesNevei(a);
  QList<FajlAdat> adatok;
  for (const QString& nev : nevek) {
    const Valasz<FajlAdat> f = fajlAdat(dir.filePath(nev), false);
    if (!f) return f.hiba();
    if (f->link()) return QStringLiteral("a(z) %1 link").arg(nev);
    adatok << *f;
  }
  for (qsizetype i = 0; i < adatok.size(); ++i) {
    if (!adatok[i].regularis()) continue;
    const auto sajat = std::count_if(adatok.begin(), adatok.end(), [&](const FajlAdat& b) { return b.azonos(adatok[i]); });
    if (adatok[i].linkek > quint64(sajat))
      return QStringLiteral("a(z) %1 fájlnak más neve is van (hard link)").arg(nevek[i]);
  }
  return QString();
}

// Whether the file at `path` is the new file the rename `a` wrote: its digest is the one recorded.
// Why not (empty: it is); a read that fails is its error.
Valasz<QString> sajatUjFajl(const QDir& dir, const QString& nev, const CsereAtnevezes& a) {
  if (a.kivonat.isEmpty())
    return QStringLiteral("a program egy korábbi változatáé, és nem bizonyítható, hogy a(z) %1 fájlt a program írta")
        .arg(nev);
  const Valasz<QByteArray> k = fajlKivonatUton(dir.filePath(nev), quint64(atnevezesNevei(a).size()));
  if (!k && (k.hiba().errnum != ENOENT || !k.hiba().fajta.isEmpty())) return k.hiba();
  if (!k || *k != a.kivonat)
    return QStringLiteral("a(z) %1 fájl tartalma nem az, amelyet a program a változáskor írt").arg(nev);
  return QString();
}

}  // namespace

Valasz<QString> csereIdegen(const QString& folder, CsereNaplo& n) {
  const QString celok[2] = {kNevekFile, kKozl3sorFile};
  const QDir dir(folder);
  for (int i = 0; i < 2; ++i) {
    const CsereAtnevezes& a = n.a[i];
    // The target as the program opens it now: the file it reads, not another spelling beside it.
    FajlEredmeny kerdes;
    const QString cel = QFileInfo(dataPath(folder, celok[i], &kerdes)).fileName();
    if (!kerdes) return kerdes;
    if (a.hova != cel) return QStringLiteral("a(z) %1 helyére nevezne át, nem a(z) %2 helyére").arg(a.hova, cel);
    if (!sajatNev(a.honnan, i, Sajat::Uj))
      return QStringLiteral("a(z) %1 nem a program átmeneti fájlja").arg(a.honnan);
    if (!a.mentes.isEmpty() && a.mentes != kNincs && !sajatNev(a.mentes, i, Sajat::Mentes))
      return QStringLiteral("a(z) %1 nem a program mentésfájlja").arg(a.mentes);
    const Valasz<QString> link = linkIdegen(dir, a);
    if (!link || !link->isEmpty()) return link;
  }
  if (n.forras.isEmpty()) return QString();
  // The source file: the code that claims such files says whether it is one.
  return forrasIdegen(folder, n.forras, n.forrasUt);
}

Valasz<bool> folytathato(const QDir& dir, const CsereNaplo& n) {
  bool vanFuggo = false;
  for (const CsereAtnevezes& a : n.a) {
    const Valasz<FajlAdat> uj = fajlAdat(dir.filePath(a.honnan)), cel = fajlAdat(dir.filePath(a.hova));
    if (!uj) return uj.hiba();
    if (!cel) return cel.hiba();
    // A new file that is its target under another name (a rename whose old name came back) is
    // renamed already.
    if (uj->regularis() && !cel->azonos(*uj)) {
      if (a.meret >= 0 && uj->meret != a.meret) return false;
      vanFuggo = true;
      continue;
    }
    if (vanFuggo || !cel->regularis() || (a.meret >= 0 && cel->meret != a.meret)) return false;
    if (a.mentes != kNincs && !a.mentes.isEmpty()) {
      // Whether the target still is the file its backup keeps (a hard link): then it was never renamed.
      const Valasz<FajlAdat> m = fajlAdat(dir.filePath(a.mentes));
      if (!m) return m.hiba();
      if (cel->azonos(*m)) return false;
    }
  }
  return true;
}

Valasz<QString> ujFajlBizonyitas(const CsereAtnevezes& a, int i, const QString& nev, qint64 meret,
                                 const std::function<Valasz<QByteArray>()>& kivonat) {
  if (a.kivonat.isEmpty()) {
    const int hossz = i == 0 ? NevekRekord::Length : Kozl3sorRekord::Length;
    if (meret % hossz == 0) return QString();
    return QStringLiteral("a program egy korábbi változatáé, és a(z) %1 fájl hossza (%2 bájt) nem egész számú %3 "
                          "bájtos rekord")
        .arg(nev)
        .arg(meret)
        .arg(hossz);
  }
  const Valasz<QByteArray> k = kivonat();
  if (!k && (k.hiba().errnum != ENOENT || !k.hiba().fajta.isEmpty())) return k.hiba();
  if (!k || *k != a.kivonat)
    return QStringLiteral("a(z) %1 fájl tartalma nem az, amelyet a program a változáskor írt").arg(nev);
  return QString();
}

Valasz<QString> bizonyitas(const QDir& dir, const CsereNaplo& n, bool elore) {
  for (int i = 0; i < 2; ++i) {
    const CsereAtnevezes& a = n.a[i];
    const Valasz<FajlAdat> u = fajlAdat(dir.filePath(a.honnan), false), c = fajlAdat(dir.filePath(a.hova), false);
    if (!u) return u.hiba();
    if (!c) return c.hiba();
    if (elore) {
      // The new file at its name, or at its target's once renamed.
      const bool ujNeven = u->regularis() && !c->azonos(*u);
      const QString nev = ujNeven ? a.honnan : a.hova;
      const Valasz<QString> v = ujFajlBizonyitas(a, i, nev, (ujNeven ? u : c)->meret, [&] {
        return fajlKivonatUton(dir.filePath(nev), quint64(atnevezesNevei(a).size()));
      });
      if (!v || !v->isEmpty()) return v;
      continue;
    }
    // Nothing is done where nothing stands, or no backup is named (the earliest journals); a
    // folder or a FIFO at the name is never replaced nor removed (the undo stops there).
    if (!c->regularis() || a.mentes.isEmpty()) continue;
    if (a.mentes != kNincs) {
      const Valasz<FajlAdat> m = fajlAdat(dir.filePath(a.mentes), false);
      if (!m) return m.hiba();
      // No backup to put back: the target stays as it is.
      if (!m->regularis() || c->azonos(*m)) continue;
      if (c->regularis() && c->meret == m->meret) {
        const Valasz<bool> ugyanaz = azonosTartalom(dir.filePath(a.hova), dir.filePath(a.mentes), c->meret);
        if (!ugyanaz) return ugyanaz.hiba();
        if (*ugyanaz) continue;
      }
    }
    const Valasz<QString> v = sajatUjFajl(dir, a.hova, a);
    if (!v || !v->isEmpty()) return v;
  }
  return QString();
}
