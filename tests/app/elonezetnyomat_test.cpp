// Every page's form picture against its print, for one payer with a long address and a usual
// identifier: a box on the picture that shows the payer holds a text the print puts on paper,
// and every payer text the print puts on paper stands on the picture; a filled box shows the
// start of its text, a caption its whole text (the words of an amount typed on the page just
// shown too); the label page's lines stand where the label printer places them. On the receipt
// pages, with the factory layout, each payer text stands in a box of the drawn form, over no
// line of it, as wide as it prints, and no two texts overlap; so does every text of the money
// order and the cash-on-delivery form but the "X" marks, in either feed, by the ink of its line.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>

#include "ablakfixture.h"
#include "common/mmkep.h"
#include "common/qtprinter.h"
#include "payerstore/fizetok.h"
#include "common/tricheckbox.h"
#include "printing/envelopes/cimkelap.h"
#include "printing/orders/rcsekklap.h"
#include "printing/orders/ulaplap.h"
#include "printing/receipts/iratlap.h"
#include "printing/receipts/tertilap.h"

namespace {

// The boxes and captions over a page's form pictures, each with its text.
std::vector<std::pair<const QWidget*, QString>> kepenLevok(const QWidget* lap) {
  std::vector<std::pair<const QWidget*, QString>> r;
  for (const QWidget* c : lap->findChildren<QWidget*>()) {
    bool kepen = false;
    for (const QWidget* p = c->parentWidget(); p && p != lap; p = p->parentWidget())
      kepen = kepen || dynamic_cast<const MmKep*>(p);
    if (!kepen || !c->isVisibleTo(lap) || c->size().isEmpty()) continue;
    if (auto* e = qobject_cast<const QLineEdit*>(c)) {
      if (!qobject_cast<const QComboBox*>(c->parentWidget())) r.emplace_back(c, e->text().simplified());
    }
    if (auto* l = qobject_cast<const QLabel*>(c)) r.emplace_back(c, l->text().simplified());
    if (auto* b = qobject_cast<const QComboBox*>(c)) r.emplace_back(c, b->currentText().simplified());
  }
  return r;
}

// A text as the picture and the print are compared: without the "*" marks around amounts and
// words, blanks simplified, in capitals (the slip prints the settlement so).
QString jeltelen(QString t) {
  t.remove(QLatin1Char('*'));
  return t.simplified().toUpper();
}

// The form picture a box stands over.
const MmKep* kepe(const QWidget* c) {
  const MmKep* k = nullptr;
  for (const QWidget* p = c->parentWidget(); p && !k; p = p->parentWidget()) k = dynamic_cast<const MmKep*>(p);
  return k;
}

// Where a box over a form picture stands, in millimetres of the form.
QPointF mmHely(const QWidget* c) {
  const MmKep* k = kepe(c);
  if (!k) return {};
  const QPoint g = c->mapTo(k, QPoint(0, 0)) - k->pictureRect().topLeft();
  return {g.x() / k->pxPerMm(), g.y() / k->pxPerMm()};
}

// The blank form's picture, `s` pixels a millimetre: ink at (x, y) mm, within a quarter mm.
struct Urlap {
  QImage kep;
  double s;
  bool tinta(double x, double y) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint p(int(std::lround(x * s)) + dx, int(std::lround(y * s)) + dy);
        if (kep.rect().contains(p) && qGray(kep.pixel(p)) < 200) return true;
      }
    return false;
  }
  // A drawn line at `c` across [a, b], down (`fuggoleges`) or across.
  bool vonal(bool fuggoleges, double c, double a, double b) const {
    int van = 0, db = 0;
    for (double t = a; t <= b; t += 0.25, ++db) van += fuggoleges ? tinta(c, t) : tinta(t, c);
    return van >= db * 0.9;
  }
};

