// The lock file a share keeps between computers (lavindor-gep.lock): where the file system keeps
// each computer's locks to itself (sshfs, gvfs), it decides whether a start may run.
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

#include "ablakfixture.h"
#include "common/cimkesetup.h"
#include "printing/envelopes/cimkelap.h"
#include "app/leallitas.h"
#include "app/peldanyzar_gep.h"
#include "payerstore/parok.h"
#include "support/fajlhibak.h"
#include "support/gyerek.h"
#include "tests/helpers/gyerekhorog.h"

namespace {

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
    if (e.kerdez) {
      EXPECT_TRUE(kerdezve.contains(e.szoveg)) << kerdezve.toStdString();
    }
    if (zar->tilos()) {
      // Refused: said (unless the user ended it), and the folder stays as it was.
      EXPECT_EQ(zar->uzenet().isEmpty(), e.vart == A::Kilep);
      if (!e.kerdez) {
        EXPECT_TRUE(zar->uzenet().contains(e.szoveg)) << zar->uzenet().toStdString();
      }
      if (!tarto) {
        EXPECT_EQ(f.bytes(kGepZarFile), elotte);
      }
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
    if (eredeti) {
      EXPECT_EQ(eredetiMappa.bytes(kGepZarFile), eredetiZar);
    }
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
    if (!elutasitott.masik().jel.isEmpty()) {
      EXPECT_EQ(elutasitott.masik().jel, z->jel);
    }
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
    if (!torolve) {
      EXPECT_EQ(folder.bytes(kGepZarFile), g.masikGep.szoveg());
    }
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

}  // namespace
