#pragma once
// The recovery of changes in place: a journal that remains names a change that may be half
// written (common/helybeniras.h). It is rolled back, the old bytes and lengths put back and
// flushed, and goes; at start-up for every record file of the folder, and before a file is
// opened or replaced.
#include <QString>
#include <QStringList>

#include "common/fajlmuvelet.h"
#include "common/helybennaplo.h"
#include "common/helybenvisszairas.h"

// Follows the journal at `naplo`, when one stands: rolls its change back and removes it (a torn
// journal was never followed by a write: it only goes). `sajatok`: the files whose records it
// may hold. `tartos`: the removal must reach the disk with its folder. The journal stays when it
// cannot be read, a file cannot be put back or the journal cannot be removed; and, untouched with
// its files, when it is not the program's own, its files are not the ones it was written for, or
// it is whole but its body cannot be read as a journal (`idegen`). `hossz`: the record length of
// the first of `sajatok` where the caller opened that file itself.
struct HelybenKovetes {
  bool visszavonva = false;  // old bytes were put back
  QStringList visszaallitott;  // then the files the journal holds records of, in its order
  FajlEredmeny olvasas;      // the journal (or a file it names) could not be asked for or read
  bool naploKerdes = false;  // it was the journal itself: whether one stands is not known
  VisszairasHibak fajlok;          // the files that could not be put back
  FajlEredmeny torles;       // the journal could not be removed (or its removal flushed)
  QString idegen;            // why the journal is not followed (it stays; nothing to undo)
  bool ok() const { return olvasas.ok() && fajlok.isEmpty() && torles.ok(); }
  // The first reason the journal stays.
  FajlEredmeny hiba() const;
};
HelybenKovetes helybenKovetes(const QString& naplo, const QStringList& sajatok, bool tartos,
                              const RegiParFormatum* par = nullptr, int hossz = 0);

// Rolls back the change in place of file `fajl` (a name in `folder`) whose journal remains. True
// when no journal stays; `visszavonva` then tells whether one was followed. False, with the
// reason (`hiba`), when it could not be rolled back or removed.
// A journal that is not followed stays and counts as none here. `hossz`: the record length of
// `fajl`, where the caller opens it with one.
bool helybenVisszavonas(const QString& folder, const QString& fajl, FajlEredmeny* hiba = nullptr,
                        bool* visszavonva = nullptr, int hossz = 0);
// Before a rename replaces the file at `path`: its change in place whose journal remains is
// rolled back and the folder flushed (also where no journal stands now), so that no journal can
// come back onto the file that replaces it. False, with the reason, when that failed. `mappaIs`
// false: the caller flushes the folder itself before its rename.
[[nodiscard]] bool helybenLezaras(const QString& path, FajlEredmeny* hiba, bool mappaIs = true);

// Start-up: every change in place in `folder` whose journal remains is rolled back. What the
// user is to be told once (empty: nothing was rolled back), `sikertelen` the files whose
// rollback failed. The journals are found by listing the folder; a listing that fails is said.
QString helybenIrasokVisszavonasa(const QString& folder, QStringList* sikertelen = nullptr);
