#pragma once
// A swap's source file: a file of the watched folder that the import claimed (renamed to its name
// followed by kAtvetelUtotag) before its change, and that goes with the change: removed once the
// change is made, left in place when it is undone. Which folder is watched is the exchange's
// knowledge: the payer store asks it through AtvetelKerdesek, which the exchange sets
// (exchange/atvetelnaplo.h), and never reads the settings itself.
#include <QString>

#include <optional>

#include "common/fajlmuvelet.h"

// A change's source file is claimed (renamed to its name followed by this) before the change.
inline const QString kAtvetelUtotag = QStringLiteral(".importalas");

// The questions about a source file, answered by the code that claims such files.
struct AtvetelKerdesek {
  // How a journal in `folder` names the source file at the absolute path `ut`: by its name where
  // it stands in the watched folder, so that the journal is followed wherever the program folder
  // and a watched folder inside it have moved; any other (or where that cannot be told) by its
  // path.
  QString (*naploNev)(const QString& folder, const QString& ut) = nullptr;
  // Why `forras`, as a journal in `folder` names it, is not a claimed file of the watched folder
  // (empty: it is, and `ut` gets its absolute path). A question that fails is its error.
  Valasz<QString> (*idegen)(const QString& folder, const QString& forras, QString& ut) = nullptr;
};
// Set once, before the first change or recovery of the pair. Without them a source file is named
// by its path, and no journal that names one is followed.
void atvetelKerdesekBeallitasa(const AtvetelKerdesek& k);

// The questions as set.
QString forrasNaploNeve(const QString& folder, const QString& ut);
Valasz<QString> forrasIdegen(const QString& folder, const QString& forras, QString& ut);

// The last step of a made change for its source file at `forras`: it goes, durably. Why it stays
// (it cannot be asked about or removed, or it stands again under its unclaimed name), or nothing.
std::optional<QString> forrasTorlese(const QString& forras);
