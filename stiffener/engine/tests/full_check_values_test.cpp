#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "stiffener/engine/calculate.h"
#include "stiffener/engine/tests/support/check_fixture.h"

namespace stiffener {
namespace {

// The whole chain for one case of each section group, against values worked out separately from
// the formulas of the check (with the single-precision fields rounded where they are stored), so
// that a formula, a branch or a field width that drifts shows here even when the step's own
// tests still pass. Twelve significant digits: a value rounded to single precision where it
// should not be, or the other way round, is caught.
struct ExpectedChain {
  double se, UFl, NSd, p0, NksRd, NkpRd, NRd, MsRd, MpRd, UF1s, UF1p, UF2s, UF2p, zStar;
};

class FullCheck;

struct ChainCase {
  const char* name;
  void (*setUp)(FullCheck& fixture, StiffenerCase& c);
  ExpectedChain expected;
};

void PrintTo(const ChainCase& k, std::ostream* os) { *os << k.name; }

class FullCheck : public test_support::CheckFixture, public ::testing::WithParamInterface<ChainCase> {
 public:
  using test_support::CheckFixture::SelectProfile;
};

void ExpectClose(double actual, double expected, const char* field) {
  EXPECT_NEAR(actual, expected, 1e-10 * std::fabs(expected) + 1e-12) << field;
}

TEST_P(FullCheck, ReproducesTheSeparatelyWorkedValues) {
  auto& c = record();
  GetParam().setUp(*this, c);
  Calculate(session);
  ASSERT_EQ(session.CalculationError, 0);
  ASSERT_FALSE(RunHasError(session));
  const ExpectedChain& e = GetParam().expected;
  ExpectClose(c.se, e.se, "se");
  ExpectClose(c.UFl, e.UFl, "UFl");
  ExpectClose(c.NSd, e.NSd, "NSd");
  ExpectClose(c.p0, e.p0, "p0");
  ExpectClose(c.NksRd, e.NksRd, "NksRd");
  ExpectClose(c.NkpRd, e.NkpRd, "NkpRd");
  ExpectClose(c.NRd, e.NRd, "NRd");
  ExpectClose(c.MsRd, e.MsRd, "MsRd");
  ExpectClose(c.MpRd, e.MpRd, "MpRd");
  ExpectClose(c.UF1s, e.UF1s, "UF1s");
  ExpectClose(c.UF1p, e.UF1p, "UF1p");
  ExpectClose(c.UF2s, e.UF2s, "UF2s");
  ExpectClose(c.UF2p, e.UF2p, "UF2p");
  ExpectClose(c.zStar, e.zStar, "zStar");
}

INSTANTIATE_TEST_SUITE_P(
    SectionGroups, FullCheck,
    ::testing::Values(
        ChainCase{"DefaultBuiltUpAngle", [](FullCheck&, StiffenerCase&) {},
                  {576.42578125, 0, 1477.2, 0.0496352583587, 3078.12100923, 3595.38709796, 4414.5070888,
                   88.6529518586, 642.144593687, 0.763396357755, 0.449998188381, 0.621649742126, 0.430428990854, 0}},
        ChainCase{"AngleWithPressureOnTheStiffenerSide",
                  [](FullCheck& f, StiffenerCase& c) {
                    f.SelectProfile(0, 150, 90, 10, 12);
                    c.psd = 0.05;
                  },
                  {576.42578125, 0.0370594757056, 1446, 0.067619047619, 3020.74153572, 3338.31801283, 4318.19404333,
                   69.0656001336, 492.3495094, 1.03509895263, 0.558177571339, 0.924325764179, 0.442516506271, 0}},
        ChainCase{"TeeWithOptimisedZStar",
                  [](FullCheck& f, StiffenerCase& c) {
                    f.SelectProfile(3, 250, 120, 10, 14);
                    c.psd = -0.05;
                    c.ZStarOptimize = 1;
                  },
                  {576.42578125, 0.0370594757056, 1604, 0.0395399515738, 3609.26275492, 4383.77539777, 4805.93318388,
                   148.81144091, 816.985126111, 0.491135967634, 0.0406511554161, 0.491226434708, 0.435214085898,
                   0.0209999997169}},
        ChainCase{"FlatBar",
                  [](FullCheck& f, StiffenerCase& c) {
                    f.SelectProfile(5, 300, 0, 10, 0);
                    c.psd = 0.05;
                  },
                  {576.42578125, 0.0370594757056, 1500, 0.0311047619048, 2260.33286219, 4014.7175397, 4484.88969896,
                   51.6740871662, 783.228204313, 1.08063372505, 0.423204172237, 1.03935456276, 0.0639583445626, 0}},
        ChainCase{"BulbFlatSniped",
                  [](FullCheck& f, StiffenerCase& c) {
                    c.c = 32;
                    c.r = 10;
                    c.A = 3490;
                    f.SelectProfile(6, 240, 0, 10, 0);
                    c.Sniped = 1;
                    c.psd = 0.05;
                  },
                  {576.42578125, 0.0370594757056, 1549.00000316, 0.0467437052743, 3798.18466503, 4026.06262372,
                   4636.15058143, 129.424780405, 734.474992499, 0, 0, 0.468720316887, 0.0613601133075,
                   0.0374536446427}},
        ChainCase{"RectangularHollowSection",
                  [](FullCheck& f, StiffenerCase& c) {
                    f.SelectProfile(7, 200, 150, 6, 0);
                    c.t = 12;
                    c.psd = 0.1;
                  },
                  {531.672790527, 0.117737245179, 1130.72720423, 0.0288600883652, 2816.96879366, 2912.78438689,
                   3221.57057779, 96.5105234553, 386.07602079, 0.686919529675, 0.547307452051, 0.719652175903,
                   0.116764711129, 0}},
        ChainCase{"UProfileWithPressureOnThePlateSide",
                  [](FullCheck& f, StiffenerCase& c) {
                    f.SelectProfile(8, 160, 200, 6, 0);
                    c.t = 14;
                    c.psd = -0.1;
                  },
                  {583.055786133, 0.0686544907897, 1148.94152508, 0.0424155844156, 2887.56388874, 3019.12803914,
                   3460.71942573, 86.6214286269, 374.054520569, 1.19501810361, 0.233152810693, 0.464460581541,
                   0.472850947617, 0}},
        ChainCase{"BuiltUpI",
                  [](FullCheck& f, StiffenerCase& c) {
                    f.SelectProfile(9, 300, 150, 10, 15);
                    c.psd = 0.05;
                  },
                  {586.111755371, 0.0211927040132, 1920, 0.0327418546366, 4756.12134188, 5490.02296997, 5841.21182817,
                   240.673099627, 1127.8868374, 0.235223877603, 0.383916379036, 0.483806550503, 0.0381219292003, 0}},
        ChainCase{"ShearAboveThePanelStrength",
                  [](FullCheck&, StiffenerCase& c) {
                    c.t = 10;
                    c.Tau = 150;
                    c.psd = 0.02;
                  },
                  {244.801528931, 0.0890186328796, 1803.72121214, 0.0248176291793, 1071.19205704, 1435.6348908,
                   1611.3960575, 62.1175859434, 153.171918581, 1.72710790055, 1.41961077047, 1.88507950306,
                   1.26516519741, 0}},
        ChainCase{"UnequalFieldsAndSpans",
                  [](FullCheck&, StiffenerCase& c) {
                    c.s1 = 500;
                    c.s2 = 700;
                    c.lv1 = 2000;
                    c.lv2 = 2500;
                    c.l = 3500;
                    c.Lg = 2500;
                    c.psd = 0.08;
                  },
                  {557.612854004, 0.0779101476812, 1477.2, 0.0649742316785, 3193.34620591, 3685.43166663,
                   4298.35770949, 88.536728322, 621.894527103, 1.21545742049, 0.556931138419, 1.01085519791,
                   0.135210147545, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stiffener
