#include "printing/orders/ulaplap.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/mmkep.h"
#include "common/numtext.h"
#include "common/printer.h"
#include "common/qtprinter.h"
#include "common/recordfile.h"
#include "common/recordingprinter.h"
#include "common/tricheckbox.h"
#include "printing/common/nyomatkep.h"
#include "printing/orders/rcsekkprint.h"
#include "printing/slips/osszegbetuvel.h"

#include <cmath>
#include <limits>
#include <tuple>

UlapLap::UlapLap(const Platform& platform, SetRcsekkRekord& rcsekk, QWidget* parent)
    : QWidget(parent), platform_(platform), rcsekk_(rcsekk) {
  // The form, 150 x 105 mm. Its fields are the page's inputs, so a lying picture is shown
  // turned back upright and the fields stay on their boxes.
  Picture6 = new MmKep(150, 105, this, MmKep::Fekvo::TurnBack);
  Picture6->setObjectName(QStringLiteral("Picture6"));
  Picture6->setKeepAspect(true);
  Picture6->setMinimumSize(8325 / 15, 8325 * 105 / 150 / 15);

  auto mezo = [this](const QString& n) {
    auto* e = new QLineEdit(Picture6);
    e->setObjectName(n);
    return e;
  };
  auto cimke = [this](const QString& n, const QString& felirat = {}) {
    auto* l = new QLabel(felirat, Picture6);
    l->setObjectName(n);
    return l;
  };
  auto doboz = [this](const QString& n, const QString& felirat) {
    auto* c = new TriCheckBox(felirat, Picture6);
    c->setObjectName(n);
    return c;
  };

  cmdUtanvetOdalCsere = new QPushButton(QStringLiteral("Hátoldala"), this);
  cmdUtanvetOdalCsere->setObjectName(QStringLiteral("cmdUtanvetOdalCsere"));

  txUosszeg = mezo(QStringLiteral("txUosszeg"));
  lbUosszeg = cimke(QStringLiteral("lbUosszeg"));
  lbosszegBetuvel1 = cimke(QStringLiteral("lbosszegBetuvel1"));
  lbosszegBetuvel2 = cimke(QStringLiteral("lbosszegBetuvel2"));
  txUNev = mezo(QStringLiteral("txUNev"));
  txUCim = mezo(QStringLiteral("txUCim"));
  lbUNev = cimke(QStringLiteral("lbUNev"));
  lbUHelyseg = cimke(QStringLiteral("lbUHelyseg"));
  lbUCim = cimke(QStringLiteral("lbUCim"));
  lbUIrszam = cimke(QStringLiteral("lbUIrszam"));
  chkUtanvetR = doboz(QStringLiteral("chkUtanvetR"), QStringLiteral("R"));
  chkUtanvetEL = doboz(QStringLiteral("chkUtanvetEL"), QStringLiteral("ÉL"));
  lbUtXR = cimke(QStringLiteral("lbUtXR"), QStringLiteral("X"));
  lbUtXEL = cimke(QStringLiteral("lbUtXEL"), QStringLiteral("X"));
  chkCimzettCsereUlap = doboz(QStringLiteral("chkCimzettCsereUlap"), QStringLiteral("Címzettek cseréje"));
  lbUNevHatul = cimke(QStringLiteral("lbUNevHatul"));
  lbUHelysegHatul = cimke(QStringLiteral("lbUHelysegHatul"));
  lbUCimHatul = cimke(QStringLiteral("lbUCimHatul"));
  lbUIrszamHatul = cimke(QStringLiteral("lbUIrszamHatul"));

  for (QLabel* x : {lbUtXR, lbUtXEL}) {
    x->setAlignment(Qt::AlignCenter);
    x->setAttribute(Qt::WA_TransparentForMouseEvents);  // a mark's line reaches over other boxes
  }
  // The swap of addressee and payee, right of the amount's second copy.
  Picture6->place(chkCimzettCsereUlap, {88, 35, 32, 4.5});
  // Every printed item where the feed prints it; the back's hidden while the front shows.
  elrendez();
  for (QLabel* l : {lbUtXR, lbUtXEL, lbUNevHatul, lbUHelysegHatul, lbUCimHatul, lbUIrszamHatul}) l->hide();

  auto* l = new QVBoxLayout(this);
  l->addWidget(cmdUtanvetOdalCsere, 0, Qt::AlignLeft);
  l->addWidget(Picture6, 1);

  connect(txUosszeg, &QLineEdit::textChanged, this, [this] { txUosszeg_Change(); });
  connect(cmdUtanvetOdalCsere, &QPushButton::clicked, this, [this] { cmdUtanvetOdalCsere_Click(); });
  connect(chkUtanvetR, &QCheckBox::stateChanged, this, [this] { chkUtanvetR_Click(); });
  connect(chkUtanvetEL, &QCheckBox::stateChanged, this, [this] { chkUtanvetEL_Click(); });
  connect(chkCimzettCsereUlap, &QCheckBox::stateChanged, this, [this] {
    if (cimzettForras) chkCimzettCsereUlap_Click(cimzettForras());
  });
}

