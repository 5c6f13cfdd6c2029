// Printing through a real CUPS queue: the private scheduler's cups-pdf queue as the system's
// default printer. The queue's PDF shows what the printer got: the pages, their sizes and the
// ink of the texts, which must lie where the "PDF" printer puts it for the same document, moved
// by the unprintable margins on the queues whose driver has them.
#include <QElapsedTimer>
#include <QFile>
#include <QMarginsF>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "../printing/slips/slipexpect.h"
#include "common/messages.h"
#include "common/platform.h"
#include "common/printdialog.h"
#include "common/qtprinter.h"
#include "common/recordfile.h"
#include "common/setrekord.h"
#include "layouts/elsoinditas.h"
#include "layouts/fjsetrekord.h"
#include "layouts/layoutrecords.h"
#include "payerstore/nevekrekord.h"
#include "printing/envelopes/boritekprint.h"
#include "printing/envelopes/feladojegyzek.h"
#include "printing/orders/rcsekkprint.h"
#include "printing/orders/ulapprint.h"
#include "printing/receipts/feladoprint.h"
#include "printing/receipts/iratprint.h"
#include "printing/receipts/tertiprint.h"
#include "printing/slips/csekklistaprint.h"
#include "printing/slips/csekkprint.h"
#include "printqueue/cupsscheduler.h"
#include "printqueue/ink.h"
#include "support/nemvalaszolo.h"
#include "support/pdfwords.h"
#include "support/tempfolder.h"

CupsScheduler& cupsScheduler();

