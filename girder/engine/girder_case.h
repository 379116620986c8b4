#pragma once
// The one girder case of the program: every input of the window and its dialogs, the option
// flags, the two cross-section types with their catalogue rows, the dimensions, the section
// properties and the results of the girder check. Field widths are part of the behaviour: a
// `float` field rounds what is stored in it and later steps read the rounded value; a `double`
// keeps double precision; an `int16_t` is a 16-bit integer.
//
// Units: mm, MPa, kN, kNm, mm2, mm3, mm4, kg/m; zStar is held in metres. Stresses are signed,
// compression negative; psd is positive on the girder side.

#include <cstdint>
#include <string>

#include "girder/engine/girder_work.h"
#include "stiffener/engine/stiffener_case.h"

namespace girder {

// The chosen row of each rolled-profile catalogue (HP, L, T, F), as the stiffener program keeps it.
using stiffener::CatalogueRowIndex;

// A member's four dimensions, as the profile selection last computed its properties from them.
struct SectionDimensions {
  double H = 0, B = 0, tw = 0, tf = 0;
  bool operator==(const SectionDimensions&) const = default;
};

// The girder's cross-section: dimensions and gross properties of the bare girder.
struct GirderSection {
  CatalogueRowIndex catalogueRow;  // chosen rows of hprof, lprof, tprof, fprof (project fields 12-15)
  // The type code and the dimensions the properties below were last computed from by the profile
  // selection; type -1 before any. A calculation for another type or other dimensions would check
  // a section the girder does not have.
  std::int16_t appliedType = -1;
  SectionDimensions appliedDimensions;
  // Why the present type has no section: its HP row is not in hprof.dat, and the case does not
  // hold the bulb's c, r and catalogue area. Empty when the properties are the type's.
  std::string missingProfile;
  double H = 0;   // height
  double B = 0;   // flange breadth (outer width of RHS and U)
  double tw = 0;  // web thickness; wall thickness t of RHS and U
  double tf = 0;  // flange thickness
  double A = 0;   // gross area, mm2
  double g = 0;   // mass per length, kg/m
  double Iy = 0;  // about the axis through the centroid parallel to the plate, mm4
  double Iz = 0;  // about the axis through the centroid at right angles to the plate, mm4
  double hw = 0;  // web height: the part of H that acts as web
  double Aw = 0;  // web area, mm2
  float Af = 0;   // flange area, mm2
  double zc = 0;  // centroid of the bare girder above the web's plate-side edge
  double webRatio = 0;    // hw / tw
  float flangeRatio = 0;  // flange outstand (or inner width) over its thickness
};

// The stiffener of the stiffened plate: dimensions, area and moment of inertia with its strip.
struct StiffenerSection {
  CatalogueRowIndex catalogueRow;  // chosen rows of hprof, lprof, tprof, fprof (project fields 17-20)
  std::int16_t appliedType = -1;   // as in GirderSection, for As and Is
  SectionDimensions appliedDimensions;
  std::string missingProfile;
  double H = 0;
  double B = 0;
  double tw = 0;  // web thickness; wall thickness t of RHS and U
  float tf = 0;
  float As = 0;   // area of the stiffener alone, mm2
  double Is = 0;  // moment of inertia of the stiffener with a plate strip of width s, mm4
};

struct GirderCase {
  // General fields and option flags
  std::string project;
  std::string ident;
  std::int16_t plateGrade = 0;
  std::int16_t girderGrade = 0;
  std::int16_t Sniped = 0;            // 0 continuous girder, 1 sniped girder
  std::int16_t ManualContinuous = 0;  // 0 recommended lk and moment factors, 1 typed ones
  std::int16_t ManualSniped = 0;      // the same for the sniped girder
  std::int16_t ZStarOptimize = 0;     // 0 z* = 0, 1 optimise z* (continuous girders only)
  std::int16_t WebClass4 = 0;         // 0 local buckling of a class-4 web taken into account, 1 not
  std::int16_t EffectiveWidthMethod = 0;  // 0 method 1, otherwise method 2
  std::int16_t girderType = 0;        // cross-section type code 0 to 8 (stiffener/engine/profile_type.h)
  std::int16_t stiffenerType = 0;     // cross-section type code 0 to 9

