// One program per folder, and what a start makes of an interrupted run: a change of the payer
// pair finished only when all its files are whole and otherwise undone (and said once), no
// temporary file left, layout files of 0 bytes given their factory values, a conversion's new
// file removed. And ending on a signal while a message box is open.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QDateTime>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSysInfo>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ablakfixture.h"
#include "common/cimkesetup.h"
#include "layouts/elsoinditas.h"
#include "payerstore/cserehelyreallitas.h"
#include "payerstore/cserenaplo.h"
#include "payerstore/cserenevek.h"
#include "printing/envelopes/cimkelap.h"
#include "app/leallitas.h"
#include "app/peldanyzar.h"
#include "app/peldanyzar_gep.h"
#include "exchange/helyreallitas.h"
#include "exchange/konvertalas.h"
#include "layouts/factory.h"
#include "layouts/layoutrecords.h"
#include "payerstore/fizetocsere.h"
#include "payerstore/parok.h"
#include "payerwindows/fizetoirhato.h"
#include "payerwindows/fizetolista.h"
#include "payerwindows/listanezet.h"
#include "support/fajlhibak.h"
#include "support/gyerek.h"
#include "tests/helpers/gyerekhorog.h"

namespace {

TEST(PeldanyZarTest, OneProgramPerFolderAndAStaleLockIsTakenOver) {
  TempFolder f;
  {
    const PeldanyZar elso(f.path());
    EXPECT_EQ(elso.allapot(), PeldanyZar::Allapot::Zarolva);
    const QStringList elotte = f.entries();
    const QByteArray zar = f.bytes(kZarFile);
    const PeldanyZar masodik(f.path());
    EXPECT_EQ(masodik.allapot(), PeldanyZar::Allapot::MasikFut);
    EXPECT_TRUE(masodik.uzenet().startsWith(QString::fromUtf8("A program már fut ebből a mappából:\r\n") + f.path()));
    EXPECT_EQ(f.entries(), elotte);  // the second one touched nothing
    EXPECT_EQ(f.bytes(kZarFile), zar);
  }
  // Released with its program; a lock whose program no longer runs (killed) is taken over.
  EXPECT_EQ(PeldanyZar(f.path()).allapot(), PeldanyZar::Allapot::Zarolva);
  const pid_t halott = ::fork();
  if (halott == 0) ::_exit(0);
  ::waitpid(halott, nullptr, 0);
  f.put(kZarFile, QByteArray::number(halott) + "\nlavindor\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  EXPECT_EQ(PeldanyZar(f.path()).allapot(), PeldanyZar::Allapot::Zarolva);
}

// Another program on the folder: the lock's state as its exit code (-1: it did not end so).
// `szabaly`: the file system's rule it holds to, "nfs" or "gvfs" (zargyerek.cpp).
int masikProgram(const TempFolder& f, std::optional<int> megolve = std::nullopt, const char* szabaly = "") {
  const int st = gyerekFuttatas(ZARGYEREK, {f.path(), megolve ? "tart" : "", szabaly}, megolve);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST(PeldanyZarTest, NoLockFileBlocksAStartOnlyARunningProgramDoes) {
  TempFolder f;
  // Left empty by a crash in an earlier version, ten minutes ago.
  f.put(kZarFile, {});
  const QDateTime regen = QDateTime::currentDateTime().addSecs(-600);
  {
    QFile z(f.file(kZarFile));
    ASSERT_TRUE(z.open(QIODevice::ReadWrite) && z.setFileTime(regen, QFileDevice::FileModificationTime));
  }
  {
    const PeldanyZar elso(f.path());
    ASSERT_EQ(elso.allapot(), PeldanyZar::Allapot::Zarolva);
    // A second program is refused while this one runs, and touches nothing.
    EXPECT_EQ(masikProgram(f), int(PeldanyZar::Allapot::MasikFut));
    EXPECT_EQ(f.entries(), QStringList{kZarFile});
    EXPECT_EQ(f.bytes(kZarFile), QByteArray());
    EXPECT_EQ(QFileInfo(f.file(kZarFile)).lastModified(), regen);
  }
  EXPECT_EQ(masikProgram(f), int(PeldanyZar::Allapot::Zarolva));
  // One killed while it holds the folder leaves nothing that stops the next.
  EXPECT_EQ(masikProgram(f, 100000), -1);
  EXPECT_EQ(PeldanyZar(f.path()).allapot(), PeldanyZar::Allapot::Zarolva);
}

// In a folder where files can be written, a lock file that cannot be taken (a folder, a link at
// its name) refuses the start, saying why in Hungarian: two programs could write the same files
// otherwise. A link is not followed, whether it points to a file or to nothing.
TEST(PeldanyZarTest, AnUnusableLockInAWritableFolderRefusesTheStart) {
  const struct {
    const char* mi;
    std::function<bool(const TempFolder&)> tesz;
    const char* miert;
    int angol;  // the error whose English text must not show
  } esetek[] = {
      {"a folder", [](const TempFolder& f) { return QDir(f.path()).mkdir(kZarFile); }, "ilyen nevű mappa áll a helyén",
       EISDIR},
      {"a dangling link", [](const TempFolder& f) { return QFile::link(f.file("masik"), f.file(kZarFile)); },
       "szimbolikus link áll a helyén, amelyet a program nem követ", ELOOP},
      {"a link to a file",
       [](const TempFolder& f) {
         f.put("masik", "mas");
         return QFile::link(f.file("masik"), f.file(kZarFile));
       },
       "szimbolikus link áll a helyén, amelyet a program nem követ", ELOOP},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.mi);
    TempFolder f;
    ASSERT_TRUE(e.tesz(f));
    const QStringList elotte = f.entries();
    const PeldanyZar zar(f.path());
    EXPECT_EQ(zar.allapot(), PeldanyZar::Allapot::ZarHibas);
    EXPECT_TRUE(zar.tilos());
    EXPECT_TRUE(zar.uzenet().startsWith(QString::fromUtf8("A(z) lavindor.lock zárfájl nem használható: %1.\r\n")
                                            .arg(QString::fromUtf8(e.miert))))
        << zar.uzenet().toStdString();
    EXPECT_FALSE(zar.uzenet().contains(QString::fromLatin1(std::strerror(e.angol)), Qt::CaseInsensitive));
    // That the lock cannot be used is said, not that another program runs.
    EXPECT_TRUE(zar.uzenet().endsWith(QString::fromUtf8(
        "A program zár nélkül nem indul el ebben a mappában, mert akkor két példánya is módosíthatná ugyanazokat "
        "az adatfájlokat. Most kilép, és semmit sem módosít.")));
    EXPECT_EQ(f.entries(), elotte);  // nothing created through the link
    if (f.exists("masik")) {
      EXPECT_EQ(f.bytes("masik"), "mas");
    }
  }
}

// Each call of the lock passes the file layer, and one that fails refuses the start with the
// system's reason in Hungarian; a question about the folder that fails counts as a writable one.
TEST(PeldanyZarTest, AFailedCallOfTheLockRefusesTheStartSayingWhy) {
  using H = FajlHivas;
  const struct {
    const char* mi;
    bool van;  // the lock file is there already
    std::deque<FajlHibaLepes> lepesek;
    const char* miert;
  } esetek[] = {
      {"the question about its name", true, {{H::Lekerdezes, EIO, -1, kZarFile}}, "Bemeneti/kimeneti hiba"},
      {"its creation", false, {{H::Letrehozas, ENOSPC, -1, kZarFile}}, "Nincs több szabad hely az eszközön"},
      {"its opening", true, {{H::Nyitas, EIO, -1, kZarFile}}, "Bemeneti/kimeneti hiba"},
      {"the question right after the open",
       false,
       {{H::Letrehozas, 0, -1, kZarFile}, {H::Lekerdezes, ESTALE, -1, kZarFile}},
       "A hálózati fájlrendszeren a fájl megszűnt vagy kicserélték"},
      {"the lock", true, {{H::Zarolas, ENOLCK}}, "A fájlrendszer nem ad zárat"},
      {"the lock, and the question about the folder",
       true,
       {{H::Zarolas, ENOLCK}, {H::Lekerdezes, EIO}},
       "A fájlrendszer nem ad zárat (nem támogatja a zárolást, vagy elfogytak a zárak); a mappa írhatósága sem "
       "állapítható meg: Bemeneti/kimeneti hiba"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.mi);
    TempFolder f;
    if (e.van) f.put(kZarFile, {});
    QString uzenet;
    {
      FajlHibak hibak(e.lepesek);
      const PeldanyZar zar(f.path());
      EXPECT_EQ(hibak.hatra(), 0u);
      EXPECT_EQ(zar.allapot(), PeldanyZar::Allapot::ZarHibas);
      uzenet = zar.uzenet();
    }
    EXPECT_TRUE(uzenet.startsWith(QString::fromUtf8("A(z) lavindor.lock zárfájl nem használható: ") +
                                  QString::fromUtf8(e.miert)))
        << uzenet.toStdString();
    EXPECT_EQ(PeldanyZar(f.path()).allapot(), PeldanyZar::Allapot::Zarolva);  // nothing of it stays
  }
}

// A network file system (NFS) locks only a file open for writing: under that rule a start in a
// writable folder takes the lock, and a second program beside it is refused, also one that
// holds to the same rule (as on another computer). A read-only folder runs without a lock.
TEST(PeldanyZarTest, UnderTheNetworkLockRuleAStartLocksAndASecondIsRefused) {
  const FajlHorogProba nfs(nfsZarSzabaly());
  TempFolder f;
  {
    const PeldanyZar elso(f.path());
    ASSERT_EQ(elso.allapot(), PeldanyZar::Allapot::Zarolva) << elso.uzenet().toStdString();
    const PeldanyZar masodik(f.path());
    EXPECT_EQ(masodik.allapot(), PeldanyZar::Allapot::MasikFut);
    EXPECT_TRUE(masodik.uzenet().startsWith(QString::fromUtf8("A program már fut ebből a mappából:\r\n")));
    EXPECT_EQ(masikProgram(f, std::nullopt, "nfs"), int(PeldanyZar::Allapot::MasikFut));
    EXPECT_EQ(masikProgram(f), int(PeldanyZar::Allapot::MasikFut));
  }
  EXPECT_EQ(masikProgram(f, std::nullopt, "nfs"), int(PeldanyZar::Allapot::Zarolva));
  // A folder this user may not write, with and without a lock file: it runs without a lock. Root
  // writes anything: there the lock is taken in a child that is another user.
  for (const bool van : {false, true}) {
    TempFolder ro;
    if (van) ro.put(kZarFile, {});
    ASSERT_EQ(::chmod(QFile::encodeName(ro.path()).constData(), 0555), 0);
    const auto zarNelkul = [&] { return PeldanyZar(ro.path()).allapot() == PeldanyZar::Allapot::ZarNelkul; };
    if (::geteuid() != 0) {
      EXPECT_TRUE(zarNelkul()) << van;
    } else {
      const pid_t gyerek = ::fork();
      if (gyerek == 0) ::_exit(::setgid(65534) == 0 && ::setuid(65534) == 0 && zarNelkul() ? 0 : 1);
      int st = -1;
      ::waitpid(gyerek, &st, 0);
      EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << van;
    }
    EXPECT_EQ(ro.entries(), van ? QStringList{kZarFile} : QStringList{});
    ::chmod(QFile::encodeName(ro.path()).constData(), 0700);
  }
}

// Where the file system keeps each computer's locks to itself (sshfs, gvfs), the lock file the
// share keeps decides: each start here is a GepZar of its own holder on one folder, as on two
// computers. Another computer's lock refuses when it is renewed while the start watches it, and
// is otherwise the user's to take over by "Nem" only; this computer's is taken over once its
// process is gone, or where its process runs another folder. No clock and no time the share
// stamps decides.

// A start's watch as a test runs it: no time passes; the holder (if any) renews once.
ZarFigyeles figyelo(QStringList& szovegek, const std::function<void()>& lepes) {
  return [&szovegek, lepes](const QString& sz, qint64, const std::function<bool()>& valtozott) {
    szovegek << sz;
    if (lepes) lepes();
    (void)valtozott();
    return true;
  };
}

// The holders of the table below.
struct Gazdak {
  ZarGazda en = ZarGazda::sajat(), masikGep, halott, klon;
  Gazdak() {
    masikGep = en;
    masikGep.gep = QStringLiteral("IRODA-2");
    masikGep.gepAzonosito = QStringLiteral("masik-gep");
    masikGep.rendszerIndulas = QStringLiteral("masik-rendszer");
    masikGep.felhasznalo = QStringLiteral("anna");
    masikGep.ota = QDateTime(QDate(2026, 12, 9), QTime(8, 30));
    halott = en;  // a process of this computer that has ended
    halott.folyamat = ::fork();
    if (halott.folyamat == 0) ::_exit(0);
    ::waitpid(pid_t(halott.folyamat), nullptr, 0);
    // A cloned computer: this machine id, another name and boot, a process number this one
    // does not run.
    klon = halott;
    klon.gep = QStringLiteral("IRODA-2");
    klon.rendszerIndulas = QStringLiteral("masik-rendszer");
    klon.felhasznalo = QStringLiteral("anna");
    klon.ota = masikGep.ota;
  }
};

// How the box of the question is answered: by the script, or on a real box.
enum class Doboz { Igen, Nem, Escape, Bezaras, Jelzes };

TEST(GepZarTest, AnotherComputersLockRefusesWhileRenewedAndOnlyNemTakesItOver) {
  const Gazdak g;
  using A = GepZar::Allapot;
  const QString mas = QStringLiteral(
      "a(z) „IRODA-2” számítógép használja 2026.12.09. 08:30 óta (felhasználó: anna).\r\n\r\nEgyszerre csak egy "
      "példány dolgozhat ugyanazokkal az adatfájlokkal, ezért ez a példány most kilép, és semmit sem módosít.");
  const QString kerdes = QStringLiteral(
      "a(z) „IRODA-2” számítógép foglalta le 2026.12.09. 08:30 óta (felhasználó: anna), de a zárfájlját "
      "(lavindor-gep.lock) 2 perc alatt nem frissítette");
  const QString fut = QStringLiteral("A program már fut ebből a mappából ezen a számítógépen (folyamat: %1)");
  // The times the share stamps: 1970 (gvfs), or by a clock ten minutes off.
  const auto ido = [](qint64 mp) { return [mp](FajlAdat& a) { a.ido = mp == 0 ? 0 : a.ido + mp * 1000000000; }; };
  ZarGazda ures = g.halott, elore = g.masikGep, hatra = g.masikGep;
  ures.gep.clear();  // written after a failed host-name lookup
  elore.ota = QDateTime::currentDateTime().addSecs(600);
  hatra.ota = QDateTime::currentDateTime().addSecs(-600);
  // A running program's folder, for its copy and another path to it.
  TempFolder eredetiMappa;
  std::optional<GepZar> eredeti;
  const auto eredetiFut = [&] {
    eredeti.reset();
    eredeti.emplace(eredetiMappa.path(), nullptr, g.en);
    ASSERT_EQ(eredeti->allapot(), A::Zarolva);
  };
  const struct {
    const char* mi;
    std::optional<ZarGazda> elozo;  // the lock found
    bool el;                        // its program runs, renewing it while the start watches
    std::function<void(TempFolder&)> tesz;  // what else the folder holds
    FajlAdatHorog ido;              // the times the share stamps
    std::optional<Doboz> valasz;    // the answer, should the question come
    bool kerdez, figyel;            // the question comes; the start watches first
    A vart;
    QString szoveg;  // in the message (refused) or the question (asked)
  } esetek[] = {
      {"another computer's, renewed while watched", g.masikGep, true, {}, {}, Doboz::Nem, false, true, A::MasikGep, mas},
      {"another computer's, not renewed, and it runs there", g.masikGep, false, {}, {}, Doboz::Igen, true, true, A::Kilep,
       kerdes},
      {"another computer's, not renewed, and it runs no more", g.masikGep, false, {}, {}, Doboz::Nem, true, true,
       A::Zarolva, kerdes},
      {"renewed on a share that stamps every time 0", g.masikGep, true, {}, ido(0), Doboz::Nem, false, true, A::MasikGep,
       mas},
      {"the holder's clock 10 minutes behind, renewed", hatra, true, {}, ido(-600), Doboz::Nem, false, true, A::MasikGep,
       QStringLiteral("„IRODA-2” számítógép használja")},
      {"the holder's clock 10 minutes ahead, not renewed", elore, false, {}, ido(600), Doboz::Nem, true, true, A::Zarolva,
       QStringLiteral("2 perc alatt nem frissítette")},
      {"Escape at the question", g.masikGep, false, {}, ido(-600), Doboz::Escape, true, true, A::Kilep, kerdes},
      {"the question's box closed", g.masikGep, false, {}, ido(-600), Doboz::Bezaras, true, true, A::Kilep, kerdes},
      {"SIGTERM at the question", g.masikGep, false, {}, ido(-600), Doboz::Jelzes, true, true, A::Kilep, kerdes},
      {"another host name with this machine id, renewed", g.klon, true, {}, {}, Doboz::Nem, false, true, A::MasikGep,
       mas},
      {"this computer's, its process gone, beside a cut short takeover's leftover", g.halott, false,
       [](TempFolder& f) {
         f.put(kGepZarFile + QStringLiteral(".atvetel-4242"), "x");
         f.put(kGepZarFile + QStringLiteral(".atvetel-4242.mentes"), "a user's");
       },
       {}, {}, false, false, A::Zarolva, {}},
      {"this computer's, its process running", g.en, false, {}, {}, {}, false, false, A::MasikFolyamat,
       fut.arg(g.en.folyamat)},
      {"this computer's without a host name, its process gone", ures, false, {}, {}, {}, false, false, A::Zarolva, {}},
      {"an empty lock left by this computer",
       {},
       false,
       [&](TempFolder& f) {
         f.put(kGepZarFile, {});
         f.put(kGepZarFile + QStringLiteral(".uj-0123456789abcdef"), g.halott.szoveg());
       },
       {},
       {},
       false,
       false,
       A::Zarolva,
       {}},
      {"an empty lock of an unknown maker", {}, false, [](TempFolder& f) { f.put(kGepZarFile, {}); }, {}, Doboz::Igen,
       true, true, A::Kilep, QStringLiteral("egy ismeretlen számítógép (a zárfájl tartalma nem olvasható) foglalta le")},
      {"a copy of a running program's folder",
       {},
       false,
       [&](TempFolder& f) {
         eredetiFut();
         f.put(kGepZarFile, eredetiMappa.bytes(kGepZarFile));
       },
       {},
       {},
       false,
       false,
       A::Zarolva,
       {}},
      {"a running program's folder through another path",
       {},
       false,
       [&](TempFolder& f) {
         eredetiFut();
         ASSERT_TRUE(QFile::link(eredetiMappa.path(), f.file("ut")));
       },
       {},
       {},
       false,
       false,
       A::MasikFolyamat,
       fut.arg(g.en.folyamat)},
      {"none", {}, false, {}, {}, {}, false, false, A::Zarolva, {}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.mi);
    TempFolder f;
    QString mappa = f.path();
    std::optional<GepZar> tarto;
    if (e.elozo && e.el) {
      tarto.emplace(f.path(), nullptr, *e.elozo);
      ASSERT_EQ(tarto->allapot(), A::Zarolva);
    } else if (e.elozo) {
      f.put(kGepZarFile, e.elozo->szoveg());
    }
    if (e.tesz) e.tesz(f);
    if (f.exists("ut")) mappa = f.file("ut");
    const QByteArray eredetiZar = eredeti ? eredetiMappa.bytes(kGepZarFile) : QByteArray();
    std::optional<FajlAdatProba> idoProba;
    if (e.ido) idoProba.emplace(e.ido);
    const QStringList bejegyzesek = f.entries();
    const QByteArray elotte = f.bytes(kGepZarFile);
    QStringList figyelesek;
    RecordedMessageBoxes m;
    QtMessageBoxes qt;
    const bool valodi = e.valasz && *e.valasz != Doboz::Igen && *e.valasz != Doboz::Nem;
    if (e.valasz && !valodi) m.answers = {*e.valasz == Doboz::Igen ? MsgAnswer::Yes : MsgAnswer::No};
    QString kerdezve;
    std::optional<GepZar> zar;
    const auto indit = [&] {
      zar.emplace(mappa, valodi ? static_cast<MessageBoxes*>(&qt) : &m, g.en,
                  figyelo(figyelesek, [&] { if (tarto) tarto->frissit(); }));
    };
    if (valodi) {
      // The question on a real box, answered by no press of a button.
      QTimer kezelo;
      QObject::connect(&kezelo, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          auto* b = qobject_cast<QMessageBox*>(w);
          if (!b || !b->isVisible()) continue;
          kezelo.stop();
          kerdezve = b->text();
          if (*e.valasz == Doboz::Escape) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(b->focusWidget() ? b->focusWidget() : b, &k);
          } else if (*e.valasz == Doboz::Bezaras) {
            b->close();
          } else {
            jelzesreLeallas(nullptr);
          }
          return;
        }
      });
      kezelo.start(10);
      QTimer::singleShot(0, [&] {
        indit();
        QCoreApplication::quit();
      });
      QApplication::exec();
    } else {
      indit();
    }
    EXPECT_EQ(zar->allapot(), e.vart) << zar->uzenet().toStdString();
    EXPECT_EQ(figyelesek.size(), e.figyel ? 1 : 0);
    if (!valodi) {
      EXPECT_EQ(m.shown.size(), e.kerdez ? 1u : 0u);
      if (!m.shown.empty()) kerdezve = m.shown[0].text;
    }
    EXPECT_EQ(kerdezve.isEmpty(), !e.kerdez);
    if (e.kerdez) EXPECT_TRUE(kerdezve.contains(e.szoveg)) << kerdezve.toStdString();
    if (zar->tilos()) {
      // Refused: said (unless the user ended it), and the folder stays as it was.
      EXPECT_EQ(zar->uzenet().isEmpty(), e.vart == A::Kilep);
      if (!e.kerdez) EXPECT_TRUE(zar->uzenet().contains(e.szoveg)) << zar->uzenet().toStdString();
      if (!tarto) EXPECT_EQ(f.bytes(kGepZarFile), elotte);
      EXPECT_EQ(f.entries(), bejegyzesek);
    } else {
      // Held: the lock names this process, and each renewal changes it.
      const std::optional<ZarGazda> z = ZarGazda::olvas(f.bytes(kGepZarFile));
      ASSERT_TRUE(z);
      EXPECT_EQ(z->folyamat, g.en.folyamat);
      EXPECT_EQ(z->gep, g.en.gep);
      const QByteArray most = f.bytes(kGepZarFile);
      EXPECT_TRUE(zar->frissit());
      EXPECT_NE(f.bytes(kGepZarFile), most);
      // Beside it only what is not the lock's own.
      QStringList maradt = f.entries();
      maradt.removeAll(kGepZarFile + QStringLiteral(".atvetel-4242.mentes"));
      EXPECT_EQ(maradt, QStringList{kGepZarFile});
    }
    zar.reset();
    // At exit the own lock goes; another's stays, and so does the running program's whose
    // folder this one copies.
    EXPECT_EQ(QFile::exists(QDir(mappa).filePath(kGepZarFile)), e.vart != A::Zarolva);
    if (eredeti) EXPECT_EQ(eredetiMappa.bytes(kGepZarFile), eredetiZar);
    eredeti.reset();
  }
}