// `r` (mm) stands in a box of the form: no ink under it, a line on each side, not the
// form's edge. Where no one line runs along a side, it may step once (a box whose second line
// runs on under another item): each point of `r`'s edge has a line beyond it (ink running on
// along the side for 2 mm), at no more than two distances.
::testing::AssertionResult dobozban(const Urlap& u, const QRectF& r, double szeles, double magas) {
  const QRectF b = r.adjusted(0.3, 0.3, -0.3, -0.3);
  for (double y = b.top(); y <= b.bottom(); y += 0.25)
    for (double x = b.left(); x <= b.right(); x += 0.25)
      if (u.tinta(x, y)) return ::testing::AssertionFailure() << "a line of the form at " << x << ", " << y;
  // One line along the whole side, the form's edge not counted.
  auto egyben = [&](bool fuggoleges, double kezd, double irany) {
    for (double d = 0.1; d < 80; d += 0.1) {
      const double c = kezd + irany * d;
      if (c < 1 || c > (fuggoleges ? szeles : magas) - 1) break;
      if (fuggoleges ? u.vonal(true, c, b.top(), b.bottom()) : u.vonal(false, c, b.left(), b.right())) return c;
    }
    return -100.0;
  };
  // The line beyond a side, the outer one where it steps; -100 where there is none.
  auto el = [&](bool fuggoleges, double kezd, double irany) {
    if (const double c = egyben(fuggoleges, kezd, irany); c != -100) return c;
    const double a = fuggoleges ? b.top() : b.left(), v = fuggoleges ? b.bottom() : b.right();
    constexpr double kLepes = 0.25, kVonal = 2;
    const int n = int((v - a) / kLepes) + 1, ki = int(kVonal / kLepes);
    std::vector<double> hol(size_t(n), -100);
    for (double d = 0.1; d < 80; d += 0.1) {
      const double c = kezd + irany * d;
      // Ink along the side at `c`, a line's length beyond each end.
      std::vector<bool> t(size_t(n + 2 * ki));
      for (int i = 0; i < n + 2 * ki; ++i) {
        const double p = a + (i - ki) * kLepes;
        t[size_t(i)] = fuggoleges ? u.tinta(c, p) : u.tinta(p, c);
      }
      for (int i = 0; i < n + 2 * ki;) {
        int j = i;
        while (j < n + 2 * ki && t[size_t(j)]) ++j;
        if (j - i >= ki)
          for (int k = std::max(i, ki); k < std::min(j, n + ki); ++k)
            if (hol[size_t(k - ki)] == -100) hol[size_t(k - ki)] = c;
        i = j + 1;
      }
    }
    std::vector<double> vonalak;
    for (const double c : hol) {
      if (c == -100) return -100.0;
      if (std::none_of(vonalak.begin(), vonalak.end(), [c](double m) { return std::abs(m - c) < 0.4; })) vonalak.push_back(c);
    }
    if (vonalak.size() > 2) return -100.0;
    return irany < 0 ? *std::min_element(vonalak.begin(), vonalak.end()) : *std::max_element(vonalak.begin(), vonalak.end());
  };
  const double bal = el(true, b.left(), -1), jobb = el(true, b.right(), 1);
  const double felso = el(false, b.top(), -1), also = el(false, b.bottom(), 1);
  if (bal < 1 || felso < 1 || jobb > szeles - 1 || also > magas - 1 || also < 0 || jobb < 0)
    return ::testing::AssertionFailure() << "in no box: " << bal << ", " << felso << " - " << jobb << ", " << also;
  return ::testing::AssertionSuccess();
}

