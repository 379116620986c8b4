#pragma once
// The profile designation that the reports print after "Stiffener:" (and "Girder:"): a prefix
// with two leading blanks, then the dimensions joined by "x" (H and B as "00", tw or the wall
// thickness t as "0.0", tf as "#0.0"). Empty for a type outside 0 to 9.

#include <string>

#include "platform/core/number_format.h"

namespace report {

// `tf` keeps its own width: the stiffener's is a double, the girder's stiffener tf a float.
template <typename FlangeThickness>
std::string ReportDesignation(int profileType, double H, double B, double tw, FlangeThickness tf,
                              char decimalSeparator) {
  using platform::formatPattern;
  const std::string h = formatPattern(H, "00", decimalSeparator);
  const std::string b = formatPattern(B, "00", decimalSeparator);
  const std::string w = formatPattern(tw, "0.0", decimalSeparator);
  const std::string f = formatPattern(tf, "#0.0", decimalSeparator);
  const std::string four = h + "x" + b + "x" + w + "x" + f;
  const std::string three = h + "x" + b + "x" + w;
  const std::string two = h + "x" + w;
  switch (profileType) {
    case 0: case 1: return "  L " + four;
    case 2: case 3: return "  T " + four;
    case 4: case 5: return "  Fb " + two;
    case 6: return "  HP " + two;
    case 7: return "  RHS " + three;
    case 8: return "  U " + three;
    case 9: return "  I " + four;
    default: return {};
  }
}

}  // namespace report
