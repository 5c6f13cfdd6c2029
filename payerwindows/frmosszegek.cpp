/*
 * Runs the modal dialog that edits the twelve amount slots of the current payer. open builds the
 * dialog on the stack and blocks in exec. Form_Load centres it and, when a payer is current,
 * Beolvas reads its record; mutat then lists the valid slots, updates allapot_.Nevek and refreshes
 * the main window's amount box. A row click records the slot in hely_. The add, modify and delete
 * buttons first check the current payer through aktualis, then hand a change to modosit, which
 * re-reads the stored record, checks that it still belongs to the row, applies the change and
 * writes it back durably. Only a record that reached the disk is shown again.
 */
#include "payerwindows/frmosszegek.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>

#include <cmath>

#include "common/messages.h"
#include "common/numtext.h"
#include "common/recordfile.h"
#include "payerstore/fizetofajlok.h"
#include "payerstore/fizetopar.h"
#include "payerwindows/fizetoirhato.h"

namespace {
const QString kFigyelem = QStringLiteral(" FIGYELEM ");
}

// Parses the leading number of the text. Non-finite values, negative values and values at or above
// kOsszegHatar are refused before rounding to 32 bits; the rounded value must then pass isOsszeg.
std::optional<int32_t> ujOsszeg(const QString& text) {
  const double v = leadingValue(text);
  // Far outside the valid range (also beyond 32 bits): refused before rounding.
  if (!std::isfinite(v) || v < 0 || v >= kOsszegHatar) return std::nullopt;
  const int32_t o = roundToInt32(v);
  return isOsszeg(o) ? std::optional<int32_t>(o) : std::nullopt;
}

frmOsszegek::frmOsszegek(const Platform& platform, FizetoAllapot allapot, FoAblak ablak, QWidget* parent)
    : QDialog(parent), platform_(platform), allapot_(allapot), ablak_(std::move(ablak)) {
  setWindowTitle(QStringLiteral("Összegek felvitele"));
  lbNev = new QLabel(this);
  lbCim = new QLabel(this);
  ListView1 = new QTreeWidget(this);
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Sorszám"), QStringLiteral("Összeg")});
  Text1 = new QLineEdit(this);
  Label2 = new QLabel(QStringLiteral("Egy-egy ügyfélhez 12 összeg rögzíthető!"), this);
  cmdRogzit = new QPushButton(QStringLiteral("&Rögzítés"), this);
  cmdModosit = new QPushButton(QStringLiteral("&Módosítás"), this);
  cmdTorol = new QPushButton(QStringLiteral("&Törlés"), this);
  cmdBezar = new QPushButton(QStringLiteral("&Bezár"), this);
  // Add stays off until Text1 holds a positive number; modify and delete stay off until a row is
  // clicked.
  for (QPushButton* b : {cmdRogzit, cmdModosit, cmdTorol}) b->setEnabled(false);
  // No button is auto-default, so Enter in Text1 presses none of them.
  for (QPushButton* b : {cmdRogzit, cmdModosit, cmdTorol, cmdBezar}) b->setAutoDefault(false);

  auto* g = new QGridLayout(this);
  g->addWidget(new QLabel(QStringLiteral("Feladó neve:"), this), 0, 0);
  g->addWidget(lbNev, 0, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Feladó címe:"), this), 1, 0);
  g->addWidget(lbCim, 1, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Eddig felvett összegek:"), this), 2, 0, 1, 2);
  g->addWidget(ListView1, 3, 0, 4, 2);
  g->addWidget(new QLabel(QStringLiteral("Új összeg:"), this), 3, 2);
  g->addWidget(Text1, 3, 3);
  g->addWidget(Label2, 4, 2, 1, 2);
  auto* b = new QHBoxLayout;
  for (QPushButton* p : {cmdRogzit, cmdModosit, cmdTorol, cmdBezar}) b->addWidget(p);
  g->addLayout(b, 7, 0, 1, 4);

  connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ListView1_ItemClick(item); });
  connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  connect(cmdRogzit, &QPushButton::clicked, this, [this] { cmdRogzit_Click(); });
  connect(cmdModosit, &QPushButton::clicked, this, [this] { cmdModosit_Click(); });
  connect(cmdTorol, &QPushButton::clicked, this, [this] { cmdTorol_Click(); });
  connect(cmdBezar, &QPushButton::clicked, this, [this] { cmdBezar_Click(); });
  Form_Load();
}

void frmOsszegek::open(const Platform& platform, FizetoAllapot allapot, FoAblak ablak, QWidget* parent) {
  // The dialog lives on the stack and is destroyed when exec returns.
  frmOsszegek d(platform, allapot, std::move(ablak), parent);
  d.exec();
}

void frmOsszegek::Form_Load() {
  // Sized to its contents first, so the centring on the primary screen uses the final size.
  adjustSize();
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->geometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  // With no current payer, nothing is read and the lists stay empty.
  if (allapot_.AktualisRekord != 0) Beolvas();
}

