// The payment slip, the money order and the cash-on-delivery form.
#include "forms.h"
#include "sheet.h"

namespace forms {

namespace {

// A name and address block: its caption above it, a rule under each of the three lines at
// `sor` and `lepes`, and a box for the postcode, which prints as one string, from `irszX` at
// `irszY` (the layout's first character less 1 mm), its caption right of it.
void addressBlock(Sheet& s, double x, double y, double w, double h, const QString& caption, double sor, double lepes,
                  double irszX, double irszY) {
  s.text(x, y - 1.8, caption, 5);
  s.box(x, y, w, h);
  s.rules(x + 2, sor, w - 4, 3, lepes);
  s.box(irszX, irszY, 22, 6);
  s.text(irszX + 23, irszY + 1.5, QStringLiteral("Irányítószám"), 5);
}

// A name and address block fed two ways a few millimetres apart: its caption above it, no
// rules (no rule lies under the lines of both feeds), and a plain box round where the postcode
// prints in either feed, `irsz` (the postcode prints as one string, not digit by digit), its
// caption right of it.
void feedBlock(Sheet& s, const QRectF& blokk, const QString& caption, const QRectF& irsz) {
  s.text(blokk.x(), blokk.y() - 2.4, caption, 5);
  s.box(blokk.x(), blokk.y(), blokk.width(), blokk.height());
  s.box(irsz.x(), irsz.y(), irsz.width(), irsz.height());
  s.text(irsz.right() + 1, irsz.y() + irsz.height() / 2 - 1.1, QStringLiteral("Irányítószám"), 5);
}

void amountBox(Sheet& s, double x, double y, double w, double h = 7.5) {
  s.text(x, y - 3.2, QStringLiteral("Összeg (Ft):"), 5);
  s.box(x, y, w, h);
}

}  // namespace

// The slip's boxes sit where its factory layout prints, fed standing (the lying feed prints
// a few millimetres further up and left, still in the same boxes): the amounts at 25 and
// 90 mm, the words lines from 10 and 75 mm at 17 and 23 mm, the notice block from 160 mm,
// the payer identifier from 87 mm at 40 mm, the legal title from 32 mm at 33 mm, the payer
// blocks from 10 and 145 mm at 54 mm with the postcode at 68 mm.
QImage sargaCsekk() {
  Sheet s(210, 105, QColor(0xFF, 0xF3, 0xB5), QColor(0xB8, 0x6A, 0x12));
  s.frame();
  s.line(66, 1, 66, 104, true);
  auto szavak = [&](double x, double w) {
    s.text(x, 12.6, QStringLiteral("Összeg betűvel:"), 5);
    s.rules(x, 20.6, w, 2, 6);
  };
  // Left part: the payer's receipt.
  amountBox(s, 12, 4.5, 50, 8.5);
  szavak(2, 62);
  s.text(2, 33, QStringLiteral("Jogcím:"), 5);
  s.box(22, 31.5, 42, 18.5);
  addressBlock(s, 2, 51, 62, 24, QStringLiteral("Befizető neve, címe:"), 57.4, 4, 4, 66.8);
  s.box(3, 80, 26, 8, QStringLiteral("Díj:"));
  s.circle(49, 86, 9, QStringLiteral("bélyegző"));
  s.centre(0, 97.5, 66, QStringLiteral("FELADÓVEVÉNY"), 8);
  // Right part: the order itself.
  amountBox(s, 77, 4.5, 55, 8.5);
  szavak(68, 76);
  s.box(147, 3, 60, 17.5);
  s.text(147, 20.8, QStringLiteral("Közlemény"), 5);
  s.text(147, 23, QStringLiteral("Számlaszám:"), 5);
  s.cells(147, 25.5, 8, 2.5, 4.5);
  s.cells(168, 25.5, 8, 2.5, 4.5);
  s.cells(189, 25.5, 7, 2.5, 4.5);
  s.box(147, 31.5, 60, 12, QStringLiteral("Számlatulajdonos (jogosult) neve:"));
  s.text(77, 35.3, QStringLiteral("Befizető azonosító:"), 5);
  s.box(77, 38.5, 58, 7);
  addressBlock(s, 137, 51, 70, 24, QStringLiteral("Befizető neve, címe:"), 57.4, 4, 139, 66.8);
  s.fill(68, 80, 66, 9, QColor(0xFF, 0xFA, 0xDE));
  s.box(68, 80, 66, 9, QStringLiteral("Ellenőrző kód:"));
  s.centre(66, 94, 144, QStringLiteral("KÉSZPÉNZÁTUTALÁSI MEGBÍZÁS"), 11);
  s.circle(190, 86, 9, QStringLiteral("bélyegző"));
  return s.finish();
}

// The money order's boxes hold what its factory layout prints in either feed (standing a few
// millimetres further right and lower): the amounts from 12 and 77 mm at 4 mm lying, from 22
// and 87 mm at 7 mm standing, the third copy at 33 and 36 mm; the words from 3 and 68 mm at 15
// and 44 mm lying, 11 and 75 mm at 17 and 46 mm standing, a second line 6 or 7 mm lower; the
// sender from 70 mm at 13 and 15 mm; the recipient from 5 and 140 mm at 58 mm lying, 9 and 147
// mm at 61 mm standing, its postcode at 74 and 77 mm. The words have boxes, no rules: the two
// feeds' lines lie 2 mm apart.
QImage rozsaszinElol() {
  Sheet s(210, 105, QColor(0xFC, 0xE0, 0xEA), QColor(0xB0, 0x3A, 0x66));
  s.frame();
  s.line(66, 1, 66, 104, true);
  const QString osszeg = QStringLiteral("Összeg (Ft):"), szavak = QStringLiteral("Összeg betűvel");
  const QString cimzett = QStringLiteral("Címzett neve, címe:");
  // Left part: the sender's receipt.
  s.text(3, 1.2, osszeg, 5);
  s.box(3, 3.6, 58, 9.6);
  s.box(2, 14.4, 62, 13.1);
  s.text(2.5, 27.8, szavak, 5);
  s.centre(0, 33, 66, QStringLiteral("FELADÓVEVÉNY"), 8);
  s.circle(40, 47, 8, QStringLiteral("bélyegző"));
  feedBlock(s, {2, 57.5, 62, 27.5}, cimzett, {4, 73.6, 22, 8});
  s.box(3, 89, 26, 8, QStringLiteral("Díj:"));
  // Right part: the order.
  s.text(68, 1.2, osszeg, 5);
  s.box(68, 3.6, 60, 8);
  s.box(68, 12.8, 70, 15.2);
  s.text(100, 25.3, QStringLiteral("Feladó neve, címe:"), 5);
  s.text(68, 29.6, QStringLiteral("Összeg számmal:"), 5);
  s.box(68, 32.2, 60, 8.8);
  s.box(67, 43.5, 68, 13.7);
  s.text(67.5, 57.5, szavak, 5);
  s.box(140, 3, 67, 26, QStringLiteral("Postai feljegyzések:"));
  s.centre(140, 35, 67, QStringLiteral("POSTAUTALVÁNY"), 12);
  feedBlock(s, {137, 57.5, 70, 27.5}, cimzett, {139, 73.6, 22, 8});
  s.rules(68, 72, 66, 1, 0);
  s.text(68, 73, QStringLiteral("A feladó aláírása"), 5);
  s.circle(190, 96.5, 7, QStringLiteral("bélyegző"));
  return s.finish();
}

// The back: the notice lines from 71 mm at 3 mm lying, 79 and 5 mm standing; the sender from 78
// and 86 mm at 59 and 61 mm, its postcode from 83 and 91 mm at 75 and 77 mm.
QImage rozsaszinHatul() {
  Sheet s(210, 105, QColor(0xFC, 0xE0, 0xEA), QColor(0xB0, 0x3A, 0x66));
  s.frame();
  s.centre(0, 84, 70, QStringLiteral("POSTAUTALVÁNY – HÁTOLDAL"), 8);
  s.box(69, 2, 138, 23);
  s.text(69, 25.4, QStringLiteral("Közlemény"), 5);
  s.box(3, 2, 62, 22, QStringLiteral("Postai feljegyzések:"));
  s.box(3, 30, 120, 22, QStringLiteral("Átvételi elismervény"));
  s.text(5, 36, QStringLiteral("Az összeget átvettem:"), 5);
  s.rules(5, 48, 55, 1, 0);
  s.text(5, 48.5, QStringLiteral("kelt"), 4.5);
  s.rules(65, 48, 55, 1, 0);
  s.text(65, 48.5, QStringLiteral("a címzett aláírása"), 4.5);
  feedBlock(s, {76.5, 58, 110, 25.6}, QStringLiteral("Feladó neve, címe:"), {82, 74.3, 23, 7.4});
  s.circle(30, 72, 10, QStringLiteral("bélyegző"));
  return s.finish();
}

// The cash-on-delivery form's boxes hold what its factory layout prints: lying on the form
// itself, standing on a DL sheet where the form's corner lies at 39 and 2 mm (the items within
// 2 mm of the lying ones): the amounts from 36 mm at 5 and 35 mm (standing 6 and 36 mm), the
// addressee from 31 mm at 14 mm, the words from 35 mm at 45 mm, the payee from 105 mm at 61 mm
// with its postcode at 73 mm. The "R" and "ÉL" squares stand right of the amount's and the
// addressee's boxes, round the marks printed at 80 and 81 mm from 0 and 8 mm (the standing "R"
// mark reaches above the form's edge). The addressee's second line, its address, runs on under
// the squares: a usual address ("6800 Hódmezővásárhely, Kossuth Lajos utca 117.") reaches 104 mm.
QImage utanvetelElol() {
  Sheet s(150, 105, QColor(0xE4, 0xF0, 0xFA), QColor(0x2F, 0x68, 0xA0));
  s.frame();
  s.centre(100, 1.5, 50, QStringLiteral("UTÁNVÉTELI LAP"), 11);
  const QString osszeg = QStringLiteral("Összeg (Ft):");
  s.text(5, 6.5, osszeg, 5);
  s.box(34, 3.5, 44.5, 9.2);
  s.box(79.6, 1.5, 7.7, 6.8);
  s.box(79.6, 9.4, 7.7, 7.2);
  s.text(5, 14.5, QStringLiteral("A küldemény"), 5);
  s.text(5, 17.2, QStringLiteral("címzettje:"), 5);
  s.outline(QPolygonF({{29, 13.8}, {78.5, 13.8}, {78.5, 17.7}, {107, 17.7}, {107, 23.5}, {29, 23.5}}));
  s.text(5, 36.5, osszeg, 5);
  s.box(34, 33, 44.5, 9);
  s.text(5, 46, QStringLiteral("Összeg betűvel:"), 5);
  s.box(33, 44, 67, 10);
  s.box(103, 55, 45, 24.5, QStringLiteral("Az összeg jogosultja:"));
  s.box(104.3, 73.35, 13.7, 4.6);
  s.text(119, 74.6, QStringLiteral("Irányítószám"), 5);
  s.box(4, 58, 68, 30, QStringLiteral("Postai feljegyzések:"));
  s.circle(125, 90, 9, QStringLiteral("bélyegző"));
  return s.finish();
}

// The back: the addressee from 106 mm at 62 mm lying, 105 and 62 mm standing, its postcode at
// 74 mm.
QImage utanvetelHatul() {
  Sheet s(150, 105, QColor(0xE4, 0xF0, 0xFA), QColor(0x2F, 0x68, 0xA0));
  s.frame();
  s.centre(0, 1.5, 150, QStringLiteral("UTÁNVÉTELI LAP – HÁTOLDAL"), 9);
  s.box(98, 10, 48, 27, QStringLiteral("Postai feljegyzések:"));
  s.box(4, 40, 95, 28, QStringLiteral("Átvételi igazolás"));
  s.text(6, 46, QStringLiteral("Az utánvételi összeget befizettem,"), 5);
  s.text(6, 49, QStringLiteral("a küldeményt átvettem."), 5);
  s.rules(6, 64, 40, 1, 0);
  s.text(6, 64.5, QStringLiteral("kelt"), 4.5);
  s.rules(52, 64, 44, 1, 0);
  s.text(52, 64.5, QStringLiteral("aláírás"), 4.5);
  s.box(103, 56, 45, 25, QStringLiteral("A küldemény címzettje:"));
  s.box(104.3, 74.35, 13.7, 4.6);
  s.text(119, 75.6, QStringLiteral("Irányítószám"), 5);
  s.circle(60, 86, 10, QStringLiteral("bélyegző"));
  return s.finish();
}

}  // namespace forms
