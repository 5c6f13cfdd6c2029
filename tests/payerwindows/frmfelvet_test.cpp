// The payer dialog: add and modify write both payer files under the same record number,
// modify keeps what the dialog has no boxes for, the checks and questions, damaged files.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include "common/messages.h"
#include "payerstore/parok.h"
#include "payerwindows/cimkereso.h"
#include "payerwindows/frmfelvet.h"
#include "support/tempfolder.h"

namespace {

class FelvetTest : public ::testing::Test {
 protected:
  FelvetTest() {
    // Every save the tests check lands in this folder, because folder.bytes() reads back what the
    // dialog wrote there.
    platform.folder = folder.path();
    platform.messages = &msg;
    // Counts reloads of the main list. The tests expect 1 after a write and 0 whenever nothing was
    // written, so a refused or failed save must not call it.
    ablak.Beolvas = [this] { ++beolvasva; };
    ablak.setOsszegLista = [this](const QStringList& l) { osszegek = l; };
    // The payment-slip page's boxes. ModifyKeepsAmountsDeadlineAndDocumentData shows that a modify
    // fills the dialog from these texts, not from the clicked row's record.
    ablak.txNev = [] { return QStringLiteral("Új Név"); };
    ablak.txNev_2 = [] { return QStringLiteral("Új második"); };
    ablak.txCim1 = [] { return QStringLiteral("Pécs"); };
    ablak.txCim2 = [] { return QStringLiteral("Ady tér 2."); };
    // Six characters with trailing blanks, the width of the stored postcode; the modify test
    // expects them stored exactly so.
    ablak.txIrszam = [] { return QStringLiteral("7621  "); };
    ablak.txBefizAzonosito = [] { return QStringLiteral("ÚJAZ"); };
    // d is a QPointer, so it turns null once the dialog deletes itself; the tests use that to tell
    // a closed dialog from one that stays.
    d = new frmFelvet(platform, {nevek, kozl, aktualis, mod}, ablak);
  }
  // If the dialog already deleted itself, d.data() is null and the delete does nothing.
  ~FelvetTest() override { delete d.data(); }
  // Fills the three boxes that ChecksInAddMode shows are required: name, settlement and street.
  void kitolt(const QString& nev, const QString& helyseg, const QString& cim) {
    d->txBefizetoNeve->setText(nev);
    d->txBefizetoCim1->setText(helyseg);
    d->txBefizetoCim2->setText(cim);
  }
  // The dialog's self-deletion only happens when pending DeferredDelete events are delivered, so
  // each test calls this before checking d.isNull().
  static void torolt() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  TempFolder folder;
  RecordedMessageBoxes msg;
  Platform platform;
  FoAblak ablak;
  NevekRekord nevek;
  Kozl3sorRekord kozl;
  int32_t aktualis = 0;
  // Set by the dialog: 1 after ujFelvetel, 2 after modositas.
  int16_t mod = 0;
  int beolvasva = 0;
  QStringList osszegek;
  QPointer<frmFelvet> d;
};

}  // namespace

