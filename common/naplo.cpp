#include "common/naplo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray kVege = "VEGE\n";
constexpr int kHashHossz = 64;  // SHA-256 in hex
constexpr qint64 kNaploMax = 1 << 20;

const QByteArray kHelyben3 = "LAVINDOR HELYBEN 3\n";
// Earlier versions: one record of the file the journal is named after, with its new bytes (2)
// or with the file's device and inode instead (1); a payer's save (FIZETOREKORD 1, unchecked).
const QByteArray kHelyben2 = "LAVINDOR HELYBEN 2\n";
const QByteArray kHelyben1 = "LAVINDOR HELYBEN 1\n";
const QByteArray kParMentes1 = "LAVINDOR FIZETOREKORD 1\n";
const QString kHelybenUtotag = QStringLiteral("-regi.naplo");
const QList<NaploFajta>& helybenFajtak() {
  static const QList<NaploFajta> f = {{kHelyben3}, {kHelyben2}, {kHelyben1}, {kParMentes1, false}};
  return f;
}

// The record files the program changes in place, with the record lengths of their record types,
// and the byte of the blank records a change may write before its record (the payer save pads a
// short notice file with blank notices), or 0 where the file is never padded.
struct RekordFajl {
  const char* nev;
  int hossz;
  char kitoltes = 0;
};
constexpr RekordFajl kRekordFajlok[] = {
    {"Set.dat", 548},       {"SetTerti.dat", 345},   {"SetIrat2.dat", 182},   {"SetFveveny.dat", 341},
    {"SetRcsekk.dat", 394}, {"SetUlap.dat", 104},    {"boritek.dat", 195},    {"FjSet.dat", 104},
    {"Betutip.dat", 150},   {"Betumeret.dat", 10},   {"CimkeSetup.dat", 40},  {"Kepment.dat", 283},
    {"browse.pat", 516},    {"Jogcimek.dat", 25},    {"Jogcimek2.dat", 25},   {"Kozlem.dat", 25},
    {"nevek1.dat", 271},    {"kozl3sor.dat", 135, ' '},
};

const RekordFajl* rekordFajl(const QString& fajl) {
  for (const RekordFajl& r : kRekordFajlok)
    if (fajl.compare(QLatin1String(r.nev), Qt::CaseInsensitive) == 0) return &r;
  return nullptr;
}

// `db` non-negative numbers separated by blanks; nothing for anything else.
std::optional<QList<qint64>> szamok(const QByteArray& sor, int db) {
  const QList<QByteArray> m = sor.split(' ');
  if (m.size() != db) return std::nullopt;
  QList<qint64> v;
  for (const QByteArray& s : m) {
    bool ok = false;
    v << s.toLongLong(&ok);
    if (!ok || v.last() < 0) return std::nullopt;
  }
  return v;
}

// Reads the body of a journal line by line: a line, then so many bytes.
struct Olvaso {
  const QByteArray& b;
  qsizetype at = 0;
  std::optional<QByteArray> sor() {
    const qsizetype v = b.indexOf('\n', at);
    if (v < 0) return std::nullopt;
    const QByteArray s = b.mid(at, v - at);
    at = v + 1;
    return s;
  }
  std::optional<QByteArray> bajtok(qint64 n) {
    if (n > b.size() - at) return std::nullopt;
    const QByteArray s = b.mid(at, n);
    at += n;
    return s;
  }
  bool vege() const { return at == b.size(); }
};

// This version's body: for each record a line "name offset old-length old-bytes new-bytes" (the
// name percent-encoded), then its old and its new bytes.
std::optional<HelybenNaplo> tobbTetel(const QByteArray& torzs) {
  HelybenNaplo j;
  Olvaso o{torzs};
  while (!o.vege()) {
    const std::optional<QByteArray> sor = o.sor();
    if (!sor) return std::nullopt;
    const qsizetype szokoz = sor->indexOf(' ');
    if (szokoz < 0) return std::nullopt;
    const std::optional<QList<qint64>> v = szamok(sor->mid(szokoz + 1), 4);
    if (!v) return std::nullopt;
    HelybenTetel t;
    t.fajl = QString::fromUtf8(QByteArray::fromPercentEncoding(sor->left(szokoz)));
    t.at = (*v)[0];
    t.meret = (*v)[1];
    const std::optional<QByteArray> regi = o.bajtok((*v)[2]), uj = o.bajtok((*v)[3]);
    if (!simaFajlnev(t.fajl) || !regi || !uj) return std::nullopt;
    t.regi = *regi;
    t.uj = *uj;
    j.tetelek << t;
  }
  if (j.tetelek.isEmpty()) return std::nullopt;
  return j;
}

