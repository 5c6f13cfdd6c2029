#include "app/peldanyzar_gep.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "app/peldanyzar.h"
#include "common/fajlmuvelet.h"
#include "common/felkesz.h"
#include "common/messages.h"

namespace {

constexpr qint64 kMaxHossz = 4096;
// The names the lock's own temporary files and claims have beside it, and nothing else.
const QRegularExpression kSajatNevek(QStringLiteral("^lavindor-gep\\.lock\\.(atvetel-([0-9]+|[0-9a-f]{16})|uj-[0-9a-f]{16})$"));
const QRegularExpression kIdeiglenes(QStringLiteral("^lavindor-gep\\.lock\\.uj-[0-9a-f]{16}$"));

QString idopont(const QDateTime& t) { return t.toLocalTime().toString(QStringLiteral("yyyy.MM.dd. HH:mm")); }

// "a(z) „NAME” számítógép", or an unknown one for a lock whose content cannot be read.
QString gepNeve(const ZarGazda& g) {
  if (!g.gep.isEmpty()) return QStringLiteral("a(z) „%1” számítógép").arg(g.gep);
  return g.folyamat > 0 ? QStringLiteral("egy ismeretlen nevű számítógép")
                        : QStringLiteral("egy ismeretlen számítógép (a zárfájl tartalma nem olvasható)");
}

QString kitol(const ZarGazda& g) {
  QString s = g.ota.isValid() ? QStringLiteral(" %1 óta").arg(idopont(g.ota)) : QString();
  if (!g.felhasznalo.isEmpty()) s += QStringLiteral(" (felhasználó: %1)").arg(g.felhasznalo);
  return s;
}

// The identity of a folder as the system gives it now: "device:inode", empty where not known.
QString mappaAzonosito(const QString& folder) {
  const Valasz<FajlAdat> a = fajlAdat(folder);
  return a && a->van ? QStringLiteral("%1:%2").arg(a->eszkoz).arg(a->inode) : QString();
}

// What stands at a name: there or not, and its bytes (up to kMaxHossz); `e` the failure.
struct Olvasott {
  bool van = false;
  QByteArray b;
  FajlEredmeny e;
};
Olvasott olvasas(const QString& path) {
  Olvasott o;
  const Valasz<FajlAdat> a = fajlAdat(path, false);
  if (!a) return {false, {}, a.hiba()};
  if (!a->van) return o;
  o.van = true;
  const std::optional<QByteArray> b = regularisOlvasas(path, kMaxHossz, &o.e);
  if (b) o.b = *b;
  else if (o.e.ok()) o.e = FajlEredmeny::hiba(EIO);
  return o;
}

// A flush a share cannot do (it writes through at once) is no error.
bool nemTudja(int errnum) { return errnum == EINVAL || errnum == ENOSYS || errnum == EOPNOTSUPP; }

// Writes a new file whole (exclusively: nothing may stand at its name) and flushes it; what a
// failed write left is removed.
FajlEredmeny ujFajl(const QString& path, const QByteArray& bytes) {
  FajlEredmeny e;
  const int fd = regularisNyitas(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, &e);
  if (fd < 0) return e.ok() ? FajlEredmeny::hiba(EEXIST) : e;
  const QString nev = QFileInfo(path).fileName();
  FajlEredmeny w = mindIras(fd, bytes.constData(), bytes.size(), 0, nev, path);
  if (w) {
    const FajlEredmeny sz = fajlSzinkron(fd, nev, path);
    if (!sz && !nemTudja(sz.errnum)) w = sz;
  }
  ::close(fd);
  if (!w) torles(path);
  return w;
}

// Whether a call failed because something stands at `path` now: EEXIST, or any refusal (sshfs
// answers a lost exclusive create with EPERM) while the name is taken.
bool foglalt(const FajlEredmeny& e, const QString& path) {
  if (e.errnum == EEXIST) return true;
  const Valasz<bool> van = vanNeven(path);
  return van && *van;
}

// Gives the written and flushed temporary file `tmp` the name `path` only where nothing stands
// there: by a second name, else by a rename that replaces nothing, else (a share that has
// neither) by an exclusive create written with `tartalom`, during which `tmp` names its maker.
FajlEredmeny kizaroNevAdas(const QString& tmp, const QString& path, const QByteArray& tartalom) {
  FajlEredmeny e = linkeles(tmp, path);
  if (e || foglalt(e, path)) return e ? e : FajlEredmeny::hiba(EEXIST);
  if (e.errnum != EPERM && e.errnum != EOPNOTSUPP && e.errnum != ENOSYS && e.errnum != EXDEV && e.errnum != EMLINK)
    return e;
  e = atnevezesHaSzabad(tmp, path);
  if (e || foglalt(e, path)) return e ? e : FajlEredmeny::hiba(EEXIST);
  if (!nemTudja(e.errnum)) return e;
  e = ujFajl(path, tartalom);
  return e || !foglalt(e, path) ? e : FajlEredmeny::hiba(EEXIST);
}

// Writes `tartalom` whole under the temporary name `tmp` and gives it the name `path` in one
// rename, replacing what stands there, so the name never stands free (`mappaIs`: the folder
// flushed in between); where the rename failed, the temporary file goes.
FajlEredmeny csereIras(const QString& tmp, const QString& path, const QByteArray& tartalom, bool mappaIs) {
  if (const FajlEredmeny w = ujFajl(tmp, tartalom); !w) return w;
  if (mappaIs) (void)mappaSzinkron(QFileInfo(path).absolutePath());
  const FajlEredmeny r = atnevezes(tmp, path);
  if (!r) torles(tmp);
  return r;
}

// "2 perc" or "90 másodperc".
QString idotartam(qint64 ms) {
  const qint64 mp = (ms + 999) / 1000;
  return mp % 60 == 0 ? QStringLiteral("%1 perc").arg(mp / 60) : QStringLiteral("%1 másodperc").arg(mp);
}

}  // namespace