namespace {


// CUPS delivers a landscape page on standing paper with the content turned a quarter to the
// left; a quarter to the right brings it back.
constexpr int kTurnBack = 90;

// Two queues whose driver cannot print within 18 pt of the paper's left edge, 36 pt of its top,
// 12 pt of its right and 24 pt of its bottom: "margos" on every paper of cups-pdf's list and on
// any size, "kotott" only on the papers of the list.
const QString kMargos = QStringLiteral("lavindor-margos");
const QString kKotott = QStringLiteral("lavindor-kotott");
// "margos" whose description the scheduler serves damaged (its start zeros, as a disk error
// leaves it), which CUPS cannot read either.
const QString kSerult = QStringLiteral("lavindor-serult");
constexpr double kBalMm = 18 * pdf::kMmPerPt, kFelsoMm = 36 * pdf::kMmPerPt, kAlsoMm = 24 * pdf::kMmPerPt;

QString margosPpd(bool barmilyenMeret) {
  QFile f(CupsScheduler::cupsPdfPpd());
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString ppd = QString::fromLatin1(f.readAll());
  static const QRegularExpression terulet(QStringLiteral("^(\\*ImageableArea [^:]+): \"0 0 ([\\d.]+) ([\\d.]+)\""),
                                          QRegularExpression::MultilineOption);
  QString ki;
  qsizetype eddig = 0;
  for (auto it = terulet.globalMatch(ppd); it.hasNext();) {
    const auto m = it.next();
    const double w = m.captured(2).toDouble(), h = m.captured(3).toDouble();
    ki += ppd.mid(eddig, m.capturedStart() - eddig) +
          QStringLiteral("%1: \"18 24 %2 %3\"").arg(m.captured(1)).arg(w - 12).arg(h - 36);
    eddig = m.capturedEnd();
  }
  ki += ppd.mid(eddig);
  ki.replace(QStringLiteral("*HWMargins: 0 0 0 0"), QStringLiteral("*HWMargins: 18 24 12 36"));
  if (!barmilyenMeret) {
    ki.replace(QStringLiteral("*VariablePaperSize: True"), QStringLiteral("*VariablePaperSize: False"));
    ki.remove(QRegularExpression(QStringLiteral("\\*CustomPageSize True:.*?\\*End\n"),
                                 QRegularExpression::DotMatchesEverythingOption));
    ki.remove(QRegularExpression(QStringLiteral("^\\*(ParamCustomPageSize|NonUIOrderDependency:.*CustomPageSize).*\n"),
                                 QRegularExpression::MultilineOption));
  }
  return ki;
}

class PrintQueue : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!cupsScheduler().running()) return;
    for (const bool barmilyen : {true, false}) {
      const QString nev = barmilyen ? kMargos : kKotott;
      if (QPrinterInfo::printerInfo(nev).isNull()) {
        EXPECT_TRUE(cupsScheduler().addQueue(nev, margosPpd(barmilyen))) << qPrintable(cupsScheduler().log());
      }
    }
    QByteArray serult = margosPpd(true).toLatin1();
    serult.replace(0, 64, QByteArray(64, '\0'));
    EXPECT_TRUE(cupsScheduler().addQueue(kSerult, margosPpd(true)) && cupsScheduler().replaceDescription(kSerult, serult))
        << qPrintable(cupsScheduler().log());
  }
  void SetUp() override {
    if (!cupsScheduler().running()) GTEST_SKIP() << "CUPS scheduler unavailable: " << qPrintable(cupsScheduler().reason());
    queue = int(printer.printerNames().indexOf(CupsScheduler::kQueue));
    pdfPrinter = int(printer.printerNames().indexOf(QtPrinter::kPdfName));
    layout(true, 0);
    adatok.txNev = QStringLiteral("Kovács Éva");
    adatok.txCim1 = QStringLiteral("Győr");
    adatok.txCim2 = QStringLiteral("Fő utca 1.");
    adatok.txIrszam = QStringLiteral("9021");
    adatok.txOsszeg = QStringLiteral("12345");
    adatok.txtSzoveg21 = QStringLiteral("Tizenkettőezer-");
    adatok.txtSzoveg11 = QStringLiteral("háromszáznegyvenöt");
  }
  void TearDown() override {
    for (const QString& f : written) QFile::remove(f);
    if (cupsScheduler().running()) cupsScheduler().setEnabled(true);
  }

  // The slip layout in Set.dat, printing on the system default printer or on printer `index`.
  void layout(bool systemDefault, int index) {
    SetRekord s = slip::factoryLayout();
    s.AlapNyomtato = systemDefault ? -1 : 0;
    s.NyomtatoIndex = int16_t(index);
    ASSERT_TRUE(saveSettings(folder.path(), kSetFile, s));
  }

  // Runs `print` (true when the form printer printed) and returns the PDF the queue wrote.
  QString throughQueue(const std::function<bool()>& print, const QString& sor = CupsScheduler::kQueue) {
    const QStringList before = cupsScheduler().jobs(QStringLiteral("completed"), sor);
    const QDateTime since = QDateTime::currentDateTime();
    if (!print()) {
      ADD_FAILURE() << "the form printer did not print";
      return {};
    }
    if (!cupsScheduler().waitIdle(60000, sor)) {
      ADD_FAILURE() << "the job did not complete\n" << qPrintable(cupsScheduler().log());
      return {};
    }
    EXPECT_EQ(cupsScheduler().jobs(QStringLiteral("completed"), sor).size(), before.size() + 1);
    const QString pdf = CupsScheduler::newPdf(since);
    if (pdf.isEmpty())
      ADD_FAILURE() << "no new PDF in " << qPrintable(CupsScheduler::outputFolder()) << "\n"
                    << qPrintable(cupsScheduler().log());
    else
      written << pdf;
    return pdf;
  }

  // The same document on the "PDF" printer.
  QString onPdfPrinter(const std::function<bool()>& print) {
    layout(false, pdfPrinter);
    EXPECT_TRUE(print());
    layout(true, 0);
    return printer.lastPdf();
  }

  // The ink of every `texts` word on the "PDF" printer's page lies on the queue's page, once
  // that is turned by `turn`, `offsetMm` further right and down, within `tolMm`.
  static void expectSameInk(const QString& reference, const QString& queued, int turn, const QStringList& texts,
                            QPointF offsetMm = {}, double tolMm = 1.0) {
    const std::vector<pdf::Page> words = pdf::read(reference);
    ASSERT_EQ(words.size(), 1u);
    const QImage want = ink::render(reference, 1);
    const QImage got = ink::render(queued, 1, turn);
    ASSERT_FALSE(want.isNull());
    ASSERT_FALSE(got.isNull());
    EXPECT_NEAR(got.width(), want.width(), 2);
    EXPECT_NEAR(got.height(), want.height(), 2);
    int checked = 0;
    for (const pdf::Word& w : words[0].words) {
      if (!texts.contains(w.text)) continue;
      SCOPED_TRACE(testing::Message() << w.text.toStdString() << " at " << w.x0 << ", " << w.y0);
      const ink::Match m = ink::match(want, got, QRectF(QPointF(w.x0, w.y0), QPointF(w.x1, w.y1)), 2.5, offsetMm);
      EXPECT_LE(std::abs(m.shiftMm.x() - offsetMm.x()), tolMm);
      EXPECT_LE(std::abs(m.shiftMm.y() - offsetMm.y()), tolMm);
      EXPECT_LT(m.mismatch, 0.2);
      ++checked;
    }
    EXPECT_GE(checked, int(texts.size()));
  }

  TempFolder folder;
  QtPrinter printer{folder.path()};
  RecordedMessageBoxes messages;
  RecordedPrintDialogs dialogs;
  Platform platform{folder.path(), &printer, &messages, nullptr, &dialogs};
  SetRekord set;
  CsekkAdatok adatok;
  int queue = -1, pdfPrinter = -1;
  QStringList written;  // the queue's PDFs, removed after the test
};

