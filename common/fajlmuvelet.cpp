/*
 * Wraps the POSIX file calls the program uses (stat, open, pread and pwrite, fsync, rename, link,
 * unlink, flock and more) so that each reports a FajlEredmeny or a Valasz carrying an errno or a
 * file's kind instead of -1. Before each system call, fajlHorog asks a process-wide hook with the
 * call's kind, the file's name and path, a length and an offset; a nonzero answer becomes that
 * call's error and the system call is skipped. Once valtozasokTiltasa has run, every call that is
 * not a reading one fails with kMappaElveszett before the hook is asked. Openings refuse anything
 * but a regular file, checked both before and after the open, and a second hook may alter every
 * stat result.
 */
#include "common/fajlmuvelet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/rendszerhiba.h"

namespace {

// An empty name means a regular file, which miert and the openings treat as no kind problem at
// all; the other names appear in the Hungarian messages.
QString fajtaNeve(mode_t m) {
  if (S_ISREG(m)) return {};
  if (S_ISDIR(m)) return QStringLiteral("mappa");
  if (S_ISFIFO(m)) return QStringLiteral("FIFO");
  if (S_ISCHR(m) || S_ISBLK(m)) return QStringLiteral("eszközfájl");
  if (S_ISSOCK(m)) return QStringLiteral("socket");
  if (S_ISLNK(m)) return QStringLiteral("link");
  return QStringLiteral("ismeretlen fajta");
}

// The process-wide hook: empty until a FajlHorogProba sets it, and then the same for every thread.
FajlHorog& horog() {
  static FajlHorog h;
  return h;
}

// Read by every hooked call in every thread; the flag stays set until valtozasokEngedese.
std::atomic<bool>& tiltva() {
  static std::atomic<bool> t{false};
  return t;
}

// Sees, and may change, each FajlAdat that adatbol builds from a stat, before any caller gets it.
FajlAdatHorog& adatHorog() {
  static FajlAdatHorog h;
  return h;
}

// Per thread: the list load reads from several threads at once.
QString& horogUt() {
  // Holds the full path only while the hook runs, so fajlHorogUt called from inside the hook can
  // tell which file the call is about.
  thread_local QString ut;
  return ut;
}

// Must run right after the failing call, before anything else can change errno.
FajlEredmeny hibaErrno() { return FajlEredmeny::hiba(errno); }

}  // namespace

// The kind is checked before errnum, so a refusal for what stands at the name wins over any error
// number; with neither set, the reason is empty.
QString FajlEredmeny::miert() const {
  if (fajta == QStringLiteral("mappa")) return QStringLiteral("ilyen nevű mappa áll a helyén");
  if (fajta == QStringLiteral("link")) return QStringLiteral("link áll a helyén");
  if (fajta == QStringLiteral("más fájl")) return QStringLiteral("azóta más fájl áll a helyén");
  if (fajta == QStringLiteral("több néven álló fájl")) return QStringLiteral("a fájlnak más neve is van (hard link)");
  if (!fajta.isEmpty()) return QStringLiteral("nem közönséges fájl (%1) áll a helyén").arg(fajta);
  // The code that fajlHorog returns for a change once changes are forbidden.
  if (errnum == kMappaElveszett)
    return QStringLiteral("a program mappájának zárfájlja már nem ennek a példánynak a zárfájlja, ezért ez a példány "
                          "semmit sem módosít (lépjen ki, és indítsa újra a programot)");
  return errnum != 0 ? rendszerHiba(errnum) : QString();
}

// With SIGXFSZ ignored, a write past the process's file size limit fails with EFBIG instead of
// ending the program.
void fajlMeretKorlatHibakent() {
  struct sigaction sa {};
  sa.sa_handler = SIG_IGN;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGXFSZ, &sa, nullptr);
}

// A set naplo makes the journal that could not be checked the cause, with the file blocked until
// it can be.
QString FajlEredmeny::nemOlvashato(const QString& fajl) const {
  if (!naplo.isEmpty())
    return QStringLiteral("A(z) %1 napló nem vizsgálható: %2. Amíg ez így marad, a(z) %3 fájl nem olvasható és nem "
                          "módosítható.")
        .arg(naplo, miert(), fajl);
  return QStringLiteral("A(z) %1 fájl nem olvasható: %2.").arg(fajl, miert());
}

