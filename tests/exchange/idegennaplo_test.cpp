// Journals the program did not write (a folder copied from elsewhere, restored or received):
// start-up follows none of them. Each stays with every file around it untouched, and the start
// says which journal and why. Also what start-up says when a question or a listing fails.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

#include <functional>
#include <map>
#include <unistd.h>

#include "common/betutip.h"
#include "common/kivonat.h"
#include "common/helybenhelyreallitas.h"
#include "common/helybennaplo.h"
#include "common/naplokeret.h"
#include "common/naplouzenetek.h"
#include "common/rekordfajlok.h"
#include "common/recordfile.h"
#include "common/setrekord.h"
#include "exchange/helyreallitas.h"
#include "layouts/fjsetrekord.h"
#include "layouts/layoutrecords.h"
#include "payerstore/cserehelyreallitas.h"
#include "payerstore/parok.h"
#include "payerwindows/jogcimek.h"
#include "printing/envelopes/cimkerekordok.h"
#include "printing/envelopes/kep_browse.h"
#include "support/tempfolder.h"

namespace {

// N and K are the byte lengths of one payer record and one notice record. The cases give offsets
// and lengths as multiples of them. The expected messages fix N at 271: a file of 8 * N is
// reported as 2168 bytes, and 5 * N + 1 is reported as byte 1356.
constexpr int N = NevekRekord::Length, K = Kozl3sorRekord::Length;

// Every entry under `gyoker`: a link by what it holds, a file by its length and (when small) its bytes.
std::map<QString, QByteArray> kep(const QString& gyoker) {
  // Keys are paths relative to `gyoker`, so two snapshots of the same tree compare equal. std::map
  // keeps them ordered, so one EXPECT_EQ compares whole trees.
  std::map<QString, QByteArray> out;
  // Hidden and System entries are listed so that dot-files or special files written beside the
  // program folder are also caught. NoDotAndDotDot keeps `.` and `..` out, and Subdirectories
  // descends into both `prog` and `kint`.
  QDirIterator it(gyoker, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo fi(it.next());
    // operator[] inserts an empty value first, so a directory (neither a link nor a file) still
    // appears by name with empty bytes.
    QByteArray& b = out[QDir(gyoker).relativeFilePath(fi.filePath())];
    // Tested before isFile because QFileInfo follows links, so a link to a file would otherwise be
    // read through its target. Recording the target text makes a replaced or redirected link show
    // up as a difference.
    if (fi.isSymLink()) {
      b = "->" + fi.symLinkTarget().toUtf8();
    } else if (fi.isFile()) {
      // The length prefix still catches a change to a file of 1 MiB or more, whose bytes are not
      // read; such a file, or one that cannot be opened, gives only "size:". For example, a
      // 548-byte Set.dat gives "548:" followed by its 548 bytes.
      QFile f(fi.filePath());
      b = QByteArray::number(fi.size()) + ':' + (fi.size() < (1 << 20) && f.open(QIODevice::ReadOnly) ? f.readAll() : "");
    }
  }
  return out;
}

// A program folder inside a parent folder, so that anything written beside it is seen.
struct Mappa {
  // The folder's path as given; Mappa neither creates nor checks the folder.
  QString ut;
  QString path() const { return ut; }
  QString file(const QString& n) const { return QDir(ut).filePath(n); }
  // Truncate makes a second put of the same name replace the content rather than overwrite only
  // its start.
  void put(const QString& n, const QByteArray& b) const {
    QFile f(file(n));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(b);
  }
};

QByteArray csere(const QByteArray& fejlec, const QByteArray& sorok, bool ellenorzott) {
  // Checked formats get their frame from naploKeret. The unchecked earlier formats are only the
  // header, the lines and a closing "VEGE" line.
  return ellenorzott ? naploKeret(fejlec, sorok) : fejlec + sorok + "VEGE\n";
}

QByteArray helyben(const QList<HelybenTetel>& t) {
  // The entries are read by the cases as {file, offset, old length, old bytes, new bytes}. For
  // example, {"nevek1.dat", 7 * N, 0, {}, utolso} is an old length of 0.
  HelybenNaplo j;
  j.tetelek = t;
  return helybenTartalom(j);
}

QByteArray kivonat(const QByteArray& b) {
  Kivonat k;
  // The whole buffer is fed in one call. The result goes into the swap lines so the start can
  // compare a file's content with what was written.
  k.hozzaad(b.constData(), b.size());
  return k.eredmeny();
}

// A rename line of this version's swap journal.
QByteArray sor(const char* uj, const char* cel, qint64 meret, const char* mentes, const QByteArray& kiv) {
  // Five tab-separated fields: temporary new name, target, size, backup name ("-" where a case
  // gives none) and digest of the new content.
  return QByteArray(uj) + '\t' + cel + '\t' + QByteArray::number(meret) + '\t' + mentes + '\t' + kiv + '\n';
}

void symlinkKesz(const QString& cel, const QString& nev) {
  // ASSERT_EQ in a void helper returns only from the helper; the case goes on, but the test is
  // marked failed. 0 is the success return of symlink and link.
  ASSERT_EQ(::symlink(QFile::encodeName(cel).constData(), QFile::encodeName(nev).constData()), 0);
}
void linkKesz(const QString& fajl, const QString& nev) {
  // Creates a second name for the same file, which the start reports as "hard link".
  ASSERT_EQ(::link(QFile::encodeName(fajl).constData(), QFile::encodeName(nev).constData()), 0);
}

// One case: the name of the journal, a builder that creates its bytes and any files it needs, and
// the reason the start must give.
struct Eset {
  const char* nev;
  const char* naplo;  // its name in the program folder
  // Puts the journal (and what it needs) into the program folder `p`, beside `kint`, a folder outside.
  std::function<QByteArray(const Mappa& p, const QString& kint)> tartalom;
  const char* miert;  // the reason the start gives (%1: the folder outside, %2: the program folder)
};

// The journals' record files are the files the program changes in place, each with its record
// type's length; nothing else counts as one.
TEST(IdegenNaplo, TheRecordFilesAreThoseOfTheRecordTypes) {
  // Each record file with the length of its record type; Jogcimek.dat, Jogcimek2.dat and
  // Kozlem.dat share JogcimRekord's length.
  const std::vector<std::pair<QString, int>> fajlok = {
      {kSetFile, SetRekord::Length},           {kSetTertiFile, SetTertiRekord::Length},
      {kSetIrat2File, SetIrat2Rekord::Length}, {kSetFvevenyFile, SetFvevenyRekord::Length},
      {kSetRcsekkFile, SetRcsekkRekord::Length}, {kSetUlapFile, SetUlapRekord::Length},
      {kBoritekFile, BoritekRekord::Length},   {kFjSetFile, FjSetRekord::Length},
      {kBetutipFile, BetutipRekord::Length},   {kBetumeretFile, BetumeretRekord::Length},
      {kCimkeSetupFile, CimkeSetupRekord::Length}, {kKepmentFile, KepmentRekord::Length},
      {kBrowseFile, BrowseRekord::Length},     {kJogcimekFile, JogcimRekord::Length},
      {kJogcimek2File, JogcimRekord::Length},  {kKozlemFile, JogcimRekord::Length},
      {kNevekFile, NevekRekord::Length},       {kKozl3sorFile, Kozl3sorRekord::Length},
  };
  for (const auto& [f, hossz] : fajlok) {
    EXPECT_EQ(rekordHossz(f), hossz) << f.toStdString();
    // The lookup ignores case: the upper-case spelling gives the same length.
    EXPECT_EQ(rekordHossz(f.toUpper()), hossz) << f.toStdString();
  }
  // Names close to a record file still give 0: another stem, a backup suffix, the empty name, or a
  // trailing slash.
  for (const QString f : {"nevx.dat", "Telepulesek.dat", "nevek1.dat.bak", "", "Set.dat/"}) EXPECT_EQ(rekordHossz(f), 0) << f.toStdString();
}

TEST(IdegenNaplo, StaysUnfollowedWithEveryFileUntouchedAndIsSaid) {
  // The live pair every case starts from. At N = 271, nevek is 2168 bytes.
  const QByteArray nevek = parNevek(8), kozl = parKozlemenyek(8);
  // utolso is the eighth and last payer record, at 7 * N; hatodik is the sixth, at 5 * N.
  const QByteArray utolso = nevek.right(N), hatodik = nevek.mid(5 * N, N);
  const QByteArray ujNevek = parNevek(9), ujKozl = parKozlemenyek(9);
  // Temporary and backup names of one swap, used both as file names and inside the journal lines.
  const char* const uN = "nevx-1-aaaaaaaa.dat";
  const char* const uK = "xxkoz-1-aaaaaaaa.dat";
  const char* const mN = "nevek1-1-aaaaaaaa.bak";
  const char* const mK = "kozl3sor-1-aaaaaaaa.bak";
  // This version's journal of a swap to the new pair, with the backups named.
  const QByteArray negyes = sor(uN, "nevek1.dat", 9 * N, mN, kivonat(ujNevek)) + sor(uK, "kozl3sor.dat", 9 * K, mK, kivonat(ujKozl));
  // Version 4 lines under a checked frame; every case built with it gives these five-field lines.
  auto csere4 = [](const QByteArray& sorok) { return csere("LAVINDOR FIZETOCSERE 4\n", sorok, true); };
  // Backups as the swap makes them: second names of the pair.
  auto mentesek = [&](const Mappa& p) {
    linkKesz(p.file(kNevekFile), p.file(mN));
    linkKesz(p.file(kKozl3sorFile), p.file(mK));
  };
  // Version 3 lines have only four fields: new name, target, size and backup, with no digest.
  const QByteArray sorok = "nevx-1-aaaaaaaa.dat\tnevek1.dat\t" + QByteArray::number(9 * N) +
                           "\tnevek1-1-aaaaaaaa.bak\nxxkoz-1-aaaaaaaa.dat\tkozl3sor.dat\t" + QByteArray::number(9 * K) +
                           "\tkozl3sor-1-aaaaaaaa.bak\n";
  // Making the new files whole leaves each case's own addition as the only reason to refuse the
  // journal.
  auto ujak = [&](const Mappa& p) {  // a swap's new files, whole: its journal would be finished
    p.put("nevx-1-aaaaaaaa.dat", parNevek(9));
    p.put("xxkoz-1-aaaaaaaa.dat", parKozlemenyek(9));
    p.put("nevek1-1-aaaaaaaa.bak", nevek);
    p.put("kozl3sor-1-aaaaaaaa.bak", kozl);
  };
  // The path is percent-encoded from its file-system bytes, so a tab or newline in the path cannot
  // split the FORRAS line.
  auto forras = [&](const QString& ut) { return "FORRAS\t" + QFile::encodeName(ut).toPercentEncoding() + '\n'; };
  const std::vector<Eset> esetek = {
      {"a swap's source file outside", "fizetocsere.naplo",
       [&](const Mappa& p, const QString& kint) {
         // The source file lies in `kint`, which is not the watched folder, so the journal is
         // refused even though its files are complete.
         ujak(p);
         return csere("LAVINDOR FIZETOCSERE 3\n", sorok + forras(kint + "/fontos.txt"), true);
       },
       "a forrásfájlja (%1/fontos.txt) nem a figyelt mappa átvett fájlja"},
      {"the same in the unchecked earlier format", "fizetocsere.naplo",
       [&](const Mappa& p, const QString& kint) {
         ujak(p);
         return csere("LAVINDOR FIZETOCSERE 2\n", sorok + forras(kint + "/fontos.txt"), false);
       },
       "a forrásfájlja (%1/fontos.txt) nem a figyelt mappa átvett fájlja"},
      {"a claimed file of another folder than the watched one", "fizetocsere.naplo",
       [&](const Mappa& p, const QString& kint) {
         ujak(p);
         SetRekord s;
         // A watched folder is named (the program folder itself), so the message names it as %2,
         // while the source lies in `kint`.
         s.AutBeolvasMappa = p.path();
         p.put(kSetFile, encodeRecord(s));
         return csere("LAVINDOR FIZETOCSERE 3\n", sorok + forras(kint + "/x.csv.importalas"), true);
       },
       "a forrásfájlja (%1/x.csv.importalas) nem a figyelt mappában (%2) áll"},
      {"the notice file as the payer file's backup", "fizetocsere.naplo",
       [&](const Mappa&, const QString&) {
         // The backup field names kozl3sor.dat, a live file, rather than a backup; no files are
         // created because the line is refused by its names alone.
         return csere("LAVINDOR FIZETOCSERE 3\n",
                      "nevx-1-aaaaaaaa.dat\tnevek1.dat\t99\tkozl3sor.dat\nxxkoz-1-aaaaaaaa.dat\tkozl3sor.dat\t99\t-\n", true);
       },
       "a(z) kozl3sor.dat nem a program mentésfájlja"},
      {"an old length of 0", "nevek1.dat-regi.naplo",
       [&](const Mappa&, const QString&) { return helyben({{"nevek1.dat", 7 * N, 0, {}, utolso}}); },
       "a(z) nevek1.dat fájl korábbi hossza (0 bájt) nem illik a rekordjához"},
      {"both files of a payer save cut to 0", "fizetorekord.naplo",
       [&](const Mappa&, const QString&) {
         // Both entries give an old length of 0; only the first file is named in the reason.
         return helyben({{"nevek1.dat", 7 * N, 0, {}, utolso}, {"kozl3sor.dat", 7 * K, 0, {}, kozl.right(K)}});
       },
       "a(z) nevek1.dat fájl korábbi hossza (0 bájt) nem illik a rekordjához"},
      {"an old length 10 records beyond the file", "nevek1.dat-regi.naplo",
       [&](const Mappa&, const QString&) { return helyben({{"nevek1.dat", 7 * N, 18 * N, utolso, utolso}}); },
       "a(z) nevek1.dat fájl hossza (2168 bájt) nem a napló szerinti korábbi (4878 bájt) és új hossza között van"},
      {"an old length of 1 TiB", "nevek1.dat-regi.naplo",
       [&](const Mappa&, const QString&) { return helyben({{"nevek1.dat", 7 * N, qint64(1) << 40, utolso, utolso}}); },
       "a(z) nevek1.dat fájl hossza (2168 bájt) nem a napló szerinti korábbi (1099511627776 bájt) és új hossza között "
       "van"},
      {"two records for one place", "nevek1.dat-regi.naplo",
       [&](const Mappa&, const QString&) {
         // Both entries have offset 5 * N, so one record would be restored twice, from different
         // old bytes.
         return helyben({{"nevek1.dat", 5 * N, 8 * N, hatodik, hatodik}, {"nevek1.dat", 5 * N, 8 * N, nevek.mid(4 * N, N), hatodik}});
       },
       "a(z) nevek1.dat fájl egy rekordját kétszer nevezi meg"},
      // One change reads each file's length once: two old lengths would zero-fill a record.
      {"two old lengths of one list file", "Kozlem.dat-regi.naplo",
       [&](const Mappa& p, const QString&) {
         // Kozlem.dat is 75 bytes. The two entries give old lengths of 50 and 0, which cannot both
         // be what one change read.
         p.put(kKozlemFile, QByteArray(75, 'k'));
         return helyben({{"Kozlem.dat", 50, 50, {}, QByteArray(25, 'k')}, {"Kozlem.dat", 0, 75, QByteArray(25, 'r'), QByteArray(25, 'k')}});
       },
       "a(z) Kozlem.dat fájlnak két különböző korábbi hosszát adja meg"},
      {"two old lengths of the payer file", "fizetorekord.naplo",
       [&](const Mappa& p, const QString&) {
         // nevek1.dat gets a ninth record. The entries give old lengths of 8 * N and 0, which is
         // the same conflict in the pair's own journal.
         p.put(kNevekFile, nevek + utolso);
         return helyben({{"nevek1.dat", 8 * N, 8 * N, {}, utolso}, {"nevek1.dat", 0, 9 * N, nevek.left(N), nevek.left(N)}});
       },
       "a(z) nevek1.dat fájlnak két különböző korábbi hosszát adja meg"},
      {"an offset within a record", "nevek1.dat-regi.naplo",
       [&](const Mappa&, const QString&) { return helyben({{"nevek1.dat", 5 * N + 1, 8 * N, nevek.mid(5 * N + 1, N), nevek.mid(5 * N + 1, N)}}); },
       "a(z) nevek1.dat fájl 1356. bájtjánál nem rekord kezdődik"},
      {"a file that is not a record file", "nevek1.dat-regi.naplo",
       [&](const Mappa&, const QString&) { return helyben({{"nevek1.dat", 0, 8 * N, nevek.left(N), nevek.left(N)}, {"run.sh", 0, 0, {}, "x"}}); },
       "a(z) run.sh nem a program rekordfájlja"},
      {"a journal named after no file", "-regi.naplo", [&](const Mappa&, const QString&) { return QByteArray(); },
       "nem nevez meg fájlt"},
      {"a record file linked outside, no new bytes", "Set.dat-regi.naplo",
       [&](const Mappa& p, const QString& kint) {
         ::symlink(QFile::encodeName(kint + "/Set.dat").constData(), QFile::encodeName(p.file(kSetFile)).constData());
         // With no new bytes, the new-bytes length is reported rather than the link. This shows
         // that this check comes first for this entry.
         return helyben({{"Set.dat", 0, 548, QByteArray(548, 'r'), {}}});
       },
       "a(z) Set.dat fájl rekordjának új bájtjai nem egy rekord hosszúak"},
      {"a record file linked outside", "Set.dat-regi.naplo",
       [&](const Mappa& p, const QString& kint) {
         ::symlink(QFile::encodeName(kint + "/Set.dat").constData(), QFile::encodeName(p.file(kSetFile)).constData());
         // With a whole record of new bytes, the next reason is that Set.dat is a link.
         return helyben({{"Set.dat", 0, 548, QByteArray(548, 'r'), QByteArray(548, 'k')}});
       },
       "a(z) Set.dat link"},
      // A swap's new files that are links out: never installed as the pair, the backups kept.
      {"a swap's new files as symbolic links out", "fizetocsere.naplo",
       [&](const Mappa& p, const QString& kint) {
         // Wrapping the outside path in a Mappa lets put be used there.
         Mappa{kint}.put("uj1", ujNevek);
         Mappa{kint}.put("uj2", ujKozl);
         // The new files point outside, while the backups made by mentesek are real links inside
         // the folder.
         symlinkKesz(kint + "/uj1", p.file(uN));
         symlinkKesz(kint + "/uj2", p.file(uK));
         mentesek(p);
         return csere4(negyes);
       },
       "a(z) nevx-1-aaaaaaaa.dat link"},
      {"a swap's new files as hard links out", "fizetocsere.naplo",
       [&](const Mappa& p, const QString& kint) {
         Mappa{kint}.put("uj1", ujNevek);
         Mappa{kint}.put("uj2", ujKozl);
         linkKesz(kint + "/uj1", p.file(uN));
         linkKesz(kint + "/uj2", p.file(uK));
         mentesek(p);
         return csere4(negyes);
       },
       "a(z) nevx-1-aaaaaaaa.dat fájlnak más neve is van (hard link)"},
      {"backups linked out and a torn new file", "fizetocsere.naplo",
       [&](const Mappa& p, const QString& kint) {
         // The new payer file is torn at 100 bytes, but the reason expected is the outside link at
         // the backup's name.
         p.put(uN, ujNevek.left(100));
         p.put(uK, ujKozl);
         Mappa{kint}.put("r1", parNevek(2));
         // Both backups point at the same two-record file outside.
         symlinkKesz(kint + "/r1", p.file(mN));
         symlinkKesz(kint + "/r1", p.file(mK));
         return csere4(negyes);
       },
       "a(z) nevek1-1-aaaaaaaa.bak link"},
      {"an earlier swap journal deleting the payer file", "fizetocsere.naplo",
       [&](const Mappa&, const QString&) {
         // Version 2 with backup "-": nevek1.dat would be replaced with no backup, and an
         // unchecked journal cannot prove the file was the program's.
         return csere("LAVINDOR FIZETOCSERE 2\n",
                      QByteArray(uN) + "\tnevek1.dat\t" + QByteArray::number(8 * N) + "\t-\n" + uK + "\tkozl3sor.dat\t1\t-\n",
                      false);
       },
       "a program egy korábbi változatáé, és nem bizonyítható, hogy a(z) nevek1.dat fájlt a program írta"},
      {"an earlier swap journal putting a file of no whole records in place", "fizetocsere.naplo",
       [&](const Mappa& p, const QString&) {
         // 75 bytes is not a whole number of 271-byte records.
         p.put("nevx.dat", QByteArray(75, 'x'));
         p.put("xxkoz.dat", ujKozl);
         // Version 1 lines carry only the new name and the target.
         return csere("LAVINDOR FIZETOCSERE 1\n", "nevx.dat\tnevek1.dat\nxxkoz.dat\tkozl3sor.dat\n", false);
       },
       "a program egy korábbi változatáé, és a(z) nevx.dat fájl hossza (75 bájt) nem egész számú 271 bájtos rekord"},
      {"a claimed file by its name, but no watched folder named", "fizetocsere.naplo",
       [&](const Mappa& p, const QString&) {
         ujak(p);
         // The FORRAS line names only a file name. No Set.dat exists in this program folder, so no
         // watched folder is named.
         return csere4(negyes + "FORRAS\tx.csv.importalas\n");
       },
       "a forrásfájlja (x.csv.importalas) nem a figyelt mappában áll: a(z) Set.dat nem nevez meg figyelt mappát"},
      {"the payer file deleted on another digest", "fizetocsere.naplo",
       [&](const Mappa&, const QString&) {
         // Backup "-" and a digest of ujNevek, while nevek1.dat still holds the eight-record
         // nevek, so the file in place is not what the journal says was written.
         return csere4(sor(uN, "nevek1.dat", 8 * N, "-", kivonat(ujNevek)) + sor(uK, "kozl3sor.dat", 1, "-", kivonat(ujKozl)));
       },
       "a(z) nevek1.dat fájl tartalma nem az, amelyet a program a változáskor írt"},
      {"new files of other digests", "fizetocsere.naplo",
       [&](const Mappa& p, const QString&) {
         p.put(uN, ujNevek);
         p.put(uK, ujKozl);
         mentesek(p);
         // The digests are those of the old pair, while the new files hold the nine-record pair.
         return csere4(sor(uN, "nevek1.dat", 9 * N, mN, kivonat(nevek)) + sor(uK, "kozl3sor.dat", 9 * K, mK, kivonat(kozl)));
       },
       "a(z) nevx-1-aaaaaaaa.dat fájl tartalma nem az, amelyet a program a változáskor írt"},
      {"a target spelled otherwise", "fizetocsere.naplo",
       [&](const Mappa& p, const QString&) {
         p.put(uN, ujNevek);
         p.put(uK, ujKozl);
         // rekordHossz ignores case, but a rename target must be spelled exactly as the program
         // spells the file.
         return csere4(sor(uN, "Nevek1.dat", 9 * N, "-", kivonat(ujNevek)) + sor(uK, "kozl3sor.dat", 9 * K, "-", kivonat(ujKozl)));
       },
       "a(z) Nevek1.dat helyére nevezne át, nem a(z) nevek1.dat helyére"},
      {"a target spelled otherwise, earliest format", "fizetocsere.naplo",
       [&](const Mappa& p, const QString&) {
         p.put("nevx.dat", ujNevek);
         p.put("xxkoz.dat", ujKozl);
         // The same spelling rule holds for the two-field earliest format.
         return csere("LAVINDOR FIZETOCSERE 1\n", "nevx.dat\tNevek1.dat\nxxkoz.dat\tkozl3sor.dat\n", false);
       },
       "a(z) Nevek1.dat helyére nevezne át, nem a(z) nevek1.dat helyére"},
      {"a list file as the new payer file", "fizetocsere.naplo",
       [&](const Mappa& p, const QString&) {
         // Kozlem.dat holds payer bytes and is named as the new file; the reason is its name, not
         // its content.
         p.put(kKozlemFile, ujNevek);
         p.put(uK, ujKozl);
         mentesek(p);
         return csere4(sor("Kozlem.dat", "nevek1.dat", 9 * N, mN, kivonat(ujNevek)) +
                       sor(uK, "kozl3sor.dat", 9 * K, mK, kivonat(ujKozl)));
       },
       "a(z) Kozlem.dat nem a program átmeneti fájlja"},
      {"a swap journal whose body says nothing", "fizetocsere.naplo",
       [&](const Mappa&, const QString&) { return csere4("szemét\n"); }, "a tartalma nem értelmezhető"},
      // Changes in place: through no link, into no file but the journal's own.
      {"a list file hard-linked out", "Kozlem.dat-regi.naplo",
       [&](const Mappa& p, const QString& kint) {
         // The outside file is 125 bytes and is the one the in-place entry would write.
         Mappa{kint}.put("Kozlem.dat", QByteArray(125, 'k'));
         linkKesz(kint + "/Kozlem.dat", p.file(kKozlemFile));
         return helyben({{"Kozlem.dat", 100, 100, {}, QByteArray(25, 'k')}});
       },
       "a(z) Kozlem.dat fájlnak más neve is van (hard link)"},
      {"a list file hard-linked to the notices", "Kozlem.dat-regi.naplo",
       [&](const Mappa& p, const QString&) {
         // A hard link between two files inside the program folder is refused just like one that
         // leads outside.
         linkKesz(p.file(kKozl3sorFile), p.file(kKozlemFile));
         return helyben({{"Kozlem.dat", 0, 8 * K, QByteArray(25, 'Z'), kozl.left(25)}});
       },
       "a(z) Kozlem.dat fájlnak más neve is van (hard link)"},
      {"a settings journal writing a payer", "Set.dat-regi.naplo",
       [&](const Mappa& p, const QString&) {
         // A Set.dat journal may hold only Set.dat records.
         p.put(kSetFile, QByteArray(548, 's'));
         return helyben({{"nevek1.dat", N, 8 * N, utolso, nevek.mid(N, N)}});
       },
       "a(z) nevek1.dat fájl rekordját tartalmazza, holott csak a(z) Set.dat fájlét tartalmazhatja"},
      {"a payer save's journal writing the settings", "fizetorekord.naplo",
       [&](const Mappa& p, const QString&) {
         // The pair's own journal may hold records only of nevek1.dat and kozl3sor.dat.
         p.put(kSetFile, QByteArray(548, 's'));
         return helyben({{"Set.dat", 0, 548, QByteArray(548, 'r'), QByteArray(548, 's')}});
       },
       "a(z) Set.dat fájl rekordját tartalmazza, holott csak a(z) nevek1.dat, kozl3sor.dat fájlét tartalmazhatja"},
      {"a font journal writing a list", "Betutip.dat-regi.naplo",
       [&](const Mappa& p, const QString&) {
         // A Betutip.dat journal may hold records of Betutip.dat and Betumeret.dat, not
         // Kozlem.dat.
         p.put(kKozlemFile, QByteArray(50, 'k'));
         return helyben({{"Kozlem.dat", 0, 50, QByteArray(25, 'r'), QByteArray(25, 'k')}});
       },
       "a(z) Kozlem.dat fájl rekordját tartalmazza, holott csak a(z) Betutip.dat, Betumeret.dat fájlét tartalmazhatja"},
      {"a journal of another spelling", "Nevek1.dat-regi.naplo",
       [&](const Mappa&, const QString&) { return helyben({{"Nevek1.dat", 0, 8 * N, QByteArray(N, 'r'), nevek.left(N)}}); },
       "a program a(z) Nevek1.dat fájlt nevek1.dat néven használja"},
      {"a journal whose body says nothing", "Set.dat-regi.naplo",
       [&](const Mappa& p, const QString&) {
         p.put(kSetFile, QByteArray(548, 's'));
         // The frame and header are valid, but the body cannot be parsed.
         return naploKeret("LAVINDOR HELYBEN 3\n", "szemét\n");
       },
       "a tartalma nem értelmezhető"},
      {"a journal naming a file above the folder", "Set.dat-regi.naplo",
       [&](const Mappa& p, const QString&) {
         p.put(kSetFile, QByteArray(548, 's'));
         // A name with `..` is treated as unparsable, not as a file outside.
         return helyben({{"../Set.dat", 0, 548, QByteArray(548, 'r'), QByteArray(548, 's')}});
       },
       "a tartalma nem értelmezhető"},
      {"a journal naming an absolute path", "Set.dat-regi.naplo",
       [&](const Mappa& p, const QString& kint) {
         p.put(kSetFile, QByteArray(548, 's'));
         // An absolute path is refused the same way, even though the outside Set.dat exists.
         return helyben({{kint + "/Set.dat", 0, 548, QByteArray(548, 'r'), QByteArray(548, 'k')}});
       },
       "a tartalma nem értelmezhető"},
      // Notices written since the journal stand between its old end and its record: it is stale.
      {"notices written since in the padding", "kozl3sor.dat-regi.naplo",
       [&](const Mappa&, const QString&) { return helyben({{"kozl3sor.dat", 7 * K, 2 * K, {}, kozl.right(K)}}); },
       "a(z) kozl3sor.dat fájl rekordjának helyén más adatok állnak, mint amelyeket a napló megnevez"},
      {"a file one byte past the new length", "Set.dat-regi.naplo",
       [&](const Mappa& p, const QString&) {
         // One byte past the new length of 548 gives a length of 549, outside the range.
         p.put(kSetFile, QByteArray(548, 's') + 'x');
         return helyben({{"Set.dat", 0, 548, QByteArray(548, 'r'), QByteArray(548, 's')}});
       },
       "a(z) Set.dat fájl hossza (549 bájt) nem a napló szerinti korábbi (548 bájt) és új hossza között van"},
      {"an offset near the end of 64 bits", "kozl3sor.dat-regi.naplo",
       [&](const Mappa&, const QString&) {
         // This offset is 52 below the largest qint64, and the start reports it as a place where
         // no record can stand, not as a misaligned offset.
         return helyben({{"kozl3sor.dat", 9223372036854775755LL, 8 * K, {}, kozl.left(K)}});
       },
       "a(z) kozl3sor.dat fájl 9223372036854775755. bájtjánál nem állhat rekord"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // A fresh parent for each case, so one case's files never reach the next.
    TempFolder szulo;
    QDir(szulo.path()).mkpath("prog");
    // `prog` and `kint` are siblings inside one parent, so the snapshot of the parent covers both.
    QDir(szulo.path()).mkpath("kint");
    const Mappa p{szulo.file("prog")}, kint{szulo.file("kint")};
    p.put(kNevekFile, nevek);
    p.put(kKozl3sorFile, kozl);
    // The outside files are the link targets and sources of the cases. At 548 bytes they match the
    // Set.dat record length used throughout.
    for (const char* n : {"fontos.txt", "x.csv.importalas", "Set.dat"}) kint.put(n, QByteArray(548, 'k'));
    // The journal is written last, after the builder has created the files it needs.
    p.put(e.naplo, e.tartalom(p, kint.path()));
    // The snapshot is taken after all setup, so any later difference comes from the start itself.
    const std::map<QString, QByteArray> elotte = kep(szulo.path());
    const QString uzenet = adatfajlokHelyreallitasa(p.path());
    // Nothing under the parent may change: not the program folder, not `kint`, not the journal.
    EXPECT_EQ(kep(szulo.path()), elotte);
    const QString miert = QString::fromUtf8(e.miert).replace("%1", kint.path()).replace("%2", p.path());
    // The message must contain the exact text naploIdegenUzenet forms for this journal and reason,
    // with the placeholders replaced by real paths.
    EXPECT_TRUE(uzenet.contains(naploIdegenUzenet(e.naplo, miert))) << uzenet.toStdString();
    // Said once; and so at every start, while it stays.
    EXPECT_EQ(uzenet.count(QStringLiteral(" napló nem követhető")), 1) << uzenet.toStdString();
    // A second start gives the same message, which shows the journal was left in place.
    EXPECT_EQ(adatfajlokHelyreallitasa(p.path()), uzenet);
    // A record file's own journal keeps the file from changing, as the start says.
    if (const QString f = QString::fromUtf8(e.naplo).chopped(11); rekordHossz(f) > 0 && QFileInfo::exists(p.file(f))) {
      EXPECT_TRUE(uzenet.contains(QStringLiteral("Amíg a napló ott áll, a(z) %1 fájl nem módosítható.").arg(f)));
      // Writing record 1 through RecordFile must not finish while the journal stays, and must
      // leave every file as it was.
      RecordFile r(p.path(), f, rekordHossz(f));
      EXPECT_NE(r.writeDurable(1, QByteArray(rekordHossz(f), 'u')).allapot, MentesAllapot::Kesz);
      EXPECT_EQ(kep(szulo.path()), elotte);
    }
  }
}

// A link put at a record file's name between the journal's check and the rollback's opening is
// not followed: the rollback stops, the journal stays, the file outside stays as it was.
TEST(IdegenNaplo, ALinkPutInPlaceAfterTheCheckIsNotFollowed) {
  // Two unrelated temporary folders; here the one outside is not beside the program folder.
  TempFolder prog, kint;
  kint.put(kKozlemFile, QByteArray(125, 'k'));
  prog.put(kKozlemFile, QByteArray(125, 'k'));
  // A journal that passes every check, so the rollback reaches the point of opening Kozlem.dat.
  prog.put(helybenNaploNeve(kKozlemFile), helyben({{"Kozlem.dat", 100, 100, {}, QByteArray(25, 'k')}}));
  QString uzenet;
  {
    // On the first opening of Kozlem.dat, while it is still a plain file, the hook swaps it for a
    // link to the outside copy. The isSymLink test keeps the swap from repeating, and returning 0
    // lets the call go on.
    FajlHorogProba h([&](FajlHivas c, const QString& f, qint64&, qint64) {
      if (c == FajlHivas::Nyitas && f == kKozlemFile && QFileInfo(prog.file(kKozlemFile)).isFile() &&
          !QFileInfo(prog.file(kKozlemFile)).isSymLink()) {
        QFile::remove(prog.file(kKozlemFile));
        symlinkKesz(kint.file(kKozlemFile), prog.file(kKozlemFile));
      }
      return 0;
    });
    // The hook's scope ends after this call, so the checks below see real file calls.
    uzenet = helybenIrasokVisszavonasa(prog.path());
  }
  // The rollback stops with a "link" result and an error code of 0.
  EXPECT_EQ(uzenet, helybenNemVonhatoVisszaUzenet(kKozlemFile, FajlEredmeny{0, "link"}));
  // The outside file keeps its 125 bytes; a rollback through the link would have changed it.
  EXPECT_EQ(kint.bytes(kKozlemFile), QByteArray(125, 'k'));
  EXPECT_TRUE(prog.exists(helybenNaploNeve(kKozlemFile)));
}

}  // namespace

namespace {

// A question or a listing that fails at start-up is said as what it is, and the message promises
// only what the run keeps: the next writer of the pair asks again and changes it once it can.
TEST(IndulasiKerdes, AFailedQuestionOrListingIsSaidAsSuch) {
  struct Eset {
    const char* nev;
    // The hook receives bare names, so folders are compared by their last path component (pn, fn),
    // not by full path.
    std::function<bool(const QString& fajl, const QString& prog, const QString& figyelt)> hibas;
    const char* uzenet;  // %1: the watched folder
  };
  const std::vector<Eset> esetek = {
      {"the amounts' journal cannot be asked",
       [](const QString& f, const QString&, const QString&) { return f == "nevek1.dat-regi.naplo"; },
       "A(z) nevek1.dat-regi.naplo napló nem vizsgálható: Bemeneti/kimeneti hiba.\r\nAmíg ez így marad, a program nem "
       "módosítja a címzettek fájljait."},
      {"the swap's journal cannot be asked",
       [](const QString& f, const QString&, const QString&) { return f == "fizetocsere.naplo"; },
       "A(z) fizetocsere.naplo napló nem vizsgálható: Bemeneti/kimeneti hiba.\r\nAmíg ez így marad, a program nem "
       "módosítja a címzettek fájljait."},
      {"the swap undo's journal cannot be asked",
       [](const QString& f, const QString&, const QString&) { return f == "fizetocsere.vissza"; },
       "A(z) fizetocsere.vissza napló nem vizsgálható: Bemeneti/kimeneti hiba.\r\nAmíg ez így marad, a program nem "
       "módosítja a címzettek fájljait."},
      {"the watched folder cannot be listed",
       [](const QString& f, const QString&, const QString& figyelt) { return f == figyelt; },
       "A figyelt mappa (%1) nem olvasható: Bemeneti/kimeneti hiba."},
      {"the program folder cannot be listed",
       [](const QString& f, const QString& prog, const QString&) { return f == prog; },
       "A program mappája nem olvasható (Bemeneti/kimeneti hiba), ezért a félbeszakadt módosítások naplói most nem "
       "kereshetők meg."},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    TempFolder prog, figyelt;
    prog.put(kNevekFile, parNevek(3));
    prog.put(kKozl3sorFile, parKozlemenyek(3));
    SetRekord set;
    set.AutBeolvasMappa = figyelt.path();
    prog.put(kSetFile, encodeRecord(set));
    const QString pn = QFileInfo(prog.path()).fileName(), fn = QFileInfo(figyelt.path()).fileName();
    QString uzenet;
    {
      FajlHorogProba h([&](FajlHivas c, const QString& f, qint64&, qint64) {
        // Only queries of the chosen name fail, with EIO; every other call proceeds.
        return c == FajlHivas::Lekerdezes && e.hibas(f, pn, fn) ? EIO : 0;
      });
      uzenet = adatfajlokHelyreallitasa(prog.path());
    }
    // Only the watched folder's path is substituted into the expected text.
    const QString vart = QString::fromUtf8(e.uzenet).replace("%1", figyelt.path());
    EXPECT_TRUE(uzenet.contains(vart)) << uzenet.toStdString();
    // Phrases from other failure messages must not appear, so the start says only the question or
    // listing that failed.
    for (const char* nem : {"félbemaradt mentése", "nem rendezhetők", "nem nevezhetők vissza", "ebben a futásban",
                            "napló nem olvasható", "nem vonható vissza"})
      EXPECT_FALSE(uzenet.contains(QString::fromUtf8(nem))) << uzenet.toStdString();
    // Once the question can be answered, the pair may change again in this run.
    EXPECT_FALSE(fizetoParHelyreallitas(prog.path()).fuggoben);
    // The pair stays as written, with its three records unchanged.
    EXPECT_EQ(prog.bytes(kNevekFile), parNevek(3));
  }
}

}  // namespace
