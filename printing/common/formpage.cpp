#include "printing/common/formpage.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "common/fields.h"
#include "common/mmkep.h"
#include "common/recordfile.h"

CimSorok cimSorok(const NevekRekord& n) {
  if (isTrue(n.KulfCim)) return {trimmed(n.Nev2) + QStringLiteral(", ") + trimmed(n.Helyseg), trimmed(n.Cim)};
  return {asStored(n.Irsz) + QLatin1Char(' ') + trimmed(n.Helyseg), trimmed(n.Cim)};
}

bool FormPage::serult(const QString& folder, const QString& file) {
  // A name that cannot even be looked at is not written either.
  const Valasz<QString> f = nemFajlFajta(dataPath(folder, file));
  return !f || !f->isEmpty();
}

bool showFormPicture(MmKep& kep, const QString& folder, Tajolas tajolas, const QString& allo, const QString& fekvo) {
  return kep.showFile(dataPath(folder, tajolas == Tajolas::Fekvo ? fekvo : allo));
}

int mezoSzelesseg(const QLineEdit* e, const QString& minta) {
  QStyleOptionFrame o;
  o.initFrom(e);
  o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
  const QMargins m = e->textMargins();
  // The text with the cursor's room, the box's margins and its frame, as QLineEdit sizes itself.
  const int szoveg = e->fontMetrics().horizontalAdvance(minta) + 2 * 2 + m.left() + m.right() + 2;
  return e->style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(szoveg, e->fontMetrics().height()), e).width();
}

void mezoMinimumok(QWidget* lap, std::initializer_list<QLineEdit*> postak) {
  for (QLineEdit* e : lap->findChildren<QLineEdit*>()) {
    // Not a box on the picture, a combo box's own line or a box of a fixed width.
    bool kepen = false;
    for (QWidget* p = e->parentWidget(); p && p != lap; p = p->parentWidget())
      kepen = kepen || dynamic_cast<MmKep*>(p) || qobject_cast<QComboBox*>(p);
    if (kepen || e->maximumWidth() < QWIDGETSIZE_MAX) continue;
    const bool posta = std::find(postak.begin(), postak.end(), e) != postak.end();
    e->setMinimumWidth(std::max(e->minimumWidth(), mezoSzelesseg(e, posta ? kPostaMinta : kAzonositoMinta)));
  }
}

void elejetMutat(QWidget* lap) {
  for (QLineEdit* e : lap->findChildren<QLineEdit*>())
    // Setting a text, even the one it holds, puts the cursor at its end.
    QObject::connect(e, &QLineEdit::cursorPositionChanged, e, [e] {
      if (!e->hasFocus() && e->cursorPosition() != 0) e->setCursorPosition(0);
    });
}
