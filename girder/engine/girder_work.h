#pragma once
// Intermediate quantities of the girder check steps, held with the case record and read only by
// the engine (and its tests). The widths are part of the behaviour: a `float` rounds what is
// stored and later steps read the rounded value.

#include <string>

namespace girder {

struct GirderWork {
  // Stiffener with its plate strip (profile selection)
  double es = 0;  // centroid of the stiffener alone above its plate-side edge, mm
  double I0 = 0;  // second moment of area of the stiffener alone about its centroid, mm4
  float S = 0;    // area of stiffener and plate strip, mm2

  // Effective width
  double lFree1 = 0;  // free span on side 1: l1, less the girder's width B for RHS and U
  double lFree2 = 0;  // the same on side 2
  double Ctau = 0;    // shear reduction of the effective width
  double lambdaP = 0; // plate slenderness of method 1 (side 1 of method 2)

  // Buckling strengths handed from the buckling steps to the resistances
  double fET = 0;    // elastic torsional buckling stress of the girder, MPa
  float fT = 0;      // torsional buckling strength, MPa
  double fE = 0;     // Euler stress of the girder with effective plate, MPa
  double fkg = 0;    // column buckling strength, girder side, MPa
  float fkp = 0;     // column buckling strength, plate side, MPa
  double fyMix = 0;  // area-weighted yield strength of girder and effective plate, MPa
  double tauCrg = 0, tauCrl = 0;  // shear buckling stresses of the plate field, MPa
  double tau1 = 0;
  float tau2 = 0;
  double C = 0;      // shear factor of p0

  // The Euler force was reached: the interaction usage factors fail whatever they compute.
  bool eulerForceReached = false;

  // The first failure met in this run (empty when none).
  std::string runFailure;
};

}  // namespace girder
