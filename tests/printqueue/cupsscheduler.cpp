/*
 * Starts a private CUPS scheduler in a temporary folder, points this process's CUPS client
 * environment at its Unix socket, and adds test queues to it: the default cups-pdf queue, queues
 * with a given description, file queues, raw queues fed to an in-process socket listener, and IPP
 * Everywhere queues backed by ippeveprinter processes on a private D-Bus. start() must succeed
 * first, because the add functions build their paths from dir_. Jobs are observed through lpstat
 * (jobs, waitIdle), the written sheets or PDFs (sheetFile, newPdf) and the tail of the scheduler's
 * error log. stop() ends the listener threads, the printer processes, D-Bus and cupsd in that
 * order, and start's failures call it too.
 */
#include "printqueue/cupsscheduler.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <functional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
// The folder that cupsd uses as ServerBin; start checks for the cups-pdf backend below it.
const QString kServerBin = QStringLiteral("/usr/lib/cups");
const QString kDataDir = QStringLiteral("/usr/share/cups");
const QString kCupsPdfConf = QStringLiteral("/etc/cups/cups-pdf.conf");
// kCommandMs bounds each client command; kPollMs is the pause between looks in waitIdle and
// newPdf.
constexpr int kCommandMs = 30000;
constexpr int kPollMs = 200;

// Looks on PATH first, then in the sbin folders, where cupsd and lpadmin can sit outside a user's
// PATH; returns an empty string when neither has the program.
QString findProgram(const QString& name) {
  QString p = QStandardPaths::findExecutable(name);
  if (p.isEmpty()) p = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
  return p;
}

// Truncates any existing content, and is true only when the file opens and every UTF-8 byte is
// written.
bool writeFile(const QString& path, const QString& text) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
}

// A port on 127.0.0.1 that nothing listens on now: one the system hands out, given up again.
int freePort() {
  // Port 0 in the address makes the system pick the port, and getsockname reads it back; any
  // failed step gives -1.
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  // Once the socket is closed the port is free but not reserved, so a caller may lose it to
  // another process and has to retry.
  const bool ok = s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0;
  if (s >= 0) ::close(s);
  return ok ? ntohs(a.sin_port) : -1;
}

// Whether something accepts connections on 127.0.0.1:`port`.
bool listening(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(uint16_t(port));
  // A refused or failed connect means nothing listens there, and the result is false.
  const bool ok = s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  if (s >= 0) ::close(s);
  return ok;
}

// Waits (bounded) until `ready` or the process ends.
bool waitFor(const std::function<bool()>& ready, const QProcess* process, int timeoutMs = 10000) {
  QElapsedTimer t;
  t.start();
  while (!ready()) {
    if ((process && process->state() != QProcess::Running) || t.elapsed() > timeoutMs) return false;
    QThread::msleep(50);
  }
  return true;
}

// The child ends with the test process, even when that crashes.
void endsWithUs(QProcess& p) {
  // The modifier runs in the child between fork and exec; PR_SET_PDEATHSIG sends the child SIGTERM
  // when its parent thread dies.
  p.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// SIGTERM first, then up to 10 s to end, then SIGKILL with a further 5 s wait.
void end(QProcess& p) {
  if (p.state() == QProcess::NotRunning) return;
  p.terminate();
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished(5000);
  }
}
}  // namespace

// Returns the first match, searching /usr/share/ppd before the CUPS model folder and including
// subfolders; empty when neither folder has one.
QString CupsScheduler::cupsPdfPpd() {
  for (const QString& root : {QStringLiteral("/usr/share/ppd"), QStringLiteral("/usr/share/cups/model")}) {
    QDirIterator it(root, {QStringLiteral("CUPS-PDF_opt.ppd")}, QDir::Files, QDirIterator::Subdirectories);
    if (it.hasNext()) return it.next();
  }
  return {};
}


