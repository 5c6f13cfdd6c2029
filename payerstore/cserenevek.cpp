/*
 * Builds a swap's file names from one tag per change and recognises them again: ujCsereNevek and
 * csereMentesNeve share csereJel's shape, and sajatNev matches only those shapes.
 */
#include "payerstore/cserenevek.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "payerstore/nevekrekord.h"

// Process number, a dash, then a random 32-bit value as eight zero-padded lowercase hex digits:
// pid 4321 and value 0xab12 give "4321-0000ab12", the tag shape the patterns below require.
QString csereJel() {
  return QStringLiteral("%1-%2")
      .arg(QCoreApplication::applicationPid())
      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

CsereNevek ujCsereNevek() {
  const QString jel = csereJel();
  return {QStringLiteral("nevx-%1.dat").arg(jel), QStringLiteral("xxkoz-%1.dat").arg(jel)};
}

QString csereMentesNeve(int fajl, const QString& jel) {
  const QString alap = QFileInfo(fajl == 0 ? kNevekFile : kKozl3sorFile).completeBaseName();
  return QStringLiteral("%1-%2.bak").arg(alap, jel);
}

// Indexed by fajl (0 or 1) and the enum's order Uj, Mentes, Koztes; \A and \z reject any extra
// text, and the optional tag also admits "nevx.dat" and "xxkoz.dat".
bool sajatNev(const QString& nev, int fajl, Sajat mi) {
  static const QRegularExpression minta[2][3] = {
      {QRegularExpression(QStringLiteral("\\Anevx(-[0-9]+-[0-9a-f]{8})?\\.dat\\z")),
       QRegularExpression(QStringLiteral("\\Anevek1-[0-9]+-[0-9a-f]{8}\\.bak\\z")),
       QRegularExpression(QStringLiteral("\\A(nevx(-[0-9]+-[0-9a-f]{8})?\\.dat|nevek1-[0-9]+-[0-9a-f]{8}\\.bak)\\.vissza\\z"))},
      {QRegularExpression(QStringLiteral("\\Axxkoz(-[0-9]+-[0-9a-f]{8})?\\.dat\\z")),
       QRegularExpression(QStringLiteral("\\Akozl3sor-[0-9]+-[0-9a-f]{8}\\.bak\\z")),
       QRegularExpression(QStringLiteral("\\A(xxkoz(-[0-9]+-[0-9a-f]{8})?\\.dat|kozl3sor-[0-9]+-[0-9a-f]{8}\\.bak)\\.vissza\\z"))}};
  return minta[fajl][int(mi)].match(nev).hasMatch();
}
