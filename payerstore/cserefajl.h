#pragma once
// What the swap of the payer pair and its recovery ask of and do to a file, beyond the file
// layer's own calls: whether a regular file stands at a name, the first of several questions that
// failed, a second name of a file.
#include <QString>

#include "common/fajlmuvelet.h"

// Whether a regular file stands at `path` (links followed); a failed question is its error.
inline Valasz<bool> regularis(const QString& path) {
  const Valasz<FajlAdat> a = fajlAdat(path);
  if (!a) return a.hiba();
  return a->regularis();
}

// The first failed question of a recovery or a change: it stops there, and says why.
struct CsereKerdes {
  FajlEredmeny hiba;
  template <class T>
  T operator()(const Valasz<T>& v, T hibaEseten = T{}) {
    if (v) return *v;
    if (hiba.ok()) hiba = v.hiba();
    return hibaEseten;
  }
  bool ok() const { return hiba.ok(); }
};

// A second name of the file `from` at `to`: a hard link, or a copy where no link can be made.
inline FajlEredmeny masodikNev(const QString& from, const QString& to) {
  if (linkeles(from, to)) return {};
  return fajlMasolas(from, to);
}