bool CupsScheduler::start() {
  // Every failure records its reason and calls stop, so a partial start leaves no child process
  // running.
  auto fail = [this](const QString& why) {
    reason_ = why;
    stop();
    return false;
  };
  if (geteuid() != 0) return fail(QStringLiteral("not root: cupsd has to start as root to run its queue as user lp"));
  const QString cupsd = findProgram(QStringLiteral("cupsd"));
  if (cupsd.isEmpty()) return fail(QStringLiteral("cupsd is not installed (package cups)"));
  for (const char* p : {"lpadmin", "lpstat", "cupsenable", "cupsdisable", "pdftoppm", "pdftotext", "ippeveprinter",
                        "dbus-daemon"})
    if (findProgram(QString::fromLatin1(p)).isEmpty()) return fail(QStringLiteral("%1 is not installed").arg(p));
  if (!QFileInfo::exists(kServerBin + QStringLiteral("/backend/cups-pdf")))
    return fail(QStringLiteral("the cups-pdf backend is not installed (package printer-driver-cups-pdf)"));
  const QString ppd = cupsPdfPpd();
  if (ppd.isEmpty()) return fail(QStringLiteral("CUPS-PDF_opt.ppd is not installed (package printer-driver-cups-pdf)"));
  if (!getpwnam("lp")) return fail(QStringLiteral("there is no user lp"));

  // The socket path must fit a Unix socket address (108 bytes).
  const QString tmp = QDir::tempPath().size() > 60 ? QStringLiteral("/tmp") : QDir::tempPath();
  dir_ = std::make_unique<QTemporaryDir>(tmp + QStringLiteral("/lavindor-cups-XXXXXX"));
  if (!dir_->isValid()) return fail(QStringLiteral("no temporary folder"));
  const QString d = dir_->path();
  // The filters run as lp and have to reach the spool below.
  QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  // These subfolders match the paths written into cups-files.conf; "out" holds the sheets of file
  // and raw queues (see sheetFile).
  for (const char* sub : {"spool/tmp", "cache", "state", "log", "out"}) QDir(d).mkpath(QString::fromLatin1(sub));
  const QString socket = d + QStringLiteral("/cups.sock");
  const bool written =
      writeFile(d + QStringLiteral("/cups-files.conf"),
                QStringLiteral("User lp\nGroup lp\nSystemGroup root\nServerRoot %1\nRequestRoot %1/spool\n"
                               "TempDir %1/spool/tmp\nCacheDir %1/cache\nStateDir %1/state\nServerBin %2\n"
                               "DataDir %3\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                               "PageLog %1/log/page_log\nPrintcap %1/printcap\nFileDevice Yes\n")
                    .arg(d, kServerBin, kDataDir)) &&
      writeFile(d + QStringLiteral("/cupsd.conf"),
                QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultShared No\n"
                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                    .arg(socket));
  if (!written) return fail(QStringLiteral("cannot write the scheduler's configuration into %1").arg(d));

  cupsd_ = std::make_unique<QProcess>();
  cupsd_->setWorkingDirectory(d);
  cupsd_->setProcessChannelMode(QProcess::MergedChannels);
  cupsd_->setStandardOutputFile(d + QStringLiteral("/log/stdout"));
  endsWithUs(*cupsd_);
  // -f keeps cupsd in the foreground so QProcess can follow it; -c and -s name the two files
  // written above.
  cupsd_->start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/cupsd.conf"),
                        QStringLiteral("-s"), d + QStringLiteral("/cups-files.conf")});
  if (!cupsd_->waitForStarted(10000)) return fail(QStringLiteral("cupsd does not start: ") + cupsd_->errorString());
  // From here on running_ is true; a later failure clears it again through stop.
  running_ = true;
  QElapsedTimer t;
  t.start();
  // The socket file appearing is the readiness signal; a cupsd that exits or takes longer than 10
  // s fails with the log tail.
  while (!QFileInfo(socket).exists()) {
    if (cupsd_->state() != QProcess::Running || t.elapsed() > 10000)
      return fail(QStringLiteral("cupsd did not open its socket:\n") + log());
    QThread::msleep(50);
  }

  // Only this scheduler from now on: no client.conf or lpoptions of the machine, no
  // destination from the environment.
  qputenv("CUPS_SERVER", socket.toLocal8Bit());
  // These variables are set in this process, so every command started later, lpadmin and lpstat
  // included, inherits them.
  qputenv("CUPS_SERVERROOT", d.toLocal8Bit());
  qunsetenv("LPDEST");
  qunsetenv("PRINTER");
  QString out;
  // The first call creates kQueue on the cups-pdf backend with the found description, enabled and
  // accepting (-E); the second makes it the default. out holds the output of whichever call
  // failed.
  if (!command(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), kQueue, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                ppd, QStringLiteral("-E")},
               &out) ||
      !command(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kQueue}, &out))
    return fail(QStringLiteral("lpadmin failed: ") + out + QStringLiteral("\n") + log());
  return true;
}

