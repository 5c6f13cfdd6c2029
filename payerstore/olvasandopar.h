#pragma once
// Which files of the folder hold the payer pair for whatever shows, prints or exports payers
// (FizetoPar): the pair itself, once an unfinished change is finished or undone. While it stays
// unfinished (a rename fails again), the pair as it was before the change: its backups, so that
// no payer is ever read with a notice not its own.
#include <QString>

#include "common/fajlmuvelet.h"

// Names of files in the folder; an empty name stands for a file that did not exist then (no
// records).
struct OlvasottPar {
  QString nevek, kozl;
  // A question about the change's files failed: which files hold the pair is not known, and
  // every read fails with this.
  FajlEredmeny hiba;
};
OlvasottPar olvasandoPar(const QString& folder);
