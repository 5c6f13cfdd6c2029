/*
 * Turns a payer record into the list row it shows, and checks before a change uses record n that
 * it still holds the payer its row showed. The check compares the whole record when one was read,
 * and otherwise compares the shown texts after a fizetoJegy test. fizetoJegy hashes only the
 * second name line and everything after the amounts.
 */
#include "payerstore/sorfizeto.h"

#include <cstring>

#include "payerstore/fizetotar.h"
#include "payerstore/nevekrekord.h"

ListaFizeto listaFizeto(int32_t n, const QByteArray& rekord) {
  const auto [nev, cim] = FizetoTar::sorSzovegei(rekord);
  return {n, nev, cim, rekord};
}

bool sorFizetoje(const ListaFizeto& sor, const QByteArray& rekord) {
  if (!sor.rekord.isEmpty()) return sor.rekord == rekord;
  if (sor.jegy && *sor.jegy != fizetoJegy(rekord.constData())) return false;
  const ListaFizeto most = listaFizeto(sor.n, rekord);
  return most.nev == sor.nev && most.cim == sor.cim;
}

bool masFizetoASoron(const ListaFizeto* sor, int32_t n, const QByteArray* rekord) {
  if (!sor || sor->n == 0 || sor->n != n) return false;
  return !rekord || !sorFizetoje(*sor, *rekord);
}

namespace {
// Mixes the `n` bytes at `p` (a multiple of 4) into `h`, eight at a time.
uint64_t kever(uint64_t h, const char* p, int n) {
  auto lepes = [&h](uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
  };
  int i = 0;
  // Example: with n = 36 this loop takes four 8-byte words (bytes 0..31) and stops at i = 32, so
  // the tail step below takes the last 4 bytes; that is why n must be a multiple of 4.
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    lepes(w);
  }
  if (i < n) {
    uint32_t w;
    std::memcpy(&w, p + i, 4);
    lepes(w);
  }
  return h;
}
}  // namespace

uint32_t fizetoJegy(const char* rekord) {
  using R = NevekRekord;
  // The second name line, then the identifier, the deadline and the foreign flag: 36 + 60 bytes.
  constexpr int nev2At = R::NevAt + R::NevWidth, nev2Width = 36, vege = R::OsszegekAt + R::OsszegekWidth;
  static_assert(nev2Width % 4 == 0 && (R::Length - vege) % 4 == 0);
  const uint64_t h = kever(kever(0x243F6A8885A308D3ULL, rekord + nev2At, nev2Width), rekord + vege, R::Length - vege);
  return uint32_t(h ^ (h >> 32));
}
