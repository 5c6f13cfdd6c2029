// I/O errors at every file call of the changes of the record files: each operation's calls are
// counted, then each fails in turn (EIO; a write also ENOSPC and short). After the next start
// every file is its old or its new self, whole, the pair paired, no temporary stays, a failure
// is said, and nothing said to be done is missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "app/betuvalaszto.h"
#include "common/betutip.h"
#include "common/cp1250.h"
#include "common/filedialogs.h"
#include "common/helybennaplo.h"
#include "common/messages.h"
#include "common/naplouzenetek.h"
#include "common/recordfile.h"
#include "common/setrekord.h"
#include "exchange/adatmenu.h"
#include "exchange/csvexport.h"
#include "exchange/csvimport.h"
#include "exchange/helyreallitas.h"
#include "exchange/konvertalas.h"
#include "exchange/torles.h"
#include "payerstore/fizetomentes.h"
#include "payerstore/parok.h"
#include "payerwindows/frmfelvet.h"
#include "payerwindows/frmosszegek.h"
#include "payerwindows/jogcimek.h"
#include "printing/envelopes/boriteklap.h"
#include "printing/envelopes/cimkerekordok.h"
#include "support/iohiba.h"
#include "support/regifajl.h"
#include "support/tempfolder.h"
#include "tests/exchange/tick.h"
#include "tests/layouts/setupfixture.h"

namespace {

// Encodes `s` as CP1250 and pads it with spaces to exactly 25 bytes, cutting anything longer, so a
// row of the notice list can be compared byte for byte with one fixed-width entry of the notice
// file.
QByteArray bejegyzes(const QString& s) { return cp1250::encode(s).leftJustified(25, ' ', true); }

// The messages shown; a question (a confirmation asked before the save) is none.
QString szovegek(const RecordedMessageBoxes& m) {
  // Only messages without Yes/No buttons are collected, so an empty join means no message was
  // shown, which the operations below read as a silent success.
  QStringList t;
  for (const auto& s : m.shown)
    if (s.buttons != MsgButtons::YesNo && s.buttons != MsgButtons::YesNoCancel) t << s.text;
  return t.join(QStringLiteral(" | "));
}

using Fajlok = std::map<QString, QByteArray>;

// The files of `mappa` at the first call of `muvelet` that `mikor` picks (all of them after it
// when none does): a state that a crash there leaves.
Fajlok hivasnal(const QString& mappa, const std::function<void()>& muvelet,
                const std::function<bool(FajlHivas, const QString&)>& mikor) {
  // Snapshots every plain and hidden file directly in `mappa`, keyed by name; subfolders are not
  // listed and a file that will not open is left out of the map.
  auto kep = [&] {
    Fajlok f;
    const QDir dir(mappa);
    for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden)) {
      QFile file(dir.filePath(n));
      if (file.open(QIODevice::ReadOnly)) f[n] = file.readAll();
    }
    return f;
  };
  // Stays empty until `mikor` first answers true, so only the first matching call is captured and
  // later matches are ignored.
  std::optional<Fajlok> f;
  {
    // The hook always returns 0, so no call is made to fail; it only watches the calls and takes
    // the snapshot at the chosen one.
    FajlHorogProba proba([&](FajlHivas h, const QString& nev, qint64&, qint64) {
      if (!f && mikor(h, nev)) f = kep();
      return 0;
    });
    // The operation runs inside the block so the hook is gone before the fallback snapshot below
    // is taken.
    muvelet();
  }
  // When nothing matched, including an operation that makes no file call at all, the result is
  // simply the folder as the operation left it.
  return f ? *f : kep();
}

