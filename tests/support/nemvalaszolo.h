#pragma once
// A print system that takes connections and never answers (a hanging print server): a socket
// of our own that listens, its connections taken into the system's backlog and never read. While
// it lives the process's CUPS_SERVER names it (what the CUPS library reads on each new thread);
// then the earlier value comes back.
#include <QByteArray>
#include <QTemporaryDir>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class NemValaszolo {
 public:
  NemValaszolo() : dir_(QStringLiteral("/tmp/lavindor-nemvalaszol-XXXXXX")), regi_(qgetenv("CUPS_SERVER")) {
    const QByteArray ut = (dir_.path() + QStringLiteral("/cups.sock")).toLocal8Bit();
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, ut.constData(), size_t(ut.size()));
    s_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ok_ = s_ >= 0 && ::bind(s_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(s_, 16) == 0;
    regiVolt_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    qputenv("CUPS_SERVER", ut);
  }
  ~NemValaszolo() {
    bezar();
    if (regiVolt_)
      qputenv("CUPS_SERVER", regi_);
    else
      qunsetenv("CUPS_SERVER");
  }
  NemValaszolo(const NemValaszolo&) = delete;
  NemValaszolo& operator=(const NemValaszolo&) = delete;

  bool ok() const { return ok_; }
  // Stops listening: the connections waiting are cut, new ones refused (no print system there).
  void bezar() {
    if (s_ >= 0) ::close(s_);
    s_ = -1;
  }

 private:
  QTemporaryDir dir_;
  QByteArray regi_;
  bool regiVolt_ = false;
  int s_ = -1;
  bool ok_ = false;
};