  // Material
  float gm = 0;
  float fyp = 0;
  float fyg = 0;
  float E = 0;

  // Geometry and moment factors
  double s = 0;    // stiffener spacing
  double l1 = 0;   // girder spacing (stiffener span), first side
  double l2 = 0;   // the same, second side
  double lks = 0;  // buckling length of the sniped girder
  double lkc = 0;  // buckling length of the continuous girder
  double Lt = 0;   // distance between lateral supports
  double Lg = 0;   // girder span
  float ng = 0;    // number of equally loaded stiffener spans
  double t = 0;    // plate thickness
  double ms = 0;   // support moment factor, continuous girder
  float mfSniped = 0;      // field moment factor, sniped girder
  float mfContinuous = 0;  // field moment factor, continuous girder

  // Loads (index 1 support, 2 field)
  double Sigx1 = 0;
  float Sigx3 = 0;
  double Sigy = 0;
  float Tau = 0;
  double psd = 0;
  double M1 = 0;
  double M2 = 0;
  float V1 = 0;

  // Cross-sections
  GirderSection girder;
  StiffenerSection stiffener;
  double c = 0;  // HP bulb dimension c: one pair for girder and stiffener, of the HP row last applied
  double r = 0;  // HP bulb dimension r
  float governingThickness = 0;  // thickness by which fyg is looked up in the girder's grade

  // Effective plate width
  double sFree = 0;  // s, less the stiffener's width B for RHS, U and built-up I stiffeners
  double lMean = 0;  // (l1 + l2) / 2
  double lFree = 0;  // lMean, less the girder's width B for RHS and U girders
  double le = 0;     // effective plate width

  // Girder with its effective plate (distances from the plate's mid-plane towards the girder)
  double Agross = 0;  // A + le t
  float Ae = 0;       // effective area
  double zp = 0;      // elastic neutral axis (the stiffener selection leaves its strip centroid here)
  double zt = 0;      // H + t/2 - zp: neutral axis to the girder's outer edge
  double zpWhole = 0;           // Int(zp), plate-side bound of the z* scan
  std::int16_t ztWhole = 0;     // Int(zt), girder-side bound of the z* scan
  double Ie = 0;
  double WepTension = 0, WegTension = 0;          // plate in tension: plate side, girder side
  double WepCompression = 0, WegCompression = 0;  // plate in compression
  double zpPlastic = 0;  // plastic neutral axis from the plate's outer face
  double webClassMCompression = 0;  // web class, bending with the plate in compression
  double webClassMTension = 0;      // web class, bending with the plate in tension
  double webClassN = 0;             // web class, axial force
  std::int16_t flangeClass = 0;
  float VRd = 0;  // shear resistance, kN

  // Results of the check
  float Sigxs = 0;  // design longitudinal stress, never positive
  double p0 = 0;
  double zStar = 0;  // m
  double lk = 0;     // buckling length used
  float lkRecommended = 0;
  double ieff = 0;   // radius of gyration of the effective section
  double LGto = 0;   // recommended maximum distance between tripping brackets
  double NSd = 0, NRd = 0, NkgRd = 0, NkpRd = 0;
  double NE = 0;     // Euler force, kN
  double M1SdLow = 0, M1SdHigh = 0;  // support moment with the p0 moment taken off and added
  float M2SdLow = 0;
  double M2SdHigh = 0;
  double M1gRd = 0, M1pRd = 0, M2gRd = 0;
  float M2pRd = 0;
  double M1gSd = 0, M1pSd = 0, M2gSd = 0;
  float M2pSd = 0;
  double VSd = 0;
  double UF1g = 0, UF1p = 0, UF2p = 0;
  float UF2g = 0;
  float UF1v = 0;

  // Intermediate quantities of the engine steps, read only by the engine.
  GirderWork work;
};

// The case's start-up state. Leaves fyp, fyg, the computed section properties and the results
// alone: start-up computes them from the grade tables and the default profiles.
void SetDefaults(GirderCase& c);

}  // namespace girder
