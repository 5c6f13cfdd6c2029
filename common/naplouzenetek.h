#pragma once
// The sentences the journals' recovery says to the user, in Hungarian: a change in place rolled
// back or not, a journal left unfollowed, a journal that could not be asked about.
#include <QString>

#include "common/fajlmuvelet.h"

// A journal that stays unfollowed: which, and why (a reason of common/helybenigazolas.h, or of
// the swap's own proof).
QString naploIdegenUzenet(const QString& naplo, const QString& miert);
// Whether a journal stands at `naplo` could not be asked, or it could not be read.
QString naploNemVizsgalhatoUzenet(const QString& naplo, const FajlEredmeny& hiba);
// The sentences of one file's rollback: done, or not possible (with the reason).
QString helybenVisszavonvaUzenet(const QString& fajl);
QString helybenNemVonhatoVisszaUzenet(const QString& fajl, const FajlEredmeny& hiba);
// Said after an unfollowed journal of `fajl`: its name stays taken, so the file's next change in
// place cannot journal itself.
QString helybenNemModosithatoUzenet(const QString& fajl);
// The program folder could not be listed, so the journals of changes in place were not found.
QString helybenNaplokNemKereshetokUzenet(const FajlEredmeny& lista);