void CupsScheduler::stop() {
  // shutdown makes the reader's accept fail, which ends its loop so join returns; the descriptor
  // is closed only after the thread has stopped using it.
  for (auto& [s, reader] : sockets_) {
    ::shutdown(s, SHUT_RDWR);
    reader.join();
    ::close(s);
  }
  sockets_.clear();
  // The printer processes end before D-Bus, and cupsd ends last.
  for (auto& [name, p] : everywhere_) end(*p);
  everywhere_.clear();
  if (dbus_) end(*dbus_);
  dbus_.reset();
  if (cupsd_) end(*cupsd_);
  cupsd_.reset();
  running_ = false;
}

// ok needs the program to finish within kCommandMs with a normal exit and code 0; output receives
// the merged output even when ok is false.
bool CupsScheduler::command(const QString& program, const QStringList& args, QString* output) const {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(findProgram(program), args);
  const bool ok = p.waitForFinished(kCommandMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (output) *output = QString::fromLocal8Bit(p.readAll());
  return ok;
}

// Acts on kQueue only.
bool CupsScheduler::setEnabled(bool enabled) const {
  return command(enabled ? QStringLiteral("cupsenable") : QStringLiteral("cupsdisable"), {kQueue});
}

// Writes the description as d/<name>.ppd, so dir_ must already exist.
bool CupsScheduler::addQueue(const QString& name, const QString& ppd) const {
  const QString path = dir_->path() + QStringLiteral("/") + name + QStringLiteral(".ppd");
  return writeFile(path, ppd) &&
         command(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                                             QStringLiteral("-P"), path, QStringLiteral("-E")});
}

// Empty before start. File and raw queues share d/out/<name>.out, while an everywhere queue picks
// the PDF whose numeric prefix is highest: of "3-a.pdf" and "12-b.pdf" it takes "12-b.pdf". Empty
// when no PDF exists yet.
QString CupsScheduler::sheetFile(const QString& name) const {
  if (!dir_) return {};
  if (!everywhere_.count(name)) return dir_->path() + QStringLiteral("/out/") + name + QStringLiteral(".out");
  // The printer keeps each job's document as "<job id>-<title>.pdf".
  QString last;
  int lastId = -1;
  for (const QString& f : QDir(dir_->path() + QStringLiteral("/eve-") + name).entryList({QStringLiteral("*.pdf")}))
    if (const int id = f.section(QLatin1Char('-'), 0, 0).toInt(); id > lastId) lastId = id, last = f;
  return last.isEmpty() ? QString() : dir_->path() + QStringLiteral("/eve-") + name + QStringLiteral("/") + last;
}

// The device is the file that sheetFile names, which the FileDevice Yes setting in start permits.
bool CupsScheduler::addFileQueue(const QString& name, const QString& ppd) const {
  const QString path = dir_->path() + QStringLiteral("/") + name + QStringLiteral(".ppd");
  return writeFile(path, ppd) && command(QStringLiteral("lpadmin"),
                                         {QStringLiteral("-p"), name, QStringLiteral("-v"),
                                          QStringLiteral("file://") + sheetFile(name), QStringLiteral("-P"), path,
                                          QStringLiteral("-E")});
}

bool CupsScheduler::addRawQueue(const QString& name) {
  // SOCK_CLOEXEC keeps the listening socket out of the commands started later; port 0 lets the
  // system choose the port, which getsockname then reads back.
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, 4) != 0 ||
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
    if (s >= 0) ::close(s);
    reason_ = QStringLiteral("no socket for the raw queue's printer");
    return false;
  }
  // The printer: each connection is a job, its bytes the sheets (read until the queue closes).
  const QString file = sheetFile(name);
  // The thread reads each connection until end of file and then rewrites the file, so the file
  // holds only the last job; the loop ends when accept fails, which stop brings about.
  sockets_.emplace_back(s, std::thread([s, file] {
    for (int c; (c = ::accept(s, nullptr, nullptr)) >= 0;) {
      QByteArray job;
      char b[65536];
      for (ssize_t r; (r = ::read(c, b, sizeof b)) > 0;) job.append(b, r);
      ::close(c);
      QFile f(file);
      if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(job);
    }
  }));
  return command(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-v"),
                                             QStringLiteral("socket://127.0.0.1:%1").arg(ntohs(a.sin_port)),
                                             QStringLiteral("-E")});
}

