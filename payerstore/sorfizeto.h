#pragma once
// What a row of the payer list showed of its payer, and the check a change made from that row
// runs before it writes. Where the folder's lock does not reach between computers (sshfs, a
// desktop's SMB share through gvfs), another program may change the payer files under a list
// read earlier: after its deletion every later payer moves one record number down, and a row's
// record number names another payer.
#include <QByteArray>
#include <QString>

#include <cstdint>

struct ListaFizeto {
  int32_t n = 0;     // the row's record number; 0: no row
  QString nev, cim;  // the name and the address line the row showed
  QByteArray rekord;  // the payer's record as the click read it (empty: not read)
};

// The row the list shows of the payer record `rekord` (its stored bytes) under number n, with
// the record itself.
ListaFizeto listaFizeto(int32_t n, const QByteArray& rekord);
// Whether `rekord`, the bytes of record `sor.n` as the file holds them now, is still the payer
// the row showed: the whole record as read (two payers of one name and address differ in their
// second name line or identifier), or, where none was read, the same name and address line.
bool sorFizetoje(const ListaFizeto& sor, const QByteArray& rekord);
// A number that tells payer records apart by what their row does not show but the amounts
// (which change in place): the second name line, the identifier, the deadline and the foreign
// flag. With the row's texts it tells two payers of one name and address apart.
uint32_t fizetoJegy(const char* rekord);
