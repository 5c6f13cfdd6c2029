/*
 * Lets the user pick a font and a size for each of five label lines and saves both choices
 * together. The constructor builds five rows of editable font and size boxes, a sample label and a
 * save button. `fillFonts` and `load` then fill the boxes from the printer and from the two font
 * files. Any read failure from `load` is kept and blocks every later save. Picking in a box
 * redraws the sample. The save button checks all five sizes, writes both records in one change,
 * and copies them into the shared records only when the save succeeds.
 */
#include "app/betuvalaszto.h"

#include <QGridLayout>

#include "common/fields.h"
#include "common/helybennaplo.h"
#include "common/messages.h"
#include "common/numtext.h"
#include "common/printer.h"
#include "common/recordfile.h"

namespace {

// A save of the two font files that did not end as asked, said of the step that failed (a
// file's, the journal's beside Betutip.dat, the folder's) and of what each file holds.
QString mentesHiba(const MentesEredmeny& m, const QList<MentesAllapot>& tetelek) {
  // The journal that keeps the two files' old contents sits beside the font file and is named from
  // it.
  const QString naplo = helybenNaploNeve(kBetutipFile);
  const QString ok = m.ok.isEmpty() ? QString() : QStringLiteral("\r\nA hiba oka: %1.").arg(m.ok);
  // A failure while writing or removing the journal is reported by the journal's name, not by
  // either font file's name.
  const bool naploLepes = m.lepes == HelybenLepes::Naplo || m.lepes == HelybenLepes::Lezaras;
  // Nothing changed on disk, so the message only names the step that refused.
  if (m.allapot == MentesAllapot::Valtozatlan)
    return QStringLiteral("A betűtípusok nem menthetők (%1).")
               .arg(m.lepes == HelybenLepes::Naplo     ? QStringLiteral("a %1 napló nem írható").arg(naplo)
                    : m.lepes == HelybenLepes::Lezaras ? QStringLiteral("a %1 napló nem törölhető").arg(naplo)
                                                       : QStringLiteral("a %1 nem írható").arg(m.fajl)) +
           ok;
  // Where the disk error came: the folder's sync, the journal's removal, or the named file's
  // write.
  const QString hol = m.lepes == HelybenLepes::MappaSzinkron ? QStringLiteral("a mappájuk kiírásakor")
                      : naploLepes ? QStringLiteral("a %1 napló törlésekor").arg(naplo)
                                   : QStringLiteral("a %1 kiírásakor").arg(m.fajl);
  // Both files hold the new data, but the disk reported an error, so they may not stay.
  if (m.allapot == MentesAllapot::Bizonytalan)
    return QStringLiteral("A %1 és a %2 fájlba a betűtípusok beíródtak, de a lemez hibát jelzett %3, ezért nem "
                          "biztos, hogy megmaradnak.")
               .arg(kBetutipFile, kBetumeretFile, hol) +
           ok;
  // Part of the change stands; its journal stays and puts both files back.
  QString s = QStringLiteral("A betűtípusok mentése félbemaradt: a lemez hibát jelzett %1.").arg(hol) + ok;
  const QString fajlok[2] = {kBetutipFile, kBetumeretFile};
  // One line per file, in the order they were passed to the save; a shorter state list names fewer
  // files.
  for (int i = 0; i < 2 && i < tetelek.size(); ++i)
    s += tetelek[i] == MentesAllapot::Valtozatlan  ? QStringLiteral("\r\nA %1 a korábbi adatait tartalmazza.").arg(fajlok[i])
         : tetelek[i] == MentesAllapot::Bizonytalan ? QStringLiteral("\r\nA %1 fájlba az új adatok beíródtak.").arg(fajlok[i])
                                                     : QStringLiteral("\r\nA %1 fájl csak részben íródott át.").arg(fajlok[i]);
  return s + QStringLiteral("\r\nA két fájl korábbi tartalmát a %1 napló legkésőbb a program következő indításakor "
                            "visszaállítja.")
                 .arg(naplo);
}

}  // namespace

