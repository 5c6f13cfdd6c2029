#pragma once
// A change in place, written: the steps that make a save of records in place all or nothing, also
// under a power loss. Before the first byte changes, its journal (common/helybennaplo.h) holds the
// old and the new bytes of every record and the files' old lengths, whole on the disk with its
// folder entry; it goes once every record is flushed. One that remains after a crash is rolled
// back by the recovery (common/helybenhelyreallitas.h).
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

#include "common/fajlmuvelet.h"
#include "common/helybenvisszairas.h"

// What a save left on the disk.
enum class MentesAllapot {
  Kesz,         // the new records are written and flushed to the disk
  Valtozatlan,  // the files hold what they held before
  Bizonytalan,  // the files hold the new records, but the disk reported an error flushing them
  Reszben,      // the files hold part of the new records: they may be damaged
};

// One record of a change in place: the bytes `uj` at offset `at` of the open file `fd` (named
// `nev` to the file hook and the messages, at path `ut`). A file that ends before `at` is first
// filled up to it with `kitoltes`, one blank record repeated on the record boundaries (zeros
// when empty).
struct HelybenCel {
  int fd = -1;
  QString nev, ut;
  qint64 at = 0;
  QByteArray uj, kitoltes;
};
// The steps of a change in place. A test's hook is called before the journal is written
// (Naplo, -1), before each record is written (Iras, its index) and before the journal goes
// (Lezaras, -1); false makes that step fail.
enum class HelybenLepes { Olvasas, Naplo, Iras, Szinkron, Lezaras, MappaSzinkron };
using HelybenHorog = std::function<bool(HelybenLepes, int)>;
struct HelybenIrasEredmeny {
  MentesAllapot allapot = MentesAllapot::Kesz;  // what the files hold, all together
  HelybenLepes lepes = HelybenLepes::Olvasas;   // the step that failed
  int tetel = -1;                               // its record's index (-1: the journal's step)
  FajlEredmeny hiba;                            // why (ok: the hook made it fail)
  VisszairasHibak visszairas;  // the files whose old bytes could not be put back
  bool naploMarad = false;     // the journal stays: the next start rolls the change back
  // After an undo that failed, what each record's place holds: the old bytes (Valtozatlan),
  // the new ones (Bizonytalan) or neither (Reszben).
  QList<MentesAllapot> tetelek;
};
// Writes the records as one change in place, all or nothing, also under a power loss: their old
// bytes and their files' lengths are read (nothing is written when they cannot be), the journal
// at `naplo` (nothing may stand there) holds them with the new bytes and is made durable with its
// folder entry, each record is written and flushed in order, the journal goes and its folder is
// flushed. A failure before the journal has gone puts the records written back (old bytes and
// lengths, flushed) and removes the journal; where that fails the journal stays, and the result
// says what the files hold. A failed flush of the folder at the end leaves the records saved
// (Bizonytalan): a power loss could bring the journal back.
HelybenIrasEredmeny helybenIras(const QString& naplo, const QList<HelybenCel>& celok, const HelybenHorog& horog = {});