const QStringList kInked{QStringLiteral("***12345***"), QStringLiteral("Kovács"), QStringLiteral("9021")};

TEST_F(PrintQueue, QueueIsListedAndIsTheDefault) {
  ASSERT_GE(queue, 0) << qPrintable(printer.printerNames().join(", "));
  EXPECT_EQ(printer.defaultIndex(), queue);
  EXPECT_EQ(printer.printerNames().last(), QtPrinter::kPdfName);
  // The default-printer option sends the slip to the queue.
  const QString pdf = throughQueue([&] { return PrintAlloCsekk(adatok, platform, set).printed; });
  EXPECT_EQ(printer.currentName(), CupsScheduler::kQueue);
  EXPECT_FALSE(pdf.isEmpty());
}

TEST_F(PrintQueue, StandingSlipArrivesTurnedOnDlWithTheTextsInPlace) {
  auto print = [&] { return PrintAlloCsekk(adatok, platform, set).printed; };
  const QString queued = throughQueue(print);
  ASSERT_FALSE(queued.isEmpty());
  const std::vector<pdf::Page> pages = pdf::read(queued);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NEAR(pages[0].widthMm, 110, 1);
  EXPECT_NEAR(pages[0].heightMm, 220, 1);
  expectSameInk(onPdfPrinter(print), queued, kTurnBack, kInked);
}

TEST_F(PrintQueue, LyingSlipArrivesOn210By105WithTheTextsInPlace) {
  auto print = [&] { return PrintFekvoCsekk(adatok, platform, set).printed; };
  const QString queued = throughQueue(print);
  ASSERT_FALSE(queued.isEmpty());
  const std::vector<pdf::Page> pages = pdf::read(queued);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NEAR(pages[0].widthMm, 210, 1);
  EXPECT_NEAR(pages[0].heightMm, 105, 1);
  expectSameInk(onPdfPrinter(print), queued, 0, kInked);
}

TEST_F(PrintQueue, ListOfThreeSlipsArrivesAsThreeDlPages) {
  RecordFile nevek(folder.path(), kNevekFile, NevekRekord::Length);
  for (const QString& nev : {QStringLiteral("Kovács Éva"), QStringLiteral("Nagy Ödön"), QStringLiteral("Szabó Ilona")}) {
    NevekRekord n;
    n.Nev = nev;
    n.Helyseg = QStringLiteral("Győr");
    n.Irsz = QStringLiteral("9021");
    n.Osszegek[0] = 500;
    nevek.append(n);
  }
  const std::vector<CsoportSor> sorok{{1, true}, {2, true}, {3, true}};
  const QString queued = throughQueue([&] { return PrintCsAlloCsekk(sorok, CsekkLapSzovegek{}, platform, set).printed; });
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].current, queue);  // the dialog offers the queue
  ASSERT_FALSE(queued.isEmpty());
  const std::vector<pdf::Page> pages = pdf::read(queued);
  ASSERT_EQ(pages.size(), 3u);
  for (const pdf::Page& p : pages) {
    EXPECT_NEAR(p.widthMm, 110, 1);
    EXPECT_NEAR(p.heightMm, 220, 1);
  }
}

// On a printer whose driver has unprintable margins, positions are measured from the corner
// of the printable area, standing and lying, also where the driver takes the paper only with
// its margins; a paper it does not offer is said, and so is a description that cannot be read
// (where the printable area lies is not known), and no job reaches it.
TEST_F(PrintQueue, SlipsMeasureFromThePrintableCornerOnThePaperTheyAskFor) {
  const QString papir = QStringLiteral("A dokumentumot nem sikerült kinyomtatni: a(z) %1 nyomtató nem fogad 210 x 105 "
                                       "mm-es papírt.");
  const QString serult = QStringLiteral("A dokumentumot nem sikerült kinyomtatni: a(z) %1 nyomtató leírása (PPD fájlja) "
                                        "sérült, a nyomtatási rendszer sem tudja olvasni");
  const struct {
    const QString& sor;
    bool allo;
    double szeles, magas;  // the queue's page; 0: not taken
    const QString* miert = nullptr;  // not taken: why
  } esetek[] = {{kMargos, true, 110, 220},          {kMargos, false, 210, 105},
                {kKotott, true, 110, 220},          {kKotott, false, 0, 0, &papir},
                {kSerult, true, 0, 0, &serult},     {kSerult, false, 0, 0, &serult}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(testing::Message() << e.sor.toStdString() << (e.allo ? " standing" : " lying"));
    const int index = int(printer.printerNames().indexOf(e.sor));
    ASSERT_GE(index, 0);
    auto print = [&] {
      return (e.allo ? PrintAlloCsekk(adatok, platform, set) : PrintFekvoCsekk(adatok, platform, set)).printed;
    };
    const QString reference = onPdfPrinter(print);
    layout(false, index);
    messages.shown.clear();
    if (e.szeles == 0) {
      const qsizetype jobs = cupsScheduler().jobs(QStringLiteral("all"), e.sor).size();
      EXPECT_FALSE(print());
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_TRUE(messages.shown[0].text.contains(e.miert->arg(e.sor))) << qPrintable(messages.shown[0].text);
      EXPECT_EQ(cupsScheduler().jobs(QStringLiteral("all"), e.sor).size(), jobs);
      continue;
    }
    const QString queued = throughQueue(print, e.sor);
    ASSERT_FALSE(queued.isEmpty());
    EXPECT_TRUE(messages.shown.empty());
    const std::vector<pdf::Page> pages = pdf::read(queued);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].widthMm, e.szeles, 1);
    EXPECT_NEAR(pages[0].heightMm, e.magas, 1);
    // The standing slip is turned counter-clockwise: its printable corner is the paper's bottom
    // and left margin.
    expectSameInk(reference, queued, e.allo ? kTurnBack : 0, kInked,
                  e.allo ? QPointF(kAlsoMm, kBalMm) : QPointF(kBalMm, kFelsoMm), 0.5);
  }
}