// Only one hook exists at a time: a second object replaces the first one's, and either destructor
// clears it.
FajlHorogProba::FajlHorogProba(FajlHorog h) { horog() = std::move(h); }
FajlHorogProba::~FajlHorogProba() { horog() = nullptr; }

void valtozasokTiltasa() { tiltva().store(true); }
void valtozasokEngedese() { tiltva().store(false); }

// The forbidden check comes before the hook, and 0 lets the call go ahead; `hossz` is a reference,
// and mindIras writes only as many bytes as the hook leaves in it.
int fajlHorog(FajlHivas hivas, const QString& nev, qint64& hossz, qint64 hol, const QString& ut) {
  if (tiltva().load(std::memory_order_relaxed) && !olvasoHivas(hivas)) return kMappaElveszett;
  if (!horog()) return 0;
  horogUt() = ut;
  const int h = horog()(hivas, nev, hossz, hol);
  horogUt().clear();
  return h;
}

// Without a name, the descriptor's path comes from /proc/self/fd; where readlink fails, the hook
// gets an empty name and path.
int fajlHorogFd(FajlHivas hivas, int fd, qint64& hossz, qint64 hol) {
  if (tiltva().load(std::memory_order_relaxed) && !olvasoHivas(hivas)) return kMappaElveszett;
  if (!horog()) return 0;
  // The descriptor's file as the system names it now.
  char buf[4096];
  const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), buf, sizeof buf);
  const QString ut = n > 0 ? QFile::decodeName(QByteArray(buf, int(n))) : QString();
  return fajlHorog(hivas, QFileInfo(ut).fileName(), hossz, hol, ut);
}

QString fajlHorogUt() { return horogUt(); }

// These kinds still run after valtozasokTiltasa; Nyitas is the opening of a name that already
// exists, or of one opened without O_CREAT.
bool olvasoHivas(FajlHivas h) {
  return h == FajlHivas::Olvasas || h == FajlHivas::Lekerdezes || h == FajlHivas::Nyitas || h == FajlHivas::Zarolas;
}

FajlAdatProba::FajlAdatProba(FajlAdatHorog h) { adatHorog() = std::move(h); }
FajlAdatProba::~FajlAdatProba() { adatHorog() = nullptr; }

namespace {
// The hook of a call on an open file, named as `nev` or else by its descriptor.
int horogNyitott(FajlHivas hivas, int fd, const QString& nev, const QString& ut, qint64& hossz, qint64 hol) {
  return nev.isEmpty() ? fajlHorogFd(hivas, fd, hossz, hol) : fajlHorog(hivas, nev, hossz, hol, ut);
}

// The hook of a call on a path; `hossz` what the call hands the hook (an opening's flags).
int horogUton(FajlHivas hivas, const QString& path, qint64 hossz = 0) {
  // The hook gets the bare file name and the absolute path; the offset is always -1.
  return fajlHorog(hivas, QFileInfo(path).fileName(), hossz, -1, QFileInfo(path).absoluteFilePath());
}
}  // namespace

// The local 8-bit encoding that Qt uses for file names.
QByteArray fajlUt(const QString& path) { return QFile::encodeName(path); }

