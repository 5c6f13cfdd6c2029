// Child of the window-manager test of the payer dialog's question: on the display it is given,
// opens the payer dialog (kept on top, as it starts), fills it and presses "Felvétel"; once the
// question stands on the screen it prints the dialog's and the question's windows and the
// stacking order the X server holds (_NET_CLIENT_LIST_STACKING, lowest first), one line each,
// and closes the question unanswered (nothing is saved). Argument: the program folder.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <cstdio>

#include "common/messages.h"
#include "payerwindows/frmfelvet.h"

int main(int argc, char** argv) {
  if (argc < 2) return 9;
  QApplication app(argc, argv);
  QtMessageBoxes dobozok;
  Platform platform;
  platform.folder = QString::fromLocal8Bit(argv[1]);
  platform.messages = &dobozok;
  NevekRekord nevek;
  Kozl3sorRekord kozl;
  int32_t aktualis = 0;
  int16_t mod = 0;
  // The dialog deletes itself when it closes.
  auto* d = new frmFelvet(platform, {nevek, kozl, aktualis, mod}, FoAblak{});
  d->ujFelvetel();
  d->txBefizetoNeve->setText(QStringLiteral("Kovács Péter"));
  d->txBefizetoCim1->setText(QStringLiteral("Hódmezővásárhely"));
  d->txBefizetoCim2->setText(QStringLiteral("Kossuth Lajos utca 117."));

  int probak = 0;
  QTimer figyelo;
  QObject::connect(&figyelo, &QTimer::timeout, [&] {
    auto* kerdes = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (++probak > 200) {
      std::printf("nincs kerdes\n");
      if (kerdes) kerdes->reject();
      figyelo.stop();
      return;
    }
    if (!kerdes || !kerdes->isVisible()) return;
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(10000)) return;
    const QString verem = QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
    // Read now: the dialog's window is made anew when "Ablak legfelül marad" is applied.
    const QString parbeszed = QStringLiteral("0x%1").arg(d->windowHandle() ? d->windowHandle()->winId() : 0, 0, 16);
    const QString doboz = QStringLiteral("0x%1").arg(kerdes->winId(), 0, 16);
    // Both mapped and managed: the window manager lists them.
    if (!verem.contains(parbeszed) || !verem.contains(doboz)) return;
    std::printf("parbeszed %s\ndoboz %s\nverem %s\n", qPrintable(parbeszed), qPrintable(doboz), qPrintable(verem));
    std::fflush(stdout);
    figyelo.stop();
    kerdes->reject();
  });
  QTimer::singleShot(0, d, [&] {
    figyelo.start(50);
    d->cmdRogzites_Click();
    QApplication::quit();
  });
  return app.exec();
}