// A stopped queue is a printer error: the slip's silent cancel says only that the document was
// not sent and why, the standing list's class shows its message, and no job reaches the queue.
// So is a print system that stops answering: the print waits a few seconds for it, no longer.
TEST_F(PrintQueue, StoppedQueueReachesTheErrorClass) {
  ASSERT_TRUE(cupsScheduler().setEnabled(false));
  const int before = int(cupsScheduler().jobs(QStringLiteral("all")).size());

  EXPECT_EQ(PrintAlloCsekk(adatok, platform, set).status(), PrintResult::Failed);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "!  H I B A  ! ");
  EXPECT_TRUE(messages.shown[0].text.startsWith("Nyomtatóhiba\r\n"));
  EXPECT_TRUE(messages.shown[0].text.endsWith("le van állítva.\r\nHibakód száma : 482"));
  messages.shown.clear();

  RecordFile nevek(folder.path(), kNevekFile, NevekRekord::Length);
  NevekRekord n;
  n.Nev = QStringLiteral("Nagy Ödön");
  nevek.append(n);
  EXPECT_FALSE(PrintCsAlloCsekk({{1, true}}, CsekkLapSzovegek{}, platform, set).printed);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "! HIBA !");
  EXPECT_TRUE(messages.shown[0].text.startsWith("Hiba kódszáma: 482\r\nNyomtatóhiba\r\n"))
      << qPrintable(messages.shown[0].text);
  EXPECT_TRUE(messages.shown[0].text.contains(CupsScheduler::kQueue));

  EXPECT_EQ(cupsScheduler().jobs(QStringLiteral("all")).size(), before);
  EXPECT_FALSE(printer.documentOpen());

  ASSERT_TRUE(cupsScheduler().setEnabled(true));
  QtPrinter varo{folder.path(), {2000, 15000, 5000, 1000}};
  Platform p{folder.path(), &varo, &messages, nullptr, &dialogs};
  ASSERT_EQ(varo.printerNames().indexOf(CupsScheduler::kQueue), varo.defaultIndex());
  messages.shown.clear();
  {
    NemValaszolo nemValaszol;
    ASSERT_TRUE(nemValaszol.ok());
    QElapsedTimer ido;
    ido.start();
    EXPECT_EQ(PrintAlloCsekk(adatok, p, set).status(), PrintResult::Failed);
    EXPECT_LT(ido.elapsed(), 15000);
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains(
      QStringLiteral("A dokumentumot nem sikerült kinyomtatni: a nyomtatási rendszer (CUPS) 1 másodperc alatt sem "
                     "válaszolt, így a(z) %1 nyomtatóra semmi sem lett elküldve.")
          .arg(CupsScheduler::kQueue)))
      << qPrintable(messages.shown[0].text);
  EXPECT_EQ(cupsScheduler().jobs(QStringLiteral("all")).size(), before);
}

// ---------------------------------------------------------------------------------------------
// Turned pages on drivers whose four margins differ, on a driverless queue and on a raw one. Each
// queue's printer keeps its sheets in a file, as the driver's last filter puts them out; every
// word of the sheet, turned back, must stand at the "PDF" printer's place plus the printable corner
// of the page as it stands: the upright paper's corner for an upright page, for a turned page the
// corner the driver's turn brings there. A paper the driver lacks is refused with a true message.