// Two starts of this computer take over the lock its dead process left, on a share that has
// neither a second name for a file nor a rename that replaces nothing (exFAT; sshfs answers that
// rename with EINVAL too): the second start runs at each call of the first in turn. One holds
// the folder, the lock names it, its name never stands free, and nothing else stays.
TEST(GepZarTest, TwoTakeoversOfOneLockNeverBothHoldItNorLeaveItsNameFree) {
  const Gazdak g;
  using A = GepZar::Allapot;
  for (int lepes = 1;; ++lepes) {
    SCOPED_TRACE(lepes);
    TempFolder f;
    f.put(kGepZarFile, g.halott.szoveg());
    std::optional<GepZar> masik;
    int hivas = 0;
    bool bent = false, szabad = false;
    const FajlHorogProba exfat([&](FajlHivas h, const QString&, qint64& hossz, qint64) {
      szabad = szabad || !QFileInfo::exists(f.file(kGepZarFile));
      if (h == FajlHivas::Linkeles) return EPERM;
      if (h == FajlHivas::Atnevezes && hossz == RENAME_NOREPLACE) return EINVAL;
      if (!bent && ++hivas == lepes) {
        bent = true;
        masik.emplace(f.path(), nullptr, g.en);
        bent = false;
      }
      return 0;
    });
    std::optional<GepZar> elso(std::in_place, f.path(), nullptr, g.en);
    if (!masik) {
      // The first start made fewer calls: every one was tried.
      EXPECT_EQ(elso->allapot(), A::Zarolva);
      break;
    }
    EXPECT_FALSE(szabad);
    ASSERT_NE(elso->allapot() == A::Zarolva, masik->allapot() == A::Zarolva)
        << int(elso->allapot()) << " " << int(masik->allapot());
    GepZar& tarto = elso->allapot() == A::Zarolva ? *elso : *masik;
    const GepZar& elutasitott = &tarto == &*elso ? *masik : *elso;
    // The one refused names the one that holds it (where the claim it met was written).
    EXPECT_TRUE(elutasitott.allapot() == A::MasikFolyamat || elutasitott.allapot() == A::MasikGep);
    const std::optional<ZarGazda> z = ZarGazda::olvas(f.bytes(kGepZarFile));
    ASSERT_TRUE(z);
    if (!elutasitott.masik().jel.isEmpty()) EXPECT_EQ(elutasitott.masik().jel, z->jel);
    EXPECT_TRUE(tarto.frissit());
    EXPECT_EQ(f.entries(), QStringList{kGepZarFile});
    ASSERT_LT(lepes, 200);
  }
}