class IoHibaTest : public ::testing::Test {
 protected:
  // Every dialog built from `platform` works in the temporary folder and reports into `msg`, where
  // the messages are recorded instead of shown.
  IoHibaTest() {
    platform.folder = folder.path();
    platform.messages = &msg;
  }
  // Writes the paired names and notices files, built with `n` and `m` as the counts, so each
  // operation starts from a known pair.
  void par(int n, int m) {
    folder.put(kNevekFile, parNevek(n));
    folder.put(kKozl3sorFile, parKozlemenyek(m));
  }
  // Runs the sweep over one operation and prints what it did.
  void sopor(IoHibaMuvelet m) {
    // Defaults: the sweep watches only the fixture's folder, and the start-up restoration runs on
    // it with its message ignored.
    if (m.mappak.isEmpty()) m.mappak = {folder.path()};
    if (!m.helyreallitas) m.helyreallitas = [&] { (void)adatfajlokHelyreallitasa(folder.path()); };
    const IoHibaEredmeny e = ioHibaVegigjar(m);
    std::printf("I/O errors: %s: %d calls, %d runs failed (%d got over silently, %d calls left out), %d refused\n",
                qPrintable(m.nev), e.hivasok, e.futasok, e.csendes, e.kihagyva, e.hibak);
    // A count of zero would mean the operation touched no file, so the sweep would have failed
    // nothing and proved nothing.
    EXPECT_GT(e.hivasok, 0) << m.nev.toStdString();
    // On refusals the first collected reasons are printed one per line beside the operation's
    // name.
    EXPECT_EQ(e.hibak, 0) << m.nev.toStdString() << ":\n" << e.elsok.join(QStringLiteral("\n")).toStdString();
  }
  // A notice list of five, in the dialog; `valtoztat` adds or deletes.
  IoHibaMuvelet kozlemenyLista(const QString& nev, const std::function<void(frmKozlemeny&)>& valtoztat) {
    IoHibaMuvelet m;
    m.nev = nev;
    // Rebuilds the five-entry file and a fresh dialog before every run, so each failed call starts
    // from the same state and the dialog reads the file anew.
    m.elokeszit = [this] {
      folder.put(kKozlemFile, bejegyzes("egy") + bejegyzes("kettő") + bejegyzes("három") + bejegyzes("négy") +
                                  bejegyzes("öt"));
      kozl = std::make_unique<frmKozlemeny>(platform);
      // The dialog's own start-up messages are dropped so only the change's messages decide the
      // outcome.
      msg.shown.clear();
    };
    m.futtat = [this, valtoztat] {
      valtoztat(*kozl);
      const QString u = szovegek(msg);
    // Done exactly when no message was shown; otherwise the shown text is the reason.
    return IoKimenet{u.isEmpty(), u};
    };
    // Without a word, the list shows what the file holds.
    m.ellenoriz = [this](const IoKimenet& k) -> QString {
      // After a reported failure the list is not checked; only a silent success must match the
      // disk.
      if (!k.kesz) return {};
      QByteArray lista;
      // Each visible row is re-encoded to its 25 bytes, so the joined rows equal the file only
      // when both hold the same entries in the same order.
      for (int i = 0; i < kozl->ListView1->topLevelItemCount(); ++i) lista += bejegyzes(kozl->ListView1->topLevelItem(i)->text(0));
      return lista == folder.bytes(kKozlemFile) ? QString() : QStringLiteral("a lista mást mutat, mint a fájl");
    };
    return m;
  }
  // Each of these three turns a result into the sweep's outcome: whether the new data is on disk,
  // and an empty text when done or the state's number and its reason.
  static IoKimenet mentes(const MentesEredmeny& r) {
    return {r.ujLemezen(), r.allapot == MentesAllapot::Kesz ? QString() : QStringLiteral("%1 %2").arg(int(r.allapot)).arg(r.ok)};
  }
  static IoKimenet fizetoKimenet(const FizetoMentes& r) {
    return {r.mentve(), r.ok() ? QString() : QStringLiteral("%1 %2").arg(int(r.allapot)).arg(r.hiba)};
  }
  static IoKimenet csereKimenet(const CsereEredmeny& r) {
    return {r.megtortent(), r.allapot == CsereAllapot::Kesz ? QString() : QStringLiteral("%1 %2").arg(int(r.allapot)).arg(r.uzenet)};
  }
  // The start-up over a state left by a crash: its message beyond what the clean start says.
  IoHibaMuvelet inditas(const QString& nev, Fajlok allapot) {
    IoHibaMuvelet m;
    m.nev = nev;
    m.parok = {{kNevekFile, kKozl3sorFile}};
    m.elokeszit = [this, allapot] {
      for (const auto& [n, b] : allapot) folder.put(n, b);
    };
    // Shared so every copy of `futtat` keeps one reference; the first run's message becomes it,
    // and any later run that says something else fails with that message.
    auto tiszta = std::make_shared<std::optional<QString>>();
    m.futtat = [this, tiszta] {
      const QString u = adatfajlokHelyreallitasa(folder.path());
      if (!*tiszta) *tiszta = u;
      return IoKimenet{u == **tiszta, u == **tiszta ? QString() : u};
    };
    return m;
  }

