#pragma once
// The sentences the swap of the payer pair and its recovery say to the user, in Hungarian.
#include <QString>

#include "common/fajlmuvelet.h"

// ---- Said with every message of a change that stays unfinished ----

// `uzenet`, then that the payer files are not changed while it stays so: every writer of the
// pair runs the recovery first and changes nothing while a journal stays or cannot be asked
// about; once the recovery gets through, the pair changes again.
QString amigFuggoben(const QString& uzenet);
// `uzenet`, then that the change is finished at the next start.
QString kovetkezoInditaskor(const QString& uzenet);

// ---- The swap ----

// The new files could not be made durable: `ok` is ": " and the system's reason, or empty.
QString ujFajlokNemIrhatokUzenet(const QString& nevek, const QString& kozl, const QString& ok);
// Before the journal: the folder could not be flushed; the pair could not be prepared (`miert`,
// a reason); the journal could not be written (`miert`, the system's reason or empty).
QString mappaNemIrhatoUzenet(const QString& miert);
QString parNemCserelhetoUzenet(const QString& miert);
QString csereNaploNemIrhatoUzenet(const QString& miert);
// The file `fajl` could not be replaced by its rename.
QString fajlNemCserelhetoUzenet(const QString& fajl, const FajlEredmeny& e);
// After a failed first rename whose undo could not be made durable: what the disk holds is not
// known, and the next start finishes or undoes the change.
QString lemezAllapotIsmeretlenUzenet(const FajlEredmeny& e);
// The notice file's rename failed after the payer file's: the next start finishes the change.
QString masodikAtnevezesHibaUzenet(const FajlEredmeny& e);
// Both files were replaced, but their folder could not be flushed.
QString csereMappaSzinkronHibaUzenet(const FajlEredmeny& e);

// ---- The source file of a made change ----

// The change is made, but its source file could not be asked about, or (`torles`) removed.
QString forrasMaradtUzenet(const QString& forras, bool torles, const FajlEredmeny& e);
// The change is made, but its source file stands again under its unclaimed name `eredeti`.
QString forrasIsmetAllUzenet(const QString& eredeti);

// ---- The recovery ----

// A roll forward whose renames failed; one whose renames are made but whose folder could not be
// flushed.
QString atnevezesNemFejezhetoBeUzenet(const FajlEredmeny& e);
QString befejezesMappaHibaUzenet(const FajlEredmeny& m);
// An undo whose backups could not be put back (`miert`); an undo made.
QString visszavonasNemLehetsegesUzenet(const QString& miert);
QString visszavonvaUzenet();
// The program folder could not be listed for a change's leftovers.
QString maradekokNemKereshetokUzenet(const FajlEredmeny& lista);
// The files of a change could not be asked about: neither finished nor undone now.
QString fajlokNemVizsgalhatokUzenet(const FajlEredmeny& e);
// A payer's save in place was undone.
QString mentesVisszavonvaUzenet();