// A lock replaced by another computer, or removed, under the running program: the next
// renewal says so once, changes nothing more (the lock stays as it was found), and from then
// on a change of the payers is refused with that message and the exit saves nothing.
using GepZarAblak = AblakTest;

TEST_F(GepZarAblak, ALockLostUnderTheRunningProgramIsSaidAndNothingMoreIsWritten) {
  const Gazdak g;
  for (const bool torolve : {false, true}) {
    SCOPED_TRACE(torolve);
    allapot = Allapot{};
    folder.put(kNevekFile, parNevek(3));
    folder.put(kKozl3sorFile, parKozlemenyek(3));
    GepZar zar(folder.path(), &uzenetek, g.en);
    ASSERT_EQ(zar.allapot(), GepZar::Allapot::Zarolva);
    auto w = indit();
    uzenetek.shown.clear();
    if (torolve) {
      ASSERT_TRUE(QFile::remove(folder.file(kGepZarFile)));
    } else {
      folder.put(kGepZarFile, g.masikGep.szoveg());
    }
    const QStringList bejegyzesek = folder.entries();
    const QByteArray set = folder.bytes(kSetFile);
    // As the program's renewal does.
    EXPECT_FALSE(zar.frissit());
    zarElveszett(allapot, zar.uzenet());
    ASSERT_EQ(uzenetek.shown.size(), 1u);
    EXPECT_TRUE(uzenetek.shown[0].text.contains(
        torolve ? QStringLiteral("zárfájlját (lavindor-gep.lock) közben valaki törölte.")
                : QStringLiteral("közben a(z) „IRODA-2” számítógép vette át 2026.12.09. 08:30 óta (felhasználó: anna).")))
        << uzenetek.shown[0].text.toStdString();
    EXPECT_TRUE(uzenetek.shown[0].text.endsWith(QStringLiteral("A további munkához lépjen ki, és indítsa újra a programot.")));
    EXPECT_FALSE(zar.frissit());
    EXPECT_EQ(uzenetek.shown.size(), 1u);  // said once
    // The deletion of payer 2 is refused, saying why.
    w->ListView1_ItemClick(1);
    w->cmdDel_Click();
    ASSERT_EQ(uzenetek.shown.size(), 2u);
    EXPECT_EQ(uzenetek.shown[1].text, uzenetek.shown[0].text);
    EXPECT_EQ(folder.bytes(kNevekFile), parNevek(3));
    // So is every other change: the label sheet's save says why and writes nothing.
    const QByteArray cimke = folder.bytes(kCimkeSetupFile);
    w->SSTab1->setCurrentIndex(kLapCimke);
    w->cimkeLap->txtOszlop->setCurrentText(QStringLiteral("4"));
    w->cimkeLap->cmdCimkeMeretRogzites->click();
    ASSERT_EQ(uzenetek.shown.size(), 3u);
    EXPECT_TRUE(uzenetek.shown[2].text.contains(QStringLiteral("semmit sem módosít"))) << uzenetek.shown[2].text.toStdString();
    EXPECT_EQ(folder.bytes(kCimkeSetupFile), cimke);
    w->close();
    valtozasokEngedese();
    EXPECT_EQ(folder.bytes(kSetFile), set);
    EXPECT_EQ(folder.entries(), bejegyzesek);
    if (!torolve) EXPECT_EQ(folder.bytes(kGepZarFile), g.masikGep.szoveg());
    w.reset();
    QFile::remove(folder.file(kGepZarFile));
  }
}