  // The folder lives under /dev/shm, so the many runs of a sweep work on an in-memory file system.
  TempFolder folder{QStringLiteral("/dev/shm")};
  RecordedMessageBoxes msg;
  Platform platform;
  // Held by the fixture so `ellenoriz` can read the list that `futtat` left behind.
  std::unique_ptr<frmKozlemeny> kozl;
};

TEST_F(IoHibaTest, NoticeListAddedAndDeleted) {
  // Adds a sixth entry after the five prepared ones.
  sopor(kozlemenyLista(QStringLiteral("notice added"), [](frmKozlemeny& d) {
    d.txtKozlemeny->setText(QStringLiteral("hat"));
    d.cmdFelvesz_Click();
  }));
  sopor(kozlemenyLista(QStringLiteral("notice deleted"), [](frmKozlemeny& d) {
    // Selects the third row before the delete, so the delete acts on that entry.
    d.ListView1_ItemClick(d.ListView1->topLevelItem(2));
    d.cmdDel_Click();
  }));
}

TEST_F(IoHibaTest, ExportOverAnOldExport) {
  // A second folder for the export's target; listing both in `mappak` has the sweep check the
  // destination's files too.
  TempFolder cel(QStringLiteral("/dev/shm"));
  IoHibaMuvelet m;
  m.nev = QStringLiteral("export");
  m.mappak = {folder.path(), cel.path()};
  m.elokeszit = [&] {
    par(20, 20);
    // An old export already stands at the target, so the export has to replace an existing file
    // rather than create one.
    cel.put("ki.csv", "régi export\r\n");
  };
  m.futtat = [&] {
    const ExportEredmeny r = csvExport(folder.path(), cel.file("ki.csv"));
    return IoKimenet{r.ok(), r.hiba};
  };
  sopor(m);
}

TEST_F(IoHibaTest, AmountsAndPayerSaves) {
  // The amounts dialog: payer 741's first amount crosses a 4 KiB page.
  std::unique_ptr<frmOsszegek> d;
  // These outlive both sweeps because the lambdas capture them by reference and the dialog is
  // given them.
  NevekRekord nevek;
  Kozl3sorRekord kozlr;
  int32_t aktualis = 741;
  int16_t mod = 0;
  IoHibaMuvelet m;
  m.nev = QStringLiteral("amounts");
  m.parok = {{kNevekFile, kKozl3sorFile}};
  m.elokeszit = [&] {
    par(800, 800);
    // A fresh dialog every run, built over the pair that `par` has just rewritten.
    d = std::make_unique<frmOsszegek>(platform, FizetoAllapot{nevek, kozlr, aktualis, mod}, FoAblak{});
    d->Text1->setText(QStringLiteral("1234567"));
    msg.shown.clear();
  };
  m.futtat = [&] {
    d->cmdRogzit_Click();
    const QString u = szovegek(msg);
    return IoKimenet{u.isEmpty(), u};
  };
  sopor(m);
  // The dialog is dropped before the payer saves, which work on other files.
  d.reset();

  // One payer record serves both saves; only the position and the notice passed with it differ.
  const NevekRekord r = parFizeto(900);
  IoHibaMuvelet modositas;
  modositas.nev = QStringLiteral("payer modified");
  modositas.parok = {{kNevekFile, kKozl3sorFile}};
  modositas.elokeszit = [&] { par(20, 20); };
  modositas.futtat = [&] { return fizetoKimenet(fizetoMentes(folder.path(), 5, r, parKozlemeny(900))); };
  sopor(modositas);
  // The copy carries over `parok`; its name, preparation and run are replaced below.
  IoHibaMuvelet uj = modositas;
  uj.nev = QStringLiteral("new payer");
  uj.elokeszit = [&] { par(20, 18); };
  uj.futtat = [&] { return fizetoKimenet(fizetoMentes(folder.path(), 21, r, parKozlemeny(21))); };
  sopor(uj);
}

TEST_F(IoHibaTest, SettingsSave) {
  IoHibaMuvelet m;
  m.nev = QStringLiteral("settings");
  SetRekord s;
  m.elokeszit = [&] {
    // Reset and rewritten to disk on every run, so each run starts from the same record and the
    // same file.
    s = SetRekord{};
    s.Osszeg_x1 = Fixed::fromDouble(10);
    s.Vkorrekcio = 3;
    folder.put(kSetFile, encodeRecord(s));
  };
  m.futtat = [&] {
    // The lambda is the change that is saved: 10 becomes 20 and 3 becomes 5.
    return mentes(saveSetFields(folder.path(), s, [](SetRekord& r) {
      r.Osszeg_x1 = Fixed::fromDouble(20);
      r.Vkorrekcio = 5;
    }));
  };
  sopor(m);
}

