#pragma once
// The check every writer of the payer files runs before it writes, telling the user why not.
#include <QString>

#include "common/platform.h"
#include "payerwindows/foablak.h"

// True when the payer files may be written in this run; else shows why and returns false.
// Every writer of nevek1.dat and kozl3sor.dat asks before it writes. They may not be written
// when nevek1.dat could not be read at start-up (`nevekHiba`), nor while an earlier change of
// the pair stays unfinished (one that can be finished is finished here).
// Nor while the list was read short (`listaHiba`: a payer could not be read). Nor, unless the
// change replaces the payer file whole (`EgeszFajl`: the conversion of the previous version's
// file, the deletion of the database), while nevek1.dat is no whole number of current records.
enum class FizetoValtozas { Rekordok, EgeszFajl };
bool fizetoIrhato(const Platform& platform, const QString* nevekHiba, const QString* listaHiba = nullptr,
                  FizetoValtozas valtozas = FizetoValtozas::Rekordok);
// Why the payer files may not be written now, as fizetoIrhato says it, without saying it; empty
// when they may.
QString fizetoIrasTiltas(const Platform& platform, const QString* nevekHiba, const QString* listaHiba = nullptr,
                         FizetoValtozas valtozas = FizetoValtozas::Rekordok);
bool fizetoIrhato(const Platform& platform, const FizetoAllapot& allapot);

// Before a change made from the current payer's row (the amounts, a modify, a deletion), with
// `rekord` the bytes of record AktualisRekord as read for the change (none: the file ends before
// it): true when it still holds the payer the row showed, or when the current payer was not
// chosen from a row. Otherwise the change writes nothing: this says that the list changed since
// it was read, has it read again (FoAblak::fizetokValtoztak) and returns false.
bool sorFizetojeMeg(const Platform& platform, const FizetoAllapot& allapot, const FoAblak& ablak,
                    const QByteArray* rekord);
// Another payer than the one row `sor` showed stands in its record now (or none): no payer is
// current, the list is read again (FoAblak::fizetokValtoztak) and the user is told; `iras`: a
// change was refused, else a row click filled nothing.
void masikFizetoAll(const Platform& platform, const FoAblak& ablak, const ListaFizeto& sor, bool iras);
