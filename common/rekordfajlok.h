#pragma once
// The record files the program changes in place, whatever layer owns them: their names as the
// program writes them, the record lengths of their record types, and which files one journal of
// a change in place may hold. A journal is followed only onto these (common/helybenigazolas.h).
#include <QString>
#include <QStringList>

struct RekordFajl {
  const char* nev;  // the name as the program writes it
  int hossz;        // the record length of its record type
  // The byte of the blank records a change may write before its record (the payer save pads a
  // short notice file with blank notices), or 0 where the file is never padded.
  char kitoltes = 0;
};
// The record file named `fajl` (case ignored); nothing for any other name.
const RekordFajl* rekordFajl(const QString& fajl);

// The record length of `fajl` (case ignored) when it is one of the record files the program
// changes in place; 0 for any other name.
int rekordHossz(const QString& fajl);

// The files whose records the journal of `fajl` (a name in `folder`, as the program opens it) may
// hold: that file; with the label fonts' names also their sizes, saved as one change.
QStringList helybenNaploFajljai(const QString& folder, const QString& fajl);
