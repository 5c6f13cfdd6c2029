#pragma once
// The recovery of the payer pair, at start-up and before every writer and reader of the pair: a
// payer saved in place halfway is undone (payerstore/fizetomentes.h); then a swap whose journal
// remains (payerstore/fizetocsere.h) is finished where its files allow, or undone from its
// backups, and the leftovers of a change no journal names go.
#include <QString>
#include <QStringList>

struct CsereHelyreallitas {
  // A journal stays (a rename or the removal of its source file failed again): the pair must
  // not be changed before it is finished.
  bool fuggoben = false;
  // Hungarian, to be said once: a change was undone, or why one stays unfinished.
  QString uzenet;
  // Files of the pair whose change in place (the amounts) this recovery rolled back.
  QStringList helybenVisszavont;
};
// Start-up (and every writer and reader, before it reads the pair): a payer saved in place
// halfway is undone (fizetomentes.h); then a whole journal whose files are all present and
// whole (or already renamed, in order: the target has the recorded length and is no longer the
// file its backup keeps) is finished; any other journal is undone from the
// backups, keeping the old pair, and said. Temporary files and backups that no journal names
// are removed.
CsereHelyreallitas fizetoParHelyreallitas(const QString& folder);

// True while a journal of a change of the pair stands (a swap, its undo, or a payer's save).
bool fizetoNaploVan(const QString& folder);