// The label fonts and their sizes: one change of two files, both or neither.
TEST_F(IoHibaTest, LabelFontsSave) {
  BetutipRekord tip;
  BetumeretRekord meret;
  std::unique_ptr<BetuValaszto> b;
  IoHibaMuvelet m;
  m.nev = QStringLiteral("label fonts");
  m.parok = {{kBetutipFile, kBetumeretFile}};
  m.elokeszit = [&] {
    folder.put(kBetutipFile, QByteArray(150, 'a'));
    folder.put(kBetumeretFile, QByteArray("\x0a\x00\x0a\x00\x0a\x00\x0a\x00\x0a\x00", 10));
    // A new chooser every run, loaded from the files just written; the load's result is not needed
    // here.
    b = std::make_unique<BetuValaszto>(platform, tip, meret);
    (void)b->load();
    // All five font names and sizes are changed, so both files must be rewritten.
    for (int i = 0; i < 5; ++i) {
      b->ComboBetuTipus1[i]->setEditText(QStringLiteral("Betű %1").arg(i));
      b->ComboBetuSize[i]->setEditText(QString::number(12 + i));
    }
    msg.shown.clear();
  };
  m.futtat = [&] {
    b->cmbBetutipusok_Click();
    const QString u = szovegek(msg);
    // Success is recognised only by the completion message; anything else shown is the reason.
    const bool kesz = u.contains(QStringLiteral("mentése megtörtént"));
    return IoKimenet{kesz, kesz ? QString() : u};
  };
  sopor(m);
}

// A failed step of the fonts' save is said of what failed (a file, the journal, the folder) and
// of what each file holds, as the disk shows it; the start after it names every file it puts back.
TEST_F(IoHibaTest, LabelFontsSaveSaysWhatFailed) {
  // The same starting contents as in the sweep above; `meret0` is also what a restored sizes file
  // must equal.
  const QByteArray tip0(150, 'a'), meret0("\x0a\x00\x0a\x00\x0a\x00\x0a\x00\x0a\x00", 10);
  const QString naplo = QStringLiteral("Betutip.dat-regi.naplo");
  struct Eset {
    const char* nev;
    std::function<int(FajlHivas, const QString&, int&)> hiba;  // the hook; the int counts its calls
    bool ujak;    // both files hold the new fonts after the save
    bool marad;   // the journal stays for the next start
    const char* uzenet;
  };
  const std::vector<Eset> esetek = {
      {"the journal cannot be written",
       [&](FajlHivas h, const QString& f, int&) { return h == FajlHivas::Iras && f == naplo ? ENOSPC : 0; }, false,
       false,
       "A betűtípusok nem menthetők (a Betutip.dat-regi.naplo napló nem írható).\r\nA hiba oka: Nincs több szabad hely "
       "az eszközön."},
      {"the journal cannot be removed",
       [&](FajlHivas h, const QString& f, int& n) { return h == FajlHivas::Torles && f == naplo && n++ == 0 ? EIO : 0; },
       false, false,
       "A betűtípusok nem menthetők (a Betutip.dat-regi.naplo napló nem törölhető).\r\nA hiba oka: "
       "Bemeneti/kimeneti hiba."},
      {"the folder cannot be flushed at the end",
       [&](FajlHivas h, const QString& f, int& n) {
         n += h == FajlHivas::Torles && f == naplo;  // the flush after the journal's removal fails
         // Only the first folder flush after the journal's removal fails; flushes before it see
         // `n` still at 0.
         return h == FajlHivas::MappaSzinkron && n == 1 ? EIO : 0;
       },
       true,
       false,
       "A Betutip.dat és a Betumeret.dat fájlba a betűtípusok beíródtak, de a lemez hibát jelzett a mappájuk "
       "kiírásakor, ezért nem biztos, hogy megmaradnak.\r\nA hiba oka: Bemeneti/kimeneti hiba."},
      {"the sizes fail and the names cannot be put back",
       [&](FajlHivas h, const QString& f, int& n) {
         // Every write of the sizes file fails; the names file's first write passes and each later
         // one fails, so putting the old names back fails too.
         return h == FajlHivas::Iras && (f == kBetumeretFile || (f == kBetutipFile && n++ > 0)) ? EIO : 0;
       },
       false, true,
       "A betűtípusok mentése félbemaradt: a lemez hibát jelzett a Betumeret.dat kiírásakor.\r\nA hiba oka: "
       "Bemeneti/kimeneti hiba.\r\nA Betutip.dat fájlba az új adatok beíródtak.\r\nA Betumeret.dat a korábbi "
       "adatait tartalmazza.\r\nA két fájl korábbi tartalmát a Betutip.dat-regi.naplo napló legkésőbb a program "
       "következő indításakor visszaállítja."},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Empties the folder so a journal kept by an earlier case cannot affect this one.
    for (const QString& n : folder.entries()) QFile::remove(folder.file(n));
    folder.put(kBetutipFile, tip0);
    folder.put(kBetumeretFile, meret0);
    BetutipRekord tip;
    BetumeretRekord meret;
    BetuValaszto b(platform, tip, meret);
    (void)b.load();
    for (int i = 0; i < 5; ++i) {
      b.ComboBetuTipus1[i]->setEditText(QStringLiteral("Betű %1").arg(i));
      b.ComboBetuSize[i]->setEditText(QString::number(12 + i));
    }
    msg.shown.clear();
    {
      // Each case gets its own counter for its hook.
      int n = 0;
      FajlHorogProba h([&](FajlHivas c, const QString& f, qint64&, qint64) { return e.hiba(c, f, n); });
      b.cmbBetutipusok_Click();
    }
    EXPECT_EQ(szovegek(msg), QString::fromUtf8(e.uzenet));
    // The sizes file differs from its old bytes exactly when the case expects the new fonts on
    // disk.
    EXPECT_EQ(folder.bytes(kBetumeretFile) != meret0, e.ujak);
    EXPECT_EQ(folder.exists(naplo), e.marad);
    // Without a journal there is nothing for the next start to put back.
    if (!e.marad) continue;
    // The start must name the names file's undo and then the sizes file's, joined by CRLF, and
    // bring back both original contents.
    const QString u = adatfajlokHelyreallitasa(folder.path());
    EXPECT_TRUE(u.contains(helybenVisszavonvaUzenet(kBetutipFile) + QStringLiteral("\r\n") +
                           helybenVisszavonvaUzenet(kBetumeretFile)))
        << u.toStdString();
    EXPECT_EQ(folder.bytes(kBetutipFile), tip0);
    EXPECT_EQ(folder.bytes(kBetumeretFile), meret0);
  }
}

