#pragma once
// Intermediate quantities of the calculation steps (mean spacing, stress ratios, plate-field
// widths, factors of the z* scan, ...). Held with the case record and read only by the engine.
// The widths are part of the behaviour: a `float` rounds what is stored and later steps read the
// rounded value.

#include <cstdint>
#include <string>

namespace stiffener {

struct EngineWork {
  // Design stresses and plate fields
  double s = 0;          // mean plate-field width (s1 + s2) / 2
  float lv = 0;          // mean secondary-stiffener distance (lv1 + lv2) / 2
  double SigyGov = 0;    // governing end value of the transverse stress
  float SigyOther = 0;   // the other end value
  float SigysComp = 0;   // compressive part of Sigys: min(Sigys, 0)
  double SigxPl1 = 0;    // design compressive stress of plate field 1: min(Sigx1, Sigxs, 0)
  double SigxPl2 = 0;    // the same for plate field 2
  double sPl1 = 0;       // width of plate field 1 (less B for RHS, U and I)
  float sPl2 = 0;        // width of plate field 2

  // Plate buckling utilisation of the two fields (read by the torsional buckling strength)
  float etaPl1 = 0;
  float etaPl2 = 0;

  // Section of stiffener with effective plate
  double zt = 0;              // neutral axis to the stiffener's outer fibre
  double iEff = 0;            // radius of gyration
  double zRangePlate = 0;     // whole millimetres: Int(zp), plate-side bound of the z* scan
  std::int16_t zRangeStiff = 0;  // Int(H + t/2 - zp), stiffener-side bound of the z* scan

  // Usage factors: kept for the z* scan, which re-evaluates only the interaction formulas
  float NE = 0;               // Euler force, kN
  double pStiffSide = 0;      // p0 + psd
  float pPlateSide = 0;       // p0 - psd
  double M1PlateSide = 0;
  double M2PlateSide = 0;
  double M1StiffSide = 0;
  float M2StiffSide = 0;
  bool eulerForceReached = false;  // NSd >= NE: the member fails, the interaction factors are void

  // The first failure met in this run (empty when none); reported once at the end of the run.
  std::string runFailure;
};

}  // namespace stiffener
