/*
 * Builds the Hungarian sentences of journal recovery. Each one fills a journal or file name and,
 * where given, a FajlEredmeny's miert() reason into a fixed text with QString::arg.
 */
#include "common/naplouzenetek.h"

QString naploIdegenUzenet(const QString& naplo, const QString& miert) {
  // The two-argument arg fills both placeholders at once, so a % sign inside the journal name is
  // not read as a placeholder.
  return QStringLiteral("A(z) %1 napló nem követhető, mert %2. A napló a helyén maradt, a benne megnevezett fájlokhoz "
                        "a program nem nyúlt.")
      .arg(naplo, miert);
}

QString naploNemVizsgalhatoUzenet(const QString& naplo, const FajlEredmeny& hiba) {
  return QStringLiteral("A(z) %1 napló nem vizsgálható: %2.").arg(naplo, hiba.miert());
}

QString helybenVisszavonvaUzenet(const QString& fajl) {
  return QStringLiteral("A(z) %1 fájl legutóbbi módosítása félbeszakadt, és visszavonásra került: a fájl "
                        "korábbi adatai maradtak meg.")
      .arg(fajl);
}

QString helybenNemVonhatoVisszaUzenet(const QString& fajl, const FajlEredmeny& hiba) {
  return QStringLiteral("A(z) %1 fájl félbeszakadt módosítása nem vonható vissza: %2.").arg(fajl, hiba.miert());
}

QString helybenNemModosithatoUzenet(const QString& fajl) {
  // Starts with a space because it is appended right after another sentence.
  return QStringLiteral(" Amíg a napló ott áll, a(z) %1 fájl nem módosítható.").arg(fajl);
}

QString helybenNaplokNemKereshetokUzenet(const FajlEredmeny& lista) {
  return QStringLiteral("A program mappája nem olvasható (%1), ezért a félbeszakadt módosítások naplói most nem "
                        "kereshetők meg.")
      .arg(lista.miert());
}
