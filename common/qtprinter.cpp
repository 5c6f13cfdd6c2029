#include "common/qtprinter.h"

#include <algorithm>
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

#include <QObject>
#include <QTimer>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <cups/cups.h>
#include <sys/mman.h>
#include <unistd.h>
// The scheduler's own reading of a driver's description: libcups' PPD functions, deprecated in
// favour of IPP but still what CUPS turns pages by.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>
#pragma GCC diagnostic pop

#include "common/cupskerdes.h"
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

// The list of the scheduler's printers as its reader hands it over.
struct QtPrinter::Lista {
  std::mutex m;
  std::condition_variable cv;
  bool kesz = false;  // the scheduler answered, or there is none
  QStringList nevek;  // as Qt lists them: "name" or "name/instance"
  QString alap;       // the default among them
  QString hiba;       // why the last reading got no answer
  std::atomic<bool> leall{false};
  QObject* kapu = nullptr;  // null once the printer is gone
};

namespace {
// The scheduler's destinations, as Qt lists them.
void celok(http_t* http, QStringList& nevek, QString& alap) {
  cups_dest_t* dests = nullptr;
  const int n = cupsGetDests2(http, &dests);
  for (int i = 0; i < n; ++i) {
    QString nev = QString::fromLocal8Bit(dests[i].name);
    if (dests[i].instance) nev += QLatin1Char('/') + QString::fromLocal8Bit(dests[i].instance);
    nevek << nev;
    if (dests[i].is_default && alap.isEmpty()) alap = nev;
  }
  cupsFreeDests(n, dests);
}

QString nemValaszolt(int ms) {
  return QStringLiteral("a nyomtatási rendszer (CUPS) %1 másodperc alatt sem válaszolt").arg(qMax(1, ms / 1000));
}
// The same as a print's reason: nothing reached printer `name`.
QString nemValaszoltNyomtatas(int ms, const QString& name) {
  return QStringLiteral("%1, így a(z) %2 nyomtatóra semmi sem lett elküldve").arg(nemValaszolt(ms), name);
}
}  // namespace

QtPrinter::QtPrinter(const QString& programFolder, const CupsVarakozas& varakozas)
    : folder_(programFolder), varakozas_(varakozas), lista_(std::make_shared<Lista>()), kapu_(new QObject) {
  lista_->kapu = kapu_;
  // The list is read on a thread of its own, as long as the printer lives: once the scheduler
  // answers (no scheduler at all: no printers), or each reading that gets no answer says so
  // and the next one follows.
  std::thread([l = lista_, v = varakozas_, this] {
    for (;;) {
      QStringList nevek;
      QString alap;
      const CupsValasz valasz =
          cupsKerdes(cupsHatarido(v.lista), &l->leall, [&](http_t* http) { celok(http, nevek, alap); });
      std::unique_lock<std::mutex> lk(l->m);
      if (l->leall) return;
      if (valasz == CupsValasz::NemValaszolt) {
        l->hiba = nemValaszolt(v.lista);
      } else {
        l->kesz = true;
        l->nevek = nevek;
        l->alap = alap;
      }
      l->cv.notify_all();
      QMetaObject::invokeMethod(l->kapu, [this] { listaAtvetel(true); }, Qt::QueuedConnection);
      if (l->kesz || l->cv.wait_for(lk, std::chrono::milliseconds(v.ujra), [&] { return l->leall.load(); })) return;
    }
  }).detach();
  {
    std::unique_lock<std::mutex> lk(lista_->m);
    lista_->cv.wait_for(lk, std::chrono::milliseconds(varakozas_.indulas), [this] { return lista_->kesz; });
  }
  listaAtvetel(false);
  if (listaKesz_) mondva_ = 2;  // the list the window starts with: nothing to tell
  // A reading stuck where its connection's time-out does not reach is said all the same.
  if (!listaKesz_)
    QTimer::singleShot(varakozas_.lista + 1000, kapu_, [this] {
      {
        const std::lock_guard<std::mutex> lk(lista_->m);
        if (!lista_->kesz && lista_->hiba.isEmpty()) lista_->hiba = nemValaszolt(varakozas_.lista);
      }
      listaAtvetel(true);
    });
  felkeszTakaritas();
}

