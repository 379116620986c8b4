#pragma once
// The case of the free-edge plate program: a plate simply supported on three edges and free on
// the fourth, under a uniform longitudinal stress Sigx (MPa, compression negative). The field
// widths are those of the project file: whole-number grade, fy and E, single-precision the rest.

#include <cstdint>
#include <string>

namespace freeedgeplate {

struct FreeEdgePlateCase {
  // Inputs.
  std::string project = "Project";
  std::string ident = "Test";
  std::int16_t grade = 0;   // row of the plate grade table; the last row is the user's own grade
  std::int16_t fy = 0;      // MPa, from the grade for t unless the grade is the user's own
  std::int32_t E = 210000;  // MPa
  float gm = 1.15f;         // material factor
  float s = 500;            // plate width, mm
  float t = 20;             // plate thickness, mm
  float Sigx = -100;        // MPa, compression negative

  // Results of the last calculation.
  float lambda_p = 0;  // reduced slenderness
  float Cx = 0;        // reduction factor
  float Sigxrd = 0;    // buckling resistance, MPa
  float UF = 0;        // usage factor
};

// The start-up inputs (fy is left for the grade to set) and "New File".
inline constexpr const char* kNewFile = "New File";
void SetCaseDefaults(FreeEdgePlateCase& c);

}  // namespace freeedgeplate
