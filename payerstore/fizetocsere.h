#pragma once
// Journalled swap of the payer pair. Every change that replaces both payer files goes through
// it: deleting a payer, the CSV import (append and replace), the deletion of the database.
// nevek1.dat and kozl3sor.dat then stay paired through a crash at any point: the journal
// (payerstore/cserenaplo.h) decides at the next start whether the change is finished (roll
// forward) or undone (roll back; payerstore/cserehelyreallitas.h).
//
// A change writes its new files under temporary names of its own (ujCsereNevek), keeps the
// files it replaces under backup names until it is finished, and may name a source file (a
// claimed CSV of the watched folder, payerstore/atvettforras.h) that goes with it: removed once
// the change is complete, left in place when it is undone. Writers run fizetoParHelyreallitas
// before they read the pair, so that an unfinished earlier change is completed first; readers
// read the files that olvasandoPar (payerstore/olvasandopar.h) names.
#include <QByteArray>
#include <QString>

#include <functional>

enum class CsereAllapot {
  Kesz,                 // both files replaced
  Valtozatlan,          // nothing changed; the new files are removed
  KovetkezoInditaskor,  // the journal stands: the change is made and is finished at the next start
};
struct CsereEredmeny {
  CsereAllapot allapot = CsereAllapot::Valtozatlan;
  QString uzenet;  // Hungarian reason for Valtozatlan and KovetkezoInditaskor
  // True when the change counts as made (now or at the next start).
  bool megtortent() const { return allapot != CsereAllapot::Valtozatlan; }
};

// The steps of a swap, in order. Tests hand in a hook that is called before each step: it may
// end the process there (a crash) or return false, which makes the step fail.
enum class CsereLepes { Iras, Flush, Naplo, Atnevezes1, Atnevezes2, NaploTorles };
using CsereHorog = std::function<bool(CsereLepes)>;

// Replaces nevek1.dat and kozl3sor.dat together. `ujNevek` and `ujKozl` are files in `folder`
// that the caller has written completely. Flushes them, links the files they replace to backup
// names, flushes the folder (so no journal names a file whose name a power loss could take),
// writes and flushes a journal naming the renames (with the sizes of the new files, the
// backups and `forras`), renames both over the originals, removes `forras` (empty for none),
// the backups and the journal. `forras` is a claimed file of the watched folder: the journal
// names it as the code that claimed it says (by its name there, so that it is followed also once
// the program folder, with a watched folder inside it, was copied or moved). On failure before
// the journal is written both originals are untouched and the new files are removed.
// `kivonatok`: the digests of the two new files (Kivonat, common/kivonat.h) taken while they were
// written; without them they are read from the files. The journal records them: a recovery
// renames or deletes a file only where its content is the one the digest names.
CsereEredmeny fizetoParCsere(const QString& folder, const QString& ujNevek, const QString& ujKozl,
                             const CsereHorog& horog = {}, const QString& forras = {},
                             const QByteArray* kivonatok = nullptr);

// Writes `nevek` and `kozl` under fresh temporary names and swaps them in as above
// (payerstore/ujpar.h).
CsereEredmeny fizetoParIras(const QString& folder, const QByteArray& nevek, const QByteArray& kozl,
                            const CsereHorog& horog = {}, const QString& forras = {});
