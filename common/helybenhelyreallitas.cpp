#include "common/helybenhelyreallitas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/helybenigazolas.h"
#include "common/naplokeret.h"
#include "common/naplouzenetek.h"
#include "common/rekordfajlok.h"

namespace {

bool helybenVisszavonasUton(const QString& path, FajlEredmeny* hiba, bool* visszavonva, bool tartos, int hossz = 0) {
  const QFileInfo fi(path);
  const HelybenKovetes k =
      helybenKovetes(helybenNaploUt(path), helybenNaploFajljai(fi.absolutePath(), fi.fileName()), tartos, nullptr, hossz);
  if (visszavonva) *visszavonva = k.visszavonva;
  if (!k.ok() && hiba) *hiba = k.hiba();
  return k.ok();
}

}  // namespace

FajlEredmeny HelybenKovetes::hiba() const {
  if (!olvasas) return olvasas;
  if (!fajlok.isEmpty()) return fajlok.first().second;
  return torles;
}

HelybenKovetes helybenKovetes(const QString& naplo, const QStringList& sajatok, bool tartos, const RegiParFormatum* par,
                              int hossz) {
  HelybenKovetes k;
  // 1. Whether a journal stands, and its bytes. One that cannot be asked for or read is never
  // taken for none, nor for a torn one.
  const Valasz<bool> van = vanNeven(naplo);
  if (!van) {
    k.olvasas = van.hiba();
    k.naploKerdes = true;
    return k;
  }
  if (!*van) return k;
  FajlEredmeny e;
  const std::optional<QByteArray> b = naploBeolvasas(naplo, &e);
  if (!e) {
    k.olvasas = e;
    k.naploKerdes = true;
    return k;
  }
  // Something else than a file at the name is no journal of ours.
  if (!b) return k;
  const QString folder = QFileInfo(naplo).absolutePath();
  // 2. A whole journal is rolled back. One-record formats of earlier versions belong to the file
  // the journal is named after.
  if (const std::optional<HelybenNaplo> j = helybenOlvas(*b, par ? QString() : sajatok.value(0), par)) {
    // A journal that is not the program's own, or not of its files as they stand, is never
    // followed: it stays, and so do its files.
    const Valasz<QString> idegen = helybenIdegen(folder, *j, sajatok, hossz);
    if (!idegen) {
      k.olvasas = idegen.hiba();
      return k;
    }
    k.idegen = *idegen;
    if (k.idegen.isEmpty()) k.fajlok = helybenVisszairas(folder, *j, true, &k.visszavonva, &k.idegen, &k.visszaallitott);
    if (!k.fajlok.isEmpty() || !k.idegen.isEmpty()) return k;
  } else if (helybenKeretes(*b)) {
    // Whole, but its body says nothing the program wrote: kept, and said.
    k.idegen = QStringLiteral("a tartalma nem értelmezhető");
    return k;
  }
  // 3. Rolled back, or torn (no record was written yet): the journal goes. Should its removal not
  // reach the disk, it only puts the same old bytes back once more.
  if (e = torles(naplo); !e) {
    k.torles = e;
    return k;
  }
  if (const FajlEredmeny m = mappaSzinkron(folder); !m && tartos) k.torles = m;
  return k;
}

bool helybenVisszavonas(const QString& folder, const QString& fajl, FajlEredmeny* hiba, bool* visszavonva, int hossz) {
  return helybenVisszavonasUton(dataPath(folder, fajl), hiba, visszavonva, false, hossz);
}

bool helybenLezaras(const QString& path, FajlEredmeny* hiba, bool mappaIs) {
  if (!helybenVisszavonasUton(path, hiba, nullptr, true)) return false;
  // Also where no journal stands now: one removed since the folder's last flush could still come
  // back with the rename that follows.
  if (!mappaIs) return true;
  const FajlEredmeny m = mappaSzinkron(QFileInfo(path).absolutePath());
  if (!m && hiba) *hiba = m;
  return m.ok();
}

QString helybenIrasokVisszavonasa(const QString& folder, QStringList* sikertelen) {
  // 1. The journals: the folder's entries named as one.
  const Valasz<QList<QByteArray>> lista = mappaNevek(folder);
  if (!lista) return helybenNaplokNemKereshetokUzenet(lista.hiba());
  QStringList naplok;
  for (const QByteArray& n : *lista)
    if (const QString s = QFile::decodeName(n); s.endsWith(kHelybenUtotag)) naplok << s;
  naplok.sort();
  QStringList uzenet;
  const QDir dir(folder);
  for (const QString& n : naplok) {
    // 2. Only a journal named after a record file of the program, as it opens it, is read; any
    // other stays.
    const QString fajl = n.chopped(kHelybenUtotag.size());
    const Valasz<QString> nevIdegen = helybenNaploNevIdegen(folder, fajl);
    if (!nevIdegen) {
      uzenet << naploNemVizsgalhatoUzenet(n, nevIdegen.hiba());
      if (sikertelen) *sikertelen << fajl;
      continue;
    }
    if (!nevIdegen->isEmpty()) {
      uzenet << naploIdegenUzenet(n, *nevIdegen);
      continue;
    }
    // 3. Followed, and what it did said once.
    const HelybenKovetes k = helybenKovetes(dir.filePath(n), helybenNaploFajljai(folder, fajl), false);
    if (!k.ok()) {
      uzenet << helybenNemVonhatoVisszaUzenet(fajl, k.hiba());
      if (sikertelen) *sikertelen << fajl;
    } else if (!k.idegen.isEmpty()) {
      // Its name stays taken: the file's next change in place cannot journal itself.
      uzenet << naploIdegenUzenet(n, k.idegen) + helybenNemModosithatoUzenet(fajl);
    } else if (k.visszavonva) {
      // Every file put back is named (the label fonts' journal holds both font files).
      for (const QString& f : k.visszaallitott) uzenet << helybenVisszavonvaUzenet(f);
    }
  }
  return uzenet.join(QStringLiteral("\r\n"));
}