ZarFigyeles gepZarFigyeles() {
  return [](const QString& szoveg, qint64 ms, const std::function<bool()>& valtozott) {
    std::fprintf(stderr, "%s\n", szoveg.toLocal8Bit().constData());
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Várakozás"));
    box.setIcon(QMessageBox::Information);
    box.setText(szoveg);
    box.addButton(QStringLiteral("&Kilépés"), QMessageBox::RejectRole);
    // Time as this computer measures it, whatever its clock says.
    QElapsedTimer ora;
    ora.start();
    bool kivart = false;
    QTimer lepes;
    QObject::connect(&lepes, &QTimer::timeout, &box, [&] {
      if (!valtozott() && ora.elapsed() < ms) return;
      kivart = true;
      box.done(0);
    });
    lepes.start(1000);
    // Kilépés, Escape, the close box and the end of the program end it without waiting out.
    box.exec();
    return kivart;
  };
}

GepZar::GepZar(const QString& folder, MessageBoxes* kerdes, ZarGazda sajat, ZarFigyeles figyeles)
    : folder_(folder),
      path_(QDir(folder).filePath(kGepZarFile)),
      kerdes_(kerdes),
      sajat_(std::move(sajat)),
      figyeles_(std::move(figyeles)) {
  // Where nothing can be written, there is nothing to keep out; a question that cannot be
  // answered counts as a writable folder.
  if (const Valasz<bool> ir = irhato(folder_); ir && !*ir) {
    allapot_ = Allapot::Nelkul;
    return;
  }
  // This hold's own: a random mark (process numbers repeat between computers and namespaces),
  // the renewal period, the counter and the folder it was made in.
  sajat_.jel = QString::number(QRandomGenerator::system()->generate64() | (quint64(1) << 63), 16);
  sajat_.frissites = kFrissitesMp;
  sajat_.szamlalo = 0;
  sajat_.mappa = mappaAzonosito(folder_);
  // A lock taken over is made again at once; one made by another start each time ends it.
  for (int i = 0; i < 4; ++i)
    if (letrehozas() == Lepes::Kesz || meglevo() == Lepes::Kesz) {
      if (allapot_ == Allapot::Zarolva) maradekTorles();
      return;
    }
  allapot_ = Allapot::MasikGep;
}

QString GepZar::ideiglenes() const { return path_ + QStringLiteral(".uj-") + sajat_.jel; }

QString GepZar::igeny(const QByteArray& tartalom) const {
  const QByteArray h = QCryptographicHash::hash(tartalom, QCryptographicHash::Sha256).toHex().left(16);
  return path_ + QStringLiteral(".atvetel-") + QString::fromLatin1(h);
}

GepZar::Lepes GepZar::hibas(const QString& miert) {
  miert_ = miert;
  allapot_ = Allapot::Hibas;
  return Lepes::Kesz;
}

GepZar::Lepes GepZar::masikTartja(const QByteArray& tartalom) {
  const std::optional<ZarGazda> g = ZarGazda::olvas(tartalom);
  masik_ = g ? *g : ZarGazda{};
  allapot_ = g && sajat_.ugyanazAGep(*g) ? Allapot::MasikFolyamat : Allapot::MasikGep;
  return Lepes::Kesz;
}

