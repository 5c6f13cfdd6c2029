/*
 * Frames a journal as header, body, the hex SHA-256 of header and body, a newline and an end mark,
 * and takes a framed journal apart again. When taken apart, the kind is chosen by its header, the
 * end mark is required, and checked kinds must match their checksum. Reads pass a 1 MiB limit to
 * regularisOlvasas.
 */
#include "common/naplokeret.h"

#include <QCryptographicHash>

namespace {

const QByteArray kVege = "VEGE\n";
constexpr int kHashHossz = 64;  // SHA-256 in hex
constexpr qint64 kNaploMax = 1 << 20;

}  // namespace

QByteArray naploKeret(const QByteArray& fejlec, const QByteArray& torzs) {
  const QByteArray t = fejlec + torzs;
  return t + QCryptographicHash::hash(t, QCryptographicHash::Sha256).toHex() + '\n' + kVege;
}

std::optional<NaploTorzs> naploKeretbol(const QByteArray& b, const QList<NaploFajta>& fajtak) {
  for (int i = 0; i < fajtak.size(); ++i) {
    const QByteArray& fejlec = fajtak[i].fejlec;
    // The first kind whose header matches decides: a later failure returns nothing rather than
    // trying another kind.
    if (!b.startsWith(fejlec)) continue;
    if (!b.endsWith(kVege)) return std::nullopt;
    qsizetype vege = b.size() - kVege.size();
    if (fajtak[i].ellenorzott) {
      // With a 6-byte header and a 3-byte body, the size is 79 and vege becomes 79 - 5 - 65 = 9.
      // Then b[73] must be '\n' and the hash of the first 9 bytes must equal b.mid(9, 64).
      vege -= kHashHossz + 1;
      if (vege < fejlec.size() || b[vege + kHashHossz] != '\n' ||
          QCryptographicHash::hash(b.left(vege), QCryptographicHash::Sha256).toHex() != b.mid(vege, kHashHossz))
        return std::nullopt;
    }
    if (vege < fejlec.size()) return std::nullopt;
    return NaploTorzs{i, b.mid(fejlec.size(), vege - fejlec.size())};
  }
  return std::nullopt;
}

std::optional<QByteArray> naploBeolvasas(const QString& path, FajlEredmeny* olvashatatlan) {
  FajlEredmeny e;
  std::optional<QByteArray> b = regularisOlvasas(path, kNaploMax, &e);
  if (olvashatatlan) *olvashatatlan = e.fajta.isEmpty() ? e : FajlEredmeny{};
  return b;
}

bool simaFajlnev(const QString& n) { return !n.isEmpty() && !n.contains('/') && n != "." && n != ".."; }
