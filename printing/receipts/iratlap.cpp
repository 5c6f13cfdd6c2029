/*
 * Builds the official-document return-receipt page: the constructor creates the fields, the three
 * return-address options, the code option and the form's picture with its code label, then lays
 * them out and connects the handlers. belep reloads SetTerti.dat into the shared layouts_.Terti
 * copy and refills the return-address captions. nyomatMutat draws the standing print's texts over
 * the picture. adatok copies the widgets' current texts and check values into IratAdatok for the
 * printers and for nyomatMutat.
 */
#include "printing/receipts/iratlap.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/recordfile.h"
#include "common/tricheckbox.h"

using namespace lap;

IratLap::IratLap(const Platform& platform, LayoutRecords& layouts, QWidget* parent)
    : QWidget(parent), platform_(platform), layouts_(layouts) {
  txtIratCimzettNev = mezo(this, "txtIratCimzettNev");
  txtIratCimzettHelyseg = mezo(this, "txtIratCimzettHelyseg");
  txtIratCimzettUtca = mezo(this, "txtIratCimzettUtca");
  txtIratCimzettIrszam = mezo(this, "txtIratCimzettIrszam");
  lbIratFeladoNev = felirat(this, "lbIratFeladoNev");
  lbIratFeladoCim1 = felirat(this, "lbIratFeladoCim1");
  lbIratFeladoCim2 = felirat(this, "lbIratFeladoCim2");
  for (int i = 0; i < 3; ++i) {
    txtIratFelado[size_t(i)] = new QLineEdit(this);
    txtIratFelado[size_t(i)]->setObjectName(QStringLiteral("txtIratFelado_%1").arg(i));
  }

  const QString cimek[3] = {QStringLiteral("Visszaküldési cím nyomtatása"), QStringLiteral("Feladó nyomtatása"),
                            QStringLiteral("Feladó azonos a visszaküldési címmel")};
  const QString tippek[3] = {QStringLiteral("Kipipálva nyomtatja a visszaküldési címet."),
                             QStringLiteral("Kipipálva nyomtatja a feladót"),
                             QStringLiteral("Kipipálva a feladó neve és címe azonos a visszaküldési címmel")};
  // cimek and tippek are parallel arrays: element i's caption and tooltip go to
  // chkVisszaCimPrint[i], whose object name ends in the same index.
  for (int i = 0; i < 3; ++i) {
    auto* c = new TriCheckBox(cimek[i], this);
    c->setObjectName(QStringLiteral("chkVisszaCimPrint_%1").arg(i));
    c->setToolTip(tippek[i]);
    chkVisszaCimPrint[size_t(i)] = c;
  }

  chkVkod = jelolo(this, "chkVkod", QStringLiteral("Vonalkód"),
                   QStringLiteral("Vonalkód nyomtatása, amennyiben van vonalkód betűtípus telepítve!"));
  txtIratSzama = mezo(this, "txtIratSzama");
  txtIratFajtaja = mezo(this, "txtIratFajtaja");
  txtIratMelleklet = mezo(this, "txtIratMelleklet");
  txtIratErtesites = mezo(this, "txtIratErtesites");
  txtIratFelvPosta = mezo(this, "txtIratFelvPosta");
  txtIratKuldAzonosito = mezo(this, "txtIratKuldAzonosito");

  // The form, 165 x 105 mm; the code shows where the factory layout prints it, 5 mm right of
  // and below the item identifier, a line of 12 points, while the code is printed.
  preview = new Elonezet(this, "preview", 9645, 6140, 165, 105);
  // The code label lives on the picture, not in the form layout, and starts hidden; chkVkod_Click
  // shows it only at value 1.
  lbVkod = felirat(preview, "lbVkod");
  preview->place(lbVkod, {17, 8, 54, 4.8});
  lbVkod->hide();

  auto* urlap = new QFormLayout;
  urlap->addRow(QStringLiteral("Címzett:"), txtIratCimzettNev);
  urlap->addRow(QStringLiteral("Helység:"), txtIratCimzettHelyseg);
  urlap->addRow(QStringLiteral("Utca:"), txtIratCimzettUtca);
  urlap->addRow(QStringLiteral("Irányítószám:"), txtIratCimzettIrszam);
  urlap->addRow(QStringLiteral("Feladó:"), txtIratFelado[0]);
  urlap->addRow(QString(), txtIratFelado[1]);
  urlap->addRow(QString(), txtIratFelado[2]);
  urlap->addRow(QStringLiteral("Irat száma:"), txtIratSzama);
  urlap->addRow(QString(), chkVkod);
  urlap->addRow(QStringLiteral("Irat fajtája:"), txtIratFajtaja);
  urlap->addRow(QStringLiteral("Melléklet:"), txtIratMelleklet);
  urlap->addRow(QStringLiteral("Értesítő:"), txtIratErtesites);
  urlap->addRow(QStringLiteral("Felvevő posta:"), txtIratFelvPosta);
  urlap->addRow(QStringLiteral("Küldeményazonosító:"), txtIratKuldAzonosito);

  tordelheto(urlap);
  auto* bal = new QVBoxLayout;
  bal->addLayout(urlap);
  bal->addStretch(1);
  // The return address and its options under the picture, so that the boxes beside it can
  // narrow.
  auto* visszaCim = new QFormLayout;
  visszaCim->addRow(QStringLiteral("Visszaküldési cím:"), lbIratFeladoNev);
  visszaCim->addRow(QString(), lbIratFeladoCim1);
  visszaCim->addRow(QString(), lbIratFeladoCim2);
  auto* jobb = new QVBoxLayout;
  jobb->addWidget(preview);
  jobb->addLayout(visszaCim);
  for (TriCheckBox* c : chkVisszaCimPrint) jobb->addWidget(c);
  jobb->addStretch(1);
  auto* l = new QHBoxLayout(this);
  l->addLayout(bal, 1);
  l->addLayout(jobb);

  // Each lambda captures i by value, so every box reports its own index. stateChanged also fires
  // when code sets a value, so setting element 2 from code copies or clears the sender's lines
  // too.
  for (int i = 0; i < 3; ++i)
    connect(chkVisszaCimPrint[size_t(i)], &QCheckBox::stateChanged, this, [this, i] { chkVisszaCimPrint_Click(i); });
  connect(txtIratSzama, &QLineEdit::textChanged, this, [this] { txtIratSzama_Change(); });
  connect(chkVkod, &QCheckBox::stateChanged, this, [this] { chkVkod_Click(); });
  // nyomat_ must exist before nyomatMutat is registered, because nyomatMutat dereferences it.
  nyomat_ = std::make_unique<NyomatReteg>(preview, QStringLiteral("iratNyomat"));
  lap::valtozaskor(this, [this] { nyomatMutat(); });
}