GepZar::Lepes GepZar::letrehozas() {
  // Written whole and flushed under a name of its own first, so the lock is never empty.
  tartalom_ = sajat_.szoveg();
  const QString tmp = ideiglenes();
  if (const FajlEredmeny w = ujFajl(tmp, tartalom_); !w) return hibas(w.miert());
  (void)mappaSzinkron(folder_);
  const FajlEredmeny e = kizaroNevAdas(tmp, path_, tartalom_);
  torles(tmp);
  if (e) {
    (void)mappaSzinkron(folder_);
    allapot_ = Allapot::Zarolva;
    return Lepes::Kesz;
  }
  // Taken meanwhile; or its temporary file removed by the start that took it.
  if (e.errnum == EEXIST || e.errnum == ENOENT || !e.fajta.isEmpty()) return Lepes::Ujra;
  return hibas(e.miert());
}

GepZar::Lepes GepZar::meglevo() {
  const Valasz<FajlAdat> a = fajlAdat(path_, false);
  if (!a) return hibas(a.hiba().miert());
  if (!a->van) return Lepes::Ujra;  // gone since: made again
  if (a->link()) return hibas(QStringLiteral("szimbolikus link áll a helyén, amelyet a program nem követ"));
  if (!a->regularis()) return hibas(FajlEredmeny{0, a->fajta(), {}}.miert());
  FajlEredmeny e;
  const std::optional<QByteArray> b = regularisOlvasas(path_, kMaxHossz, &e);
  if (!b) return hibas(e.miert());
  const std::optional<ZarGazda> g = ZarGazda::olvas(*b);
  masik_ = g ? *g : ZarGazda{};
  if (g && sajat_.ugyanazAGep(*g)) {
    // Left by a program of this computer that no longer runs.
    if (!zarGazdaFut(*g, sajat_)) return atvetel(*b);
    // Its program runs: in this folder, or in the one this folder was copied from (on the
    // same disk another folder is another directory; on another disk it cannot be told).
    const QStringList hol = g->mappa.split(u':');
    const QStringList itt = sajat_.mappa.split(u':');
    if (g->mappa == sajat_.mappa || hol.size() != 2 || itt.size() != 2) {
      allapot_ = Allapot::MasikFolyamat;
      return Lepes::Kesz;
    }
    if (hol[0] == itt[0]) return atvetel(*b);
    return figyeles(*b, true);
  }
  if (!g) {
    // Empty or unreadable: its maker's temporary file beside it names it until the lock is
    // written. One of this computer whose process is gone leaves nothing that blocks.
    const Valasz<QList<QByteArray>> nevek = mappaNevek(folder_);
    bool sajatHalott = false;
    for (const QByteArray& n : nevek ? *nevek : QList<QByteArray>()) {
      if (!kIdeiglenes.match(QString::fromUtf8(n)).hasMatch()) continue;
      const std::optional<QByteArray> t = regularisOlvasas(QDir(folder_).filePath(QString::fromUtf8(n)), kMaxHossz);
      const std::optional<ZarGazda> k = t ? ZarGazda::olvas(*t) : std::nullopt;
      if (!k) continue;
      if (!sajat_.ugyanazAGep(*k) || zarGazdaFut(*k, sajat_)) {
        masik_ = *k;
        sajatHalott = false;
        break;
      }
      sajatHalott = true;
    }
    if (sajatHalott) return atvetel(*b);
  }
  return figyeles(*b, false);
}

