#pragma once
// The proof that a journal of a change in place, and the files it names, are the program's own.
// A journal belongs to its files by name, never by device or inode number (a folder copied after
// a crash, a disk renumbered at the next boot is rolled back as well); its content tells whether
// its files still are the ones it was written for: every byte of each record's place holds the
// old or the new byte and each file's length lies between the old and the new one. A file since
// replaced under the name (a list rewritten by a rename) holds something else, and the journal is
// not followed. Every reason is Hungarian, to be said in a sentence of common/naplouzenetek.h.
#include <QString>
#include <QStringList>

#include "common/fajlmuvelet.h"
#include "common/helybennaplo.h"

// Why a journal named after `fajl` ("<fajl>-regi.naplo" in `folder`) is not one of the program's
// by its name (empty: it is): `fajl` is a record file of the program (common/rekordfajlok.h),
// named exactly as the program opens it. A question that fails is its error.
Valasz<QString> helybenNaploNevIdegen(const QString& folder, const QString& fajl);

// Why the journal `j` of the folder `folder` is not the program's own (empty: it is): each file it
// names is a record file of the program (the first of `sajatok` may be one the caller opened with
// record length `hossz`) and one of `sajatok`, the files the journal belongs to, named exactly so;
// no link (a symbolic link, or a file with another name); each record on a record boundary within
// what a file of its type can hold, its new bytes one record long, its old bytes and old length
// agreeing, no place named twice. A question that fails is its error.
Valasz<QString> helybenIdegen(const QString& folder, const HelybenNaplo& j, const QStringList& sajatok, int hossz = 0);

// Why the open file `fd` (at `ut`) is not the one the record `t` of `j` was written for (empty:
// it is): its length lies between the old length and the record's end, the record's place holds
// old or new bytes, and what lies between the old end and the record holds blank records or
// zeros. A journal of an earlier version, with no new bytes, only where the file still is the one
// it names by device and inode. A question or a read that fails is its error.
Valasz<QString> helybenFajlIdegen(int fd, const HelybenNaplo& j, const HelybenTetel& t, const QString& ut);
