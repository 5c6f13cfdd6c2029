#include "payerstore/atvettforras.h"

#include <QFileInfo>

#include <cerrno>

#include "payerstore/cserefajl.h"
#include "payerstore/csereuzenetek.h"

namespace {

AtvetelKerdesek& kerdesek() {
  static AtvetelKerdesek k;
  return k;
}

}  // namespace

void atvetelKerdesekBeallitasa(const AtvetelKerdesek& k) { kerdesek() = k; }

QString forrasNaploNeve(const QString& folder, const QString& ut) {
  return kerdesek().naploNev ? kerdesek().naploNev(folder, ut) : ut;
}

Valasz<QString> forrasIdegen(const QString& folder, const QString& forras, QString& ut) {
  if (!kerdesek().idegen) return QStringLiteral("a forrásfájlja (%1) nem ellenőrizhető").arg(forras);
  return kerdesek().idegen(folder, forras, ut);
}

std::optional<QString> forrasTorlese(const QString& forras) {
  // A claimed file that is gone while its unclaimed name stands was never durably claimed:
  // the file there is the one the change holds already, and is never taken for a new one.
  const QString eredeti = forras.endsWith(kAtvetelUtotag) ? forras.chopped(kAtvetelUtotag.size()) : QString();
  CsereKerdes k;
  const bool forrasVan = k(vanNeven(forras), true);
  const bool eredetiVan = !eredeti.isEmpty() && k(vanNeven(eredeti), true);
  // A claim whose names cannot be asked keeps its journal: the file is never taken for one not imported.
  const QString mappa = QFileInfo(forras).absolutePath();
  const Valasz<FajlAdat> mappaAdat = fajlAdat(mappa);
  if (!mappaAdat && mappaAdat.hiba().errnum != ENOTDIR) k(Valasz<bool>(mappaAdat.hiba()));
  if (!k.ok()) return forrasMaradtUzenet(forras, false, k.hiba);
  if (!eredeti.isEmpty() && !forrasVan && eredetiVan) return forrasIsmetAllUzenet(eredeti);
  // A claimed file whose folder is gone (a removed stick, a deleted folder) went with it; its
  // claimed name is never taken up again, so it counts as removed.
  const bool mappaNincs = !eredeti.isEmpty() && (!mappaAdat || !mappaAdat->van);
  FajlEredmeny e;
  if (!mappaNincs) e = torles(forras);
  if (e && !mappaNincs) e = mappaSzinkron(mappa);
  if (!e) return forrasMaradtUzenet(forras, true, e);
  return std::nullopt;
}
