#pragma once
// A private CUPS scheduler for one test run: cupsd in a temporary folder (configuration, spool,
// cache, state, logs and the file devices' output there, filters and data the system's),
// listening only on a socket in that folder, with one cups-pdf queue as its default, and on
// request a driverless printer (ippeveprinter on 127.0.0.1, a free port). The
// process's CUPS_SERVER points at the socket, so the client library, Qt's print support and lp*
// commands talk to it and never to the machine's own scheduler. Start it before anything in the
// process talks to CUPS.
#include <QDateTime>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

class CupsScheduler {
 public:
  static inline const QString kQueue = QStringLiteral("lavindor-teszt");

  CupsScheduler() = default;
  ~CupsScheduler() { stop(); }
  CupsScheduler(const CupsScheduler&) = delete;
  CupsScheduler& operator=(const CupsScheduler&) = delete;

  // Starts the scheduler and adds the queue; false with reason() when it cannot.
  bool start();
  void stop();
  bool running() const { return running_; }
  QString reason() const { return reason_; }

  // Adds a cups-pdf queue `name` whose driver description is `ppd` (its text); false when
  // lpadmin refuses it.
  bool addQueue(const QString& name, const QString& ppd) const;
  // Adds a queue `name` whose driver description is `ppd` (its text) and whose device is the
  // file sheetFile(name): each job's sheets as the driver's last filter puts them out.
  bool addFileQueue(const QString& name, const QString& ppd) const;
  // Adds a queue `name` with no driver description (a raw queue) for a printer on a socket
  // (socket://127.0.0.1, a free port) that writes each job's bytes, as the queue sent them, into
  // sheetFile(name).
  bool addRawQueue(const QString& name);
  // Starts an IPP Everywhere printer (ippeveprinter on 127.0.0.1, on a free port) with the
  // printer attributes `attributes` (its -a file's text), which keeps each job's document, and
  // adds a queue `name` for it as a driverless queue is set up (lpadmin -m everywhere: the
  // scheduler writes its description from the printer's attributes).
  bool addEverywhereQueue(const QString& name, const QString& attributes);
  // The file holding the sheets of the queue's last job.
  QString sheetFile(const QString& name) const;
  // Replaces the driver description the scheduler serves for queue `name` with `text`.
  bool replaceDescription(const QString& name, const QByteArray& text) const;
  // The driver description that the cups-pdf package installs (empty when there is none).
  static QString cupsPdfPpd();

  // An lp* command run against this scheduler; its output, or none when it failed.
  bool command(const QString& program, const QStringList& args, QString* output = nullptr) const;
  // Stops (cupsdisable) or starts (cupsenable) the queue.
  bool setEnabled(bool enabled) const;
  // Job ids of the queue's jobs in `which` state ("not-completed" or "completed").
  QStringList jobs(const QString& which, const QString& queue = kQueue) const;
  // Waits (bounded) until the queue has no job left to process; false on timeout.
  bool waitIdle(int timeoutMs = 60000, const QString& queue = kQueue) const;

  // The folder cups-pdf writes the jobs of the current user into, as its configuration names it.
  static QString outputFolder();
  // The newest PDF in the output folder modified at or after `since`, once its size has
  // settled; empty when none appears within the timeout.
  static QString newPdf(const QDateTime& since, int timeoutMs = 30000);

  // Tail of the scheduler's error log (for failure messages).
  QString log() const;

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QProcess> cupsd_;
  std::unique_ptr<QProcess> dbus_;  // the bus ippeveprinter's DNS-SD client needs, of our own
  std::map<QString, std::unique_ptr<QProcess>> everywhere_;
  std::vector<std::pair<int, std::thread>> sockets_;  // the raw queues' printers: socket, reader
  bool running_ = false;
  QString reason_;
};
