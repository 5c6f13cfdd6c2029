#include "payerstore/sorfizeto.h"

#include "payerstore/fizetotar.h"

ListaFizeto listaFizeto(int32_t n, const QByteArray& rekord) {
  const auto [nev, cim] = FizetoTar::sorSzovegei(rekord);
  return {n, nev, cim};
}

bool sorFizetoje(const ListaFizeto& sor, const QByteArray& rekord) {
  const ListaFizeto most = listaFizeto(sor.n, rekord);
  return most.nev == sor.nev && most.cim == sor.cim;
}