// The lock file's own life: only its own goes at exit, a desktop's share makes, renews and
// removes it, a read-only folder runs without one, one that cannot be made refuses.
TEST(GepZarTest, TheLockFileIsMadeRenewedAndRemovedOnlyAsItsOwn) {
  const Gazdak gazdak;
  const ZarGazda& en = gazdak.en;
  const ZarGazda& masikGep = gazdak.masikGep;
  const ZarGazda& halott = gazdak.halott;
  using A = GepZar::Allapot;
  // Only its own goes: a lock another computer took over meanwhile stays.
  TempFolder f;
  {
    const GepZar zar(f.path(), nullptr, en);
    ASSERT_EQ(zar.allapot(), A::Zarolva);
    f.put(kGepZarFile, masikGep.szoveg());
  }
  EXPECT_EQ(f.bytes(kGepZarFile), masikGep.szoveg());
  // sshfs may answer an exclusive create (or second name) that finds the name taken with EPERM,
  // and has no rename that replaces nothing: the holder is named all the same.
  {
    const FajlHorogProba sshfs([](FajlHivas h, const QString&, qint64& jelzok, qint64) {
      if (h == FajlHivas::Atnevezes && jelzok == RENAME_NOREPLACE) return EINVAL;
      const bool kizaro = h == FajlHivas::Linkeles || (h == FajlHivas::Nyitas && (jelzok & O_EXCL));
      return kizaro && QFileInfo::exists(fajlHorogUt()) ? EPERM : 0;
    });
    const GepZar zar(f.path(), nullptr, en);
    EXPECT_EQ(zar.allapot(), A::MasikGep);
    EXPECT_TRUE(zar.uzenet().contains(QStringLiteral("„IRODA-2” számítógép használja"))) << zar.uzenet().toStdString();
  }
  // A desktop's SMB share (gvfs) creates the lock file, renews it and removes it.
  TempFolder h;
  {
    const FajlHorogProba gvfs(gvfsSzabaly());
    GepZar zar(h.path(), nullptr, en);
    ASSERT_EQ(zar.allapot(), A::Zarolva);
    const QByteArray elso = h.bytes(kGepZarFile);
    EXPECT_TRUE(zar.frissit());
    EXPECT_NE(h.bytes(kGepZarFile), elso);
    EXPECT_EQ(ZarGazda::olvas(h.bytes(kGepZarFile))->folyamat, en.folyamat);
    EXPECT_EQ(h.entries(), QStringList{kGepZarFile});
  }
  EXPECT_EQ(h.entries(), QStringList{});
  // A folder this user may not write runs without one, also beside a lock left behind. Root
  // writes anything: there the start is a child that is another user.
  TempFolder ro;
  ro.put(kGepZarFile, halott.szoveg());
  ASSERT_EQ(::chmod(QFile::encodeName(ro.path()).constData(), 0555), 0);
  const pid_t gyerek = ::fork();
  if (gyerek == 0)
    ::_exit((::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0)) &&
                    GepZar(ro.path(), nullptr, en).allapot() == A::Nelkul
                ? 0
                : 1);
  int st = -1;
  ::waitpid(gyerek, &st, 0);
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
  ::chmod(QFile::encodeName(ro.path()).constData(), 0700);
  EXPECT_EQ(ro.bytes(kGepZarFile), halott.szoveg());
  // A lock file that cannot be made or is no file refuses the start, saying why; nothing stays.
  TempFolder g;
  {
    FajlHibak hibak({{FajlHivas::Letrehozas, ENOSPC}});
    const GepZar zar(g.path(), nullptr, en);
    EXPECT_EQ(zar.allapot(), A::Hibas);
    EXPECT_TRUE(zar.uzenet().startsWith(
        QStringLiteral("A(z) lavindor-gep.lock zárfájl nem használható: Nincs több szabad hely az eszközön.")));
  }
  EXPECT_EQ(g.entries(), QStringList{});
  ASSERT_TRUE(QDir(g.path()).mkdir(kGepZarFile));
  EXPECT_TRUE(GepZar(g.path(), nullptr, en).uzenet().startsWith(
      QStringLiteral("A(z) lavindor-gep.lock zárfájl nem használható: ilyen nevű mappa áll a helyén.")));
}

