/*
 * Drives one print through a Printer under an error class. Every form call goes through step(),
 * which turns what the printer throws into a PrinterError, moves texts placed off the page into
 * offPage_, and passes the error to handle(). handle() records it in errors_ and, by class_, goes
 * on, shows a message, or kills the document and throws Abort. run() wraps the whole body and
 * catches Abort and OlvasasiHiba; only after a body that ends normally does it report font
 * fallbacks and off-page texts. measure() replays placements on a printer that sends nothing, to
 * find how far they reach.
 */
#include "common/printjob.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "common/numtext.h"
#include "common/platform.h"
#include "common/setrekord.h"

namespace {
// Runs `fn`, turning whatever it throws into a PrinterError; true when it threw.
template <class Fn>
bool failed(Fn&& fn, PrinterError& error) {
  // Only a PrinterError keeps its own number. An OverflowError becomes 6 and any other
  // std::exception becomes 5, carrying its what() text. Exceptions of other types are not caught
  // here.
  try {
    fn();
    return false;
  } catch (const PrinterError& e) {
    error = e;
  } catch (const OverflowError& e) {
    error = {6, QString::fromUtf8(e.what())};
  } catch (const std::exception& e) {
    error = {5, QString::fromUtf8(e.what())};
  }
  return true;
}
}  // namespace

PrintJob::PrintJob(Printer& printer, ErrorClass errorClass, MessageBoxes& messages)
    : p_(printer), class_(errorClass), msg_(messages) {}

// A null messages pointer makes the job own a RecordedMessageBoxes and talk only to it, so no box
// reaches the user; measure() builds its job this way.
PrintJob::PrintJob(Printer& printer, ErrorClass errorClass, MessageBoxes* messages)
    : p_(printer),
      class_(errorClass),
      unseen_(messages ? nullptr : std::make_unique<RecordedMessageBoxes>()),
      msg_(messages ? *messages : *unseen_) {}

std::unique_ptr<PrintJob> printJob(Platform& platform, ErrorClass errorClass) {
  // Null when the platform has no printer, so callers must check before running.
  if (!platform.printer) return nullptr;
  return std::make_unique<PrintJob>(*platform.printer, errorClass, platform.messages);
}

bool PrintJob::run(const std::function<void(PrintJob&)>& body) {
  // The printers are not listed yet: no print can know where it goes. It waits a few seconds
  // for the print system, then says why nothing was printed.
  if (!p_.listaraVar()) {
    const QString hiba = p_.listaHiba();
    const QString miert =
        QStringLiteral("A nyomtatók listája még nem érkezett meg a nyomtatási rendszertől (CUPS)%1, ezért a nyomtatás "
                       "elmaradt.\r\nPróbálja újra később; ha a nyomtatási rendszer nem válaszol, indítsa újra.")
            .arg(hiba.isEmpty() ? QString() : QStringLiteral(": ") + hiba);
    // No document was opened that endDoc could report, so the reason is recorded as error 482,
    // shown, and told to documentEnded here; the body never runs.
    errors_.push_back(printer_errors::printerFailed(miert));
    msg_.info(miert, QStringLiteral("Figyelem!"), MsgIcon::Exclamation);
    nyomtatasElmaradt(p_, miert);
    return false;
  }
  try {
    PrinterError e;
    const bool hiba = failed([&] { body(*this); }, e);
    // Collected before handle, so texts placed off the page before the failure still count in
    // errors_.
    collectOffPage();
    if (hiba) handle(e, false);  // always leaves
  } catch (const Abort&) {
    // An aborted print returns false and skips the font and off-page reports.
    return false;
  } catch (const OlvasasiHiba& o) {
    // Whatever the class: nothing of the document goes out, and the user hears why.
    p_.takeOffPage();
    p_.killDoc();
    errors_.push_back({5, o.uzenet});
    nyomtatasElmaradt(p_, olvasasiHibaUzenet(msg_, o.uzenet));
    return false;
  }
  // Reached only when the body ended normally or every error was let go on.
  sayFonts();
  sayOffPage();
  return true;
}

QString olvasasiHibaUzenet(MessageBoxes& msg, const QString& uzenet) {
  // Shows the text as a critical box and returns it, so the same words become documentEnded's
  // reason in run().
  const QString szoveg = uzenet + QStringLiteral("\r\nA dokumentum nem lett kinyomtatva.");
  msg.info(szoveg, QStringLiteral("Hiba"), MsgIcon::Critical);
  return szoveg;
}