// The label counter and the envelope picture's place ("Kép mentése"): record 1 in place.
TEST_F(IoHibaTest, LabelCounterAndPictureSave) {
  CimkeSetupRekord cimke;
  IoHibaMuvelet szamlalo;
  szamlalo.nev = QStringLiteral("label counter");
  szamlalo.elokeszit = [&] {
    cimke = CimkeSetupRekord{};
    cimke.KinyomottCimkeNum = 40;
    folder.put(kCimkeSetupFile, encodeRecord(cimke));
  };
  szamlalo.futtat = [&] {
    // The change adds 24 to the counter, so a completed save holds 64 where the file held 40.
    return mentes(modifySettings(folder.path(), kCimkeSetupFile, cimke, [](CimkeSetupRekord& s) { s.KinyomottCimkeNum += 24; }));
  };
  sopor(szamlalo);

  BoritekRekord boritek;
  BoritekHely hely;
  // The chosen picture path and the size variables the envelope page is given through `setKep`.
  QString kivalasztott = QStringLiteral("/képek/címer.jpg");
  double sz = 0, mag = 0;
  KepmentRekord kep;
  std::unique_ptr<BoritekLap> lap;
  IoHibaMuvelet m;
  m.nev = QStringLiteral("picture save");
  m.elokeszit = [&] {
    kep = KepmentRekord{};
    kep.KepUtvonal = QStringLiteral("/régi.jpg");
    folder.put(kKepmentFile, encodeRecord(kep));
    lap = std::make_unique<BoritekLap>(platform, boritek, hely);
    lap->setKep({&kivalasztott, &sz, &mag, &kep});
    // The picture's place and size in twips, which the save writes out.
    lap->setImage3Twips(QRect(881, 620, 1900, 950));
    msg.shown.clear();
  };
  m.futtat = [&] {
    lap->cmdKepMentese_Click();
    const QString u = szovegek(msg);
    return IoKimenet{u.isEmpty(), u};
  };
  sopor(m);
}

