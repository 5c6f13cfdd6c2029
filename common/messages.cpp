#include "common/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSpacerItem>

int cimSzelesseg(const QString& title) {
  QFont f = QApplication::font("QMdiSubWindowTitleBar");
  f.setBold(true);
  return QFontMetrics(f).horizontalAdvance(title.trimmed()) + kCimSavGombok;
}

namespace {

// The window a box belongs to: the modal dialog open, else a window kept on top (the payer
// dialog), else the active window. The box is transient for it, so the window manager keeps it
// above that window; above one kept on top it is kept on top as well.
QWidget* gazda() {
  if (QWidget* m = QApplication::activeModalWidget()) return m;
  QWidget* aktiv = QApplication::activeWindow();
  if (aktiv && aktiv->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return aktiv;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !w->isMinimized() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
        w->windowType() == Qt::Dialog)
      return w;
  return aktiv;
}

// A box that Escape and its close box end without an answer, instead of pressing No.
class ValaszDoboz : public QMessageBox {
 public:
  ValaszDoboz(QWidget* gazda, bool csakValasz) : QMessageBox(gazda), csakValasz_(csakValasz) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (csakValasz_ && e->matches(QKeySequence::Cancel)) return reject();
    QMessageBox::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (csakValasz_) return QDialog::closeEvent(e);
    QMessageBox::closeEvent(e);
  }

 private:
  bool csakValasz_;
};

}  // namespace

MsgAnswer QtMessageBoxes::show(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon) {
  QWidget* g = gazda();
  ValaszDoboz box(g, buttons == MsgButtons::YesNoExplicit);
  if (g && g->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.setWindowTitle(title);
  box.setText(text);
  switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
  }
  QMessageBox::StandardButtons b;
  switch (buttons) {
    case MsgButtons::Ok: b = QMessageBox::Ok; break;
    case MsgButtons::OkCancel: b = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoExplicit: b = QMessageBox::Yes | QMessageBox::No; break;
    case MsgButtons::YesNoCancel: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
  }
  box.setStandardButtons(b);
  if (auto* y = box.button(QMessageBox::Yes)) y->setText(QStringLiteral("&Igen"));
  if (auto* n = box.button(QMessageBox::No)) n->setText(QStringLiteral("&Nem"));
  if (auto* c = box.button(QMessageBox::Cancel)) c->setText(QStringLiteral("Mégse"));
  // As wide as its title with the title bar's buttons, so that the title shows whole: Qt
  // leaves only 50 pixels beside it, in a font smaller than most window managers use.
  if (auto* racs = qobject_cast<QGridLayout*>(box.layout()))
    racs->addItem(new QSpacerItem(cimSzelesseg(title), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  racs->rowCount(), 0, 1, racs->columnCount());
  switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Ok: return MsgAnswer::Ok;
    default:
      // Closed without an answer (the program is ending): the answer that changes nothing.
      // A question that only an answer decides gets none.
      return buttons == MsgButtons::YesNo ? MsgAnswer::No : buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
  }
}

MsgAnswer RecordedMessageBoxes::show(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon) {
  shown.push_back({text, title, buttons, icon});
  if (!answers.empty()) {
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
  if (buttons == MsgButtons::OkCancel) return defaultAnswer == MsgAnswer::Cancel ? MsgAnswer::Cancel : MsgAnswer::Ok;
  return defaultAnswer;
}
