#pragma once
// The proof that a swap journal of the payer pair, and the files it names, are the program's own,
// and what its files allow. A journal is followed only where it renames this change's temporary
// files onto the pair, named exactly as the program names them, keeps backups by their own
// pattern, reaches no file through a link and names as its source only a claimed file of the
// watched folder; and its recovery renames or deletes a file only where it can prove that file is
// the one the change wrote, by the digest the journal recorded. Every reason is Hungarian, said
// in a sentence of common/naplouzenetek.h.
#include <QByteArray>
#include <QDir>
#include <QString>

#include <functional>

#include "common/fajlmuvelet.h"
#include "payerstore/cserenaplo.h"

// Why the journal `n` of the program folder `folder` is not the program's own (empty: it is):
// it renames this change's temporary files onto the pair, named exactly as the program names its
// files, keeps backups by their own pattern, reaches no file through a link, and names as its
// source file only a claimed file of the watched folder (payerstore/atvettforras.h: resolved
// into `n.forrasUt`). A question that fails is its error.
Valasz<QString> csereIdegen(const QString& folder, CsereNaplo& n);

// The renames can be finished: each new file is still there and whole, or already renamed
// (gone, its target there with the new file's length and no longer the file its backup keeps),
// and the renames went in order (none done after one still to do). A new file whose name was
// lost is no renamed one. A question that fails is its error: nothing is decided then.
Valasz<bool> folytathato(const QDir& dir, const CsereNaplo& n);

// Why the recovery may not act on the files the journal names (empty: it may). It renames or
// deletes a file only where it can prove that file is the one the change wrote. Going forward
// (`elore`), each new file, at its name or at its target's, holds what its digest recorded. Going
// back, a target that is put back from its backup or deleted (none stood there before) is the new
// file by its digest, unless it still is the old file its backup keeps. A question or a read that
// fails is its error.
Valasz<QString> bizonyitas(const QDir& dir, const CsereNaplo& n, bool elore);

// Why the new file of the rename `i` of a journal, `meret` bytes long (named `nev`), is not one to
// put in place (empty: it is): its digest (`kivonat` reads it) is not the one recorded; a journal
// of an earlier version, which records none, puts in place only a file of whole records of the
// pair. A read that fails is its error.
Valasz<QString> ujFajlBizonyitas(const CsereAtnevezes& a, int i, const QString& nev, qint64 meret,
                                 const std::function<Valasz<QByteArray>()>& kivonat);