void nyomtatasElmaradt(Printer& printer, const QString& miert) {
  // A print refused before endDoc is told to documentEnded as error 482 with the same reason; with
  // no listener set nothing happens.
  if (!printer.documentEnded) return;
  const PrinterError e{printer_errors::kPrinterFailed, miert};
  printer.documentEnded(&e);
}


void PrintJob::step(const std::function<void()>& fn) {
  PrinterError e;
  // An Abort of a nested step passes through untouched.
  const bool hiba = failed(fn, e);
  collectOffPage();
  // canGoOn true lets a FontFallback error 380, or any error under Ignore, continue with the next
  // step.
  if (hiba) handle(e, true);
}

void PrintJob::collectOffPage() {
  for (OffPageText& t : p_.takeOffPage()) {
    // Each off-page text also adds one error 483, so errors_ counts them.
    errors_.push_back(printer_errors::offPage());
    offPage_.push_back(std::move(t));
  }
}

namespace {
// Millimetres to one decimal, with a decimal comma and no trailing ",0".
QString mm(double v) {
  // Rounds to tenths before formatting: 12.34 gives round(123.4)/10 = 12.3, then "12.3", then
  // "12,3"; 5.0 gives "5.0", which is chopped to "5".
  QString s = QString::number(std::round(v * 10) / 10, 'f', 1);
  if (s.endsWith(QStringLiteral(".0"))) s.chop(2);
  return s.replace(u'.', u',');
}
}  // namespace

void PrintJob::sayOffPage() {
  // A document that was not written took nothing to paper: that was said instead.
  if (offPage_.empty() || notWrittenSaid_) return;
  // At most ten texts are listed by place; with 13 of them, the last line says 3 more.
  constexpr size_t kListed = 10;
  QStringList sorok{QStringLiteral("Nem minden szöveg fér a lapra, ezért ezek nem, vagy csak részben kerültek a "
                                   "papírra:")};
  for (size_t i = 0; i < offPage_.size() && i < kListed; ++i) {
    const OffPageText& t = offPage_[i];
    sorok << QStringLiteral("„%1” – %2. oldal, X = %3 mm, Y = %4 mm, a lap mérete %5 x %6 mm")
                 .arg(t.text.trimmed())
                 .arg(t.page)
                 .arg(mm(t.x), mm(t.y), mm(t.pageWidthMm), mm(t.pageHeightMm));
  }
  if (offPage_.size() > kListed) sorok << QStringLiteral("… és még %1 szöveg.").arg(offPage_.size() - kListed);
  msg_.info(sorok.join(QStringLiteral("\r\n")), QStringLiteral("Figyelem!"), MsgIcon::Exclamation);
}

QString nyomtatottBetu(const Printer* printer, const QString& tarolt, const QString& helyette) {
  const QString nev = trimmed(tarolt);
  // With no printer the stored name is taken as it stands; otherwise the fallback is returned
  // without checking that the printer offers it.
  return !printer || printer->offersFont(nev) ? nev : trimmed(helyette);
}

QString PrintJob::betu(const QString& mi, const QString& tarolt, const QString& helyette) {
  const QString nev = trimmed(tarolt);
  if (p_.offersFont(nev)) return nev;
  const QString csere = trimmed(helyette);
  const QString hiany = nev.isEmpty() ? QStringLiteral("%1 nincs megadva").arg(mi)
                                      : QStringLiteral("%1 („%2”) nincs telepítve ezen a gépen").arg(mi, nev);
  // When neither font is offered, then whatever the class, error 380 is recorded, the document is
  // killed, the user and documentEnded are told, and the print aborts.
  if (!p_.offersFont(csere)) {
    errors_.push_back(printer_errors::invalidValue());
    p_.killDoc();
    // The form's own font missing is said once, not as its own stand-in.
    const QString miert =
        csere.compare(nev, Qt::CaseInsensitive) == 0
            ? QStringLiteral("%1, ezért a nyomtatás elmaradt.").arg(hiany)
            : QStringLiteral("%1, és helyette „%2” sincs telepítve, ezért a nyomtatás elmaradt.").arg(hiany, csere);
    msg_.info(miert, QStringLiteral("Figyelem!"), MsgIcon::Exclamation);
    nyomtatasElmaradt(p_, miert);
    throw Abort{};
  }
  const QString sor = QStringLiteral("%1, ezért helyette „%2” betűtípussal nyomtatódott ki.").arg(hiany, csere);
  // Each distinct fallback sentence is kept once, for sayFonts after the body.
  if (!betuCserek_.contains(sor)) betuCserek_ << sor;
  return csere;
}