void IratLap::feladoMasolas() {
  txtIratFelado[0]->setText(lbIratFeladoNev->text());
  txtIratFelado[1]->setText(lbIratFeladoCim1->text());
  txtIratFelado[2]->setText(lbIratFeladoCim2->text());
}

LapValtas IratLap::belep() {
  // This is a reference to the shared copy, so the record loaded here stays in layouts_ for
  // whatever reads Terti next.
  SetTertiRekord& r = layouts_.Terti;
  // On screen only: a file that cannot be read leaves the copy read last; the print reads it
  // afresh and says why it cannot.
  (void)loadSettings(platform_.folder, kSetTertiFile, r);
  lbIratFeladoNev->setText(asStored(r.TertiVisszakuldNev));
  // The postcode is trimmed but the address line is kept as stored. For example, a postcode " 1234
  // " and the line "Fő u. 1" give "1234 Fő u. 1".
  lbIratFeladoCim1->setText(trimmed(r.TertiVisszakuldIrsz) + u' ' + asStored(r.TertiVisszakuldCim1));
  lbIratFeladoCim2->setText(asStored(r.TertiVisszakuldCim2));
  // This runs after the three captions are set, so the sender's lines get the freshly loaded
  // address. Any nonzero value counts here, so grey (2) copies as well.
  if (chkVisszaCimPrint[2]->value() != 0) feladoMasolas();
  nyomatMutat();
  return {4, true};
}

void IratLap::nyomatMutat() {
  // The code has its own label on the picture.
  IratAdatok a = adatok();
  // The copy's code option is cleared, so the print's drawing leaves the code out. lbVkod already
  // shows it on the picture, and otherwise it would appear twice.
  a.chkVkod = 0;
  const SetIrat2Rekord r = nyomatBeallitas(platform_.folder, kSetIrat2File, layouts_.Irat2);
  // The print is recorded with the standing feed's offsets. Its texts are then laid over the
  // picture, placed relative to the standing form's origin that IratAlloForma returns.
  nyomat_->mutat(nyomatFelvetel([&](PrintJob& j) { IratAlloLap(j, a, r); }).texts, IratAlloForma());
}

void IratLap::chkVisszaCimPrint_Click(int index) {
  if (index != 2) return;  // elements 0 and 1 are read by the printers only
  // Unlike the code option, grey (2) counts as ticked here. Only 0 empties the lines.
  if (chkVisszaCimPrint[2]->value() != 0) {
    feladoMasolas();
  } else {
    // Clearing discards whatever was typed in the sender's lines, not only the copied text.
    for (QLineEdit* e : txtIratFelado) e->clear();
    txtIratFelado[0]->setFocus();
  }
}

void IratLap::txtIratSzama_Change() {
  // At grey (2) or 0 the label keeps its old caption. chkVkod_Click refreshes it once the option
  // is set to 1 again.
  if (chkVkod->value() == 1) lbVkod->setText(szokozNelkul(txtIratSzama->text()));
}

void IratLap::chkVkod_Click() {
  if (chkVkod->value() == 1) {
    lbVkod->show();
    lbVkod->setText(szokozNelkul(txtIratSzama->text()));
  } else {
    lbVkod->hide();
  }
}

IratAdatok IratLap::adatok() const {
  IratAdatok a;
  a.txtIratCimzettNev = txtIratCimzettNev->text();
  a.txtIratCimzettHelyseg = txtIratCimzettHelyseg->text();
  a.txtIratCimzettUtca = txtIratCimzettUtca->text();
  a.txtIratCimzettIrszam = txtIratCimzettIrszam->text();
  a.lbIratFeladoNev = lbIratFeladoNev->text();
  a.lbIratFeladoCim1 = lbIratFeladoCim1->text();
  a.lbIratFeladoCim2 = lbIratFeladoCim2->text();
  for (int i = 0; i < 3; ++i) {
    a.txtIratFelado[size_t(i)] = txtIratFelado[size_t(i)]->text();
    a.chkVisszaCimPrint[size_t(i)] = chkVisszaCimPrint[size_t(i)]->value();
  }
  // The raw value, grey included, is passed on. The printers treat only 1 as ticked, so grey
  // prints no code.
  a.chkVkod = chkVkod->value();
  a.lbVkod = lbVkod->text();
  a.txtIratSzama = txtIratSzama->text();
  a.txtIratFajtaja = txtIratFajtaja->text();
  a.txtIratMelleklet = txtIratMelleklet->text();
  a.txtIratErtesites = txtIratErtesites->text();
  a.txtIratFelvPosta = txtIratFelvPosta->text();
  a.txtIratKuldAzonosito = txtIratKuldAzonosito->text();
  return a;
}
