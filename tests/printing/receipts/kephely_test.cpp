// The overlays of the receipt pages stand on the boxes of their form pictures (millimetres of
// the form), the domestic return receipt's texts and the official receipt's code where the
// factory layout prints them, and fold away while a lying picture shows, keeping the page's
// own visibility.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTransform>

#include "common/tricheckbox.h"
#include "lapfixture.h"
#include "layouts/factory.h"
#include "printing/common/nyomatkep.h"
#include "printing/receipts/feladolap.h"
#include "printing/receipts/iratlap.h"
#include "printing/receipts/tertilap.h"

namespace {

// Where an overlay stands on a form `widthMm` wide, in millimetres.
QRectF mm(const MmKep* k, const QWidget* w, double widthMm) {
  const QRect p = k->pictureRect();
  const double s = p.width() / widthMm;
  const QRect g = w->geometry();
  return {(g.x() - p.x()) / s, (g.y() - p.y()) / s, g.width() / s, g.height() / s};
}

::testing::AssertionResult within(const QRectF& inner, const QRectF& outer) {
  if (outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << inner.x() << ", " << inner.y() << ", " << inner.width() << ", "
                                       << inner.height() << ") is not within (" << outer.x() << ", " << outer.y()
                                       << ", " << outer.width() << ", " << outer.height() << ")";
}

QImage kep(int w, int h) {
  QImage k(w, h, QImage::Format_RGB32);
  k.fill(Qt::white);
  return k;
}

using KepHelyTest = LapFixture;

// Twips of the card's 9555-twip-wide picture box in millimetres of the 165 mm card.
QRectF tw(int left, int top, int width, int height) {
  const double k = 165.0 / 9555.0;
  return {left * k, top * k, width * k, height * k};
}

// The domestic card's texts stand where the factory layout prints them on the card: the return
// address, the item identifier and the recipient (a framed box 1 mm, the frameless name box
// half a millimetre before its text); the marks keep the card's places.
TEST_F(KepHelyTest, DomesticCardsTextsWhereTheFactoryLayoutPrintsThem) {
  TertiLap p(platform, layouts);
  p.show();
  SetTertiRekord t;
  applyFactory(t, tertiFactory());
  t.TertiVisszakuldNev = QStringLiteral("N");
  t.TertiVisszakuldCim1 = QStringLiteral("C1");
  t.TertiVisszakuldCim2 = QStringLiteral("C2");
  t.TertiVisszakuldIrsz = QStringLiteral("I");
  TertiAdatok a;
  a.txNev2 = QStringLiteral("A");
  a.txCim2_1 = QStringLiteral("B");
  a.txCim2_2 = QStringLiteral("C");
  a.txKudemenyAzonosito = QStringLiteral("K");
  const PrintedPage nyomat = nyomatFelvetel([&](PrintJob& j) { TertiFekvoKartya(j, a, t); });
  const MmKep* k = p.Picture3;
  const std::tuple<const QWidget*, const char*, double> helyek[] = {
      {p.lbSajatNev2, "N", 0.5},    {p.lbSajatCim2_1, "C1", 0}, {p.lbSajatCim2_2, "C2", 0},
      {p.lbSajatIrsz, "I", 0},      {p.txKudemenyAzonosito, "K", 1}, {p.txNev2, "A", 1},
      {p.txCim2_1, "B", 1},         {p.txCim2_2, "C", 1}};
  for (const auto& [w, szoveg, beljebb] : helyek) {
    SCOPED_TRACE(szoveg);
    const PrintedText* n = nyomatSzoveg(nyomat, QString::fromLatin1(szoveg));
    ASSERT_NE(n, nullptr);
    const QRectF r = mm(k, w, 165);
    EXPECT_NEAR(r.x() + beljebb, n->x, 0.35);
    EXPECT_NEAR(r.y(), n->y, 0.35);
  }
  EXPECT_FALSE(p.lbSajatCim2_1->geometry().intersects(p.lbSajatNev2->geometry()));
  EXPECT_FALSE(p.txCim2_1->geometry().intersects(p.txNev2->geometry()));
  const double jelX[3] = {128.0, 138.3, 148.7};
  for (int i = 0; i < 3; ++i) {
    const QRectF j = mm(k, p.lbX[size_t(6 + i)], 165);
    EXPECT_NEAR(j.x(), jelX[i], 0.35) << 6 + i;
    EXPECT_NEAR(j.y(), 17.1, 0.35) << 6 + i;
  }
  EXPECT_TRUE(within(mm(k, p.chkTPri, 165), tw(7410, 1290, 240, 240)));
  EXPECT_TRUE(within(mm(k, p.chkTUv, 165), tw(8610, 1290, 240, 240)));
  // The international card keeps its places.
  p.opBelfold[1]->click();
  EXPECT_TRUE(within(mm(k, p.lbSajatNev2, 165), tw(4950, 2900, 3650, 260)));
  EXPECT_TRUE(within(mm(k, p.lbX[6], 165), tw(2400, 2430, 232, 232)));
}

TEST_F(KepHelyTest, PostingReceiptMarksOnTheSpecialServiceBoxes) {
  FeladoLap p(platform, layouts);
  p.show();
  for (int i = 0; i <= 5; ++i)
    EXPECT_TRUE(within(mm(p.preview, p.lbX[size_t(i)], 165), {116.0 + 6 * i, 24, 4, 4})) << i;
}

// The code shows where the factory layout prints it on the form, while it is printed.
TEST_F(KepHelyTest, CodeShowsWhereItIsPrinted) {
  IratLap p(platform, layouts);
  p.show();
  SetIrat2Rekord r;
  applyFactory(r, irat2Factory());
  IratAdatok a;
  a.chkVkod = 1;
  a.lbVkod = QStringLiteral("12/2026");
  const PrintedPage nyomat = nyomatFelvetel([&](PrintJob& j) { IratAlloLap(j, a, r); });
  const PrintedText* kod = nyomatSzoveg(nyomat, a.lbVkod);
  ASSERT_NE(kod, nullptr);
  const QRectF hely = mm(p.preview, p.lbVkod, 165);
  EXPECT_NEAR(hely.x(), kod->x - IratAlloForma().x(), 0.35);
  EXPECT_NEAR(hely.y(), kod->y - IratAlloForma().y(), 0.35);
}

// The international card moves and widens the recipient, the item identifier and the service
// boxes.
TEST_F(KepHelyTest, InternationalCardsBoxesStandOnTheCard) {
  TertiLap p(platform, layouts);
  p.show();
  const MmKep* k = p.Picture3;
  for (QWidget* w : std::initializer_list<QWidget*>{p.txKudemenyAzonosito, p.txNev2, p.txCim2_1, p.txCim2_2, p.chkTPri,
                                                    p.chkTSk, p.chkTUv})
    EXPECT_EQ(w->parentWidget(), k) << w->objectName().toStdString();
  p.opBelfold[1]->click();
  EXPECT_TRUE(within(mm(k, p.txKudemenyAzonosito, 165), tw(840, 780, 3705, 285)));
  EXPECT_TRUE(within(mm(k, p.txCim2_1, 165), tw(840, 1650, 3705, 285)));
  EXPECT_TRUE(within(mm(k, p.chkTSk, 165), tw(600, 3120, 240, 240)));
  EXPECT_TRUE(within(mm(k, p.chkLevel, 165), tw(600, 2460, 240, 240)));
  EXPECT_FALSE(p.txCim2_1->geometry().intersects(p.txNev2->geometry()));
  EXPECT_FALSE(p.chkTSk->geometry().intersects(p.chkTUv->geometry()));
}

TEST_F(KepHelyTest, LyingCardKeepsTheBoxesUsableOnTheirPlaces) {
  TertiLap p(platform, layouts);
  p.show();
  p.setPreview(kep(660, 420));
  const QRect nev = p.txNev2->geometry();
  p.setPreview(kep(660, 420).transformed(QTransform().rotate(90)));
  EXPECT_EQ(p.txNev2->geometry(), nev);
  EXPECT_NE(p.txNev2->focusPolicy(), Qt::NoFocus);
}

TEST_F(KepHelyTest, LyingReceiptFoldsTheMarksUntilTheStandingOneReturns) {
  FeladoLap p(platform, layouts);
  p.show();
  p.setPreview(kep(660, 480));
  p.setPreview(kep(660, 480).transformed(QTransform().rotate(90)));
  EXPECT_TRUE(p.preview->lying());
  // A mark shown meanwhile waits for the standing receipt.
  p.lbX[0]->show();
  EXPECT_TRUE(p.lbX[0]->geometry().isEmpty());
  p.setPreview(kep(660, 480));
  EXPECT_FALSE(p.lbX[0]->isHidden());
  EXPECT_FALSE(p.lbX[0]->geometry().isEmpty());
  EXPECT_TRUE(p.lbX[1]->isHidden());
}

}  // namespace
