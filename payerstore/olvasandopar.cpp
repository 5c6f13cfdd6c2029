#include "payerstore/olvasandopar.h"

#include <QDir>

#include <optional>

#include "payerstore/cserehelyreallitas.h"
#include "payerstore/csereigazolas.h"
#include "payerstore/cserefajl.h"
#include "payerstore/cserenaplo.h"
#include "payerstore/nevekrekord.h"

OlvasottPar olvasandoPar(const QString& folder) {
  const OlvasottPar sajat{kNevekFile, kKozl3sorFile, {}};
  if (!fizetoNaploVan(folder) || !fizetoParHelyreallitas(folder).fuggoben) return sajat;
  // A change stays unfinished.
  const QDir dir(folder);
  const std::optional<CsereNaplo> vissza = csereNaploOlvas(dir.filePath(kVisszaNaplo));
  std::optional<CsereNaplo> n = vissza ? vissza : csereNaploOlvas(dir.filePath(kCsereNaploFile));
  // A payer saved halfway keeps each record under its own number; a swap whose renames are
  // all done waits only for its source file: the pair as it stands. So does a journal that is
  // not the program's own: it is never followed.
  if (!n) return sajat;
  if (const Valasz<QString> idegen = csereIdegen(folder, *n); !idegen)
    return {kNevekFile, kKozl3sorFile, idegen.hiba()};
  else if (!idegen->isEmpty())
    return sajat;
  // Nor is one whose files are not the ones the change wrote.
  const Valasz<bool> elore = vissza ? Valasz<bool>(false) : folytathato(dir, *n);
  const Valasz<QString> bizonyitatlan = elore ? bizonyitas(dir, *n, *elore) : Valasz<QString>(elore.hiba());
  if (!bizonyitatlan) return {kNevekFile, kKozl3sorFile, bizonyitatlan.hiba()};
  if (!bizonyitatlan->isEmpty()) return sajat;
  // Which files hold the pair cannot be told while a question fails: nothing is read then.
  CsereKerdes k;
  auto hibas = [&] { return OlvasottPar{kNevekFile, kKozl3sorFile, k.hiba}; };
  bool fuggo = false;
  for (const CsereAtnevezes& a : n->a) fuggo = k(regularis(dir.filePath(a.honnan))) || fuggo;
  if (!k.ok()) return hibas();
  if (!vissza && !fuggo) return sajat;
  // The pair as it was before the change: each backup, or the file put back already (an undo),
  // or none where there was none.
  OlvasottPar regi;
  bool teljes = true;
  for (int i = 0; i < 2; ++i) {
    const CsereAtnevezes& a = n->a[i];
    QString& nev = i == 0 ? regi.nevek : regi.kozl;
    if (a.mentes == kNincs)
      nev.clear();
    else if (!a.mentes.isEmpty() && k(regularis(dir.filePath(a.mentes))))
      nev = a.mentes;
    else if (vissza)
      nev = a.hova;
    else
      teljes = false;
  }
  if (!k.ok()) return hibas();
  if (teljes) return regi;
  // No backups (a journal of an earlier version): the new pair, whole, where the journal has it.
  const OlvasottPar uj{k(regularis(dir.filePath(n->a[0].honnan))) ? n->a[0].honnan : n->a[0].hova,
                       k(regularis(dir.filePath(n->a[1].honnan))) ? n->a[1].honnan : n->a[1].hova, {}};
  return k.ok() ? uj : hibas();
}