// Earlier versions' one record: "offset old-length old-bytes new-bytes" (2) or "offset
// old-length old-bytes device inode" (1), then the bytes.
std::optional<HelybenNaplo> egyTetel(const QByteArray& torzs, const QString& fajl, bool elso) {
  Olvaso o{torzs};
  const std::optional<QByteArray> sor = o.sor();
  const std::optional<QList<qint64>> v = sor ? szamok(*sor, elso ? 5 : 4) : std::nullopt;
  if (!v) return std::nullopt;
  HelybenNaplo j;
  j.regiFormatum = elso;
  if (elso) j.azonosito = {quint64((*v)[3]), quint64((*v)[4])};
  HelybenTetel t{fajl, (*v)[0], (*v)[1], {}, {}};
  const std::optional<QByteArray> regi = o.bajtok((*v)[2]), uj = o.bajtok(elso ? 0 : (*v)[3]);
  if (!regi || !uj || !o.vege()) return std::nullopt;
  t.regi = *regi;
  t.uj = *uj;
  j.tetelek << t;
  return j;
}

// An earlier version's payer save: "n length1 length2", then what record n of each file held.
std::optional<HelybenNaplo> regiParMentes(const QByteArray& torzs, const RegiParFormatum& par) {
  Olvaso o{torzs};
  const std::optional<QByteArray> sor = o.sor();
  const std::optional<QList<qint64>> v = sor ? szamok(*sor, 3) : std::nullopt;
  if (!v || (*v)[0] < 1 || (*v)[0] > INT32_MAX) return std::nullopt;
  HelybenNaplo j;
  j.regiFormatum = true;
  for (int i = 0; i < 2; ++i) {
    HelybenTetel t{par.fajl[i], ((*v)[0] - 1) * par.hossz[i], (*v)[1 + i], {}, {}};
    const std::optional<QByteArray> regi = o.bajtok(std::clamp<qint64>(t.meret - t.at, 0, par.hossz[i]));
    if (!regi) return std::nullopt;
    t.regi = *regi;
    j.tetelek << t;
  }
  if (!o.vege()) return std::nullopt;
  return j;
}

// Why the open file is not the one record `t` was written for (empty: it is): its length lies
// between the old length and the record's end, the record's place holds old or new bytes, and
// what lies between the old end and the record holds blank records or zeros. The question's
// failure is an error.
Valasz<QString> sajatFajl(int fd, const HelybenTetel& t, const QString& ut) {
  const Valasz<FajlAdat> a = fajlAdat(fd, t.fajl, ut);
  if (!a) return a.hiba();
  const qint64 hossz = a->meret;
  if (hossz < t.meret || hossz > std::max(t.meret, t.at + qint64(t.uj.size())))
    return QStringLiteral("a(z) %1 fájl hossza (%2 bájt) nem a napló szerinti korábbi (%3 bájt) és új hossza között van")
        .arg(t.fajl)
        .arg(hossz)
        .arg(t.meret);
  const QString mas = QStringLiteral("a(z) %1 fájl rekordjának helyén más adatok állnak, mint amelyeket a napló megnevez").arg(t.fajl);
  const RekordFajl* r = rekordFajl(t.fajl);
  QByteArray most(1 << 16, '\0');
  for (qint64 at = t.meret, vege = std::min(hossz, t.at); at < vege;) {
    qint64 olvasott = 0;
    if (const FajlEredmeny e = mindOlvasas(fd, most.data(), std::min<qint64>(most.size(), vege - at), at, olvasott, t.fajl); !e)
      return e;
    if (olvasott == 0) break;
    for (qint64 i = 0; i < olvasott; ++i)
      if (most[i] != '\0' && (!r || most[i] != r->kitoltes)) return mas;
    at += olvasott;
  }
  most.fill('\0', t.uj.size());
  qint64 olvasott = 0;
  if (const FajlEredmeny e = mindOlvasas(fd, most.data(), t.uj.size(), t.at, olvasott, t.fajl); !e) return e;
  for (qint64 i = 0; i < olvasott; ++i) {
    // Beyond the old bytes the place held nothing: zeros where a write extended the file.
    const char regi = i < t.regi.size() ? t.regi[i] : '\0';
    if (most[i] != regi && most[i] != t.uj[i]) return mas;
  }
  return QString();
}