TEST_F(FelvetTest, AddAppendsOnePayerAndOneNoticeWithTheSameNumber) {
  folder.put(kNevekFile, parNevek(2));
  folder.put(kKozl3sorFile, parKozlemenyek(2));
  // The notice buffer still holds another payer's document data: a new payer starts blank.
  kozl = parKozlemeny(7);
  d->ujFelvetel();
  EXPECT_EQ(mod, 1);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Új címzett felvétele"));
  EXPECT_EQ(d->cmdRogzites->text(), QStringLiteral("&Felvétel"));
  EXPECT_EQ(d->chkTobbFelvetel->text(), QStringLiteral("Több felvétel egymásután"));
  kitolt(QStringLiteral("Kiss Anna"), QStringLiteral("Szeged"), QStringLiteral("Tisza Lajos krt. 5."));
  d->txEtkezo->setText(QStringLiteral("2. emelet"));
  d->txBefizetoIrsz->setText(QStringLiteral(" 6720 "));
  d->txBefizAnonosito->setText(QStringLiteral("B-17"));
  // Only the first 20 characters, "Befizetés 2026. dec.", reach the file, as the check on the
  // notice record below expects.
  d->txtKozlem3sor->setText(QStringLiteral("Befizetés 2026. dec. hó"));  // 23 characters
  d->cmdRogzites_Click();

  ASSERT_EQ(msg.shown.size(), 1u);
  EXPECT_EQ(msg.shown[0].title, QStringLiteral("Feladó felvétele"));
  // The question names the payer in upper case, between CR-LF line breaks.
  EXPECT_EQ(msg.shown[0].text, QStringLiteral("Biztos mehet \r\nKISS ANNA\r\n\r\nfelvétele?"));
  EXPECT_EQ(msg.shown[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(msg.shown[0].icon, MsgIcon::Question);

  const QByteArray n = folder.bytes(kNevekFile), k = folder.bytes(kKozl3sorFile);
  // One 271-byte payer record and one 135-byte notice record are appended after the two existing
  // ones, so both end up as record 3.
  ASSERT_EQ(n.size(), 3 * 271);
  ASSERT_EQ(k.size(), 3 * 135);
  EXPECT_EQ(n.left(2 * 271), parNevek(2));
  // rekord<T>(bytes, n) takes n counted from 1: with three records, 3 is the appended one.
  const auto r = rekord<NevekRekord>(n, 3);
  EXPECT_EQ(r.Nev, QStringLiteral("Kiss Anna").leftJustified(36));
  EXPECT_EQ(r.Nev2, QStringLiteral("2. emelet").leftJustified(36));
  // " 6720 " is stored as "6720  ": the leading blank goes and the field is padded to its six
  // characters.
  EXPECT_EQ(r.Irsz, QStringLiteral("6720  "));
  EXPECT_EQ(r.BefizAzonosito, QStringLiteral("B-17").leftJustified(30));
  // Fields the dialog has no box for start blank or zero for a new payer.
  EXPECT_EQ(r.FizHatIdo, QString(28, ' '));
  EXPECT_EQ(r.Osszegek, (std::array<int32_t, 12>{}));
  EXPECT_EQ(r.KulfCim, 0);
  // Notice: its first 20 characters; everything else blank.
  EXPECT_EQ(hex(k, 2 * 135, 135), hex(encodeRecord(Kozl3sorRekord{QStringLiteral("Befizetés 2026. dec."), {}, {}, {}, {}, {}})));
  EXPECT_EQ(beolvasva, 1);
  torolt();
  // Without "Több felvétel" checked, one save closes the dialog.
  EXPECT_TRUE(d.isNull());  // a single save closes the dialog
}

TEST_F(FelvetTest, ChecksInAddMode) {
  d->ujFelvetel();
  struct Eset {
    QString nev, helyseg, cim, uzenet;
    // Pointer to the box that should get the focus after the error.
    QLineEdit* frmFelvet::*fokusz;
  } esetek[] = {
      {"   ", "Pécs", "Ady tér", "Nincs megadva a befizető neve", &frmFelvet::txBefizetoNeve},
      {"Kiss", " ", "Ady tér", "Nincs megadva helységnév", &frmFelvet::txBefizetoCim1},
      {"Kiss", "Pécs", "", "Nincs megadva a befizető címe", &frmFelvet::txBefizetoCim2},
  };
  // The dialog must be shown and active for hasFocus() to report true.
  d->show();
  QApplication::setActiveWindow(d);
  for (const Eset& e : esetek) {
    msg.shown.clear();
    kitolt(e.nev, e.helyseg, e.cim);
    d->cmdRogzites_Click();
    ASSERT_EQ(msg.shown.size(), 1u) << e.uzenet.toStdString();
    EXPECT_EQ(msg.shown[0].text, e.uzenet);
    EXPECT_EQ(msg.shown[0].title, QStringLiteral("Hiba"));
    EXPECT_EQ(msg.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(msg.shown[0].icon, MsgIcon::Critical);
    EXPECT_TRUE((d->*e.fokusz)->hasFocus()) << e.uzenet.toStdString();
  }
  // Answering No to the question: nothing written, the dialog stays.
  kitolt("Kiss", "Pécs", "Ady tér");
  // A No to the confirmation in add mode writes nothing and keeps the dialog open. A modify
  // answered No closes it instead (ModifyAnsweredNoClosesWithoutWriting).
  msg.answers = {MsgAnswer::No};
  d->cmdRogzites_Click();
  EXPECT_EQ(folder.bytes(kNevekFile).size(), 0);
  torolt();
  ASSERT_FALSE(d.isNull());
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(beolvasva, 0);
}

TEST_F(FelvetTest, ForeignAddressAndSeveralAddsInARow) {
  folder.put(kNevekFile, QByteArray());
  d->ujFelvetel();
  d->chkKulfCim->setChecked(true);
  EXPECT_EQ(d->Label1[1]->text(), QStringLiteral("Cím:"));
  EXPECT_EQ(d->Label1[2]->text(), QStringLiteral("Irszám. város:"));
  EXPECT_EQ(d->Label1[3]->text(), QStringLiteral("Ország:"));
  // A foreign address has no postcode: the box holds one blank and is disabled, and the record
  // stores six blanks with KulfCim -1.
  EXPECT_EQ(d->txBefizetoIrsz->text(), QStringLiteral(" "));
  EXPECT_FALSE(d->txBefizetoIrsz->isEnabled());
  d->chkTobbFelvetel->setChecked(true);
  kitolt("John Smith", "SW1A 1AA London", "Egyesült Királyság");
  d->txEtkezo->setText("10 Downing Street");
  d->txtKozlem3sor->setText("Levél");
  d->cmdRogzites_Click();
  const auto r = rekord<NevekRekord>(folder.bytes(kNevekFile), 1);
  EXPECT_EQ(r.Irsz, QString(6, ' '));
  EXPECT_EQ(r.KulfCim, -1);
  // No notice file was put in the folder, yet the save creates it with exactly one record.
  EXPECT_EQ(folder.bytes(kKozl3sorFile).size(), 135);
  // The dialog stays for the next payer: settlement and foreign-address box kept.
  torolt();
  ASSERT_FALSE(d.isNull());
  for (QLineEdit* t : {d->txBefizetoNeve, d->txEtkezo, d->txBefizetoCim2, d->txBefizetoIrsz, d->txBefizAnonosito, d->txtKozlem3sor})
    EXPECT_TRUE(t->text().isEmpty());
  // For the next payer in a row, only the settlement and the foreign-address box are kept; every
  // other box is cleared.
  EXPECT_EQ(d->txBefizetoCim1->text(), QStringLiteral("SW1A 1AA London"));
  EXPECT_TRUE(d->chkKulfCim->isChecked());
  EXPECT_EQ(beolvasva, 1);
  d->chkKulfCim->setChecked(false);
  EXPECT_EQ(d->Label1[1]->text(), QStringLiteral("Név (2. sora):"));
  EXPECT_EQ(d->Label1[2]->text(), QStringLiteral("Helység:"));
  EXPECT_EQ(d->Label1[3]->text(), QStringLiteral("Befizető címe:"));
  EXPECT_TRUE(d->txBefizetoIrsz->isEnabled());
}

TEST_F(FelvetTest, AddIntoDamagedFilesKeepsThePairAligned) {
  // A notice file one record short: the new payer is record 3, and the notice file is padded
  // with a blank notice so the new notice is record 3 as well.
  folder.put(kNevekFile, parNevek(2));
  // The notice file is one record short of the payer file.
  folder.put(kKozl3sorFile, parKozlemenyek(1));
  d->ujFelvetel();
  kitolt("Harmadik", "Pécs", "Ady tér");
  d->txtKozlem3sor->setText("Harmadik közlemény");
  d->cmdRogzites_Click();
  const QByteArray n = folder.bytes(kNevekFile), k = folder.bytes(kKozl3sorFile);
  ASSERT_EQ(n.size(), 3 * 271);
  EXPECT_EQ(n.left(2 * 271), parNevek(2));
  EXPECT_EQ(trimmed(rekord<NevekRekord>(n, 3).Nev), QStringLiteral("Harmadik"));
  ASSERT_EQ(k.size(), 3 * 135);
  // The missing notice 2 is filled with 135 blanks, so the new notice is record 3 like its payer.
  EXPECT_EQ(k.mid(135, 135), QByteArray(135, ' '));
  EXPECT_EQ(trimmed(rekord<Kozl3sorRekord>(k, 3).Kozlemeny), QStringLiteral("Harmadik közlemény"));
}

TEST_F(FelvetTest, ModifyKeepsAmountsDeadlineAndDocumentData) {
  folder.put(kNevekFile, parNevek(3));
  folder.put(kKozl3sorFile, parKozlemenyek(3));
  // Record 2 is the one modified; records 1 and 3 must stay byte for byte.
  aktualis = 2;
  kozl = parKozlemeny(9);  // another payer's notice in the buffer must not be written
  // Stands for the row click, which supplies the notice line; modositas then takes the name and
  // address boxes from the FoAblak callbacks.
  d->kitolt(parFizeto(2), parKozlemeny(2));
  d->modositas();
  EXPECT_EQ(mod, 2);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Címzett módosítása"));
  EXPECT_EQ(d->cmdRogzites->text(), QStringLiteral("&Módosítás"));
  EXPECT_EQ(d->chkTobbFelvetel->text(), QStringLiteral("Több módosítás egymásután"));
  // The boxes come from the payment-slip page; the notice line from the row click.
  EXPECT_EQ(d->txBefizetoNeve->text(), QStringLiteral("Új Név"));
  EXPECT_EQ(d->txtKozlem3sor->text(), QStringLiteral("Közlemény 2"));
  // Each box shows the start of its text.
  for (const QLineEdit* e : d->findChildren<QLineEdit*>())
    EXPECT_EQ(e->cursorPosition(), 0) << e->objectName().toStdString();
  d->txtKozlem3sor->setText("Módosított");
  d->cmdRogzites_Click();
  ASSERT_EQ(msg.shown.size(), 1u);
  EXPECT_EQ(msg.shown[0].title, QStringLiteral("Feladó módosítása"));
  EXPECT_EQ(msg.shown[0].text, QStringLiteral("Biztos mehet \r\nÚJ NÉV\r\n\r\nmódosítása?"));

  const QByteArray n = folder.bytes(kNevekFile), k = folder.bytes(kKozl3sorFile);
  ASSERT_EQ(n.size(), 3 * 271);
  EXPECT_EQ(n.left(271), parNevek(1));
  EXPECT_EQ(n.mid(2 * 271), parNevek(3).mid(2 * 271));
  const auto r = rekord<NevekRekord>(n, 2);
  EXPECT_EQ(trimmed(r.Nev), QStringLiteral("Új Név"));
  EXPECT_EQ(trimmed(r.Nev2), QStringLiteral("Új második"));
  EXPECT_EQ(r.Irsz, QStringLiteral("7621  "));
  // Amounts and payment deadline come from the stored record 2, not from the dialog.
  EXPECT_EQ(r.Osszegek, parFizeto(2).Osszegek);
  EXPECT_EQ(trimmed(r.FizHatIdo), QStringLiteral("2026.12.12"));
  const auto kk = rekord<Kozl3sorRekord>(k, 2);
  EXPECT_EQ(trimmed(kk.Kozlemeny), QStringLiteral("Módosított"));
  Kozl3sorRekord elvart = parKozlemeny(2);
  elvart.Kozlemeny = QStringLiteral("Módosított");
  // Only the notice text changes: the rest of notice 2 is written back as it was, although kozl
  // holds notice 9.
  EXPECT_EQ(hex(k, 135, 135), hex(encodeRecord(elvart)));
  EXPECT_EQ(k.left(135), parKozlemenyek(1));
  // The main window's amount list: the valid amounts in slot order.
  EXPECT_EQ(osszegek, (QStringList{"2000", "52"}));
  EXPECT_EQ(beolvasva, 1);
}

TEST_F(FelvetTest, ModifyWithNoCurrentPayerWritesNothing) {
  // Two whole records and 100 extra bytes, which are fewer than 271, so there is no record 3.
  folder.put(kNevekFile, parNevek(2) + QByteArray(100, 'z'));
  folder.put(kKozl3sorFile, parKozlemenyek(2));
  // No payer, a record number past the whole records, and one far beyond the file: each gives a
  // single error box and writes nothing.
  for (int32_t n : {0, 3, 40000}) {
    aktualis = n;
    msg.shown.clear();
    d->modositas();
    d->cmdRogzites_Click();
    ASSERT_EQ(msg.shown.size(), 1u);
    EXPECT_EQ(msg.shown[0].title, QStringLiteral("Hiba"));
    EXPECT_EQ(msg.shown[0].buttons, MsgButtons::Ok);
  }
  EXPECT_EQ(folder.bytes(kNevekFile), parNevek(2) + QByteArray(100, 'z'));
  EXPECT_EQ(folder.bytes(kKozl3sorFile), parKozlemenyek(2));
  torolt();
  ASSERT_FALSE(d.isNull());
  EXPECT_EQ(beolvasva, 0);
}

TEST_F(FelvetTest, ModifyOfAPayerWithoutNoticePadsTheNoticeFile) {
  folder.put(kNevekFile, parNevek(4));
  folder.put(kKozl3sorFile, parKozlemenyek(1));
  aktualis = 4;
  d->modositas();
  d->chkTobbFelvetel->setChecked(true);
  d->cmdRogzites_Click();
  const QByteArray k = folder.bytes(kKozl3sorFile);
  ASSERT_EQ(k.size(), 4 * 135);
  // Notices 2 and 3 are written as blanks so that payer 4's notice lands at record 4.
  EXPECT_EQ(k.mid(135, 2 * 135), QByteArray(2 * 135, ' '));
  // Several modifies in a row: the dialog stays with its boxes.
  torolt();
  ASSERT_FALSE(d.isNull());
  // With "Több módosítás" checked, the dialog stays and keeps its boxes after the save.
  EXPECT_EQ(d->txBefizetoNeve->text(), QStringLiteral("Új Név"));
}

TEST_F(FelvetTest, ModifyAnsweredNoClosesWithoutWriting) {
  folder.put(kNevekFile, parNevek(1));
  aktualis = 1;
  d->modositas();
  msg.answers = {MsgAnswer::No};
  d->cmdRogzites_Click();
  EXPECT_EQ(folder.bytes(kNevekFile), parNevek(1));
  torolt();
  // In modify mode a No closes the dialog, unlike in add mode.
  EXPECT_TRUE(d.isNull());
}

TEST_F(FelvetTest, UnwritablePayerFileIsReportedAndTheDialogStays) {
  // A folder in the payer file's place: it can be neither opened nor written.
  ASSERT_TRUE(QDir(folder.path()).mkdir(kNevekFile));
  d->ujFelvetel();
  kitolt("Kiss", "Pécs", "Ady tér");
  d->cmdRogzites_Click();
  // The confirmation comes first, then the error; the dialog stays with what was typed.
  ASSERT_EQ(msg.shown.size(), 2u);
  EXPECT_EQ(msg.shown[1].title, QStringLiteral("Hiba"));
  EXPECT_TRUE(msg.shown[1].text.startsWith(QStringLiteral("Az új címzett nem menthető.")));
  EXPECT_EQ(beolvasva, 0);
  torolt();
  ASSERT_FALSE(d.isNull());
  EXPECT_EQ(d->txBefizetoNeve->text(), QStringLiteral("Kiss"));
}

TEST_F(FelvetTest, RowClickFillsTheBoxesAndEnterRunsTheLookupNotTheSave) {
  NevekRekord r = parFizeto(1);
  r.KulfCim = -1;
  r.Irsz = QStringLiteral("12");
  // Encoding and decoding once gives the padded fields a record has when read from the file.
  decodeRecord(encodeRecord(r), r);  // as read from the file
  d->kitolt(r, parKozlemeny(1));
  EXPECT_TRUE(d->chkKulfCim->isChecked());
  // A foreign-address record checks its box, and the postcode is shown with its stored padding.
  EXPECT_EQ(d->txBefizetoIrsz->text(), QStringLiteral("12    "));  // as stored
  EXPECT_EQ(d->txBefizetoNeve->text(), QStringLiteral("Ügyfél 1"));
  EXPECT_EQ(d->txtKozlem3sor->text(), QStringLiteral("Közlemény 1"));

  d->ujFelvetel();
  kitolt("Kiss", "Nincs ilyen", "Ady tér");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  // Enter in the settlement box runs the settlement lookup instead of the save: an unknown
  // settlement empties the box, and no question is asked.
  QApplication::sendEvent(d->txBefizetoCim1, &enter);
  EXPECT_TRUE(d->txBefizetoCim1->text().isEmpty());  // no such settlement: the box is emptied
  EXPECT_TRUE(msg.shown.empty());                    // and nothing was saved
  EXPECT_EQ(folder.bytes(kNevekFile).size(), 0);
}

TEST_F(FelvetTest, KeepOnTopFollowsItsBox) {
  EXPECT_TRUE(d->Legfelül->isChecked());
  d->ujFelvetel();
  EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
  // Unticking the box drops the stay-on-top flag. Qt hides a widget whose window flags change, so
  // the visibility check shows the dialog is shown again.
  d->Legfelül->click();
  EXPECT_FALSE(d->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(d->isVisible());
  // Each box's limit is its field's width in the record: 36, 40, 45, 6, 30 and 20.
  EXPECT_EQ(d->txBefizetoNeve->maxLength(), 36);
  EXPECT_EQ(d->txBefizetoCim1->maxLength(), 40);
  EXPECT_EQ(d->txBefizetoCim2->maxLength(), 45);
  EXPECT_EQ(d->txBefizetoIrsz->maxLength(), 6);
  EXPECT_EQ(d->txBefizAnonosito->maxLength(), 30);
  // No more than the notice field holds: nothing typed is cut at the save without a word.
  EXPECT_EQ(d->txtKozlem3sor->maxLength(), 20);
}

TEST_F(FelvetTest, TitleBarCloseUnloadsTheDialog) {
  d->ujFelvetel();
  d->chkTobbFelvetel->setChecked(true);
  d->Legfelül->setChecked(false);
  // Closing from the title bar deletes the dialog without a reload, just as a finished save does.
  d->close();  // the title bar's close button
  torolt();
  EXPECT_TRUE(d.isNull());
  EXPECT_EQ(beolvasva, 0);
  // The next use starts from the initial states.
  d = new frmFelvet(platform, {nevek, kozl, aktualis, mod}, ablak);
  // A new dialog takes nothing from the closed one: "Több felvétel" unticked, stay-on-top ticked.
  EXPECT_FALSE(d->chkTobbFelvetel->isChecked());
  EXPECT_TRUE(d->Legfelül->isChecked());
}

TEST_F(FelvetTest, TextsTheCodePageCannotHoldAreRefusedByName) {
  folder.put(kNevekFile, parNevek(1));
  folder.put(kKozl3sorFile, parKozlemenyek(1));
  d->ujFelvetel();
  d->show();
  QApplication::setActiveWindow(d);
  kitolt(QStringLiteral("ПЕТРОВ"), QStringLiteral("Pécs"), QStringLiteral("Ady tér"));
  d->txtKozlem3sor->setText(QStringLiteral("Díj ✓"));
  d->cmdRogzites_Click();
  ASSERT_EQ(msg.shown.size(), 1u);
  // Every character the code page lacks is listed, blank-separated, across the boxes: first the
  // name's, then the notice's.
  EXPECT_EQ(msg.shown[0].text, QStringLiteral("A szöveg olyan karaktert tartalmaz, amelyet a program nem tud tárolni: "
                                              "П Е Т Р О В ✓\r\nKérem, írja át vagy törölje ezeket a karaktereket!"));
  EXPECT_EQ(msg.shown[0].title, QStringLiteral("Hiba"));
  // The focus goes to the name box, and neither file is touched.
  EXPECT_TRUE(d->txBefizetoNeve->hasFocus());
  EXPECT_EQ(folder.bytes(kNevekFile), parNevek(1));
  EXPECT_EQ(folder.bytes(kKozl3sorFile), parKozlemenyek(1));

  // Decomposed letters are stored composed; typographic characters of the code page stay.
  msg.shown.clear();
  // Decomposed letters with combining marks, plus typographic characters the code page holds.
  kitolt(QStringLiteral("Go\u0308rgo\u030Bs O\u030Bsz"), QStringLiteral("Pécs"), QStringLiteral("€ „idéző” – ‰"));
  d->txtKozlem3sor->clear();
  d->cmdRogzites_Click();
  // Only the confirmation appears, so these texts are accepted.
  ASSERT_EQ(msg.shown.size(), 1u);  // the question only
  const QByteArray n = folder.bytes(kNevekFile);
  ASSERT_EQ(n.size(), 2 * 271);
  // The expected bytes at the start of the new record's name and street fields.
  EXPECT_EQ(hex(n, 271, 11), "47 f6 72 67 f5 73 20 d5 73 7a 20");
  EXPECT_EQ(hex(n, 271 + NevekRekord::CimAt, 14), "80 20 84 69 64 e9 7a f5 94 20 96 20 89 20");
}

TEST_F(FelvetTest, NoWritesInARunWhoseStartCouldNotReadThePayerFile) {
  folder.put(kNevekFile, parNevek(2));
  folder.put(kKozl3sorFile, parKozlemenyek(2));
  const QString ok = QStringLiteral("A címzettek fájlja nem olvasható.");
  delete d.data();
  // The fifth item is a message from a start that could not read the payer file. The dialog shows
  // it in place of any save.
  d = new frmFelvet(platform, {nevek, kozl, aktualis, mod, &ok}, ablak);
  d->ujFelvetel();
  kitolt("Kiss", "Pécs", "Ady tér");
  d->cmdRogzites_Click();
  ASSERT_EQ(msg.shown.size(), 1u);
  EXPECT_EQ(msg.shown[0].text, ok);
  EXPECT_EQ(folder.bytes(kNevekFile), parNevek(2));
  EXPECT_EQ(folder.bytes(kKozl3sorFile), parKozlemenyek(2));
}

// A failure between the notice and the payer record: both files as before and "nem menthető".
// Where the undo fails too (the notice file replaced by a folder), the message says the save is
// half done, its journal stays and the next save is refused until it is undone.
TEST_F(FelvetTest, ASaveFailingBetweenItsTwoWritesSavesNothing) {
  // visszaSem: the undo fails as well; uj: add or modify, giving four combinations.
  for (const bool visszaSem : {false, true})
    for (const bool uj : {true, false}) {
      SCOPED_TRACE(testing::Message() << visszaSem << uj);
      // Removing the folder clears any journal the previous round left behind.
      QDir(folder.path()).removeRecursively();  // a fresh folder
      QDir().mkpath(folder.path());
      folder.put(kNevekFile, parNevek(3));
      folder.put(kKozl3sorFile, parKozlemenyek(3));
      msg.shown.clear();
      // Called at each save step. Returning false at the payer-record step stops the save after
      // the notice was written, which is why the message names nevek1.dat.
      d->mentesHorog = [&](MentesLepes l) {
        if (l == MentesLepes::Nevek && visszaSem) {  // the notice file's place is taken by a folder
          QFile::remove(folder.file(kKozl3sorFile));
          // With a directory where the notice file stood, the undo cannot write the old notice
          // back.
          QDir(folder.path()).mkdir(kKozl3sorFile);
        }
        return l != MentesLepes::Nevek;
      };
      aktualis = 2;
      uj ? d->ujFelvetel() : d->modositas();
      kitolt("Negyedik", "Pécs", "Ady tér");
      d->txtKozlem3sor->setText("Új közlemény");
      d->cmdRogzites_Click();
      ASSERT_EQ(msg.shown.size(), 2u);
      const QString mi = uj ? QStringLiteral("Az új címzett") : QStringLiteral("A címzett módosítása");
      // The payer file is as before in every case; only the notice file's state differs.
      EXPECT_EQ(folder.bytes(kNevekFile), parNevek(3));
      if (visszaSem) {
        EXPECT_TRUE(msg.shown[1].text.startsWith(mi + (uj ? " felvétele félbemaradt." : " félbemaradt."))) << msg.shown[1].text.toStdString();
        EXPECT_TRUE(folder.exists(kMentesNaploFile));
        // While the journal stands, the next save is refused with its own message.
        d->cmdRogzites_Click();
        ASSERT_EQ(msg.shown.size(), 3u);
        EXPECT_TRUE(msg.shown[2].text.startsWith(QStringLiteral("Egy címzett félbemaradt mentése nem vonható vissza.")));
      } else {
        EXPECT_EQ(msg.shown[1].text, mi + QStringLiteral(" nem menthető.\r\nHiba a(z) nevek1.dat fájl írásakor."));
        EXPECT_EQ(folder.bytes(kKozl3sorFile), parKozlemenyek(3));
        // A successful undo leaves only the two data files, with no journal.
        EXPECT_EQ(folder.entries(), QStringList({kKozl3sorFile, kNevekFile}));
      }
      EXPECT_EQ(beolvasva, 0);
    }
}
