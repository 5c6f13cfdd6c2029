#include "payerstore/cseretakaritas.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include "payerstore/atvettforras.h"
#include "payerstore/cserenevek.h"

namespace {

// Leftovers of a change that no journal names: the entries of `folder` named as the program
// names the files of a change (a user's "nevek1-mentes.bak" is not one). A failed listing is its
// error.
Valasz<QStringList> maradekok(const QString& folder) {
  const Valasz<QList<QByteArray>> nevek = mappaNevek(folder);
  if (!nevek) return nevek.hiba();
  QStringList out;
  for (const QByteArray& b : *nevek) {
    const QString n = QFile::decodeName(b);
    for (int f = 0; f < 2; ++f)
      if (sajatNev(n, f, Sajat::Uj) || sajatNev(n, f, Sajat::Mentes) || sajatNev(n, f, Sajat::Koztes)) out << n;
  }
  return out;
}

}  // namespace

std::optional<QString> lezaras(const QString& folder, const CsereNaplo& n) {
  if (!n.forrasUt.isEmpty())
    if (const std::optional<QString> marad = forrasTorlese(n.forrasUt)) return marad;
  const QDir dir(folder);
  for (const CsereAtnevezes& a : n.a)
    if (a.mentes != kNincs && !a.mentes.isEmpty()) torles(dir.filePath(a.mentes));
  // The change is on the disk already: a journal that a failed flush lets come back after a
  // power loss finds its renames done, and only goes again (with any backup that came back).
  if (torles(dir.filePath(kCsereNaploFile))) mappaSzinkron(folder);
  return std::nullopt;
}

FajlEredmeny takaritas(const QString& folder, FajlEredmeny* lista) {
  const QDir dir(folder);
  const Valasz<QStringList> m = maradekok(folder);
  if (!m && lista) *lista = m.hiba();
  for (const QString& f : m ? *m : QStringList())
    if (const Valasz<FajlAdat> a = fajlAdat(dir.filePath(f), false); a && !a->mappa()) torles(dir.filePath(f));
  torles(dir.filePath(kCsereNaploFile));
  torles(dir.filePath(kVisszaNaplo));
  return mappaSzinkron(folder);
}