// Whether an earlier version's journal may be followed onto the open file: only where the file
// still is the one it names by device and inode. Why not (empty: it may).
Valasz<QString> regiSajatFajl(int fd, const HelybenNaplo& j, const HelybenTetel& t, const QString& ut) {
  if (!j.azonosito)
    return QStringLiteral("a program egy korábbi változatáé, és nem dönthető el, hogy a(z) %1 fájl még az-e, "
                          "amelyre készült")
        .arg(t.fajl);
  const Valasz<FajlAdat> a = fajlAdat(fd, t.fajl, ut);
  if (!a) return a.hiba();
  if (a->eszkoz != j.azonosito->first || a->inode != j.azonosito->second)
    return QStringLiteral("a program egy korábbi változatáé, és a(z) %1 fájl már nem az, amelyre készült").arg(t.fajl);
  return QString();
}

// A record's file, open for its rollback.
struct Nyitott {
  const HelybenTetel* t;
  QString ut;
  int fd;
};

// Puts back each record's old bytes and its file's old length, flushed. The files that could not
// be put back, with the reason.
VisszairasHibak visszairas(const QList<Nyitott>& nyitott, bool* visszavonva, QStringList* visszairt) {
  VisszairasHibak hibak;
  for (const Nyitott& n : nyitott) {
    const HelybenTetel& t = *n.t;
    FajlEredmeny e = mindIras(n.fd, t.regi.constData(), t.regi.size(), t.at, t.fajl, n.ut);
    if (e) {
      const Valasz<FajlAdat> a = fajlAdat(n.fd, t.fajl, n.ut);
      if (!a) e = a.hiba();
      else if (a->meret != t.meret) e = meretezes(n.fd, t.meret, t.fajl, n.ut);
    }
    if (e) e = fajlSzinkron(n.fd, t.fajl, n.ut);
    if (e && visszavonva) *visszavonva = true;
    if (e && visszairt && !visszairt->contains(t.fajl)) *visszairt << t.fajl;
    if (!e) hibak.append({t.fajl, e});
  }
  return hibak;
}

bool helybenVisszavonasUton(const QString& path, FajlEredmeny* hiba, bool* visszavonva, bool tartos, int hossz = 0) {
  const QFileInfo fi(path);
  const HelybenKovetes k =
      helybenKovetes(helybenNaploUt(path), helybenNaploFajljai(fi.absolutePath(), fi.fileName()), tartos, nullptr, hossz);
  if (visszavonva) *visszavonva = k.visszavonva;
  if (!k.ok() && hiba) *hiba = k.hiba();
  return k.ok();
}

}  // namespace

QByteArray naploKeret(const QByteArray& fejlec, const QByteArray& torzs) {
  const QByteArray t = fejlec + torzs;
  return t + QCryptographicHash::hash(t, QCryptographicHash::Sha256).toHex() + '\n' + kVege;
}

std::optional<NaploTorzs> naploKeretbol(const QByteArray& b, const QList<NaploFajta>& fajtak) {
  for (int i = 0; i < fajtak.size(); ++i) {
    const QByteArray& fejlec = fajtak[i].fejlec;
    if (!b.startsWith(fejlec)) continue;
    if (!b.endsWith(kVege)) return std::nullopt;
    qsizetype vege = b.size() - kVege.size();
    if (fajtak[i].ellenorzott) {
      vege -= kHashHossz + 1;
      if (vege < fejlec.size() || b[vege + kHashHossz] != '\n' ||
          QCryptographicHash::hash(b.left(vege), QCryptographicHash::Sha256).toHex() != b.mid(vege, kHashHossz))
        return std::nullopt;
    }
    if (vege < fejlec.size()) return std::nullopt;
    return NaploTorzs{i, b.mid(fejlec.size(), vege - fejlec.size())};
  }
  return std::nullopt;
}