// Overwrites the description that the scheduler keeps for the queue under d/ppd; true only when
// every byte is written.
bool CupsScheduler::replaceDescription(const QString& name, const QByteArray& text) const {
  QFile f(dir_->path() + QStringLiteral("/ppd/") + name + QStringLiteral(".ppd"));
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

bool CupsScheduler::addEverywhereQueue(const QString& name, const QString& attributes) {
  // These failures record a reason but do not call stop, so the scheduler and earlier queues keep
  // running.
  auto fail = [this](const QString& why) {
    reason_ = why;
    return false;
  };
  if (!dir_) return fail(QStringLiteral("the scheduler is not running"));
  const QString d = dir_->path();
  const QString spool = d + QStringLiteral("/eve-") + name, conf = d + QStringLiteral("/") + name + QStringLiteral(".conf");
  if (!QDir().mkpath(spool) || !writeFile(conf, attributes)) return fail(QStringLiteral("cannot write into ") + d);
  // ippeveprinter's DNS-SD client wants a system bus even with advertising off: a bus of our own.
  const QString bus = d + QStringLiteral("/dbus.sock");
  // One bus serves all everywhere queues of this scheduler; it counts as ready once its socket
  // file exists.
  if (!dbus_) {
    dbus_ = std::make_unique<QProcess>();
    endsWithUs(*dbus_);
    dbus_->setProcessChannelMode(QProcess::MergedChannels);
    dbus_->start(findProgram(QStringLiteral("dbus-daemon")),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                  QStringLiteral("--address=unix:path=") + bus});
    if (!dbus_->waitForStarted(10000) || !waitFor([&] { return QFileInfo::exists(bus); }, dbus_.get()))
      return fail(QStringLiteral("dbus-daemon does not start: ") + QString::fromLocal8Bit(dbus_->readAll()));
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + bus);
  const QString eveLog = d + QStringLiteral("/log/") + name + QStringLiteral(".log");
  // Another run may take the port between our look and the printer's start: then another port.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int port = freePort();
    if (port < 0) return fail(QStringLiteral("no free port"));
    auto p = std::make_unique<QProcess>();
    endsWithUs(*p);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->setStandardOutputFile(eveLog);
    // "localhost" makes it listen on the loopback addresses only; each job's document is kept
    // (-k) and the print command does nothing, so the job is done at once.
    p->start(findProgram(QStringLiteral("ippeveprinter")),
             {QStringLiteral("-r"), QStringLiteral("off"), QStringLiteral("-n"), QStringLiteral("localhost"),
              QStringLiteral("-p"), QString::number(port), QStringLiteral("-a"), conf, QStringLiteral("-d"), spool,
              QStringLiteral("-k"), QStringLiteral("-c"), findProgram(QStringLiteral("true")), name});
    // A printer that does not start or never listens is ended, and the next attempt takes a new
    // port.
    if (!p->waitForStarted(10000) || !waitFor([&] { return listening(port); }, p.get())) {
      end(*p);
      continue;
    }
    // Stored before lpadmin runs, so stop ends the printer even if the steps below fail.
    everywhere_[name] = std::move(p);
    // The scheduler writes the description from the printer's attributes once the queue is
    // added; then a job is made done as soon as the printer has taken the document.
    const QString ppd = d + QStringLiteral("/ppd/") + name + QStringLiteral(".ppd");
    const QString uri = QStringLiteral("ipp://127.0.0.1:%1/ipp/print").arg(port);
    QString out;
    if (!command(QStringLiteral("lpadmin"),
                 {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), uri, QStringLiteral("-m"),
                  QStringLiteral("everywhere")},
                 &out))
      return fail(QStringLiteral("lpadmin failed: ") + out);
    // Waits up to the default 10 s for the description, and stops early if the printer process
    // exits.
    if (!waitFor([&] { return QFileInfo::exists(ppd); }, everywhere_[name].get()))
      return fail(QStringLiteral("the scheduler wrote no description for %1:\n%2").arg(name, log()));
    // waitjob=false is the setting that makes a job done once the printer has taken the document.
    if (!command(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-v"), uri + QStringLiteral("?waitjob=false")},
                 &out))
      return fail(QStringLiteral("lpadmin failed: ") + out);
    return true;
  }
  // Reached only after all five attempts failed; the log file holds the output of the last one.
  QFile f(eveLog);
  f.open(QIODevice::ReadOnly);
  return fail(QStringLiteral("ippeveprinter does not start: ") + QString::fromLocal8Bit(f.readAll()));
}