QtPrinter::~QtPrinter() {
  {
    const std::lock_guard<std::mutex> lk(lista_->m);
    lista_->kapu = nullptr;
    lista_->leall = true;
    lista_->cv.notify_all();
  }
  delete kapu_;  // with the news still on their way to it
}

void QtPrinter::listaAtvetel(bool ertesit) {
  bool uj = false;
  QString hiba;
  {
    const std::lock_guard<std::mutex> lk(lista_->m);
    if (lista_->kesz && !listaKesz_) {
      names_ = lista_->nevek;
      names_.removeAll(kPdfName);  // our own PDF printer takes that name
      systemDefault_ = names_.indexOf(lista_->alap);
      names_ << kPdfName;
      listaKesz_ = uj = true;
    }
    hiba = lista_->hiba;
  }
  if (uj) initCurrent();
  if (!ertesit) return;
  // Each is told once: that a reading got no answer, and that the list arrived.
  const int most = listaKesz_ ? 2 : hiba.isEmpty() ? 0 : 1;
  if (most <= mondva_) return;
  mondva_ = most;
  if (listaValtozott) listaValtozott();
}

bool QtPrinter::listaraVar() {
  if (!listaKesz_) {
    {
      std::unique_lock<std::mutex> lk(lista_->m);
      lista_->cv.wait_for(lk, std::chrono::milliseconds(varakozas_.nyomtatas), [this] { return lista_->kesz; });
    }
    listaAtvetel(false);
  }
  return listaKesz_;
}

QString QtPrinter::listaHiba() const {
  if (listaKesz_) return {};
  const std::lock_guard<std::mutex> lk(lista_->m);
  return lista_->hiba;
}

