#pragma once
// One running program per program folder also between computers, where the file system keeps
// each computer's locks to itself (sshfs, a desktop's SMB share through gvfs): a lock file that
// the share itself keeps. It is made by an exclusive create, which those shares (and NFS) carry
// out on the server at once, so of two starts only one makes it; it names who holds the folder:
// the computer, the user, the process and since when. The holder renews its time every minute
// and removes it at exit. A start that finds one
// - of another computer, renewed lately: refuses, naming the computer and since when;
// - of another computer, not renewed for longer (a crash there, a lost share): names it and asks
//   the user whether the program still runs there: yes ends this start, no takes the folder over;
// - of this computer, whose process no longer runs (a crash, a power loss): takes it over;
// - of this computer, whose process runs (the folder reached through another path): refuses.
// A folder this process cannot write runs without one: nothing can be changed there.
// A lock taken over is first renamed away and checked to be the one judged, so two starts that
// take over the same lock do not both run.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

class MessageBoxes;

inline const QString kGepZarFile = QStringLiteral("lavindor-gep.lock");

// Who holds a folder, as its lock file says.
struct ZarGazda {
  QString gep;              // the computer's name
  QString gepAzonosito;     // the system's machine id (empty where there is none)
  QString felhasznalo;      // the user's login name
  qint64 folyamat = 0;      // the process id
  qint64 folyamatIndulas = 0;  // the process's start, in clock ticks after the boot
  QString rendszerIndulas;  // the boot's id: a process of another boot no longer runs
  QDateTime ota;            // since when it holds the folder

  // This process.
  static ZarGazda sajat();
  // The lock file's content, and the holder read back from one (nothing for anything else).
  QByteArray szoveg() const;
  static std::optional<ZarGazda> olvas(const QByteArray& szoveg);
  // Whether `o` runs on the computer this one runs on.
  bool ugyanazAGep(const ZarGazda& o) const;
};

class GepZar {
 public:
  enum class Allapot {
    Zarolva,        // this process holds the folder: the lock file is its own
    MasikGep,       // another computer holds it
    MasikFolyamat,  // another running program of this computer holds it
    Kilep,          // the user said that the other computer still runs the program
    Hibas,          // the lock file cannot be made or read: nothing may be changed
    Nelkul,         // a folder this process cannot write: it runs without one, changing nothing
  };
  // A lock not renewed for this long may be left by a program that no longer runs.
  static constexpr int kElavulasMp = 5 * 60;
  // How often the holder renews it.
  static constexpr int kFrissitesMp = 60;

  // Takes the lock file of `folder` for `sajat` at once; `kerdes` asks about a lock of another
  // computer that may no longer run (none: such a lock refuses).
  GepZar(const QString& folder, MessageBoxes* kerdes, ZarGazda sajat = ZarGazda::sajat());
  // Removes the lock file where it is still this process's own.
  ~GepZar();
  GepZar(const GepZar&) = delete;
  GepZar& operator=(const GepZar&) = delete;

  Allapot allapot() const { return allapot_; }
  bool tilos() const { return allapot_ != Allapot::Zarolva && allapot_ != Allapot::Nelkul; }
  // The Hungarian message of a refused start; empty where the user chose to end it (Kilep).
  QString uzenet() const;
  // The holder found (MasikGep, MasikFolyamat, Kilep).
  const ZarGazda& masik() const { return masik_; }
  // Renews the lock file's time, so other computers see that this program runs.
  void frissit();

 private:
  enum class Lepes { Kesz, Ujra };
  Lepes letrehozas();
  Lepes meglevo();
  bool atvetel(const QByteArray& regi);

  QString folder_, path_;
  MessageBoxes* kerdes_;
  ZarGazda sajat_, masik_;
  QByteArray tartalom_;  // what this process wrote
  int fd_ = -1;
  QString miert_;  // Hibas: why
  Allapot allapot_ = Allapot::Hibas;
};
