/*
 * Composes the Hungarian sentences of the swap and its recovery from file names and reasons: each
 * function fills a fixed sentence with QString::arg, taking a FajlEredmeny's reason through
 * miert(). amigFuggoben and kovetkezoInditaskor instead append a closing sentence to a message
 * another function built, so callers wrap one message in them.
 */
#include "payerstore/csereuzenetek.h"

#include "payerstore/cserenaplo.h"
#include "payerstore/nevekrekord.h"

QString amigFuggoben(const QString& uzenet) {
  // The added sentence starts on its own line after "\r\n"; it tells the user that the payer files
  // stay untouched while the change stays pending.
  return uzenet + QStringLiteral("\r\nAmíg ez így marad, a program nem módosítja a címzettek fájljait.");
}

QString kovetkezoInditaskor(const QString& uzenet) {
  // Joined with a leading space, so it continues on uzenet's last line.
  return uzenet + QStringLiteral(" A változás a program következő indításakor fejeződik be.");
}

QString ujFajlokNemIrhatokUzenet(const QString& nevek, const QString& kozl, const QString& ok) {
  // %3 sits right after the text with no separator, so `ok` brings its own ": "; an empty `ok`
  // ends the sentence straight at the period.
  return QStringLiteral("Az új fájlok (%1, %2) nem írhatók ki a lemezre%3.").arg(nevek, kozl, ok);
}

QString mappaNemIrhatoUzenet(const QString& miert) {
  return QStringLiteral("A program mappája nem írható ki a lemezre: %1.").arg(miert);
}

QString parNemCserelhetoUzenet(const QString& miert) {
  return QStringLiteral("A címzettek fájljai nem cserélhetők le: %1. A fájlok változatlanok.").arg(miert);
}

QString csereNaploNemIrhatoUzenet(const QString& miert) {
  // The colon is added only for a non-empty reason: an empty one gives "A csere naplója
  // (fizetocsere.naplo) nem írható."
  return QStringLiteral("A csere naplója (%1) nem írható%2.")
      .arg(kCsereNaploFile, miert.isEmpty() ? QString() : QStringLiteral(": ") + miert);
}

QString fajlNemCserelhetoUzenet(const QString& fajl, const FajlEredmeny& e) {
  return QStringLiteral("A(z) %1 fájl nem cserélhető le: %2.").arg(fajl, e.miert());
}

QString lemezAllapotIsmeretlenUzenet(const FajlEredmeny& e) {
  // Opens with a space and has no subject of its own, so it is appended to another message, as a
  // rename failure's message followed by this text.
  return QStringLiteral(" A lemez mostani állapota nem állapítható meg (%1): a program következő indítása "
                        "befejezi vagy visszavonja a változást.")
      .arg(e.miert());
}

QString masodikAtnevezesHibaUzenet(const FajlEredmeny& e) {
  // %1 appears twice and both take kKozl3sorFile, while %3 takes kNevekFile, the file already
  // renamed; kovetkezoInditaskor then closes the message.
  return kovetkezoInditaskor(QStringLiteral("A(z) %1 fájl nem cserélhető le: %2. A(z) %3 fájl már az új adatokat "
                                            "tartalmazza, a(z) %1 még a régieket.")
                                 .arg(kKozl3sorFile, e.miert(), kNevekFile));
}

QString csereMappaSzinkronHibaUzenet(const FajlEredmeny& e) {
  return kovetkezoInditaskor(
      QStringLiteral("A címzettek fájljai lecserélődtek, de a lemez hibát jelzett a mappájuk kiírásakor: %1.").arg(e.miert()));
}

QString forrasMaradtUzenet(const QString& forras, bool torles, const FajlEredmeny& e) {
  // `torles` picks the verb of what failed: removal when true, examination when false.
  return QStringLiteral("A címzettek fájljainak legutóbbi változása befejeződött, de a forrásfájlja (%1) nem %2: %3.")
      .arg(forras, torles ? QStringLiteral("törölhető") : QStringLiteral("vizsgálható"), e.miert());
}

QString forrasIsmetAllUzenet(const QString& eredeti) {
  return QStringLiteral("A címzettek fájljainak legutóbbi változása befejeződött, de a forrásfájlja ismét %1 néven "
                        "áll: az adatai már beolvasásra kerültek. Törölje vagy tegye máshová a fájlt, különben "
                        "kétszer kerülne beolvasásra.")
      .arg(eredeti);
}

QString atnevezesNemFejezhetoBeUzenet(const FajlEredmeny& e) {
  return QStringLiteral("A címzettek fájljainak (%1, %2) legutóbbi változása nem fejezhető be: a "
                        "fájlok nem nevezhetők át (%3).")
      .arg(kNevekFile, kKozl3sorFile, e.miert());
}

QString befejezesMappaHibaUzenet(const FajlEredmeny& m) {
  return QStringLiteral("A címzettek fájljai (%1, %2) a legutóbbi változás új adatait tartalmazzák, de a lemez "
                        "hibát jelzett a mappájuk kiírásakor (%3), ezért a változás a program következő "
                        "indításakor fejeződik be.")
      .arg(kNevekFile, kKozl3sorFile, m.miert());
}

QString visszavonasNemLehetsegesUzenet(const QString& miert) {
  return QStringLiteral("A címzettek fájljainak (%1, %2) legutóbbi, félbeszakadt változása nem vonható vissza: "
                        "a korábbi fájlok nem nevezhetők vissza (%3).")
      .arg(kNevekFile, kKozl3sorFile, miert);
}

QString visszavonvaUzenet() {
  // Split by "\r\n" into why the undo happened and the fact that the previous data stayed.
  return QStringLiteral("A címzettek fájljainak (%1, %2) legutóbbi változása félbeszakadt, és nem fejezhető be, "
                        "mert az új fájlok hiányoznak vagy hiányosak.\r\nA címzettek korábbi adatai maradtak meg.")
      .arg(kNevekFile, kKozl3sorFile);
}

QString maradekokNemKereshetokUzenet(const FajlEredmeny& lista) {
  return QStringLiteral("A program mappája nem olvasható (%1), ezért egy félbeszakadt csere maradék fájljai most "
                        "nem kereshetők meg.")
      .arg(lista.miert());
}

QString fajlokNemVizsgalhatokUzenet(const FajlEredmeny& e) {
  return QStringLiteral("A címzettek fájljainak (%1, %2) legutóbbi, félbeszakadt változása most nem fejezhető "
                        "be és nem is vonható vissza, mert a fájljai nem vizsgálhatók: %3.")
      .arg(kNevekFile, kKozl3sorFile, e.miert());
}

QString mentesVisszavonvaUzenet() {
  return QStringLiteral("Egy címzett felvétele vagy módosítása félbeszakadt, és visszavonásra került: a "
                        "címzett korábbi adatai maradtak meg.");
}