BetuValaszto::BetuValaszto(const Platform& platform, BetutipRekord& betutip, BetumeretRekord& betumeret,
                           QWidget* parent)
    : QWidget(parent), platform_(platform), betutip_(betutip), betumeret_(betumeret) {
  auto* g = new QGridLayout(this);
  // Row i holds the font box in column 0 and the size box in column 1; each handler captures i so
  // it knows its row.
  for (int i = 0; i < 5; ++i) {
    ComboBetuTipus1[i] = new QComboBox(this);
    ComboBetuTipus1[i]->setEditable(true);
    ComboBetuTipus1[i]->setObjectName(QStringLiteral("ComboBetuTipus1_%1").arg(i));
    ComboBetuSize[i] = new QComboBox(this);
    ComboBetuSize[i]->setEditable(true);
    ComboBetuSize[i]->setObjectName(QStringLiteral("ComboBetuSize_%1").arg(i));
    g->addWidget(ComboBetuTipus1[i], i, 0);
    g->addWidget(ComboBetuSize[i], i, 1);
    connect(ComboBetuTipus1[i], &QComboBox::activated, this, [this, i](int) { ComboBetuTipus1_Click(i); });
    connect(ComboBetuSize[i], &QComboBox::activated, this, [this, i](int) { ComboBetuSize_Click(i); });
  }
  lbMinta = new QLabel(QStringLiteral("Betű minta 01234"), this);
  lbMinta->setToolTip(QStringLiteral("A kijelölt betűtípus képe..."));
  cmbBetutipusok = new QPushButton(QStringLiteral("&Betűtípus és méret mentése"), this);
  cmbBetutipusok->setToolTip(QStringLiteral("A beállított betűtípusok és méretek mentése."));
  g->addWidget(lbMinta, 5, 0, 1, 2);
  g->addWidget(cmbBetutipusok, 6, 0, 1, 2);
  connect(cmbBetutipusok, &QPushButton::clicked, this, [this] { cmbBetutipusok_Click(); });
}

