#include "common/helybeniras.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include "common/helybennaplo.h"

namespace {

// Fills the file of `c`, `meret` bytes long, up to its record's place.
FajlEredmeny helyig(const HelybenCel& c, qint64 meret) {
  if (c.at <= meret) return {};
  if (c.kitoltes.isEmpty()) return meretezes(c.fd, c.at, c.nev, c.ut);
  QByteArray b(c.at - meret, Qt::Uninitialized);
  for (qint64 p = meret; p < c.at; ++p) b[p - meret] = c.kitoltes[p % c.kitoltes.size()];
  return mindIras(c.fd, b.constData(), b.size(), meret, c.nev, c.ut);
}

// What the place of `t` holds now: its old bytes and length, its new bytes, or neither (also
// where it cannot be read).
MentesAllapot helyAllapot(const HelybenCel& c, const HelybenTetel& t) {
  const Valasz<FajlAdat> a = fajlAdat(c.fd, c.nev, c.ut);
  QByteArray most(t.uj.size(), '\0');
  qint64 olvasott = 0;
  if (!a || !mindOlvasas(c.fd, most.data(), most.size(), t.at, olvasott, c.nev)) return MentesAllapot::Reszben;
  most.truncate(olvasott);
  if (a->meret == t.meret && most == t.regi) return MentesAllapot::Valtozatlan;
  return most == t.uj ? MentesAllapot::Bizonytalan : MentesAllapot::Reszben;
}

}  // namespace

HelybenIrasEredmeny helybenIras(const QString& naplo, const QList<HelybenCel>& celok, const HelybenHorog& horog) {
  HelybenIrasEredmeny r;
  const QString mappa = QFileInfo(naplo).absolutePath();
  auto lep = [&](HelybenLepes l, int i) { return !horog || horog(l, i); };
  auto hibas = [&](HelybenLepes l, int i, const FajlEredmeny& e) {
    r.allapot = MentesAllapot::Valtozatlan;
    r.lepes = l;
    r.tetel = i;
    r.hiba = e;
  };
  // 1. The old bytes and lengths: without them a failure could not be undone.
  HelybenNaplo j;
  for (int i = 0; i < celok.size(); ++i) {
    const HelybenCel& c = celok[i];
    const Valasz<FajlAdat> a = fajlAdat(c.fd, c.nev, c.ut);
    HelybenTetel t{QFileInfo(c.ut).fileName(), c.at, a ? a->meret : 0, QByteArray(c.uj.size(), '\0'), c.uj};
    qint64 olvasott = 0;
    const FajlEredmeny e = a ? mindOlvasas(c.fd, t.regi.data(), t.regi.size(), c.at, olvasott, c.nev) : a.hiba();
    if (!e) {
      hibas(HelybenLepes::Olvasas, i, e);
      return r;
    }
    t.regi.truncate(olvasott);
    j.tetelek << t;
  }
  // 2. The journal, whole on the disk with its folder entry before the first byte changes.
  FajlEredmeny e;
  if (!lep(HelybenLepes::Naplo, -1) || !(e = naploIras(naplo, helybenTartalom(j), true))) {
    hibas(HelybenLepes::Naplo, -1, e);
    return r;
  }
  // A failure from here on puts back the records up to the failed one's, then the journal goes.
  auto visszavon = [&](HelybenLepes l, int i, const FajlEredmeny& h) {
    hibas(l, l == HelybenLepes::Lezaras ? -1 : i, h);
    // Through the change's own open files, each only while it still is the file at its name
    // (else the name holds another file now, which is not put back: the journal stays).
    QList<HelybenNyitott> sajat;
    for (int k = 0; k <= i && k < celok.size(); ++k) {
      const Valasz<FajlAdat> most = fajlAdat(celok[k].ut), nyitott = fajlAdat(celok[k].fd, celok[k].nev, celok[k].ut);
      if (most && nyitott && most->azonos(*nyitott)) {
        sajat.append({&j.tetelek[k], celok[k].ut, celok[k].fd});
        continue;
      }
      r.visszairas.append({celok[k].nev, !most      ? most.hiba()
                                         : !nyitott ? nyitott.hiba()
                                         : !most->van ? FajlEredmeny::hiba(ENOENT)
                                                      : FajlEredmeny{0, most->fajta().isEmpty() ? QStringLiteral("más fájl") : most->fajta(), {}}});
    }
    if (r.visszairas.isEmpty()) r.visszairas = nyitottakVisszairasa(sajat);
    if (r.visszairas.isEmpty()) {
      // Should the removal not reach the disk, the journal only puts the same old bytes back.
      r.naploMarad = !torles(naplo);
      if (!r.naploMarad) mappaSzinkron(mappa);
      return r;
    }
    r.naploMarad = true;
    for (int k = 0; k < celok.size(); ++k) r.tetelek << helyAllapot(celok[k], j.tetelek[k]);
    const bool regi = std::all_of(r.tetelek.begin(), r.tetelek.end(), [](MentesAllapot a) { return a == MentesAllapot::Valtozatlan; });
    const bool uj = std::all_of(r.tetelek.begin(), r.tetelek.end(), [](MentesAllapot a) { return a == MentesAllapot::Bizonytalan; });
    r.allapot = regi ? MentesAllapot::Valtozatlan : uj ? MentesAllapot::Bizonytalan : MentesAllapot::Reszben;
    return r;
  };
  // 3. Each record, flushed.
  for (int i = 0; i < celok.size(); ++i) {
    const HelybenCel& c = celok[i];
    if (!lep(HelybenLepes::Iras, i)) return visszavon(HelybenLepes::Iras, i, {});
    e = helyig(c, j.tetelek[i].meret);
    if (e) e = mindIras(c.fd, c.uj.constData(), c.uj.size(), c.at, c.nev, c.ut);
    if (!e) return visszavon(HelybenLepes::Iras, i, e);
    if (e = fajlSzinkron(c.fd, c.nev, c.ut); !e) return visszavon(HelybenLepes::Szinkron, i, e);
  }
  // 4. The journal goes: the change is sure to stay only once that removal is on the disk.
  const int utolso = int(celok.size()) - 1;
  if (!lep(HelybenLepes::Lezaras, -1)) return visszavon(HelybenLepes::Lezaras, utolso, {});
  if (e = torles(naplo); !e) return visszavon(HelybenLepes::Lezaras, utolso, e);
  if (e = mappaSzinkron(mappa); !e) {
    r.allapot = MentesAllapot::Bizonytalan;
    r.lepes = HelybenLepes::MappaSzinkron;
    r.hiba = e;
  }
  return r;
}
