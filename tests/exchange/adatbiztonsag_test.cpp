// Data safety of the import: after an injected failure or a kill -9 in the middle of an import,
// nevek1.dat and kozl3sor.dat are each the old or the new file, whole and paired, and a watched
// file is imported exactly once or waits for a later try. And a fuzz loop over the line
// splitter and the importer.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "common/setrekord.h"
#include "exchange/automatikus.h"
#include "exchange/csvimport.h"
#include "exchange/csvsor.h"
#include "exchange/helyreallitas.h"
#include "payerstore/cserehelyreallitas.h"
#include "payerstore/fizetocsere.h"
#include "support/gyerek.h"
#include "tests/exchange/csere.h"

namespace {

QByteArray csvFajl(const char* nev, int n) {
  QByteArray b;
  for (int i = 1; i <= n; ++i)
    b += QByteArray(nev) + QByteArray::number(i) + ";;AZ;Győr;9021;Fő út;" + QByteArray::number(i) + ";Közl\r\n";
  return b;
}

struct Allapot {
  QByteArray nevek, kozl;
};

// The payer pair is one of the given states, byte for byte.
::testing::AssertionResult egyikAllapot(const TempFolder& f, const std::vector<Allapot>& allapotok) {
  const QByteArray n = f.bytes(kNevekFile), k = f.bytes(kKozl3sorFile);
  for (size_t i = 0; i < allapotok.size(); ++i)
    if (n == allapotok[i].nevek && k == allapotok[i].kozl) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "payer pair of " << n.size() << " and " << k.size()
                                       << " bytes is none of the expected states";
}

Allapot kezdo(const TempFolder& f) {
  parIr(f, 10);
  return {f.bytes(kNevekFile), f.bytes(kKozl3sorFile)};
}

TEST(Adatbiztonsag, FailuresLeaveTheOldPair) {
  // The temporary files cannot be written (a full disk): nothing changes, and the message says so.
  for (bool felulir : {false, true}) {
    TempFolder f;
    const Allapot regi = kezdo(f);
    f.put("be.csv", csvFajl("Uj", 5));
    ImportOpciok o;
    o.horog = [](CsereLepes l) { return l != CsereLepes::Iras; };
    const ImportEredmeny r = csvImport(f.path(), f.file("be.csv"), felulir, CsvValtozat::Kezi, o);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.hiba.contains(QString::fromUtf8("nem változott")));
    EXPECT_TRUE(egyikAllapot(f, {regi}));
    EXPECT_EQ(f.entries(), QStringList({"be.csv", kKozl3sorFile, kNevekFile}));
  }
}

TEST(Adatbiztonsag, FailingRenameLeavesOldOrNewPair) {
  for (CsereLepes hibas : {CsereLepes::Flush, CsereLepes::Naplo, CsereLepes::Atnevezes1, CsereLepes::Atnevezes2,
                           CsereLepes::NaploTorles}) {
    TempFolder f;
    const Allapot regi = kezdo(f);
    const CsvBeolvasas b = csvFeldolgoz(csvFajl("Uj", 4), CsvValtozat::Kezi);
    const QString hiba =
        fizetokIrasa(f.path(), b, true, nullptr, [hibas](CsereLepes l) { return l != hibas; }).uzenet;
    // Start-up finishes or undoes what the failed step left.
    fizetoParHelyreallitas(f.path());
    EXPECT_TRUE(egyikAllapot(f, {regi, {b.nevek, b.kozl}})) << int(hibas) << " " << hiba.toStdString();
    if (hibas == CsereLepes::Flush || hibas == CsereLepes::Naplo) {
      EXPECT_FALSE(hiba.isEmpty());
      EXPECT_TRUE(egyikAllapot(f, {regi}));
    }
  }
}

// The child process of the kill test: imports two files in turn, for ever.
TEST(GyermekImport, Fut) {
  const QString mappa = qEnvironmentVariable("LAVINDOR_IMPORT_GYERMEK");
  if (mappa.isEmpty()) GTEST_SKIP() << "only as the child of KillDuringImport";
  for (int i = 0;; ++i) {
    const char* fajl = i % 2 ? "b.csv" : "a.csv";
    csvImport(mappa, QDir(mappa).filePath(fajl), true, CsvValtozat::Kezi);
  }
}

TEST(Adatbiztonsag, KillDuringImport) {
  TempFolder f;
  const Allapot regi = kezdo(f);
  f.put("a.csv", csvFajl("A", 3000));
  f.put("b.csv", csvFajl("B", 2000));
  std::vector<Allapot> allapotok{regi};
  for (const char* fajl : {"a.csv", "b.csv"}) {
    const CsvBeolvasas b = csvFeldolgoz(f.bytes(fajl), CsvValtozat::Kezi);
    allapotok.push_back({b.nevek, b.kozl});
  }
  for (int kor = 0; kor < 6; ++kor) {
    QProcess gyermek;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LAVINDOR_IMPORT_GYERMEK", f.path());
    gyermek.setProcessEnvironment(env);
    gyermek.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=GyermekImport.Fut"});
    ASSERT_TRUE(gyermek.waitForStarted());
    QThread::msleep(150 + QRandomGenerator::global()->bounded(400));
    gyermek.kill();  // SIGKILL
    ASSERT_TRUE(gyermek.waitForFinished());
    // What start-up does before loading the list.
    fizetoParHelyreallitas(f.path());
    EXPECT_TRUE(egyikAllapot(f, allapotok)) << "round " << kor;
  }
}