// The folder as a crash would leave it just before a step of a swap of 4 payers for 2: the
// hook copies the folder at that moment.
struct Leallas {
  TempFolder kep;
  QByteArray regiN = parNevek(4), regiK = parKozlemenyek(4), ujN = parNevek(2), ujK = parKozlemenyek(2);
  explicit Leallas(CsereLepes lepes) {
    TempFolder f;
    f.put(kNevekFile, regiN);
    f.put(kKozl3sorFile, regiK);
    fizetoParIras(f.path(), ujN, ujK, [&](CsereLepes l) {
      if (l == lepes)
        for (const QString& e : f.entries()) kep.put(e, f.bytes(e));
      return true;
    });
  }
  QString fajl(const char* minta) const {
    const QStringList t = QDir(kep.path()).entryList({QString::fromLatin1(minta)});
    return t.isEmpty() ? QString() : t.first();
  }
  // 0 the old pair, 1 the new one, -1 anything else (also any file left beside them).
  int allapot() const {
    if (kep.entries() != QStringList({kKozl3sorFile, kNevekFile})) return -1;
    const QByteArray n = kep.bytes(kNevekFile), k = kep.bytes(kKozl3sorFile);
    return n == regiN && k == regiK ? 0 : n == ujN && k == ujK ? 1 : -1;
  }
};

