/*
 * Builds and runs the modeless payer dialog in its two modes. nyit sets the titles, FelvetelMod
 * and the save button's text; ujFelvetel then clears the boxes, or modositas copies them from the
 * main window's callbacks, and kitolt refills them on a row click. cmdRogzites_Click checks the
 * characters (and, in add mode, the required boxes), asks for confirmation and saves through
 * ujMentes or modositoMentes. Both of these go through mentes and, when it succeeds, copy the
 * records written into the shared FizetoAllapot. An event filter on the click-focusable controls
 * turns Enter in the three address boxes into lookups through the ListView2 pick list, and tracks
 * mouse presses so that Form_Activate leaves a clicked box its focus.
 */
#include "payerwindows/frmfelvet.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "common/kodlap.h"
#include "common/messages.h"
#include "common/recordfile.h"
#include "payerstore/fizetofajlok.h"
#include "payerstore/fizetomentes.h"
#include "payerstore/fizetopar.h"
#include "payerwindows/cimkereso.h"
#include "payerwindows/fizetoirhato.h"

namespace {

const QString kUjCim = QStringLiteral("Új címzett felvétele");
const QString kModositoCim = QStringLiteral("Címzett módosítása");

// Builds the confirmation text: the name upper-cased on its own line, a blank line, then the
// question, with CRLF breaks for the message box.
QString kerdes(const QString& nev, const QString& mit) {
  return QStringLiteral("Biztos mehet \r\n") + nev.toUpper() + QStringLiteral("\r\n\r\n") + mit;
}

// Keeps only the slots isOsszeg accepts, in slot order, as decimal text, so the main window's
// amount box lists just those.
QStringList osszegLista(const NevekRekord& r) {
  QStringList out;
  for (int32_t o : r.Osszegek)
    if (isOsszeg(o)) out << QString::number(o);
  return out;
}

}  // namespace

