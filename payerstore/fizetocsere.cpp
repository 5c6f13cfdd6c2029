#include "payerstore/fizetocsere.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/fields.h"
#include "common/kivonat.h"
#include "common/helybenhelyreallitas.h"
#include "common/naplokeret.h"
#include "common/naplouzenetek.h"
#include "common/recordfile.h"
#include "common/rendszerhiba.h"
#include "common/setrekord.h"
#include "payerstore/fizetomentes.h"
#include "payerstore/nevekrekord.h"
#include "payerstore/ujpar.h"

namespace {

// The journal's kinds: this version's (with the checksum and each new file's digest), the
// previous one's without the digests (3), and earlier versions' without the checksum, with (2)
// or without (1) the sizes and backups.
const QByteArray kFejlec4 = "LAVINDOR FIZETOCSERE 4\n";
const QList<NaploFajta> kFajtak = {{kFejlec4},
                                   {"LAVINDOR FIZETOCSERE 3\n"},
                                   {"LAVINDOR FIZETOCSERE 2\n", false},
                                   {"LAVINDOR FIZETOCSERE 1\n", false}};
const QByteArray kForrasJel = "FORRAS";
// A backup name for a file that did not exist before the change.
const QString kNincs = QStringLiteral("-");

// The second name a backup goes back under, in an undo, and a new file goes to its target under.
const QString kKoztesUtotag = QStringLiteral(".vissza");

// The names the program gives the files of a change, exactly and in their case: the new files
// (also the fixed names of earlier versions), the backups, and the second name a new file or a
// backup takes on its way to its target. A tag is the process number and eight hex digits
// (veletlenJel).
enum class Sajat { Uj, Mentes, Koztes };
bool sajatNev(const QString& nev, int fajl, Sajat mi) {
  static const QRegularExpression minta[2][3] = {
      {QRegularExpression(QStringLiteral("\\Anevx(-[0-9]+-[0-9a-f]{8})?\\.dat\\z")),
       QRegularExpression(QStringLiteral("\\Anevek1-[0-9]+-[0-9a-f]{8}\\.bak\\z")),
       QRegularExpression(QStringLiteral("\\A(nevx(-[0-9]+-[0-9a-f]{8})?\\.dat|nevek1-[0-9]+-[0-9a-f]{8}\\.bak)\\.vissza\\z"))},
      {QRegularExpression(QStringLiteral("\\Axxkoz(-[0-9]+-[0-9a-f]{8})?\\.dat\\z")),
       QRegularExpression(QStringLiteral("\\Akozl3sor-[0-9]+-[0-9a-f]{8}\\.bak\\z")),
       QRegularExpression(QStringLiteral("\\A(xxkoz(-[0-9]+-[0-9a-f]{8})?\\.dat|kozl3sor-[0-9]+-[0-9a-f]{8}\\.bak)\\.vissza\\z"))}};
  return minta[fajl][int(mi)].match(nev).hasMatch();
}

// Leftovers of a change that no journal names: the entries of `folder` named as the program
// names the files of a change (a user's "nevek1-mentes.bak" is not one). A failed listing is its
// error.
Valasz<QStringList> maradekok(const QString& folder) {
  const Valasz<QList<QByteArray>> nevek = mappaNevek(folder);
  if (!nevek) return nevek.hiba();
  QStringList out;
  for (const QByteArray& b : *nevek) {
    const QString n = QFile::decodeName(b);
    for (int f = 0; f < 2; ++f)
      if (sajatNev(n, f, Sajat::Uj) || sajatNev(n, f, Sajat::Mentes) || sajatNev(n, f, Sajat::Koztes)) out << n;
  }
  return out;
}

// A second name of the file `from` at `to`: a hard link, or a copy where no link can be made.
FajlEredmeny masodikNev(const QString& from, const QString& to) {
  if (linkeles(from, to)) return {};
  return fajlMasolas(from, to);
}

// Whether a regular file stands at `path` (links followed); a failed question is its error.
Valasz<bool> regularis(const QString& path) {
  const Valasz<FajlAdat> a = fajlAdat(path);
  if (!a) return a.hiba();
  return a->regularis();
}

// The first failed question of a recovery or a change: it stops there, and says why.
struct Kerdes {
  FajlEredmeny hiba;
  template <class T>
  T operator()(const Valasz<T>& v, T hibaEseten = T{}) {
    if (v) return *v;
    if (hiba.ok()) hiba = v.hiba();
    return hibaEseten;
  }
  bool ok() const { return hiba.ok(); }
};

QString veletlenJel() {
  return QStringLiteral("%1-%2")
      .arg(QCoreApplication::applicationPid())
      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// One rename of the journal: a new file in the folder, the file it replaces, the new file's
// size (-1: not recorded), the backup of the replaced file (kNincs: there was none; empty: not
// recorded, a journal of an earlier version) and the new file's digest (empty: not recorded).
struct Atnevezes {
  QString honnan, hova;
  qint64 meret = -1;
  QString mentes;
  QByteArray kivonat;
};
struct Naplo {
  Atnevezes a[2];
  // The change's source file as the journal holds it (empty for none): its name in the watched
  // folder that Set.dat names, so that the journal is followed wherever the program folder and a
  // watched folder inside it have moved; an earlier version's journal holds its absolute path.
  QString forras;
  QString forrasUt;  // its absolute path: the change's, or (csereIdegen) resolved from the journal
};

QByteArray naploTartalom(const Naplo& n) {
  QByteArray out;
  for (const Atnevezes& r : n.a)
    out += r.honnan.toUtf8() + '\t' + r.hova.toUtf8() + '\t' + QByteArray::number(r.meret) + '\t' +
           r.mentes.toUtf8() + '\t' + r.kivonat + '\n';
  if (!n.forras.isEmpty()) out += kForrasJel + '\t' + fajlUt(n.forras).toPercentEncoding() + '\n';
  return naploKeret(kFejlec4, out);
}

std::optional<Naplo> naploTorzs(const NaploTorzs& t);

// A whole journal; nothing for a missing, torn or foreign one. One that cannot be read is
// nothing too, and `olvashatatlan` (if given) tells it apart: it is never taken for torn. One
// that is whole but whose body is not one the program writes is nothing, and `ertelmetlen` (if
// given) says so.
std::optional<Naplo> naploOlvas(const QString& path, FajlEredmeny* olvashatatlan = nullptr, bool* ertelmetlen = nullptr) {
  // Read without blocking: anything else than a regular file reads as nothing.
  const std::optional<NaploTorzs> t = naploKeretbol(naploBeolvasas(path, olvashatatlan).value_or(QByteArray()), kFajtak);
  if (!t) return std::nullopt;
  std::optional<Naplo> n = naploTorzs(*t);
  if (!n && ertelmetlen) *ertelmetlen = true;
  return n;
}

// The body of a whole journal; nothing where it does not parse.
std::optional<Naplo> naploTorzs(const NaploTorzs& t) {
  const bool v1 = t.fajta == 3, v4 = t.fajta == 0;
  QList<QByteArray> sorok = t.torzs.split('\n');
  if (sorok.isEmpty() || !sorok.takeLast().isEmpty()) return std::nullopt;
  Naplo n;
  if (!v1 && sorok.size() == 3) {
    const QList<QByteArray> m = sorok.takeLast().split('\t');
    if (m.size() != 2 || m[0] != kForrasJel) return std::nullopt;
    n.forras = QFile::decodeName(QByteArray::fromPercentEncoding(m[1]));
    if (!simaFajlnev(n.forras) && !QFileInfo(n.forras).isAbsolute()) return std::nullopt;
  }
  if (sorok.size() != 2) return std::nullopt;
  for (int i = 0; i < 2; ++i) {
    const QList<QByteArray> m = sorok[i].split('\t');
    if (m.size() != (v1 ? 2 : v4 ? 5 : 4)) return std::nullopt;
    Atnevezes& r = n.a[i];
    r.honnan = QString::fromUtf8(m[0]);
    r.hova = QString::fromUtf8(m[1]);
    if (!v1) {
      bool ok = false;
      r.meret = m[2].toLongLong(&ok);
      r.mentes = QString::fromUtf8(m[3]);
      if (!ok || r.meret < 0 || (r.mentes != kNincs && !simaFajlnev(r.mentes))) return std::nullopt;
      if (v4) r.kivonat = m[4];
      if (v4 && !kivonatAlaku(r.kivonat)) return std::nullopt;
    }
    // Plain names in the program folder only.
    if (!simaFajlnev(r.honnan) || !simaFajlnev(r.hova)) return std::nullopt;
  }
  return n;
}

// The folder `mappa` resolved, or, where it is gone, as written.
Valasz<QString> mappaUt(const QString& mappa) {
  const Valasz<QString> v = valodiUt(mappa);
  if (v) return *v;
  if (v.hiba().errnum == ENOENT || v.hiba().errnum == ENOTDIR) return QDir::cleanPath(QDir(mappa).absolutePath());
  return v.hiba();
}

// The watched folder as Set.dat names it (empty: none). A read of Set.dat that fails is its error.
Valasz<QString> figyeltMappaja(const QString& folder) {
  FajlEredmeny e;
  const std::optional<QByteArray> b = regularisOlvasas(dataPath(folder, kSetFile), SetRekord::Length, &e);
  if (!e) return e;
  SetRekord set;
  decodeRecord(b.value_or(QByteArray()), set);
  return trimmed(set.AutBeolvasMappa);
}

// The watched folder `figyelt` as the timer takes it: against the program folder where relative.
QString figyeltUtja(const QString& folder, const QString& figyelt) {
  return QDir::cleanPath(QDir(folder).absoluteFilePath(figyelt));
}

// The names a rename of the journal acts on: its new file, its target, the new file's second name
// on its way to the target, the target's backup and the backup's second name of an undo.
QStringList atnevezesNevei(const Atnevezes& a) {
  QStringList out{a.honnan, a.hova, a.honnan + kKoztesUtotag};
  if (!a.mentes.isEmpty() && a.mentes != kNincs) out << a.mentes << a.mentes + kKoztesUtotag;
  return out;
}

// Why a file the rename `a` acts on is reached through a link (empty: none is): a symbolic link
// at any of its names, or a file with a name outside them (a hard link to a file elsewhere, or to
// another file of the folder). Names of one file among them (a backup and the file it keeps, a
// rename whose old name came back) are the change's own.
Valasz<QString> linkIdegen(const QDir& dir, const Atnevezes& a) {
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

// Why the journal `n` of the program folder `folder` is not the program's own (empty: it is):
// it renames this change's temporary files onto the pair, named exactly as the program names its
// files, keeps backups by their own pattern, reaches no file through a link, and names as its
// source file only a claimed file of the watched folder that Set.dat names (resolved against
// the program folder, into `n.forrasUt`). A question that fails (Set.dat's read too) is its error.
Valasz<QString> csereIdegen(const QString& folder, Naplo& n) {
  const QString celok[2] = {kNevekFile, kKozl3sorFile};
  const QDir dir(folder);
  for (int i = 0; i < 2; ++i) {
    const Atnevezes& a = n.a[i];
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
  const bool nevSzerint = simaFajlnev(n.forras);
  const QString nev = QFileInfo(n.forras).fileName();
  if (!nev.endsWith(kAtvetelUtotag) || !nev.chopped(kAtvetelUtotag.size()).endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
    return QStringLiteral("a forrásfájlja (%1) nem a figyelt mappa átvett fájlja").arg(n.forras);
  const Valasz<QString> figyelt = figyeltMappaja(folder);
  if (!figyelt) return figyelt.hiba();
  if (figyelt->isEmpty())
    return QStringLiteral("a forrásfájlja (%1) nem a figyelt mappában áll: a(z) %2 nem nevez meg figyelt mappát")
        .arg(n.forras, kSetFile);
  if (nevSzerint) {
    n.forrasUt = QDir(figyeltUtja(folder, *figyelt)).filePath(nev);
    return QString();
  }
  const Valasz<QString> sajat = mappaUt(figyeltUtja(folder, *figyelt)), forrasMappa = mappaUt(QFileInfo(n.forras).path());
  if (!sajat) return sajat.hiba();
  if (!forrasMappa) return forrasMappa.hiba();
  if (*sajat != *forrasMappa)
    return QStringLiteral("a forrásfájlja (%1) nem a figyelt mappában (%2) áll").arg(n.forras, *figyelt);
  n.forrasUt = n.forras;
  return QString();
}

// The renames can be finished: each new file is still there and whole, or already renamed
// (gone, its target there with the new file's length and no longer the file its backup keeps),
// and the renames went in order (none done after one still to do). A new file whose name was
// lost is no renamed one. A question that fails is its error: nothing is decided then.
Valasz<bool> folytathato(const QDir& dir, const Naplo& n) {
  bool vanFuggo = false;
  for (const Atnevezes& a : n.a) {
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

// Whether the file at `path` is the new file the rename `a` wrote: its digest is the one recorded.
// Why not (empty: it is); a read that fails is its error.
Valasz<QString> sajatUjFajl(const QDir& dir, const QString& nev, const Atnevezes& a) {
  if (a.kivonat.isEmpty())
    return QStringLiteral("a program egy korábbi változatáé, és nem bizonyítható, hogy a(z) %1 fájlt a program írta")
        .arg(nev);
  const Valasz<QByteArray> k = fajlKivonatUton(dir.filePath(nev), quint64(atnevezesNevei(a).size()));
  if (!k && (k.hiba().errnum != ENOENT || !k.hiba().fajta.isEmpty())) return k.hiba();
  if (!k || *k != a.kivonat)
    return QStringLiteral("a(z) %1 fájl tartalma nem az, amelyet a program a változáskor írt").arg(nev);
  return QString();
}

// Why the new file of the rename `i` of a journal, `meret` bytes long (named `nev`), is not one to
// put in place (empty: it is): its digest (`kivonat` reads it) is not the one recorded; a journal
// of an earlier version, which records none, puts in place only a file of whole records of the
// pair. A read that fails is its error.
Valasz<QString> ujFajlBizonyitas(const Atnevezes& a, int i, const QString& nev, qint64 meret,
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

// Why the recovery may not act on the files the journal names (empty: it may). It renames or
// deletes a file only where it can prove that file is the one the change wrote. Going forward,
// each new file, at its name or at its target's, holds what its digest recorded. Going back, a
// target that is put back from its backup or deleted (none stood there before) is the new file
// by its digest, unless it still is the old file its backup keeps. A question or a read that
// fails is its error.
Valasz<QString> bizonyitas(const QDir& dir, const Naplo& n, bool elore) {
  for (int i = 0; i < 2; ++i) {
    const Atnevezes& a = n.a[i];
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
    hiba = FajlEredmeny{0, a->fajta()};
    return std::nullopt;
  }
  if (const FajlEredmeny e = masodikNev(cel, m); !e) {
    hiba = e;
    return std::nullopt;
  }
  return mentesNev;
}

// The journal of a change being undone: once it stands, the change is never rolled forward
// (a restored backup could otherwise pass for a finished rename).
const QString kVisszaNaplo = QStringLiteral("fizetocsere.vissza");

// Removes what a finished or undone change leaves: temporary files, backups, the journals.
// The folder's flush decides: until it is on the disk, an undo's journal could come back.
// A listing of the folder that fails (`lista`) leaves the leftovers for a later start.
FajlEredmeny takaritas(const QString& folder, FajlEredmeny* lista = nullptr) {
  const QDir dir(folder);
  const Valasz<QStringList> m = maradekok(folder);
  if (!m && lista) *lista = m.hiba();
  for (const QString& f : m ? *m : QStringList())
    if (const Valasz<FajlAdat> a = fajlAdat(dir.filePath(f), false); a && !a->mappa()) torles(dir.filePath(f));
  torles(dir.filePath(kCsereNaploFile));
  torles(dir.filePath(kVisszaNaplo));
  return mappaSzinkron(folder);
}

// The last step of a made change (its renames already on the disk): its source file goes,
// durably, then the backups and the journal. Why the source file stays, or nothing: the journal
// then stays too, so the source file is never taken for one that was not imported.
std::optional<QString> lezaras(const QString& folder, const Naplo& n) {
  if (const QString& forras = n.forrasUt; !forras.isEmpty()) {
    // A claimed file that is gone while its unclaimed name stands was never durably claimed:
    // the file there is the one the change holds already, and is never taken for a new one.
    const QString eredeti = forras.endsWith(kAtvetelUtotag) ? forras.chopped(kAtvetelUtotag.size()) : QString();
    Kerdes k;
    const bool forrasVan = k(vanNeven(forras), true);
    const bool eredetiVan = !eredeti.isEmpty() && k(vanNeven(eredeti), true);
    // A claim whose names cannot be asked keeps its journal: the file is never taken for one not imported.
    const QString mappa = QFileInfo(forras).absolutePath();
    const Valasz<FajlAdat> mappaAdat = fajlAdat(mappa);
    if (!mappaAdat && mappaAdat.hiba().errnum != ENOTDIR) k(Valasz<bool>(mappaAdat.hiba()));
    if (!k.ok())
      return QStringLiteral("A címzettek fájljainak legutóbbi változása befejeződött, de a forrásfájlja (%1) nem "
                            "vizsgálható: %2.")
          .arg(forras, k.hiba.miert());
    if (!eredeti.isEmpty() && !forrasVan && eredetiVan)
      return QStringLiteral("A címzettek fájljainak legutóbbi változása befejeződött, de a forrásfájlja ismét %1 néven "
                            "áll: az adatai már beolvasásra kerültek. Törölje vagy tegye máshová a fájlt, különben "
                            "kétszer kerülne beolvasásra.")
          .arg(eredeti);
    // A claimed file whose folder is gone (a removed stick, a deleted folder) went with it; its
    // claimed name is never taken up again, so it counts as removed.
    const bool mappaNincs = !eredeti.isEmpty() && (!mappaAdat || !mappaAdat->van);
    FajlEredmeny e;
    if (!mappaNincs) e = torles(forras);
    if (e && !mappaNincs) e = mappaSzinkron(mappa);
    if (!e) return QStringLiteral("A címzettek fájljainak legutóbbi változása befejeződött, de a forrásfájlja (%1) nem "
                                  "törölhető: %2.")
        .arg(forras, e.miert());
  }
  const QDir dir(folder);
  for (const Atnevezes& a : n.a)
    if (a.mentes != kNincs && !a.mentes.isEmpty()) torles(dir.filePath(a.mentes));
  // The change is on the disk already: a journal that a failed flush lets come back after a
  // power loss finds its renames done, and only goes again (with any backup that came back).
  if (torles(dir.filePath(kCsereNaploFile))) mappaSzinkron(folder);
  return std::nullopt;
}

// Undoes a journalled change from its backups: the old pair comes back. The journal first
// takes the name of an undo, so that a crash in the middle goes on undoing at the next start.
// Why it is not undone, or nothing: the undo's journal and the backups then stay (a failed
// flush of the folder counts as not undone).
std::optional<QString> visszaallitas(const QString& folder, const Naplo& n) {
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
  for (const Atnevezes& a : n.a) {
    const QString cel = dir.filePath(a.hova);
    FajlEredmeny e;
    Kerdes k;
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

const QString kFolytatas = QStringLiteral(" A változás a program következő indításakor fejeződik be.");

}  // namespace

CsereNevek ujCsereNevek() {
  const QString jel = veletlenJel();
  return {QStringLiteral("nevx-%1.dat").arg(jel), QStringLiteral("xxkoz-%1.dat").arg(jel)};
}

CsereEredmeny fizetoParIras(const QString& folder, const QByteArray& nevek, const QByteArray& kozl,
                            const CsereHorog& horog, const QString& forras) {
  UjPar uj(folder, horog);
  uj.ir(UjPar::Nevek, nevek);
  uj.ir(UjPar::Kozl, kozl);
  return uj.csere(horog, forras);
}

namespace {

// A swap under way: its folder, its two new files, the files they replace, its journal.
struct Csere {
  QString folder;
  QDir dir;
  QString uN, uK;     // the new files (full paths)
  QString celok[2];   // the files they replace (names in the folder, as they stand)
  QString naplo;      // the journal's path
  Naplo n;            // what the journal holds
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

// Step 1: both new files complete on the disk, with their digests. Why not, or nothing.
std::optional<QString> ujFajlokKiirasa(Csere& c) {
  QString ok;  // the system's reason of a failed question or flush
  auto kiir = [&](const QString& path) {
    const FajlEredmeny e = fajlSzinkron(path);
    if (!e) ok = QStringLiteral(": ") + e.miert();
    return e.ok();
  };
  Kerdes k;
  const bool ujakVannak = k(regularis(c.uN)) && k(regularis(c.uK));
  if (!k.ok()) ok = QStringLiteral(": ") + k.hiba.miert();
  if (ujakVannak && c.lep(CsereLepes::Flush) && kiir(c.uN) && kiir(c.uK) && kivonatok(c, ok)) return std::nullopt;
  return QStringLiteral("Az új fájlok (%1, %2) nem írhatók ki a lemezre%3.")
      .arg(QFileInfo(c.uN).fileName(), QFileInfo(c.uK).fileName(), ok);
}

// Step 2: the backups of the files about to be replaced, then the journal, whole and durable
// with its folder entry. From then on a crash completes the swap at the next start, or undoes it
// from the backups when its files are no longer whole. Why it could not be written (nothing
// changed, no backup or journal left), or nothing.
std::optional<QString> naploIrasa(Csere& c) {
  const QString jel = veletlenJel();
  const QString alapok[2] = {QFileInfo(kNevekFile).completeBaseName(), QFileInfo(kKozl3sorFile).completeBaseName()};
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
    const std::optional<QString> m = mentes(c.dir, c.celok[i], QStringLiteral("%1-%2.bak").arg(alapok[i], jel), h);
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
    const FajlEredmeny e = naploIras(c.naplo, naploTartalom(c.n), false);
    naploKesz = e.ok();
    miert = e.miert();
  }
  if (naploKesz) return std::nullopt;
  torles(c.naplo);
  for (const Atnevezes& a : c.n.a)
    if (!a.mentes.isEmpty() && a.mentes != kNincs) torles(c.dir.filePath(a.mentes));
  if (!mappaHiba.isEmpty()) return QStringLiteral("A program mappája nem írható ki a lemezre: %1.").arg(mappaHiba);
  if (!elokeszitesHiba.isEmpty())
    return QStringLiteral("A címzettek fájljai nem cserélhetők le: %1. A fájlok változatlanok.").arg(elokeszitesHiba);
  return QStringLiteral("A csere naplója (%1) nem írható%2.")
      .arg(kCsereNaploFile, miert.isEmpty() ? QString() : QStringLiteral(": ") + miert);
}

// The first rename failed: nothing is replaced yet. The new files go first and durably (a
// journal that a failed flush lets come back then finds them gone beside the old pair and undoes
// the change), then the journal, and only once its removal is on the disk, the backups.
CsereEredmeny elsoAtnevezesHibaja(const Csere& c, const FajlEredmeny& e) {
  const QString miert = QStringLiteral("A(z) %1 fájl nem cserélhető le: %2.").arg(kNevekFile, e.miert());
  torles(c.uN);
  torles(c.uK);
  FajlEredmeny t = mappaSzinkron(c.folder);
  if (t) t = torles(c.naplo);
  if (t) t = mappaSzinkron(c.folder);
  if (t) {
    for (const Atnevezes& a : c.n.a)
      if (a.mentes != kNincs) torles(c.dir.filePath(a.mentes));
    return valtozatlan(c, miert);
  }
  // What the disk holds decides: a journal still standing beside both new files finishes the
  // change at the next start; anything else leaves the old pair.
  const Valasz<bool> naploVan = vanNeven(c.naplo);
  const Valasz<bool> tovabb = naploVan && *naploVan ? folytathato(c.dir, c.n) : Valasz<bool>(false);
  if (!naploVan || !tovabb)
    return {CsereAllapot::KovetkezoInditaskor,
            miert + QStringLiteral(" A lemez mostani állapota nem állapítható meg (%1): a program következő indítása "
                                   "befejezi vagy visszavonja a változást.")
                        .arg((!naploVan ? naploVan.hiba() : tovabb.hiba()).miert())};
  if (*tovabb) return {CsereAllapot::KovetkezoInditaskor, miert + kFolytatas};
  return {CsereAllapot::Valtozatlan, miert};
}

// Step 3, once the payer file is new: the notice file's rename, tried once more at once, then the
// folder's flush. The change is done only once its renames are on the disk; until then the
// journal stays, so that the next start finishes it rather than losing it. Why it stays, or nothing.
std::optional<QString> masodikAtnevezes(const Csere& c) {
  FajlEredmeny e2 = c.atnevez(CsereLepes::Atnevezes2, c.uK, c.celok[1]);
  if (!e2) e2 = c.atnevez(CsereLepes::Atnevezes2, c.uK, c.celok[1]);
  if (!e2)
    return QStringLiteral("A(z) %1 fájl nem cserélhető le: %2. A(z) %3 fájl már az új adatokat tartalmazza, a(z) %1 "
                          "még a régieket.")
               .arg(kKozl3sorFile, e2.miert(), kNevekFile) +
           kFolytatas;
  if (const FajlEredmeny e = mappaSzinkron(c.folder); !e)
    return QStringLiteral("A címzettek fájljai lecserélődtek, de a lemez hibát jelzett a mappájuk kiírásakor: %1.")
               .arg(e.miert()) +
           kFolytatas;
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
  // The journal names a claimed file of the watched folder that Set.dat names by its name there;
  // any other (or where that cannot be told) by its path, as earlier versions did.
  c.n.forras = c.n.forrasUt;
  if (const Valasz<QString> figyelt = forras.isEmpty() ? Valasz<QString>(QString()) : figyeltMappaja(folder);
      figyelt && !figyelt->isEmpty()) {
    const Valasz<QString> m = mappaUt(figyeltUtja(folder, *figyelt)), f = mappaUt(QFileInfo(c.n.forrasUt).path());
    if (m && f && *m == *f) c.n.forras = QFileInfo(forras).fileName();
  }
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

namespace {

// What every writer of the pair keeps: it runs the recovery first, and changes nothing while a
// journal stays or cannot be asked about; once the recovery gets through, the pair changes again.
const QString kAmigNem = QStringLiteral("\r\nAmíg ez így marad, a program nem módosítja a címzettek fájljait.");

// Puts the new file of the rename `i` of `n` in its target's place, race-proof: the file is opened
// without following a link and proven again through its descriptor (a file put at its name since
// the recovery's checks is never taken); that very descriptor gets a second name, which replaces
// the target by a rename, and the new file's name goes. Where the file system has no hard links,
// by a rename of the new file itself. The target must then be the proven file; a file put in its
// way goes back out. Why a file at a name is not the change's own, into `idegen`; any other
// failure is the result (a file whose every name went meanwhile is not put in place).
FajlEredmeny helyere(const QDir& dir, const Naplo& n, int i, QString& idegen) {
  const Atnevezes& a = n.a[i];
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
CsereHelyreallitas befejezes(const QString& folder, const Naplo& n) {
  const QDir dir(folder);
  CsereHelyreallitas h;
  FajlEredmeny e;
  QString idegen;
  for (int i = 0; i < 2 && e && idegen.isEmpty(); ++i) {
    const Atnevezes& a = n.a[i];
    const QString honnan = dir.filePath(a.honnan);
    const Valasz<bool> van = regularis(honnan);
    if (e && !van) e = van.hiba();
    if (e && *van && !helybenLezaras(dir.filePath(a.hova), &e)) break;
    // A rename whose old name came back leaves two names of one file: the old one goes.
    const Valasz<FajlAdat> u = fajlAdat(honnan), c = fajlAdat(dir.filePath(a.hova));
    if (e && (!u || !c)) e = !u ? u.hiba() : c.hiba();
    if (e && *van) e = c->azonos(*u) ? torles(honnan) : helyere(dir, n, i, idegen);
  }
  if (!idegen.isEmpty()) return {true, naploIdegenUzenet(kCsereNaploFile, idegen) + kAmigNem, {}};
  // The renames are made; only their folder's flush failed: the journal stays for the next start.
  const FajlEredmeny m = e ? mappaSzinkron(folder) : FajlEredmeny{};
  const std::optional<QString> maradt = e && m ? lezaras(folder, n) : std::nullopt;
  if (e && m && !maradt) return h;
  h.fuggoben = true;
  if (maradt)
    h.uzenet = *maradt;
  else if (!e)
    h.uzenet = QStringLiteral("A címzettek fájljainak (%1, %2) legutóbbi változása nem fejezhető be: a "
                              "fájlok nem nevezhetők át (%3).")
                   .arg(kNevekFile, kKozl3sorFile, e.miert());
  else
    h.uzenet = QStringLiteral("A címzettek fájljai (%1, %2) a legutóbbi változás új adatait tartalmazzák, de a lemez "
                              "hibát jelzett a mappájuk kiírásakor (%3), ezért a változás a program következő "
                              "indításakor fejeződik be.")
                   .arg(kNevekFile, kKozl3sorFile, m.miert());
  h.uzenet += kAmigNem;
  return h;
}

// Roll back: a file of the change is missing or torn; the old pair comes back from the backups.
CsereHelyreallitas visszavonas(const QString& folder, const Naplo& n) {
  CsereHelyreallitas h;
  if (const std::optional<QString> miert = visszaallitas(folder, n)) {
    h.fuggoben = true;
    h.uzenet = QStringLiteral("A címzettek fájljainak (%1, %2) legutóbbi, félbeszakadt változása nem vonható vissza: "
                              "a korábbi fájlok nem nevezhetők vissza (%3).")
                   .arg(kNevekFile, kKozl3sorFile, *miert) +
               kAmigNem;
    return h;
  }
  h.uzenet = QStringLiteral("A címzettek fájljainak (%1, %2) legutóbbi változása félbeszakadt, és nem fejezhető be, "
                            "mert az új fájlok hiányoznak vagy hiányosak.\r\nA címzettek korábbi adatai maradtak meg.")
                 .arg(kNevekFile, kKozl3sorFile);
  return h;
}

// A journal that stays because what decides its course cannot be read now.
CsereHelyreallitas fuggo(const QString& uzenet) { return {true, uzenet + kAmigNem, {}}; }

CsereHelyreallitas csereHelyreallitas(const QString& folder) {
  const QDir dir(folder);
  // 1. The journals: an undo's first (once it stands, the change is never rolled forward). One
  // that cannot be read is neither followed nor removed.
  FajlEredmeny hiba[2];
  bool ertelmetlen[2] = {false, false};
  const std::optional<Naplo> vissza = naploOlvas(dir.filePath(kVisszaNaplo), &hiba[0], &ertelmetlen[0]);
  const std::optional<Naplo> elore =
      vissza ? std::nullopt : naploOlvas(dir.filePath(kCsereNaploFile), &hiba[1], &ertelmetlen[1]);
  // Whether a journal stands there is not known: it is said as a question that failed.
  for (int i = 0; i < 2; ++i)
    if (!hiba[i] && !vissza)
      return fuggo(QStringLiteral("A(z) %1 napló nem vizsgálható: %2.")
                       .arg(i == 0 ? kVisszaNaplo : kCsereNaploFile, hiba[i].miert()));
  // 2. No whole journal: the leftovers of a change that never started; the originals are
  // untouched. The journal itself goes last; leftovers that a failed flush lets come back go at
  // the next start.
  std::optional<Naplo> n = vissza ? vissza : elore;
  // A whole journal whose body the program did not write stays, and is said.
  for (int i = 0; i < 2 && !vissza; ++i)
    if (ertelmetlen[i])
      return {true,
              naploIdegenUzenet(i == 0 ? kVisszaNaplo : kCsereNaploFile, QStringLiteral("a tartalma nem értelmezhető")) +
                  kAmigNem,
              {}};
  if (!n) {
    FajlEredmeny lista;
    takaritas(folder, &lista);
    if (!lista)
      return {false,
              QStringLiteral("A program mappája nem olvasható (%1), ezért egy félbeszakadt csere maradék fájljai most "
                             "nem kereshetők meg.")
                  .arg(lista.miert()),
              {}};
    return {};
  }
  // A journal that is not the program's own is never followed: it stays with every file it names.
  const QString naploNev = vissza ? kVisszaNaplo : kCsereNaploFile;
  const Valasz<QString> idegen = csereIdegen(folder, *n);
  if (!idegen)
    return {true,
            QStringLiteral("A(z) %1 napló nem vizsgálható: %2.").arg(naploNev, idegen.hiba().miert()) + kAmigNem, {}};
  if (!idegen->isEmpty()) return {true, naploIdegenUzenet(naploNev, *idegen) + kAmigNem, {}};
  // 3. Finished when its files allow, else undone. Files that cannot be asked decide nothing:
  // the journal stays for a later start.
  const Valasz<bool> tovabb = vissza ? Valasz<bool>(false) : folytathato(dir, *n);
  const Valasz<QString> bizonyitatlan = tovabb ? bizonyitas(dir, *n, *tovabb) : Valasz<QString>(tovabb.hiba());
  if (!bizonyitatlan)
    return fuggo(QStringLiteral("A címzettek fájljainak (%1, %2) legutóbbi, félbeszakadt változása most nem fejezhető "
                                "be és nem is vonható vissza, mert a fájljai nem vizsgálhatók: %3.")
                     .arg(kNevekFile, kKozl3sorFile, bizonyitatlan.hiba().miert()));
  // A file that is not the one the change wrote stays, and the journal with it.
  if (!bizonyitatlan->isEmpty()) return {true, naploIdegenUzenet(naploNev, *bizonyitatlan) + kAmigNem, {}};
  return *tovabb ? befejezes(folder, *n) : visszavonas(folder, *n);
}

}  // namespace

CsereHelyreallitas fizetoParHelyreallitas(const QString& folder) {
  // A payer saved in place halfway is undone first; while it cannot be, nothing else changes.
  QString miert;
  bool visszavonva = false;
  QStringList helyben;
  if (!fizetoMentesVisszavonas(folder, &miert, &visszavonva, &helyben))
    return {true, miert + kAmigNem};
  CsereHelyreallitas h = csereHelyreallitas(folder);
  h.helybenVisszavont = helyben;
  for (const QString& f : helyben) {
    const QString v = helybenVisszavonvaUzenet(f);
    h.uzenet = h.uzenet.isEmpty() ? v : v + QStringLiteral("\r\n\r\n") + h.uzenet;
  }
  if (visszavonva) {
    const QString v = QStringLiteral("Egy címzett felvétele vagy módosítása félbeszakadt, és visszavonásra került: a "
                                     "címzett korábbi adatai maradtak meg.");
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

OlvasottPar olvasandoPar(const QString& folder) {
  const OlvasottPar sajat{kNevekFile, kKozl3sorFile};
  if (!fizetoNaploVan(folder) || !fizetoParHelyreallitas(folder).fuggoben) return sajat;
  // A change stays unfinished.
  const QDir dir(folder);
  const std::optional<Naplo> vissza = naploOlvas(dir.filePath(kVisszaNaplo));
  std::optional<Naplo> n = vissza ? vissza : naploOlvas(dir.filePath(kCsereNaploFile));
  // A payer saved halfway keeps each record under its own number; a swap whose renames are
  // all done waits only for its source file: the pair as it stands. So does a journal that is
  // not the program's own: it is never followed.
  if (!n) return sajat;
  if (const Valasz<QString> idegen = csereIdegen(folder, *n); !idegen)
    return {kNevekFile, kKozl3sorFile, idegen.hiba()};
  else if (!idegen->isEmpty())
    return sajat;
  // Nor is one whose files are not the ones the change wrote.
  const Valasz<bool> elore = vissza ? Valasz<bool>(false) : folytathato(dir, *n);
  const Valasz<QString> bizonyitatlan = elore ? bizonyitas(dir, *n, *elore) : Valasz<QString>(elore.hiba());
  if (!bizonyitatlan) return {kNevekFile, kKozl3sorFile, bizonyitatlan.hiba()};
  if (!bizonyitatlan->isEmpty()) return sajat;
  // Which files hold the pair cannot be told while a question fails: nothing is read then.
  Kerdes k;
  auto hibas = [&] { return OlvasottPar{kNevekFile, kKozl3sorFile, k.hiba}; };
  bool fuggo = false;
  for (const Atnevezes& a : n->a) fuggo = k(regularis(dir.filePath(a.honnan))) || fuggo;
  if (!k.ok()) return hibas();
  if (!vissza && !fuggo) return sajat;
  // The pair as it was before the change: each backup, or the file put back already (an undo),
  // or none where there was none.
  OlvasottPar regi;
  bool teljes = true;
  for (int i = 0; i < 2; ++i) {
    const Atnevezes& a = n->a[i];
    QString& nev = i == 0 ? regi.nevek : regi.kozl;
    if (a.mentes == kNincs)
      nev.clear();
    else if (!a.mentes.isEmpty() && k(regularis(dir.filePath(a.mentes))))
      nev = a.mentes;
    else if (vissza)
      nev = a.hova;
    else
      teljes = false;
  }
  if (!k.ok()) return hibas();
  if (teljes) return regi;
  // No backups (a journal of an earlier version): the new pair, whole, where the journal has it.
  const OlvasottPar uj{k(regularis(dir.filePath(n->a[0].honnan))) ? n->a[0].honnan : n->a[0].hova,
                       k(regularis(dir.filePath(n->a[1].honnan))) ? n->a[1].honnan : n->a[1].hova};
  return k.ok() ? uj : hibas();
}
