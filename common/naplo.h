#pragma once
// The journals that keep the program folder's files whole through a crash or a power loss.
//
// Every journal has one framing: a header line naming its kind and version, a body, the SHA-256
// of the header and the body in hex, and an end mark. A journal torn anywhere (a power loss while
// it was written) fails its checksum or lacks its end mark and is never followed. Journals of
// some kinds written by earlier versions carry no checksum; they are still read.
//
// A change in place (a settings record saved, a payer's record and notice saved together) keeps
// one journal: for each record it writes, the file's name, the record's offset, the file's length
// before, the bytes that stood there and the bytes written. The journal is whole on the disk with
// its folder entry before the first byte changes, and goes once every record is flushed. One that
// remains names a change that may be half written: it is rolled back (the old bytes and lengths
// put back, flushed). A journal belongs to its files by name, never by device or inode number (a
// folder copied after a crash, a disk renumbered at the next boot is rolled back as well); its
// content tells whether its files still are the ones it was written for: every byte of each
// record's place holds the old or the new byte and each file's length lies between the old and
// the new one. A file since replaced under the name (a list rewritten by a rename) holds
// something else, and the journal is not followed.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

#include "common/fajlmuvelet.h"

// ---- The framing ----

// One kind of journal: its header line (with the newline) and whether it carries the checksum.
struct NaploFajta {
  QByteArray fejlec;
  bool ellenorzott = true;
};
QByteArray naploKeret(const QByteArray& fejlec, const QByteArray& torzs);
// The body of a whole journal of one of `fajtak`, with the index of its kind; nothing for a torn
// or foreign one.
struct NaploTorzs {
  int fajta = -1;
  QByteArray torzs;
};
std::optional<NaploTorzs> naploKeretbol(const QByteArray& b, const QList<NaploFajta>& fajtak);
// A journal's bytes: empty when nothing stands at `path`; nothing when something else than a
// regular file stands there (no journal of ours) or it cannot be read (`olvashatatlan` then says
// why: a journal that cannot be read is never taken for a torn one).
std::optional<QByteArray> naploBeolvasas(const QString& path, FajlEredmeny* olvashatatlan = nullptr);
// A plain name of a file in the journal's folder (no path, no "." or "..").
bool simaFajlnev(const QString& n);

// ---- The journal of a change in place ----

// What a save left on the disk.
enum class MentesAllapot {
  Kesz,         // the new records are written and flushed to the disk
  Valtozatlan,  // the files hold what they held before
  Bizonytalan,  // the files hold the new records, but the disk reported an error flushing them
  Reszben,      // the files hold part of the new records: they may be damaged
};

// The record length of `fajl` (case ignored) when it is one of the record files the program
// changes in place; 0 for any other name.
int rekordHossz(const QString& fajl);

struct HelybenTetel {
  QString fajl;  // a plain name in the journal's folder
  qint64 at = 0, meret = 0;  // the record's offset, the file's length before the change
  // The bytes that stood at the record's place (fewer, or none, where the file ended before the
  // record's end) and the bytes the change writes there.
  QByteArray regi, uj;
};
struct HelybenNaplo {
  QList<HelybenTetel> tetelek;
  // Journals of earlier versions hold no new bytes: nothing tells from their content whether
  // their file still is the one they were written for. They are followed only where the file
  // still is the one the journal names by device and inode (`azonosito`); one without (an
  // earlier payer save's) never.
  bool regiFormatum = false;
  std::optional<std::pair<quint64, quint64>> azonosito = std::nullopt;
};
QByteArray helybenTartalom(const HelybenNaplo& j);
// The journal a payer's save wrote in earlier versions: record n of two files, no new bytes.
struct RegiParFormatum {
  QString fajl[2];
  int hossz[2];
};
// A whole journal; nothing for a torn or foreign one. `fajl` names the file of the one-record
// journals of earlier versions ("<file>-regi.naplo"); `par` the layout of an earlier version's
// payer-save journal, when that may stand.
std::optional<HelybenNaplo> helybenOlvas(const QByteArray& b, const QString& fajl = {},
                                         const RegiParFormatum* par = nullptr);

// Why the journal `j` of the folder `folder` is not the program's own, in Hungarian (empty: it
// is): each file it names is a record file of the program (the first of `sajatok` may be one the
// caller opened with record length `hossz`) and one of `sajatok`, the files the journal belongs
// to, named exactly so; no link (a symbolic link, or a file with another name); each record on a
// record boundary within what a file of its type can hold, its new bytes one record long, its
// old bytes and old length agreeing, no place named twice. A question that fails is its error.
Valasz<QString> helybenIdegen(const QString& folder, const HelybenNaplo& j, const QStringList& sajatok, int hossz = 0);

// Puts back every record the journal holds (files in `folder`, by the names it gives, opened
// without following a link): the old bytes, then the old length, flushed. A file that is gone has
// nothing to put back. The change is one: when a file's record place holds other bytes than the
// old or the new ones (a file replaced since, or changed again), the journal is another state's
// and no file is touched, unless `ellenoriz` is false; `nemSajat` then gets why. A file's length
// must lie between its old length and the record's end. The files that could not be put back,
// with the reason, are returned; `visszavonva` tells whether old bytes were put back, `visszairt`
// gets the files put back.
using VisszairasHibak = QList<std::pair<QString, FajlEredmeny>>;
VisszairasHibak helybenVisszairas(const QString& folder, const HelybenNaplo& j, bool ellenoriz = true,
                                  bool* visszavonva = nullptr, QString* nemSajat = nullptr,
                                  QStringList* visszairt = nullptr);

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
// The files whose records the journal of `fajl` (a name in `folder`, as the program opens it) may
// hold: that file; with the label fonts' names also their sizes, saved as one change.
QStringList helybenNaploFajljai(const QString& folder, const QString& fajl);

// The journal of a change in place of one file ("Set.dat-regi.naplo" beside "Set.dat").
QString helybenNaploNeve(const QString& fajl);
// The same beside the file at `path`.
QString helybenNaploUt(const QString& path);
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
// The sentences of one file's rollback: done, or not possible (with the reason).
QString helybenVisszavonvaUzenet(const QString& fajl);
QString helybenNemVonhatoVisszaUzenet(const QString& fajl, const FajlEredmeny& hiba);

// ---- A change in place, written ----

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

// A journal that stays unfollowed: which, and why.
QString naploIdegenUzenet(const QString& naplo, const QString& miert);