TEST(Helyreallitas, RollsForwardOnlyWholeChangesAndUndoesTheRestOnce) {
  auto csonkit = [](const char* minta) {
    return [minta](Leallas& l) {
      const QString f = l.fajl(minta);
      l.kep.put(f, l.kep.bytes(f).chopped(10));
    };
  };
  const struct {
    const char* mi;
    CsereLepes lepes;
    std::function<void(Leallas&)> ront;
    int vart;
  } esetek[] = {
      {"before the journal", CsereLepes::Naplo, {}, 0},
      {"whole, before the renames", CsereLepes::Atnevezes1, {}, 1},
      {"whole, between the renames", CsereLepes::Atnevezes2, {}, 1},
      {"whole, before the journal goes", CsereLepes::NaploTorles, {}, 1},
      {"new notice file gone", CsereLepes::Atnevezes1, [](Leallas& l) { QFile::remove(l.kep.file(l.fajl("xxkoz-*"))); }, 0},
      {"new payer file torn", CsereLepes::Atnevezes1, csonkit("nevx-*"), 0},
      {"new notice file torn after the payers were renamed", CsereLepes::Atnevezes2, csonkit("xxkoz-*"), 0},
      {"renamed payer file gone", CsereLepes::Atnevezes2, [](Leallas& l) { QFile::remove(l.kep.file(kNevekFile)); }, 0},
  };
  for (const auto& e : esetek) {
    Leallas l(e.lepes);
    ASSERT_FALSE(l.kep.entries().isEmpty()) << e.mi;
    if (e.ront) e.ront(l);
    const CsereHelyreallitas h = fizetoParHelyreallitas(l.kep.path());
    EXPECT_EQ(l.allapot(), e.vart) << e.mi;
    EXPECT_FALSE(h.fuggoben) << e.mi;
    // An undone change is said; one that never started or is finished is not.
    EXPECT_EQ(h.uzenet.isEmpty(), e.vart == 1 || !e.ront) << e.mi;
    EXPECT_EQ(fizetoParHelyreallitas(l.kep.path()).uzenet, QString()) << e.mi;  // said once
  }
  // An undo cut short by a crash (its journal renamed, the renamed payer file gone) goes on
  // undoing from the backups: neither forward nor dropping them. Also when the old payer file is
  // back already: never forward to the new notice file beside the old payers.
  for (bool visszatett : {false, true}) {
    Leallas l(CsereLepes::Atnevezes2);
    ASSERT_TRUE(QFile::remove(l.kep.file(kNevekFile)));
    ASSERT_TRUE(QFile::rename(l.kep.file(kCsereNaploFile), l.kep.file("fizetocsere.vissza")));
    if (visszatett) {
      ASSERT_TRUE(QFile::rename(l.kep.file(l.fajl("nevek1-*.bak")), l.kep.file(kNevekFile)));
    }
    fizetoParHelyreallitas(l.kep.path());
    EXPECT_EQ(l.allapot(), 0) << visszatett;
  }
}

