#pragma once
// The digest of a file the program writes (XXH3, 128 bits, in hex): taken from the bytes as they
// are written, and again from the file as it stands, it tells whether a file at a name still is
// the one the program wrote there.
#include <QByteArray>
#include <QString>

#include <memory>

#include "common/fajlmuvelet.h"

class Kivonat {
 public:
  Kivonat();
  ~Kivonat();
  Kivonat(const Kivonat&) = delete;
  Kivonat& operator=(const Kivonat&) = delete;
  void hozzaad(const char* p, qint64 n);
  // 32 hex digits.
  QByteArray eredmeny() const;

 private:
  struct Allapot;
  std::unique_ptr<Allapot> a_;
};

// The digest of the whole open file, read through the file layer (named `nev`). A failed read is
// its error.
[[nodiscard]] Valasz<QByteArray> fajlKivonat(int fd, const QString& nev);

// The digest of the regular file at `path`, opened without following a link and refused where it
// has more than `linkek` names (linkNelkulNyitas). A file that is not there is ENOENT.
[[nodiscard]] Valasz<QByteArray> fajlKivonatUton(const QString& path, quint64 linkek = 1);

// Whether `s` is a digest as eredmeny() writes it.
bool kivonatAlaku(const QByteArray& s);