double PrintJob::meret(const QString& mi, double tarolt, double helyette) {
  // Only a positive finite size is taken; 0, a negative value, NaN or infinity use helyette, which
  // is not checked itself. For example, tarolt 0 with helyette 10 returns 10 and notes the
  // fallback once.
  if (std::isfinite(tarolt) && tarolt > 0) return tarolt;
  const QString sor =
      QStringLiteral("%1 (%2) nem használható, ezért helyette %3 pontos mérettel nyomtatódott ki.").arg(mi).arg(tarolt).arg(helyette);
  if (!betuCserek_.contains(sor)) betuCserek_ << sor;
  return helyette;
}

void PrintJob::sayFonts() {
  // A document that was not written printed in no font: that was said instead.
  if (betuCserek_.empty() || notWrittenSaid_) return;
  msg_.info(betuCserek_.join(QStringLiteral("\r\n")), QStringLiteral("Figyelem!"), MsgIcon::Exclamation);
}

void PrintJob::handle(const PrinterError& e, bool canGoOn) {
  // Every handled error lands in errors_, whether or not the class goes on.
  errors_.push_back(e);
  const QString number = QString::number(e.number);
  // A document that could not be sent or written (the end of the document failed) is said
  // once, with why, in the words of the font-fallback class, by the classes that would
  // otherwise say nothing.
  if (ending_) {
    // Only these three classes would otherwise stay silent about a failed end; FontFallback and
    // CancelWithMessage show the error themselves below. notWrittenSaid_ is set for every class,
    // which keeps sayFonts and sayOffPage quiet afterwards.
    const bool szol = class_ == ErrorClass::SilentCancel || class_ == ErrorClass::Ignore || class_ == ErrorClass::None;
    if (szol && !notWrittenSaid_)
      msg_.show(e.description + QStringLiteral("\r\nHibakód száma : ") + number, QStringLiteral("!  H I B A  ! "),
                MsgButtons::Ok, MsgIcon::None);
    notWrittenSaid_ = true;
  }
  switch (class_) {
    case ErrorClass::SilentCancel:
      // Says nothing and falls through to the kill and Abort at the end.
      break;
    case ErrorClass::FontFallback:
      // A bad value the form may step past calls onFontFallback, if set, and goes on; any other
      // error is shown and aborts.
      if (e.number == printer_errors::kInvalidValue && canGoOn) {
        if (onFontFallback) onFontFallback();
        return;
      }
      msg_.show(e.description + QStringLiteral("\r\nHibakód száma : ") + number, QStringLiteral("!  H I B A  ! "),
                MsgButtons::Ok, MsgIcon::None);
      break;
    case ErrorClass::CancelWithMessage:
      p_.killDoc();
      msg_.show(QStringLiteral("Hiba kódszáma: ") + number + QStringLiteral("\r\n") + e.description +
                    QStringLiteral("\r\n"),
                QStringLiteral("! HIBA !"), MsgButtons::Ok, MsgIcon::Exclamation);
      throw Abort{};
    case ErrorClass::Ignore:
      // Goes on after an error of one step, but not after an error of the whole body.
      if (canGoOn) return;
      break;
    case ErrorClass::None:
      break;
  }
  // SilentCancel, None, and the FontFallback and Ignore cases that did not return all end here.
  p_.killDoc();
  throw Abort{};
}