// FizetoAllapot is taken by value, but its reference members still point at the program-wide
// state, so the writes through allapot_ reach it; FoAblak's callbacks are moved in and kept for
// the dialog's life.
frmFelvet::frmFelvet(const Platform& platform, FizetoAllapot allapot, FoAblak ablak, QWidget* parent)
    : QDialog(parent), platform_(platform), allapot_(allapot), ablak_(std::move(ablak)) {
  // However it is closed (buttons, title bar, Esc), the dialog is unloaded: the next use makes
  // a new one with the initial states.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kUjCim);
  frmFelvetel = new QGroupBox(QStringLiteral("Ügyfél adatok"), this);
  // Each box is limited to its field's length, so a typed text can never outgrow the record field
  // it is saved into.
  auto box = [this](int max) {
    auto* t = new QLineEdit(this);
    t->setMaxLength(max);
    return t;
  };
  txBefizetoNeve = box(36);
  txEtkezo = box(36);
  txBefizetoCim1 = box(40);
  txBefizetoCim2 = box(45);
  txBefizetoIrsz = box(6);
  txBefizAnonosito = box(30);
  // A box takes no more than its field holds (the notice line: 20).
  txtKozlem3sor = box(20);
  Label1 = {new QLabel(QStringLiteral("Név:"), this), new QLabel(QStringLiteral("Név (2. sora):"), this),
            new QLabel(QStringLiteral("Helység:"), this), new QLabel(QStringLiteral("Befizető címe:"), this)};
  // The second name line and its label share the tooltip, since both point at the same field.
  const QString csakBoritek = QStringLiteral("Ez csak a borítékon jelenik meg!");
  txEtkezo->setToolTip(csakBoritek);
  Label1[1]->setToolTip(csakBoritek);
  txBefizetoCim1->setToolTip(QStringLiteral("Iránytószám kereséshez helységnév (NEM budapest) beírás után üss ENTER-t!"));
  txBefizetoCim2->setToolTip(QStringLiteral("Iránytószám kereséshez Budapesti utcanév beírás után üss ENTER-t!"));
  txBefizetoIrsz->setToolTip(
      QStringLiteral("Helységnév vagy Budapesti utcanév kereséshez irányítószám beírás után üss ENTER-t!"));
  chkKulfCim = new QCheckBox(QStringLiteral("Külföldi címzés"), this);
  chkTobbFelvetel = new QCheckBox(QStringLiteral("Több felvétel egymás után"), this);
  chkTobbFelvetel->setToolTip(QStringLiteral("Kipipálva a felvétel ablak rögzítés után nem tűnik el."));
  Legfelül = new QCheckBox(QStringLiteral("Ablak legfelül marad"), this);
  Legfelül->setToolTip(QStringLiteral(" A programablak mindig látszik "));
  // Ticked from the start, so nyit applies stay-on-top at every opening until the user unticks it.
  Legfelül->setChecked(true);
  cmdRogzites = new QPushButton(QStringLiteral("&Rögzítés"), this);
  Command3 = new QPushButton(QStringLiteral("&Vissza"), this);
  // Enter belongs to the lookups, never to a button.
  for (QPushButton* b : {cmdRogzites, Command3}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  auto* g = new QGridLayout(frmFelvetel);
  int row = 0;
  // The group's grid: label in column 0, box in column 1, optional note in column 2; each call
  // moves on one row.
  auto add = [&](QWidget* label, QLineEdit* edit, QWidget* note = nullptr) {
    g->addWidget(label, row, 0);
    g->addWidget(edit, row, 1);
    if (note) g->addWidget(note, row, 2);
    ++row;
  };
  add(Label1[0], txBefizetoNeve);
  add(Label1[1], txEtkezo);
  add(Label1[2], txBefizetoCim1);
  add(Label1[3], txBefizetoCim2);
  add(new QLabel(QStringLiteral("Irányítószám:"), this), txBefizetoIrsz);
  add(new QLabel(QStringLiteral("Befizetőazonosító:"), this), txBefizAnonosito,
      new QLabel(QStringLiteral("Befizetőazonosító üresen hagyható!"), this));
  add(new QLabel(QStringLiteral("Közlemény 3. sora:"), this), txtKozlem3sor,
      new QLabel(QStringLiteral("Közlemény 3. sor üresen hagyható!"), this));
  // The foreign-address checkbox takes its own row, under the boxes in the box column.
  g->addWidget(chkKulfCim, row++, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(chkTobbFelvetel);
  buttons->addWidget(Legfelül);
  buttons->addStretch();
  buttons->addWidget(cmdRogzites);
  buttons->addWidget(Command3);
  auto* v = new QVBoxLayout(this);
  v->addWidget(frmFelvetel);
  v->addLayout(buttons);

  // stateChanged also fires when kitolt sets the box in code (only if the state actually changes),
  // so a row click on a foreign payer relabels the boxes as well.
  connect(chkKulfCim, &QCheckBox::stateChanged, this, [this] { chkKulfCim_Click(); });
  // clicked fires only for the user's click, not for setChecked; the initial tick is applied by
  // nyit instead.
  connect(Legfelül, &QCheckBox::clicked, this, [this] { Legfelül_Click(); });
  connect(cmdRogzites, &QPushButton::clicked, this, [this] { cmdRogzites_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  // Enter in the three lookup boxes; a press on any control that takes the focus by a click.
  for (QWidget* w : findChildren<QWidget*>())
    if (w->focusPolicy() & Qt::ClickFocus) w->installEventFilter(this);
  // Binds the pick list to this dialog's three address boxes; without a list, the lookups are
  // handed a null list.
  if (ablak_.ListView2) ablak_.ListView2->setMezok(txBefizetoCim1, txBefizetoCim2, txBefizetoIrsz);
  Form_Load();
}

void frmFelvet::Form_Load() {
  // 500 and 800 twips right of and below the main window's corner.
  if (QWidget* p = parentWidget()) move(p->window()->geometry().topLeft() + QPoint(33, 53));
}

void frmFelvet::Form_Activate() {
  if (kattintas_) return;  // the click that activated the dialog put the focus where it wanted
  txBefizetoNeve->setFocus();
}

bool frmFelvet::event(QEvent* e) {
  // Deactivation clears kattintas_, so a press whose release went to another window does not leave
  // the flag set for the next activation.
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  else if (e->type() == QEvent::WindowDeactivate) kattintas_ = false;
  return QDialog::event(e);
}

bool frmFelvet::eventFilter(QObject* watched, QEvent* e) {
  // A press on a watched control sets the flag and its release clears it, so an activation while a
  // button is down leaves the focus where the click put it.
  if (e->type() == QEvent::MouseButtonPress) kattintas_ = true;
  else if (e->type() == QEvent::MouseButtonRelease) kattintas_ = false;
  const bool keres = watched == txBefizetoCim1 || watched == txBefizetoCim2 || watched == txBefizetoIrsz;
  // Only Enter in the three lookup boxes is consumed (returns true): it never reaches the box or a
  // button. Every other key and event goes on to the base filter.
  if (keres && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == txBefizetoCim1) txBefizetoCim1_KeyPress(13);
      else if (watched == txBefizetoCim2) txBefizetoCim2_KeyPress(13);
      else if (watched == txBefizetoIrsz) txBefizetoIrsz_KeyPress(13);
      return true;
    }
  }
  return QDialog::eventFilter(watched, e);
}

void frmFelvet::Legfelul() {
  // setWindowFlag hides a shown window; it is shown again only if it was visible before, so a
  // hidden dialog stays hidden.
  const bool lathato = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, Legfelül->isChecked());
  if (lathato) show();  // changing the window flags hides the window
}

// The opening common to both modes. FelvetelMod (1 new, 2 modify) is what cmdRogzites_Click later
// branches on, so it must be set before any save.
void frmFelvet::nyit(bool uj) {
  const QString& cim = uj ? kUjCim : kModositoCim;
  frmFelvetel->setTitle(cim);
  show();
  setWindowTitle(cim);
  allapot_.FelvetelMod = uj ? 1 : 2;
  cmdRogzites->setText(uj ? QStringLiteral("&Felvétel") : QStringLiteral("&Módosítás"));
  chkTobbFelvetel->setVisible(true);
  chkTobbFelvetel->setText(uj ? QStringLiteral("Több felvétel egymásután") : QStringLiteral("Több módosítás egymásután"));
  // Stay-on-top is reapplied only when ticked; when unticked, the window keeps the flags it
  // already has.
  if (Legfelül->isChecked()) Legfelul();
  // Brings an already open dialog to the front as well, not only a new one.
  raise();
  activateWindow();
}

// Clears the six payer boxes; the notice line box and the foreign-address checkbox keep what they
// held.
void frmFelvet::ujFelvetel() {
  nyit(true);
  for (QLineEdit* t : {txBefizetoNeve, txEtkezo, txBefizetoCim1, txBefizetoCim2, txBefizetoIrsz, txBefizAnonosito})
    t->clear();
}

void frmFelvet::modositas() {
  nyit(false);
  // A box filled from elsewhere shows the start of its text.
  auto copy = [](QLineEdit* to, const std::function<QString()>& from) {
    if (!from) return;
    to->setText(from());
    to->setCursorPosition(0);
  };
  copy(txBefizetoNeve, ablak_.txNev);
  copy(txEtkezo, ablak_.txNev_2);
  copy(txBefizetoCim1, ablak_.txCim1);
  copy(txBefizetoCim2, ablak_.txCim2);
  copy(txBefizetoIrsz, ablak_.txIrszam);
  copy(txBefizAnonosito, ablak_.txBefizAzonosito);
}

void frmFelvet::kitolt(const NevekRekord& n, const Kozl3sorRekord& k) {
  // Set first: its stateChanged handler may put a space into the postcode box, and the postcode
  // line below then overwrites it with the stored value.
  chkKulfCim->setChecked(isTrue(n.KulfCim));
  txBefizetoNeve->setText(trimmed(n.Nev));
  txEtkezo->setText(trimmed(n.Nev2));
  txBefizetoCim1->setText(trimmed(n.Helyseg));
  txBefizetoCim2->setText(trimmed(n.Cim));
  // Texts are shown trimmed, except the postcode, which is shown as stored.
  txBefizetoIrsz->setText(asStored(n.Irsz));
  txBefizAnonosito->setText(trimmed(n.BefizAzonosito));
  txtKozlem3sor->setText(trimmed(k.Kozlemeny));
  for (QLineEdit* e : {txBefizetoNeve, txEtkezo, txBefizetoCim1, txBefizetoCim2, txBefizetoIrsz, txBefizAnonosito,
                       txtKozlem3sor})
    e->setCursorPosition(0);
}

// For a foreign address, boxes 1 to 3 hold the address, the city and the country. The postcode
// becomes a single space and is disabled; dialogusMezok trims it, so it is saved empty. Unticking
// re-enables the box but leaves the space in it.
void frmFelvet::chkKulfCim_Click() {
  const bool kulf = chkKulfCim->isChecked();
  Label1[1]->setText(kulf ? QStringLiteral("Cím:") : QStringLiteral("Név (2. sora):"));
  Label1[2]->setText(kulf ? QStringLiteral("Irszám. város:") : QStringLiteral("Helység:"));
  Label1[3]->setText(kulf ? QStringLiteral("Ország:") : QStringLiteral("Befizető címe:"));
  if (kulf) txBefizetoIrsz->setText(QStringLiteral(" "));
  txBefizetoIrsz->setEnabled(!kulf);
}

void frmFelvet::hiba(const QString& szoveg, QLineEdit* fokusz) {
  // The focus moves first, so the offending box is active when the message box closes.
  if (fokusz) fokusz->setFocus();
  platform_.messages->info(szoveg, QStringLiteral("Hiba"), MsgIcon::Critical);
}

void frmFelvet::bezar() { close(); }

void frmFelvet::Command3_Click() { bezar(); }

void frmFelvet::cmdRogzites_Click() {
  // When fizetoIrhato refuses, nothing is checked or asked and the dialog stays as it is.
  if (!fizetoIrhato(platform_, allapot_)) return;
  const bool tobb = chkTobbFelvetel->isChecked();
  // Nothing is stored as "?": a text the payer files cannot hold is refused, naming the
  // characters, with the focus on the first box that holds one.
  {
    // All seven texts are collected so kodlapHiba can name the characters across them; elso is the
    // first box, in this order, in which kodlapIdegen finds any.
    QStringList szovegek;
    QLineEdit* elso = nullptr;
    for (QLineEdit* t : {txBefizetoNeve, txEtkezo, txBefizetoCim1, txBefizetoCim2, txBefizetoIrsz, txBefizAnonosito,
                         txtKozlem3sor}) {
      szovegek << t->text();
      if (!elso && !kodlapIdegen(t->text()).isEmpty()) elso = t;
    }
    if (elso) return hiba(kodlapHiba(szovegek), elso);
  }
  if (allapot_.FelvetelMod == 1) {
    // Checked in this order; the first box that is empty or only whitespace gets the message and
    // the focus. Example: name filled but settlement blank stops at the settlement box.
    const std::pair<QLineEdit*, QString> kotelezo[] = {
        {txBefizetoNeve, QStringLiteral("Nincs megadva a befizető neve")},
        {txBefizetoCim1, QStringLiteral("Nincs megadva helységnév")},
        {txBefizetoCim2, QStringLiteral("Nincs megadva a befizető címe")}};
    for (const auto& [t, uzenet] : kotelezo)
      if (t->text().trimmed().isEmpty()) return hiba(uzenet, t);
    // Answering no leaves the dialog open with everything typed.
    if (!platform_.messages->ask(kerdes(txBefizetoNeve->text(), QStringLiteral("felvétele?")),
                                 QStringLiteral("Feladó felvétele")))
      return;
    if (!ujMentes()) return;
    // For repeated adds, every box except the settlement box is cleared (the checkbox is kept
    // too), and typing restarts at the name.
    if (tobb) {
      for (QLineEdit* t : {txBefizetoNeve, txEtkezo, txBefizetoCim2, txBefizetoIrsz, txBefizAnonosito, txtKozlem3sor})
        t->clear();
      txBefizetoNeve->setFocus();
    }
  } else {
    // A payer must be current and still stored: a modify never writes anywhere else.
    const Valasz<bool> van = letezoFizeto(platform_.folder, allapot_.AktualisRekord);
    // A failed existence check is reported with the file and its reason, and nothing is saved.
    if (!van) return hiba(van.hiba().nemOlvashato(kNevekFile) + QStringLiteral("\r\nA címzett módosítása nem menthető."));
    // The row's payer is no longer in the file: the list changed since it was read.
    if (!*van && !sorFizetojeMeg(platform_, allapot_, ablak_, nullptr)) return;
    // Still no stored payer at the current number: there is nothing to modify.
    if (!*van)
      return hiba(QStringLiteral("Nincs kiválasztott címzett, nincs mit módosítani.\r\n"
                                 "Kattintson a címzettre a listában!"));
    // In modify mode, answering no closes the dialog, unlike add mode, where it stays open.
    if (!platform_.messages->ask(kerdes(txBefizetoNeve->text(), QStringLiteral("módosítása?")),
                                 QStringLiteral("Feladó módosítása")))
      return bezar();
    if (!modositoMentes()) return;
    // Hands the main window the records just written, which modositoMentes copied into allapot_.
    if (ablak_.fizetoModositva) ablak_.fizetoModositva(allapot_.Nevek, allapot_.Kozl3sor);
  }
  // The list is reloaded after every successful save in either mode; a failed save returned
  // earlier.
  if (ablak_.Beolvas) ablak_.Beolvas();
  // When repeating is ticked, the dialog stays open for the next payer.
  if (!tobb) bezar();
}

// The fields the dialog owns, in both modes.
static void dialogusMezok(const frmFelvet& d, NevekRekord& n, Kozl3sorRekord& k) {
  n.Nev = d.txBefizetoNeve->text();
  n.Nev2 = d.txEtkezo->text();
  n.Helyseg = d.txBefizetoCim1->text();
  n.Cim = d.txBefizetoCim2->text();
  // Only the postcode is trimmed; the other texts are stored as typed.
  n.Irsz = d.txBefizetoIrsz->text().trimmed();
  n.BefizAzonosito = d.txBefizAnonosito->text();
  n.KulfCim = flagOf(d.chkKulfCim->isChecked());
  k.Kozlemeny = d.txtKozlem3sor->text();
}

// The outcome of a save as the user needs it: "nem menthető" only when nothing was saved.
bool frmFelvet::mentes(int32_t n, const NevekRekord& r, const Kozl3sorRekord& k, bool uj) {
  // The number n is not passed for a new payer; both saves receive mentesHorog.
  const FizetoMentes m = uj ? ujFizetoMentes(platform_.folder, r, k, nullptr, mentesHorog)
                            : fizetoMentes(platform_.folder, n, r, k, mentesHorog);
  // Valtozatlan gets the "cannot be saved" prefix, Bizonytalan shows only the save's own text, and
  // Visszavonatlan says the save stopped halfway and when the old data returns.
  if (m.allapot == FizetoMentes::Valtozatlan)
    hiba((uj ? QStringLiteral("Az új címzett nem menthető.") : QStringLiteral("A címzett módosítása nem menthető.")) +
         QStringLiteral("\r\n") + m.hiba);
  else if (m.allapot == FizetoMentes::Bizonytalan)
    hiba(m.hiba);
  else if (m.allapot == FizetoMentes::Visszavonatlan)
    hiba((uj ? QStringLiteral("Az új címzett felvétele félbemaradt.") : QStringLiteral("A címzett módosítása félbemaradt.")) +
         QStringLiteral("\r\n") + m.hiba +
         QStringLiteral("\r\nA címzettek korábbi adatai legkésőbb a program következő indításakor visszaállnak; addig a "
                        "program nem módosítja a címzettek fájljait."));
  // The return value follows mentve() alone; the messages above are independent of it.
  return m.mentve();
}

bool frmFelvet::ujMentes() {
  // Starting from default records, the fields the dialog does not own are saved with their default
  // values.
  NevekRekord r;  // blank texts, twelve amounts 0
  Kozl3sorRekord k;  // blank document kind, number, attachment, references
  dialogusMezok(*this, r, k);
  // Its place after the last payer comes from the file as the save opens it.
  if (!mentes(0, r, k, true)) return false;
  // The shared state changes only after a save that mentve() reports as done.
  allapot_.Nevek = r;
  allapot_.Kozl3sor = k;
  return true;
}

bool frmFelvet::modositoMentes() {
  const QString& folder = platform_.folder;
  const int32_t n = allapot_.AktualisRekord;
  // The payer's own stored records: amounts, deadline text, document data and references stay.
  // Records that cannot be read are not written back changed.
  NevekRekord r;
  Kozl3sorRekord k;
  FizetoPar par(folder);
  // Reads the raw bytes of payer n. They are needed both to compare with the row and to keep the
  // fields the dialog does not own.
  const std::optional<QByteArray> tarolt = par.tartomany(FizetoPar::Nevek, n, 1);
  // Both the payer record and its notice record must be readable; if either fails, nothing is
  // written.
  if (!tarolt || !par.kozl(n, k)) {
    hiba(QStringLiteral("A címzett módosítása nem menthető.\r\n") + par.hiba());
    return false;
  }
  // Another payer at the row's number by now: nothing is written (the boxes keep what was typed).
  if (!sorFizetojeMeg(platform_, allapot_, ablak_, &*tarolt)) return false;
  // The stored record is decoded first and only the dialog's fields are overwritten, so the
  // amounts and the other fields are written back unchanged.
  decodeRecord(*tarolt, r);
  dialogusMezok(*this, r, k);
  if (!mentes(n, r, k, false)) return false;
  allapot_.Nevek = r;
  allapot_.Kozl3sor = k;
  // The row now shows the payer as saved.
  if (allapot_.Sor && allapot_.Sor->n == n) *allapot_.Sor = listaFizeto(n, encodeRecord(r));
  // The main window's amount box is refreshed from the saved record's valid amounts.
  if (ablak_.setOsszegLista) ablak_.setOsszegLista(osszegLista(r));
  return true;
}

void frmFelvet::txBefizetoCim1_KeyPress(int keyAscii) {
  // Enter in the settlement box looks up by settlement name, using the postcode box and the pick
  // list.
  if (keyAscii == 13) helysegKereses(platform_.folder, txBefizetoCim1, txBefizetoIrsz, ablak_.ListView2);
}

void frmFelvet::txBefizetoCim2_KeyPress(int keyAscii) {
  // Enter in the street box looks up a street, which also needs the settlement box.
  if (keyAscii == 13)
    utcaKereses(platform_.folder, txBefizetoCim1, txBefizetoCim2, txBefizetoIrsz, ablak_.ListView2);
}

void frmFelvet::txBefizetoIrsz_KeyPress(int keyAscii) {
  // Enter in the postcode box looks up the settlement or street for that postcode.
  if (keyAscii == 13)
    irszamKereses(platform_.folder, txBefizetoCim1, txBefizetoCim2, txBefizetoIrsz, ablak_.ListView2);
}