// Runs lpstat -W <which> -o <queue> and keeps each line that starts with the queue name, a dash
// and digits, with the name escaped for the pattern: for queue "PDF", a line "PDF-7 root …" gives
// "PDF-7". Output with no such lines gives an empty list.
QStringList CupsScheduler::jobs(const QString& which, const QString& queue) const {
  QString out;
  command(QStringLiteral("lpstat"), {QStringLiteral("-W"), which, QStringLiteral("-o"), queue}, &out);
  QStringList ids;
  const QRegularExpression id(QStringLiteral("^(%1-\\d+)\\s").arg(QRegularExpression::escape(queue)),
                              QRegularExpression::MultilineOption);
  for (auto it = id.globalMatch(out); it.hasNext();) ids << it.next().captured(1);
  return ids;
}

// Polls every kPollMs until no not-completed job of the queue remains; false once timeoutMs has
// passed.
bool CupsScheduler::waitIdle(int timeoutMs, const QString& queue) const {
  QElapsedTimer t;
  t.start();
  while (!jobs(QStringLiteral("not-completed"), queue).isEmpty()) {
    if (t.elapsed() > timeoutMs) return false;
    QThread::msleep(kPollMs);
  }
  return true;
}

// When several Out lines match, the last one wins; ${HOME} and ${USER} are filled in from this
// process's effective user.
QString CupsScheduler::outputFolder() {
  // "Out" of the configuration; cups-pdf's own default when it names none.
  QString out = QStringLiteral("/var/spool/cups-pdf/${USER}");
  QFile f(kCupsPdfConf);
  if (f.open(QIODevice::ReadOnly)) {
    static const QRegularExpression line(QStringLiteral("^\\s*Out\\s+(.+?)\\s*$"));
    for (const QString& l : QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'))) {
      const auto m = line.match(l);
      if (m.hasMatch()) out = m.captured(1);
    }
  }
  // The job's user is the user of this process; cups-pdf takes home and name from passwd.
  if (const passwd* pw = getpwuid(geteuid())) {
    out.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(pw->pw_dir));
    out.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(pw->pw_name));
  }
  return out;
}

// Rescans the output folder on each look for the newest PDF modified at or after `since`, and
// returns it once two looks kPollMs apart see the same path and a non-zero size; empty on timeout.
QString CupsScheduler::newPdf(const QDateTime& since, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  qint64 lastSize = -1;
  QString last;
  while (t.elapsed() <= timeoutMs) {
    QFileInfo newest;
    for (const QFileInfo& fi : QDir(outputFolder()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
      if (fi.lastModified() >= since && (!newest.exists() || fi.lastModified() > newest.lastModified())) newest = fi;
    if (newest.exists() && newest.size() > 0) {
      // Written completely once two looks agree.
      if (newest.filePath() == last && newest.size() == lastSize) return last;
      last = newest.filePath();
      lastSize = newest.size();
    }
    QThread::msleep(kPollMs);
  }
  return {};
}

// The last 20 lines of error_log; empty before start or when the file cannot be read.
QString CupsScheduler::log() const {
  if (!dir_) return {};
  QFile f(dir_->path() + QStringLiteral("/log/error_log"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QStringList lines = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'));
  return lines.mid(std::max<qsizetype>(0, lines.size() - 20)).join(QLatin1Char('\n'));
}
