#include "payerstore/fizetofajlok.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include "common/rendszerhiba.h"

Valasz<int32_t> fizetokSzama(const QString& folder) {
  RecordFile f(folder, kNevekFile, NevekRekord::Length);
  return f.count();
}

Valasz<bool> letezoFizeto(const QString& folder, int32_t n) {
  const Valasz<int32_t> db = fizetokSzama(folder);
  if (!db) return db.hiba();
  return n >= 1 && n <= *db;
}

QString nemEgeszLeiras(qint64 hossz) {
  const qint64 maradek = hossz % NevekRekord::Length;
  if (maradek == 0) return {};
  const QString eleje =
      QStringLiteral("A címzettek fájlja (%1) %2 bájt hosszú, ez nem egész számú 271 bájtos rekord.\r\n")
          .arg(kNevekFile)
          .arg(hossz);
  // The conversion's rule: whole old records and no whole number of current ones.
  if (hossz % kRegiNevekHossz == 0)
    return eleje + QStringLiteral("A fájl a program előző változatának adatfájlja (%1 darab 237 bájtos rekord).")
                       .arg(hossz / kRegiNevekHossz);
  return eleje + QStringLiteral("A végén álló %1 bájt nem ad ki egész rekordot.").arg(maradek);
}

QString nemEgeszSzabaly() {
  return QStringLiteral("Amíg a fájl nem egész számú rekord, a címzettek fájljait csak az „Adatbázis” menü „Régi "
                        "adatbázis konvertálása” és „Adatbázis törlése” parancsa módosíthatja.");
}

QString nemEgeszTiltas(qint64 hossz) {
  const QString leiras = nemEgeszLeiras(hossz);
  return leiras.isEmpty() ? leiras : leiras + QStringLiteral("\r\n") + nemEgeszSzabaly();
}

QString nemEgeszFizetoFajl(const QString& folder) {
  const Valasz<FajlAdat> a = fajlAdat(dataPath(folder, kNevekFile));
  if (!a) return a.hiba().nemOlvashato(kNevekFile);
  // Something else than a regular file is said by the readers and the start-up.
  if (!a->van || !a->regularis()) return {};
  return nemEgeszTiltas(a->meret);
}

QString nevekOlvasasiHiba(const QString& folder) {
  // A payer file that cannot be read leaves the list empty.
  const QString path = dataPath(folder, kNevekFile);
  const Valasz<bool> van = vanNeven(path);
  if (!van)
    return QStringLiteral("A címzettek fájlja (%1) nem olvasható: %2.\r\n"
                          "A címzettek listája üres marad, és a program most nem ír a címzettek fájljaiba.")
        .arg(kNevekFile, van.hiba().miert());
  if (*van) {
    FajlEredmeny h;
    const int fd = regularisNyitas(path, O_RDONLY, &h);
    if (fd >= 0) {
      ::close(fd);
    } else {
      const QString ok = h.miert();
      return QStringLiteral("A címzettek fájlja (%1) nem olvasható: %2.\r\n"
                            "A címzettek listája üres marad, és a program most nem ír a címzettek fájljaiba.")
          .arg(kNevekFile, ok);
    }
  }
  // The notices cannot be read: the list shows, but neither file is written (nor replaced).
  const Valasz<QString> kozlFajta = nemFajlFajta(dataPath(folder, kKozl3sorFile));
  if (!kozlFajta)
    return QStringLiteral("A címzettek közleményeinek fájlja (%1) nem olvasható: %2.\r\nA program most nem ír a "
                          "címzettek fájljaiba.")
        .arg(kKozl3sorFile, kozlFajta.hiba().miert());
  const QString kozl = *kozlFajta;
  if (!kozl.isEmpty())
    return QStringLiteral("A címzettek közleményeinek fájlja (%1) nem olvasható: nem közönséges fájl (%2) áll a "
                          "helyén.\r\nA program most nem ír a címzettek fájljaiba.")
        .arg(kKozl3sorFile, kozl);
  return {};
}
