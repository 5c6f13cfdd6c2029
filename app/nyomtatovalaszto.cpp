/*
 * Builds the printer panel and keeps Set.dat's NyomtatoIndex and AlapNyomtato in step with it. A
 * pick in the combo box or a radio button runs its _Click handler, which writes the field through
 * save. select and listaValtozott bring the saved index back into the box, and leave Set.dat
 * untouched while the list has not arrived or the index names no printer. The printer object
 * reaches the panel through a callback that the constructor sets and the destructor clears.
 */
#include "app/nyomtatovalaszto.h"

#include <QGridLayout>

#include "common/messages.h"
#include "common/numtext.h"
#include "common/printer.h"
#include "layouts/elsoinditas.h"

NyomtatoValaszto::NyomtatoValaszto(const Platform& platform, SetRekord& set, QWidget* parent)
    : QWidget(parent), platform_(platform), set_(set) {
  Combo2 = new QComboBox(this);
  Combo2->setObjectName("Combo2");
  lbPrintNo = new QLabel(this);
  lbPrintNo->setObjectName("lbPrintNo");
  lbNincsTelepitve = new QLabel(this);
  lbNincsTelepitve->setObjectName("lbNincsTelepitve");
  lbNincsTelepitve->setWordWrap(true);
  lbNincsTelepitve->hide();
  Combo2->setPlaceholderText(QStringLiteral("(nincs telepítve)"));
  opPrinter[0] = new QRadioButton(QStringLiteral("Kijelölt nyomtató használata"), this);
  opPrinter[1] = new QRadioButton(QStringLiteral("Windows alapértelmezett nyomtató használata"), this);
  // A brand-new installation has neither option chosen.
  for (auto* o : opPrinter) o->setAutoExclusive(false);

  auto* g = new QGridLayout(this);
  g->addWidget(Combo2, 0, 0);
  g->addWidget(lbPrintNo, 0, 1);
  g->addWidget(opPrinter[0], 1, 0, 1, 2);
  g->addWidget(opPrinter[1], 2, 0, 1, 2);
  g->addWidget(lbNincsTelepitve, 3, 0, 1, 2);

  connect(Combo2, &QComboBox::activated, this, [this](int) { Combo2_Click(); });
  // With auto-exclusivity off, the radio buttons do not clear each other, so choose unchecks the
  // other one itself.
  for (int i = 0; i < 2; ++i)
    connect(opPrinter[i], &QRadioButton::clicked, this, [this, i] { choose(i); });
  if (platform_.printer) platform_.printer->listaValtozott = [this] { listaValtozott(); };
}

NyomtatoValaszto::~NyomtatoValaszto() {
  // Cleared here so that a list arriving after the panel is gone calls nothing.
  if (platform_.printer) platform_.printer->listaValtozott = nullptr;
}

void NyomtatoValaszto::fill() {
  Combo2->clear();
  if (!platform_.printer) return;
  const bool kesz = platform_.printer->listaKesz();
  Combo2->setPlaceholderText(kesz ? QStringLiteral("(nincs telepítve)") : QStringLiteral("(a lista még nem érkezett meg)"));
  for (const QString& name : platform_.printer->printerNames()) {
    Combo2->addItem(name);
    // Each added name becomes current, so after fill the last printer is selected until select
    // picks the saved index, as listaValtozott does right after.
    Combo2->setCurrentIndex(Combo2->count() - 1);
  }
}

