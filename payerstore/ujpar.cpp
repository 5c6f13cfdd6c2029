/*
 * Writes a change's new payer pair into two freshly created temporary files, each through a fixed
 * buffer, and folds every byte into a per-file digest as it goes; csere then hands both files and
 * digests to the journalled swap. ir, hely and masol all reach the same descriptor, so buffered
 * bytes are flushed before any direct write or copy to keep record order. The first failure is
 * kept in hiba_. The destructor removes the files unless they were handed over.
 */
#include "payerstore/ujpar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/kivonat.h"
#include "common/recordfile.h"
#include "common/rendszerhiba.h"

namespace {

// Each file's write buffer: large enough for few system calls, small beside a million records.
constexpr int kPuffer = 1 << 20;

}  // namespace

struct UjPar::Iro {
  QString path;
  int fd = -1;
  bool letrehozva = false;
  std::unique_ptr<char[]> puffer = std::make_unique_for_overwrite<char[]>(kPuffer);
  int hasznalt = 0;
  Kivonat kivonat;  // of every byte written, as it is written
};

UjPar::UjPar(const QString& folder, const CsereHorog& horog) : folder_(folder), nevek_(ujCsereNevek()) {
  const QDir dir(folder);
  for (int i = 0; i < 2; ++i) {
    iro_[i] = std::make_unique<Iro>();
    iro_[i]->path = dir.filePath(i == Nevek ? nevek_.nevek : nevek_.kozl);
  }
  if (horog && !horog(CsereLepes::Iras)) {
    hibas({});
    return;
  }
  for (const auto& w : iro_) {
    FajlEredmeny e;
    // O_EXCL makes an existing file a failure, and letrehozva is set only after the open succeeds,
    // so torles never removes a file this object did not create.
    w->fd = regularisNyitas(w->path, O_WRONLY | O_CREAT | O_EXCL, &e);
    if (w->fd < 0) {
      hibas({}, e);
      return;
    }
    w->letrehozva = true;
  }
}

UjPar::~UjPar() {
  for (const auto& w : iro_)
    if (w->fd >= 0) ::close(w->fd);
  if (!atadva_) torles();
}

void UjPar::torles() {
  for (const auto& w : iro_)
    if (w->letrehozva) ::torles(w->path);
  atadva_ = true;
}

void UjPar::kiir(Iro& w) {
  if (ok()) {
    // The digest takes the bytes before they are written, and hasznalt is reset even after a
    // failure, so later calls never run past the buffer.
    w.kivonat.hozzaad(w.puffer.get(), w.hasznalt);
    if (const FajlEredmeny e = mindIras(w.fd, w.puffer.get(), w.hasznalt); !e) hibas({}, e);
  }
  w.hasznalt = 0;
}

void UjPar::hibas(const QString& miert, const FajlEredmeny& e) {
  if (!ok()) return;
  hiba_ = !miert.isEmpty() ? miert
                           : QStringLiteral("Az ideiglenes fájlok (%1, %2) nem írhatók a program mappájába%3.")
                                 .arg(nevek_.nevek, nevek_.kozl, e ? QString() : QStringLiteral(": ") + e.miert());
}

char* UjPar::hely(Fajl f, int hossz) {
  Iro& w = *iro_[f];
  if (w.hasznalt + hossz > kPuffer) kiir(w);
  if (!ok()) return w.puffer.get();
  char* p = w.puffer.get() + w.hasznalt;
  w.hasznalt += hossz;
  return p;
}

void UjPar::ir(Fajl f, QByteArrayView b) {
  if (b.isEmpty()) return;
  // Example: with kPuffer at 1 MiB, a 2 MiB block skips the buffer. What the buffer holds is
  // flushed first so the earlier bytes stay ahead, then the block is digested and written
  // directly.
  if (b.size() < kPuffer) {
    std::memcpy(hely(f, int(b.size())), b.data(), size_t(b.size()));
    return;
  }
  Iro& w = *iro_[f];
  kiir(w);
  if (!ok()) return;
  w.kivonat.hozzaad(b.data(), b.size());
  if (const FajlEredmeny e = mindIras(w.fd, b.data(), b.size()); !e) hibas({}, e);
}

void UjPar::masol(Fajl f, FizetoPar& par, FizetoPar::Fajl honnan, int32_t first, int32_t n) {
  Iro& w = *iro_[f];
  kiir(w);  // what the buffer holds goes first
  if (!ok() || n <= 0) return;
  FajlEredmeny olvasas, iras;
  // The digest is passed along because this copy bypasses kiir, which is where buffered bytes join
  // it.
  par.masol(honnan, first, n, w.fd, w.puffer.get(), kPuffer, olvasas, iras, &w.kivonat);
  if (!olvasas) hibas(par.hiba());
  if (!iras) hibas({}, iras);
}

CsereEredmeny UjPar::csere(const CsereHorog& horog, const QString& forras) {
  for (const auto& w : iro_) {
    kiir(*w);
    // A file system may report a failed write only when the file is closed.
    if (w->fd >= 0 && ::close(w->fd) != 0) hibas({}, FajlEredmeny::hiba(errno));
    w->fd = -1;
  }
  if (!ok()) {
    torles();
    return {CsereAllapot::Valtozatlan, hiba_};
  }
  // Set before the swap: from here the files belong to it, and the destructor must not remove them
  // whatever the swap's outcome.
  atadva_ = true;
  const QByteArray kivonatok[2] = {iro_[Nevek]->kivonat.eredmeny(), iro_[Kozl]->kivonat.eredmeny()};
  return fizetoParCsere(folder_, nevek_.nevek, nevek_.kozl, horog, forras, kivonatok);
}

CsereEredmeny fizetoParIras(const QString& folder, const QByteArray& nevek, const QByteArray& kozl,
                            const CsereHorog& horog, const QString& forras) {
  UjPar uj(folder, horog);
  uj.ir(UjPar::Nevek, nevek);
  uj.ir(UjPar::Kozl, kozl);
  return uj.csere(horog, forras);
}
