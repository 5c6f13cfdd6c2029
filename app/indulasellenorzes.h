#pragma once
// Start-up checks of the program folder, each said once: record files at whose name something
// else than a regular file stands (damaged: neither read nor written in this run), a payer file
// of no whole number of records, and what cannot be written in this run (the folder, the payer
// pair, Set.dat).
#include <QString>
#include <QStringList>

struct Platform;

// The message that names every damaged record file (payer files excepted, they have their own
// message); empty when there is none.
QString serultFajlokUzenete(const QString& folder);

// The message about a payer file whose length is no whole number of its 271-byte records: its
// name and length, and either that it is a previous version's file (whole 237-byte records),
// which the conversion turns into the current form, or that the bytes of its partial last
// record are not listed. Empty when there is nothing to say (a file that cannot be asked about
// or read is said by its own message).
QString nevekHosszUzenete(const QString& folder);

struct IrasiKorlatok {
  QString uzenet;          // empty when everything may be written
  bool setIrhato = true;   // Set.dat may be written
};
// What cannot be written in this run, asked through `platform.irhato`. A folder that cannot
// be written is named with everything that will not work (saving payers, imports, settings,
// PDF prints) and the layout files of a new installation that could not be created
// (`gyariHibak`); so is a folder whose file system opens no existing file for writing (a
// desktop's SMB share through gvfs), where no record can be changed in place; else a payer pair
// or a Set.dat that cannot be written. `setSerult`: Set.dat is damaged and was said as such.
IrasiKorlatok irasiKorlatok(const Platform& platform, const QStringList& gyariHibak, bool setSerult);