void UlapLap::megoszt(SetRekord& beallitasok, int32_t& AzazOsszeg, QString& AzazEzresek, QString& AzazEgyesek) {
  set_ = &beallitasok;
  azazOsszeg_ = &AzazOsszeg;
  azazEzresek_ = &AzazEzresek;
  azazEgyesek_ = &AzazEgyesek;
}

void UlapLap::txUosszeg_Change() {
  const double v = std::nearbyint(leadingValue(txUosszeg->text()));  // half to even
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  *azazOsszeg_ = !(v == v) ? 0 : v > kMax ? int32_t(kMax) : v < kMin ? int32_t(kMin) : int32_t(v);
  lbUosszeg->setText(txUosszeg->text());
  const OsszegSzavak w = azaz1(*azazOsszeg_);
  *azazEzresek_ = w.ezresek;
  *azazEgyesek_ = w.egyesek;

  // On screen only: a file that cannot be read leaves the copy read last; the print reads it
  // afresh and says why it cannot.
  (void)loadSet(platform_.folder, *set_);
  (void)loadSettings(platform_.folder, kSetRcsekkFile, rcsekk_);
  // Measured in the font the form prints the words in, at the list print's width, so the
  // one-or-two-line choice on screen is the one on paper.
  const SzavakIllesztve f =
      fitWords({*azazEzresek_, *azazEgyesek_}, kSzovegSzelesseg,
               pageMeasure(platform_.printer, rcsekkSzovegBetu(platform_.printer, rcsekk_), double(rcsekk_.RcsekkBetuMeret2)));
  *azazEzresek_ = f.szavak.ezresek;
  lbosszegBetuvel1->setText(f.sor1());
  lbosszegBetuvel2->setText(f.sor2());
  Picture6->refit();  // each line as wide as its words
}

void UlapLap::belep() {
  // On screen only: a file that cannot be read leaves the copy read last; the print reads it
  // afresh and says why it cannot.
  (void)loadSettings(platform_.folder, kSetRcsekkFile, rcsekk_);
  allandoKedvezmenyezett();
  elrendez();
}