// Returns the current record number only when that payer is still stored, otherwise 0. With
// uzenettel false, it shows no messages and makes no row check.
int32_t frmOsszegek::aktualis(bool uzenettel) {
  const int32_t n = allapot_.AktualisRekord;
  const Valasz<bool> van = letezoFizeto(platform_.folder, n);
  if (van && *van) return n;
  // A question that failed is no missing payer: the message names the file and the reason.
  if (!van) {
    if (uzenettel) platform_.messages->info(van.hiba().nemOlvashato(kNevekFile), QStringLiteral("Hiba"), MsgIcon::Critical);
    return 0;
  }
  // The row's payer is no longer in the file: the list changed since it was read.
  if (uzenettel && !sorFizetojeMeg(platform_, allapot_, ablak_, nullptr)) {
    // The row check failed, so the dialog of a payer that is no longer current closes.
    accept();
    return 0;
  }
  if (uzenettel)
    platform_.messages->info(QStringLiteral("Nincs kiválasztott ügyfél!\r\nElőbb kattintson az ügyfélre a listában."),
                             kFigyelem, MsgIcon::Exclamation);
  return 0;
}

void frmOsszegek::Beolvas() {
  FizetoPar par(platform_.folder);
  const Valasz<int32_t> db = par.count();
  // The number is kept only within 1 to the count; if the count fails, any positive number is kept
  // and the read below reports the failure. Example: count 5 and current 7 give 0, which means
  // empty lists and no message.
  int32_t n = allapot_.AktualisRekord >= 1 && (!db || allapot_.AktualisRekord <= *db) ? allapot_.AktualisRekord : 0;
  // No stored payer is current: the lists stay empty rather than showing a blank record.
  NevekRekord r;
  // If the count failed, the record read is skipped and par.hiba() reports the count's failure.
  if (n > 0 && (!db || !par.nevek(n, r))) {
    // A record that cannot be read shows nothing, rather than blank amounts.
    platform_.messages->info(par.hiba(), QStringLiteral("Hiba"), MsgIcon::Critical);
    n = 0;
  }
  mutat(n > 0 ? &r : nullptr);
}

void frmOsszegek::mutat(const NevekRekord* r) {
  ListView1->clear();
  // A null record clears the labels and the list but leaves allapot_.Nevek as it was.
  if (r) allapot_.Nevek = *r;
  lbNev->setText(r ? asStored(r->Nev) : QString());
  lbCim->setText(r ? asStored(r->Irsz) + QLatin1Char(' ') + trimmed(r->Helyseg) + QStringLiteral(", ") + asStored(r->Cim)
                   : QString());
  QStringList lista;
  for (int i = 0; r && i < 12; ++i) {
    const int32_t o = r->Osszegek[size_t(i)];
    if (!isOsszeg(o)) continue;
    lista << QString::number(o);
    // The first column is the slot number, right-aligned to width 2 (slot 3 shows as " 3").
    // ListView1_ItemClick reads the slot back from this text.
    ListView1->addTopLevelItem(new QTreeWidgetItem(
        {QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char(' ')), QString::number(o)}));
  }
  // The main window gets the same valid amounts the list shows.
  if (ablak_.setOsszegLista) ablak_.setOsszegLista(lista);
}

void frmOsszegek::ListView1_ItemClick(QTreeWidgetItem* item) {
  if (!item) return;
  const double v = leadingValue(item->text(0));
  // A value outside 1 to 12 gives 0, which modify and delete refuse.
  hely_ = (v >= 1 && v <= 12) ? int16_t(v) : int16_t(0);
  cmdModosit->setEnabled(true);
  cmdTorol->setEnabled(true);
}

void frmOsszegek::Text1_Change() {
  // Text that is not empty and does not start with a positive number leaves the button's state
  // unchanged.
  if (Text1->text().isEmpty())
    cmdRogzit->setEnabled(false);
  else if (leadingValue(Text1->text()) > 0)
    cmdRogzit->setEnabled(true);
}

namespace {

// A save cut off midway (a share or a stick lost): the record may be half written, but its
// journal stays and puts the old amounts back before anything reads or writes the file again.
QString felbemaradt(const MentesEredmeny& e) {
  QString s = QStringLiteral("Az összeg mentése félbemaradt: a(z) %1 fájl írása megszakadt.").arg(e.fajl);
  // The reason is added only when the result carries one.
  if (!e.ok.isEmpty()) s += QStringLiteral("\r\nA hiba oka: %1.").arg(e.ok);
  return s + QStringLiteral("\r\nA címzett korábbi összegei a fájl következő megnyitásakor, legkésőbb a program "
                            "következő indításakor visszaállnak; addig a program nem módosítja a címzettek fájljait.");
}

}  // namespace