void PrintJob::choosePrinter(const SetRekord& set, PrinterChoice choice) {
  const bool follow = choice == PrinterChoice::FollowDefault;
  // With AlapNyomtato 0 the saved NyomtatoIndex is selected; any other value keeps the current
  // printer and only switches follow-default on when asked.
  if (set.AlapNyomtato == 0) {
    // The saved printer is not installed now (switched off, or the print system not up yet):
    // nothing goes to another printer behind the user's back.
    if (set.NyomtatoIndex < 0 || set.NyomtatoIndex >= p_.printerNames().size()) {
      // An index outside the installed list aborts whatever the class: error 9 is recorded, and
      // the user and documentEnded are told.
      errors_.push_back(printer_errors::outOfRange());
      p_.killDoc();
      const QString miert = QStringLiteral("A kiválasztott nyomtató (sorszáma: %1) most nincs telepítve, ezért a "
                                           "nyomtatás elmaradt.\r\nKapcsolja be a nyomtatót, és indítsa újra a "
                                           "programot, vagy válasszon másik nyomtatót a „Nyomtató” lapon.")
                                .arg(set.NyomtatoIndex);
      msg_.info(miert, QStringLiteral("Figyelem!"), MsgIcon::Exclamation);
      nyomtatasElmaradt(p_, miert);
      throw Abort{};
    }
    step([&] { p_.select(set.NyomtatoIndex); });
    // Following is switched off after select because select leaves the switch as it was, and a
    // following printer would move with the system default.
    if (follow) step([&] { p_.setFollowDefault(false); });
  } else if (follow) {
    step([&] { p_.setFollowDefault(true); });
  }
}

void PrintJob::start(const QString& folder, SetRekord& set, PrinterChoice choice) {
  // The settings are loaded into set before choosing, so choosePrinter sees the saved printer
  // fields.
  beolvasva(folder, kSetFile, set);
  choosePrinter(set, choice);
}

namespace {
bool guard(MessageBoxes* msg, const QString& txNev) {
  // A blank or whitespace-only name is refused; the error box appears only when there is a message
  // sink.
  if (!txNev.trimmed().isEmpty()) return true;
  if (msg) msg->info(QStringLiteral(" Nincs kijelölve ügyfél a listáról..."), QStringLiteral("!  H I B A  ! "));
  return false;
}
}  // namespace

bool PrintJob::payerChosen(const QString& txNev) { return guard(&msg_, txNev); }

bool payerChosen(Platform& platform, const QString& txNev) { return guard(platform.messages, txNev); }

void PrintJob::pageHeightTwips(double twips) {
  step([&] { p_.setHeightTwips(twips); });
}
void PrintJob::pageWidthTwips(double twips) {
  step([&] { p_.setWidthTwips(twips); });
}
void PrintJob::scaleMillimetres() {
  step([&] { p_.setScaleMillimetres(); });
}
void PrintJob::orientation(int code) {
  step([&] { p_.setOrientation(code); });
}
void PrintJob::paperSize(int code) {
  step([&] { p_.setPaperSize(code); });
}

void PrintJob::font(const QString& name, double size, bool bold) {
  // Name, size and bold are separate steps, so under a class that goes on, a rejected name still
  // leaves size and bold applied.
  step([&] { p_.setFontName(name.trimmed()); });
  step([&] { p_.setFontSize(size); });
  step([&] { p_.setBold(bold); });
}

void PrintJob::fontNameSize(const QString& name, double size) {
  step([&] { p_.setFontName(name.trimmed()); });
  step([&] { p_.setFontSize(size); });
}
void PrintJob::fontName(const QString& name) {
  step([&] { p_.setFontName(name); });
}
void PrintJob::fontSize(double size) {
  step([&] { p_.setFontSize(size); });
}
void PrintJob::bold(bool on) {
  step([&] { p_.setBold(on); });
}
void PrintJob::currentX(double x) {
  step([&] { p_.setCurrentX(x); });
}
void PrintJob::currentY(double y) {
  step([&] { p_.setCurrentY(y); });
}
void PrintJob::print(const QString& text, bool endLine) {
  step([&] { p_.print(text, endLine); });
}
void PrintJob::picture(const QImage& image, double x, double y, double w, double h) {
  step([&] { p_.paintPicture(image, x, y, w, h); });
}

void PrintJob::blankLine(double y) {
  // Both calls share one step, so a failing setCurrentY skips the print. The single space ends its
  // line and moves Y down one line of the current font.
  step([&] {
    p_.setCurrentY(y);
    p_.print(QStringLiteral(" "));
  });
}

void PrintJob::text(double x, double y, const QString& text, bool endLine) {
  // Each setter is its own step, so a rejected X still lets Y and the text be placed under a class
  // that goes on.
  step([&] { p_.setCurrentX(x); });
  step([&] { p_.setCurrentY(y); });
  step([&] { p_.print(text, endLine); });
}