TEST_F(IoHibaTest, DeletionImportAndConversion) {
  IoHibaMuvelet torles;
  torles.nev = QStringLiteral("deletion");
  torles.parok = {{kNevekFile, kKozl3sorFile}};
  torles.elokeszit = [&] { par(20, 20); };
  torles.futtat = [&] { return csereKimenet(AdatbazisTorles(folder.path())); };
  sopor(torles);

  TempFolder forras;
  // Two payers to import, so the import writes more than one record.
  forras.put("be.csv", "Uj1;;AZ;Győr;9021;Fő út;1;Közl\r\nUj2;;AZ;Győr;9021;Fő út;2;Közl\r\n");
  // Both modes, appending to the pair and replacing it, get their own sweep.
  for (const bool felulir : {false, true}) {
    IoHibaMuvelet m;
    m.nev = felulir ? QStringLiteral("import replace") : QStringLiteral("import append");
    m.parok = {{kNevekFile, kKozl3sorFile}};
    m.elokeszit = [&] { par(20, 20); };
    m.futtat = [&, felulir] {
      const ImportEredmeny r = csvImport(folder.path(), forras.file("be.csv"), felulir, CsvValtozat::Kezi);
      // The reason joins the error with the text for later, so either one marks the run as not
      // done.
      return IoKimenet{r.ok(), r.hiba + r.kesobb};
    };
    sopor(m);
  }

  // An old-format names file; the conversion starts from it in every run.
  const QByteArray regi = regiNevekFajl(20);
  IoHibaMuvelet konv;
  konv.nev = QStringLiteral("conversion");
  konv.elokeszit = [&] {
    folder.put(kNevekFile, regi);
    folder.put(kKozl3sorFile, parKozlemenyek(20));
  };
  konv.futtat = [&] {
    const KonvEredmeny k = Konvertalas(folder.path());
    return IoKimenet{k.allapot == KonvAllapot::Kesz, k.allapot == KonvAllapot::Kesz ? QString() : k.hiba};
  };
  // An old file left whole can be converted again; a converted one has its backup.
  konv.ellenoriz = [&](const IoKimenet&) -> QString {
    // The old file is still whole, so converting it again must succeed; afterwards the old file is
    // put back and the backup removed so the check leaves no trace.
    if (folder.bytes(kNevekFile) == regi) {
      const KonvEredmeny k = Konvertalas(folder.path());
      folder.put(kNevekFile, regi);
      QFile::remove(folder.file(kRegiMentesFile));
      return k.allapot == KonvAllapot::Kesz ? QString() : QStringLiteral("újra nem konvertálható: ") + k.hiba;
    }
    // Otherwise the file was converted, and the backup must hold exactly the old bytes.
    return folder.bytes(kRegiMentesFile) == regi ? QString() : QStringLiteral("a konvertált fájl mentés nélkül");
  };
  sopor(konv);
}

// The start-up over each kind of journal a crash leaves: a change in place (the amounts), a
// payer save's, the pair's swap (an import), an interrupted conversion.
TEST_F(IoHibaTest, StartUpWithEachKindOfJournal) {
  // Builds a picker that fires at the first sync of the given file, so the snapshot is the folder
  // as a crash there would leave it.
  auto naplo = [](const QString& fajl) { return [fajl](FajlHivas h, const QString& n) { return h == FajlHivas::Szinkron && n == fajl; }; };
  // The same 800-entry pair as the amounts sweep, so the save takes the same path.
  par(800, 800);
  {
    NevekRekord nevek;
    Kozl3sorRekord kozlr;
    int32_t aktualis = 741;
    int16_t mod = 0;
    frmOsszegek d(platform, FizetoAllapot{nevek, kozlr, aktualis, mod}, FoAblak{});
    d.Text1->setText(QStringLiteral("1234567"));
    // The save runs once unhindered to capture the mid-save state; each sweep run then writes that
    // state back and starts up over it.
    sopor(inditas(QStringLiteral("start-up, change in place"), hivasnal(folder.path(), [&] { d.cmdRogzit_Click(); }, naplo(kNevekFile))));
  }
  // The pair is rewritten so the payer save starts from a clean folder, not from the captured
  // state.
  par(20, 20);
  sopor(inditas(QStringLiteral("start-up, payer save"),
                hivasnal(folder.path(), [&] { (void)fizetoMentes(folder.path(), 5, parFizeto(900), parKozlemeny(900)); },
                         naplo(kNevekFile))));
  par(20, 20);
  TempFolder forras;
  forras.put("be.csv", "Uj1;;AZ;Győr;9021;Fő út;1;Közl\r\n");
  sopor(inditas(QStringLiteral("start-up, swap"),
                hivasnal(folder.path(), [&] { (void)csvImport(folder.path(), forras.file("be.csv"), true, CsvValtozat::Kezi); },
                         [](FajlHivas h, const QString&) { return h == FajlHivas::Atnevezes; })));
  const QByteArray regi = regiNevekFajl(20);
  // Puts an old-format names file beside the notices left by `par`, so the conversion has work to
  // do.
  folder.put(kNevekFile, regi);
  sopor(inditas(QStringLiteral("start-up, conversion"),
                hivasnal(folder.path(), [&] { (void)Konvertalas(folder.path()); },
                         [](FajlHivas h, const QString&) { return h == FajlHivas::Atnevezes; })));
}