void NyomtatoValaszto::select(int index) {
  // The saved index is not checked against an empty list: nothing is selected and nothing saved,
  // so Set.dat keeps it until the list arrives.
  if (platform_.printer && !platform_.printer->listaKesz()) {
    Combo2->setCurrentIndex(-1);
    const QString hiba = platform_.printer->listaHiba();
    lbNincsTelepitve->setText(
        (hiba.isEmpty() ? QStringLiteral("A nyomtatók listája még nem érkezett meg a nyomtatási rendszertől (CUPS).")
                        : QStringLiteral("A nyomtatók listája nem olvasható: %1. A program tovább próbálkozik.").arg(hiba)) +
        QStringLiteral(" Amint megérkezik, a mentett nyomtató (sorszáma: %1) lesz kiválasztva; addig nem lehet nyomtatni.")
            .arg(index));
    lbNincsTelepitve->show();
    return;
  }
  // For example, saved index 5 with three printers (0–2): no entry is selected and lbPrintNo shows
  // 5. Combo2_Click is not run, so Set.dat keeps 5.
  if (index < 0 || index >= Combo2->count()) {
    Combo2->setCurrentIndex(-1);
    lbPrintNo->setText(QString::number(index));
    lbNincsTelepitve->setText(QStringLiteral("A mentett nyomtató (sorszáma: %1) most nincs telepítve: a kijelölt "
                                             "nyomtatóra küldött nyomtatás elmarad, amíg nem választ másikat.")
                                  .arg(index));
    lbNincsTelepitve->show();
    return;
  }
  Combo2->setCurrentIndex(index);
  Combo2_Click();
}

void NyomtatoValaszto::choose(int index) {
  // Both buttons are set here, so exactly one stays checked after any click.
  opPrinter[index]->setChecked(true);
  opPrinter[1 - index]->setChecked(false);
  opPrinter_Click(index);
}

bool NyomtatoValaszto::save(const std::function<void(SetRekord&)>& change) {
  // Start-up and the exit choose the saved printer again: an unchanged record is not written.
  const SetRekord gyari = gyariSet();
  const MentesEredmeny e = saveSetFields(platform_.folder, set_, change, true, &gyari);
  // A MentesEredmeny that tests true means the field is stored, or needed no write.
  if (e) return true;
  if (platform_.messages && !csendes)
    platform_.messages->info(mentesUzenet(e, QStringLiteral("A nyomtató beállítása nem menthető a Set.dat fájlba."),
                                          QStringLiteral("a nyomtató beállításai")),
                             QStringLiteral(" FIGYELEM "), MsgIcon::Exclamation);
  return false;
}

void NyomtatoValaszto::Combo2_Click() {
  // -1 follows clear or a select of a missing index. Returning keeps that from being saved as the
  // printer index.
  if (Combo2->currentIndex() < 0) return;
  lbNincsTelepitve->hide();
  lbPrintNo->setText(QString::number(Combo2->currentIndex()));
  // The index goes through the label's text: 3 becomes "3", then 3.0, and roundToInt16 gives 3.
  const double v = leadingValue(lbPrintNo->text());
  save([v](SetRekord& s) { s.NyomtatoIndex = roundToInt16(v); });
}

void NyomtatoValaszto::opPrinter_Click(int) {
  const bool alap = opPrinter[1]->isChecked();
  // The combo is only disabled, so the saved index stays in Set.dat for a later switch back.
  Combo2->setEnabled(!alap);
  save([alap](SetRekord& s) { s.AlapNyomtato = flagOf(alap); });
}

void NyomtatoValaszto::listaValtozott() {
  const Printer* p = platform_.printer;
  if (!p) return;
  if (p->listaKesz()) {
    fill();
    select(set_.NyomtatoIndex);
    return;
  }
  // Reading failed: select shows the error with the saved index in the panel, then a box says it
  // once more.
  select(set_.NyomtatoIndex);
  if (platform_.messages)
    platform_.messages->info(
        QStringLiteral("A nyomtatók listája nem olvasható: %1.\r\nA program tovább próbálkozik: amint a nyomtatási "
                       "rendszer válaszol, megjelennek a nyomtatók, és a mentett nyomtató lesz kiválasztva. Addig nem "
                       "lehet nyomtatni.")
            .arg(p->listaHiba()),
        QStringLiteral("Figyelem!"), MsgIcon::Exclamation);
}