GepZar::Lepes GepZar::figyeles(const QByteArray& regi, bool sajatGep) {
  // Another computer's, or one that cannot be told: renewed while watched, it runs.
  if (!kerdes_ || !figyeles_) {
    allapot_ = sajatGep ? Allapot::MasikFolyamat : Allapot::MasikGep;
    return Lepes::Kesz;
  }
  const QString mappa = QDir::toNativeSeparators(QDir(folder_).absolutePath());
  const qint64 periodus = masik_.frissites > 0 ? std::clamp<qint64>(masik_.frissites, 1, 600) : kFrissitesMp;
  const qint64 ms = 2 * periodus * 1000;
  const QString ki = sajatGep ? QStringLiteral("ezen a számítógépen egy futó program (folyamat: %1)").arg(masik_.folyamat)
                              : gepNeve(masik_);
  const QString szoveg =
      QStringLiteral("A program mappáját (%1) %2 használja%3.\r\n\r\nA program most figyeli, fut-e még ott: a futó "
                     "program percenként frissíti a zárfájlját (%4). Ha %5 alatt sem frissíti, megkérdezi, átveheti-e "
                     "a mappát.\r\nKilépés: ez a példány most kilép, és semmit sem módosít.")
          .arg(mappa, ki, kitol(masik_), kGepZarFile, idotartam(ms));
  // A change of its content, or of the time its share stamps (an earlier version renews only
  // that), is a renewal; the time is only compared with itself.
  const Valasz<FajlAdat> elso = fajlAdat(path_, false);
  const qint64 ido = elso && elso->van ? elso->ido : 0;
  Olvasott most;
  const auto valtozott = [&] {
    const Valasz<FajlAdat> a = fajlAdat(path_, false);
    if (!a) return false;  // a question that failed tells nothing
    if (!a->van) return true;
    most = olvasas(path_);
    return a->ido != ido || (most.e.ok() && most.van && most.b != regi);
  };
  if (!figyeles_(szoveg, ms, valtozott)) {
    allapot_ = Allapot::Kilep;
    return Lepes::Kesz;
  }
  most = olvasas(path_);
  if (!most.e.ok()) return hibas(most.e.miert());
  if (!most.van) return Lepes::Ujra;  // removed at its program's exit: made anew
  if (most.b != regi || valtozott()) {
    if (most.b != regi) return masikTartja(most.b);
    allapot_ = sajatGep ? Allapot::MasikFolyamat : Allapot::MasikGep;
    return Lepes::Kesz;
  }
  if (sajatGep) return atvetel(regi);  // its program runs another folder: this one is a copy
  const QString kerdes =
      QStringLiteral("A program mappáját (%1) %2 foglalta le%3, de a zárfájlját (%4) %5 alatt nem frissítette: lehet, "
                     "hogy ott a program már nem fut (összeomlott, vagy megszakadt a kapcsolata a mappával).\r\n\r\n"
                     "Fut még a program azon a számítógépen?\r\n"
                     "Igen: ez a példány kilép, és semmit sem módosít.\r\n"
                     "Nem: ez a példány átveszi a mappát.")
          .arg(mappa, gepNeve(masik_), kitol(masik_), kGepZarFile, idotartam(ms));
  // Only "Nem" takes over: a box closed without an answer changes nothing.
  if (kerdes_->show(kerdes, QStringLiteral("Figyelem!"), MsgButtons::YesNoExplicit, MsgIcon::Question) != MsgAnswer::No) {
    allapot_ = Allapot::Kilep;
    return Lepes::Kesz;
  }
  return atvetel(regi);
}

GepZar::Lepes GepZar::atvetel(const QByteArray& regi, bool ujra) {
  // The claim on this very lock: of two starts that take it over, only one makes it.
  const QString ig = igeny(regi);
  tartalom_ = sajat_.szoveg();
  if (const FajlEredmeny c = ujFajl(ig, tartalom_); !c) {
    if (!foglalt(c, ig)) return hibas(c.miert());
    // Another start takes it over right now; or a claim left behind by one of this computer
    // whose process is gone, or by the holder judged here (its renewal cut short), goes.
    const Olvasott o = olvasas(ig);
    const std::optional<ZarGazda> k = ZarGazda::olvas(o.b);
    const std::optional<ZarGazda> g = ZarGazda::olvas(regi);
    const bool ottmaradt = k && ((sajat_.ugyanazAGep(*k) && !zarGazdaFut(*k, sajat_)) || (g && !g->jel.isEmpty() && k->jel == g->jel));
    if (ottmaradt && ujra) {
      torles(ig);
      return atvetel(regi, false);
    }
    return masikTartja(o.b);
  }
  const auto vege = [&](Lepes l) {
    torles(ig);
    return l;
  };
  // Held by the claim: only this start may replace `regi` now. Anything else at the name is
  // another's, and stays.
  const Olvasott most = olvasas(path_);
  if (!most.e.ok()) return vege(hibas(most.e.miert()));
  if (!most.van) return vege(Lepes::Ujra);  // gone since: made anew
  if (most.b != regi) return vege(masikTartja(most.b));
  if (const FajlEredmeny w = csereIras(ideiglenes(), path_, tartalom_, true); !w) return vege(hibas(w.miert()));
  (void)mappaSzinkron(folder_);
  const Olvasott utana = olvasas(path_);
  if (utana.e.ok() && utana.van && utana.b == tartalom_) {
    allapot_ = Allapot::Zarolva;
    return vege(Lepes::Kesz);
  }
  return vege(utana.van ? masikTartja(utana.b) : hibas(utana.e.ok() ? QStringLiteral("a zárfájl eltűnt") : utana.e.miert()));
}