// Debian's generic PDF driver: 18 pt left and right, 36 pt top and bottom; turns counter-clockwise.
const QString kAltalanos = QStringLiteral("lavindor-altalanos");
// Our own: 28 pt left (9.88 mm), 19 pt top (6.70), 14 pt right (4.94), 40 pt bottom (14.11), any
// size; turning counter-clockwise, and clockwise ("*LandscapeOrientation: Minus90"); and one that
// does not name its turn, 22 pt left (7.76 mm), 11 pt top (3.88), 33 pt right (11.64), 47 pt bottom
// (16.58), which CUPS turns clockwise.
const QString kNegyMargo = QStringLiteral("lavindor-negymargo");
const QString kNegyMargoJobbra = QStringLiteral("lavindor-negymargo-jobbra");
const QString kNevtelen = QStringLiteral("lavindor-nevtelen-fordulas");
// A driverless queue: an IPP Everywhere printer whose margins are hundredths of a millimetre (left
// 4.94, top 2.82, right 8.11, bottom 15.17 mm), with A4, DL, C5 and C6; CUPS writes its
// description, which names no turn.
const QString kDriverless = QStringLiteral("lavindor-driverless");
// Its attributes (ippeveprinter's -a file): the sizes, and each size with its margins, in
// hundredths of a millimetre.
QString driverlessAttr() {
  QString meretek, margokkal;
  for (const auto& [x, y] : {std::pair{21000, 29700}, {11000, 22000}, {16200, 22900}, {11400, 16200}}) {
    const QString meret = QStringLiteral("{MEMBER integer x-dimension %1 MEMBER integer y-dimension %2}").arg(x).arg(y);
    meretek += (meretek.isEmpty() ? QString() : QStringLiteral(",")) + meret;
    margokkal += (margokkal.isEmpty() ? QString() : QStringLiteral(",")) +
                 QStringLiteral("{MEMBER collection media-size %1 MEMBER integer media-left-margin 494 "
                                "MEMBER integer media-top-margin 282 MEMBER integer media-right-margin 811 "
                                "MEMBER integer media-bottom-margin 1517}")
                     .arg(meret);
  }
  return QStringLiteral(
             "ATTR textWithoutLanguage printer-make-and-model \"Lavindor Everywhere\"\n"
             "ATTR mimeMediaType document-format-supported application/pdf,image/pwg-raster\n"
             "ATTR keyword media-supported iso_a4_210x297mm,iso_dl_110x220mm,iso_c5_162x229mm,iso_c6_114x162mm\n"
             "ATTR keyword media-default iso_a4_210x297mm\n"
             "ATTR keyword media-ready iso_a4_210x297mm\n"
             "ATTR integer media-left-margin-supported 494\n"
             "ATTR integer media-top-margin-supported 282\n"
             "ATTR integer media-right-margin-supported 811\n"
             "ATTR integer media-bottom-margin-supported 1517\n"
             "ATTR collection media-size-supported %1\n"
             "ATTR collection media-col-database %2\n"
             "ATTR resolution pwg-raster-document-resolution-supported 300dpi\n"
             "ATTR keyword pwg-raster-document-type-supported sgray_8\n")
      .arg(meretek, margokkal);
}
// A raw queue: no description, any paper, the document as it is sent.
const QString kNyers = QStringLiteral("lavindor-nyers");
const QString kAltalanosPpd = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

enum class Forgat { Nem, Balra, Jobbra };

// `fordulas`: the "*LandscapeOrientation" the description names, none when empty; `szel`: the
// margins (left, top, right, bottom) in points.
QString negyMargoPpd(const QString& fordulas, const QMarginsF& szel = QMarginsF(28, 19, 14, 40)) {
  QFile f(kAltalanosPpd);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString ppd = QString::fromLatin1(f.readAll());
  static const QRegularExpression meret(QStringLiteral("^\\*PaperDimension ([^/:]+)[^:]*: \"([\\d.]+) ([\\d.]+)\""),
                                        QRegularExpression::MultilineOption);
  for (auto it = meret.globalMatch(ppd); it.hasNext();) {
    const auto m = it.next();
    const double w = m.captured(2).toDouble(), h = m.captured(3).toDouble();
    const QRegularExpression terulet(QStringLiteral("^(\\*ImageableArea %1/[^:]*): \"[^\"]*\"")
                                         .arg(QRegularExpression::escape(m.captured(1))),
                                     QRegularExpression::MultilineOption);
    ppd.replace(terulet, QStringLiteral("\\1: \"%1 %2 %3 %4\"")
                             .arg(szel.left())
                             .arg(szel.bottom())
                             .arg(w - szel.right())
                             .arg(h - szel.top()));
  }
  ppd.replace(QStringLiteral("*LandscapeOrientation: Plus90\n"),
              (fordulas.isEmpty() ? QString() : QStringLiteral("*LandscapeOrientation: %1\n").arg(fordulas)) +
                  QStringLiteral("*HWMargins: %1 %2 %3 %4\n*VariablePaperSize: True\n"
                                 "*MaxMediaWidth: 100000\n*MaxMediaHeight: 100000\n"
                                 "*NonUIOrderDependency: 100 AnySetup *CustomPageSize\n*CustomPageSize True: \"\"\n"
                                 "*ParamCustomPageSize Width: 1 points 36 100000\n"
                                 "*ParamCustomPageSize Height: 2 points 36 100000\n"
                                 "*ParamCustomPageSize Orientation: 3 int 0 3\n"
                                 "*ParamCustomPageSize WidthOffset: 4 points 0 0\n"
                                 "*ParamCustomPageSize HeightOffset: 5 points 0 0\n")
                      .arg(szel.left())
                      .arg(szel.bottom())
                      .arg(szel.right())
                      .arg(szel.top()));
  return ppd;
}