void PrintJob::textAtX(double x, const QString& text, bool endLine) {
  step([&] { p_.setCurrentX(x); });
  step([&] { p_.print(text, endLine); });
}

void PrintJob::amount(double x, double y, const QString& amountText) {
  step([&] { p_.setCurrentY(y); });
  amountAtX(x, amountText);
}

void PrintJob::amountAtX(double x, const QString& amountText) {
  step([&] { p_.setCurrentX(x); });
  // None of the three parts ends the line, so each moves X right by its width and the amount sits
  // between the stars.
  step([&] { p_.print(QStringLiteral("***"), false); });
  step([&] { p_.print(amountText, false); });
  step([&] { p_.print(QStringLiteral("***"), false); });
}

void PrintJob::block(double x, double y, const QStringList& lines) {
  for (int i = 0; i < lines.size(); ++i) {
    // An empty line becomes one space so it still takes a line. The first line is placed at x, y;
    // each later one is placed at x and at the Y the previous line left, because ending a line
    // sets X back to 0.
    const QString line = lines[i].isEmpty() ? QStringLiteral(" ") : lines[i];
    if (i == 0)
      text(x, y, line);
    else
      textAtX(x, line);
  }
}

double PrintJob::textWidth(const QString& text) {
  double w = 0;
  // Returns 0 when measuring failed and the class let it go on.
  step([&] { w = p_.textWidth(text); });
  return w;
}

void PrintJob::newPage() {
  step([&] { p_.newPage(); });
}
void PrintJob::endDoc() {
  // ending_ tells handle that the error comes from the end of the document, for its once-only
  // notice.
  ending_ = true;
  step([&] { p_.endDoc(); });
  ending_ = false;
}
void PrintJob::killDoc() {
  step([&] { p_.killDoc(); });
}

namespace {
// Prints nowhere: keeps what is placed on one page larger than any form, measuring in the
// fonts of another printer.
class Mero : public Printer {
 public:
  // initCurrent makes the single entry, index 0, current.
  explicit Mero(const Printer& real) : real_(real) { initCurrent(); }
  QStringList printerNames() const override { return {QStringLiteral("mérő")}; }
  int defaultIndex() const override { return 0; }
  QStringList fonts() const override { return real_.fonts(); }

 protected:
  double measureWidthMm(const QString& text, const QString& font, double size, bool bold) const override {
    return real_.measureMm(text, font, size, bold);
  }
  double lineHeightMm(const QString& font, double size, bool bold) const override {
    return real_.lineMm(font, size, bold);
  }
  bool hasFont(const QString& name) const override { return real_.offersFont(name); }
  // Nothing is sent, so the placed pages stay in pending() for measure() to read.
  void send(const PrintedDocument&, int) override {}

 private:
  const Printer& real_;
};
}  // namespace

QSizeF PrintJob::measure(const std::function<void(PrintJob&)>& place) {
  Mero m(p_);
  if (p_.scaleMillimetres()) m.setScaleMillimetres();
  // The page is 2 * kMaxPositionMm on each side, given in twips as setWidthTwips and
  // setHeightTwips take it.
  constexpr double kRoom = 2.0 * kMaxPositionMm * kTwipsPerMm;
  m.setWidthTwips(kRoom);
  m.setHeightTwips(kRoom);
  // The real printer's scale and current font are copied, so placements that do not set their own
  // font measure the same.
  m.setFontName(p_.fontName());
  m.setFontSize(p_.fontSize());
  m.setBold(p_.bold());
  // Ignore with no message sink lets every step error go on unseen.
  PrintJob j(m, ErrorClass::Ignore, nullptr);
  j.run(place);
  double w = 0, h = 0;
  for (const PrintedPage& page : m.pending().pages)
    for (const PrintedText& t : page.texts) {
      // Only non-blank texts count; pictures are not measured. Width uses inkText, so trailing
      // blanks do not widen the result: a text at x 10 mm whose ink is 25.3 mm wide makes w at
      // least 35.3.
      if (t.text.trimmed().isEmpty()) continue;
      w = std::max(w, t.x + m.measureMm(inkText(t.text), t.font, t.size, t.bold));
      h = std::max(h, t.y + m.lineMm(t.font, t.size, t.bold));
    }
  // The measuring document is thrown away; the result is in millimetres, the unit of PrintedText
  // positions.
  m.killDoc();
  return {w, h};
}
