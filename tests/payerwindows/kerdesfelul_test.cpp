// The payer dialog's question under a real window manager: with "Ablak legfelül marad" ticked
// (as the dialog starts), the question after "Felvétel" belongs to the dialog and stands above
// it, as the X server stacks them. The test starts its own X server (Xvfb on a display number it
// chooses itself, free whatever other tests start meanwhile) with openbox
// and runs the dialog there in a child (kerdesgyerek); without those programs it is skipped.
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <gtest/gtest.h>

#include "support/tempfolder.h"

namespace {

TEST(KerdesFelul, TheQuestionAfterFelvetelStandsAboveThePayerDialog) {
  for (const char* program : {"Xvfb", "openbox", "xprop"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
      GTEST_SKIP() << program << " is not installed: no window manager to test under";
  TempFolder folder;
  // Xvfb, then openbox on its display; once it manages the screen, the child runs there.
  const QString script = QStringLiteral(
      "k=$(mktemp)\n"
      "Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>\"$k\" >/dev/null 2>&1 & x=$!\n"
      "n=0\n"
      "until [ -s \"$k\" ]; do n=$((n+1)); [ $n -gt 400 ] && break; sleep 0.05; done\n"
      "export DISPLAY=\":$(head -1 \"$k\")\"; rm -f \"$k\"\n"
      "openbox --sm-disable >/dev/null 2>&1 & ob=$!\n"
      "n=0\n"
      "until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do\n"
      "  n=$((n+1)); [ $n -gt 400 ] && break; sleep 0.05\n"
      "done\n"
      "QT_QPA_PLATFORM=xcb \"$0\" \"$1\"; rc=$?\n"
      "kill $ob; wait $ob 2>/dev/null\n"
      "kill $x; wait $x 2>/dev/null\n"
      "exit $rc\n");
  QProcess p;
  p.start(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral(KERDESGYEREK), folder.path()});
  ASSERT_TRUE(p.waitForFinished(180000));
  const QString kimenet = QString::fromLocal8Bit(p.readAllStandardOutput());
  ASSERT_EQ(p.exitCode(), 0) << kimenet.toStdString() << p.readAllStandardError().toStdString();
  QString parbeszed, doboz;
  QStringList verem;
  for (const QString& sor : kimenet.split(u'\n')) {
    if (sor.startsWith(QLatin1String("parbeszed "))) parbeszed = sor.mid(10);
    if (sor.startsWith(QLatin1String("doboz "))) doboz = sor.mid(6);
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x..., 0x...", the lowest first.
    if (sor.startsWith(QLatin1String("verem ")))
      for (const QString& id : sor.section(u'#', 1).split(u',')) verem << id.trimmed();
  }
  ASSERT_FALSE(parbeszed.isEmpty() || doboz.isEmpty()) << kimenet.toStdString();
  const qsizetype p1 = verem.indexOf(parbeszed), p2 = verem.indexOf(doboz);
  ASSERT_GE(p1, 0) << kimenet.toStdString();
  // Above the dialog, and nothing above it.
  EXPECT_GT(p2, p1) << kimenet.toStdString();
  EXPECT_EQ(p2, verem.size() - 1) << kimenet.toStdString();
}

}  // namespace