// A program folder with its old pair and a watched folder with x.csv, for the kill runs of the
// watched-folder import.
class FigyeltKor {
 public:
  // `relativ`: Set.dat names the watched folder relative to the program folder, and the child
  // finds the file as the timer does.
  explicit FigyeltKor(const QByteArray& csv, bool relativ = false) : csv_(csv), relativ_(relativ) {}
  // The old pair and x.csv, nothing else; Set.dat names the watched folder for the start-up.
  Allapot beallit() const {
    for (const TempFolder* t : {&prog, &figyelt})
      for (const QString& e : t->entries()) QFile::remove(t->file(e));
    SetRekord s;
    s.AutBeolvasMappa = relativ_ ? QDir(prog.path()).relativeFilePath(figyelt.path()) : figyelt.path();
    prog.put(kSetFile, encodeRecord(s));
    figyelt.put("x.csv", csv_);
    return kezdo(prog);
  }
  // The new pair of an import into `regi`.
  Allapot uj(const Allapot& regi, bool felulir) const {
    const CsvBeolvasas b = csvFeldolgoz(csv_, CsvValtozat::Automatikus);
    return felulir ? Allapot{b.nevek, b.kozl} : Allapot{regi.nevek + b.nevek, regi.kozl + b.kozl};
  }
  int gyerek(bool felulir, int lepes, std::optional<int> kesleltetes, qint64* tartam = nullptr) const {
    return gyerekFuttatas(IMPORTGYEREK,
                          {prog.path(), relativ_ ? QStringLiteral("figyelt") : figyelt.file("x.csv"), felulir ? "1" : "0",
                           QString::number(lepes)},
                          kesleltetes, tartam);
  }
  // What the next start makes of the folders: 0 the old pair with x.csv back as it was, 1 the new
  // pair with the watched folder empty, -1 anything else (torn, unpaired, lost or doubled).
  int indulas(const Allapot& regi, const Allapot& uj) const {
    adatfajlokHelyreallitasa(prog.path());
    const QStringList e = prog.entries();
    if (QSet<QString>(e.begin(), e.end()) != QSet<QString>{kSetFile, kKozl3sorFile, kNevekFile}) return -1;
    const QByteArray n = prog.bytes(kNevekFile), k = prog.bytes(kKozl3sorFile);
    if (n == regi.nevek && k == regi.kozl && figyelt.entries() == QStringList{"x.csv"} && figyelt.bytes("x.csv") == csv_)
      return 0;
    if (n == uj.nevek && k == uj.kozl && figyelt.entries().isEmpty()) return 1;
    return -1;
  }
  // The next tick after a start that kept the old pair: the file is imported, once.
  bool kesobbiProba(bool felulir, const Allapot& uj) const {
    return automatikusImport(prog.path(), figyelt.file("x.csv"), felulir).allapot == AutoAllapot::Kesz &&
           egyikAllapot(prog, {uj}) && figyelt.entries().isEmpty();
  }

  TempFolder prog{killMappa()}, figyelt{killMappa()};

 private:
  QByteArray csv_;
  bool relativ_;
};

TEST(FigyeltKill, ChildKilledBeforeEachStepOfAnImport) {
  // Until the journal stands: the old pair and the file back for the next tick; then the new
  // pair and the file gone. Also where Set.dat names the watched folder relative to the program
  // folder (the program runs from another current folder).
  const int vart[] = {0, 0, 0, 1, 1, 1};
  for (const bool relativ : {false, true})
  for (const FigyeltKor k(csvFajl("Uj", 300), relativ); bool felulir : {false, true})
    for (int lepes = 0; lepes < 6; ++lepes) {
      const Allapot regi = k.beallit(), uj = k.uj(regi, felulir);
      const int status = k.gyerek(felulir, lepes, std::nullopt);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << lepes;
      EXPECT_EQ(k.indulas(regi, uj), vart[lepes]) << lepes << " " << felulir << " " << relativ;
      if (vart[lepes] == 0) {
        EXPECT_TRUE(k.kesobbiProba(felulir, uj));
      }
    }
}

