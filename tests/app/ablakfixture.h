#pragma once
// A main window over a temporary program folder, with the recording printer, scripted message
// boxes and a fixed clock (2026-12-09).
#include <QApplication>
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include "app/allapot.h"
#include "app/frmlavindor.h"
#include "common/messages.h"
#include "common/recordingprinter.h"
#include "common/setrekord.h"
#include "layouts/factory.h"
#include "payerwindows/frmosszegek.h"
#include "support/tempfolder.h"

// "Csekk Összegek Rögzítése" of the current payer, saving `osszeg` into its first free slot.
inline void osszegMentes(frmLavindor& w, const QString& osszeg) {
  QTimer::singleShot(0, [osszeg] {
    auto* d = dynamic_cast<frmOsszegek*>(QApplication::activeModalWidget());
    d->Text1->setText(osszeg);
    d->cmdRogzit_Click();
    d->close();
  });
  w.cmdOsszegek_Click();
}

class AblakTest : public ::testing::Test {
 protected:
  AblakTest() {
    platform.folder = folder.path();
    platform.messages = &uzenetek;
    platform.printer = &nyomtato;
    platform.today = [] { return QDate(2026, 12, 9); };
  }
  std::unique_ptr<frmLavindor> indit() { return std::make_unique<frmLavindor>(platform, allapot); }
  // A Set.dat whose every byte differs, so a stray write anywhere shows; `change` sets fields.
  QByteArray setFajl(const std::function<void(SetRekord&)>& change = {}) {
    QByteArray b(548, '\0');
    for (int i = 0; i < 548; ++i) b[i] = char(i * 7 + 3);
    SetRekord s;
    decodeRecord(b, s);
    // Values the window's controls can hold, so start-up restores them as they are.
    s.NyomtatoIndex = 1;
    s.AlapNyomtato = 0;
    s.ListaSorren = 0;
    s.AktivLap = 0;
    s.BoritekMeret = 1;
    if (change) change(s);
    const QByteArray kesz = encodeRecord(s);
    folder.put(kSetFile, kesz);
    return kesz;
  }
  // A Set.dat the prints can use: fonts the printer has, every item printed.
  void nyomtathatoSet() {
    SetRekord s;
    s.BetuTipus1 = s.BetuTipus2 = QStringLiteral("Arial");
    s.BetuMeret1 = s.BetuMeret2 = 10;
    s.Nyomtatando.fill(-1);
    folder.put(kSetFile, encodeRecord(s));
  }
  // The factory money-order layout with a fixed party, which is also the cash-on-delivery
  // form's payee, given by its address.
  void allandoFel(const QString& nev, const QString& helyseg, const QString& cim, const QString& irsz) {
    SetRcsekkRekord r;
    applyFactory(r, rcsekkFactory());
    r.RcsekkNev = nev;
    r.RcsekkHelyseg = helyseg;
    r.RcsekkCim = cim;
    r.RcsekkIrszam = irsz;
    r.ULapCizett = -1;
    folder.put(kSetRcsekkFile, encodeRecord(r));
  }
  // The blank-form pictures of the build in the program folder.
  void kepek() {
    const QDir assets(QStringLiteral(LAVINDOR_BINARY_DIR "/assets"));
    for (const QString& nev : assets.entryList({QStringLiteral("*.jpg")}, QDir::Files))
      QFile::copy(assets.filePath(nev), folder.file(nev));
  }
  SetRekord set() const {
    SetRekord s;
    decodeRecord(folder.bytes(kSetFile), s);
    return s;
  }

  TempFolder folder;
  RecordedMessageBoxes uzenetek;
  RecordingPrinter nyomtato;
  Platform platform;
  Allapot allapot;
};