void GepZar::maradekTorles() {
  // Held: what a start or a takeover cut short left beside the lock (only the names the lock
  // gives its own files) goes; one of a start now in progress makes that start try again.
  maradekokTorlese(folder_, [](const QString& nev) { return kSajatNevek.match(nev).hasMatch(); });
}

GepZar::~GepZar() {
  if (allapot_ != Allapot::Zarolva) return;
  // Only its own, and not while another start takes it over.
  const QString ig = igeny(tartalom_);
  if (const FajlEredmeny c = ujFajl(ig, tartalom_); !c && foglalt(c, ig)) return;
  const Olvasott o = olvasas(path_);
  if (o.e.ok() && o.van && o.b == tartalom_) torles(path_);
  torles(ig);
}

void GepZar::mond(const QString& uzenet) {
  // A renewal while the box is open still renews; it says nothing more.
  if (!kerdes_ || mondja_) return;
  mondja_ = true;
  kerdes_->info(uzenet, QStringLiteral("Figyelem!"), MsgIcon::Exclamation);
  mondja_ = false;
}

bool GepZar::frissit() {
  if (allapot_ == Allapot::Elveszett) return false;
  if (allapot_ != Allapot::Zarolva) return true;
  const auto hiba = [&](const QString& miert) {
    if (!hibaMondva_) {
      hibaMondva_ = true;
      mond(QStringLiteral("A(z) %1 zárfájl nem frissíthető: %2.\r\nAmíg ez így marad, egy másik számítógépen "
                          "indított példány azt láthatja, hogy itt a program már nem fut.")
               .arg(kGepZarFile, miert));
    }
    return true;
  };
  const QString ig = igeny(tartalom_);
  if (const FajlEredmeny c = ujFajl(ig, tartalom_); !c)
    // Another start takes this lock over right now: the next renewal finds its own.
    return foglalt(c, ig) ? true : hiba(c.miert());
  const auto vege = [&](bool r) {
    torles(ig);
    return r;
  };
  const Olvasott o = olvasas(path_);
  if (!o.e.ok()) return vege(hiba(o.e.miert()));
  if (!o.van || o.b != tartalom_) {
    // Replaced or removed: another program may hold the folder now.
    masik_ = {};
    if (const std::optional<ZarGazda> g = ZarGazda::olvas(o.b)) masik_ = *g;
    const QString mappa = QDir::toNativeSeparators(QDir(folder_).absolutePath());
    miert_ = !o.van ? QStringLiteral("A program mappájának (%1) zárfájlját (%2) közben valaki törölte.").arg(mappa, kGepZarFile)
                    : QStringLiteral("A program mappáját (%1) közben %2 vette át%3.").arg(mappa, gepNeve(masik_), kitol(masik_));
    miert_ += QStringLiteral("\r\n\r\nEgyszerre csak egy példány dolgozhat ugyanazokkal az adatfájlokkal, ezért ez a "
                             "példány mostantól semmit sem módosít. A további munkához lépjen ki, és indítsa újra a "
                             "programot.");
    allapot_ = Allapot::Elveszett;
    torles(ig);
    mond(miert_);
    return false;
  }
  ZarGazda uj = sajat_;
  ++uj.szamlalo;
  const QByteArray t = uj.szoveg();
  if (const FajlEredmeny w = csereIras(ideiglenes(), path_, t, false); !w) return vege(hiba(w.miert()));
  sajat_ = uj;
  tartalom_ = t;
  hibaMondva_ = false;
  return vege(true);
}

QString GepZar::uzenet() const {
  const QString mappa = QDir::toNativeSeparators(QDir(folder_).absolutePath());
  const QString egy = QStringLiteral("\r\n\r\nEgyszerre csak egy példány dolgozhat ugyanazokkal az adatfájlokkal, "
                                     "ezért ez a példány most kilép, és semmit sem módosít.");
  switch (allapot_) {
    case Allapot::Zarolva:
    case Allapot::Nelkul:
    case Allapot::Kilep: return {};
    case Allapot::Elveszett: return miert_;
    case Allapot::MasikGep:
      return QStringLiteral("A program mappáját (%1) %2 használja%3.").arg(mappa, gepNeve(masik_), kitol(masik_)) +
             egy;
    case Allapot::MasikFolyamat:
      return QStringLiteral("A program már fut ebből a mappából ezen a számítógépen (folyamat: %2)%3:\r\n%1")
                 .arg(mappa)
                 .arg(masik_.folyamat)
                 .arg(kitol(masik_)) +
             egy;
    case Allapot::Hibas: return zarHibaUzenet(kGepZarFile, miert_, folder_);
  }
  return {};
}