TEST_F(AblakTest, EveryPagesPictureShowsThePayerAsItsPrint) {
  nyomtathatoSet();
  kepek();
  allandoFel(QStringLiteral("Lavina Bt."), QStringLiteral("Debrecen"), QStringLiteral("Piac utca 5."), QStringLiteral("4025"));
  NevekRekord n;
  decodeRecord(fizetoRekord({"Kovács Péter", "Hódmezővásárhely", "Kossuth Lajos utca 117.", "6800"}), n);
  n.BefizAzonosito = QStringLiteral("HMV-2026/000117-ABC");
  n.Osszegek[0] = 12500;
  folder.put(kNevekFile, encodeRecord(n));
  QtPrinter mero(folder.path());  // the printer's own measures
  auto w = indit();
  w->show();
  // The receipts' post office and date, which the pages add (the return receipt's post office
  // has 28 mm before the recipient's name).
  w->tertiLap->txtTertiPosta->setText(QStringLiteral("Szeged 1"));
  w->tertiLap->txtTertiDatum->setText(QStringLiteral("2026. 12. 09."));
  w->iratLap->txtIratFelvPosta->setText(QStringLiteral("Szeged 1"));
  w->rcsekkLap->RcsekkKozlemenyHatul[0]->setText(QStringLiteral("Tagdíj 2026"));
  // A text holds the payer's data (the slip prints the settlement in capitals).
  auto fizetoe = [](const QString& t) {
    for (const char* d : {"Kovács", "Hódmezővásárhely", "Kossuth", "6800", "HMV-2026", "Szeged 1", "2026. 12. 09."})
      if (t.contains(QString::fromUtf8(d), Qt::CaseInsensitive)) return true;
    return false;
  };
  // Every page standing; then lying the return-receipt card (turned back upright, with its
  // boxes; the official receipt shows its lying picture without them) and the two sided forms,
  // front and back, and their backs standing.
  // Last, the cash-on-delivery front with the addressee swapped: the payee's captions take the
  // payer's longer texts whole.
  const struct {
    int oldal;
    bool fekvo, hatul, csere = false;
  } esetek[] = {{0, false, false}, {1, false, false}, {2, false, false}, {3, false, false}, {4, false, false},
                {5, false, false}, {6, false, false}, {7, false, false}, {1, true, false},  {6, true, false},
                {7, true, false},  {6, true, true},   {7, true, true},   {6, false, true},  {7, false, true},
                {7, false, false, true}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(testing::Message() << e.oldal << (e.fekvo ? " lying" : " standing") << (e.hatul ? " back" : ""));
    (e.fekvo ? w->OpOrientacioFekvo : w->OpOrientacioAllo)->click();
    const int oldal8 = e.oldal;
    w->SSTab1->setCurrentIndex(oldal8);
    // On the money order's back the payer is the sender: the recipient is the fixed party.
    if (oldal8 == 6 && e.hatul) w->rcsekkLap->allandoValaszt(0);
    w->ListView1_ItemClick(0);
    if (oldal8 == 4) w->cimkeLap->chkCimke1[1]->setValue(1);
    // The cash-on-delivery words of an amount typed on the page just shown, longer than the
    // payer's.
    if (oldal8 == 7) w->ulapLap->txUosszeg->setText(e.fekvo ? QStringLiteral("123456") : QStringLiteral("1234567"));
    QPushButton* fordito = oldal8 == 6 ? w->rcsekkLap->cmdOldalCsere : oldal8 == 7 ? w->ulapLap->cmdUtanvetOdalCsere : nullptr;
    const QString elol = oldal8 == 6 ? kRcsekkElolap : kUlapElolap;
    if (fordito && (fordito->text() == elol) == e.hatul) fordito->click();
    if (e.csere) w->ulapLap->chkCimzettCsereUlap->setValue(1);
    QApplication::processEvents();
    const QWidget* oldal = w->lapok[size_t(oldal8)];
    QStringList kepen;
    std::vector<std::pair<QString, QRectF>> helyek;  // the receipts' texts, in mm of the form
    for (const auto& [c, szoveg] : kepenLevok(oldal)) {
      // A caption shows its text whole.
      if (auto* l = qobject_cast<const QLabel*>(c))
        EXPECT_GE(l->width(), QFontMetrics(l->font()).horizontalAdvance(l->text())) << l->text().toStdString();
      if (!fizetoe(szoveg)) continue;
      kepen << szoveg.toUpper();
      if (oldal8 == 1 || oldal8 == 5) {
        const MmKep* k = oldal8 == 1 ? static_cast<MmKep*>(w->tertiLap->Picture3) : w->iratLap->preview;
        const QRect p = k->pictureRect();
        const QRect g(c->mapTo(k, QPoint(0, 0)), c->size());
        const double s = k->pxPerMm();
        helyek.emplace_back(szoveg, QRectF((g.x() - p.x()) / s, (g.y() - p.y()) / s, g.width() / s, g.height() / s));
      }
      if (auto* e = qobject_cast<const QLineEdit*>(c))
        EXPECT_EQ(e->cursorPosition(), 0) << e->objectName().toStdString() << " shows its text's end";
    }
    if (e.csere) continue;  // the captions only: the payer's data then print in the payee's place
    nyomtato.clearLog();
    w->cmdPrint_Click();
    ASSERT_FALSE(nyomtato.documents().empty());
    QStringList nyomat;
    for (const PrintedText& t : nyomtato.documents().back().texts()) {
      if (!fizetoe(t.text)) continue;
      nyomat << t.text.simplified().toUpper();
      if (oldal8 != 4) continue;
      // The label's lines where the first position prints them, each a line of its own font
      // below the one before.
      const MmKep* kep = w->cimkeLap->Picture2;
      for (const QLabel* l : w->cimkeLap->elonezetSorok())
        if (l->text() == t.text) {
          EXPECT_NEAR((l->x() - kep->pictureRect().left()) / kep->pxPerMm(), t.x, 1 / kep->pxPerMm()) << l->text().toStdString();
          EXPECT_NEAR((l->y() - kep->pictureRect().top()) / kep->pxPerMm(), t.y, 1 / kep->pxPerMm()) << l->text().toStdString();
        }
    }
    ASSERT_FALSE(nyomat.isEmpty());
    // The two-sided forms: every text but the marks, from its capitals' top to its baseline
    // (the lines of a block stand one printed line apart).
    if (oldal8 >= 6)
      for (const auto& [c, szoveg] : kepenLevok(oldal)) {
        if (jeltelen(szoveg).isEmpty() || szoveg == QStringLiteral("X")) continue;
        const QPointF h = mmHely(c);
        const double s = kepe(c)->pxPerMm(), em = c->font().pixelSize() / s;
        helyek.emplace_back(szoveg, QRectF(h.x(), h.y() + 0.2 * em, c->width() / s, 0.7 * em));
      }
    // A box holds its text as wide as it prints, in the printer's fonts, not only the part a
    // box on screen shows.
    for (auto& [szoveg, r] : helyek)
      for (const PrintedText& t : nyomtato.documents().back().texts())
        if (t.text.simplified().toUpper() == szoveg.simplified().toUpper())
          r.setWidth(std::max(r.width(), mero.measureMm(inkText(t.text), t.font, t.size, t.bold)));
    if (oldal8 == 1 || oldal8 >= 5) {
      // The standing picture: the lying one is the same form, turned.
      const char* nev = oldal8 == 1   ? "Tertikepallo.jpg"
                        : oldal8 == 5 ? "Iratkepallo.jpg"
                        : oldal8 == 6 ? (e.hatul ? "RCsekkHatul.jpg" : "RcsekkkepAllo.jpg")
                                      : (e.hatul ? "utanvetelihatulja.jpg" : "UtanveteliLapAllo.jpg");
      const QImage kep(folder.file(QLatin1String(nev)));
      ASSERT_FALSE(kep.isNull());
      ASSERT_GE(helyek.size(), 4u);
      const double szeles = oldal8 == 6 ? 210 : oldal8 == 7 ? 150 : 165;
      const Urlap u{kep, kep.width() / szeles};
      for (size_t i = 0; i < helyek.size(); ++i) {
        const auto& [szoveg, r] = helyek[i];
        EXPECT_TRUE(dobozban(u, r, szeles, 105)) << szoveg.toStdString();
        // Lines of a block meet, a box's frame may touch a text before it; two texts overlap
        // when they share more than 0.4 mm each way.
        for (size_t j = 0; j < i; ++j) {
          const QRectF k = r.intersected(helyek[j].second);
          EXPECT_FALSE(k.width() > 0.4 && k.height() > 0.4) << szoveg.toStdString() << " over " << helyek[j].first.toStdString();
        }
      }
    }
    for (const QString& t : kepen) EXPECT_TRUE(nyomat.contains(t)) << "on the picture, not printed: " << t.toStdString();
    for (const QString& t : nyomat) EXPECT_TRUE(kepen.contains(t)) << "printed, not on the picture: " << t.toStdString();
    // Every text the print puts on the page, amounts and fixed texts included, stands on the
    // picture; on the two sided forms where the print puts it: one shift (the form's corner on
    // the page) for them all, within a millimetre.
    std::vector<std::pair<QString, QPointF>> nyomott;
    for (const PrintedText& t : nyomtato.documents().back().texts())
      if (!jeltelen(t.text).isEmpty()) nyomott.emplace_back(jeltelen(t.text), QPointF(t.x, t.y));
    std::vector<std::pair<QString, QPointF>> kepiek;
    for (const auto& [c, szoveg] : kepenLevok(oldal))
      if (!jeltelen(szoveg).isEmpty()) kepiek.emplace_back(jeltelen(szoveg), mmHely(c));
    auto helyen = [&](const std::pair<QString, QPointF>& t, QPointF eltolas) {
      for (const auto& [k, hely] : kepiek)
        if (k == t.first && std::abs(hely.x() - t.second.x() - eltolas.x()) <= 1 &&
            std::abs(hely.y() - t.second.y() - eltolas.y()) <= 1)
          return true;
      return false;
    };
    // The shift most texts agree on.
    QPointF eltolas;
    size_t legtobb = 0;
    for (const auto& t : nyomott)
      for (const auto& [k, hely] : kepiek) {
        if (k != t.first) continue;
        const QPointF jelolt = hely - t.second;
        const size_t db = size_t(std::count_if(nyomott.begin(), nyomott.end(), [&](const auto& u) { return helyen(u, jelolt); }));
        if (db > legtobb) legtobb = db, eltolas = jelolt;
      }
    for (const auto& t : nyomott) {
      EXPECT_TRUE(std::any_of(kepiek.begin(), kepiek.end(), [&](const auto& k) { return k.first == t.first; }))
          << "printed, not on the picture: " << t.first.toStdString();
      // The money order and the cash-on-delivery form from each text's first character.
      if (oldal8 >= 6)
        EXPECT_TRUE(helyen(t, eltolas)) << "printed at " << t.second.x() << ", " << t.second.y()
                                        << ", not there on the picture (shifted " << eltolas.x() << ", "
                                        << eltolas.y() << "): " << t.first.toStdString();
    }
  }
}

}  // namespace
