#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "girder/engine/calculate.h"
#include "girder/engine/girder_profile.h"
#include "girder/engine/stiffener_profile.h"
#include "support/girder_fixture.h"

// Whatever a box accepts (any single-precision number), the check ends in results or in a named
// failure: it never crashes, never hangs in the z* scan and never shows a number without value.

namespace girder {
namespace {

class ExtremeInputsTest : public test_support::GirderFixture {};

TEST_F(ExtremeInputsTest, EveryInputAtItsExtremesEndsInResultsOrANamedFailure) {
  struct Input {
    const char* name;
    std::function<void(GirderCase&, float)> set;
  };
  const std::vector<Input> inputs = {
      {"t", [](GirderCase& c, float v) { c.t = v; }},
      {"s", [](GirderCase& c, float v) { c.s = v; }},
      {"l1", [](GirderCase& c, float v) { c.l1 = v; }},
      {"l2", [](GirderCase& c, float v) { c.l2 = v; }},
      {"Lg", [](GirderCase& c, float v) { c.Lg = v; }},
      {"Lt", [](GirderCase& c, float v) { c.Lt = v; }},
      {"ng", [](GirderCase& c, float v) { c.ng = v; }},
      {"Sigx1", [](GirderCase& c, float v) { c.Sigx1 = v; }},
      {"Sigx3", [](GirderCase& c, float v) { c.Sigx3 = v; }},
      {"Sigy", [](GirderCase& c, float v) { c.Sigy = v; }},
      {"Tau", [](GirderCase& c, float v) { c.Tau = v; }},
      {"psd", [](GirderCase& c, float v) { c.psd = v; }},
      {"M1", [](GirderCase& c, float v) { c.M1 = v; }},
      {"M2", [](GirderCase& c, float v) { c.M2 = v; }},
      {"V1", [](GirderCase& c, float v) { c.V1 = v; }},
      {"E", [](GirderCase& c, float v) { c.E = v; }},
      {"gm", [](GirderCase& c, float v) { c.gm = v; }},
      {"fyp", [](GirderCase& c, float v) { c.fyp = v; }},
      {"girder H", [](GirderCase& c, float v) { c.girder.H = v; }},
      {"girder B", [](GirderCase& c, float v) { c.girder.B = v; }},
      {"girder tw", [](GirderCase& c, float v) { c.girder.tw = v; }},
      {"girder tf", [](GirderCase& c, float v) { c.girder.tf = v; }},
      {"stiffener H", [](GirderCase& c, float v) { c.stiffener.H = v; }},
      {"stiffener tw", [](GirderCase& c, float v) { c.stiffener.tw = v; }},
  };
  const float extremes[] = {0.0f, -1.0f, FLT_MAX, -FLT_MAX, FLT_MIN, 1e20f};
  for (const std::int16_t sniped : {0, 1}) {
    for (const auto& input : inputs) {
      for (const float value : extremes) {
        SCOPED_TRACE(std::string(input.name) + " = " + std::to_string(value) + " sniped " + std::to_string(sniped));
        SetDefaults(session);
        record().fyp = 355;
        record().Sniped = sniped;
        record().ZStarOptimize = 1;
        input.set(record(), value);
        SelectGirderProfile(session, record().girderType);
        SelectStiffenerProfile(session, record().stiffenerType);
        RunCheck(session, CheckRun::BatchEntry);
        if (session.CalculationError == 0) {
          EXPECT_TRUE(std::isfinite(record().UF1g) && std::isfinite(record().UF1p) && std::isfinite(record().UF2g) &&
                      std::isfinite(record().UF2p) && std::isfinite(record().UF1v));
        } else {
          EXPECT_FALSE(session.CalculationFailure.empty());
          EXPECT_EQ(view.control("ouf1g").backColor, platform::BackColor::LightRed);
        }
      }
    }
  }
}

}  // namespace
}  // namespace girder