std::optional<QByteArray> naploBeolvasas(const QString& path, FajlEredmeny* olvashatatlan) {
  FajlEredmeny e;
  std::optional<QByteArray> b = regularisOlvasas(path, kNaploMax, &e);
  if (olvashatatlan) *olvashatatlan = e.fajta.isEmpty() ? e : FajlEredmeny{};
  return b;
}

bool simaFajlnev(const QString& n) { return !n.isEmpty() && !n.contains('/') && n != "." && n != ".."; }

QByteArray helybenTartalom(const HelybenNaplo& j) {
  QByteArray torzs;
  for (const HelybenTetel& t : j.tetelek)
    torzs += t.fajl.toUtf8().toPercentEncoding() + ' ' + QByteArray::number(t.at) + ' ' + QByteArray::number(t.meret) +
             ' ' + QByteArray::number(t.regi.size()) + ' ' + QByteArray::number(t.uj.size()) + '\n' + t.regi + t.uj;
  return naploKeret(kHelyben3, torzs);
}

std::optional<HelybenNaplo> helybenOlvas(const QByteArray& b, const QString& fajl, const RegiParFormatum* par) {
  const std::optional<NaploTorzs> t = naploKeretbol(b, helybenFajtak());
  if (!t) return std::nullopt;
  switch (t->fajta) {
    case 0: return tobbTetel(t->torzs);
    case 1:
    case 2: return fajl.isEmpty() ? std::nullopt : egyTetel(t->torzs, fajl, t->fajta == 2);
    default: return par ? regiParMentes(t->torzs, *par) : std::nullopt;
  }
}

int rekordHossz(const QString& fajl) {
  const RekordFajl* r = rekordFajl(fajl);
  return r ? r->hossz : 0;
}

Valasz<QString> helybenIdegen(const QString& folder, const HelybenNaplo& j, const QStringList& sajatok, int hossz) {
  QList<std::pair<QString, qint64>> helyek;
  const QDir dir(folder);
  for (const HelybenTetel& t : j.tetelek) {
    const bool hivo = hossz > 0 && !sajatok.isEmpty() && t.fajl == sajatok.first();
    const RekordFajl* r = rekordFajl(t.fajl);
    const int h = hivo ? hossz : r ? r->hossz : 0;
    if (h <= 0) return QStringLiteral("a(z) %1 nem a program rekordfájlja").arg(t.fajl);
    // A journal holds records of its own files only, named exactly as the program names them.
    if (!sajatok.contains(t.fajl))
      return QStringLiteral("a(z) %1 fájl rekordját tartalmazza, holott csak a(z) %2 fájlét tartalmazhatja")
          .arg(t.fajl, sajatok.join(QStringLiteral(", ")));
    // No record of the program's files starts beyond the last record number a file can have.
    if (t.at > (qint64(INT32_MAX) - 1) * h)
      return QStringLiteral("a(z) %1 fájl %2. bájtjánál nem állhat rekord").arg(t.fajl).arg(t.at);
    if (t.at % h != 0) return QStringLiteral("a(z) %1 fájl %2. bájtjánál nem rekord kezdődik").arg(t.fajl).arg(t.at);
    if (j.regiFormatum ? !t.uj.isEmpty() : t.uj.size() != h)
      return QStringLiteral("a(z) %1 fájl rekordjának új bájtjai nem egy rekord hosszúak").arg(t.fajl);
    // The old bytes are what the old length left of the record; a record beyond the old end only
    // where the file is padded with blank records.
    if (t.regi.size() != std::clamp<qint64>(t.meret - t.at, 0, h) || (t.meret < t.at && !(r && r->kitoltes)))
      return QStringLiteral("a(z) %1 fájl korábbi hossza (%2 bájt) nem illik a rekordjához").arg(t.fajl).arg(t.meret);
    const std::pair<QString, qint64> hely{t.fajl, t.at};
    if (helyek.contains(hely)) return QStringLiteral("a(z) %1 fájl egy rekordját kétszer nevezi meg").arg(t.fajl);
    helyek << hely;
    // One change reads each file's length once: two old lengths of one file are no journal of it.
    for (const HelybenTetel& m : j.tetelek)
      if (m.fajl == t.fajl && m.meret != t.meret)
        return QStringLiteral("a(z) %1 fájlnak két különböző korábbi hosszát adja meg").arg(t.fajl);
    // No link at all: a symbolic one may point anywhere, a hard one is the file of another name.
    const Valasz<FajlAdat> a = fajlAdat(dir.filePath(t.fajl), false);
    if (!a) return a.hiba();
    if (a->link()) return QStringLiteral("a(z) %1 link").arg(t.fajl);
    if (a->regularis() && a->linkek > 1) return QStringLiteral("a(z) %1 fájlnak más neve is van (hard link)").arg(t.fajl);
  }
  return QString();
}

