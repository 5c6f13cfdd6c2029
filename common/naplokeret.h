#pragma once
// The framing every journal of the program shares: a header line naming its kind and version, a
// body, the SHA-256 of the header and the body in hex, and an end mark. A journal torn anywhere
// (a power loss while it was written) fails its checksum or lacks its end mark and is never
// followed. Journals of some kinds written by earlier versions carry no checksum; they are still
// read.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include "common/fajlmuvelet.h"

// One kind of journal: its header line (with the newline) and whether it carries the checksum.
struct NaploFajta {
  QByteArray fejlec;
  bool ellenorzott = true;
};
QByteArray naploKeret(const QByteArray& fejlec, const QByteArray& torzs);
// The body of a whole journal of one of `fajtak`, with the index of its kind; nothing for a torn
// or foreign one.
struct NaploTorzs {
  int fajta = -1;
  QByteArray torzs;
};
std::optional<NaploTorzs> naploKeretbol(const QByteArray& b, const QList<NaploFajta>& fajtak);
// A journal's bytes: empty when nothing stands at `path`; nothing when something else than a
// regular file stands there (no journal of ours) or it cannot be read (`olvashatatlan` then says
// why: a journal that cannot be read is never taken for a torn one).
std::optional<QByteArray> naploBeolvasas(const QString& path, FajlEredmeny* olvashatatlan = nullptr);
// A plain name of a file in the journal's folder (no path, no "." or "..").
bool simaFajlnev(const QString& n);
