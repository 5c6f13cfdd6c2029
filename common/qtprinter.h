#pragma once
// The program's printer: the system's printers (the CUPS scheduler's list, in its order, as Qt
// lists them) and then one printer "PDF", which writes each document as a PDF file into the
// folder "Nyomtatas" of the program folder. Windows font names map onto the metric-compatible
// Liberation fonts. Measures come from the font's metrics at 1200 dpi without hinting; a
// document is kept page by page until its end and only then rendered, each page with its own
// size and orientation; on a system printer positions are measured from the corner of the area
// its driver prints on, for the page as it stands (a landscape page on upright paper turns that
// area with it, as the driver turns the page), on "PDF" from the paper's corner.
// Nothing waits on the scheduler for long: the list is read on a thread of its own (a scheduler
// that answers at once is waited for at construction), and a print waits for the scheduler a
// few seconds at most, then sends nothing and says why.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "common/fajlmuvelet.h"
#include "common/printer.h"

#include <functional>
#include <memory>
#include <optional>

#include <QMarginsF>
#include <QPointF>

class QFont;
class QObject;
class QPagedPaintDevice;
class QPrinter;

// How long the program waits for the CUPS scheduler, in milliseconds.
struct CupsVarakozas {
  int indulas = 2000;     // at construction, for the list, before going on without it
  int lista = 15000;      // one reading of the list, before saying it could not be read
  int ujra = 5000;        // between two readings after one that got no answer
  int nyomtatas = 5000;   // a print: for the list, then for the printer and its description
};

class QtPrinter : public Printer {
 public:
  static inline const QString kPdfName = QStringLiteral("PDF");
  static inline const QString kPdfFolder = QStringLiteral("Nyomtatas");

  explicit QtPrinter(const QString& programFolder, const CupsVarakozas& varakozas = {});
  ~QtPrinter() override;

  QStringList printerNames() const override { return names_; }
  int defaultIndex() const override;
  bool listaKesz() const override { return listaKesz_; }
  bool listaraVar() override;
  QString listaHiba() const override;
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
  struct Lista;
  // Takes the list when it has arrived (`ertesit`: and tells listaValtozott what changed).
  void listaAtvetel(bool ertesit);
  QString folder_;
  CupsVarakozas varakozas_;
  std::shared_ptr<Lista> lista_;
  QObject* kapu_ = nullptr;  // receives the list reader's news on the window's thread
  bool listaKesz_ = false;
  int mondva_ = 0;  // told listaValtozott: 1 that a reading got no answer, 2 that the list arrived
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

// How a driver turns a landscape page onto upright paper: counter-clockwise
// ("*LandscapeOrientation: Plus90") or clockwise ("Minus90", and CUPS's own reading where the
// description names no turn).
enum class Fordulas { Balra, Jobbra };

// What a print needs to know of a system printer's driver beyond what Qt reports of it.
struct Meghajto {
  Fordulas fordulas = Fordulas::Jobbra;
  bool leirasNelkul = false;  // no description at all (a raw queue): any paper, printed from its corner
};

// The corner of the printable area of a page as it stands, from the margins (left, top, right,
// bottom) the driver cannot print on of the upright paper: the same corner for an upright page,
// for a page the driver turns the margins turned with it.
QPointF nyomtathatoSarok(const QMarginsF& allo, bool fordul, Fordulas f);

// Sets `page` up on a system printer in full-page mode: the paper the page asks for, turned as
// the page is, with the driver's own minimum margins in points (not rounded below them), and
// returns the corner of the printable area of the page as it stands (see nyomtathatoSarok), from
// which positions are measured, as on the Windows printer. None when the driver does not offer
// that paper.
std::optional<QPointF> nyomtatoLap(QPrinter& printer, const PrintedPage& page, const Meghajto& m);
