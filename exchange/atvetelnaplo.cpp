/*
 * Answers the payer store's two questions about claimed files of the watched folder: how a journal
 * names one, and whether a file a journal names is one. Both read the watched folder from Set.dat
 * and resolve it against the program folder. Folders are compared after resolving real paths,
 * falling back to the written path where a folder is gone. atvetelKerdesekBekotese registers both
 * functions with the payer store.
 */
#include "exchange/atvetelnaplo.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <optional>

#include "common/fields.h"
#include "common/naplokeret.h"
#include "common/setrekord.h"
#include "payerstore/atvettforras.h"

namespace {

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

// The folder `mappa` resolved, or, where it is gone, as written.
Valasz<QString> mappaUt(const QString& mappa) {
  const Valasz<QString> v = valodiUt(mappa);
  if (v) return *v;
  // Only a missing path (ENOENT or ENOTDIR) falls back to the cleaned absolute path. Any other
  // resolve error is returned.
  if (v.hiba().errnum == ENOENT || v.hiba().errnum == ENOTDIR) return QDir::cleanPath(QDir(mappa).absolutePath());
  return v.hiba();
}

}  // namespace

QString atvetelNaploNeve(const QString& folder, const QString& ut) {
  const Valasz<QString> figyelt = figyeltMappaja(folder);
  if (!figyelt || figyelt->isEmpty()) return ut;
  const Valasz<QString> m = mappaUt(figyeltUtja(folder, *figyelt)), f = mappaUt(QFileInfo(ut).path());
  // Any failed resolve keeps the full path. Example: with folder "/p" and watched "in", ut
  // "/p/in/a.csv.importalas" becomes "a.csv.importalas".
  return m && f && *m == *f ? QFileInfo(ut).fileName() : ut;
}

Valasz<QString> atvetelIdegen(const QString& folder, const QString& forras, QString& ut) {
  const bool nevSzerint = simaFajlnev(forras);
  const QString nev = QFileInfo(forras).fileName();
  // Passes only names ending in kAtvetelUtotag whose remainder ends with ".csv" in any case.
  if (!nev.endsWith(kAtvetelUtotag) || !nev.chopped(kAtvetelUtotag.size()).endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
    return QStringLiteral("a forrásfájlja (%1) nem a figyelt mappa átvett fájlja").arg(forras);
  const Valasz<QString> figyelt = figyeltMappaja(folder);
  if (!figyelt) return figyelt.hiba();
  if (figyelt->isEmpty())
    return QStringLiteral("a forrásfájlja (%1) nem a figyelt mappában áll: a(z) %2 nem nevez meg figyelt mappát")
        .arg(forras, kSetFile);
  if (nevSzerint) {
    // A bare name is taken to stand in the watched folder, so `ut` joins that folder and the name.
    ut = QDir(figyeltUtja(folder, *figyelt)).filePath(nev);
    return QString();
  }
  const Valasz<QString> sajat = mappaUt(figyeltUtja(folder, *figyelt)), forrasMappa = mappaUt(QFileInfo(forras).path());
  if (!sajat) return sajat.hiba();
  if (!forrasMappa) return forrasMappa.hiba();
  if (*sajat != *forrasMappa)
    return QStringLiteral("a forrásfájlja (%1) nem a figyelt mappában (%2) áll").arg(forras, *figyelt);
  ut = forras;
  return QString();
}

bool atvetelKerdesekBekotese() {
  atvetelKerdesekBeallitasa({&atvetelNaploNeve, &atvetelIdegen});
  // Always true, so the header's inline constant runs this registration during static
  // initialization.
  return true;
}
