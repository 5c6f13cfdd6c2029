#include "common/helybenigazolas.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

#include "common/naplokeret.h"
#include "common/rekordfajlok.h"

namespace {

QString nemRekordfajl(const QString& fajl) { return QStringLiteral("a(z) %1 nem a program rekordfájlja").arg(fajl); }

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

}  // namespace

Valasz<QString> helybenNaploNevIdegen(const QString& folder, const QString& fajl) {
  // Only a journal named after a record file of the program is read; any other stays.
  const RekordFajl* r = simaFajlnev(fajl) ? rekordFajl(fajl) : nullptr;
  if (!r) return fajl.isEmpty() ? QStringLiteral("nem nevez meg fájlt") : nemRekordfajl(fajl);
  // Named after the file exactly as the program opens it (one copied from a case-blind system
  // keeps its own spelling, and so does its journal).
  FajlEredmeny kerdes;
  const QString sajat = QFileInfo(dataPath(folder, QLatin1String(r->nev), &kerdes)).fileName();
  if (!kerdes) return kerdes;
  if (sajat != fajl) return QStringLiteral("a program a(z) %1 fájlt %2 néven használja").arg(fajl, sajat);
  return QString();
}

Valasz<QString> helybenIdegen(const QString& folder, const HelybenNaplo& j, const QStringList& sajatok, int hossz) {
  QList<std::pair<QString, qint64>> helyek;
  const QDir dir(folder);
  for (const HelybenTetel& t : j.tetelek) {
    const bool hivo = hossz > 0 && !sajatok.isEmpty() && t.fajl == sajatok.first();
    const RekordFajl* r = rekordFajl(t.fajl);
    const int h = hivo ? hossz : r ? r->hossz : 0;
    if (h <= 0) return nemRekordfajl(t.fajl);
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

Valasz<QString> helybenFajlIdegen(int fd, const HelybenNaplo& j, const HelybenTetel& t, const QString& ut) {
  return j.regiFormatum ? regiSajatFajl(fd, j, t, ut) : sajatFajl(fd, t, ut);
}
