// Two programs on one folder where the lock does not reach between them (sshfs, gvfs; here two
// windows, neither holding the lock): a change made from a row that the other program's deletion
// left stale writes nothing into another payer, says that the list changed since it was read, and
// reads the list again. A row read afresh is changed as before.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <functional>

#include "ablakfixture.h"
#include "payerstore/parok.h"
#include "payerwindows/fizetolista.h"
#include "payerwindows/frmfelvet.h"
#include "payerwindows/frmosszegek.h"

namespace {

// The amounts dialog's add of 1500, from the main window's button.
void osszegRogzites(frmLavindor& w) {
  QTimer::singleShot(0, [] {
    auto* d = dynamic_cast<frmOsszegek*>(QApplication::activeModalWidget());
    if (!d) return;
    d->Text1->setText(QStringLiteral("1500"));
    d->cmdRogzit_Click();
    if (d->isVisible()) d->close();
  });
  w.cmdOsszegek_Click();
}

void modositas(frmLavindor& w) {
  w.cmdModosit_Click();
  frmFelvet* d = w.felvet();
  d->chkTobbFelvetel->setChecked(true);
  d->txBefizetoNeve->setText(d->txBefizetoNeve->text() + QStringLiteral(" Jr."));
  d->cmdRogzites_Click();
}

}  // namespace

TEST_F(AblakTest, AChangeFromAStaleRowWritesNothingIntoAnotherPayer) {
  const std::pair<const char*, std::function<void(frmLavindor&)>> esetek[] = {
      {"the amounts", osszegRogzites},
      {"the modify", modositas},
      {"the deletion", [](frmLavindor& w) { w.cmdDel_Click(); }},
  };
  for (const auto& [mi, valtoztat] : esetek) {
    SCOPED_TRACE(mi);
    folder.put(kNevekFile, parNevek(5));
    folder.put(kKozl3sorFile, parKozlemenyek(5));
    auto w = indit();
    {
      // The program on the other computer deletes payer 1 and exits: payer 5 is record 4 now.
      Allapot masikAllapot;
      frmLavindor masik(platform, masikAllapot);
      masik.ListView1_ItemClick(0);
      masik.cmdDel_Click();
    }
    const QByteArray nevek = folder.bytes(kNevekFile), kozl = folder.bytes(kKozl3sorFile);
    ASSERT_EQ(nevek, parNevek(5).mid(NevekRekord::Length));
    uzenetek.shown.clear();
    w->ListView1_ItemClick(3);  // the row of payer 4, from the list read before
    valtoztat(*w);
    EXPECT_TRUE(folder.bytes(kNevekFile) == nevek);
    EXPECT_TRUE(folder.bytes(kKozl3sorFile) == kozl);
    ASSERT_FALSE(uzenetek.shown.empty());
    EXPECT_EQ(uzenetek.shown.back().text.toStdString(),
              QStringLiteral("A címzettek listája a beolvasása óta megváltozott: a(z) 4. rekordban már nem a listában "
                             "kiválasztott címzett (%1) áll. Lehet, hogy a program egy másik példánya is dolgozik "
                             "ebben a mappában.\r\nA program nem írt semmit, és a listát újra beolvasta: válassza ki "
                             "újra a címzettet.")
                  .arg(trimmed(parFizeto(4).Nev))
                  .toStdString());
    EXPECT_EQ(w->lista->sorokSzama(), 4);
    EXPECT_EQ(w->aktualisRekord(), 0);
  }
  // The list read again: its row 4 is payer 5, modified twice in a row (the row follows the
  // payer saved), then given an amount.
  auto w = indit();
  w->ListView1_ItemClick(3);
  modositas(*w);
  modositas(*w);
  osszegRogzites(*w);
  NevekRekord r;
  decodeRecord(folder.bytes(kNevekFile).mid(3 * NevekRekord::Length), r);
  EXPECT_EQ(trimmed(r.Nev).toStdString(), (trimmed(parFizeto(5).Nev) + QStringLiteral(" Jr. Jr.")).toStdString());
  EXPECT_EQ(r.Osszegek[1], 1500);  // the first empty slot
}