VisszairasHibak helybenVisszairas(const QString& folder, const HelybenNaplo& j, bool ellenoriz, bool* visszavonva,
                                  QString* nemSajat, QStringList* visszairt) {
  VisszairasHibak hibak;
  QList<Nyitott> nyitott;
  const QDir dir(folder);
  for (const HelybenTetel& t : j.tetelek) {
    // By the name the journal gives, exactly, never through a link.
    const QString ut = dir.filePath(t.fajl);
    FajlEredmeny e;
    const int fd = linkNelkulNyitas(ut, O_RDWR, &e);
    if (fd >= 0) nyitott.append({&t, ut, fd});
    // A file that is gone has nothing to put back. One that cannot be opened or asked keeps
    // the journal: it is neither read nor written until the journal can be followed.
    else if (e.errnum != ENOENT || !e.fajta.isEmpty()) hibak.append({t.fajl, e});
  }
  // The change is one: its files are put back only when every one still is its own (a later
  // change of one of them, or a file replaced since, makes the journal another state's).
  bool sajat = true;
  for (qsizetype i = 0; hibak.isEmpty() && ellenoriz && sajat && i < nyitott.size(); ++i) {
    const Nyitott& n = nyitott[i];
    const Valasz<QString> s = j.regiFormatum ? regiSajatFajl(n.fd, j, *n.t, n.ut) : sajatFajl(n.fd, *n.t, n.ut);
    if (!s) hibak.append({n.t->fajl, s.hiba()});
    sajat = s && s->isEmpty();
    if (s && !sajat && nemSajat) *nemSajat = *s;
  }
  if (hibak.isEmpty() && sajat) hibak = visszairas(nyitott, visszavonva, visszairt);
  for (const Nyitott& n : nyitott) ::close(n.fd);
  return hibak;
}

FajlEredmeny HelybenKovetes::hiba() const {
  if (!olvasas) return olvasas;
  if (!fajlok.isEmpty()) return fajlok.first().second;
  return torles;
}

HelybenKovetes helybenKovetes(const QString& naplo, const QStringList& sajatok, bool tartos, const RegiParFormatum* par,
                              int hossz) {
  HelybenKovetes k;
  const Valasz<bool> van = vanNeven(naplo);
  if (!van) {
    k.olvasas = van.hiba();
    k.naploKerdes = true;
    return k;
  }
  if (!*van) return k;
  FajlEredmeny e;
  const std::optional<QByteArray> b = naploBeolvasas(naplo, &e);
  if (!e) {
    k.olvasas = e;
    k.naploKerdes = true;
    return k;
  }
  // Something else than a file at the name is no journal of ours.
  if (!b) return k;
  const QString folder = QFileInfo(naplo).absolutePath();
  // One-record formats of earlier versions belong to the file the journal is named after.
  if (const std::optional<HelybenNaplo> j = helybenOlvas(*b, par ? QString() : sajatok.value(0), par)) {
    // A journal that is not the program's own, or not of its files as they stand, is never
    // followed: it stays, and so do its files.
    const Valasz<QString> idegen = helybenIdegen(folder, *j, sajatok, hossz);
    if (!idegen) {
      k.olvasas = idegen.hiba();
      return k;
    }
    k.idegen = *idegen;
    if (k.idegen.isEmpty()) k.fajlok = helybenVisszairas(folder, *j, true, &k.visszavonva, &k.idegen, &k.visszaallitott);
    if (!k.fajlok.isEmpty() || !k.idegen.isEmpty()) return k;
  } else if (naploKeretbol(*b, helybenFajtak())) {
    // Whole, but its body says nothing the program wrote: kept, and said.
    k.idegen = QStringLiteral("a tartalma nem értelmezhető");
    return k;
  }
  // Rolled back, or torn (no record was written yet): the journal goes. Should its removal not
  // reach the disk, it only puts the same old bytes back once more.
  if (e = torles(naplo); !e) {
    k.torles = e;
    return k;
  }
  if (const FajlEredmeny m = mappaSzinkron(folder); !m && tartos) k.torles = m;
  return k;
}

