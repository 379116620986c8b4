#pragma once
// The one stiffener case of the program: every input of the check and every result the engine
// writes. Field widths are part of the behaviour: a `float` field rounds what is stored in it and
// later steps read the rounded value; a `double` field keeps double precision.
//
// Units: mm, MPa, kN, kNm, mm2, mm3, mm4, kg/m; zStar is held in metres. Stresses are signed,
// compression negative; psd is positive on the stiffener side, negative on the plate side.

#include <cstdint>
#include <string>

#include "stiffener/engine/engine_work.h"

namespace stiffener {

// Chosen row of each rolled-profile catalogue (row numbers start at 0).
struct CatalogueRowIndex {
  std::int16_t HP = 0;  // hprof.dat
  std::int16_t L = 0;   // lprof.dat
  std::int16_t T = 0;   // tprof.dat
  std::int16_t F = 0;   // fprof.dat, flat bars
};

struct StiffenerCase {
  // General fields and option flags
  std::string project;
  std::string ident;
  std::int16_t plateGrade = 0;
  std::int16_t stiffenerGrade = 0;
  std::int16_t Sniped = 0;            // 0 continuous, 1 sniped
  std::int16_t ManualContinuous = 0;  // 0 recommended lk and moment factors, 1 typed
  std::int16_t ManualSniped = 0;      // 0 recommended, 1 typed
  std::int16_t ZStarOptimize = 0;     // 0 z* = 0, 1 optimise z* (continuous stiffeners only)
  std::int16_t OnlyMomentCheck = 0;   // 0 "Yes", 1 "No"
  std::int16_t ProfileType = 0;       // cross-section type code, see profile_type.h
  CatalogueRowIndex catalogueRow;

  // Material
  float E = 0;
  float gm = 0;
  float fyp = 0;
  float fys = 0;

  // Geometry
  double t = 0;
  double l = 0;
  double lt = 0;
  double lv1 = 0;
  double lv2 = 0;
  double s1 = 0;
  double s2 = 0;
  float Lg = 0;
  double lks = 0;
  double lkc = 0;
  double ms = 0;
  float mfContinuous = 0;
  float mfSniped = 0;
  double s1s2 = 0;  // derived: s1 + s2, not saved

  // Stresses and lateral pressure
  double Sigx1 = 0;
  float Sigx2 = 0;
  double Sigy1 = 0;
  float Sigy3 = 0;
  float Tau = 0;
  double psd = 0;

  // Cross-section of the stiffener
  double H = 0;
  double B = 0;
  double tw = 0;  // web thickness; wall thickness of RHS and U profiles
  double tf = 0;
  double A = 0;
  double c = 0;   // HP bulb dimension c
  double r = 0;   // HP bulb dimension r
  double g = 0;   // mass per length, kg/m
  double ez = 0;  // centroid height above the plate surface
  double Iy = 0;
  double Iz = 0;
  float tGoverning = 0;  // governing thickness for the yield-strength band, not saved
  // Derived from the dimensions by the profile selection (not saved).
  double hw = 0;    // web height, clear between flanges
  double hwtw = 0;  // web slenderness hw / tw
  float btf = 0;    // flange slenderness: free outstand over its thickness
  double Aw = 0;    // web area
  float Af = 0;     // area of one flange

  // Results (not saved; kept between calculations for the display, the listing and the report)
  double Sigxs = 0, Sigys = 0;
  float se = 0;
  double UFl = 0;
  float prd = 0;
  std::int16_t Pl = 0;
  double WebClassPlateTension = 0, WebClassPlateCompression = 0, WebClassAxial = 0;
  std::int16_t FlangeClass = 0;
  double zp = 0, zpPl = 0;
  double Ae = 0;
  double Ie = 0;
  double Wep = 0, Wes = 0;
  float Wp = 0;
  double MplRd = 0;
  double zStar = 0;  // m
  double p0 = 0;
  float lk = 0;
  double lkInUse = 0;
  double NSd = 0, NksRd = 0, NkpRd = 0, NRd = 0;
  double MsRd = 0, MpRd = 0;
  double M1sSd = 0, M1pSd = 0, M2sSd = 0;
  float M2pSd = 0;
  double UF1s = 0, UF1p = 0, UF2p = 0;
  float UF2s = 0;
  double M1Sd = 0;
  float M2Sd = 0;
  double UF1 = 0, UF2 = 0;

  // Intermediate quantities of the engine steps, read only by the engine.
  EngineWork work;
};

// The case's start-up state. Leaves fyp, fys, A, g, ez, Iy, Iz and the results alone: start-up
// computes them from the grade tables and the default profile.
void SetDefaults(StiffenerCase& c);

}  // namespace stiffener
