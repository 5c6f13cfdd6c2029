#pragma once
// The names the program gives the files of a swap of the payer pair, exactly and in their case:
// the new files, the backups of the files they replace, and the second name a new file or a
// backup takes on its way to its target. No two changes share them; start-up removes those no
// journal names (payerstore/cseretakaritas.h), and a journal naming other files is not followed.
#include <QString>

// Fresh temporary names for the two new files of one change ("nevx-<tag>.dat",
// "xxkoz-<tag>.dat"): no two changes share them, and start-up removes those no journal names.
struct CsereNevek {
  QString nevek, kozl;
};
CsereNevek ujCsereNevek();

// A change's tag: the process number and eight hex digits.
QString csereJel();
// The backup name of the file `fajl` (0: nevek1.dat, 1: kozl3sor.dat) in the change `jel`
// ("nevek1-<tag>.bak").
QString csereMentesNeve(int fajl, const QString& jel);

// The second name a backup goes back under, in an undo, and a new file goes to its target under.
inline const QString kKoztesUtotag = QStringLiteral(".vissza");

// Whether `nev` is a name the program gives a file of a change for the file `fajl` (0: the payer
// file, 1: the notice file): a new file (also the fixed names of earlier versions), a backup, or
// the second name of either.
enum class Sajat { Uj, Mentes, Koztes };
bool sajatNev(const QString& nev, int fajl, Sajat mi);