// The words of the sheets a file queue wrote last; the driver may wrap the PDF in printer
// commands, which are cut off.
std::vector<pdf::Page> lapok(const QString& sor, const QString& hova) {
  QFile f(cupsScheduler().sheetFile(sor));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray b = f.readAll();
  QFile ki(hova);
  if (b.indexOf("%PDF") < 0 || !ki.open(QIODevice::WriteOnly)) return {};
  ki.write(b.mid(b.indexOf("%PDF")));
  ki.close();
  return pdf::read(hova);
}

// `w` on a sheet of `lap` turned back as the driver turned it onto the sheet.
pdf::Word visszaforgatva(const pdf::Word& w, const pdf::Page& lap, Forgat f) {
  switch (f) {
    case Forgat::Balra:
      return {w.text, lap.heightMm - w.y1, w.x0, lap.heightMm - w.y0, w.x1};
    case Forgat::Jobbra:
      return {w.text, w.y0, lap.widthMm - w.x1, w.y1, lap.widthMm - w.x0};
    case Forgat::Nem:
      break;
  }
  return w;
}

TEST_F(PrintQueue, EveryFormMeasuresFromThePrintableCornerOfThePageAsItStands) {
  QFile altalanos(kAltalanosPpd);
  ASSERT_TRUE(altalanos.open(QIODevice::ReadOnly)) << qPrintable(kAltalanosPpd);
  const QString altalanosPpd = QString::fromLatin1(altalanos.readAll());
  for (const auto& [nev, felvesz] : std::initializer_list<std::pair<QString, std::function<bool()>>>{
           {kAltalanos, [&] { return cupsScheduler().addFileQueue(kAltalanos, altalanosPpd); }},
           {kNegyMargo, [] { return cupsScheduler().addFileQueue(kNegyMargo, negyMargoPpd(QStringLiteral("Plus90"))); }},
           {kNegyMargoJobbra,
            [] { return cupsScheduler().addFileQueue(kNegyMargoJobbra, negyMargoPpd(QStringLiteral("Minus90"))); }},
           {kNevtelen, [] { return cupsScheduler().addFileQueue(kNevtelen, negyMargoPpd({}, QMarginsF(22, 11, 33, 47))); }},
           {kDriverless, [] { return cupsScheduler().addEverywhereQueue(kDriverless, driverlessAttr()); }},
           {kNyers, [] { return cupsScheduler().addRawQueue(kNyers); }}}) {
    if (QPrinterInfo::printerInfo(nev).isNull()) {
      ASSERT_TRUE(felvesz()) << qPrintable(nev) << ": " << qPrintable(cupsScheduler().reason()) << "\n"
                             << qPrintable(cupsScheduler().log());
    }
  }
  QtPrinter nyomtato{folder.path()};  // lists the queues just added
  Platform p{folder.path(), &nyomtato, &messages, nullptr, &dialogs};
  ASSERT_TRUE(gyariFajlokLetrehozasa(folder.path()).isEmpty());
  RecordFile nevek(folder.path(), kNevekFile, NevekRekord::Length);
  NevekRekord n;
  n.Nev = QStringLiteral("Kovács Éva");
  n.Helyseg = QStringLiteral("Győr");
  n.Cim = QStringLiteral("Fő utca 1.");
  n.Irsz = QStringLiteral("9021");
  n.Osszegek[0] = 12345;
  ASSERT_TRUE(nevek.append(n));
  const std::vector<CsoportSor> sor{{1, true}};
  int index = -1;
  auto nyomtatora = [&] {
    SetRekord s = gyariSet();
    s.AlapNyomtato = 0;
    s.NyomtatoIndex = int16_t(index);
    nyomtato.select(index);
    return saveSettings(folder.path(), kSetFile, s);
  };

  SetRekord set;
  SetRcsekkRekord rcsekk;
  SetUlapRekord ulap;
  SetFvevenyRekord fveveny;
  SetIrat2Rekord irat2;
  SetTertiRekord terti;
  BoritekRekord boritek;
  BoritekHely hely;
  FjSetRekord fjSet;
  RcsekkAdatok r;
  r.cmdOldalCsere = kRcsekkElolap;
  r.RtxOsszeg = QStringLiteral("12345");
  r.RtxtSzoveg21 = QStringLiteral("Tizenkettőezer-háromszáznegyvenöt");
  r.RtxNev = QStringLiteral("Szabó Ilona");
  r.RtxCim = QStringLiteral("6720 Szeged, Kárász utca 5.");
  r.RlbNev = n.Nev, r.RlbHelys = n.Helyseg, r.RlbCim = n.Cim, r.RlbIrsz = n.Irsz;
  r.txtNevHatul = r.RtxNev, r.txtHelysHatul = QStringLiteral("Szeged"), r.txtIrszHatul = QStringLiteral("6720");
  r.RcsekkKozlemenyHatul[0] = QStringLiteral("Tagdíj");
  RcsekkAdatok hatul = r;
  hatul.cmdOldalCsere = kRcsekkHatlap;
  UlapAdatok u;
  u.txNev = n.Nev, u.cmdUtanvetOdalCsere = kUlapElolap, u.txUosszeg = QStringLiteral("12345");
  u.txUNev = n.Nev, u.txUCim = QStringLiteral("9021 Győr, Fő utca 1.");
  u.lbosszegBetuvel1 = QStringLiteral("*Tizenkettőezer-"), u.lbosszegBetuvel2 = QStringLiteral("háromszáznegyvenöt*");
  u.lbUNev = r.RtxNev, u.lbUHelyseg = QStringLiteral("Szeged"), u.lbUCim = QStringLiteral("Kárász utca 5."),
  u.lbUIrszam = QStringLiteral("6720");
  FeladoAdatok f;
  f.txNev3 = n.Nev, f.txCim3_1 = QStringLiteral("9021 Győr"), f.txCim3_2 = n.Cim;
  f.lbSajatNev = r.RtxNev, f.lbSajatCim1 = QStringLiteral("6720 Szeged"), f.chkAjanlott = 1;
  IratAdatok i;
  i.txtIratCimzettNev = n.Nev, i.txtIratCimzettHelyseg = n.Helyseg, i.txtIratCimzettUtca = n.Cim;
  i.txtIratCimzettIrszam = n.Irsz, i.txtIratSzama = QStringLiteral("12/2026"), i.txtIratFelvPosta = QStringLiteral("Szeged 1");
  i.txtIratFelado = {r.RtxNev, QStringLiteral("6720 Szeged"), QStringLiteral("Kárász utca 5.")};
  TertiAdatok t;
  t.txNev2 = n.Nev, t.txCim2_1 = QStringLiteral("9021 Győr"), t.txCim2_2 = n.Cim;
  t.txtTertiPosta = QStringLiteral("Szeged 1"), t.txKudemenyAzonosito = QStringLiteral("RL123");
  auto boritekon = [&](int meret, bool allo) {
    BoritekAdatok b;
    b.lap.meret = meret, b.lap.chkCimzett = 1, b.lap.chkFelado = 1;
    b.cimzett = {n.Nev, {}, n.Helyseg, n.Cim, n.Irsz};
    b.felado = {r.RtxNev, QStringLiteral("Szeged"), QStringLiteral("Kárász utca 5."), QStringLiteral("6720")};
    return (allo ? PrintAlloBoritek(b, p, set, boritek, hely) : PrintFekvoBoritek(b, p, set, boritek, hely)).printed;
  };
  const struct {
    const char* urlap;
    bool fordul;  // a landscape page on upright paper
    std::function<bool()> nyomtat;
    bool barmilyenMeret = false;  // a paper only a driver that takes any size has
  } urlapok[] = {
      {"slip", true, [&] { return PrintAlloCsekk(adatok, p, set).printed; }},
      {"slip list", true, [&] { return PrintCsAlloCsekk(sor, CsekkLapSzovegek{}, p, set).printed; }},
      {"money order front", true, [&] { return PrintAlloRCsekk(r, p, set, rcsekk).printed; }},
      {"money order back", true, [&] { return PrintAlloRCsekk(hatul, p, set, rcsekk).printed; }},
      {"cash on delivery", true, [&] { return PrintAlloULap(u, p, set, rcsekk, ulap).printed; }},
      {"posting receipt", true, [&] { return PrintAlloFelado(f, p, set, fveveny).printed; }},
      {"official receipt", true, [&] { return PrintAlloIrat(i, p, set, irat2).printed; }},
      {"return receipt", true, [&] { return PrintAlloTerti(t, p, set, terti).printed; }},
      {"envelope C6", true, [&] { return boritekon(1, true); }},
      {"envelope C5", true, [&] { return boritekon(2, true); }},
      {"envelope C5/6", true, [&] { return boritekon(3, true); }},
      {"posting list", true, [&] { return PrintFeladojegyzek(sor, p, fjSet).printed; }},
      {"lying envelope", false, [&] { return boritekon(1, false); }},
      {"lying slip", false, [&] { return PrintFekvoCsekk(adatok, p, set).printed; }, true},
  };
  const struct {
    const QString& sor;
    QMarginsF szel;  // of the upright paper, mm
    Forgat forgat;
    bool barmilyenMeret;  // takes any paper size
  } sorok[] = {{kAltalanos, QMarginsF(18, 36, 18, 36) * pdf::kMmPerPt, Forgat::Balra, false},
               {kNegyMargo, QMarginsF(28, 19, 14, 40) * pdf::kMmPerPt, Forgat::Balra, true},
               {kNegyMargoJobbra, QMarginsF(28, 19, 14, 40) * pdf::kMmPerPt, Forgat::Jobbra, true},
               {kNevtelen, QMarginsF(22, 11, 33, 47) * pdf::kMmPerPt, Forgat::Jobbra, true},
               {kDriverless, QMarginsF(4.94, 2.82, 8.11, 15.17), Forgat::Jobbra, false},
               {kNyers, QMarginsF(), Forgat::Nem, true}};
  const QString lapFajl = folder.file(QStringLiteral("lap.pdf"));
  for (const auto& u : urlapok) {
    index = int(nyomtato.printerNames().indexOf(QtPrinter::kPdfName));
    ASSERT_TRUE(nyomtatora());
    ASSERT_TRUE(u.nyomtat()) << u.urlap;
    const std::vector<pdf::Page> minta = pdf::read(nyomtato.lastPdf());
    ASSERT_EQ(minta.size(), 1u) << u.urlap;
    ASSERT_FALSE(minta[0].words.empty()) << u.urlap;
    for (const auto& s : sorok) {
      SCOPED_TRACE(testing::Message() << u.urlap << " on " << s.sor.toStdString());
      index = int(nyomtato.printerNames().indexOf(s.sor));
      ASSERT_GE(index, 0);
      ASSERT_TRUE(nyomtatora());
      messages.shown.clear();
      // A paper the driver lacks is said, and nothing reaches the queue.
      if (u.barmilyenMeret && !s.barmilyenMeret) {
        const qsizetype jobs = cupsScheduler().jobs(QStringLiteral("all"), s.sor).size();
        EXPECT_FALSE(u.nyomtat());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.contains(
            QStringLiteral("a(z) %1 nyomtató nem fogad 210 x 105 mm-es papírt.").arg(s.sor)))
            << qPrintable(messages.shown[0].text);
        EXPECT_EQ(cupsScheduler().jobs(QStringLiteral("all"), s.sor).size(), jobs);
        continue;
      }
      const bool nyomtatott = u.nyomtat();
      EXPECT_TRUE(nyomtatott);
      EXPECT_TRUE(messages.shown.empty()) << qPrintable(messages.shown.empty() ? QString() : messages.shown[0].text);
      if (!nyomtatott) continue;
      ASSERT_TRUE(cupsScheduler().waitIdle(60000, s.sor)) << qPrintable(cupsScheduler().log());
      const std::vector<pdf::Page> lap = lapok(s.sor, lapFajl);
      ASSERT_EQ(lap.size(), 1u) << qPrintable(cupsScheduler().sheetFile(s.sor)) << "\n" << qPrintable(cupsScheduler().log());
      const Forgat forgat = u.fordul ? s.forgat : Forgat::Nem;
      const QPointF sarok = forgat == Forgat::Nem    ? QPointF(s.szel.left(), s.szel.top())
                            : forgat == Forgat::Balra ? QPointF(s.szel.bottom(), s.szel.left())
                                                      : QPointF(s.szel.top(), s.szel.right());
      EXPECT_EQ(lap[0].words.size(), minta[0].words.size());
      for (const pdf::Word& m : minta[0].words) {
        int talalt = 0;
        for (const pdf::Word& w : lap[0].words) {
          const pdf::Word v = visszaforgatva(w, lap[0], forgat);
          talalt += v.text == m.text && std::abs(v.x0 - m.x0 - sarok.x()) <= 0.5 && std::abs(v.y0 - m.y0 - sarok.y()) <= 0.5;
        }
        EXPECT_EQ(talalt, 1) << m.text.toStdString() << " at " << m.x0 << ", " << m.y0;
      }
    }
  }
}

}  // namespace