QStringList helybenNaploFajljai(const QString& folder, const QString& fajl) {
  QStringList out{fajl};
  // The label fonts' names and sizes are saved as one change, journalled beside the names.
  const RekordFajl* r = rekordFajl(fajl);
  if (r && QLatin1String(r->nev) == QLatin1String("Betutip.dat"))
    out << QFileInfo(dataPath(folder, QStringLiteral("Betumeret.dat"))).fileName();
  return out;
}

QString helybenNaploNeve(const QString& fajl) { return fajl + kHelybenUtotag; }

QString helybenNaploUt(const QString& path) {
  const QFileInfo fi(path);
  return fi.absolutePath() + QLatin1Char('/') + helybenNaploNeve(fi.fileName());
}

bool helybenVisszavonas(const QString& folder, const QString& fajl, FajlEredmeny* hiba, bool* visszavonva, int hossz) {
  return helybenVisszavonasUton(dataPath(folder, fajl), hiba, visszavonva, false, hossz);
}

bool helybenLezaras(const QString& path, FajlEredmeny* hiba, bool mappaIs) {
  if (!helybenVisszavonasUton(path, hiba, nullptr, true)) return false;
  // Also where no journal stands now: one removed since the folder's last flush could still come
  // back with the rename that follows.
  if (!mappaIs) return true;
  const FajlEredmeny m = mappaSzinkron(QFileInfo(path).absolutePath());
  if (!m && hiba) *hiba = m;
  return m.ok();
}

QString helybenVisszavonvaUzenet(const QString& fajl) {
  return QStringLiteral("A(z) %1 fájl legutóbbi módosítása félbeszakadt, és visszavonásra került: a fájl "
                        "korábbi adatai maradtak meg.")
      .arg(fajl);
}

QString helybenNemVonhatoVisszaUzenet(const QString& fajl, const FajlEredmeny& hiba) {
  return QStringLiteral("A(z) %1 fájl félbeszakadt módosítása nem vonható vissza: %2.").arg(fajl, hiba.miert());
}

QString naploIdegenUzenet(const QString& naplo, const QString& miert) {
  return QStringLiteral("A(z) %1 napló nem követhető, mert %2. A napló a helyén maradt, a benne megnevezett fájlokhoz "
                        "a program nem nyúlt.")
      .arg(naplo, miert);
}

