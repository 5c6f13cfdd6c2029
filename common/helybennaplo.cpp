#include "common/helybennaplo.h"

#include <QFileInfo>

#include <algorithm>

#include "common/naplokeret.h"

namespace {

const QByteArray kHelyben3 = "LAVINDOR HELYBEN 3\n";
// Earlier versions: one record of the file the journal is named after, with its new bytes (2)
// or with the file's device and inode instead (1); a payer's save (FIZETOREKORD 1, unchecked).
const QByteArray kHelyben2 = "LAVINDOR HELYBEN 2\n";
const QByteArray kHelyben1 = "LAVINDOR HELYBEN 1\n";
const QByteArray kParMentes1 = "LAVINDOR FIZETOREKORD 1\n";
const QList<NaploFajta>& helybenFajtak() {
  static const QList<NaploFajta> f = {{kHelyben3}, {kHelyben2}, {kHelyben1}, {kParMentes1, false}};
  return f;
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

}  // namespace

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

bool helybenKeretes(const QByteArray& b) { return naploKeretbol(b, helybenFajtak()).has_value(); }

QString helybenNaploNeve(const QString& fajl) { return fajl + kHelybenUtotag; }

QString helybenNaploUt(const QString& path) {
  const QFileInfo fi(path);
  return fi.absolutePath() + QLatin1Char('/') + helybenNaploNeve(fi.fileName());
}