// change may return false to abort without writing. The result is the written record, returned
// only when the write reached the disk.
std::optional<NevekRekord> frmOsszegek::modosit(const std::function<bool(NevekRekord&)>& change) {
  const int32_t n = aktualis(true);
  if (n == 0 || !fizetoIrhato(platform_, allapot_)) return std::nullopt;
  // The stored record, read by the pair's reader: one that cannot be read is not written back.
  NevekRekord r;
  {
    FizetoPar par(platform_.folder);
    const std::optional<QByteArray> tarolt = par.tartomany(FizetoPar::Nevek, n, 1);
    if (!tarolt) {
      platform_.messages->info(QStringLiteral("Az összeg nem menthető.\r\n") + par.hiba(), QStringLiteral("Hiba"),
                               MsgIcon::Critical);
      return std::nullopt;
    }
    // Another payer at the row's number by now: nothing is written, and the dialog of a payer
    // no longer current closes.
    if (!sorFizetojeMeg(platform_, allapot_, ablak_, &*tarolt)) {
      accept();
      return std::nullopt;
    }
    decodeRecord(*tarolt, r);
  }
  if (!change(r)) return std::nullopt;
  // The whole fixed-length record is rewritten at slot n, with every field except the changed
  // amounts as read.
  RecordFile f(platform_.folder, kNevekFile, NevekRekord::Length);
  // The record is written and flushed, or put back as it was: the message says which.
  const MentesEredmeny e = f.writeDurable(n, encodeRecord(r));
  if (e.ujLemezen()) {
    allapot_.Nevek = r;
    // The row's payer now holds these amounts: the next change from the row checks against them.
    if (allapot_.Sor && allapot_.Sor->n == n && !allapot_.Sor->rekord.isEmpty()) allapot_.Sor->rekord = encodeRecord(r);
  }
  // A partial write gets felbemaradt; every other failure goes through mentesUzenet.
  if (!e)
    platform_.messages->info(
        e.allapot == MentesAllapot::Reszben
            ? felbemaradt(e)
            : mentesUzenet(e, QStringLiteral("Az összeg nem menthető a(z) %1 fájlba.").arg(e.fajl),
                           QStringLiteral("az összegek")),
        QStringLiteral("Hiba"), MsgIcon::Critical);
  // The return follows ujLemezen alone, not the success test that chose the message above.
  if (!e.ujLemezen()) return std::nullopt;
  return r;
}

void frmOsszegek::cmdRogzit_Click() {
  if (aktualis(true) == 0) return;
  const std::optional<int32_t> o = ujOsszeg(Text1->text());
  if (!o) {
    platform_.messages->info(QStringLiteral("Az összeg 1 és 9999998 forint között lehet!"), kFigyelem,
                             MsgIcon::Exclamation);
    Text1->setFocus();
    return;
  }
  // The amount goes into the first slot holding 0; for example, slots 500, 0, 1200, 0 put it into
  // slot 2. With no 0 slot, the change is refused after the message and nothing is written.
  const std::optional<NevekRekord> irott = modosit([&](NevekRekord& r) {
    for (int32_t& hely : r.Osszegek)
      if (hely == 0) {
        hely = *o;
        return true;
      }
    platform_.messages->info(QStringLiteral("Mind a 12 összeghely foglalt, az összeg nem rögzíthető!\r\n"
                                            "Egy-egy ügyfélhez 12 összeg rögzíthető!"),
                             kFigyelem, MsgIcon::Exclamation);
    return false;
  });
  // A save that failed changed nothing to show again (and has said why).
  if (irott) mutat(&*irott);
}

void frmOsszegek::cmdModosit_Click() {
  if (aktualis(true) == 0) return;
  if (hely_ < 1 || hely_ > 12) return;
  int32_t uj = 0;
  // Text with no leading number, or with 0, clears the slot after confirmation; uj then stays 0.
  if (leadingValue(Text1->text()) == 0) {
    if (!platform_.messages->ask(QStringLiteral("Nem írtál be új összeget, így a\r\nmeglévő összeg törölve lesz!\r\n"
                                                "Mehet a törlés?"),
                                 kFigyelem)) {
      Text1->setFocus();
      return;
    }
  } else {
    const std::optional<int32_t> o = ujOsszeg(Text1->text());
    if (!o) {
      platform_.messages->info(QStringLiteral("Az összeg 1 és 9999998 forint között lehet!"), kFigyelem,
                               MsgIcon::Exclamation);
      Text1->setFocus();
      return;
    }
    uj = *o;
  }
  const int16_t hely = hely_;
  const std::optional<NevekRekord> irott = modosit([&](NevekRekord& r) {
    r.Osszegek[size_t(hely - 1)] = uj;
    return true;
  });
  // The buttons are disabled whether or not the save succeeded, so the next change needs a new row
  // click.
  cmdModosit->setEnabled(false);
  cmdTorol->setEnabled(false);
  if (irott) mutat(&*irott);
}

void frmOsszegek::cmdTorol_Click() {
  // Deletion asks for no confirmation: the slot is set to 0 at once.
  if (aktualis(true) == 0) return;
  if (hely_ < 1 || hely_ > 12) return;
  const int16_t hely = hely_;
  const std::optional<NevekRekord> irott = modosit([&](NevekRekord& r) {
    r.Osszegek[size_t(hely - 1)] = 0;
    return true;
  });
  cmdModosit->setEnabled(false);
  cmdTorol->setEnabled(false);
  if (irott) mutat(&*irott);
}