// The exact name wins, found by lstat, so even a link standing there counts; otherwise the
// folder's names are searched without case, taking the first match in readdir order, so asking for
// "CimkeSetup.dat" in a folder that holds "cimkesetup.DAT" gives that path. With no match, or when
// the folder cannot be listed, the exact path comes back, with the error in `hiba`.
QString dataPath(const QString& folder, const QString& name, FajlEredmeny* hiba) {
  const QDir dir(folder);
  const QString exact = dir.filePath(name);
  if (hiba) *hiba = {};
  const Valasz<FajlAdat> a = fajlAdat(exact, false);
  if (a && a->van) return exact;
  // A failed stat is carried on as the listing's error, without listing the folder.
  const Valasz<QList<QByteArray>> all = a ? mappaNevek(folder) : Valasz<QList<QByteArray>>(a.hiba());
  if (!all) {
    if (hiba) *hiba = all.hiba();
    return exact;
  }
  for (const QByteArray& b : *all)
    if (const QString f = QFile::decodeName(b); f.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(f);
  return exact;
}

bool FajlAdat::regularis() const { return van && S_ISREG(mode_t(mod)); }
bool FajlAdat::mappa() const { return van && S_ISDIR(mode_t(mod)); }
bool FajlAdat::link() const { return van && S_ISLNK(mode_t(mod)); }
QString FajlAdat::fajta() const { return van ? fajtaNeve(mode_t(mod)) : QString(); }

namespace {
FajlAdat adatbol(const struct stat& st) {
  FajlAdat a;
  a.van = true;
  a.mod = unsigned(st.st_mode);
  a.meret = qint64(st.st_size);
  a.eszkoz = quint64(st.st_dev);
  a.inode = quint64(st.st_ino);
  a.linkek = quint64(st.st_nlink);
  // Nanoseconds since the epoch: 2 seconds and 5 nanoseconds give 2000000005.
  a.ido = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  if (adatHorog()) adatHorog()(a);
  return a;
}
}  // namespace

// `kovet` chooses stat, which follows a link, or lstat; a missing name is no error but a FajlAdat
// whose van is false.
Valasz<FajlAdat> fajlAdat(const QString& path, bool kovet) {
  if (const int h = horogUton(FajlHivas::Lekerdezes, path)) return FajlEredmeny::hiba(h);
  struct stat st {};
  const QByteArray p = fajlUt(path);
  if ((kovet ? ::stat(p.constData(), &st) : ::lstat(p.constData(), &st)) == 0) return adatbol(st);
  if (errno == ENOENT) return FajlAdat{};
  return hibaErrno();
}

Valasz<FajlAdat> fajlAdat(int fd, const QString& nev, const QString& ut) {
  qint64 semmi = 0;
  if (const int h = horogNyitott(FajlHivas::Lekerdezes, fd, nev, ut, semmi, -1)) return FajlEredmeny::hiba(h);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return hibaErrno();
  return adatbol(st);
}

// Uses lstat, so a link whose target is gone still counts as present.
Valasz<bool> vanNeven(const QString& path) {
  const Valasz<FajlAdat> a = fajlAdat(path, false);
  if (!a) return a.hiba();
  return a->van;
}

Valasz<QList<QByteArray>> mappaNevek(const QString& path) {
  if (const int h = horogUton(FajlHivas::Lekerdezes, path)) return FajlEredmeny::hiba(h);
  DIR* d = ::opendir(fajlUt(path).constData());
  if (!d) return hibaErrno();
  QList<QByteArray> out;
  for (;;) {
    // Cleared before each readdir, so that the directory's end (null with errno 0) is told apart
    // from a failure.
    errno = 0;
    const dirent* e = ::readdir(d);
    if (!e) break;
    const QByteArray n(e->d_name);
    if (n != "." && n != "..") out << n;
  }
  // Saved before closedir can change errno.
  const int hiba = errno;
  ::closedir(d);
  if (hiba != 0) return FajlEredmeny::hiba(hiba);
  return out;
}

// Empty both for a regular file and for a missing name, since fajta is empty where van is false.
Valasz<QString> nemFajlFajta(const QString& path) {
  const Valasz<FajlAdat> a = fajlAdat(path);
  if (!a) return a.hiba();
  return a->fajta();
}

// access checks the real user, not the effective one; permission, read-only and busy errors give
// false, others such as ENOENT an error, and `miert` gets the code, 0 where writable.
Valasz<bool> irhato(const QString& path, int* miert) {
  int e = horogUton(FajlHivas::Lekerdezes, path);
  if (e == 0 && ::access(fajlUt(path).constData(), W_OK) != 0) e = errno;
  if (miert) *miert = e;
  if (e == 0) return true;
  if (e == EACCES || e == EROFS || e == ETXTBSY) return false;
  return FajlEredmeny::hiba(e);
}

Valasz<QString> valodiUt(const QString& path) {
  if (const int h = horogUton(FajlHivas::Lekerdezes, path)) return FajlEredmeny::hiba(h);
  char* r = ::realpath(fajlUt(path).constData(), nullptr);
  if (!r) return hibaErrno();
  const QString out = QFile::decodeName(QByteArray(r));
  ::free(r);
  return out;
}

Valasz<QString> linkTartalom(const QString& path) {
  if (const int h = horogUton(FajlHivas::Lekerdezes, path)) return FajlEredmeny::hiba(h);
  // A result that fills the whole buffer may be cut, so it is reported as ENAMETOOLONG.
  QByteArray buf(4096, Qt::Uninitialized);
  const ssize_t n = ::readlink(fajlUt(path).constData(), buf.data(), size_t(buf.size()));
  if (n < 0) return hibaErrno();
  if (n >= buf.size()) return FajlEredmeny::hiba(ENAMETOOLONG);
  return QFile::decodeName(buf.left(qsizetype(n)));
}

// Returns -1 with `e` set; for a non-regular file `e` has no errno, only the kind, and the hook is
// not asked where the stat failed.
int regularisNyitas(const QString& path, int flags, FajlEredmeny* e) {
  FajlEredmeny h;
  // Something else at the name is not even opened (opening a device may act on it); the check
  // after the open covers a file swapped in between.
  int fd = -1;
  const Valasz<FajlAdat> elotte = fajlAdat(path);
  const bool van = elotte && elotte->van;
  const int horogHiba =
      !elotte ? 0 : horogUton(!van && (flags & O_CREAT) ? FajlHivas::Letrehozas : FajlHivas::Nyitas, path, flags);
  if (!elotte) {
    h = elotte.hiba();
  } else if (van && !elotte->regularis()) {
    h.fajta = elotte->fajta();
  } else if (horogHiba != 0) {
    h = FajlEredmeny::hiba(horogHiba);
  } else {
    const QByteArray p = fajlUt(path);
    do {
      // O_NONBLOCK keeps the open of a FIFO from hanging, O_NOCTTY keeps a terminal from becoming
      // the controlling one; 0666 is reduced by the umask.
      fd = ::open(p.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
      h = hibaErrno();
    } else if (const Valasz<FajlAdat> a = fajlAdat(fd, QFileInfo(path).fileName(), QFileInfo(path).absoluteFilePath()); !a) {
      h = a.hiba();
      ::close(fd);
      fd = -1;
      // A file this call created is not left behind by a question that failed after it.
      if (!van && (flags & O_CREAT)) torles(path);
    } else if (!a->regularis()) {
      h.fajta = a->fajta();
      ::close(fd);
      fd = -1;
    }
  }
  if (e) *e = h;
  return fd;
}

// Unlike regularisNyitas, this one neither follows a link at the name nor opens a file with more
// than `linkek` names; a missing name without O_CREAT gives ENOENT without asking the hook.
int linkNelkulNyitas(const QString& path, int flags, FajlEredmeny* e, quint64 linkek) {
  FajlEredmeny h;
  int fd = -1;
  const Valasz<FajlAdat> elotte = fajlAdat(path, false);
  const bool van = elotte && elotte->van;
  if (!elotte) {
    h = elotte.hiba();
  } else if (van && !elotte->regularis()) {
    h.fajta = elotte->fajta();
  } else if (van && elotte->linkek > linkek) {
    h.fajta = QStringLiteral("több néven álló fájl");
  } else if (!van && !(flags & O_CREAT)) {
    h = FajlEredmeny::hiba(ENOENT);
  } else if (const int hh = horogUton(!van ? FajlHivas::Letrehozas : FajlHivas::Nyitas, path, flags)) {
    h = FajlEredmeny::hiba(hh);
  } else {
    const QByteArray p = fajlUt(path);
    do {
      fd = ::open(p.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    // A link put at the name since the question: not followed, and said as what it is.
    if (fd < 0) {
      h = errno == ELOOP ? FajlEredmeny{0, QStringLiteral("link"), {}} : hibaErrno();
    } else if (const Valasz<FajlAdat> a = fajlAdat(fd, QFileInfo(path).fileName(), QFileInfo(path).absoluteFilePath()); !a) {
      h = a.hiba();
    } else if (!a->regularis()) {
      h.fajta = a->fajta();
    } else if (a->linkek > linkek) {
      h.fajta = QStringLiteral("több néven álló fájl");
    }
    // Each refusal after the open closes the descriptor and removes the name where this call
    // created it.
    if (fd >= 0 && !h.ok()) {
      ::close(fd);
      fd = -1;
      if (!van && (flags & O_CREAT)) torles(path);
    }
  }
  if (e) *e = h;
  return fd;
}

// Reads until `n` bytes have come or the file ends; a short read at the end is no error, and
// `olvasott` says how many came; pread leaves the descriptor's offset alone.
FajlEredmeny mindOlvasas(int fd, char* p, qint64 n, qint64 at, qint64& olvasott, const QString& nev) {
  olvasott = 0;
  while (olvasott < n) {
    qint64 hossz = n - olvasott;
    if (const int h = fajlHorog(FajlHivas::Olvasas, nev, hossz, at + olvasott)) return FajlEredmeny::hiba(h);
    const ssize_t r = ::pread(fd, p + olvasott, size_t(n - olvasott), off_t(at + olvasott));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return hibaErrno();
    if (r == 0) break;  // the end of the file
    olvasott += r;
  }
  return {};
}

// A negative `at` writes at the descriptor's current offset with write; otherwise pwrite writes at
// the offsets from `at`.
FajlEredmeny mindIras(int fd, const char* p, qint64 n, qint64 at, const QString& nev, const QString& ut) {
  for (qint64 kesz = 0; kesz < n;) {
    qint64 h = n - kesz;
    if (const int hiba = horogNyitott(FajlHivas::Iras, fd, nev, ut, h, at < 0 ? -1 : at + kesz))
      return FajlEredmeny::hiba(hiba);
    const size_t hossz = size_t(h);
    const ssize_t w = at < 0 ? ::write(fd, p + kesz, hossz) : ::pwrite(fd, p + kesz, hossz, off_t(at + kesz));
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return hibaErrno();
    // A write of zero bytes would repeat forever, so it becomes EIO.
    if (w == 0) return FajlEredmeny::hiba(EIO);
    kesz += w;
  }
  return {};
}

FajlEredmeny fajlSzinkron(int fd, const QString& nev, const QString& ut) {
  qint64 semmi = 0;
  if (const int h = horogNyitott(FajlHivas::Szinkron, fd, nev, ut, semmi, -1)) return FajlEredmeny::hiba(h);
  return ::fsync(fd) == 0 ? FajlEredmeny{} : hibaErrno();
}

// Starts the write-back of the whole file without waiting for it; its result is ignored and no
// hook is asked.
void kiirasInditasa(int fd) { ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }

FajlEredmeny jogBeallitas(int fd, unsigned mod, const QString& nev, const QString& ut) {
  qint64 semmi = 0;
  if (const int h = horogNyitott(FajlHivas::Jogok, fd, nev, ut, semmi, -1)) return FajlEredmeny::hiba(h);
  // The mask keeps the permission bits together with the setuid, setgid and sticky bits.
  return ::fchmod(fd, mode_t(mod & 07777)) == 0 ? FajlEredmeny{} : hibaErrno();
}

FajlEredmeny meretezes(int fd, qint64 hossz, const QString& nev, const QString& ut) {
  qint64 semmi = 0;
  if (const int h = horogNyitott(FajlHivas::Meretezes, fd, nev, ut, semmi, -1)) return FajlEredmeny::hiba(h);
  return ::ftruncate(fd, off_t(hossz)) == 0 ? FajlEredmeny{} : hibaErrno();
}

namespace {
// Opens read-only just to fsync; O_DIRECTORY makes anything but a folder fail, and the callers ask
// the hook beforehand.
FajlEredmeny szinkronUt(const QString& path, int flags) {
  const int fd = ::open(fajlUt(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | flags);
  if (fd < 0) return hibaErrno();
  const FajlEredmeny e = ::fsync(fd) == 0 ? FajlEredmeny{} : hibaErrno();
  ::close(fd);
  return e;
}
}  // namespace

FajlEredmeny fajlSzinkron(const QString& path) {
  qint64 semmi = 0;
  if (const int h = fajlHorog(FajlHivas::Szinkron, QFileInfo(path).fileName(), semmi, -1, QFileInfo(path).absoluteFilePath()))
    return FajlEredmeny::hiba(h);
  return szinkronUt(path, 0);
}

FajlEredmeny mappaSzinkron(const QString& folder) {
  qint64 semmi = 0;
  // The hook gets the folder as given in place of a file name.
  if (const int h = fajlHorog(FajlHivas::MappaSzinkron, folder, semmi, -1, QFileInfo(folder).absoluteFilePath()))
    return FajlEredmeny::hiba(h);
  return szinkronUt(folder, O_DIRECTORY);
}

FajlEredmeny atnevezes(const QString& from, const QString& to) {
  // The hook sees the target, which rename replaces where it already stands.
  if (const int h = horogUton(FajlHivas::Atnevezes, to)) return FajlEredmeny::hiba(h);
  return ::rename(fajlUt(from).constData(), fajlUt(to).constData()) == 0 ? FajlEredmeny{} : hibaErrno();
}

// RENAME_NOREPLACE fails with EEXIST where the target exists; the flag reaches the hook as its
// length, and a file system without renameat2 support fails the call.
FajlEredmeny atnevezesHaSzabad(const QString& from, const QString& to) {
  if (const int h = horogUton(FajlHivas::Atnevezes, to, RENAME_NOREPLACE)) return FajlEredmeny::hiba(h);
  return ::renameat2(AT_FDCWD, fajlUt(from).constData(), AT_FDCWD, fajlUt(to).constData(), RENAME_NOREPLACE) == 0
             ? FajlEredmeny{}
             : hibaErrno();
}

// The target is created exclusively, so an existing one is never overwritten; an open refused for
// a kind comes back as EEXIST.
FajlEredmeny fajlMasolas(const QString& from, const QString& to) {
  FajlEredmeny e;
  const int be = regularisNyitas(from, O_RDONLY, &e);
  if (be < 0) return e.errnum != 0 || !e.fajta.isEmpty() ? e : FajlEredmeny::hiba(EIO);
  const int ki = regularisNyitas(to, O_WRONLY | O_CREAT | O_EXCL, &e);
  if (ki < 0) {
    ::close(be);
    return e.errnum != 0 ? e : FajlEredmeny::hiba(EEXIST);
  }
  const QString nev = QFileInfo(from).fileName();
  QByteArray puffer(1 << 20, Qt::Uninitialized);
  for (qint64 hol = 0;;) {
    qint64 n = 0;
    // Copies in 1 MiB chunks; the loop ends at an empty read, which is the end of the file, or at
    // an error.
    if (e = mindOlvasas(be, puffer.data(), puffer.size(), hol, n, nev); !e || n == 0) break;
    if (e = mindIras(ki, puffer.constData(), n); !e) break;
    hol += n;
  }
  if (e) e = fajlSzinkron(ki);
  ::close(be);
  ::close(ki);
  // After any failure, of reading, writing or fsync, the half-made target is removed.
  if (!e) torles(to);
  return e;
}

// Compares chunk by chunk and stops at the first difference or error; `hibas` says which file an
// error concerns, 0 for `a` and 1 for `b`. A `meret` of 0 gives true without reading anything.
Valasz<bool> azonosTartalom(const QString& a, const QString& b, qint64 meret, int* hibas) {
  FajlEredmeny e;
  if (hibas) *hibas = 0;
  const int fa = regularisNyitas(a, O_RDONLY, &e);
  if (fa < 0) return e;
  if (hibas) *hibas = 1;
  const int fb = regularisNyitas(b, O_RDONLY, &e);
  if (fb < 0) {
    ::close(fa);
    return e;
  }
  constexpr qint64 kDarab = qint64(1) << 20;
  QByteArray ba(kDarab, Qt::Uninitialized), bb(kDarab, Qt::Uninitialized);
  bool azonos = true;
  for (qint64 at = 0; e && azonos && at < meret; at += kDarab) {
    qint64 na = 0, nb = 0;
    if (hibas) *hibas = 0;
    e = mindOlvasas(fa, ba.data(), kDarab, at, na, QFileInfo(a).fileName());
    if (e && hibas) *hibas = 1;
    if (e) e = mindOlvasas(fb, bb.data(), kDarab, at, nb, QFileInfo(b).fileName());
    // An empty read counts as a difference, so a file that ends before `meret` compares unequal.
    azonos = na == nb && std::memcmp(ba.constData(), bb.constData(), size_t(na)) == 0 && na > 0;
  }
  ::close(fa);
  ::close(fb);
  if (!e) return e;
  return azonos;
}

FajlEredmeny mappaLetrehozas(const QString& path) {
  if (const int h = horogUton(FajlHivas::Letrehozas, path)) return FajlEredmeny::hiba(h);
  // 0777 is reduced by the umask.
  return ::mkdir(fajlUt(path).constData(), 0777) == 0 ? FajlEredmeny{} : hibaErrno();
}

// The hook gets the descriptor's open flags as its length; LOCK_NB makes a lock held elsewhere
// fail at once with EWOULDBLOCK instead of waiting.
FajlEredmeny kizaroZar(int fd, const QString& nev, const QString& ut) {
  const int jelzok = ::fcntl(fd, F_GETFL);
  qint64 hossz = jelzok < 0 ? 0 : jelzok;
  if (const int h = horogNyitott(FajlHivas::Zarolas, fd, nev, ut, hossz, -1)) return FajlEredmeny::hiba(h);
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  return rc == 0 ? FajlEredmeny{} : hibaErrno();
}

FajlEredmeny torles(const QString& path) {
  if (const int h = horogUton(FajlHivas::Torles, path)) return FajlEredmeny::hiba(h);
  // A name that is already gone counts as removed.
  return ::unlink(fajlUt(path).constData()) == 0 || errno == ENOENT ? FajlEredmeny{} : hibaErrno();
}

// A null time list sets both times to now, and AT_SYMLINK_NOFOLLOW touches a link itself; the hook
// is asked as Jogok.
FajlEredmeny idoFrissites(const QString& path) {
  if (const int h = horogUton(FajlHivas::Jogok, path)) return FajlEredmeny::hiba(h);
  return ::utimensat(AT_FDCWD, fajlUt(path).constData(), nullptr, AT_SYMLINK_NOFOLLOW) == 0 ? FajlEredmeny{}
                                                                                           : hibaErrno();
}

// link never replaces anything: an existing target fails with EEXIST, so the new name is made
// exclusively.
FajlEredmeny linkeles(const QString& from, const QString& to) {
  if (const int h = horogUton(FajlHivas::Linkeles, to)) return FajlEredmeny::hiba(h);
  return ::link(fajlUt(from).constData(), fajlUt(to).constData()) == 0 ? FajlEredmeny{} : hibaErrno();
}

// Following the /proc/self/fd entry gives `to` as a new name for the file that is open at `fd`.
FajlEredmeny linkelesLeirobol(int fd, const QString& to) {
  if (const int h = horogUton(FajlHivas::Linkeles, to)) return FajlEredmeny::hiba(h);
  const QByteArray sajat = "/proc/self/fd/" + QByteArray::number(fd);
  return ::linkat(AT_FDCWD, sajat.constData(), AT_FDCWD, fajlUt(to).constData(), AT_SYMLINK_FOLLOW) == 0
             ? FajlEredmeny{}
             : hibaErrno();
}

// Without O_TRUNC in `flags`, writing over a longer file leaves its tail behind; an open refused
// for a kind is reported as EEXIST.
FajlEredmeny fajlIras(const QString& path, const QByteArray& bytes, int flags) {
  FajlEredmeny e;
  const int fd = regularisNyitas(path, O_WRONLY | O_CREAT | flags, &e);
  if (fd < 0) return e.errnum != 0 ? e : FajlEredmeny::hiba(EEXIST);
  e = mindIras(fd, bytes.constData(), bytes.size());
  if (e) e = fajlSzinkron(fd);
  ::close(fd);
  return e;
}

FajlEredmeny naploIras(const QString& path, const QByteArray& tartalom, bool uj) {
  FajlEredmeny e = fajlIras(path, tartalom, uj ? O_EXCL : O_TRUNC);
  // With `uj`, EEXIST means a journal already stood at the name.
  const bool sajat = e.errnum != EEXIST;  // a journal found at the name is not ours to remove
  // Syncing the folder makes the new name itself last, not just the file's content.
  if (e) e = mappaSzinkron(QFileInfo(path).absolutePath());
  if (!e && sajat) torles(path);
  return e;
}

// A missing file reads as empty, with no error; a longer file is cut at `max` bytes without any
// error.
std::optional<QByteArray> regularisOlvasas(const QString& path, qint64 max, FajlEredmeny* e) {
  FajlEredmeny h;
  const int fd = regularisNyitas(path, O_RDONLY, &h);
  if (e) *e = h;
  if (fd < 0) {
    if (h.errnum != ENOENT) return std::nullopt;
    if (e) *e = {};
    return QByteArray();
  }
  QByteArray out(max, '\0');
  qint64 n = 0;
  h = mindOlvasas(fd, out.data(), max, 0, n, QFileInfo(path).fileName());
  ::close(fd);
  if (e) *e = h;
  if (!h) return std::nullopt;
  out.truncate(n);
  return out;
}