TEST(FigyeltKill, ChildKilledAtRandomPointsOfAnImport) {
  // Appending and replacing in turn, killed anywhere from the claim of the file to the removal
  // of the journal. LAVINDOR_KILL_RUNS sets a longer run (bench/import_kill.sh).
  const int futasok =
      qEnvironmentVariableIsSet("LAVINDOR_KILL_RUNS") ? qEnvironmentVariableIntValue("LAVINDOR_KILL_RUNS") : 120;
  constexpr int kSzalak = 4;
  const QByteArray csv = csvFajl("Uj", 1500);
  std::vector<std::unique_ptr<FigyeltKor>> korok;
  for (int w = 0; w < kSzalak; ++w) korok.push_back(std::make_unique<FigyeltKor>(csv));
  // The child pauses before each step of the swap; the longest of three undisturbed runs sets
  // the range of the kill times.
  qint64 tartam = 0;
  for (int i = 0; i < 3; ++i) {
    const Allapot regi = korok[0]->beallit();
    qint64 t = 0;
    ASSERT_EQ(korok[0]->gyerek(i % 2, -2, std::nullopt, &t), 0);
    ASSERT_EQ(korok[0]->indulas(regi, korok[0]->uj(regi, i % 2)), 1);
    tartam = std::max(tartam, t);
  }
  std::atomic<int> regiek{0}, ujak{0}, rossz{-1};
  parhuzamosKorok(futasok, kSzalak, tartam, [&](int w, int i, int ido) {
    const FigyeltKor& k = *korok[size_t(w)];
    const bool felulir = i % 2;
    const Allapot regi = k.beallit(), uj = k.uj(regi, felulir);
    k.gyerek(felulir, -2, ido);
    const int a = k.indulas(regi, uj);
    if (a == -1 || (a == 0 && !k.kesobbiProba(felulir, uj))) rossz = i;
    (a == 0 ? regiek : ujak)++;
  });
  ASSERT_EQ(rossz.load(), -1) << "run " << rossz.load() << " lost, doubled or unpaired the import";
  // Both outcomes occur, so the kills land inside the import.
  EXPECT_GT(regiek.load(), 0);
  EXPECT_GT(ujak.load(), 0);
  std::printf("%d kills: %d old pair and the file kept, %d imported once (import %lld us)\n", futasok,
              regiek.load(), ujak.load(), (long long)tartam);
}

// Random and mutated lines: no crash, no sanitizer report, and every payer whole and paired.
TEST(Fuzz, SplitterAndImporter) {
  QRandomGenerator rnd(20261209);
  const QByteArray minta = "\"Kiss Anna\";Nev2;AZ-1;Győr;9021;Fő út 1.;1500;Közl;2026.12.31;Sz;F;M;K;U\r\n";
  const char abc[] = ";;;\"\"\r\n 0123456789-+.,aZ\t\xC3\xA1\xC5\x91\xE9\xF5\xFF\x80\x00";
  QByteArray fajl;
  fajl.reserve(100000 * 60);
  NevekRekord n;
  Kozl3sorRekord k;
  for (int i = 0; i < 100000; ++i) {
    QByteArray sor;
    if (i % 4) {
      sor = minta;
      for (int m = int(rnd.bounded(6)); m >= 0; --m) {
        const int at = int(rnd.bounded(sor.size()));
        switch (rnd.bounded(3)) {
          case 0: sor[at] = abc[rnd.bounded(int(sizeof abc))]; break;
          case 1: sor.remove(at, int(rnd.bounded(8))); break;
          default: sor.insert(at, QByteArray(int(rnd.bounded(40)), abc[rnd.bounded(int(sizeof abc))]));
        }
      }
    } else {
      for (int j = int(rnd.bounded(80)); j > 0; --j) sor += char(rnd.bounded(256));
    }
    const QStringList c = csvOszlopok(csvSzoveg(sor), i % 3 ? kCsvOszlopok : kAutoOszlopok);
    ASSERT_EQ(c.size(), i % 3 ? kCsvOszlopok : kAutoOszlopok);
    if (i % 100 == 0) {
      csvRekordok(c, c.size(), n, k);
      ASSERT_EQ(encodeRecord(n).size(), NevekRekord::Length);
    }
    fajl += sor;
  }
  // A file with NUL bytes is no text: refused whole, with no record. The rest of the run
  // parses it without them.
  const CsvBeolvasas nul = csvFeldolgoz(fajl, CsvValtozat::Kezi);
  ASSERT_TRUE(fajl.contains('\0'));
  EXPECT_EQ(nul.fizetok, 0);
  EXPECT_TRUE(nul.nevek.isEmpty());
  EXPECT_FALSE(nul.hiba.isEmpty());
  fajl.replace('\0', "");
  // The automatic variant stops at the first empty line; the manual one reads every line.
  const CsvBeolvasas b = csvFeldolgoz(fajl, CsvValtozat::Automatikus);
  EXPECT_EQ(b.nevek.size(), qsizetype(b.fizetok) * NevekRekord::Length);
  EXPECT_EQ(b.kozl.size(), qsizetype(b.fizetok) * Kozl3sorRekord::Length);
  TempFolder f;
  f.put("fuzz.csv", fajl);
  const ImportEredmeny r = csvImport(f.path(), f.file("fuzz.csv"), false, CsvValtozat::Kezi);
  ASSERT_TRUE(r.ok()) << r.hiba.toStdString();
  EXPECT_EQ(f.bytes(kNevekFile).size(), qsizetype(r.adatok.fizetok) * NevekRekord::Length);
  EXPECT_EQ(f.bytes(kKozl3sorFile).size(), qsizetype(r.adatok.fizetok) * Kozl3sorRekord::Length);
}

}  // namespace
