#pragma once
// The label sheet (CimkeSetup.dat, 40 bytes, record 1): its grid and the running count of
// printed labels. Set up and printed on the label page, created by the first start.
#include <QString>

#include <cstdint>

#include "common/fields.h"

inline const QString kCimkeSetupFile = QStringLiteral("CimkeSetup.dat");

struct CimkeSetupRekord {
  static constexpr int Length = 40;
  Fixed Magas;   // label height, mm
  Fixed Szeles;  // label width, mm
  Fixed Top;     // top margin, mm
  Fixed Left;    // left margin, mm
  int16_t Oszlop = 0;  // labels per row
  int16_t Sor = 0;     // rows per sheet
  int32_t KinyomottCimkeNum = 0;  // printed-labels counter

  template <class F>
  void fields(F& f) {
    f.fixed(Magas);
    f.fixed(Szeles);
    f.fixed(Top);
    f.fixed(Left);
    f.i16(Oszlop);
    f.i16(Sor);
    f.i32(KinyomottCimkeNum);
  }
};
