#include "common/helybenvisszairas.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "common/helybenigazolas.h"

VisszairasHibak nyitottakVisszairasa(const QList<HelybenNyitott>& nyitott, bool* visszavonva, QStringList* visszairt) {
  VisszairasHibak hibak;
  for (const HelybenNyitott& n : nyitott) {
    const HelybenTetel& t = *n.t;
    FajlEredmeny e = mindIras(n.fd, t.regi.constData(), t.regi.size(), t.at, t.fajl, n.ut);
    if (e) {
      const Valasz<FajlAdat> a = fajlAdat(n.fd, t.fajl, n.ut);
      if (!a) e = a.hiba();
      else if (a->meret != t.meret) e = meretezes(n.fd, t.meret, t.fajl, n.ut);
    }
    if (e) e = fajlSzinkron(n.fd, t.fajl, n.ut);
    if (e && visszavonva) *visszavonva = true;
    if (e && visszairt && !visszairt->contains(t.fajl)) *visszairt << t.fajl;
    if (!e) hibak.append({t.fajl, e});
  }
  return hibak;
}

VisszairasHibak helybenVisszairas(const QString& folder, const HelybenNaplo& j, bool ellenoriz, bool* visszavonva,
                                  QString* nemSajat, QStringList* visszairt) {
  VisszairasHibak hibak;
  QList<HelybenNyitott> nyitott;
  const QDir dir(folder);
  for (const HelybenTetel& t : j.tetelek) {
    // By the name the journal gives, exactly, never through a link.
    const QString ut = dir.filePath(t.fajl);
    FajlEredmeny e;
    const int fd = linkNelkulNyitas(ut, O_RDWR, &e);
    if (fd >= 0) nyitott.append({&t, ut, fd});
    // A file that is gone has nothing to put back. One that cannot be opened or asked keeps
    // the journal: it is neither read nor written until the journal can be followed.
    else if (e.errnum != ENOENT || !e.fajta.isEmpty()) hibak.append({t.fajl, e});
  }
  // The change is one: its files are put back only when every one still is its own (a later
  // change of one of them, or a file replaced since, makes the journal another state's).
  bool sajat = true;
  for (qsizetype i = 0; hibak.isEmpty() && ellenoriz && sajat && i < nyitott.size(); ++i) {
    const HelybenNyitott& n = nyitott[i];
    const Valasz<QString> s = helybenFajlIdegen(n.fd, j, *n.t, n.ut);
    if (!s) hibak.append({n.t->fajl, s.hiba()});
    sajat = s && s->isEmpty();
    if (s && !sajat && nemSajat) *nemSajat = *s;
  }
  if (hibak.isEmpty() && sajat) hibak = nyitottakVisszairasa(nyitott, visszavonva, visszairt);
  for (const HelybenNyitott& n : nyitott) ::close(n.fd);
  return hibak;
}
