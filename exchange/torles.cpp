/*
 * Deletes the database by writing the payer pair with two empty arguments, once recovery finds no
 * unfinished change pending.
 */
#include "exchange/torles.h"

#include "exchange/atvetelnaplo.h"
#include "payerstore/cserehelyreallitas.h"
#include "payerstore/fizetocsere.h"

CsereEredmeny AdatbazisTorles(const QString& folder, const CsereHorog& horog) {
  // A change still pending refuses the deletion as Valtozatlan, passing on recovery's message.
  if (const CsereHelyreallitas h = fizetoParHelyreallitas(folder); h.fuggoben)
    return {CsereAllapot::Valtozatlan, QStringLiteral("Az adatbázis nem törölhető.\r\n") + h.uzenet};
  CsereEredmeny e = fizetoParIras(folder, {}, {}, horog);
  if (!e.megtortent()) e.uzenet = QStringLiteral("Az adatbázis nem törölhető.\r\n") + e.uzenet;
  return e;
}
