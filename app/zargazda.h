#pragma once
// Who holds a program folder, as its lock file between computers (lavindor-gep.lock) says: the
// computer (host name, machine id, boot id), the user, the process and since when, with the
// hold's own mark, renewal period and counter; the file's content written and read back, and
// whether a holder is this computer and its process still runs.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// Who holds a folder, as its lock file says.
struct ZarGazda {
  QString gep;              // the computer's name
  QString gepAzonosito;     // the system's machine id (empty where there is none)
  QString felhasznalo;      // the user's login name
  qint64 folyamat = 0;      // the process id
  qint64 folyamatIndulas = 0;  // the process's start, in clock ticks after the boot
  QString rendszerIndulas;  // the boot's id: a process of another boot no longer runs
  QDateTime ota;            // since when it holds the folder (its own clock: only shown)
  QString mappa;            // the folder's identity (device:inode) as the holder saw it
  QString jel;              // random, this hold's own: names its temporary files
  qint64 frissites = 0;     // how often it renews, in seconds (0: not said, an earlier version)
  qint64 szamlalo = 0;      // its renewals so far: each changes the content

  // This process (without the hold's own fields, which the lock sets).
  static ZarGazda sajat();
  // The lock file's content, and the holder read back from one (nothing for anything else).
  QByteArray szoveg() const;
  static std::optional<ZarGazda> olvas(const QByteArray& szoveg);
  // Whether `o` runs on the computer this one runs on: the same host name and machine id (a
  // cloned computer keeps the machine id, not the name), or, where a name is missing, the same
  // boot of the same machine.
  bool ugyanazAGep(const ZarGazda& o) const;
};

// Whether the process `g` names, of this computer (`sajat`'s), still runs: the same boot, a
// process of that number, started when it did (a number used again by another process is not it).
bool zarGazdaFut(const ZarGazda& g, const ZarGazda& sajat);
