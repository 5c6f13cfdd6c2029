// The main window on common screens: its frame stays inside the screen's free area; from the
// window's design size (1440 x 734) up every page shows whole, with no scroll bar, and every
// tab whole with no arrows; on smaller
// screens the boxes beside the form pictures narrow down to what their usual values need, the
// page area scrolls and the tab bar shows its arrows, so every page and the print controls
// stay reachable. Writes <build>/screenshots/ablak-<width>x<height>-lap<n>.png: every page at
// 1440 x 734, 1536 x 864 and 1600 x 900, the return-receipt page at 1366 x 768 and 1280 x 720,
// each the window drawn where it stands on a screen of that size.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "ablakfixture.h"
#include "common/mmkep.h"
#include "printing/receipts/tertilap.h"
#include "payerstore/fizetok.h"
#include "payerwindows/fizetolista.h"

namespace {

struct Kepernyo {
  QRect szabad;  // the free area: the screen without its panel
  bool vanHely;  // the designed window fits
  QSize ablak;   // the window made this size after start-up (none: as start-up fits it)
};

void PrintTo(const Kepernyo& k, std::ostream* os) {
  *os << k.szabad.width() << "x" << k.szabad.height() << "+" << k.szabad.x() << "+" << k.szabad.y();
  if (k.ablak.isValid()) *os << " window " << k.ablak.width() << "x" << k.ablak.height();
}

// The widget's rectangle in the window's coordinates lies inside the window.
bool ablakban(const QWidget* w, const QWidget* c) {
  return w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size()));
}

// The line boxes beside a page's form picture (not on it, nor of a fixed width) with the width
// their usual value needs: a post office name in the post office boxes, a street address in the
// envelope's lines, else an identifier of 15 characters.
std::vector<std::pair<const QLineEdit*, int>> mellettiDobozok(const QWidget* lap) {
  std::vector<std::pair<const QLineEdit*, int>> d;
  for (const QLineEdit* e : lap->findChildren<QLineEdit*>()) {
    bool kepen = false;
    for (const QWidget* p = e->parentWidget(); p != lap; p = p->parentWidget())
      kepen = kepen || dynamic_cast<const MmKep*>(p) || qobject_cast<const QComboBox*>(p);
    if (kepen || !e->isVisibleTo(lap) || e->maximumWidth() < QWIDGETSIZE_MAX) continue;
    const bool posta = e->objectName() == QLatin1String("txtTertiPosta") || e->objectName() == QLatin1String("txtIratFelvPosta");
    const bool boritek = e->objectName().startsWith(QLatin1String("txtBoritek")) || e->objectName() == QLatin1String("txtFelado5mezo");
    const QString minta = posta     ? QStringLiteral("Jászfelsőszentgyörgy")
                          : boritek ? QStringLiteral("Kossuth Lajos utca 117.")
                                    : QStringLiteral("AZ-123456789012");
    d.emplace_back(e, e->fontMetrics().horizontalAdvance(minta) + 6);
  }
  return d;
}

// The window fitted to the screen, or made the size asked on a large one.
void elhelyez(frmLavindor& w, const Kepernyo& k) {
  w.kepernyohozIgazit(k.szabad);
  if (k.ablak.isValid()) w.resize(k.ablak);
  QApplication::processEvents();
}

// A tab is in sight and wide enough for its whole caption.
bool fulLathato(QTabBar* b, int i) {
  const QRect r = b->tabRect(i);
  return b->rect().contains(r) && r.width() >= b->fontMetrics().horizontalAdvance(b->tabText(i));
}

class KepernyoMeret : public AblakTest, public ::testing::WithParamInterface<Kepernyo> {};

