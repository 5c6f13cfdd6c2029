/*
 * Builds the widgets the receipt pages share and sets up their preview box. Each factory makes its
 * widget under the given parent, which then owns it, and names it from a Latin-1 string.
 * tordelheto and valtozaskor act only on rows and children that already exist, so they run after a
 * page is built.
 */
#include "printing/receipts/lapelemek.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

#include "common/tricheckbox.h"

namespace lap {

QLineEdit* mezo(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  return e;
}

QLabel* felirat(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

TriCheckBox* jelolo(QWidget* parent, const char* name, const QString& caption, const QString& tip) {
  auto* c = new TriCheckBox(caption, parent);
  c->setObjectName(QString::fromLatin1(name));
  if (!tip.isEmpty()) c->setToolTip(tip);
  return c;
}

// Named "lbX_" plus the index, for example "lbX_6"; it stays hidden until a ticked box shows it.
QLabel* jel(QWidget* parent, int index) {
  auto* l = new QLabel(QStringLiteral("X"), parent);
  l->setObjectName(QStringLiteral("lbX_%1").arg(index));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setAlignment(Qt::AlignCenter);
  l->adjustSize();
  l->hide();
  return l;
}

// The minimum height is five quarters of the line height in whole pixels: a 16 px line gives 20
// px.
void tordelheto(QFormLayout* urlap) {
  urlap->setRowWrapPolicy(QFormLayout::WrapLongRows);
  // Above its box a caption gets only its own height, which cuts the dots of an "Ü".
  for (int i = 0; i < urlap->rowCount(); ++i)
    if (QLayoutItem* c = urlap->itemAt(i, QFormLayout::LabelRole); c && c->widget())
      c->widget()->setMinimumHeight(c->widget()->fontMetrics().height() * 5 / 4);
}

void valtozaskor(QWidget* lap, const std::function<void()>& f) {
  // Connecting with `lap` as the receiver ends each connection when the page is destroyed.
  for (QLineEdit* e : lap->findChildren<QLineEdit*>()) QObject::connect(e, &QLineEdit::textChanged, lap, f);
  for (QCheckBox* c : lap->findChildren<QCheckBox*>()) QObject::connect(c, &QCheckBox::stateChanged, lap, f);
}

}  // namespace lap

Elonezet::Elonezet(QWidget* parent, const char* name, int widthTw, int heightTw, double widthMm, double heightMm,
                   Fekvo fekvo)
    : MmKep(widthMm, heightMm, parent, fekvo) {
  setObjectName(QString::fromLatin1(name));
  // Twips become whole pixels by truncation: a 9555 x 6080 twip design gives a 637 x 405 px box.
  setFixedSize(lap::px(widthTw), lap::px(heightTw));
  // A fixed size: its height does not follow its width.
  QSizePolicy p = sizePolicy();
  p.setHeightForWidth(false);
  setSizePolicy(p);
  setKeepAspect(true);
}
