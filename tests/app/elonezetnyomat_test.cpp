// Every page's form picture against its print, for one payer with a long address and an
// identifier: a box on the picture that shows the payer holds a text the print puts on paper,
// and every payer text the print puts on paper stands on the picture; a filled box shows the
// start of its text; the label page's lines stand where the label printer places them.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "ablakfixture.h"
#include "common/mmkep.h"
#include "payerstore/fizetok.h"
#include "common/tricheckbox.h"
#include "printing/envelopes/cimkelap.h"

namespace {

// The boxes and captions over a page's form pictures, each with its text.
std::vector<std::pair<const QWidget*, QString>> kepenLevok(const QWidget* lap) {
  std::vector<std::pair<const QWidget*, QString>> r;
  for (const QWidget* c : lap->findChildren<QWidget*>()) {
    bool kepen = false;
    for (const QWidget* p = c->parentWidget(); p && p != lap; p = p->parentWidget())
      kepen = kepen || dynamic_cast<const MmKep*>(p);
    if (!kepen || !c->isVisibleTo(lap) || c->size().isEmpty()) continue;
    if (auto* e = qobject_cast<const QLineEdit*>(c)) r.emplace_back(c, e->text().simplified());
    if (auto* l = qobject_cast<const QLabel*>(c)) r.emplace_back(c, l->text().simplified());
  }
  return r;
}

TEST_F(AblakTest, EveryPagesPictureShowsThePayerAsItsPrint) {
  nyomtathatoSet();
  NevekRekord n;
  decodeRecord(fizetoRekord({"Kovács Péter", "Hódmezővásárhely", "Kossuth Lajos utca 117.", "6800"}), n);
  n.BefizAzonosito = QStringLiteral("A-1024");
  n.Osszegek[0] = 12500;
  folder.put(kNevekFile, encodeRecord(n));
  auto w = indit();
  w->show();
  // A text holds the payer's data (the slip prints the settlement in capitals).
  auto fizetoe = [](const QString& t) {
    for (const char* d : {"Kovács", "Hódmezővásárhely", "Kossuth", "6800", "A-1024"})
      if (t.contains(QString::fromUtf8(d), Qt::CaseInsensitive)) return true;
    return false;
  };
  for (int lap = 0; lap < 8; ++lap) {
    SCOPED_TRACE(lap);
    w->SSTab1->setCurrentIndex(lap);
    w->ListView1_ItemClick(0);
    if (lap == 4) w->cimkeLap->chkCimke1[1]->setValue(1);
    QApplication::processEvents();
    const QWidget* oldal = w->lapok[size_t(lap)];
    QStringList kepen;
    for (const auto& [c, szoveg] : kepenLevok(oldal)) {
      if (!fizetoe(szoveg)) continue;
      kepen << szoveg.toUpper();
      if (auto* e = qobject_cast<const QLineEdit*>(c))
        EXPECT_EQ(e->cursorPosition(), 0) << e->objectName().toStdString() << " shows its text's end";
    }
    nyomtato.clearLog();
    w->cmdPrint_Click();
    ASSERT_FALSE(nyomtato.documents().empty());
    QStringList nyomat;
    for (const PrintedText& t : nyomtato.documents().back().texts()) {
      if (!fizetoe(t.text)) continue;
      nyomat << t.text.simplified().toUpper();
      if (lap != 4) continue;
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
    for (const QString& t : kepen) EXPECT_TRUE(nyomat.contains(t)) << "on the picture, not printed: " << t.toStdString();
    for (const QString& t : nyomat) EXPECT_TRUE(kepen.contains(t)) << "printed, not on the picture: " << t.toStdString();
  }
}

}  // namespace
