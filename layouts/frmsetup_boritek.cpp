// The envelope tab of the settings dialog: three sizes with four distances each, the sender,
// the font and its sample.
#include "common/messages.h"
#include "common/numtext.h"
#include "common/recordfile.h"
#include "layouts/elsoinditas.h"
#include "layouts/frmsetup.h"

namespace {

// One envelope size: the label shown for it, the sample rectangle's size in twips, and the printed
// millimetre texts shown beside the sample.
struct EnvelopeSize {
  const char* type;     // type label
  int widthTwips, heightTwips;  // sample rectangle: 10 twips per millimetre
  const char* width;
  const char* height;
};

const EnvelopeSize kSizes[3] = {
    {"C6 Normál boríték", 1620, 1140, "162 mm", "114 mm"},
    {"C5 boríték", 2290, 1620, "229 mm", "162 mm"},
    {"C5/6 csekk boríték", 2290, 1140, "229 mm", "114 mm"},
};

// The twips-to-pixel divisor: for C6, 1620 / 15 = 108 and 1140 / 15 = 76 pixels; for C5, 2290 / 15
// = 152.67, which rounds to 153.
constexpr int kTwipsPerPixel = 15;

// Names used in the error messages, indexed like the Text1 boxes and the four distances of a
// size's group.
const char* const kDistanceNames[4] = {"Feladó a bal széltől", "Feladó a tetejétől", "Címzett a tetejétől",
                                       "Címzett a bal széltől"};

}  // namespace

void frmSetup::OpB1_Click() { showBoritekSize(0); }
void frmSetup::OpB2_Click() { showBoritekSize(1); }
void frmSetup::OpB3_Click() { showBoritekSize(2); }

void frmSetup::showBoritekSize(int size) {
  boritekSize_ = size;
  const EnvelopeSize& s = kSizes[size];
  // Only the shown size's save button is enabled, so the index a save receives matches
  // boritekSize_.
  for (int i = 0; i < 3; ++i) cmdBoritekMeretSave[i]->setEnabled(i == size);
  Label3[3]->setText(QString::fromUtf8(s.type));
  Label3[4]->setText(QString::fromUtf8(s.type));
  BoritekMinta->setFixedSize(qRound(double(s.widthTwips) / kTwipsPerPixel), qRound(double(s.heightTwips) / kTwipsPerPixel));
  lbBoritekSzeles->setText(QString::fromUtf8(s.width));
  lbBoritekMagas->setText(QString::fromUtf8(s.height));
  // The envelope record is passed to olvas with its file before the chosen group is read from that
  // record into the boxes.
  olvas(kBoritekFile, layouts_.Boritek);
  const auto group = layouts_.Boritek.group(size);
  // Each element of the group is dereferenced to the stored distance for the box of the same
  // index.
  for (int i = 0; i < 4; ++i) Text1[i]->setText(QString::number(*group[i]));
}

void frmSetup::cmdBoritekMeretSave_Click(int index) {
  // Each box must hold a whole number of millimetres (a fraction is rounded, halves to even).
  std::array<int16_t, 4> values{};
  for (int i = 0; i < 4; ++i) {
    const QString name = QString::fromUtf8(kDistanceNames[i]);
    const auto v = parseRegional(Text1[i]->text());
    // The first box that is not a number, or is too large, stops the save; nothing is written.
    if (!v) return refuse(notNumber(name, Text1[i]->text()));
    try {
      values[i] = roundToInt16(*v);
    } catch (const OverflowError&) {
      return refuse(tooLarge(name, Text1[i]->text()));
    }
  }
  if (olvasatlan({kBoritekFile})) return;
  BoritekRekord fresh{};
  const BoritekRekord gyari = gyariRekord<BoritekRekord>();
  // Only the four distances of group `index` are changed by the lambda; every other field is left
  // as modifySettings supplies it.
  const MentesEredmeny e = modifySettings(
      platform_.folder, kBoritekFile, fresh,
      [&](BoritekRekord& r) {
        const auto group = r.group(index);
        for (int i = 0; i < 4; ++i) *group[i] = values[i];
      },
      false, &gyari);
  // The in-memory record takes the freshly written one only when the result reports it on disk.
  if (e.ujLemezen()) layouts_.Boritek = fresh;
  if (!e) notSaved(e);
}

void frmSetup::cmbBoritekNevBetutipus_Click() {
  const QString name = cmbBoritekNevBetutipus->currentText().trimmed();
  // An empty family name leaves the sample's font as it was.
  if (name.isEmpty()) return;
  QFont f = lbMinta->font();
  f.setFamily(name);
  lbMinta->setFont(f);
}

void frmSetup::txtBoritekNevBetumeret_Change() {
  cmbBoritekNevBetutipus_Click();
  // An empty or too small recipient size becomes 10; setting it runs this handler again.
  if (leadingValue(txtBoritekNevBetumeret->text()) < 1) txtBoritekNevBetumeret->setText(QStringLiteral("10"));
  const double size = leadingValue(txtBoritekNevBetumeret->text());
  if (!(size >= 1 && size <= 1000)) return;  // the label cannot take it: keep the sample
  QFont f = lbMinta->font();
  f.setPointSizeF(size);
  f.setBold(false);
  f.setItalic(false);
  lbMinta->setFont(f);
}

void frmSetup::loadBoritekSender() {
  const BoritekRekord& r = layouts_.Boritek;
  txtBoritekFeladoNev->setText(trimmed(r.BoritekFeladoNev));
  txtBoritekFeladoCim1->setText(trimmed(r.BoritekFeladoCim1));
  txtBoritekFeladoCim2->setText(trimmed(r.BoritekFeladoCim2));
  txtBoritekFeladoIrSzam->setText(asStored(r.BoritekFeladoIrSzam));
  lbMinta->setText(trimmed(r.BoritekFeladoNev));
  setControlText(cmbBoritekNevBetutipus, trimmed(r.BoritekNevBetutipus));
  txtBoritekNevBetumeret->setText(QString::number(r.BoritekNevBetumeret));
  txtBoritekFeladoBetumeret->setText(QString::number(r.BoritekFeladoBetumeret));
  // A stored recipient size below 1 is shown as 10.
  if (r.BoritekNevBetumeret < 1) txtBoritekNevBetumeret->setText(QStringLiteral("10"));
  // Applies the font family and size to the sample, after its text has been set to the sender's
  // name.
  txtBoritekNevBetumeret_Change();
}