void UlapLap::elrendez() {
  const SetRcsekkRekord rc = nyomatBeallitas<SetRcsekkRekord>(platform_.folder, kSetRcsekkFile, rcsekk_);
  SetUlapRekord u{};
  u = nyomatBeallitas<SetUlapRekord>(platform_.folder, kSetUlapFile, u);
  const bool allo = tajolas_ == Tajolas::Allo;
  const UlapEltolas& o = allo ? kUlapAllo : kUlapFekvo;
  // The form's corner on the page the feed prints on: where the two feeds' payee blocks meet
  // (the addressee, the words and the back then stand at the same height in both, the rest
  // within a millimetre).
  const QPointF sarok = allo ? QPointF(kUlapAllo.cimX - kUlapFekvo.cimX, kUlapAllo.cimY - kUlapFekvo.cimY) : QPointF();
  // Both sides recorded with a stand-in for each item, both marks on.
  UlapAdatok a;
  a.chkUtanvetR = a.chkUtanvetEL = 1;
  a.txUNev = QStringLiteral("#UN");
  a.txUCim = QStringLiteral("#UC");
  a.lbosszegBetuvel1 = QStringLiteral("#S1");
  a.lbosszegBetuvel2 = QStringLiteral("#S2");
  a.lbUNev = QStringLiteral("#KN");
  a.lbUHelyseg = QStringLiteral("#KH");
  a.lbUCim = QStringLiteral("#KC");
  a.lbUIrszam = QStringLiteral("#KI");
  a.lbUNevHatul = QStringLiteral("#BN");
  a.lbUHelysegHatul = QStringLiteral("#BH");
  a.lbUCimHatul = QStringLiteral("#BC");
  a.lbUIrszamHatul = QStringLiteral("#BI");
  const QString osszeg = QStringLiteral("#O");
  auto felvetel = [&](const QString& oldal) {
    a.cmdUtanvetOdalCsere = oldal;
    PrintedPage p = nyomatFelvetel([&](PrintJob& j) { placeUlap(j, a, {QStringLiteral("***"), osszeg, QStringLiteral("***")}, rc, u, o); });
    for (PrintedText& t : p.texts) {
      t.x -= sarok.x();
      t.y -= sarok.y();
    }
    return p;
  };
  const PrintedPage elol = felvetel(kUlapElolap), hatul = felvetel(kUlapHatlap);
  auto helyez = [this](const PrintedPage& p, QWidget* w, const QString& jel, int n, double szeles) {
    const PrintedText* t = nyomatSzoveg(p, jel, n);
    if (t) nyomatHelyre(Picture6, w, *t, szeles);
    return t;
  };
  // The amount's two copies from their first digit; the typed box a little higher than its
  // line, for its frame.
  if (const PrintedText* t = helyez(elol, txUosszeg, osszeg, 0, 34)) Picture6->place(txUosszeg, {t->x, t->y, 34, 6}, t->size);
  helyez(elol, lbUosszeg, osszeg, 1, 34);
  // The marks in their size, each option's box right of its mark and of the square drawn round it.
  for (auto [x, doboz, n] : {std::tuple{lbUtXR, chkUtanvetR, 0}, std::tuple{lbUtXEL, chkUtanvetEL, 1}})
    if (const PrintedText* t = helyez(elol, x, QStringLiteral("X"), n, 0)) {
      const double magas = RecordingPrinter::kLineMmPerPoint * t->size;
      Picture6->place(doboz, {t->x + magas * 0.85, t->y + magas / 2 - 2, 11, 4});
    }
  // The addressee's boxes end before the marks.
  helyez(elol, txUNev, a.txUNev, 0, 45);
  helyez(elol, txUCim, a.txUCim, 0, 45);
  helyez(elol, lbosszegBetuvel1, a.lbosszegBetuvel1, 0, 0);
  helyez(elol, lbosszegBetuvel2, a.lbosszegBetuvel2, 0, 0);
  const std::array<std::pair<QLabel*, QString>, 4> kedvezmenyezett{
      std::pair{lbUNev, a.lbUNev}, std::pair{lbUHelyseg, a.lbUHelyseg}, std::pair{lbUCim, a.lbUCim},
      std::pair{lbUIrszam, a.lbUIrszam}};
  for (const auto& [l, jel] : kedvezmenyezett) helyez(elol, l, jel, 0, 0);
  const std::array<std::pair<QLabel*, QString>, 4> cimzett{
      std::pair{lbUNevHatul, a.lbUNevHatul}, std::pair{lbUHelysegHatul, a.lbUHelysegHatul},
      std::pair{lbUCimHatul, a.lbUCimHatul}, std::pair{lbUIrszamHatul, a.lbUIrszamHatul}};
  for (const auto& [l, jel] : cimzett) helyez(hatul, l, jel, 0, 0);
}

void UlapLap::allandoKedvezmenyezett() {
  lbUNev->setText(trimmed(rcsekk_.RcsekkNev));
  if (isTrue(rcsekk_.ULapCizett)) {
    lbUCim->setText(trimmed(rcsekk_.RcsekkCim));
    lbUHelyseg->setText(trimmed(rcsekk_.RcsekkHelyseg));
    lbUIrszam->setText(asStored(rcsekk_.RcsekkIrszam));
  } else {
    lbUCim->setText(trimmed(rcsekk_.BankNum));
    lbUHelyseg->setText(trimmed(rcsekk_.BankNeve));
    lbUIrszam->setText(asStored(rcsekk_.BankIrsz));
  }
}

void UlapLap::setPreview(const QImage& kep) { Picture6->setPreview(kep); }

