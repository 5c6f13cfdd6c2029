#pragma once
// The program's printer: the system's printers (QPrinterInfo, in the system's order) and then
// one printer "PDF", which writes each document as a PDF file into the folder "Nyomtatas" of
// the program folder. Windows font names map onto the metric-compatible Liberation fonts.
// Measures come from the font's metrics at 1200 dpi without hinting; a document is kept page
// by page until its end and only then rendered, each page with its own size and orientation;
// on a system printer positions are measured from the corner of the area its driver prints
// on, for the page as it stands (a landscape page on upright paper turns that area with it, as
// the driver turns the page), on "PDF" from the paper's corner. The printer list and the
// default are read once, at construction.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "common/fajlmuvelet.h"
#include "common/printer.h"

#include <functional>
#include <optional>

#include <QMarginsF>
#include <QPointF>

class QFont;
class QPagedPaintDevice;
class QPrinter;

class QtPrinter : public Printer {
 public:
  static inline const QString kPdfName = QStringLiteral("PDF");
  static inline const QString kPdfFolder = QStringLiteral("Nyomtatas");

  explicit QtPrinter(const QString& programFolder);

  QStringList printerNames() const override { return names_; }
  int defaultIndex() const override;
  // Installed families, plus the Windows names that map onto an installed family.
  QStringList fonts() const override;

  // The family a font name is drawn with: a trailing " CE" dropped, then "Arial",
  // "Times New Roman" and "Courier New" mapped onto Liberation Sans, Serif and Mono when the
  // name itself is not installed. Empty when no installed family matches.
  static QString family(const QString& name);
  static QFont qfont(const QString& name, double size, bool bold);

  // Path of the PDF file written last (empty before the first).
  QString lastPdf() const { return lastPdf_; }

 protected:
  double measureWidthMm(const QString& text, const QString& font, double size, bool bold) const override;
  double lineHeightMm(const QString& font, double size, bool bold) const override;
  bool hasFont(const QString& name) const override { return !family(name).isEmpty(); }
  // A document that does not reach its printer or PDF file raises 482, saying that it was not
  // printed and why (no room, read-only, a file in the folder's way, no permission, ...).
  void send(const PrintedDocument& doc, int index) override;

 private:
  // Removes the unfinished PDFs a run killed while it wrote them left in the PDF folder (at
  // the start and before each PDF print).
  void felkeszTakaritas() const;
  // A free name for the next PDF file; a failed question is its error.
  Valasz<QString> nextPdfPath() const;
  QString folder_;
  QStringList names_;
  int systemDefault_ = -1;
  QString lastPdf_;
  bool programMappaKiirva_ = false;  // the program folder was flushed with the PDF folder's name
};

// Sets a page up on the device and says where positions are measured from on it: the corner
// of the printable area, in millimetres from the paper's corner as the page stands; none when
// the device does not take the page.
using LapBeallito = std::function<std::optional<QPointF>(const PrintedPage&)>;

// Draws the pages of `doc` on `device` (which has not begun painting yet, its painting origin
// the paper's corner); false when the device cannot be started or does not take a page.
// Without `beallit` each page is the whole paper with no margins and positions are measured
// from the paper's corner.
bool renderDocument(const PrintedDocument& doc, QPagedPaintDevice& device, const LapBeallito& beallit = {});

// How a driver turns a landscape page onto upright paper: counter-clockwise, unless its
// description says "*LandscapeOrientation: Minus90".
enum class Fordulas { Balra, Jobbra };
Fordulas fordulasLeirasbol(const QByteArray& ppd);
// The turn of the system printer `name`, from its driver's description as its scheduler serves
// it (counter-clockwise when it has none or the scheduler cannot be asked).
Fordulas nyomtatoFordulasa(const QString& name);

// The corner of the printable area of a page as it stands, from the margins (left, top, right,
// bottom) the driver cannot print on of the upright paper: the same corner for an upright page,
// for a page the driver turns the margins turned with it.
QPointF nyomtathatoSarok(const QMarginsF& allo, bool fordul, Fordulas f);

// Sets `page` up on a system printer in full-page mode: the paper the page asks for, turned as
// the page is, and returns the corner of the printable area of the page as it stands (see
// nyomtathatoSarok), from which positions are measured, as on the Windows printer. None when
// the driver does not offer that paper.
std::optional<QPointF> nyomtatoLap(QPrinter& printer, const PrintedPage& page, Fordulas f);
