#include "payerstore/sorfizeto.h"

#include <QHashFunctions>

#include "payerstore/fizetotar.h"
#include "payerstore/nevekrekord.h"

ListaFizeto listaFizeto(int32_t n, const QByteArray& rekord) {
  const auto [nev, cim] = FizetoTar::sorSzovegei(rekord);
  return {n, nev, cim, rekord};
}

bool sorFizetoje(const ListaFizeto& sor, const QByteArray& rekord) {
  if (!sor.rekord.isEmpty()) return sor.rekord == rekord;
  const ListaFizeto most = listaFizeto(sor.n, rekord);
  return most.nev == sor.nev && most.cim == sor.cim;
}

uint32_t fizetoJegy(const char* rekord) {
  using R = NevekRekord;
  constexpr int vege = R::OsszegekAt + R::OsszegekWidth;
  const size_t h = qHashBits(rekord, R::OsszegekAt, 0);
  return uint32_t(qHashBits(rekord + vege, R::Length - vege, h));
}
