#include "app/zargazda.h"

#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <csignal>
#include <pwd.h>
#include <unistd.h>

#include "common/fajlmuvelet.h"

namespace {

const QByteArray kFejlec = "LAVINDOR GEPZAR 1";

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

}  // namespace

ZarGazda ZarGazda::sajat() {
  ZarGazda g;
  g.gep = QSysInfo::machineHostName();
  if (g.gep.isEmpty()) g.gep = rendszerSor(QStringLiteral("/proc/sys/kernel/hostname"));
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
  // The counter keeps its width, so a renewal keeps the file's length (a share may keep a
  // length it read for a while).
  const QString s = QStringLiteral("gep=%1\ngepazonosito=%2\nfelhasznalo=%3\nfolyamat=%4\nfolyamatindulas=%5\n"
                                   "rendszerindulas=%6\nota=%7\nmappa=%8\njel=%9\n")
                        .arg(egySor(gep), egySor(gepAzonosito), egySor(felhasznalo))
                        .arg(folyamat)
                        .arg(folyamatIndulas)
                        .arg(egySor(rendszerIndulas), ota.toString(Qt::ISODate), egySor(mappa), egySor(jel)) +
                    QStringLiteral("frissites=%1\nszamlalo=%2\n").arg(frissites).arg(szamlalo, 10, 10, QLatin1Char('0'));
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
    else if (kulcs == "mappa") g.mappa = ertek;
    else if (kulcs == "jel") g.jel = ertek;
    else if (kulcs == "frissites") g.frissites = ertek.toLongLong();
    else if (kulcs == "szamlalo") g.szamlalo = ertek.toLongLong();
  }
  // A lock written after a failed host-name lookup still names its machine and boot.
  if (g.folyamat <= 0 || (g.gep.isEmpty() && g.gepAzonosito.isEmpty())) return std::nullopt;
  return g;
}

bool ZarGazda::ugyanazAGep(const ZarGazda& o) const {
  if (!gepAzonosito.isEmpty() && !o.gepAzonosito.isEmpty() && gepAzonosito != o.gepAzonosito) return false;
  if (!gep.isEmpty() && !o.gep.isEmpty()) return gep.compare(o.gep, Qt::CaseInsensitive) == 0;
  // A name missing: only the same machine in the same boot is this computer.
  return !gepAzonosito.isEmpty() && !o.gepAzonosito.isEmpty() && !rendszerIndulas.isEmpty() &&
         rendszerIndulas == o.rendszerIndulas;
}

bool zarGazdaFut(const ZarGazda& g, const ZarGazda& sajat) {
  if (g.folyamat <= 0 || g.folyamat > INT_MAX) return false;
  if (!g.rendszerIndulas.isEmpty() && !sajat.rendszerIndulas.isEmpty() && g.rendszerIndulas != sajat.rendszerIndulas)
    return false;
  if (::kill(pid_t(g.folyamat), 0) != 0 && errno == ESRCH) return false;
  const qint64 indulas = folyamatIndulasa(g.folyamat);
  return g.folyamatIndulas == 0 || indulas == 0 || indulas == g.folyamatIndulas;
}

