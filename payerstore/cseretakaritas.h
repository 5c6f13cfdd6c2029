#pragma once
// What a swap of the payer pair leaves behind goes: once the change is made, its source file, its
// backups and its journal (lezaras); once it is undone or never started, every file named as the
// program names the files of a change and the journals (takaritas). A user's "nevek1-mentes.bak"
// is not one of them.
#include <QString>

#include <optional>

#include "common/fajlmuvelet.h"
#include "payerstore/cserenaplo.h"

// The last step of a made change (its renames already on the disk): its source file goes,
// durably, then the backups and the journal. Why the source file stays, or nothing: the journal
// then stays too, so the source file is never taken for one that was not imported.
std::optional<QString> lezaras(const QString& folder, const CsereNaplo& n);

// Removes what a finished or undone change leaves: temporary files, backups, the journals.
// The folder's flush decides: until it is on the disk, an undo's journal could come back.
// A listing of the folder that fails (`lista`) leaves the leftovers for a later start.
FajlEredmeny takaritas(const QString& folder, FajlEredmeny* lista = nullptr);
