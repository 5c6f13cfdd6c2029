/*
 * Looks up, by name with case ignored, the record files the program changes in place in one fixed
 * table that gives each file's record length and padding byte. The lookup feeds rekordHossz, which
 * answers 0 for unknown names, and helybenNaploFajljai, which lists the files one journal may
 * hold.
 */
#include "common/rekordfajlok.h"

#include <QFileInfo>

#include "common/fajlmuvelet.h"

namespace {

// Only kozl3sor.dat pads with spaces; every other entry keeps the default padding byte 0, meaning
// it is never padded.
constexpr RekordFajl kRekordFajlok[] = {
    {"Set.dat", 548},       {"SetTerti.dat", 345},   {"SetIrat2.dat", 182},   {"SetFveveny.dat", 341},
    {"SetRcsekk.dat", 394}, {"SetUlap.dat", 104},    {"boritek.dat", 195},    {"FjSet.dat", 104},
    {"Betutip.dat", 150},   {"Betumeret.dat", 10},   {"CimkeSetup.dat", 40},  {"Kepment.dat", 283},
    {"browse.pat", 516},    {"Jogcimek.dat", 25},    {"Jogcimek2.dat", 25},   {"Kozlem.dat", 25},
    {"nevek1.dat", 271},    {"kozl3sor.dat", 135, ' '},
};

}  // namespace

const RekordFajl* rekordFajl(const QString& fajl) {
  for (const RekordFajl& r : kRekordFajlok)
    if (fajl.compare(QLatin1String(r.nev), Qt::CaseInsensitive) == 0) return &r;
  return nullptr;
}

int rekordHossz(const QString& fajl) {
  const RekordFajl* r = rekordFajl(fajl);
  return r ? r->hossz : 0;
}

QStringList helybenNaploFajljai(const QString& folder, const QString& fajl) {
  QStringList out{fajl};
  // The label fonts' names and sizes are saved as one change, journalled beside the names.
  const RekordFajl* r = rekordFajl(fajl);
  // Matching on the table's own name means any casing of Betutip.dat also brings in Betumeret.dat,
  // so both files share one journal.
  if (r && QLatin1String(r->nev) == QLatin1String("Betutip.dat"))
    out << QFileInfo(dataPath(folder, QStringLiteral("Betumeret.dat"))).fileName();
  return out;
}