bool UlapLap::showPicture(Tajolas t) {
  tajolas_ = t;
  elrendez();
  if (cmdUtanvetOdalCsere->text() != kUlapElolap)
    return Picture6->showFile(dataPath(platform_.folder, QStringLiteral("utanvetelihatulja.jpg")));
  return showFormPicture(*Picture6, platform_.folder, t, QStringLiteral("UtanveteliLapAllo.jpg"),
                         QStringLiteral("UtanveteliLapfekvo.jpg"));
}

void UlapLap::cmdUtanvetOdalCsere_Click() {
  const std::initializer_list<QWidget*> elol{txUosszeg, txUNev, txUCim, lbUosszeg, lbosszegBetuvel1, lbosszegBetuvel2,
                                             lbUNev,    lbUHelyseg, lbUCim, lbUIrszam, chkUtanvetR, chkUtanvetEL,
                                             chkCimzettCsereUlap};
  const std::initializer_list<QWidget*> hatul{lbUNevHatul, lbUHelysegHatul, lbUCimHatul, lbUIrszamHatul};
  if (cmdUtanvetOdalCsere->text() == kUlapElolap) {
    cmdUtanvetOdalCsere->setText(kUlapHatlap);
    showPicture(tajolas_);
    for (QWidget* w : elol) w->hide();
    lbUtXR->hide();
    lbUtXEL->hide();
    for (QWidget* w : hatul) w->show();
  } else {
    cmdUtanvetOdalCsere->setText(kUlapElolap);
    for (QWidget* w : elol) w->show();
    lbUtXR->setVisible(chkUtanvetR->value() == 1);
    lbUtXEL->setVisible(chkUtanvetEL->value() == 1);
    for (QWidget* w : hatul) w->hide();
    showPicture(tajolas_);
  }
}

void UlapLap::chkCimzettCsereUlap_Click(const UlapCimzett& f) {
  const NevekRekord& n = f.Nevek;
  const QString vesszo = QStringLiteral(", ");
  const bool csere = chkCimzettCsereUlap->value() != 0;
  if (!csere) {
    txUNev->setText(asStored(n.Nev));
    txUCim->setText(f.txCim3_1 + vesszo + f.txCim3_2);
  } else {
    txUNev->setText(trimmed(rcsekk_.RcsekkNev));
    txUCim->setText(asStored(rcsekk_.RcsekkIrszam) + vesszo + trimmed(rcsekk_.RcsekkHelyseg) + vesszo +
                    trimmed(rcsekk_.RcsekkCim));
  }
  lbUNevHatul->setText(asStored(n.Nev));
  lbUHelysegHatul->setText(f.txCim3_1);
  lbUCimHatul->setText(f.txCim3_2);
  lbUIrszamHatul->setText(f.txtIratCimzettIrszam);
  if (!csere) {
    allandoKedvezmenyezett();  // what the page showed before the tick, the bank data too
  } else {
    lbUNev->setText(asStored(n.Nev));
    lbUCim->setText(asStored(n.Cim));
    lbUHelyseg->setText(asStored(n.Helyseg));
    lbUIrszam->setText(asStored(n.Irsz));
  }
  Picture6->refit();  // each caption as wide as its new text
}

void UlapLap::chkUtanvetR_Click() { lbUtXR->setVisible(chkUtanvetR->value() == 1); }

void UlapLap::chkUtanvetEL_Click() { lbUtXEL->setVisible(chkUtanvetEL->value() == 1); }

UlapAdatok UlapLap::adatok(const QString& txNev) const {
  UlapAdatok a;
  a.txNev = txNev;
  a.cmdUtanvetOdalCsere = cmdUtanvetOdalCsere->text();
  a.txUosszeg = txUosszeg->text();
  a.chkUtanvetR = chkUtanvetR->value();
  a.chkUtanvetEL = chkUtanvetEL->value();
  a.txUNev = txUNev->text();
  a.txUCim = txUCim->text();
  a.lbosszegBetuvel1 = lbosszegBetuvel1->text();
  a.lbosszegBetuvel2 = lbosszegBetuvel2->text();
  a.lbUNev = lbUNev->text();
  a.lbUHelyseg = lbUHelyseg->text();
  a.lbUCim = lbUCim->text();
  a.lbUIrszam = lbUIrszam->text();
  a.lbUNevHatul = lbUNevHatul->text();
  a.lbUHelysegHatul = lbUHelysegHatul->text();
  a.lbUCimHatul = lbUCimHatul->text();
  a.lbUIrszamHatul = lbUIrszamHatul->text();
  return a;
}
