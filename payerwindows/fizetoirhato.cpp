#include "payerwindows/fizetoirhato.h"

#include "common/messages.h"
#include "payerstore/cserehelyreallitas.h"
#include "payerstore/fizetofajlok.h"

QString fizetoIrasTiltas(const Platform& platform, const QString* nevekHiba, const QString* listaHiba,
                         FizetoValtozas valtozas) {
  QString miert = nevekHiba ? *nevekHiba : QString();
  if (miert.isEmpty() && listaHiba) miert = *listaHiba;
  // An unfinished change of the pair (its journal still there) is finished or undone first; one
  // that stays unfinished keeps every writer out.
  if (miert.isEmpty() && fizetoNaploVan(platform.folder)) {
    const CsereHelyreallitas h = fizetoParHelyreallitas(platform.folder);
    if (h.fuggoben) miert = h.uzenet;
  }
  // A previous version's file, or a partial last record: a record written now would land
  // across the old records, and the conversion could no longer read the file.
  if (miert.isEmpty() && valtozas == FizetoValtozas::Rekordok)
    if (const QString nemEgesz = nemEgeszFizetoFajl(platform.folder); !nemEgesz.isEmpty())
      miert = nemEgesz + QStringLiteral("\r\nA program nem írt semmit.");
  return miert;
}

bool fizetoIrhato(const Platform& platform, const QString* nevekHiba, const QString* listaHiba,
                  FizetoValtozas valtozas) {
  const QString miert = fizetoIrasTiltas(platform, nevekHiba, listaHiba, valtozas);
  if (miert.isEmpty()) return true;
  if (platform.messages) platform.messages->info(miert, QStringLiteral("Hiba"), MsgIcon::Critical);
  return false;
}

bool fizetoIrhato(const Platform& platform, const FizetoAllapot& allapot) {
  return fizetoIrhato(platform, allapot.NevekHiba, allapot.ListaHiba);
}

bool sorFizetojeMeg(const Platform& platform, const FizetoAllapot& allapot, const FoAblak& ablak,
                    const QByteArray* rekord) {
  if (!masFizetoASoron(allapot.Sor, allapot.AktualisRekord, rekord)) return true;
  masikFizetoAll(platform, ablak, *allapot.Sor, true);
  return false;
}

void masikFizetoAll(const Platform& platform, const FoAblak& ablak, const ListaFizeto& sor, bool iras) {
  const QString uzenet =
      QStringLiteral("A címzettek listája a beolvasása óta megváltozott: a(z) %1. rekordban már nem a listában "
                     "kiválasztott címzett (%2) áll. Lehet, hogy a program egy másik példánya is dolgozik ebben a "
                     "mappában.\r\n")
          .arg(sor.n)
          .arg(sor.nev.trimmed()) +
      (iras ? QStringLiteral("A program nem írt semmit, és a listát újra beolvasta: válassza ki újra a címzettet.")
            : QStringLiteral("A program a címzett adatait nem töltötte be, és a listát újra beolvasta: válassza ki "
                             "újra a címzettet."));
  if (ablak.fizetokValtoztak) ablak.fizetokValtoztak();
  if (platform.messages) platform.messages->info(uzenet, QStringLiteral("Figyelem!"), MsgIcon::Exclamation);
}