// The settings dialog's saves: the settings tab (Set.dat) and a layout (the return receipt's).
class IoHibaBeallitas : public SetupTest {};

TEST_F(IoHibaBeallitas, SettingsAndLayoutSavesOfTheDialog) {
  std::unique_ptr<frmSetup> d;
  for (const bool elrendezes : {false, true}) {
    IoHibaMuvelet m;
    m.nev = elrendezes ? QStringLiteral("layout save") : QStringLiteral("settings save (dialog)");
    // The dialog's fixture keeps its files in `dir`, so only that folder is watched.
    m.mappak = {dir.path()};
    m.elokeszit = [&] {
      // Files, settings and layouts are reset and the dialog reopened each run, so every run saves
      // the same single edit.
      putAll();
      set = SetRekord{};
      layouts = LayoutRecords{};
      d = open();
      // Each mode changes one field, which the button of that mode then saves.
      if (elrendezes) d->txtTertiCimzett_x->setText("50");
      else d->Textjogcim_x->setText("30.5");
      msgs.shown.clear();
    };
    m.futtat = [&] {
      if (elrendezes) d->cmdTertiMentes_Click();
      else d->Command1_Click();
      const QString u = szovegek(msgs);
      return IoKimenet{u.isEmpty(), u};
    };
    // Unlike `sopor`, only refusals are asserted here; the call count is printed but not checked.
    const IoHibaEredmeny e = ioHibaVegigjar(m);
    std::printf("I/O errors: %s: %d calls, %d runs failed (%d got over silently, %d calls left out), %d refused\n",
                qPrintable(m.nev), e.hivasok, e.futasok, e.csendes, e.kihagyva, e.hibak);
    EXPECT_EQ(e.hibak, 0) << m.nev.toStdString() << ":\n" << e.elsok.join(QStringLiteral("\n")).toStdString();
    // The dialog is closed before the next mode opens a new one.
    d.reset();
  }
}

// The watched folder's import, both modes: the payers in and the file gone, or neither.
class IoHibaFigyelt : public Tick {};

TEST_F(IoHibaFigyelt, WatchedImport) {
  for (const bool felulir : {false, true}) {
    IoHibaMuvelet m;
    m.nev = felulir ? QStringLiteral("watched import replace") : QStringLiteral("watched import append");
    // Both the program's folder and the watched folder are checked, since the import writes the
    // pair and removes the watched file.
    m.mappak = {prog.path(), figyelt.path()};
    m.parok = {{kNevekFile, kKozl3sorFile}};
    // A watched file that cannot be read is set aside under a name that is not watched, and said.
    m.megtarthato = {QStringLiteral("1/x.csv.hibas")};
    m.elokeszit = [&, felulir] {
      prog.put(kNevekFile, parNevek(20));
      prog.put(kKozl3sorFile, parKozlemenyek(20));
      set = SetRekord{};
      // Configures the watching in `set` for this mode and points it at the watched folder.
      beallit(1, felulir, 1, figyelt.path());
      figyelt.put("x.csv", "Uj1;;AZ;Győr;9021;Fő út;10;K1\r\nUj2;;AZ;Győr;9021;Fő út;20;K2\r\n");
      elozo = FigyeltFajl{};
      Timer1_Timer(p, set, elozo, a);  // sees the file
      // Zeroed after the first tick so only the second tick's refresh counts.
      frissitve = 0;
      uzenetek.shown.clear();
    };
    m.futtat = [&] {
      // The second tick imports the file; the run is done when a refresh happened, and any
      // messages are passed on as its text.
      Timer1_Timer(p, set, elozo, a);
      return IoKimenet{frissitve > 0, szovegek(uzenetek)};
    };
    // The restoration works on the program's folder, where the pair is kept.
    m.helyreallitas = [&] { (void)adatfajlokHelyreallitasa(prog.path()); };
    const IoHibaEredmeny e = ioHibaVegigjar(m);
    std::printf("I/O errors: %s: %d calls, %d runs failed (%d got over silently, %d calls left out), %d refused\n",
                qPrintable(m.nev), e.hivasok, e.futasok, e.csendes, e.kihagyva, e.hibak);
    EXPECT_EQ(e.hibak, 0) << m.nev.toStdString() << ":\n" << e.elsok.join(QStringLiteral("\n")).toStdString();
  }
}

}  // namespace