QString helybenIrasokVisszavonasa(const QString& folder, QStringList* sikertelen) {
  const Valasz<QList<QByteArray>> lista = mappaNevek(folder);
  if (!lista)
    return QStringLiteral("A program mappája nem olvasható (%1), ezért a félbeszakadt módosítások naplói most nem "
                          "kereshetők meg.")
        .arg(lista.hiba().miert());
  QStringList naplok;
  for (const QByteArray& n : *lista)
    if (const QString s = QFile::decodeName(n); s.endsWith(kHelybenUtotag)) naplok << s;
  naplok.sort();
  QStringList uzenet;
  const QDir dir(folder);
  for (const QString& n : naplok) {
    // Only a journal named after a record file of the program is read; any other stays.
    const QString fajl = n.chopped(kHelybenUtotag.size());
    const RekordFajl* r = simaFajlnev(fajl) ? rekordFajl(fajl) : nullptr;
    if (!r) {
      uzenet << naploIdegenUzenet(n, fajl.isEmpty() ? QStringLiteral("nem nevez meg fájlt")
                                                    : QStringLiteral("a(z) %1 nem a program rekordfájlja").arg(fajl));
      continue;
    }
    // Named after the file exactly as the program opens it (one copied from a case-blind system
    // keeps its own spelling, and so does its journal).
    FajlEredmeny kerdes;
    const QString sajat = QFileInfo(dataPath(folder, QLatin1String(r->nev), &kerdes)).fileName();
    if (!kerdes) {
      uzenet << QStringLiteral("A(z) %1 napló nem vizsgálható: %2.").arg(n, kerdes.miert());
      if (sikertelen) *sikertelen << fajl;
      continue;
    }
    if (sajat != fajl) {
      uzenet << naploIdegenUzenet(n, QStringLiteral("a program a(z) %1 fájlt %2 néven használja").arg(fajl, sajat));
      continue;
    }
    const HelybenKovetes k = helybenKovetes(dir.filePath(n), helybenNaploFajljai(folder, fajl), false);
    if (!k.ok()) {
      uzenet << helybenNemVonhatoVisszaUzenet(fajl, k.hiba());
      if (sikertelen) *sikertelen << fajl;
    } else if (!k.idegen.isEmpty()) {
      // Its name stays taken: the file's next change in place cannot journal itself.
      uzenet << naploIdegenUzenet(n, k.idegen) + QStringLiteral(" Amíg a napló ott áll, a(z) %1 fájl nem módosítható.").arg(fajl);
    } else if (k.visszavonva) {
      // Every file put back is named (the label fonts' journal holds both font files).
      for (const QString& f : k.visszaallitott) uzenet << helybenVisszavonvaUzenet(f);
    }
  }
  return uzenet.join(QStringLiteral("\r\n"));
}

namespace {

// Fills the file of `c`, `meret` bytes long, up to its record's place.
FajlEredmeny helyig(const HelybenCel& c, qint64 meret) {
  if (c.at <= meret) return {};
  if (c.kitoltes.isEmpty()) return meretezes(c.fd, c.at, c.nev, c.ut);
  QByteArray b(c.at - meret, Qt::Uninitialized);
  for (qint64 p = meret; p < c.at; ++p) b[p - meret] = c.kitoltes[p % c.kitoltes.size()];
  return mindIras(c.fd, b.constData(), b.size(), meret, c.nev, c.ut);
}

// What the place of `t` holds now: its old bytes and length, its new bytes, or neither (also
// where it cannot be read).
MentesAllapot helyAllapot(const HelybenCel& c, const HelybenTetel& t) {
  const Valasz<FajlAdat> a = fajlAdat(c.fd, c.nev, c.ut);
  QByteArray most(t.uj.size(), '\0');
  qint64 olvasott = 0;
  if (!a || !mindOlvasas(c.fd, most.data(), most.size(), t.at, olvasott, c.nev)) return MentesAllapot::Reszben;
  most.truncate(olvasott);
  if (a->meret == t.meret && most == t.regi) return MentesAllapot::Valtozatlan;
  return most == t.uj ? MentesAllapot::Bizonytalan : MentesAllapot::Reszben;
}

}  // namespace

