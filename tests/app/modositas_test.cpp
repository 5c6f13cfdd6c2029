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
#include "printing/envelopes/cimkelap.h"
#include "printing/orders/ulaplap.h"
#include "printing/receipts/feladolap.h"
#include "printing/receipts/iratlap.h"
#include "printing/receipts/tertilap.h"
#include "printing/slips/csekklap.h"
#include "payerstore/ugyfeltorles.h"
#include "support/printexpect.h"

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

namespace {
// Message boxes that let the other program act while a question is open.
struct KerdesAlatt : RecordedMessageBoxes {
  std::function<void()> kozben;
  MsgAnswer show(const QString& t, const QString& c, MsgButtons b, MsgIcon i) override {
    if (b == MsgButtons::YesNo && kozben) std::exchange(kozben, {})();
    return RecordedMessageBoxes::show(t, c, b, i);
  }
};
}  // namespace

// Two programs on one folder where no lock keeps the second out (the lock bypassed: a window,
// and the other program's deletion of payer 1 made on the files). Payers 2, 3 and 4 share their
// name and address (a parent paying for three children) and differ in the second name line and
// the identifier. Nothing from a row that the deletion left stale writes, shows or prints the
// payer that moved into its record; checked on the record files and the printed texts.
TEST_F(AblakTest, AStaleRowWritesShowsOrPrintsNoOtherPayer) {
  KerdesAlatt kerdesek;
  platform.messages = &kerdesek;
  nyomtathatoSet();
  QByteArray nevek;
  for (int i = 1; i <= 5; ++i) {
    NevekRekord r = parFizeto(i);
    if (i >= 2 && i <= 4) {
      r.Nev = QStringLiteral("Kiss Anna");
      r.Cim = QStringLiteral("Fő út 1.");
    }
    nevek += encodeRecord(r);
  }
  const QByteArray utanaN = nevek.mid(NevekRekord::Length), utanaK = parKozlemenyek(5).mid(Kozl3sorRekord::Length);
  const auto masikTorol = [this] { ASSERT_TRUE(UgyfelTorles(folder.path(), 1)); };
  constexpr auto osszegek = [](frmLavindor& w) { osszegMentes(w, QStringLiteral("1500")); };
  const auto kattintasUtan = [&](void (*valtoztat)(frmLavindor&)) {
    return [&masikTorol, valtoztat](frmLavindor& w, int sor) {
      w.ListView1_ItemClick(sor);
      masikTorol();
      valtoztat(w);
    };
  };
  const QString szoveg = QStringLiteral(
      "A címzettek listája a beolvasása óta megváltozott: a(z) %1. rekordban már nem a listában kiválasztott címzett "
      "(%2) áll. Lehet, hogy a program egy másik példánya is dolgozik ebben a mappában.\r\n");
  const QString nemIrt = QStringLiteral("A program nem írt semmit, és a listát újra beolvasta: válassza ki újra a címzettet.");
  const QString nemToltott = QStringLiteral(
      "A program a címzett adatait nem töltötte be, és a listát újra beolvasta: válassza ki újra a címzettet.");
  const struct {
    const char* mi;
    int sor;  // the row acted on (payer sor + 1 when the list was read)
    std::function<void(frmLavindor&, int)> tesz;
    QString vege;
  } esetek[] = {
      {"the amounts", 2, kattintasUtan(+osszegek), nemIrt},
      {"the modify", 2, kattintasUtan(modositas), nemIrt},
      {"the deletion", 2, kattintasUtan(+[](frmLavindor& w) { w.cmdDel_Click(); }), nemIrt},
      {"the deletion answered after the other's deletion", 2,
       [&](frmLavindor& w, int sor) {
         w.ListView1_ItemClick(sor);
         kerdesek.kozben = masikTorol;
         w.cmdDel_Click();
         EXPECT_TRUE(kerdesek.shown.front().text.contains(QStringLiteral("KISS ANNA")));
       },
       nemIrt},
      {"the cash-on-delivery addressee swap", 2,
       kattintasUtan(+[](frmLavindor& w) { w.ulapLap->chkCimzettCsereUlap->setValue(1); }), nemToltott},
      {"the label page's tick of the payer", 2,
       kattintasUtan(+[](frmLavindor& w) {
         w.cimkeLap->chkCimke1[1]->setValue(1);
         EXPECT_EQ(w.cimkeLap->chkCimke1[1]->value(), 0);
         EXPECT_EQ(w.cimkeLap->chkCimke1[1]->text(), QStringLiteral("1"));
       }),
       nemToltott},
      {"a row click, the same name and address in the record", 2,
       [&](frmLavindor& w, int sor) {
         masikTorol();
         w.ListView1_ItemClick(sor);
       },
       nemToltott},
      {"a row click beyond the file", 4,
       [&](frmLavindor& w, int sor) {
         masikTorol();
         w.ListView1_ItemClick(sor);
       },
       nemToltott},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.mi);
    folder.put(kNevekFile, nevek);
    folder.put(kKozl3sorFile, parKozlemenyek(5));
    auto w = indit();
    kerdesek.shown.clear();
    nyomtato.clearLog();
    e.tesz(*w, e.sor);
    EXPECT_TRUE(folder.bytes(kNevekFile) == utanaN);
    EXPECT_TRUE(folder.bytes(kKozl3sorFile) == utanaK);
    const int n = e.sor + 1;
    EXPECT_EQ(kerdesek.shown.empty() ? QString() : kerdesek.shown.back().text,
              szoveg.arg(n).arg(n <= 4 && n >= 2 ? QStringLiteral("Kiss Anna") : QStringLiteral("Ügyfél %1").arg(n)) +
                  e.vege);
    EXPECT_EQ(w->lista->sorokSzama(), 4);  // read again
    EXPECT_EQ(w->aktualisRekord(), 0);
    // No page shows, and no print prints, the payer now in the row's record.
    w->SSTab1->setCurrentIndex(0);
    w->cmdPrint_Click();
    for (const PrintedDocument& d : nyomtato.documents())
      for (const QString& masik : {QStringLiteral("Második sor %1").arg(n + 1), QStringLiteral("AZ%1").arg(n + 1)})
        EXPECT_FALSE(printed::contains(d.texts(), masik)) << masik.toStdString();
    EXPECT_TRUE(w->csekkLap->txNev->text().isEmpty());
  }
  // A row read afresh is changed, twice in a row: the row follows the payer it saved.
  auto w = indit();
  w->ListView1_ItemClick(3);
  modositas(*w);
  modositas(*w);
  EXPECT_EQ(trimmed(rekord<NevekRekord>(folder.bytes(kNevekFile), 4).Nev), QStringLiteral("Ügyfél 5 Jr. Jr."));
}