// A question about a journal of a change in place that fails (is there one?) is said of that
// journal, with what it means for its file, by the amounts' save, a payer's modify, the label
// fonts' save and the manual import; the files stay as they were.
TEST_F(IoHibaTest, AJournalThatCannotBeAskedIsNamed) {
  par(20, 20);
  folder.put(kBetutipFile, QByteArray(150, 'a'));
  folder.put(kBetumeretFile, QByteArray("\x0a\x00\x0a\x00\x0a\x00\x0a\x00\x0a\x00", 10));
  NevekRekord nevek;
  Kozl3sorRekord kozlr;
  int32_t aktualis = 5;
  int16_t mod = 2;
  frmOsszegek osszegek(platform, FizetoAllapot{nevek, kozlr, aktualis, mod}, FoAblak{});
  osszegek.Text1->setText(QStringLiteral("1234"));
  std::unique_ptr<frmFelvet> felvet = std::make_unique<frmFelvet>(platform, FizetoAllapot{nevek, kozlr, aktualis, mod}, FoAblak{});
  // Called before the name change, so the following save goes through the modify path of that
  // form.
  felvet->modositas();
  felvet->txBefizetoNeve->setText(QStringLiteral("Más Név"));
  BetutipRekord tip;
  BetumeretRekord meret;
  BetuValaszto betuk(platform, tip, meret);
  (void)betuk.load();
  betuk.ComboBetuTipus1[0]->setEditText(QStringLiteral("Más betű"));
  TempFolder forras;
  forras.put("be.csv", "Uj1;;AZ;Győr;9021;Fő út;1;Közl\r\n");
  // The import's file dialog answers from this recorder instead of asking.
  RecordedFileDialogs dialogus;
  platform.fileDialogs = &dialogus;
  SetRekord set;
  // Each case names the file whose in-place journal is queried and the action that saves it; the
  // manual import is keyed by Set.dat.
  const std::pair<const char*, std::function<void()>> esetek[] = {
      {"nevek1.dat", [&] { osszegek.cmdRogzit_Click(); }},
      {"nevek1.dat", [&] { felvet->cmdRogzites_Click(); }},
      {"Betutip.dat", [&] { betuk.cmbBetutipusok_Click(); }},
      {"Set.dat", [&] {
         // The answer is set again before each import, so the dialog always hands it the CSV.
         dialogus.answers = {forras.file("be.csv")};
         mnuAdatCsvbol(platform, set, AdatcsereAblak{});
       }},
  };
  // The operation makes no file call, so the picker is never asked and the result is the folder as
  // it stands before any case.
  const Fajlok elotte = hivasnal(folder.path(), [] {}, {});
  for (const auto& [fajl, muvelet] : esetek) {
    SCOPED_TRACE(fajl);
    // The journal name for this file, which both the hook and the expected message use.
    const QString naplo = helybenNaploNeve(QString::fromUtf8(fajl));
    msg.shown.clear();
    {
      // Only the existence query of that one journal fails; every other call goes through.
      FajlHorogProba h([&](FajlHivas c, const QString& n, qint64&, qint64) { return c == FajlHivas::Lekerdezes && n == naplo ? EIO : 0; });
      muvelet();
    }
    // The message must name the journal and the file it blocks, in exactly this wording.
    EXPECT_TRUE(szovegek(msg).contains(QStringLiteral("A(z) %1 napló nem vizsgálható: Bemeneti/kimeneti hiba. Amíg ez "
                                                      "így marad, a(z) %2 fájl nem olvasható és nem módosítható.")
                                           .arg(naplo, QString::fromUtf8(fajl))))
        << szovegek(msg).toStdString();
    // After every case each file must still hold its earlier bytes, with nothing added or removed.
    EXPECT_EQ(hivasnal(folder.path(), [] {}, {}), elotte);
  }
}
