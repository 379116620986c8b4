#include <string>

#include "girder/engine/girder_profile.h"
#include "platform/core/number_format.h"
#include "stiffener/engine/profile_type.h"

namespace girder {

namespace {

std::string designation(int profileType, double H, double B, double tw, const std::string& tfText, char sep) {
  namespace pt = stiffener::profile_type;
  using platform::formatPattern;
  const std::string h = formatPattern(H, "00", sep);
  const std::string b = formatPattern(B, "00", sep);
  const std::string w = formatPattern(tw, "0.0", sep);
  const std::string all = h + "x" + b + "x" + w + "x" + tfText;
  switch (profileType) {
    case pt::LTable: return "L " + all;
    case pt::LBuiltUp: return "Built-up: L " + all;
    case pt::TTable: return "T " + all;
    case pt::TBuiltUp: return "Built-up: T " + all;
    case pt::FlatBarTable:
    case pt::FlatBarBuiltUp: return "Fb " + h + "x" + w;
    case pt::HPTable: return "HP " + h + "x" + w;
    case pt::RHS: return "RHS " + h + "x" + b + "x" + w;
    case pt::UProfile: return "U " + h + "x" + b + "x" + w;
    case pt::IBuiltUp: return "Built-up: I " + all;
    default: return {};
  }
}

}  // namespace

std::string ProfileDesignation(int profileType, double H, double B, double tw, double tf, char sep) {
  return designation(profileType, H, B, tw, platform::formatPattern(tf, "#0.0", sep), sep);
}

std::string ProfileDesignation(int profileType, double H, double B, double tw, float tf, char sep) {
  return designation(profileType, H, B, tw, platform::formatPattern(tf, "#0.0", sep), sep);
}

}  // namespace girder