TEST_P(KepernyoMeret, TheFrameStaysInsideTheFreeAreaAndEveryPageIsReachable) {
  const Kepernyo k = GetParam();
  auto w = indit();
  w->show();
  // Start-up fits it into the screen it opens on.
  EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
  elhelyez(*w, k);
  if (!k.ablak.isValid()) {
    const QRect f = w->frameGeometry();
    EXPECT_TRUE(k.szabad.contains(f)) << f.width() << "x" << f.height() << "+" << f.x() << "+" << f.y();
  }
  if (k.vanHely) {
    EXPECT_TRUE(w->height() >= 711 && w->width() >= 1440);
  }
  // The print and payer controls are whole inside the window.
  const QWidget* vezerlok[] = {w->cmdPrint, w->cmdRogzit, w->cmdOsszegek, w->OpOrientacioFekvo, w->lista->ListView1};
  for (const QWidget* c : vezerlok)
    EXPECT_TRUE(ablakban(w.get(), c)) << c->objectName().toStdString();
  QTabBar* fulek = w->SSTab1->tabBar();
  for (int lap = 0; lap < 8; ++lap) {
    w->SSTab1->setCurrentIndex(lap);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(fulLathato(fulek, lap)) << lap;
    // From the design size up every tab is whole in sight, with no arrows.
    for (int ful = 0; k.vanHely && ful < 8; ++ful) EXPECT_TRUE(fulLathato(fulek, ful)) << lap << " " << ful;
    for (const QToolButton* nyil : fulek->findChildren<QToolButton*>())
      EXPECT_FALSE(k.vanHely && nyil->isVisible()) << lap << " " << fulek->width() << " < " << fulek->sizeHint().width();
    auto* gorgo = qobject_cast<QScrollArea*>(w->SSTab1->currentWidget());
    ASSERT_TRUE(gorgo);
    const QWidget* oldal = gorgo->widget();
    // The boxes beside the picture never narrower than their usual values.
    for (const auto& [doboz, kell] : mellettiDobozok(oldal))
      EXPECT_GE(doboz->width(), kell) << lap << " " << doboz->objectName().toStdString();
    if (k.vanHely) {
      // No scroll bar, and every control of the page whole in sight.
      EXPECT_TRUE(gorgo->horizontalScrollBar()->maximum() == 0 && gorgo->verticalScrollBar()->maximum() == 0)
          << lap << ": page " << oldal->width() << "x" << oldal->height() << " in " << gorgo->viewport()->width()
          << "x" << gorgo->viewport()->height();
      const QRect latszik = gorgo->viewport()->rect();
      for (const QWidget* c : oldal->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(oldal) || c->size().isEmpty()) continue;
        const QRect r(c->mapTo(gorgo->viewport(), QPoint(0, 0)), c->size());
        EXPECT_TRUE(latszik.contains(r)) << lap << " " << c->objectName().toStdString() << " "
                                         << c->metaObject()->className();
      }
    } else {
      // A page wider than its area scrolls.
      EXPECT_GE(oldal->width(), oldal->minimumSizeHint().width()) << lap << " " << gorgo->viewport()->width();
      EXPECT_EQ(gorgo->horizontalScrollBar()->maximum() > 0, oldal->minimumSizeHint().width() > gorgo->viewport()->width())
          << lap;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, KepernyoMeret,
                         ::testing::Values(Kepernyo{QRect(0, 0, 1280, 690), false, {}},     // 1280 x 720, panel below
                                           Kepernyo{QRect(0, 28, 1366, 740), false, {}},    // 1366 x 768, panel above
                                           Kepernyo{QRect(0, 0, 1280, 1024), false, {}},    // 1280 x 1024
                                           Kepernyo{QRect(0, 0, 1920, 1050), true, QSize(1440, 734)},  // the design size
                                           Kepernyo{QRect(0, 0, 1536, 834), true, {}},      // 1920 x 1080 at 125 %
                                           Kepernyo{QRect(0, 0, 1600, 870), true, {}},      // 1600 x 900
                                           Kepernyo{QRect(0, 0, 1600, 1170), true, {}},     // 1600 x 1200
                                           Kepernyo{QRect(1920, 0, 1920, 1050), true, {}}));  // a second, wide screen

TEST_F(AblakTest, Screenshots) {
  kepek();
  NevekRekord azonositoval;
  decodeRecord(fizetoRekord({"Kovács Péter", "Hódmezővásárhely", "Kossuth Lajos utca 117.", "6800"}), azonositoval);
  azonositoval.BefizAzonosito = QStringLiteral("AZ-123456789012");
  folder.put(kNevekFile, encodeRecord(azonositoval) + fizetoRekord({"Nagy Anna", "Pécs", "Király u. 3.", "7621"}));
  const QString cel = QStringLiteral(LAVINDOR_BINARY_DIR "/screenshots");
  ASSERT_TRUE(QDir().mkpath(cel));
  auto w = indit();
  w->show();
  w->ListView1_ItemClick(0);
  w->tertiLap->txtTertiPosta->setText(QStringLiteral("Jászfelsőszentgyörgy"));
  w->tertiLap->txtTertiDatum->setText(QStringLiteral("2026. 12. 09."));
  const std::pair<QSize, Kepernyo> meretek[] = {
      {QSize(1920, 1080), {QRect(0, 0, 1920, 1050), true, QSize(1440, 734)}},
      {QSize(1536, 864), {QRect(0, 0, 1536, 834), true, {}}},
      {QSize(1600, 900), {QRect(0, 0, 1600, 870), true, {}}},
      {QSize(1366, 768), {QRect(0, 0, 1366, 738), false, {}}},
      {QSize(1280, 720), {QRect(0, 0, 1280, 690), false, {}}}};
  for (const auto& [kepernyo, k] : meretek) {
    elhelyez(*w, k);
    // The window's size names the design-size pictures, the screen's the others.
    const QSize nev = k.ablak.isValid() ? k.ablak : kepernyo;
    for (int lap = 0; lap < 8; ++lap) {
      if (!k.vanHely && lap != 1) continue;
      w->SSTab1->setCurrentIndex(lap);
      QApplication::processEvents();
      QImage kep(kepernyo, QImage::Format_RGB32);  // the screen, its panel darker
      kep.fill(QColor(30, 30, 30));
      QPainter p(&kep);
      p.fillRect(w->frameGeometry(), QColor(200, 200, 200));
      p.drawPixmap(w->geometry().topLeft(), w->grab());
      p.end();
      EXPECT_TRUE(kep.save(QStringLiteral("%1/ablak-%2x%3-lap%4.png").arg(cel).arg(nev.width()).arg(nev.height()).arg(lap)));
    }
  }
}

}  // namespace
