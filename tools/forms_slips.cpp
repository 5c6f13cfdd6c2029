// The payment slip, the money order and the cash-on-delivery form.
#include "forms.h"
#include "sheet.h"

namespace forms {

namespace {

// A name and address block with its postcode cells (the backs of the pink and cash-on-
// delivery forms).
void cellBlock(Sheet& s, double x, double y, double w, const QString& caption, double irszY) {
  s.box(x, y, w, irszY - y + 7, caption);
  s.rules(x + 2, y + 7, w - 4, 3, 4.5);
  s.text(x + 1, irszY + 0.5, QStringLiteral("Irányítószám:"), 5);
  s.cells(x + 14, irszY - 0.2, 4);
}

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

void amountBox(Sheet& s, double x, double y, double w, double h = 7.5) {
  s.text(x, y - 3.2, QStringLiteral("Összeg (Ft):"), 5);
  s.box(x, y, w, h);
}

void wordsLines(Sheet& s, double x, double y, double w) {
  s.text(x, y - 3.2, QStringLiteral("Összeg betűvel:"), 5);
  s.rules(x, y + 4.5, w, 2, 7);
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
// and 87 mm at 7 mm standing, the third copy at 33 and 36 mm, the sender from 70 mm at 13 and
// 15 mm, the recipient from 5 and 140 mm at 58 mm lying, 9 and 147 mm at 61 mm standing.
QImage rozsaszinElol() {
  Sheet s(210, 105, QColor(0xFC, 0xE0, 0xEA), QColor(0xB0, 0x3A, 0x66));
  s.frame();
  s.line(66, 1, 66, 104, true);
  // Left part: the sender's receipt.
  amountBox(s, 3, 4, 58, 10);
  wordsLines(s, 2, 14, 62);
  s.centre(0, 33, 66, QStringLiteral("FELADÓVEVÉNY"), 8);
  s.circle(40, 47, 8, QStringLiteral("bélyegző"));
  addressBlock(s, 2, 57.5, 62, 27.5, QStringLiteral("Címzett neve, címe:"), 64.4, 4, 4, 76.3);
  s.box(3, 89, 26, 8, QStringLiteral("Díj:"));
  // Right part: the order.
  amountBox(s, 68, 4, 60, 8.5);
  s.box(68, 12.5, 70, 15.5);
  s.text(100, 24.8, QStringLiteral("Feladó neve, címe:"), 5);
  s.text(68, 29.5, QStringLiteral("Összeg számmal:"), 5);
  s.box(68, 32.5, 60, 9.5);
  wordsLines(s, 68, 45, 70);
  s.box(140, 3, 67, 26, QStringLiteral("Postai feljegyzések:"));
  s.centre(140, 35, 67, QStringLiteral("POSTAUTALVÁNY"), 12);
  addressBlock(s, 137, 57.5, 70, 27.5, QStringLiteral("Címzett neve, címe:"), 64.4, 4, 139, 76.3);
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
  s.text(69, 25.3, QStringLiteral("Közlemény"), 5);
  s.rules(71, 9, 134, 4, 4);
  s.box(3, 2, 62, 22, QStringLiteral("Postai feljegyzések:"));
  s.box(3, 30, 120, 22, QStringLiteral("Átvételi elismervény"));
  s.text(5, 36, QStringLiteral("Az összeget átvettem:"), 5);
  s.rules(5, 48, 55, 1, 0);
  s.text(5, 48.5, QStringLiteral("kelt"), 4.5);
  s.rules(65, 48, 55, 1, 0);
  s.text(65, 48.5, QStringLiteral("a címzett aláírása"), 4.5);
  cellBlock(s, 76.5, 58, 110, QStringLiteral("Feladó neve, címe:"), 76.6);
  s.circle(30, 72, 10, QStringLiteral("bélyegző"));
  return s.finish();
}

// The cash-on-delivery form's boxes hold what its factory layout prints: lying on the form
// itself, standing on a DL sheet where the form's corner lies at 39 and 3 mm (the items within
// 2 mm of the lying ones): the amounts from 36 mm at 5 and 35 mm, the "R" and "ÉL" marks at 81
// mm, the addressee from 31 mm at 14 mm, the words from 35 mm at 45 mm, the payee from 105 mm
// at 61 mm.
QImage utanvetelElol() {
  Sheet s(150, 105, QColor(0xE4, 0xF0, 0xFA), QColor(0x2F, 0x68, 0xA0));
  s.frame();
  s.centre(100, 1.5, 50, QStringLiteral("UTÁNVÉTELI LAP"), 11);
  amountBox(s, 34, 3.5, 52, 8.5);
  s.box(80.5, 1.2, 6, 6.5);
  s.box(80.5, 10.5, 6, 6.5);
  s.text(5, 14, QStringLiteral("A küldemény"), 5);
  s.text(5, 17, QStringLiteral("címzettje:"), 5);
  s.box(29, 12.3, 78, 10.7);
  amountBox(s, 34, 33, 52, 8.5);
  s.text(34, 41.2, QStringLiteral("Összeg betűvel:"), 5);
  s.rules(34, 48.2, 80, 2, 3.9);
  s.box(103, 55, 45, 23, QStringLiteral("Az összeg jogosultja:"));
  s.cells(104.5, 71.5, 4);
  s.box(4, 58, 68, 30, QStringLiteral("Postai feljegyzések:"));
  s.circle(125, 90, 9, QStringLiteral("bélyegző"));
  return s.finish();
}

// The back: the addressee from 106 mm at 62 mm lying, 105 and 61 mm standing.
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
  s.box(103, 56, 45, 23, QStringLiteral("A küldemény címzettje:"));
  s.cells(104.5, 72.6, 4);
  s.circle(60, 86, 10, QStringLiteral("bélyegző"));
  return s.finish();
}

}  // namespace forms