HelybenIrasEredmeny helybenIras(const QString& naplo, const QList<HelybenCel>& celok, const HelybenHorog& horog) {
  HelybenIrasEredmeny r;
  const QString mappa = QFileInfo(naplo).absolutePath();
  auto lep = [&](HelybenLepes l, int i) { return !horog || horog(l, i); };
  auto hibas = [&](HelybenLepes l, int i, const FajlEredmeny& e) {
    r.allapot = MentesAllapot::Valtozatlan;
    r.lepes = l;
    r.tetel = i;
    r.hiba = e;
  };
  // 1. The old bytes and lengths: without them a failure could not be undone.
  HelybenNaplo j;
  for (int i = 0; i < celok.size(); ++i) {
    const HelybenCel& c = celok[i];
    const Valasz<FajlAdat> a = fajlAdat(c.fd, c.nev, c.ut);
    HelybenTetel t{QFileInfo(c.ut).fileName(), c.at, a ? a->meret : 0, QByteArray(c.uj.size(), '\0'), c.uj};
    qint64 olvasott = 0;
    const FajlEredmeny e = a ? mindOlvasas(c.fd, t.regi.data(), t.regi.size(), c.at, olvasott, c.nev) : a.hiba();
    if (!e) {
      hibas(HelybenLepes::Olvasas, i, e);
      return r;
    }
    t.regi.truncate(olvasott);
    j.tetelek << t;
  }
  // 2. The journal, whole on the disk with its folder entry before the first byte changes.
  FajlEredmeny e;
  if (!lep(HelybenLepes::Naplo, -1) || !(e = naploIras(naplo, helybenTartalom(j), true))) {
    hibas(HelybenLepes::Naplo, -1, e);
    return r;
  }
  // A failure from here on puts back the records up to the failed one's, then the journal goes.
  auto visszavon = [&](HelybenLepes l, int i, const FajlEredmeny& h) {
    hibas(l, l == HelybenLepes::Lezaras ? -1 : i, h);
    // Through the change's own open files, each only while it still is the file at its name
    // (else the name holds another file now, which is not put back: the journal stays).
    QList<Nyitott> sajat;
    for (int k = 0; k <= i && k < celok.size(); ++k) {
      const Valasz<FajlAdat> most = fajlAdat(celok[k].ut), nyitott = fajlAdat(celok[k].fd, celok[k].nev, celok[k].ut);
      if (most && nyitott && most->azonos(*nyitott)) {
        sajat.append({&j.tetelek[k], celok[k].ut, celok[k].fd});
        continue;
      }
      r.visszairas.append({celok[k].nev, !most      ? most.hiba()
                                         : !nyitott ? nyitott.hiba()
                                         : !most->van ? FajlEredmeny::hiba(ENOENT)
                                                      : FajlEredmeny{0, most->fajta().isEmpty() ? QStringLiteral("más fájl") : most->fajta()}});
    }
    if (r.visszairas.isEmpty()) r.visszairas = visszairas(sajat, nullptr, nullptr);
    if (r.visszairas.isEmpty()) {
      // Should the removal not reach the disk, the journal only puts the same old bytes back.
      r.naploMarad = !torles(naplo);
      if (!r.naploMarad) mappaSzinkron(mappa);
      return r;
    }
    r.naploMarad = true;
    for (int k = 0; k < celok.size(); ++k) r.tetelek << helyAllapot(celok[k], j.tetelek[k]);
    const bool regi = std::all_of(r.tetelek.begin(), r.tetelek.end(), [](MentesAllapot a) { return a == MentesAllapot::Valtozatlan; });
    const bool uj = std::all_of(r.tetelek.begin(), r.tetelek.end(), [](MentesAllapot a) { return a == MentesAllapot::Bizonytalan; });
    r.allapot = regi ? MentesAllapot::Valtozatlan : uj ? MentesAllapot::Bizonytalan : MentesAllapot::Reszben;
    return r;
  };
  // 3. Each record, flushed.
  for (int i = 0; i < celok.size(); ++i) {
    const HelybenCel& c = celok[i];
    if (!lep(HelybenLepes::Iras, i)) return visszavon(HelybenLepes::Iras, i, {});
    e = helyig(c, j.tetelek[i].meret);
    if (e) e = mindIras(c.fd, c.uj.constData(), c.uj.size(), c.at, c.nev, c.ut);
    if (!e) return visszavon(HelybenLepes::Iras, i, e);
    if (e = fajlSzinkron(c.fd, c.nev, c.ut); !e) return visszavon(HelybenLepes::Szinkron, i, e);
  }
  // 4. The journal goes: the change is sure to stay only once that removal is on the disk.
  const int utolso = int(celok.size()) - 1;
  if (!lep(HelybenLepes::Lezaras, -1)) return visszavon(HelybenLepes::Lezaras, utolso, {});
  if (e = torles(naplo); !e) return visszavon(HelybenLepes::Lezaras, utolso, e);
  if (e = mappaSzinkron(mappa); !e) {
    r.allapot = MentesAllapot::Bizonytalan;
    r.lepes = HelybenLepes::MappaSzinkron;
    r.hiba = e;
  }
  return r;
}
