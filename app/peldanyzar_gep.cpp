#include "app/peldanyzar_gep.h"

#include <QDir>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "app/peldanyzar.h"
#include "common/fajlmuvelet.h"
#include "common/messages.h"

namespace {

const QByteArray kFejlec = "LAVINDOR GEPZAR 1";
constexpr qint64 kMaxHossz = 4096;

// The first line of a small system file, trimmed; empty where it cannot be read.
QString rendszerSor(const QString& path) {
  const std::optional<QByteArray> b = regularisOlvasas(path, 256);
  return b ? QString::fromUtf8(b->split('\n').value(0)).trimmed() : QString();
}

// When process `pid` started, in clock ticks after the boot (the 22nd field of its stat);
// 0 where it cannot be told.
qint64 folyamatIndulasa(qint64 pid) {
  const std::optional<QByteArray> b = regularisOlvasas(QStringLiteral("/proc/%1/stat").arg(pid), 1024);
  if (!b) return 0;
  // The name in parentheses may hold blanks: the fields are counted after its end.
  const qsizetype zaro = b->lastIndexOf(')');
  if (zaro < 0) return 0;
  const QList<QByteArray> mezok = b->mid(zaro + 2).split(' ');
  return mezok.size() > 19 ? mezok[19].toLongLong() : 0;
}

// A value of the lock file: one line, whatever it held.
QString egySor(QString s) { return s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')); }

QString idopont(const QDateTime& t) { return t.toLocalTime().toString(QStringLiteral("yyyy.MM.dd. HH:mm")); }

// "a(z) „NAME” számítógép", or an unknown one for a lock whose content cannot be read.
QString gepNeve(const ZarGazda& g) {
  return g.gep.isEmpty() ? QStringLiteral("egy ismeretlen számítógép (a zárfájl tartalma nem olvasható)")
                         : QStringLiteral("a(z) „%1” számítógép").arg(g.gep);
}

QString kitol(const ZarGazda& g) {
  QString s = QStringLiteral(" %1 óta").arg(idopont(g.ota));
  if (!g.felhasznalo.isEmpty()) s += QStringLiteral(" (felhasználó: %1)").arg(g.felhasznalo);
  return s;
}

}  // namespace

ZarGazda ZarGazda::sajat() {
  ZarGazda g;
  g.gep = QSysInfo::machineHostName();
  g.gepAzonosito = rendszerSor(QStringLiteral("/etc/machine-id"));
  const passwd* pw = ::getpwuid(::geteuid());
  g.felhasznalo = pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(::geteuid());
  g.folyamat = ::getpid();
  g.folyamatIndulas = folyamatIndulasa(g.folyamat);
  g.rendszerIndulas = rendszerSor(QStringLiteral("/proc/sys/kernel/random/boot_id"));
  const QDateTime most = QDateTime::currentDateTime();
  g.ota = most.addMSecs(-most.time().msec());
  return g;
}

QByteArray ZarGazda::szoveg() const {
  const QString s = QStringLiteral("gep=%1\ngepazonosito=%2\nfelhasznalo=%3\nfolyamat=%4\nfolyamatindulas=%5\n"
                                   "rendszerindulas=%6\nota=%7\n")
                        .arg(egySor(gep), egySor(gepAzonosito), egySor(felhasznalo))
                        .arg(folyamat)
                        .arg(folyamatIndulas)
                        .arg(egySor(rendszerIndulas), ota.toString(Qt::ISODate));
  return kFejlec + '\n' + s.toUtf8();
}

std::optional<ZarGazda> ZarGazda::olvas(const QByteArray& szoveg) {
  const QList<QByteArray> sorok = szoveg.split('\n');
  if (sorok.value(0) != kFejlec) return std::nullopt;
  ZarGazda g;
  for (const QByteArray& sor : sorok.mid(1)) {
    const qsizetype e = sor.indexOf('=');
    if (e < 0) continue;
    const QByteArray kulcs = sor.left(e);
    const QString ertek = QString::fromUtf8(sor.mid(e + 1));
    if (kulcs == "gep") g.gep = ertek;
    else if (kulcs == "gepazonosito") g.gepAzonosito = ertek;
    else if (kulcs == "felhasznalo") g.felhasznalo = ertek;
    else if (kulcs == "folyamat") g.folyamat = ertek.toLongLong();
    else if (kulcs == "folyamatindulas") g.folyamatIndulas = ertek.toLongLong();
    else if (kulcs == "rendszerindulas") g.rendszerIndulas = ertek;
    else if (kulcs == "ota") g.ota = QDateTime::fromString(ertek, Qt::ISODate);
  }
  if (g.gep.isEmpty() || g.folyamat <= 0 || !g.ota.isValid()) return std::nullopt;
  return g;
}

bool ZarGazda::ugyanazAGep(const ZarGazda& o) const {
  if (!gepAzonosito.isEmpty() && !o.gepAzonosito.isEmpty()) return gepAzonosito == o.gepAzonosito;
  return gep.compare(o.gep, Qt::CaseInsensitive) == 0;
}

namespace {

// Whether the process `g` names, of this computer, still runs: the same boot, a process of
// that number, started when it did (a number used again by another process is not it).
bool fut(const ZarGazda& g, const ZarGazda& sajat) {
  if (g.folyamat <= 0 || g.folyamat > INT_MAX) return false;
  if (!g.rendszerIndulas.isEmpty() && !sajat.rendszerIndulas.isEmpty() && g.rendszerIndulas != sajat.rendszerIndulas)
    return false;
  if (::kill(pid_t(g.folyamat), 0) != 0 && errno == ESRCH) return false;
  const qint64 indulas = folyamatIndulasa(g.folyamat);
  return g.folyamatIndulas == 0 || indulas == 0 || indulas == g.folyamatIndulas;
}

}  // namespace

GepZar::GepZar(const QString& folder, MessageBoxes* kerdes, ZarGazda sajat)
    : folder_(folder), path_(QDir(folder).filePath(kGepZarFile)), kerdes_(kerdes), sajat_(std::move(sajat)) {
  // Where nothing can be written, there is nothing to keep out; a question that cannot be
  // answered counts as a writable folder.
  if (const Valasz<bool> ir = irhato(folder_); ir && !*ir) {
    allapot_ = Allapot::Nelkul;
    return;
  }
  // A lock taken over is made again at once; one made by another start each time ends it.
  for (int i = 0; i < 3; ++i)
    if (letrehozas() == Lepes::Kesz || meglevo() == Lepes::Kesz) return;
  allapot_ = Allapot::MasikGep;
}

GepZar::Lepes GepZar::letrehozas() {
  FajlEredmeny e;
  // Made only where nothing stands at the name, and never through a link.
  const int fd = regularisNyitas(path_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, &e);
  if (fd < 0) {
    if (e.errnum == EEXIST || !e.fajta.isEmpty()) return Lepes::Ujra;
    miert_ = e.miert();
    allapot_ = Allapot::Hibas;
    return Lepes::Kesz;
  }
  tartalom_ = sajat_.szoveg();
  FajlEredmeny w = mindIras(fd, tartalom_.constData(), tartalom_.size(), 0, kGepZarFile, path_);
  // Flushed, so that a power loss leaves no empty lock behind; a share that flushes nothing
  // (it writes through at once) is no error.
  if (w) {
    const FajlEredmeny sz = fajlSzinkron(fd, kGepZarFile, path_);
    if (!sz && sz.errnum != EINVAL && sz.errnum != ENOSYS && sz.errnum != EOPNOTSUPP) w = sz;
  }
  ::close(fd);
  if (!w) {
    torles(path_);
    miert_ = w.miert();
    allapot_ = Allapot::Hibas;
    return Lepes::Kesz;
  }
  allapot_ = Allapot::Zarolva;
  return Lepes::Kesz;
}

GepZar::Lepes GepZar::meglevo() {
  auto hibas = [&](const QString& miert) {
    miert_ = miert;
    allapot_ = Allapot::Hibas;
    return Lepes::Kesz;
  };
  const Valasz<FajlAdat> a = fajlAdat(path_, false);
  if (!a) return hibas(a.hiba().miert());
  if (!a->van) return Lepes::Ujra;  // gone since: made again
  if (a->link()) return hibas(QStringLiteral("szimbolikus link áll a helyén, amelyet a program nem követ"));
  if (!a->regularis()) return hibas(FajlEredmeny{0, a->fajta()}.miert());
  FajlEredmeny e;
  const std::optional<QByteArray> b = regularisOlvasas(path_, kMaxHossz, &e);
  if (!b) return hibas(e.miert());
  const std::optional<ZarGazda> g = ZarGazda::olvas(*b);
  masik_ = g ? *g : ZarGazda{};
  const QDateTime valtozas = QDateTime::fromMSecsSinceEpoch(a->ido / 1000000);
  if (!g) masik_.ota = valtozas;
  if (g && sajat_.ugyanazAGep(*g)) {
    if (fut(*g, sajat_)) {
      allapot_ = Allapot::MasikFolyamat;
      return Lepes::Kesz;
    }
    // Left by a program of this computer that no longer runs.
    return atvetel(*b) ? Lepes::Ujra : Lepes::Kesz;
  }
  // Another computer's (or one that cannot be read): renewed lately, it runs.
  const qint64 kor = valtozas.secsTo(QDateTime::currentDateTime());
  if (kor < kElavulasMp || !kerdes_) {
    allapot_ = Allapot::MasikGep;
    return Lepes::Kesz;
  }
  const QString kerdes =
      QStringLiteral("A program mappáját (%1) %2 foglalta le%3, de a zárfájlját (%4) %5 perce nem frissítette: lehet, "
                     "hogy ott a program már nem fut (összeomlott, vagy megszakadt a kapcsolata a mappával).\r\n\r\n"
                     "Fut még a program azon a számítógépen?\r\n"
                     "Igen: ez a példány kilép, és semmit sem módosít.\r\n"
                     "Nem: ez a példány átveszi a mappát.")
          .arg(QDir::toNativeSeparators(QDir(folder_).absolutePath()), gepNeve(masik_), kitol(masik_), kGepZarFile)
          .arg(kor / 60);
  if (kerdes_->ask(kerdes, QStringLiteral("Figyelem!"))) {
    allapot_ = Allapot::Kilep;
    return Lepes::Kesz;
  }
  return atvetel(*b) ? Lepes::Ujra : Lepes::Kesz;
}

bool GepZar::atvetel(const QByteArray& regi) {
  // Renamed away first: of two starts that take the same lock over, only one renames it.
  const QString felre = path_ + QStringLiteral(".atvetel-%1").arg(sajat_.folyamat);
  if (const FajlEredmeny r = atnevezes(path_, felre); !r) {
    if (r.errnum == ENOENT) return true;  // gone since
    miert_ = r.miert();
    allapot_ = Allapot::Hibas;
    return false;
  }
  const std::optional<QByteArray> b = regularisOlvasas(felre, kMaxHossz);
  if (b && *b == regi) {
    torles(felre);
    return true;
  }
  // Another start made its lock in between: it goes back, and that start holds the folder.
  atnevezesHaSzabad(felre, path_);
  const std::optional<ZarGazda> g = b ? ZarGazda::olvas(*b) : std::nullopt;
  masik_ = g ? *g : ZarGazda{};
  allapot_ = g && sajat_.ugyanazAGep(*g) ? Allapot::MasikFolyamat : Allapot::MasikGep;
  return false;
}

GepZar::~GepZar() {
  if (allapot_ != Allapot::Zarolva) return;
  // Only its own: a lock another computer took over meanwhile is that one's.
  const std::optional<QByteArray> b = regularisOlvasas(path_, kMaxHossz);
  if (b && *b == tartalom_) torles(path_);
}

void GepZar::frissit() {
  // A share that keeps no times: the lock then ages, and another start asks the user.
  if (allapot_ == Allapot::Zarolva) (void)idoFrissites(path_);
}

QString GepZar::uzenet() const {
  const QString mappa = QDir::toNativeSeparators(QDir(folder_).absolutePath());
  const QString egy = QStringLiteral("\r\n\r\nEgyszerre csak egy példány dolgozhat ugyanazokkal az adatfájlokkal, "
                                     "ezért ez a példány most kilép, és semmit sem módosít.");
  switch (allapot_) {
    case Allapot::Zarolva:
    case Allapot::Nelkul:
    case Allapot::Kilep: return {};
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
