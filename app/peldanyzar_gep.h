#pragma once
// One running program per program folder also between computers, where the file system keeps
// each computer's locks to itself (sshfs, a desktop's SMB share through gvfs): a lock file that
// the share itself keeps, naming who holds the folder: the computer, the user, the process and
// since when. It is never empty: its content is written and flushed under a temporary name and
// then given the lock's name by an exclusive step (a second name, a rename that replaces
// nothing, or, on a share that has neither, an exclusive create). The holder renews it every
// minute by changing its content, checking first that it is still its own, and removes it at
// exit. A start that finds one
// - of another computer (or one whose maker cannot be told): watches it for longer than two
//   renewal periods, saying that it waits; renewed, it runs there and the start is refused;
//   not renewed, the user is asked whether the program still runs there, and only an explicit
//   "Nem" takes the folder over;
// - of this computer, whose process no longer runs (a crash, a power loss): takes it over;
// - of this computer, whose process runs this folder: refuses; one whose process runs another
//   folder (this one is a copy) is taken over.
// Whether another computer runs is never judged by clocks or by the times a share stamps (a
// desktop's SMB share stamps 1970). A takeover replaces the lock by a rename, so its name never
// stands free; takeovers of one lock, and the holder's renewal and removal, exclude each other
// by a claim named after the lock's content, made by an exclusive create.
// A folder this process cannot write runs without one: nothing can be changed there.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include "app/zargazda.h"

class MessageBoxes;

inline const QString kGepZarFile = QStringLiteral("lavindor-gep.lock");

// How a start waits while it watches another's lock: shows `szoveg` and waits up to `ms`
// milliseconds, asking `valtozott` every second whether the lock changed (which ends the wait).
// False where the user or the end of the program cut the wait short.
using ZarFigyeles = std::function<bool(const QString& szoveg, qint64 ms, const std::function<bool()>& valtozott)>;
// The program's: a box with "Kilépés", the text also on the standard error.
ZarFigyeles gepZarFigyeles();

class GepZar {
 public:
  enum class Allapot {
    Zarolva,        // this process holds the folder: the lock file is its own
    MasikGep,       // another computer holds it
    MasikFolyamat,  // another running program of this computer holds it
    Kilep,          // the user ended the start (the program runs there, or no answer)
    Hibas,          // the lock file cannot be made or read: nothing may be changed
    Nelkul,         // a folder this process cannot write: it runs without one, changing nothing
    Elveszett,      // held, until the lock was replaced or removed: nothing more may be changed
  };
  // How often the holder renews its lock.
  static constexpr int kFrissitesMp = 60;

  // Takes the lock file of `folder` for `sajat` at once; `kerdes` asks about a lock of another
  // computer that may no longer run and says what the renewal finds, `figyeles` watches such a
  // lock (either missing: such a lock refuses at once).
  GepZar(const QString& folder, MessageBoxes* kerdes, ZarGazda sajat = ZarGazda::sajat(), ZarFigyeles figyeles = {});
  // Removes the lock file where it is still this process's own.
  ~GepZar();
  GepZar(const GepZar&) = delete;
  GepZar& operator=(const GepZar&) = delete;

  Allapot allapot() const { return allapot_; }
  bool tilos() const { return allapot_ != Allapot::Zarolva && allapot_ != Allapot::Nelkul; }
  // The Hungarian message of a refused start, or of the lock lost; empty where the user chose
  // to end the start (Kilep).
  QString uzenet() const;
  // The holder found (MasikGep, MasikFolyamat, Kilep, Elveszett).
  const ZarGazda& masik() const { return masik_; }
  // Renews the lock file, so other computers see that this program runs, once it checked that
  // the lock is still its own. False once it is not (said once): from then on this program
  // changes nothing. A renewal that fails is said, once until one succeeds.
  bool frissit();

 private:
  enum class Lepes { Kesz, Ujra };
  Lepes letrehozas();
  Lepes meglevo();
  Lepes figyeles(const QByteArray& regi, bool sajatGep);
  Lepes atvetel(const QByteArray& regi, bool ujra = true);
  Lepes masikTartja(const QByteArray& tartalom);
  Lepes hibas(const QString& miert);
  QString ideiglenes() const;
  QString igeny(const QByteArray& tartalom) const;
  void mond(const QString& uzenet);
  void maradekTorles();

  QString folder_, path_;
  MessageBoxes* kerdes_;
  ZarGazda sajat_, masik_;
  ZarFigyeles figyeles_;
  QByteArray tartalom_;  // what this process wrote last
  QString miert_;        // Hibas and Elveszett: why
  bool hibaMondva_ = false, mondja_ = false;
  Allapot allapot_ = Allapot::Hibas;
};