void QtPrinter::felkeszTakaritas() const {
  // Only names this printer gives its PDFs.
  static const QRegularExpression sajat(QStringLiteral("^nyomtatas-\\d{8}-\\d{6}-\\d+\\.pdf\\.felkesz$"));
  maradekokTorlese(QDir(folder_).filePath(kPdfFolder), [](const QString& nev) { return sajat.match(nev).hasMatch(); });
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

QPointF nyomtathatoSarok(const QMarginsF& allo, bool fordul, Fordulas f) {
  if (!fordul) return {allo.left(), allo.top()};
  // Counter-clockwise the page's left edge lies along the paper's bottom and its top along
  // the paper's left; clockwise along the paper's top and right.
  return f == Fordulas::Balra ? QPointF(allo.bottom(), allo.left()) : QPointF(allo.top(), allo.right());
}

std::optional<QPointF> nyomtatoLap(QPrinter& printer, const PrintedPage& page, const Meghajto& m) {
  const QPageLayout kert = layoutOf(page);
  const QSizeF papir = kert.pageSize().size(QPageSize::Millimeter);
  const QPrinterInfo info(printer);
  const QList<QPageSize> meretek = info.supportedPageSizes();
  // A driver without a description lists no paper and takes any.
  bool van = info.supportsCustomPageSizes() || (m.leirasNelkul && meretek.isEmpty());
  for (const QPageSize& s : meretek) {
    const QSizeF mm = s.size(QPageSize::Millimeter);
    van = van || (std::abs(mm.width() - papir.width()) < 1 && std::abs(mm.height() - papir.height()) < 1);
  }
  if (!van) return std::nullopt;
  // The driver's unprintable margins of that paper in points, as its description gives them
  // (hundredths of a millimetre on a driverless printer): Qt checks a layout against them in
  // points, and a layout in millimetres comes to whole points, which may fall below them. So
  // the layout is given in points, raised to the next thousandth of a point.
  auto szelek = [&printer] {
    QPageLayout l = printer.pageLayout();
    l.setUnits(QPageLayout::Point);  // already in points: this printer never sets other units
    const QMarginsF p = l.minimumMargins();
    auto fel = [](double v) { return std::ceil(v * 1000 - 1e-6) / 1000; };
    return QMarginsF(fel(p.left()), fel(p.top()), fel(p.right()), fel(p.bottom()));
  };
  // Asked for upright, as the driver describes the paper, and then for the page as it stands,
  // as Qt checks them.
  printer.setPageSize(kert.pageSize());
  printer.setPageOrientation(QPageLayout::Portrait);
  const QMarginsF allo = szelek() * (kMmPerInch / 72.0);
  printer.setPageOrientation(kert.orientation());
  if (!printer.setPageLayout(QPageLayout(kert.pageSize(), kert.orientation(), szelek(), QPageLayout::Point)))
    return std::nullopt;
  // The painter's origin is the paper's corner; the printable corner is added to every position.
  printer.setFullPage(true);
  return nyomtathatoSarok(allo, kert.orientation() == QPageLayout::Landscape, m.fordulas);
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

// The driver's description of printer `name` as its scheduler serves it, read by CUPS's own
// PPD functions, within the deadline: how it turns a landscape page, or that it has none (a raw
// queue). A description that cannot be read, or a scheduler that does not answer, ends the print:
// where the printable area lies would not be known.
Meghajto meghajtoLeirasa(const QString& name, CupsIdo hatarido, int ms) {
  struct Leiras {
    int allapot = -1;  // HTTP status; -1 when the request could not be made or the answer kept
    bool olvasva = false;
    int fordulas = -90;
    int hibaSor = 0;
  };
  auto l = std::make_shared<Leiras>();
  const QByteArray hol = QByteArrayLiteral("/printers/") + QUrl::toPercentEncoding(name.section(QLatin1Char('/'), 0, 0)) +
                         QByteArrayLiteral(".ppd");
  const CupsValasz v = cupsVarva(hatarido, [l, hol](http_t* http) {
    httpClearFields(http);  // also the Host field the scheduler asks for
    if (httpGet(http, hol.constData()) != 0) return;
    http_status_t allapot;
    while ((allapot = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
    }
    if (allapot != HTTP_STATUS_OK) {
      l->allapot = allapot;
      httpFlush(http);
      return;
    }
    QByteArray ppd;
    char puffer[8192];
    for (ssize_t n; (n = httpRead2(http, puffer, sizeof puffer)) > 0;) ppd.append(puffer, qsizetype(n));
    // Read from memory by the PPD functions, which take a file.
    const int fd = memfd_create("lavindor-ppd", MFD_CLOEXEC);
    if (fd < 0) return;
    cups_file_t* f = nullptr;
    if (::write(fd, ppd.constData(), size_t(ppd.size())) == ssize_t(ppd.size()) && ::lseek(fd, 0, SEEK_SET) == 0)
      f = cupsFileOpenFd(fd, "r");
    if (!f) {
      ::close(fd);
      return;
    }
    l->allapot = allapot;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (ppd_file_t* p = ppdOpen2(f)) {
      l->olvasva = true;
      l->fordulas = p->landscape;
      ppdClose(p);
    } else {
      ppdLastError(&l->hibaSor);
    }
#pragma GCC diagnostic pop
    cupsFileClose(f);
  });
  if (v == CupsValasz::NemValaszolt)
    throw nemNyomtatva(nemValaszoltNyomtatas(ms, name));
  if (v == CupsValasz::NincsUtemezo) throw nemNyomtatva(QStringLiteral("a(z) %1 nyomtató nem érhető el").arg(name));
  Meghajto m;
  if (l->allapot == HTTP_STATUS_NOT_FOUND) {
    m.leirasNelkul = true;
  } else if (l->allapot != HTTP_STATUS_OK) {
    throw nemNyomtatva(QStringLiteral("a(z) %1 nyomtató leírása (PPD fájlja) nem kérhető le a nyomtatási rendszertől%2, "
                                      "így nem tudható, hová nyomtat a lapon; semmi sem lett elküldve")
                           .arg(name, l->allapot < 0 ? QString() : QStringLiteral(" (HTTP %1)").arg(l->allapot)));
  } else if (!l->olvasva) {
    throw nemNyomtatva(QStringLiteral("a(z) %1 nyomtató leírása (PPD fájlja) sérült, a nyomtatási rendszer sem tudja "
                                      "olvasni (%2. sor), így nem tudható, hová nyomtat a lapon; semmi sem lett elküldve")
                           .arg(name)
                           .arg(l->hibaSor));
  }
  // CUPS's reading starts at -90, clockwise, where the description names no turn.
  m.fordulas = l->fordulas > 0 ? Fordulas::Balra : Fordulas::Jobbra;
  return m;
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
  // The scheduler is asked first, on a connection of its own that gives up after a few
  // seconds: Qt's own questions wait on it for minutes.
  const CupsIdo hatarido = cupsHatarido(varakozas_.nyomtatas);
  auto van = std::make_shared<bool>(false);
  const CupsValasz v = cupsVarva(hatarido, [van, nev = name.section(QLatin1Char('/'), 0, 0).toLocal8Bit(),
                                            peldany = name.section(QLatin1Char('/'), 1).toLocal8Bit()](http_t* http) {
    cups_dest_t* d = cupsGetNamedDest(http, nev.constData(), peldany.isEmpty() ? nullptr : peldany.constData());
    *van = d != nullptr;
    if (d) cupsFreeDests(1, d);
  });
  if (v == CupsValasz::NemValaszolt)
    throw nemNyomtatva(nemValaszoltNyomtatas(varakozas_.nyomtatas, name));
  const QPrinterInfo info = *van ? QPrinterInfo::printerInfo(name) : QPrinterInfo();
  if (info.isNull()) throw nemNyomtatva(QStringLiteral("a(z) %1 nyomtató nem érhető el").arg(name));
  // A stopped queue (stopped by hand, or by CUPS after a failing job) would take the job and
  // hold it without a word; the print fails now instead, under the form's error class.
  if (info.state() == QPrinter::Error) throw nemNyomtatva(QStringLiteral("a(z) %1 nyomtató le van állítva").arg(name));
  // The driver's description is read where Qt's figures do not say enough: for a page the
  // driver turns (which way), and where Qt lists no paper (no description, or one that cannot be
  // read: Qt then reports no margins, whatever sizes the queue says it takes). An upright page on
  // a described paper needs nothing more.
  const bool fordul = std::any_of(doc.pages.begin(), doc.pages.end(), [](const PrintedPage& p) {
    return layoutOf(p).orientation() == QPageLayout::Landscape;
  });
  const bool papirNelkul = info.supportedPageSizes().isEmpty();
  Meghajto meghajto;
  if (fordul || papirNelkul) meghajto = meghajtoLeirasa(name, hatarido, varakozas_.nyomtatas);
  if (papirNelkul && !meghajto.leirasNelkul)
    throw nemNyomtatva(QStringLiteral("a(z) %1 nyomtató leírása nem nevez meg papírt, így nem tudható, hová nyomtat a "
                                      "lapon; semmi sem lett elküldve")
                           .arg(name));
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Lavindor"));
  // Every page's paper is asked for before anything is drawn: a paper the driver does not take
  // fails the document instead of printing it on the driver's own paper.
  for (const PrintedPage& page : doc.pages)
    if (!nyomtatoLap(printer, page, meghajto)) {
      const QSizeF papir = layoutOf(page).pageSize().size(QPageSize::Millimeter);
      throw nemNyomtatva(QStringLiteral("a(z) %1 nyomtató nem fogad %2 x %3 mm-es papírt")
                             .arg(name, QString::number(qRound(papir.width())), QString::number(qRound(papir.height()))));
    }
  const LapBeallito beallit = [&printer, meghajto](const PrintedPage& page) { return nyomtatoLap(printer, page, meghajto); };
  if (!renderDocument(doc, printer, beallit) || printer.printerState() == QPrinter::Error)
    throw nemNyomtatva(QStringLiteral("a(z) %1 nyomtató nem fogadta a dokumentumot").arg(name));
}
