/*
 * Checks the label-sheet page: how a column and row count lays out up to forty tick boxes on an A4
 * sheet, the label sizes that follow from the counts, saving the sheet settings, the set-ups it
 * refuses, ticks that assign the current payer, and the custom-label preview. The fixture keeps
 * the settings, the position table, the payer record and the current payer number, and hands them
 * to the page. Tests change those fields after construction and the page acts on the new values.
 * Most tests pick counts through grid(), which sets both combo boxes and then recomputes the
 * layout.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/messages.h"
#include "common/mmkep.h"
#include "common/qtprinter.h"
#include "common/recordfile.h"
#include "common/tricheckbox.h"
#include "payerstore/fizetok.h"
#include "printing/envelopes/cimkelap.h"
#include "support/tempfolder.h"

namespace {

struct CimkeFixture : ::testing::Test {
  TempFolder dir;
  Platform platform;
  RecordedMessageBoxes boxes;
  CimkeSetupRekord setup;
  CimkeHelyek hely{};
  NevekRekord nevek;
  int32_t aktualis = 0;
  std::unique_ptr<CimkeLap> lap;
  // Counts clicks of the setup button, so a test can tell whether entering the page pressed it.
  int pressed = 0;

  void SetUp() override {
    platform.folder = dir.path();
    platform.messages = &boxes;
    lap = std::make_unique<CimkeLap>(platform, CimkeAllapot{setup, hely, nevek, aktualis});
    // Fills the column and row combo boxes; the choice lists checked in
    // StartUpShowsTheSheetWithDefaults come from this call.
    lap->fillChoices();
    QObject::connect(lap->cmdCimkeMeretRogzites, &QPushButton::clicked, [this] { ++pressed; });
  }
  void grid(const char* c, const char* r) {
    lap->txtOszlop->setCurrentText(QString::fromLatin1(c));
    lap->txtSor->setCurrentText(QString::fromLatin1(r));
    // Setting the combo text alone does not lay the grid out again, so the helper recomputes it
    // explicitly.
    lap->racsKiosztas();
  }
  // Uses isHidden rather than isVisible because the page is never shown on screen, and Qt reports
  // every child of an unshown window as not visible.
  bool shown(int k) const { return !lap->chkCimke1[size_t(k)]->isHidden(); }
};

TEST_F(CimkeFixture, TwoColumnsSixRows) {
  grid("2", "6");
  for (int k = 1; k <= 12; ++k) {
    EXPECT_TRUE(shown(k)) << k;
    EXPECT_EQ(lap->chkCimke1[size_t(k)]->text(), QString::number(k));
  }
  for (int k = 13; k <= 40; ++k) EXPECT_FALSE(shown(k)) << k;
  // With 2 x 6, label 1 starts at (45, 135) twips and is 1685 x 774; columns are 8 twips apart and
  // rows 20. So label 12, in column 2 and row 6, has its top at 135 + 5 * 794 = 4105.
  EXPECT_EQ(lap->cimkeTwips(1), QRect(45, 135, 1685, 774));
  EXPECT_EQ(lap->cimkeTwips(2), QRect(45 + 1685 + 8, 135, 1685, 774));
  EXPECT_EQ(lap->cimkeTwips(3), QRect(45, 135 + 774 + 20, 1685, 774));
  EXPECT_EQ(lap->cimkeTwips(12).topLeft(), QPoint(45 + 1685 + 8, 135 + 5 * (774 + 20)));
  // The millimetre texts divide the A4 sheet by the counts and use a decimal comma: 210 / 2 = 105
  // and 297 / 6 = 49,5.
  EXPECT_EQ(lap->txtSzeles->text(), QStringLiteral("105"));
  EXPECT_EQ(lap->txtMagas->text(), QStringLiteral("49,5"));
}

TEST_F(CimkeFixture, SizesByTheTables) {
  grid("1", "3");
  EXPECT_EQ(lap->cimkeTwips(1).size(), QSize(3390, 1565));
  EXPECT_EQ(lap->txtSzeles->text(), QStringLiteral("210"));
  EXPECT_EQ(lap->txtMagas->text(), QStringLiteral("99"));
  grid("3", "4");
  EXPECT_EQ(lap->cimkeTwips(12).size(), QSize(1130, 1170));
  EXPECT_EQ(lap->txtSzeles->text(), QStringLiteral("70"));
  EXPECT_EQ(lap->txtMagas->text(), QStringLiteral("74,25"));
  grid("3", "7");
  EXPECT_EQ(lap->cimkeTwips(1).height(), 669);
  // 297 / 7 is shown with every digit the conversion gives, not rounded to the precision of the
  // other sizes.
  EXPECT_EQ(lap->txtMagas->text(), QStringLiteral("42,4285714285714"));
  grid("2", "8");
  EXPECT_EQ(lap->cimkeTwips(1).height(), 587);
  EXPECT_EQ(lap->txtMagas->text(), QStringLiteral("37,125"));
  grid("2", "5");
  EXPECT_EQ(lap->cimkeTwips(1).height(), 935);
  grid("4", "9");
  EXPECT_EQ(lap->cimkeTwips(36).size(), QSize(840, 516));
  // Four columns give 210 / 4 = 52,5 mm.
  EXPECT_EQ(lap->txtSzeles->text(), QStringLiteral("52,5"));
}

// A label size typed by hand stays, on the page and in the file, while the counts are the saved.
TEST_F(CimkeFixture, ASizeTypedByHandStays) {
  setup.Oszlop = 3;
  setup.Sor = 8;
  lap->txtSzeles->setText(QStringLiteral("68"));
  lap->txtMagas->setText(QStringLiteral("37"));
  lap->txtTop->setText(QStringLiteral("8,25"));
  lap->txtLeft->setText(QStringLiteral("6"));
  grid("3", "8");
  // Even with hand-typed sizes, the twip rectangle still follows the table for 3 x 8.
  EXPECT_EQ(lap->cimkeTwips(1).size(), QSize(1130, 587));
  lap->cmdCimkeMeretRogzites_Click();
  CimkeSetupRekord r;
  EXPECT_TRUE(loadSettings(dir.path(), kCimkeSetupFile, r));
  // The sizes are stored as fixed point with four decimals, so 68 becomes 680000 and 8,25 becomes
  // 82500.
  EXPECT_EQ(QList<int64_t>({r.Szeles.raw, r.Magas.raw, r.Top.raw}), QList<int64_t>({680000, 370000, 82500}));
  grid("2", "8");  // only the width follows the changed column count
  EXPECT_EQ(lap->txtSzeles->text(), QStringLiteral("105"));
  EXPECT_EQ(lap->txtMagas->text(), QStringLiteral("37"));
}

TEST_F(CimkeFixture, FewerPositionsHideEveryBoxBeyondTheGrid) {
  grid("4", "10");  // all 40
  for (int k = 1; k <= 40; ++k) EXPECT_TRUE(shown(k)) << k;
  grid("1", "3");
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(shown(k)) << k;
  for (int k = 4; k <= 40; ++k) EXPECT_FALSE(shown(k)) << k;  // 25..40 as well
}

// Fifty positions are more than the forty boxes, so the 2 x 6 layout, the hand-typed width and the
// earlier rectangles all stay as they were.
TEST_F(CimkeFixture, MoreThanFortyPositionsLeaveTheGrid) {
  grid("2", "6");
  lap->txtSzeles->setText(QStringLiteral("kézi"));
  grid("5", "10");
  for (int k = 1; k <= 12; ++k) EXPECT_TRUE(shown(k)) << k;
  for (int k = 13; k <= 40; ++k) EXPECT_FALSE(shown(k)) << k;
  EXPECT_EQ(lap->txtSzeles->text(), QStringLiteral("kézi"));
  EXPECT_EQ(lap->cimkeTwips(3), QRect(45, 135 + 774 + 20, 1685, 774));
}

// A count that is not a number hides every box, but the width text keeps the value from the
// previous grid.
TEST_F(CimkeFixture, NonNumericCountHidesEveryBox) {
  grid("2", "6");
  grid("abc", "6");
  for (int k = 1; k <= 40; ++k) EXPECT_FALSE(shown(k)) << k;
  EXPECT_EQ(lap->txtSzeles->text(), QStringLiteral("105"));
}

// The combos show 2 x 6 while the settings say 3 columns. The file bytes are compared from offset
// 8 for 28 bytes against a fixed dump.
TEST_F(CimkeFixture, EnteringWithNoColumnCountPressesTheSetupButton) {
  lap->txtOszlop->setCurrentText(QStringLiteral("2"));
  lap->txtSor->setCurrentText(QStringLiteral("6"));
  setup.Oszlop = 3;
  lap->txtLeft->setText(QStringLiteral("5"));
  lap->txtTop->setText(QStringLiteral("5"));
  lap->belep();  // no CimkeSetup.dat: reads zeros, so the sheet is saved with the shown counts
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(shown(12));
  EXPECT_FALSE(shown(13));
  EXPECT_EQ(hex(dir.bytes(kCimkeSetupFile), 8, 28), QStringLiteral("90 05 10 00 00 00 00 00 50 c3 00 00 00 00 00 00 "
                                                                   "50 c3 00 00 00 00 00 00 02 00 06 00"));
}

// A saved sheet is loaded into the shared settings, including the printed-label counter, and 3 x 8
// shows exactly 24 boxes.
TEST_F(CimkeFixture, EnteringWithAStoredSheetDoesNotPress) {
  CimkeSetupRekord r;
  r.Oszlop = 3;
  r.Sor = 8;
  r.KinyomottCimkeNum = 1234;
  ASSERT_TRUE(saveSettings(dir.path(), kCimkeSetupFile, r));
  lap->txtOszlop->setCurrentText(QStringLiteral("3"));
  lap->txtSor->setCurrentText(QStringLiteral("8"));
  lap->belep();
  EXPECT_EQ(pressed, 0);
  EXPECT_EQ(setup.Oszlop, 3);
  EXPECT_EQ(setup.KinyomottCimkeNum, 1234);
  EXPECT_TRUE(shown(24));
  EXPECT_FALSE(shown(25));
}

TEST_F(CimkeFixture, StartUpShowsTheSheetWithDefaults) {
  EXPECT_EQ(lap->txtOszlop->count(), 4);
  EXPECT_EQ(lap->txtOszlop->itemText(0), QStringLiteral("4"));
  EXPECT_EQ(lap->txtSor->count(), 8);
  EXPECT_EQ(lap->txtSor->itemText(0), QStringLiteral("10"));
  EXPECT_EQ(lap->txtSor->itemText(7), QStringLiteral("3"));

  // With all-zero settings the page falls back to 5 mm margins and a 2 x 6 grid, and shows the
  // sizes and counter as 0.
  lap->showSetup();  // zeros
  EXPECT_EQ(lap->txtLeft->text(), QStringLiteral("5"));
  EXPECT_EQ(lap->txtTop->text(), QStringLiteral("5"));
  EXPECT_EQ(lap->txtOszlop->currentText(), QStringLiteral("2"));
  EXPECT_EQ(lap->txtSor->currentText(), QStringLiteral("6"));
  EXPECT_EQ(lap->txtSzeles->text(), QStringLiteral("0"));
  EXPECT_EQ(lap->txtMagas->text(), QStringLiteral("0"));
  EXPECT_EQ(lap->lbKinyomottCimkeNum->text(), QStringLiteral("0"));

  setup.Left = Fixed::fromDouble(7.5);
  setup.Top = Fixed::fromDouble(3);
  setup.Szeles = Fixed::fromDouble(70);
  // The stored value is shown with the digits it holds, so 42.4286 appears as 42,4286 and not as
  // the 7-row table value.
  setup.Magas = Fixed::fromDouble(42.4286);
  setup.Oszlop = 3;
  setup.Sor = 7;
  setup.KinyomottCimkeNum = 5021;
  lap->showSetup();
  EXPECT_EQ(lap->txtLeft->text(), QStringLiteral("7,5"));
  EXPECT_EQ(lap->txtTop->text(), QStringLiteral("3"));
  EXPECT_EQ(lap->txtOszlop->currentText(), QStringLiteral("3"));
  EXPECT_EQ(lap->txtSor->currentText(), QStringLiteral("7"));
  EXPECT_EQ(lap->txtSzeles->text(), QStringLiteral("70"));
  EXPECT_EQ(lap->txtMagas->text(), QStringLiteral("42,4286"));
  EXPECT_EQ(lap->lbKinyomottCimkeNum->text(), QStringLiteral("5021"));
}

TEST_F(CimkeFixture, CaptionsAndTips) {
  EXPECT_EQ(lap->cmdCimkeMeretRogzites->text(), QStringLiteral("&Rögzítés"));
  EXPECT_EQ(lap->txtLeft->toolTip(), QStringLiteral("A név első karakterének pozíciója az A4-es lap bal szélétől."));
  EXPECT_EQ(lap->chkEgyediCimke->text(), QStringLiteral("Egyedi cimke nyomtatás"));
  EXPECT_TRUE(lap->keretEgyediCimke->isHidden());
  // The box array is indexed from 1: slot 0 is empty and slot 40 holds the last box.
  EXPECT_EQ(lap->chkCimke1[0], nullptr);
  EXPECT_NE(lap->chkCimke1[40], nullptr);
}

// "&Rögzítés" with 4 x 10: the grid and the saved bytes.
TEST_F(CimkeFixture, SaveLaysOutFortyBoxesAndWritesTheSheet) {
  setup.KinyomottCimkeNum = 77;
  lap->txtOszlop->setCurrentText(QStringLiteral("4"));
  lap->txtSor->setCurrentText(QStringLiteral("10"));
  lap->txtLeft->setText(QStringLiteral("7,5"));
  lap->txtTop->setText(QStringLiteral("4"));
  // Uses click() rather than calling the handler directly, so the save goes through the signal
  // connection as it would from a user.
  lap->cmdCimkeMeretRogzites->click();
  EXPECT_TRUE(boxes.shown.empty());
  // With 4 x 10, every one of the forty boxes is shown at 840 x 465 twips, and the texts give 52,5
  // and 29,7 mm.
  for (int k = 1; k <= 40; ++k) EXPECT_TRUE(shown(k) && lap->cimkeTwips(k).size() == QSize(840, 465)) << k;
  EXPECT_EQ(lap->txtSzeles->text() + lap->txtMagas->text(), QStringLiteral("52,529,7"));
  EXPECT_EQ(hex(dir.bytes(kCimkeSetupFile)), QStringLiteral("28 88 04 00 00 00 00 00 c8 02 08 00 00 00 00 00 40 9c 00 00 "
                                                            "00 00 00 00 f8 24 01 00 00 00 00 00 04 00 0a 00 4d 00 00 00"));
}

// Refused set-ups: a message each, nothing saved, every position cleared, the grid as it was.
TEST_F(CimkeFixture, RefusedSetUpsSaveNothing) {
  // Each row holds the column count, the row count, the left-margin text (empty means a valid "5")
  // and the expected message.
  const std::array<std::array<const char*, 4>, 5> rows{{
      {"5", "6", "", "Egy A4-es lapon legfeljebb 4 oszlop cimke lehet."},
      {"2", "11", "", "Egy A4-es lapon legfeljebb 10 sor cimke lehet."},
      {"abc", "6", "", "Az oszlopok és a sorok száma legalább 1 legyen."},
      {"2", "6", "öt", "A(z) „Bal” mezőben nem szám áll: „öt”."},
      {"2", "6", "1000000000000000", "A(z) „Bal” mező értéke nem fér el a mezőben: „1000000000000000”."},
  }};
  grid("2", "6");
  for (const auto& [c, r, bal, uzenet] : rows) {
    boxes.shown.clear();
    lap->txtLeft->setText(*bal ? QString::fromUtf8(bal) : QStringLiteral("5"));
    // Puts a marker in position 3 so the test can see that a refusal clears the positions.
    hely[3] = 9;
    lap->txtOszlop->setCurrentText(QString::fromLatin1(c));
    lap->txtSor->setCurrentText(QString::fromLatin1(r));
    lap->cmdCimkeMeretRogzites_Click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text + boxes.shown[0].title, QString::fromUtf8(uzenet) + QStringLiteral("Figyelem!"));
    EXPECT_TRUE(!dir.exists(kCimkeSetupFile) && hely[3] == 0);
  }
  // Box 2 still shows after the refusals, so a refused save did not lay the grid out again.
  EXPECT_TRUE(shown(2));  // the 5-column refusal left the 2 x 6 grid
}

// Ticks assign the current payer (none: refused); a deletion or import clears the positions,
// a custom-label tick (no payer) stays.
TEST_F(CimkeFixture, TicksAssignTheCurrentPayer) {
  // Two payers are stored, but the current payer number is still 0, so the first tick is refused
  // with a message and the box goes back to 0.
  dir.put(kNevekFile, fizetokFajl({{"Kovács Péter"}, {"Nagy Anna", "Pécs", "Király u. 3.", "7621"}}));
  lap->chkCimke1[1]->setValue(1);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text + boxes.shown[0].title, QStringLiteral("Nincs kijelölve név a listamezőben!Figyelem..."));
  EXPECT_EQ(lap->chkCimke1[1]->value(), 0);
  aktualis = 2;
  lap->chkCimke1[5]->setValue(1);
  EXPECT_EQ(hely[5], 2);
  // A tick records the payer number in the position and labels the box with the name, padded to 36
  // characters.
  EXPECT_EQ(lap->chkCimke1[5]->text(), QStringLiteral("Nagy Anna").leftJustified(36));
  nevek = NevekRekord{};
  lap->chkCimke1_MouseMove(5);
  // The tooltip is built from the stored record, not from the shared payer record that was emptied
  // above. It joins the fields with " - ", including an empty field after the name.
  EXPECT_EQ(lap->chkCimke1[5]->toolTip(), QStringLiteral("Nagy Anna -  - Pécs - Király u. 3. - 7621  "));
  EXPECT_EQ(nevek.Nev, QString());  // the hover leaves the shared payer record alone
  lap->chkEgyediCimke->setValue(1);
  lap->chkCimke1[2]->setValue(1);
  // Clearing resets the whole position table. Box 5 goes back to its number and unticked, while
  // box 2, ticked as a custom label with no payer, stays ticked.
  lap->helyekUritese();
  EXPECT_EQ(hely, CimkeHelyek{});
  EXPECT_EQ(lap->chkCimke1[5]->text() + QString::number(lap->chkCimke1[5]->value()), QStringLiteral("50"));
  EXPECT_EQ(lap->chkCimke1[2]->value(), 1);
}

TEST_F(CimkeFixture, CustomLabelPreview) {
  lap->betuValasztas = [](int i) { return std::pair{QStringLiteral("Courier New"), QString::number(10 + i)}; };
  lap->lbNev1->setText(QStringLiteral("Kovács Péter"));
  lap->chkEgyediCimke->setValue(1);
  EXPECT_FALSE(lap->keretEgyediCimke->isHidden());
  // Turning the custom label on clears the name label of the preview.
  EXPECT_EQ(lap->lbNev1->text(), QString());
  lap->txEgyediCimke[4]->setText(QStringLiteral("1011"));
  // In the family the printer draws the line's font with.
  EXPECT_EQ(lap->lbIrsz->text() + lap->lbIrsz->font().family(), QStringLiteral("1011") + QtPrinter::family(QStringLiteral("Courier New")));
  // The line in its size on the label preview.
  EXPECT_EQ(lap->sorMeret(4), 14);
  // 14 points is 14 * 25.4 / 72, about 4.94 mm, which is turned into pixels at the preview's
  // scale. The result is never smaller than 7 pixels.
  EXPECT_NEAR(lap->lbIrsz->font().pixelSize(), std::max(7.0, 14 * 25.4 / 72 * lap->Picture2->pxPerMm()), 1);
}

}  // namespace
