#include "common/qtprinter.h"

#include <cerrno>
#include <cmath>

#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QUrl>

#include <cups/cups.h>

#include "common/felkesz.h"

namespace {
constexpr int kMeasureDpi = 1200;
constexpr double kMmPerInch = 25.4;

// A tiny image at 1200 dpi to measure on, so metrics are not rounded to screen pixels.
const QImage& measureDevice() {
  static const QImage image = [] {
    QImage i(1, 1, QImage::Format_ARGB32);
    const int dpm = qRound(kMeasureDpi / kMmPerInch * 1000.0);
    i.setDotsPerMeterX(dpm);
    i.setDotsPerMeterY(dpm);
    return i;
  }();
  return image;
}

QString findFamily(const QStringList& families, const QString& name) {
  for (const QString& f : families)
    if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
  return {};
}

struct WindowsFont {
  const char* windows;
  const char* liberation;
};
constexpr WindowsFont kWindowsFonts[] = {
    {"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}};

QPageLayout layoutOf(const PrintedPage& page) {
  // The paper as the page set-up describes it, turned by the page's own orientation: a
  // portrait page wider than high (the lying slip) is a wide sheet, not a turned narrow one.
  const bool landscape = page.orientation == kLandscape;
  const QSizeF paper = landscape ? QSizeF(page.heightMm, page.widthMm) : QSizeF(page.widthMm, page.heightMm);
  return QPageLayout(QPageSize(paper, QPageSize::Millimeter),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}
}  // namespace

QtPrinter::QtPrinter(const QString& programFolder) : folder_(programFolder) {
  names_ = QPrinterInfo::availablePrinterNames();
  names_.removeAll(kPdfName);  // our own PDF printer takes that name
  systemDefault_ = names_.indexOf(QPrinterInfo::defaultPrinterName());
  names_ << kPdfName;
  initCurrent();
  felkeszTakaritas();
}

void QtPrinter::felkeszTakaritas() const {
  // Only names this printer gives its PDFs; a folder that cannot be read keeps what it holds
  // until the next try.
  static const QRegularExpression sajat(QStringLiteral("^nyomtatas-\\d{8}-\\d{6}-\\d+\\.pdf\\.felkesz$"));
  const QString pdfDir = QDir(folder_).filePath(kPdfFolder);
  const Valasz<QList<QByteArray>> nevek = mappaNevek(pdfDir);
  if (!nevek) return;
  for (const QByteArray& n : *nevek) {
    const QString nev = QString::fromUtf8(n);
    if (!sajat.match(nev).hasMatch()) continue;
    const QString ut = QDir(pdfDir).filePath(nev);
    const Valasz<FajlAdat> a = fajlAdat(ut, false);
    if (a && a->regularis()) (void)torles(ut);
  }
}

int QtPrinter::defaultIndex() const { return systemDefault_ >= 0 ? systemDefault_ : int(names_.size()) - 1; }

QStringList QtPrinter::fonts() const {
  QStringList all = QFontDatabase::families();
  for (const WindowsFont& w : kWindowsFonts) {
    const QString name = QString::fromLatin1(w.windows);
    if (!all.contains(name, Qt::CaseInsensitive) && !family(name).isEmpty()) all << name;
  }
  all.sort(Qt::CaseInsensitive);
  return all;
}

QString QtPrinter::family(const QString& name) {
  QString n = name.trimmed();
  if (n.endsWith(QStringLiteral(" CE"), Qt::CaseInsensitive)) n.chop(3);
  n = n.trimmed();
  if (n.isEmpty()) return {};
  const QStringList families = QFontDatabase::families();
  QString found = findFamily(families, n);
  if (!found.isEmpty()) return found;
  for (const WindowsFont& w : kWindowsFonts)
    if (n.compare(QString::fromLatin1(w.windows), Qt::CaseInsensitive) == 0)
      return findFamily(families, QString::fromLatin1(w.liberation));
  return {};
}

QFont QtPrinter::qfont(const QString& name, double size, bool bold) {
  QFont f;
  f.setFamilies({family(name)});
  f.setPointSizeF(size);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  return f;
}

double QtPrinter::measureWidthMm(const QString& text, const QString& font, double size, bool bold) const {
  const QFontMetricsF fm(qfont(font, size, bold), &measureDevice());
  return fm.horizontalAdvance(text) * kMmPerInch / kMeasureDpi;
}

double QtPrinter::lineHeightMm(const QString& font, double size, bool bold) const {
  const QFontMetricsF fm(qfont(font, size, bold), &measureDevice());
  return fm.lineSpacing() * kMmPerInch / kMeasureDpi;
}

bool renderDocument(const PrintedDocument& doc, QPagedPaintDevice& device, const LapBeallito& beallit) {
  if (doc.pages.empty()) return true;
  auto lap = [&](const PrintedPage& page) -> std::optional<QPointF> {
    if (beallit) return beallit(page);
    device.setPageLayout(layoutOf(page));
    return QPointF();
  };
  std::optional<QPointF> origo = lap(doc.pages.front());
  if (!origo) return false;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double pxPerMm = device.logicalDpiX() / kMmPerInch;
  const double pyPerMm = device.logicalDpiY() / kMmPerInch;
  bool first = true;
  for (const PrintedPage& page : doc.pages) {
    if (!first) {
      origo = lap(page);
      if (!origo) {
        painter.end();
        return false;
      }
      device.newPage();
    }
    first = false;
    const double ox = origo->x(), oy = origo->y();
    for (const PrintedPicture& pic : page.pictures)
      painter.drawImage(
          QRectF((ox + pic.x) * pxPerMm, (oy + pic.y) * pyPerMm, pic.width * pxPerMm, pic.height * pyPerMm), pic.image);
    painter.setPen(Qt::black);
    for (const PrintedText& t : page.texts) {
      const QFont f = QtPrinter::qfont(t.font, t.size, t.bold);
      painter.setFont(f);
      // (x, y) is the top-left corner of the line box; text is drawn at its baseline.
      const QFontMetricsF fm(f, &device);
      painter.drawText(QPointF((ox + t.x) * pxPerMm, (oy + t.y) * pyPerMm + fm.ascent()), t.text);
    }
  }
  return painter.end();
}

Fordulas fordulasLeirasbol(const QByteArray& ppd) {
  static const QRegularExpression kulcsszo(QStringLiteral("^\\*LandscapeOrientation:\\s*(\\S+)"),
                                           QRegularExpression::MultilineOption);
  const QRegularExpressionMatch m = kulcsszo.match(QString::fromLatin1(ppd));
  return m.hasMatch() && m.captured(1) == QLatin1String("Minus90") ? Fordulas::Jobbra : Fordulas::Balra;
}

Fordulas nyomtatoFordulasa(const QString& name) {
  // The driver's description as the scheduler serves it, read into memory.
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
  if (!http) return Fordulas::Balra;
  QByteArray ppd;
  const QByteArray hol = QByteArrayLiteral("/printers/") + QUrl::toPercentEncoding(name) + QByteArrayLiteral(".ppd");
  httpClearFields(http);  // also the Host field the scheduler asks for
  if (httpGet(http, hol.constData()) == 0) {
    http_status_t allapot;
    while ((allapot = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
    }
    if (allapot == HTTP_STATUS_OK) {
      char puffer[8192];
      for (ssize_t n; (n = httpRead2(http, puffer, sizeof puffer)) > 0;) ppd.append(puffer, qsizetype(n));
    } else {
      httpFlush(http);
    }
  }
  httpClose(http);
  return fordulasLeirasbol(ppd);
}

QPointF nyomtathatoSarok(const QMarginsF& allo, bool fordul, Fordulas f) {
  if (!fordul) return {allo.left(), allo.top()};
  // Counter-clockwise the page's left edge lies along the paper's bottom and its top along
  // the paper's left; clockwise along the paper's top and right.
  return f == Fordulas::Balra ? QPointF(allo.bottom(), allo.left()) : QPointF(allo.top(), allo.right());
}

std::optional<QPointF> nyomtatoLap(QPrinter& printer, const PrintedPage& page, Fordulas f) {
  const QPageLayout kert = layoutOf(page);
  const QSizeF papir = kert.pageSize().size(QPageSize::Millimeter);
  const QPrinterInfo info(printer);
  bool van = info.supportsCustomPageSizes();
  for (const QPageSize& s : info.supportedPageSizes()) {
    const QSizeF m = s.size(QPageSize::Millimeter);
    van = van || (std::abs(m.width() - papir.width()) < 1 && std::abs(m.height() - papir.height()) < 1);
  }
  if (!van) return std::nullopt;
  // The driver's unprintable margins of that paper, rounded up to a hundredth of a millimetre,
  // so that the conversions of the layout never bring them below: asked for upright, as the
  // driver describes the paper, and then for the page as it stands, as Qt checks them.
  auto fel = [](const QMarginsF& m) {
    auto felfele = [](double v) { return std::ceil(v * 100 - 1e-6) / 100; };
    return QMarginsF(felfele(m.left()), felfele(m.top()), felfele(m.right()), felfele(m.bottom()));
  };
  auto szelek = [&printer] {
    QPageLayout l = printer.pageLayout();
    l.setUnits(QPageLayout::Millimeter);
    return l.minimumMargins();
  };
  printer.setPageSize(kert.pageSize());
  printer.setPageOrientation(QPageLayout::Portrait);
  const QMarginsF allo = fel(szelek());
  printer.setPageOrientation(kert.orientation());
  if (!printer.setPageLayout(QPageLayout(kert.pageSize(), kert.orientation(), fel(szelek()), QPageLayout::Millimeter)))
    return std::nullopt;
  // The painter's origin is the paper's corner; the printable corner is added to every position.
  printer.setFullPage(true);
  return nyomtathatoSarok(allo, kert.orientation() == QPageLayout::Landscape, f);
}

Valasz<QString> QtPrinter::nextPdfPath() const {
  const QDir dir(QDir(folder_).filePath(kPdfFolder));
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  for (int n = 1;; ++n) {
    const QString path = dir.filePath(QStringLiteral("nyomtatas-%1-%2.pdf").arg(stamp).arg(n));
    const Valasz<bool> van = vanNeven(path);
    if (!van) return van.hiba();
    if (!*van) return path;
  }
}

namespace {
// The PDF writer's output: buffered, written through the program's own file operations, so
// that a write that fails keeps the system's reason.
class PdfKimenet : public QIODevice {
 public:
  explicit PdfKimenet(FelkeszFajl& f) : f_(f) { open(QIODevice::WriteOnly); }
  bool isSequential() const override { return true; }
  // Writes what the buffer holds; false once a write failed.
  bool kiurit() {
    const bool ok = f_.ir(puffer_.constData(), puffer_.size());
    puffer_.clear();
    return ok;
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* p, qint64 n) override {
    if (!f_.ok()) return -1;
    puffer_.append(p, n);
    if (puffer_.size() >= kPuffer && !kiurit()) return -1;
    return n;
  }

 private:
  static constexpr qsizetype kPuffer = 1 << 16;
  FelkeszFajl& f_;
  QByteArray puffer_;
};

// The end of a document that did not reach paper or file: that it was not printed, and why;
// then what else the disk holds, if anything.
PrinterError nemNyomtatva(const QString& miert, const QString& lemezen = {}) {
  QString s = QStringLiteral("A dokumentumot nem sikerült kinyomtatni: %1.").arg(miert);
  if (!lemezen.isEmpty()) s += QLatin1Char(' ') + lemezen;
  return printer_errors::printerFailed(s);
}

// A PDF of a failed print that could not be removed: what the disk holds.
QString megmaradt(const QString& pdf, const FajlEredmeny& torles) {
  return QStringLiteral("A(z) %1 PDF fájl nem törölhető (%2): a lemezen maradt, de nem biztos, hogy megmarad.")
      .arg(pdf, torles.miert());
}

// Makes the PDF folder stand where nothing stands at its name; true when it was made now.
bool pdfMappa(const QString& pdfDir) {
  const QString hely = QDir::toNativeSeparators(pdfDir);
  const QString utban = QStringLiteral("a(z) %1 mappa helyén egy azonos nevű fájl áll").arg(hely);
  const Valasz<FajlAdat> mappa = fajlAdat(pdfDir);
  if (!mappa) throw nemNyomtatva(QStringLiteral("a(z) %1 mappa nem érhető el (%2)").arg(hely, mappa.hiba().miert()));
  if (mappa->van) {
    if (!mappa->mappa()) throw nemNyomtatva(utban);
    return false;
  }
  const FajlEredmeny e = mappaLetrehozas(pdfDir);
  if (!e)
    throw nemNyomtatva(e.errnum == EEXIST || e.errnum == ENOTDIR
                           ? utban
                           : QStringLiteral("a(z) %1 mappa nem hozható létre (%2)").arg(hely, e.miert()));
  return true;
}
}  // namespace

void QtPrinter::send(const PrintedDocument& doc, int index) {
  const QString name = names_.value(index);
  if (name == kPdfName) {
    const QString pdfDir = QDir(folder_).filePath(kPdfFolder);
    const QString hely = QDir::toNativeSeparators(pdfDir);
    if (pdfMappa(pdfDir)) programMappaKiirva_ = false;  // its name in the program folder is new
    felkeszTakaritas();
    const Valasz<QString> ut = nextPdfPath();
    if (!ut) throw nemNyomtatva(QStringLiteral("a(z) %1 mappa nem olvasható (%2)").arg(hely, ut.hiba().miert()));
    const QString path = *ut;
    FelkeszFajl file(path);
    bool ok = file.ok();
    if (ok) {
      PdfKimenet kimenet(file);
      {
        QPdfWriter writer(&kimenet);
        writer.setResolution(kMeasureDpi);
        writer.setCreator(QStringLiteral("Lavindor"));
        writer.setTitle(QStringLiteral("Nyomtatás"));
        ok = renderDocument(doc, writer);
      }
      ok = kimenet.kiurit() && ok && file.irva() > 0 && file.kesz();
    }
    const QString pdf = QDir::toNativeSeparators(path);
    if (!ok) {
      // A file already renamed (its folder could not be flushed) goes too: no PDF of a print
      // that failed.
      FajlEredmeny torolve;
      if (file.hol() == FelkeszFajl::Hol::Mappa) torolve = torles(path);
      file.elvet();
      const QString oka = file.hiba().miert();
      throw nemNyomtatva(oka.isEmpty() ? QStringLiteral("a(z) %1 PDF fájl nem írható").arg(pdf)
                                       : QStringLiteral("a(z) %1 PDF fájl nem írható (%2)").arg(pdf, oka),
                         torolve ? file.maradvany() : megmaradt(pdf, torolve));
    }
    // The folder itself lasts only once the program folder is on the disk with its name: once
    // a run, and again after the folder was made anew.
    if (!programMappaKiirva_) {
      if (const FajlEredmeny e = mappaSzinkron(folder_); !e) {
        const FajlEredmeny torolve = torles(path);
        throw nemNyomtatva(
            QStringLiteral("a lemez hibát jelzett a program mappájának kiírásakor, ezért a(z) %1 mappa nem "
                           "biztos, hogy megmarad (%2)")
                .arg(hely, e.miert()),
            torolve ? QString() : megmaradt(pdf, torolve));
      }
      programMappaKiirva_ = true;
    }
    lastPdf_ = path;
    if (fileWritten) fileWritten(path);
    return;
  }
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) throw nemNyomtatva(QStringLiteral("a(z) %1 nyomtató nem érhető el").arg(name));
  // A stopped queue (stopped by hand, or by CUPS after a failing job) would take the job and
  // hold it without a word; the print fails now instead, under the form's error class.
  if (info.state() == QPrinter::Error) throw nemNyomtatva(QStringLiteral("a(z) %1 nyomtató le van állítva").arg(name));
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Lavindor"));
  const Fordulas fordulas = nyomtatoFordulasa(name);
  // Every page's paper is asked for before anything is drawn: a paper the driver does not take
  // fails the document instead of printing it on the driver's own paper.
  for (const PrintedPage& page : doc.pages)
    if (!nyomtatoLap(printer, page, fordulas)) {
      const QSizeF papir = layoutOf(page).pageSize().size(QPageSize::Millimeter);
      throw nemNyomtatva(QStringLiteral("a(z) %1 nyomtató nem fogad %2 x %3 mm-es papírt")
                             .arg(name, QString::number(qRound(papir.width())), QString::number(qRound(papir.height()))));
    }
  const LapBeallito beallit = [&printer, fordulas](const PrintedPage& page) { return nyomtatoLap(printer, page, fordulas); };
  if (!renderDocument(doc, printer, beallit) || printer.printerState() == QPrinter::Error)
    throw nemNyomtatva(QStringLiteral("a(z) %1 nyomtató nem fogadta a dokumentumot").arg(name));
}
