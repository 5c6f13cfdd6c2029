/*
 * Classifies nevek1.dat by its length and content, and turns the result into Hungarian messages
 * for the payer files' writers and for start-up. Counting whole records goes through RecordFile. A
 * length that is no whole number of 271-byte records is read only when it is a whole number of
 * 237-byte ones. The bytes are then checked field by field against the old layout and, where the
 * length fits both, against the current one. nevekHossza picks Egesz, ElozoValtozat or Csonka, and
 * nemEgeszFizetoFajl chains the length query, that choice and nemEgeszTiltas into one refusal,
 * empty when the file may be changed.
 */
#include "payerstore/fizetofajlok.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

#include "common/rendszerhiba.h"

Valasz<int32_t> fizetokSzama(const QString& folder) {
  RecordFile f(folder, kNevekFile, NevekRekord::Length);
  return f.count();
}

Valasz<bool> letezoFizeto(const QString& folder, int32_t n) {
  const Valasz<int32_t> db = fizetokSzama(folder);
  // A count that cannot be taken is passed on as the error, not read as false.
  if (!db) return db.hiba();
  // With 3 stored records, n = 0 and n = 4 give false and 1..3 give true.
  return n >= 1 && n <= *db;
}

namespace {

// A byte of a text field: a blank-padded code page 1250 text, or the zeros of a record never
// written whole.
bool szovegBajt(char c) {
  const auto b = static_cast<unsigned char>(c);
  // Zero, or any byte from the blank upward except DEL, so bytes 0x80 and above pass too.
  return b == 0 || (b >= 0x20 && b != 0x7F);
}

// Whether every byte in [from, from + n) of `r` is text.
bool szoveg(const char* r, int from, int n) {
  for (int i = from; i < from + n; ++i)
    if (!szovegBajt(r[i])) return false;
  return true;
}

}  // namespace

// The old layout: Nev .. Cim at 0..124, Irsz at 125, Osszegek at 127..206, BefizAzonosito at
// 207..236.
QString regiRekordokHibaja(const QByteArray& b) {
  const int L = kRegiNevekHossz;
  // Only whole records are checked, and a trailing partial one is skipped. The first bad record
  // ends the scan with its 1-based number.
  for (qsizetype at = 0; at + L <= b.size(); at += L) {
    const char* r = b.constData() + at;
    const qsizetype rekord = at / L + 1;
    if (!szoveg(r, 0, 125) || !szoveg(r, 207, 30))
      return QStringLiteral("a(z) %1. régi rekord egyik szövegmezőjében vezérlőkarakter áll").arg(rekord);
    // The postcode is a little-endian 16-bit value, so negatives are rejected along with values
    // above 9999.
    const auto irsz = qFromLittleEndian<int16_t>(r + 125);
    if (irsz < 0 || irsz > 9999)
      return QStringLiteral("a(z) %1. régi rekord irányítószáma %2 (0 és 9999 között lehetne)").arg(rekord).arg(irsz);
    // Twenty 4-byte amounts; the one at o = 131 is reported as the 2nd amount.
    for (int o = 127; o < 207; o += 4) {
      const auto osszeg = qFromLittleEndian<int32_t>(r + o);
      if (osszeg <= -100000000 || osszeg >= 100000000)
        return QStringLiteral("a(z) %1. régi rekord %2. összege %3 (-99 999 999 és 99 999 999 között lehetne)")
            .arg(rekord)
            .arg((o - 127) / 4 + 1)
            .arg(osszeg);
    }
  }
  return {};
}

// The current layout: Nev .. Irsz at 0..162, Osszegek at 163..210, BefizAzonosito and FizHatIdo
// at 211..268, KulfCim at 269.
bool mostaniRekordok(const QByteArray& b) {
  const int L = NevekRekord::Length;
  for (qsizetype at = 0; at + L <= b.size(); at += L) {
    const char* r = b.constData() + at;
    // The flag is read little-endian; any value but 0 or -1 means these bytes are not current
    // records.
    const auto kulf = qFromLittleEndian<int16_t>(r + 269);
    if (!szoveg(r, 0, 163) || !szoveg(r, 211, 58) || (kulf != 0 && kulf != -1)) return false;
  }
  return true;
}

bool elozoValtozatFajlja(const QByteArray& b) {
  if (b.isEmpty() || b.size() % kRegiNevekHossz != 0 || !regiRekordokHibaja(b).isEmpty()) return false;
  // Whole old records count as an old file when the length is no whole number of current records.
  // A length that fits both, such as 64227 (271 old or 237 current records), counts as old only if
  // its bytes fail as current records.
  return b.size() % NevekRekord::Length != 0 || !mostaniRekordok(b);
}

