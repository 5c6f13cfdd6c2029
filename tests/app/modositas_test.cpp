// After "Módosítás" saved the current payer, the pages show the saved payer, as a click on its
// row would; what the user typed into the pages' own boxes stays. A change from a row that
// another program's deletion left stale writes nothing into another payer.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "ablakfixture.h"
#include "common/tricheckbox.h"
#include "payerstore/fizetok.h"
#include "payerstore/parok.h"
#include "payerwindows/fizetolista.h"
#include "payerwindows/frmfelvet.h"
#include "payerwindows/frmosszegek.h"
#include "printing/receipts/feladolap.h"
#include "printing/receipts/iratlap.h"
#include "printing/receipts/tertilap.h"
#include "printing/slips/csekklap.h"

TEST_F(AblakTest, PagesShowThePayerSavedByTheModify) {
  folder.put(kNevekFile, fizetokFajl({{"Kovács Péter", "Győr", "Fő út 1.", "9021"}}));
  auto w = indit();
  w->ListView1_ItemClick(0);
  w->csekkLap->txOsszeg->setEditText(QStringLiteral("1500"));
  w->tertiLap->txtTertiPosta->setText(QStringLiteral("Győr 1"));
  w->tertiLap->chkTPri->setValue(1);
  w->cmdModosit_Click();
  frmFelvet* d = w->felvet();
  d->txBefizetoNeve->setText(QStringLiteral("Kovács Pál"));
  d->txBefizetoCim1->setText(QStringLiteral("Pécs"));
  d->cmdRogzites_Click();
  EXPECT_EQ(w->csekkLap->txNev->text(), QStringLiteral("Kovács Pál"));
  EXPECT_EQ(w->tertiLap->txNev2->text(), QStringLiteral("Kovács Pál"));
  EXPECT_EQ(w->feladoLap->txNev3->text(), QStringLiteral("Kovács Pál"));
  EXPECT_EQ(w->iratLap->txtIratCimzettNev->text().trimmed(), QStringLiteral("Kovács Pál"));  // as stored
  EXPECT_EQ(w->iratLap->txtIratCimzettHelyseg->text().trimmed(), QStringLiteral("Pécs"));
  // The pages' own boxes keep what was typed.
  EXPECT_EQ(w->csekkLap->txOsszeg->currentText(), QStringLiteral("1500"));
  EXPECT_EQ(w->tertiLap->txtTertiPosta->text(), QStringLiteral("Győr 1"));
  EXPECT_EQ(w->tertiLap->chkTPri->value(), 1);
}

static void modositas(frmLavindor& w) {
  w.cmdModosit_Click();
  w.felvet()->chkTobbFelvetel->setChecked(true);
  w.felvet()->txBefizetoNeve->setText(w.felvet()->txBefizetoNeve->text() + QStringLiteral(" Jr."));
  w.felvet()->cmdRogzites_Click();
}

// Two programs on one folder where the lock does not reach between them (sshfs, gvfs; here two
// windows, neither holding it): the amounts, a modify and a deletion from a stale row.
TEST_F(AblakTest, AChangeFromAStaleRowWritesNothingIntoAnotherPayer) {
  const std::pair<const char*, void (*)(frmLavindor&)> esetek[] = {
      {"the amounts",
       [](frmLavindor& w) {
         QTimer::singleShot(0, [] {
           auto* d = dynamic_cast<frmOsszegek*>(QApplication::activeModalWidget());
           d->Text1->setText(QStringLiteral("1500"));
           d->cmdRogzit_Click();
           d->close();
         });
         w.cmdOsszegek_Click();
       }},
      {"the modify", modositas},
      {"the deletion", [](frmLavindor& w) { w.cmdDel_Click(); }},
  };
  for (int i = 0; i < 6; ++i) {
    const auto& [mi, valtoztat] = esetek[i / 2];
    const int sor = 3 + i % 2;  // payer 4's row, payer 5's (beyond the file now)
    SCOPED_TRACE(mi + std::to_string(sor));
    folder.put(kNevekFile, parNevek(5));
    folder.put(kKozl3sorFile, parKozlemenyek(5));
    auto w = indit();
    {  // the other program deletes payer 1 and exits: record 4 holds payer 5
      Allapot a;
      frmLavindor masik(platform, a);
      masik.ListView1_ItemClick(0);
      masik.cmdDel_Click();
    }
    uzenetek.shown.clear();
    w->ListView1_ItemClick(sor);  // a row of the list read before
    valtoztat(*w);
    EXPECT_TRUE(folder.bytes(kNevekFile) == parNevek(5).mid(NevekRekord::Length));
    EXPECT_TRUE(folder.bytes(kKozl3sorFile) == parKozlemenyek(5).mid(Kozl3sorRekord::Length));
    ASSERT_FALSE(uzenetek.shown.empty());
    EXPECT_TRUE(uzenetek.shown.back().text.startsWith(
        QStringLiteral("A címzettek listája a beolvasása óta megváltozott: a(z) %1. rekordban már nem a listában "
                       "kiválasztott címzett (Ügyfél %1) áll. Lehet, hogy a program egy másik példánya is dolgozik "
                       "ebben a mappában.")
            .arg(sor + 1)))
        << uzenetek.shown.back().text.toStdString();
    EXPECT_EQ(w->lista->sorokSzama(), 4);  // read again
  }
  // A row read afresh is changed, twice in a row: the row follows the payer it saved.
  auto w = indit();
  w->ListView1_ItemClick(3);
  modositas(*w);
  modositas(*w);
  EXPECT_EQ(trimmed(rekord<NevekRekord>(folder.bytes(kNevekFile), 4).Nev), QStringLiteral("Ügyfél 5 Jr. Jr."));
}