void BetuValaszto::fillFonts() {
  if (!platform_.printer) return;
  const QStringList fonts = platform_.printer->fonts();
  for (auto* c : ComboBetuTipus1) {
    c->clear();
    c->addItems(fonts);
    // With no current item and an empty edit text, no font shows until `load` sets one.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
}

void BetuValaszto::fillSizes() {
  for (auto* c : ComboBetuSize) {
    c->clear();
    // Eight choices: 10, 12, … 24.
    for (int s = 10; s <= 24; s += 2) c->addItem(QString::number(s));
    c->setCurrentIndex(-1);
  }
}

QString BetuValaszto::load() {
  QStringList hibak;
  // A damaged file (something else at its name) is said by start-up on its own.
  auto olvas = [&](const QString& file, auto& r) {
    QString hiba;
    if (loadSettings(platform_.folder, file, r, &hiba)) return true;
    // A failed read is reported here unless the path check names something else at that path,
    // which start-up reports itself.
    if (const Valasz<QString> f = nemFajlFajta(dataPath(platform_.folder, file)); !f || f->isEmpty()) hibak << hiba;
    return false;
  };
  if (olvas(kBetutipFile, betutip_))
    for (int i = 0; i < 5; ++i) ComboBetuTipus1[i]->setEditText(trimmed(betutip_.nevek[i]));
  // Filled before the sizes are loaded, because clearing the boxes afterwards would wipe the
  // loaded texts.
  fillSizes();
  if (olvas(kBetumeretFile, betumeret_))
    for (int i = 0; i < 5; ++i) ComboBetuSize[i]->setEditText(QString::number(betumeret_.meretek[i]));
  // One extra line says that saving is blocked for the rest of the run.
  if (!hibak.isEmpty())
    hibak << QStringLiteral("A címkesorok betűtípusai ebben a futásban nem menthetők.");
  olvasasHiba_ = hibak.join(QStringLiteral("\r\n"));
  return olvasasHiba_;
}

void BetuValaszto::sample(int index) {
  QFont f = lbMinta->font();
  // A font the printer does not offer leaves the sample's font as it was.
  const QString name = ComboBetuTipus1[index]->currentText().trimmed();
  // A name matching an offered font in any letter case is applied.
  if (platform_.printer && platform_.printer->fonts().contains(name, Qt::CaseInsensitive)) f.setFamily(name);
  const double size = leadingValue(ComboBetuSize[index]->currentText());
  // Only a size between 0 and 1000 replaces the sample's size; an empty or non-numeric text leaves
  // it unchanged.
  if (size > 0 && size < 1000) f.setPointSizeF(size);
  f.setBold(false);
  f.setItalic(false);
  lbMinta->setFont(f);
}

void BetuValaszto::ComboBetuTipus1_Click(int index) { sample(index); }
void BetuValaszto::ComboBetuSize_Click(int index) { sample(index); }

void BetuValaszto::cmbBetutipusok_Click() {
  auto warn = [this](const QString& text) {
    if (platform_.messages) platform_.messages->info(text, QStringLiteral(" FIGYELEM "), MsgIcon::Exclamation);
  };
  // After a failed load every save attempt only repeats that load error.
  if (!olvasasHiba_.isEmpty()) return warn(olvasasHiba_);
  BetumeretRekord sizes;
  for (int i = 0; i < 5; ++i) {
    const QString text = ComboBetuSize[i]->currentText();
    // All five sizes are checked before anything is written. A text that cannot be parsed, or a
    // value beyond int16 range (`OverflowError`), stops the save with that line's 1-based number.
    const auto v = parseRegional(text);
    int16_t size = 0;
    bool ok = v.has_value();
    if (ok) {
      try {
        size = roundToInt16(*v);
      } catch (const OverflowError&) {
        ok = false;
      }
    }
    if (!ok) {
      warn(QStringLiteral("A(z) %1. sor betűmérete (\"%2\") nem szám, vagy túl nagy.\r\nA betűtípusok nem lettek mentve.")
               .arg(i + 1)
               .arg(text));
      return;
    }
    sizes.meretek[i] = size;
  }
  // Starts from a copy of the shared record so its other fields stay as they are. The names are
  // stored as typed, untrimmed.
  BetutipRekord names = betutip_;
  for (int i = 0; i < 5; ++i) names.nevek[i] = ComboBetuTipus1[i]->currentText();

  // Both files or neither: one change in place of the two records.
  RecordFile tipFile(platform_.folder, kBetutipFile, BetutipRekord::Length);
  RecordFile meretFile(platform_.folder, kBetumeretFile, BetumeretRekord::Length);
  QList<MentesAllapot> tetelek;
  // Both records go to record 1 of their files in a single change, so either both files change or
  // neither does.
  const MentesEredmeny m =
      rekordokMentese({{tipFile, 1, encodeRecord(names)}, {meretFile, 1, encodeRecord(sizes)}}, &tetelek);
  if (!m) {
    const bool meret = m.fajl == kBetumeretFile;
    // Without the old bytes nothing could be put back: nothing is saved.
    if (m.olvasasi)
      return warn((meret ? meretFile : tipFile).olvasasHiba() + QStringLiteral("\r\nA betűtípusok nem lettek mentve."));
    warn(mentesHiba(m, tetelek));
    return;
  }
  // The shared records change only after a successful save, so a failed save leaves them as last
  // loaded or saved.
  betutip_ = names;
  betumeret_ = sizes;
  if (platform_.messages)
    platform_.messages->info(QStringLiteral(" \r\nA betűtípusok mentése megtörtént...\r\n "), QStringLiteral("! Rendben !"),
                             MsgIcon::Exclamation);
}