Valasz<bool> elozoValtozatFajlja(const QString& folder, qint64 hossz) {
  // A length that is no whole number of old records is refused without opening the file.
  if (hossz <= 0 || hossz % kRegiNevekHossz != 0) return false;
  FajlEredmeny e;
  const std::optional<QByteArray> b = regularisOlvasas(dataPath(folder, kNevekFile), hossz, &e);
  // A failed read that leaves no error behind is still reported, as EIO, rather than being taken
  // as a current file.
  if (!b) return e.ok() ? FajlEredmeny::hiba(EIO) : e;
  return elozoValtozatFajlja(*b);
}

QString nemEgeszLeiras(qint64 hossz, bool elozo) {
  // For 474 bytes, 474 % 271 leaves 203 bytes over; if read as old, the text says 2 records of 237
  // bytes.
  const qint64 maradek = hossz % NevekRekord::Length;
  if (maradek == 0) return {};
  const QString eleje =
      QStringLiteral("A címzettek fájlja (%1) %2 bájt hosszú, ez nem egész számú 271 bájtos rekord.\r\n")
          .arg(kNevekFile)
          .arg(hossz);
  // The conversion's rule: whole old records and no whole number of current ones.
  if (elozo)
    return eleje + QStringLiteral("A fájl a program előző változatának adatfájlja (%1 darab 237 bájtos rekord).")
                       .arg(hossz / kRegiNevekHossz);
  return eleje + QStringLiteral("A végén álló %1 bájt nem ad ki egész rekordot.").arg(maradek);
}

QString nemEgeszSzabaly() {
  return QStringLiteral("Amíg a fájl nem egész számú rekord, a címzettek fájljait csak az „Adatbázis” menü „Régi "
                        "adatbázis konvertálása” és „Adatbázis törlése” parancsa módosíthatja.");
}

QString nemEgeszTiltas(qint64 hossz, bool elozo) {
  const QString leiras = nemEgeszLeiras(hossz, elozo);
  // The rule sentence is added only to a description, so a whole length stays empty.
  return leiras.isEmpty() ? leiras : leiras + QStringLiteral("\r\n") + nemEgeszSzabaly();
}

Valasz<NevekHossz> nevekHossza(const QString& folder, qint64 hossz) {
  // A whole length, zero included, is answered without reading the file.
  if (hossz % NevekRekord::Length == 0) return NevekHossz::Egesz;
  const Valasz<bool> elozo = elozoValtozatFajlja(folder, hossz);
  if (!elozo) return elozo.hiba();
  return *elozo ? NevekHossz::ElozoValtozat : NevekHossz::Csonka;
}

QString nemEgeszFizetoFajl(const QString& folder) {
  const Valasz<FajlAdat> a = fajlAdat(dataPath(folder, kNevekFile));
  // A length that cannot be queried refuses the change as a failed read.
  if (!a) return a.hiba().nemOlvashato(kNevekFile);
  // Something else than a regular file is said by the readers and the start-up.
  if (!a->van || !a->regularis()) return {};
  return nemEgeszFizetoFajl(folder, a->meret);
}

QString nemEgeszFizetoFajl(const QString& folder, qint64 hossz) {
  const Valasz<NevekHossz> h = nevekHossza(folder, hossz);
  if (!h) return h.hiba().nemOlvashato(kNevekFile);
  return nemEgeszTiltas(hossz, *h == NevekHossz::ElozoValtozat);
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
    // The file is opened read-only and closed at once; only whether regularisNyitas succeeds
    // matters, and its error text becomes the message.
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
  // The notices are checked only after nevek1.dat passed; a query of their kind that fails refuses
  // as well.
  if (!kozlFajta)
    return QStringLiteral("A címzettek közleményeinek fájlja (%1) nem olvasható: %2.\r\nA program most nem ír a "
                          "címzettek fájljaiba.")
        .arg(kKozl3sorFile, kozlFajta.hiba().miert());
  const QString kozl = *kozlFajta;
  // A non-empty result is put into the message as what stands at kozl3sor.dat's name.
  if (!kozl.isEmpty())
    return QStringLiteral("A címzettek közleményeinek fájlja (%1) nem olvasható: nem közönséges fájl (%2) áll a "
                          "helyén.\r\nA program most nem ír a címzettek fájljaiba.")
        .arg(kKozl3sorFile, kozl);
  // Empty when nevek1.dat is missing or opens, and the notices' file raised nothing.
  return {};
}
