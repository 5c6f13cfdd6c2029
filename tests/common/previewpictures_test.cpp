// The preview pictures drawn at build time: every name the pages load exists, is a JPEG and
// lies the right way; the two-sided forms' drawings cross none of their own items.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

#include "tools/forms.h"
#include "tools/sheet.h"

namespace {

const QString kAssets = QStringLiteral(LAVINDOR_BINARY_DIR "/assets/");

QSize jpegSize(const QString& name) {
  QImageReader r(kAssets + name);
  if (r.format() != "jpeg") return {};
  const QImage img = r.read();
  return img.isNull() ? QSize() : img.size();
}

}  // namespace

TEST(PreviewPictures, StandingAndLyingPicturesOfEveryPage) {
  const std::pair<const char*, const char*> pages[] = {
      {"csekkkepallo.jpg", "csekkkepfekvo.jpg"},   {"Tertikepallo.jpg", "Tertikepfekvo.jpg"},
      {"Feladokepallo.jpg", "Feladokepfekvo.jpg"}, {"Boritekkepallo.jpg", "Boritekkepfekvo.jpg"},
      {"Iratkepallo.jpg", "Iratkepfekvo.jpg"},     {"RcsekkkepAllo.jpg", "RcsekkkepFekvo.jpg"},
      {"UtanveteliLapAllo.jpg", "UtanveteliLapfekvo.jpg"},
      {"BoritekkepC5allo.jpg", "BoritekkepC5fekvo.jpg"},   {"BoritekkepC56allo.jpg", "BoritekkepC56fekvo.jpg"},
  };
  for (auto [allo, fekvo] : pages) {
    const QSize a = jpegSize(allo), f = jpegSize(fekvo);
    ASSERT_TRUE(a.isValid() && !a.isEmpty()) << allo << " is missing or not a JPEG";
    ASSERT_TRUE(f.isValid() && !f.isEmpty()) << fekvo << " is missing or not a JPEG";
    EXPECT_GT(a.width(), a.height()) << allo;  // the forms are read wide
    EXPECT_EQ(f, a.transposed()) << fekvo;     // the lying picture is the form turned
    EXPECT_LE(a.width(), 1000) << allo;
  }
  // Each envelope is drawn in its own proportions.
  for (auto [nev, arany] : {std::pair{"Boritekkepallo.jpg", 162.0 / 114}, {"BoritekkepC5allo.jpg", 229.0 / 162},
                            {"BoritekkepC56allo.jpg", 229.0 / 114}}) {
    const QSize b = jpegSize(nev);
    EXPECT_NEAR(double(b.width()) / b.height(), arany, 0.01) << nev;
  }
  // The label sheet is an A4 sheet, standing only.
  const QSize c = jpegSize("cimkekep.jpg");
  ASSERT_TRUE(c.isValid()) << "cimkekep.jpg";
  EXPECT_GT(c.height(), c.width());
  EXPECT_NEAR(double(c.height()) / c.width(), 297.0 / 210.0, 0.01);
  EXPECT_FALSE(QFile::exists(kAssets + "cimkekepfekvo.jpg"));
}

TEST(PreviewPictures, FrontAndBackPictures) {
  for (const char* name : {"RozsaszinCsekk.jpg", "RCsekkHatul.jpg", "UtanveteliLap.jpg",
                           "utanvetelihatulja.jpg", "Terti.jpg", "KTerti.jpg"}) {
    const QSize s = jpegSize(name);
    ASSERT_TRUE(s.isValid() && !s.isEmpty()) << name << " is missing or not a JPEG";
    EXPECT_GT(s.width(), s.height()) << name;
  }
  // Front and back of one form have the same size.
  EXPECT_EQ(jpegSize("RozsaszinCsekk.jpg"), jpegSize("RCsekkHatul.jpg"));
  EXPECT_EQ(jpegSize("UtanveteliLap.jpg"), jpegSize("utanvetelihatulja.jpg"));
}

