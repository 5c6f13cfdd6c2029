/*
 * Binds the generic settings helpers to record 1 of Set.dat with SetRekord's 548-byte length, so
 * loading and read-modify-write saving share one file name.
 */
#include "common/setrekord.h"

#include "common/recordfile.h"

bool loadSet(const QString& folder, SetRekord& set, QString* hiba) { return loadSettings(folder, kSetFile, set, hiba); }

// Building a RecordFile opens the file, so this check creates a missing Set.dat.
bool setIrhato(const QString& folder) { return RecordFile(folder, kSetFile, SetRekord::Length).isWritable(); }

MentesEredmeny saveSetFields(const QString& folder, SetRekord& set, const std::function<void(SetRekord&)>& change,
                             bool haValtozik, const SetRekord* gyari) {
  return modifySettings(folder, kSetFile, set, change, haValtozik, gyari);
}
