#pragma once
// A claimed file of the watched folder in the payer swap's journal (the journal's source file,
// payerstore/atvettforras.h): how the journal names it, and whether the file a journal names is
// one the import claims, a "*.csv.importalas" in the watched folder that Set.dat names, resolved
// against the program folder. The payer store asks; the answers are the import's, which claims
// the files.
#include <QString>

#include "common/fajlmuvelet.h"

// How a journal in `folder` names the claimed file at the absolute path `ut`: by its name where
// it stands in the watched folder that Set.dat names; any other (or where that cannot be told)
// by its path, as earlier versions did.
QString atvetelNaploNeve(const QString& folder, const QString& ut);
// Why `forras`, as a journal in `folder` names it, is not a claimed file of the watched folder
// (empty: it is, and `ut` gets its absolute path): a name alone stands in the watched folder,
// a path must lie there. A question that fails (Set.dat's read too) is its error.
Valasz<QString> atvetelIdegen(const QString& folder, const QString& forras, QString& ut);

// Hands both to the payer store (atvetelKerdesekBeallitasa). Every program that includes this
// header has them set before main runs: the start-up's recovery, the imports and the deletion of
// the database include it, and so do tests of the swap of a claimed file.
bool atvetelKerdesekBekotese();
inline const bool kAtvetelKerdesekBekotve = atvetelKerdesekBekotese();