namespace {

// Whether the picture of a form `widthMm` wide has ink within half a millimetre of (x, y) mm.
bool tinta(const QImage& k, double widthMm, double x, double y) {
  const double s = k.width() / widthMm;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const QPoint p(int(x * s) + dx, int(y * s) + dy);
      if (k.rect().contains(p) && qGray(k.pixel(p)) < 190) return true;
    }
  return false;
}

QImage kep(const char* name) { return QImage(kAssets + QString::fromLatin1(name)); }

// Twips of the return-receipt page's card box (9555 twips for 165 mm) in millimetres.
constexpr double kTw = 165.0 / 9555.0;

}  // namespace

// The return-receipt cards have their boxes under the page's places: the mark squares under
// the "X" marks; the domestic card's return address in a clear box; the international card's
// mark squares and nothing across its return-address lines.
TEST(PreviewPictures, ReceiptCardsHaveTheirBoxesUnderThePagesPlaces) {
  const QImage hazai = kep("Tertikepallo.jpg");
  ASSERT_FALSE(hazai.isNull());
  for (int x : {7410, 8010, 8610}) {
    const double l = x * kTw, t = 990 * kTw;
    EXPECT_TRUE(tinta(hazai, 165, l, t + 2)) << x;
    EXPECT_TRUE(tinta(hazai, 165, l + 4, t + 2)) << x;
    EXPECT_FALSE(tinta(hazai, 165, l + 2, t + 2)) << x;
  }
  // The return address's four lines as the factory layout prints them, from (80, 59) 4 mm
  // apart: clear, in a box.
  for (double y = 59.5; y < 75; y += 0.5) {
    for (double x : {80.0, 110.0, 150.0}) EXPECT_FALSE(tinta(hazai, 165, x, y)) << x << "," << y;
    EXPECT_TRUE(tinta(hazai, 165, 77, y)) << y;
    EXPECT_TRUE(tinta(hazai, 165, 161, y)) << y;
  }
  const QImage kulfoldi = kep("KTerti.jpg");
  ASSERT_FALSE(kulfoldi.isNull());
  for (auto [x, y] : {std::pair{840, 2430}, {2400, 2430}, {3630, 2430}, {840, 2760}, {870, 3060}}) {
    EXPECT_TRUE(tinta(kulfoldi, 165, x * kTw, y * kTw + 2)) << x << "," << y;
    EXPECT_FALSE(tinta(kulfoldi, 165, x * kTw + 2, y * kTw + 2)) << x << "," << y;
  }
  for (int top : {2900, 3420, 3900, 4380}) EXPECT_FALSE(tinta(kulfoldi, 165, 100, top * kTw + 1.8)) << top;
}

// The slip and the money order have a box for the postcode, which prints as one string,
// where the factory layout prints it (the slip's from 10 and 145 mm at 68 mm, the money
// order's from 9 and 147 mm at 77 mm standing, from 5 and 140 mm at 74 mm lying), with no
// digit cells across it, and the slip's amount and words fields under their printed lines.
TEST(PreviewPictures, SlipAndMoneyOrderBoxesWhereTheFactoryLayoutPrints) {
  struct Irsz {
    const char* kep;
    double x, y;
  };
  for (const Irsz& i : {Irsz{"csekkkepallo.jpg", 10, 68}, Irsz{"csekkkepallo.jpg", 145, 68},
                        Irsz{"RcsekkkepAllo.jpg", 9, 77}, Irsz{"RcsekkkepAllo.jpg", 147, 77},
                        Irsz{"RcsekkkepAllo.jpg", 5, 74}, Irsz{"RcsekkkepAllo.jpg", 140, 74}}) {
    SCOPED_TRACE(std::string(i.kep) + " " + std::to_string(i.x));
    const QImage k = kep(i.kep);
    ASSERT_FALSE(k.isNull());
    bool bal = false;  // the box's left edge, less than 8 mm before the first digit
    for (double d = 1; d <= 8; d += 0.5) bal = bal || tinta(k, 210, i.x - d, i.y + 2);
    EXPECT_TRUE(bal);
    bool felso = false;  // its top, above the digits
    for (double d = 0.5; d <= 3.5; d += 0.5) felso = felso || tinta(k, 210, i.x + 5, i.y - d);
    EXPECT_TRUE(felso);
    for (double d : {2.0, 4.5, 7.0, 9.5}) EXPECT_FALSE(tinta(k, 210, i.x + d, i.y + 2)) << d;
  }
  const QImage csekk = kep("csekkkepallo.jpg");
  // The words' rules under the lines printed at 17 and 23 mm, the amount box around 7 mm.
  for (double x : {20.0, 90.0}) {
    EXPECT_TRUE(tinta(csekk, 210, x, 20.6));
    EXPECT_TRUE(tinta(csekk, 210, x, 26.6));
    EXPECT_FALSE(tinta(csekk, 210, x, 18.5));
  }
  EXPECT_TRUE(tinta(csekk, 210, 40, 13));
  EXPECT_FALSE(tinta(csekk, 210, 40, 11.5));
}

