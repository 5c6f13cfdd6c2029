#pragma once
// The rollback of a change in place: the old bytes and lengths its journal holds put back into its
// files, flushed. The change is one: its files are put back only while every one of them still is
// the one the journal was written for (common/helybenigazolas.h).
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

#include "common/fajlmuvelet.h"
#include "common/helybennaplo.h"

// The files that could not be put back, with the reason.
using VisszairasHibak = QList<std::pair<QString, FajlEredmeny>>;

// A record's file, open for its rollback.
struct HelybenNyitott {
  const HelybenTetel* t;
  QString ut;
  int fd;
};
// Puts back each record's old bytes and its file's old length, flushed, through the open files.
// `visszavonva` tells whether old bytes were put back, `visszairt` gets the files put back.
VisszairasHibak nyitottakVisszairasa(const QList<HelybenNyitott>& nyitott, bool* visszavonva = nullptr,
                                     QStringList* visszairt = nullptr);

// Puts back every record the journal holds (files in `folder`, by the names it gives, opened
// without following a link): the old bytes, then the old length, flushed. A file that is gone has
// nothing to put back. The change is one: when a file's record place holds other bytes than the
// old or the new ones (a file replaced since, or changed again), the journal is another state's
// and no file is touched, unless `ellenoriz` is false; `nemSajat` then gets why. A file's length
// must lie between its old length and the record's end. The files that could not be put back,
// with the reason, are returned; `visszavonva` tells whether old bytes were put back, `visszairt`
// gets the files put back.
VisszairasHibak helybenVisszairas(const QString& folder, const HelybenNaplo& j, bool ellenoriz = true,
                                  bool* visszavonva = nullptr, QString* nemSajat = nullptr,
                                  QStringList* visszairt = nullptr);
