/*
 * Computes XXH3 128-bit digests as hex text. Kivonat holds a streaming state, reset when it is
 * built and fed in pieces by hozzaad. fajlKivonat feeds it a whole open file, and fajlKivonatUton
 * opens the file, digests it and closes it.
 */
#include "common/kivonat.h"

#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>
#include <xxhash.h>

struct Kivonat::Allapot {
  XXH3_state_t* s = XXH3_createState();
  ~Allapot() { XXH3_freeState(s); }
};

Kivonat::Kivonat() : a_(std::make_unique<Allapot>()) { XXH3_128bits_reset(a_->s); }
Kivonat::~Kivonat() = default;

void Kivonat::hozzaad(const char* p, qint64 n) {
  if (n > 0) XXH3_128bits_update(a_->s, p, size_t(n));
}

QByteArray Kivonat::eredmeny() const {
  XXH128_canonical_t c;
  XXH128_canonicalFromHash(&c, XXH3_128bits_digest(a_->s));
  // The canonical form fixes the byte order, and toHex writes lowercase digits, the form
  // kivonatAlaku accepts.
  return QByteArray(reinterpret_cast<const char*>(c.digest), sizeof c.digest).toHex();
}

Valasz<QByteArray> fajlKivonat(int fd, const QString& nev) {
  Kivonat k;
  QByteArray b(1 << 20, Qt::Uninitialized);
  for (qint64 at = 0;;) {
    qint64 n = 0;
    if (const FajlEredmeny e = mindOlvasas(fd, b.data(), b.size(), at, n, nev); !e) return e;
    // A read of zero bytes marks the file's end.
    if (n == 0) break;
    k.hozzaad(b.constData(), n);
    at += n;
  }
  return k.eredmeny();
}

Valasz<QByteArray> fajlKivonatUton(const QString& path, quint64 linkek) {
  FajlEredmeny e;
  const int fd = linkNelkulNyitas(path, O_RDONLY, &e, linkek);
  if (fd < 0) return e;
  const Valasz<QByteArray> k = fajlKivonat(fd, QFileInfo(path).fileName());
  ::close(fd);
  return k;
}

bool kivonatAlaku(const QByteArray& s) {
  if (s.size() != 32) return false;
  for (const char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}