// The drawn items of the money order's and the cash-on-delivery form's pictures, both sides:
// two boxes (a circle by its square) stand at least a millimetre apart, or one lies within the
// other at least a millimetre from its edges; a text lies wholly inside or wholly outside each
// box, and no two texts meet.
TEST(PreviewPictures, TheTwoSidedFormsDrawNothingAcrossAnotherItem) {
  const std::pair<const char*, QImage (*)()> rajzok[] = {{"RozsaszinCsekk", forms::rozsaszinElol},
                                                        {"RCsekkHatul", forms::rozsaszinHatul},
                                                        {"UtanveteliLap", forms::utanvetelElol},
                                                        {"utanvetelihatulja", forms::utanvetelHatul}};
  auto hely = [](const SheetItem& e) {
    const QRectF& r = e.rect;
    return QStringLiteral("%1 (%2, %3, %4 x %5)")
        .arg(e.kind == SheetItem::Text ? QLatin1Char('"') + e.text + QLatin1Char('"') : QStringLiteral("doboz"))
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1)
        .toStdString();
  };
  // An item's area (a box of any outline by its outline), grown or shrunk by `d` millimetres.
  auto alak = [](const SheetItem& e, double d) {
    QPainterPath p;
    if (e.shape.isEmpty()) {
      p.addRect(e.rect.adjusted(-d, -d, d, d));
      return p;
    }
    p.addPolygon(e.shape);
    p.closeSubpath();
    if (d == 0) return p;
    QPainterPathStroker szel;
    szel.setWidth(2 * std::abs(d));
    szel.setJoinStyle(Qt::MiterJoin);
    const QPainterPath sav = szel.createStroke(p);
    return d > 0 ? p.united(sav) : p.subtracted(sav);
  };
  for (const auto& [nev, rajz] : rajzok) {
    SCOPED_TRACE(nev);
    SheetRecorder felvetel;
    rajz();
    const std::vector<SheetItem>& e = felvetel.items();
    ASSERT_GT(e.size(), 5u);
    for (size_t i = 0; i < e.size(); ++i)
      for (size_t j = i + 1; j < e.size(); ++j) {
        const QRectF &a = e[i].rect, &b = e[j].rect;
        const bool szovegA = e[i].kind == SheetItem::Text, szovegB = e[j].kind == SheetItem::Text;
        bool jo;
        if (szovegA && szovegB) jo = !a.intersects(b);
        else if (szovegA || szovegB) {
          const QRectF& szoveg = szovegA ? a : b;
          const QPainterPath doboz = alak(szovegA ? e[j] : e[i], 0);
          jo = doboz.contains(szoveg) || !doboz.intersects(szoveg);
        } else {
          jo = !alak(e[i], 1).intersects(alak(e[j], 0)) || alak(e[i], -1).contains(alak(e[j], 0)) ||
               alak(e[j], -1).contains(alak(e[i], 0));
        }
        EXPECT_TRUE(jo) << hely(e[i]) << " meets " << hely(e[j]);
      }
  }
}