TEST(Helyreallitas, AChangeThatCannotBeFinishedKeepsEveryWriterOut) {
  Leallas l(CsereLepes::Atnevezes1);  // the journal stands, nothing renamed yet
  ASSERT_TRUE(QFile::remove(l.kep.file(kKozl3sorFile)));
  ASSERT_TRUE(QDir(l.kep.path()).mkdir(kKozl3sorFile));  // the notice file cannot be replaced
  RecordedMessageBoxes m;
  Platform p;
  p.folder = l.kep.path();
  p.messages = &m;
  EXPECT_FALSE(fizetoIrhato(p, nullptr));
  ASSERT_EQ(m.shown.size(), 1u);
  EXPECT_TRUE(m.shown[0].text.contains(QString::fromUtf8("nem fejezhető be")));
  EXPECT_TRUE(l.kep.exists(kCsereNaploFile));
  // Once it can be, the next writer finishes it first.
  ASSERT_TRUE(QDir(l.kep.path()).rmdir(kKozl3sorFile));
  EXPECT_TRUE(fizetoIrhato(p, nullptr));
  EXPECT_EQ(l.allapot(), 1);
}

TEST(Helyreallitas, TemporaryNamesAreTheChangesOwn) {
  const CsereNevek a = ujCsereNevek(), b = ujCsereNevek();
  EXPECT_NE(a.nevek, b.nevek);
  EXPECT_NE(a.kozl, b.kozl);
  EXPECT_TRUE(a.nevek.startsWith("nevx-") && a.kozl.startsWith("xxkoz-"));
  // Leftovers that no journal names (of an earlier version or another change) go at the start.
  TempFolder f;
  f.put(kNevekFile, parNevek(2));
  for (const QString& n : {a.nevek, b.kozl, kNevekTempFile, kKozl3sorTempFile, QStringLiteral("nevek1-1-0000abcd.bak")})
    f.put(n, "x");
  fizetoParHelyreallitas(f.path());
  EXPECT_EQ(f.entries(), QStringList{kNevekFile});
}

using IndulasHelyreallitas = AblakTest;

// A start removes what the program's own unfinished changes and first start left, named exactly
// as it names them, and nothing a user named alike.
TEST_F(IndulasHelyreallitas, OnlyTheProgramsOwnLeftoversGo) {
  folder.put(kNevekFile, parNevek(3));
  folder.put(kKozl3sorFile, parKozlemenyek(3));
  const QStringList felhasznaloe = {"nevek1-mentes.bak", "kozl3sor-2025.bak",     "Nevx-2025.dat",
                                    "NEVX.DAT",          "nevek1-1-0000ABCD.bak", "set.dat.uj-12",
                                    "Set.dat.uj-mentes", "nevx-1-0000abcd.dat.bak"};
  for (const QString& n : felhasznaloe) folder.put(n, "a felhasználóé: " + n.toUtf8());
  const QStringList sajat = {"nevx-1-0000abcd.dat", "xxkoz.dat",       "nevek1-1-0000abcd.bak", "kozl3sor-1-0000abcd.bak.vissza",
                             "Set.dat.uj-4242",     "boritek.dat.uj-1"};
  for (const QString& n : sajat) folder.put(n, "x");
  indit().reset();
  for (const QString& n : felhasznaloe) EXPECT_EQ(folder.bytes(n), "a felhasználóé: " + n.toUtf8()) << n.toStdString();
  for (const QString& n : sajat) EXPECT_FALSE(folder.exists(n)) << n.toStdString();
}

TEST_F(IndulasHelyreallitas, ANewPayerFileWithoutItsNoticeFileIsUndoneAndSaidOnce) {
  // The journal of an earlier version names nevx.dat and xxkoz.dat; xxkoz.dat is gone.
  folder.put(kNevekFile, parNevek(100));
  folder.put(kKozl3sorFile, parKozlemenyek(100));
  folder.put(kNevekTempFile, parNevek(7));
  folder.put(kCsereNaploFile, "LAVINDOR FIZETOCSERE 1\nnevx.dat\tnevek1.dat\nxxkoz.dat\tkozl3sor.dat\nVEGE\n");
  auto w = indit();
  EXPECT_EQ(w->lista->sorokSzama(), 100);
  EXPECT_EQ(folder.bytes(kNevekFile), parNevek(100));
  EXPECT_EQ(folder.bytes(kKozl3sorFile), parKozlemenyek(100));
  EXPECT_FALSE(folder.exists(kNevekTempFile) || folder.exists(kCsereNaploFile));
  ASSERT_EQ(uzenetek.shown.size(), 1u);
  EXPECT_TRUE(uzenetek.shown[0].text.contains(QString::fromUtf8("A címzettek korábbi adatai maradtak meg.")));
  w.reset();
  auto w2 = indit();
  EXPECT_EQ(uzenetek.shown.size(), 1u);
}

// An SMB share opened through the desktop (gvfs) opens no existing file for writing, though it
// creates, reads and renames files: every start runs (the lock on the file open for reading), a
// second program beside one is refused, and the start says once what cannot be changed in place.
// The first start writes the label sheet whole, so labels print from the sheet the page shows;
// the counter the file cannot take is not shown either; an exit that changed nothing says nothing.
TEST_F(IndulasHelyreallitas, OnAShareThatOpensNoFileForWritingEveryStartRuns) {
  folder.put(kNevekFile, parNevek(3));
  folder.put(kKozl3sorFile, parKozlemenyek(3));
  const FajlHorogProba gvfs(gvfsSzabaly());
  for (const char* inditas : {"the first start", "the start after a normal exit"}) {
    SCOPED_TRACE(inditas);
    uzenetek.shown.clear();
    const PeldanyZar zar(folder.path());
    ASSERT_EQ(zar.allapot(), PeldanyZar::Allapot::Zarolva) << zar.uzenet().toStdString();
    EXPECT_EQ(masikProgram(folder, std::nullopt, "gvfs"), int(PeldanyZar::Allapot::MasikFut));
    auto w = indit();
    ASSERT_EQ(uzenetek.shown.size(), 1u);
    EXPECT_EQ(uzenetek.shown[0].text,
              QString::fromUtf8("A program mappájában (%1) a fájlok nem módosíthatók helyben: A fájlrendszer nem "
                                "támogatja ezt a műveletet.\r\nEbben a futásban nem működik:\r\n"
                                "- az új és a módosított címzettek és az összegek mentése\r\n"
                                "- a beállítások mentése (a nyomtatványok, a betűtípusok és a boríték képe is)\r\n"
                                "- a cimkelap beállításának és a kinyomtatott cimkék számának mentése\r\n"
                                "- új jogcím- és közleményszövegek felvétele")
                  .arg(folder.path()));
    CimkeSetupRekord gyariCimke;
    cimkeSetupAlapertekek(gyariCimke);
    EXPECT_EQ(folder.bytes(kCimkeSetupFile), encodeRecord(gyariCimke));
    w->SSTab1->setCurrentIndex(kLapCimke);
    const CimkeLap& c = *w->cimkeLap;
    EXPECT_EQ(QStringList({c.txtOszlop->currentText(), c.txtSor->currentText(), c.txtLeft->text(), c.txtTop->text(),
                           c.txtSzeles->text(), c.txtMagas->text()}),
              QStringList({"2", "6", "5", "5", "105", "49,5"}));
    // Three labels of the list on the page's 2 x 6 sheet: side by side, then the second row.
    w->lista->ListView1->selectAll();
    nyomtato.clearLog();
    w->cmdPrint_Click();
    ASSERT_EQ(nyomtato.documents().size(), 1u);
    const std::vector<PrintedText> t = nyomtato.documents()[0].texts();
    ASSERT_EQ(t.size(), 15u);
    EXPECT_EQ(QList<double>({t[0].x, t[0].y, t[5].x, t[5].y, t[10].x, t[10].y}),
              QList<double>({5, 5, 110, 5, 5, 54.5}));
    ASSERT_EQ(uzenetek.shown.size(), 2u);
    EXPECT_EQ(uzenetek.shown[1].text,
              QString::fromUtf8("A kinyomtatott cimkék számát nem sikerült menteni (CimkeSetup.dat).\r\nA hiba oka: A "
                                "fájlrendszer nem támogatja ezt a műveletet."));
    EXPECT_EQ(c.lbKinyomottCimkeNum->text(), QStringLiteral("0"));  // as the file holds it
    w->close();
    EXPECT_EQ(uzenetek.shown.size(), 2u);
    EXPECT_EQ(folder.bytes(kCimkeSetupFile), encodeRecord(gyariCimke));
  }
}

