/*
 * Tests for the printer chooser and font chooser panels, run against a temporary folder, a
 * recording printer that offers three printers and a message box recorder, all reached through
 * `platform`. Each test drives a panel's methods as the user would, then reads back the bytes of
 * `Set.dat`, `Betutip.dat` and `Betumeret.dat` and the messages shown. Offsets and byte strings
 * are checked exactly, so any other byte that changes makes a test fail. The last test repeats the
 * font save under simulated power losses and checks that start-up recovery leaves the two font
 * files matching.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <cstdio>

#include "app/betuvalaszto.h"
#include "app/nyomtatovalaszto.h"
#include "common/betutip.h"
#include "common/messages.h"
#include "common/recordingprinter.h"
#include "exchange/helyreallitas.h"
#include "support/aramszunet.h"
#include "support/tempfolder.h"

namespace {
// Each test gets a new empty folder, so a file exists only if the test puts it there or a panel
// writes it.
struct PanelFixture : ::testing::Test {
  TempFolder dir;
  RecordingPrinter printer{{"Első", "Második", "Harmadik"}, 1};
  RecordedMessageBoxes messages;
  Platform platform;
  SetRekord set;
  PanelFixture() {
    platform.folder = dir.path();
    platform.printer = &printer;
    platform.messages = &messages;
  }
  // Builds a 548-byte pattern that differs at almost every offset (byte 0 is 5, byte 1 is 18), so
  // a stray write anywhere in `Set.dat` shows up.
  QByteArray setImage() {
    QByteArray b(548, '\0');
    for (int i = 0; i < 548; ++i) b[i] = char((i * 13 + 5) & 0xFF);
    return b;
  }
};
}  // namespace

TEST_F(PanelFixture, FillListsEveryPrinterAndEndsOnTheLast) {
  NyomtatoValaszto p(platform, set);
  p.fill();
  ASSERT_EQ(p.Combo2->count(), 3);
  EXPECT_EQ(p.Combo2->currentText(), "Harmadik");
  EXPECT_FALSE(p.opPrinter[0]->isChecked());
  EXPECT_FALSE(p.opPrinter[1]->isChecked());
}

TEST_F(PanelFixture, ChoosingThePrinterStoresOnlyItsIndex) {
  dir.put("Set.dat", setImage());
  NyomtatoValaszto p(platform, set);
  p.fill();
  p.select(2);
  EXPECT_EQ(p.lbPrintNo->text(), "2");
  const QByteArray after = dir.bytes("Set.dat");
  // The printer index is stored as 16 bits, low byte first, at offsets 2 and 3.
  EXPECT_EQ(hex(after, 2, 2), "02 00");
  QByteArray expected = setImage();
  expected[2] = 2;
  expected[3] = 0;
  // Only those two bytes may differ from the image the test put there.
  EXPECT_EQ(after, expected);
}

TEST_F(PanelFixture, AnIndexNoLongerInstalledIsKeptAndShownMissing) {
  NyomtatoValaszto p(platform, set);
  p.fill();
  p.select(1);
  p.select(7);  // not installed now: Set.dat keeps it, the panel says so
  // -1 means the combo shows nothing selected, while the label still shows the stored index.
  EXPECT_EQ(p.Combo2->currentIndex(), -1);
  EXPECT_EQ(p.lbPrintNo->text(), "7");
  EXPECT_FALSE(p.lbNincsTelepitve->isHidden());
  EXPECT_TRUE(p.lbNincsTelepitve->text().contains(QStringLiteral("(sorszáma: 7) most nincs telepítve")));
  // The earlier `select(1)` value is what stays on disk.
  EXPECT_EQ(hex(dir.bytes("Set.dat"), 2, 2), "01 00");
  p.Combo2->setCurrentIndex(0);  // the user picks another: saved, the note goes
  p.Combo2_Click();
  EXPECT_TRUE(p.lbNincsTelepitve->isHidden());
  EXPECT_EQ(hex(dir.bytes("Set.dat"), 2, 2), "00 00");
}

TEST_F(PanelFixture, NoPrinterInstalledLeavesTheListEmpty) {
  // With an empty printer list, filling and selecting must not raise any message box.
  RecordingPrinter none{{}, -1};
  platform.printer = &none;
  NyomtatoValaszto p(platform, set);
  p.fill();
  p.select(0);
  EXPECT_EQ(p.Combo2->count(), 0);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PanelFixture, DefaultPrinterOptionDisablesTheListAndStoresMinusOne) {
  dir.put("Set.dat", setImage());
  NyomtatoValaszto p(platform, set);
  p.fill();
  p.choose(1);
  EXPECT_FALSE(p.Combo2->isEnabled());
  // The default-printer option stores -1 as ff ff at offset 525, apart from the printer index at
  // offset 2.
  EXPECT_EQ(hex(dir.bytes("Set.dat"), 525, 2), "ff ff");
  p.choose(0);
  EXPECT_TRUE(p.Combo2->isEnabled());
  EXPECT_TRUE(p.opPrinter[0]->isChecked());
  EXPECT_FALSE(p.opPrinter[1]->isChecked());
  const QByteArray after = dir.bytes("Set.dat");
  EXPECT_EQ(hex(after, 525, 2), "00 00");
  // Apart from the two bytes at offsets 525 and 526, the file must match the image byte for byte.
  EXPECT_EQ(after.left(525), setImage().left(525));
  EXPECT_EQ(after.mid(527), setImage().mid(527));
}

TEST_F(PanelFixture, AnUnwritableSetFileIsReported) {
  QDir(dir.path()).mkdir("Set.dat");  // a folder where the file should be
  NyomtatoValaszto p(platform, set);
  p.fill();
  p.select(0);
  // A write failure is reported once, and the message names the file.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains("Set.dat"));
}

namespace {
struct FontFixture : PanelFixture {
  BetutipRekord tip;
  BetumeretRekord meret;
};
}  // namespace

TEST_F(FontFixture, NewInstallationShowsNoFontAndSizeZero) {
  BetuValaszto b(platform, tip, meret);
  b.fillFonts();
  EXPECT_EQ(b.load(), QString());
  EXPECT_EQ(b.ComboBetuTipus1[0]->count(), printer.fonts().size());
  EXPECT_EQ(b.ComboBetuTipus1[3]->currentText(), "");
  EXPECT_EQ(b.ComboBetuSize[4]->currentText(), "0");
  // Every size list offers eight entries, the last of which is 24.
  EXPECT_EQ(b.ComboBetuSize[0]->count(), 8);
  EXPECT_EQ(b.ComboBetuSize[0]->itemText(7), "24");
}

TEST_F(FontFixture, SaveWritesBothFilesAndConfirms) {
  BetuValaszto b(platform, tip, meret);
  b.fillFonts();
  EXPECT_EQ(b.load(), QString());
  const QString longName = QString(35, 'x');
  const QStringList names = {"Arial CE", "Times New Roman", "Arial", "Courier New", longName};
  const QStringList sizes = {"11", "12,5", "13.5", "24", "10"};
  for (int i = 0; i < 5; ++i) {
    b.ComboBetuTipus1[i]->setEditText(names[i]);
    b.ComboBetuSize[i]->setEditText(sizes[i]);
  }
  b.cmbBetutipusok_Click();
  const QByteArray t = dir.bytes("Betutip.dat");
  // Five font names of 30 bytes each give 150 bytes. A shorter name is padded with spaces, and a
  // longer one is cut to 30 bytes.
  ASSERT_EQ(t.size(), 150);
  EXPECT_EQ(t.left(30), QByteArray("Arial CE") + QByteArray(22, ' '));
  EXPECT_EQ(t.mid(120, 30), QByteArray(30, 'x'));  // cut at 30
  // 12.5 and 13.5 round half to even: 12 and 14.
  EXPECT_EQ(hex(dir.bytes("Betumeret.dat")), "0b 00 0c 00 0e 00 18 00 0a 00");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, " \r\nA betűtípusok mentése megtörtént...\r\n ");
  EXPECT_EQ(messages.shown[0].title, "! Rendben !");
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
}

TEST_F(FontFixture, ASizeThatIsNotANumberSavesNeitherFile) {
  dir.put("Betutip.dat", QByteArray(150, 'a'));
  dir.put("Betumeret.dat", QByteArray("\x0a\x00\x0a\x00\x0a\x00\x0a\x00\x0a\x00", 10));
  BetuValaszto b(platform, tip, meret);
  b.fillFonts();
  EXPECT_EQ(b.load(), QString());
  b.ComboBetuTipus1[0]->setEditText("Arial");
  b.ComboBetuSize[2]->setEditText("nagy");
  b.cmbBetutipusok_Click();
  // Validation runs before either file is written, so one bad size leaves both files as they were.
  EXPECT_EQ(dir.bytes("Betutip.dat"), QByteArray(150, 'a'));
  EXPECT_EQ(hex(dir.bytes("Betumeret.dat")), "0a 00 0a 00 0a 00 0a 00 0a 00");
  ASSERT_EQ(messages.shown.size(), 1u);
  // Row index 2 is reported as the third row, counting from 1.
  EXPECT_TRUE(messages.shown[0].text.contains("3. sor"));
  b.ComboBetuSize[2]->setEditText("40000");  // beyond 16 bits
  b.cmbBetutipusok_Click();
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(dir.bytes("Betutip.dat"), QByteArray(150, 'a'));
}

TEST_F(FontFixture, SampleTakesTheLinesFontAndSize) {
  BetuValaszto b(platform, tip, meret);
  b.fillFonts();
  b.fillSizes();
  // The family name is trimmed before it is looked up.
  b.ComboBetuTipus1[1]->setEditText("  Courier New ");
  b.ComboBetuSize[1]->setEditText("18");
  b.ComboBetuSize_Click(1);
  EXPECT_EQ(b.lbMinta->font().family(), "Courier New");
  EXPECT_EQ(b.lbMinta->font().pointSizeF(), 18);
  EXPECT_FALSE(b.lbMinta->font().bold());
  b.ComboBetuSize[1]->setEditText("abc");  // unusable size: the sample keeps its size
  b.ComboBetuTipus1_Click(1);
  EXPECT_EQ(b.lbMinta->font().pointSizeF(), 18);
  // A font the printer does not have: the sample keeps its font, the size still follows.
  b.ComboBetuTipus1[2]->setEditText("Nincs Ilyen Betű");
  b.ComboBetuSize[2]->setEditText("12");
  b.ComboBetuTipus1_Click(2);
  EXPECT_EQ(b.lbMinta->font().family(), "Courier New");
  EXPECT_EQ(b.lbMinta->font().pointSizeF(), 12);
}

// A power loss at every file call of the save, each state started in place, as a copy, under
// another device number and with a second power loss at each call of the recovery: after the
// start-up recovery the fonts and the sizes are both old or both new, and new once the save said so.
TEST_F(FontFixture, APowerLossKeepsFontsAndSizesTogether) {
  TempFolder shm(QStringLiteral("/dev/shm"));
  platform.folder = shm.path();
  shm.put(kBetutipFile, QByteArray(150, 'a'));
  shm.put(kBetumeretFile, QByteArray("\x0a\x00\x0a\x00\x0a\x00\x0a\x00\x0a\x00", 10));
  // Both files are joined into one value, so a single comparison covers fonts and sizes together.
  auto most = [&] { return shm.bytes(kBetutipFile) + '|' + shm.bytes(kBetumeretFile); };
  const QByteArray regi = most();
  BetuValaszto b(platform, tip, meret);
  b.fillFonts();
  ASSERT_EQ(b.load(), QString());
  for (int i = 0; i < 5; ++i) {
    b.ComboBetuTipus1[i]->setEditText(QStringLiteral("Betű %1").arg(i));
    b.ComboBetuSize[i]->setEditText(QString::number(12 + i));
  }
  Aramszunet a({shm.path()});
  // Records the file calls the save makes, so power losses can be simulated at each of them
  // afterwards.
  a.rogzit([&] { b.cmbBetutipusok_Click(); });
  const QByteArray uj = most();
  ASSERT_EQ(messages.shown.size(), 1u);
  ASSERT_NE(uj, regi);
  const AramszunetEredmeny e = a.vegigjar([&] { adatfajlokHelyreallitasa(shm.path()); },
                                          [&](bool vegen) -> QString {
                                            const QByteArray f = most();
                                            // When `vegen` is true, a run that ends with anything
                                            // other than the new files has lost a save that
                                            // already reported success.
                                            if (vegen && f != uj) return QStringLiteral("a kész mentés elveszett");
                                            return f == regi || f == uj ? QString() : QStringLiteral("se régi, se új");
                                          },
                                          Helyben | Masolat | MasikEszkoz | Ketszer);
  EXPECT_EQ(e.hibak, 0) << e.elsok.join(QStringLiteral("\n")).toStdString();
  // Prints how many states and runs were tried.
  std::printf("label fonts save: %d states, %d runs\n", e.allapotok, e.futasok);
}
