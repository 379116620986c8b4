#pragma once
// The one plate case of fenra1: every input of the check and every result it writes. Field
// widths are part of the behaviour: a `float` field rounds what is stored in it and later steps
// read the rounded value; a `double` field keeps double precision; fy is a 16-bit and E a 32-bit
// integer.
//
// Units: mm, MPa; Nysd and Nyrd in kN. A negative stress is compression. Sigx1 and Sigx2 act
// along the length l, one value at each long edge; Sigy1 and Sigy3 act across the width s, one
// value at each end.

#include <cstdint>
#include <string>

namespace plate {

struct PlateCase {
  // Inputs.
  std::string project;
  std::string ident;
  std::int16_t grade = 0;  // row of the plate grade table; the last row is the user-defined grade
  std::int16_t fy = 0;     // yield strength, MPa
  std::int32_t E = 0;      // Young's modulus, MPa
  float gm = 0;            // material factor
  float l = 0;             // plate length
  float s = 0;             // plate width
  float t = 0;             // plate thickness
  double Sigx1 = 0;
  float Sigx2 = 0;
  double Sigy1 = 0;
  float Sigy3 = 0;
  float Tau = 0;
  float p = 0;  // lateral pressure, MPa

  // Results of Calculate. A field that a run does not write keeps the value of the last run
  // that wrote it; a run that fails leaves every result without value (NaN).
  std::int16_t PlateStressCase = 0;  // stress state 1 to 8, see plate_stress_case.h
  float Sigxsd = 0;
  float Sigysd = 0;
  double SigjMax = 0;  // largest von Mises stress of the four corners and the middle
  double UFvm = 0;     // usage factor of the stress control
  double lambdap = 0;  // reduced plate slenderness; the shear slenderness in stress state 5
  double Cx = 0;
  double Cy = 0;  // the transverse resistance factor in stress states 3, 4 and 6
  float Ct = 0;
  double Sigxrd = 0;  // stress states 1, 2, 7
  double Nysd = 0;    // stress states 3, 4, 6
  double Nyrd = 0;    // stress states 3, 4, 6
  float Taurd = 0;    // stress state 5
  double UFbu = 0;    // usage factor of the buckling control
  double Sigj = 0;    // von Mises stress of the mean stresses
  float Prd = 0;      // design resistance to lateral pressure, MPa
  double UFla = 0;    // usage factor of the lateral-pressure control
};

// The default case of start-up: the inputs below; fy is left for the grade to set.
//   project "Project", ident "Test", grade 2, E 210000, gm 1.15, l 2000, s 1000, t 10,
//   Sigx1 -50, Sigx2 -50, Sigy1 0, Sigy3 0, Tau 0, p 0.
void SetCaseDefaults(PlateCase& c);

}  // namespace plate
