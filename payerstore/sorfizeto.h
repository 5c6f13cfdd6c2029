#pragma once
// What a row of the payer list showed of its payer, and the check a change made from that row
// runs before it writes. Where the folder's lock does not reach between computers (sshfs, a
// desktop's SMB share through gvfs), another program may change the payer files under a list
// read earlier: after its deletion every later payer moves one record number down, and a row's
// record number names another payer.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

struct ListaFizeto {
  int32_t n = 0;     // the row's record number; 0: no row
  QString nev, cim;  // the name and the address line the row showed
  QByteArray rekord;  // the payer's record as the click read it (empty: not read)
  // What a list read from the file knew of the payer beyond what the row shows (fizetoJegy of
  // its record then); none: nothing.
  std::optional<uint32_t> jegy = std::nullopt;
};

// The row the list shows of the payer record `rekord` (its stored bytes) under number n, with
// the record itself.
ListaFizeto listaFizeto(int32_t n, const QByteArray& rekord);
// Whether `rekord`, the bytes of record `sor.n` as the file holds them now, is still the payer
// the row showed: the whole record as read (two payers of one name and address differ in their
// second name line or identifier), or, where none was read, the same name and address line (and
// the same fizetoJegy, where the list knew it).
bool sorFizetoje(const ListaFizeto& sor, const QByteArray& rekord);
// The row check, run by every change and every print that takes a payer from a list row, right
// before it uses the record: whether record `n`, as just read for it (`rekord`; none: the file
// ends before it), holds another payer than the row `sor` showed (sorFizetoje). Only the row of
// that record is checked: no row, or a row of another number (0: none), finds nothing.
bool masFizetoASoron(const ListaFizeto* sor, int32_t n, const QByteArray* rekord);
// A number that tells payer records apart by what their row does not show but the amounts
// (which change in place): the second name line, the identifier, the deadline and the foreign
// flag. With the row's texts it tells two payers of one name and address apart.
uint32_t fizetoJegy(const char* rekord);
