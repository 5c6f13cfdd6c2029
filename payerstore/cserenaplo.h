#pragma once
// The swap journal of the payer pair: its format, written and read. It names the two renames of a
// change (each new file, the file it replaces, the new file's size, the replaced file's backup and
// the new file's digest) and the change's claimed source file, if any, in the framing every
// journal shares (common/naplokeret.h). Journals of earlier versions are still read: without the
// digests, without the checksum, without the sizes and backups.
#include <QByteArray>
#include <QString>

#include <optional>

#include "common/fajlmuvelet.h"

// The journal in the program folder while a swap is under way.
inline const QString kCsereNaploFile = QStringLiteral("fizetocsere.naplo");
// The journal of a change being undone: once it stands, the change is never rolled forward
// (a restored backup could otherwise pass for a finished rename).
inline const QString kVisszaNaplo = QStringLiteral("fizetocsere.vissza");
// A backup name for a file that did not exist before the change.
inline const QString kNincs = QStringLiteral("-");

// One rename of the journal: a new file in the folder, the file it replaces, the new file's
// size (-1: not recorded), the backup of the replaced file (kNincs: there was none; empty: not
// recorded, a journal of an earlier version) and the new file's digest (empty: not recorded).
struct CsereAtnevezes {
  QString honnan, hova;
  qint64 meret = -1;
  QString mentes;
  QByteArray kivonat;
};
struct CsereNaplo {
  CsereAtnevezes a[2];
  // The change's source file as the journal holds it (empty for none): its name in the watched
  // folder, so that the journal is followed wherever the program folder and a watched folder
  // inside it have moved; an earlier version's journal holds its absolute path.
  QString forras;
  QString forrasUt;  // its absolute path: the change's, or (csereIdegen) resolved from the journal
};

QByteArray csereNaploTartalom(const CsereNaplo& n);
// A whole journal; nothing for a missing, torn or foreign one. One that cannot be read is
// nothing too, and `olvashatatlan` (if given) tells it apart: it is never taken for torn. One
// that is whole but whose body is not one the program writes is nothing, and `ertelmetlen` (if
// given) says so.
std::optional<CsereNaplo> csereNaploOlvas(const QString& path, FajlEredmeny* olvashatatlan = nullptr,
                                          bool* ertelmetlen = nullptr);
