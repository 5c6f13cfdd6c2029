// Two programs on one folder where the lock does not reach between them (sshfs, gvfs; here two
// windows, neither holding it): a change from a row that the other's deletion left stale writes
// nothing into another payer, says that the list changed, and reads the list again.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "ablakfixture.h"
#include "payerstore/parok.h"
#include "payerwindows/fizetolista.h"
#include "payerwindows/frmfelvet.h"
#include "payerwindows/frmosszegek.h"

namespace {
void modositas(frmLavindor& w) {
  w.cmdModosit_Click();
  w.felvet()->chkTobbFelvetel->setChecked(true);
  w.felvet()->txBefizetoNeve->setText(w.felvet()->txBefizetoNeve->text() + QStringLiteral(" Jr."));
  w.felvet()->cmdRogzites_Click();
}
}  // namespace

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
  for (const auto& [mi, valtoztat] : esetek) {
    SCOPED_TRACE(mi);
    folder.put(kNevekFile, parNevek(5));
    folder.put(kKozl3sorFile, parKozlemenyek(5));
    auto w = indit();
    {  // the other program deletes payer 1 and exits: record 4 holds payer 5
      Allapot a;
      frmLavindor masik(platform, a);
      masik.ListView1_ItemClick(0);
      masik.cmdDel_Click();
    }
    const QByteArray nevek = folder.bytes(kNevekFile), kozl = folder.bytes(kKozl3sorFile);
    uzenetek.shown.clear();
    w->ListView1_ItemClick(3);  // payer 4's row of the list read before
    valtoztat(*w);
    EXPECT_TRUE(folder.bytes(kNevekFile) == nevek && nevek == parNevek(5).mid(NevekRekord::Length));
    EXPECT_TRUE(folder.bytes(kKozl3sorFile) == kozl);
    ASSERT_FALSE(uzenetek.shown.empty());
    EXPECT_EQ(uzenetek.shown.back().text.toStdString(),
              QStringLiteral("A címzettek listája a beolvasása óta megváltozott: a(z) 4. rekordban már nem a listában "
                             "kiválasztott címzett (Ügyfél 4) áll. Lehet, hogy a program egy másik példánya is "
                             "dolgozik ebben a mappában.\r\nA program nem írt semmit, és a listát újra beolvasta: "
                             "válassza ki újra a címzettet.")
                  .toStdString());
    EXPECT_EQ(w->lista->sorokSzama(), 4);
    EXPECT_EQ(w->aktualisRekord(), 0);
  }
  // A row read afresh is changed, twice in a row: the row follows the payer it saved.
  auto w = indit();
  w->ListView1_ItemClick(3);
  modositas(*w);
  modositas(*w);
  EXPECT_EQ(trimmed(rekord<NevekRekord>(folder.bytes(kNevekFile), 4).Nev), QStringLiteral("Ügyfél 5 Jr. Jr."));
}