template <class R>
QByteArray gyari(const FactoryTable<R>& t) {
  R r{};
  applyFactory(r, t);
  return encodeRecord(r);
}

TEST_F(IndulasHelyreallitas, EmptyLayoutFilesGetTheirFactoryValuesWrittenWhole) {
  for (const QString& n : {kSetFile, kSetTertiFile, kSetUlapFile, kBoritekFile}) folder.put(n, {});
  folder.put(kSetIrat2File, QByteArray(SetIrat2Rekord::Length, '\0'));  // a record of zeros stays
  folder.put(kKonvTempFile, "a conversion's new file, cut short");
  auto w = indit();
  EXPECT_EQ(folder.bytes(kSetTertiFile), gyari(tertiFactory()));
  EXPECT_EQ(folder.bytes(kSetUlapFile), gyari(ulapFactory()));
  EXPECT_EQ(folder.bytes(kSetIrat2File), QByteArray(SetIrat2Rekord::Length, '\0'));
  EXPECT_EQ(folder.bytes(kBoritekFile).size(), BoritekRekord::Length);
  EXPECT_EQ(set().AutBeolvas, 0);
  EXPECT_EQ(set().Nyomtatando[0], -1);  // the factory slip prints every item group
  EXPECT_FALSE(folder.exists(kKonvTempFile));
  // Written through temporary files that are gone: nothing but the files themselves.
  for (const QString& e : folder.entries()) EXPECT_TRUE(e.endsWith(".dat", Qt::CaseInsensitive)) << e.toStdString();
  EXPECT_TRUE(uzenetek.shown.empty());
}

TEST_F(IndulasHelyreallitas, NoWriteThroughAPayerFileThatCannotBeRead) {
  TempFolder figyelt;
  setFajl([&](SetRekord& s) {
    s.AutBeolvas = 1;
    s.AutBeolvasFelulir = -1;
    s.AutBeolvasMappa = figyelt.path();
  });
  ASSERT_TRUE(QFile::link(folder.file("nincs.dat"), folder.file(kNevekFile)));  // dangling
  figyelt.put("x.csv", "A;;;;;;1\r\n");
  auto w = indit();
  ASSERT_EQ(uzenetek.shown.size(), 1u);
  w->Timer1_Timer();
  w->Timer1_Timer();
  ASSERT_EQ(uzenetek.shown.size(), 2u);
  EXPECT_EQ(uzenetek.shown[1].text, uzenetek.shown[0].text);
  // The link is not replaced by a new payer file, and no payer went through it.
  EXPECT_TRUE(QFileInfo(folder.file(kNevekFile)).isSymLink());
  EXPECT_EQ(folder.bytes("nincs.dat"), QByteArray());
  EXPECT_FALSE(folder.exists(kKozl3sorFile));
  EXPECT_EQ(figyelt.entries(), QStringList{"x.csv"});
}

TEST(Leallas, ASignalClosesTheOpenBoxThenTheProgram) {
  QWidget foablak;
  foablak.show();
  QDialog beallitas(&foablak);  // a dialog open beside the box, as the payer dialog can be
  beallitas.show();
  bool elutasitva = false;
  QObject::connect(&beallitas, &QDialog::rejected, [&] { elutasitva = true; });
  QtMessageBoxes dobozok;
  MsgAnswer elso = MsgAnswer::Yes, kesobbi = MsgAnswer::Yes;
  bool nyitva = false;
  QTimer::singleShot(0, [&] {
    // The signal arrives while the question is open.
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) nyitva = nyitva || (qobject_cast<QDialog*>(w) && w->isVisible());
      jelzesreLeallas(&foablak);
    });
    elso = dobozok.show(QStringLiteral("Mehet a TÖRLÉS?"), QStringLiteral("Adatbázis törlése"), MsgButtons::YesNo,
                        MsgIcon::Question);
    // A box the handler opens afterwards returns at once, with the answer that changes nothing.
    kesobbi = dobozok.show(QStringLiteral("Még egy?"), QString(), MsgButtons::YesNo, MsgIcon::Question);
  });
  QApplication::exec();
  EXPECT_TRUE(nyitva);
  EXPECT_EQ(elso, MsgAnswer::No);
  EXPECT_EQ(kesobbi, MsgAnswer::No);
  EXPECT_FALSE(foablak.isVisible());
  EXPECT_FALSE(beallitas.isVisible());
  EXPECT_TRUE(elutasitva);
  // The test program's event loops run again afterwards.
  QEventLoop hurok;
  QTimer::singleShot(0, &hurok, [&] { hurok.exit(7); });
  EXPECT_EQ(hurok.exec(), 7);
}

}  // namespace
