// The plate check against a second, independent working of its rules: a plain model below,
// written step by step from the rules of the check and not from the engine, run over a table of
// cases that reaches every stress state and every branch. Double fields must agree to 12
// significant digits, single-precision fields exactly; every label shows the model's value in
// its own pattern and width, and every usage factor the colour of its rule (light red above 1.0).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "platform/core/number_format.h"
#include "plate/engine/calculate.h"

namespace plate {
namespace {

struct Inputs {
  std::int16_t fy = 355;
  std::int32_t E = 210000;
  float gm = 1.15f;
  float l = 2000, s = 1000, t = 10;
  double Sigx1 = 0;
  float Sigx2 = 0;
  double Sigy1 = 0;
  float Sigy3 = 0;
  float Tau = 0, p = 0;
};

// What the model expects of one run. The resistance rows are written only in their states.
struct Model {
  std::int16_t stressCase = 0;
  float Sigxsd = 0, Sigysd = 0;
  double SigjMax = 0, UFvm = 0, lambdap = 0, Cx = 0, Cy = 0;
  float Ct = 0;
  double Sigxrd = 0, Nysd = 0, Nyrd = 0;
  float Taurd = 0;
  double UFbu = 0, Sigj = 0;
  float Prd = 0;
  double UFla = 0;
  bool cyMessage = false;
  // Intermediate values the worked examples name.
  double psix = 0, ksigma = 0, loadedLength = 0;
  // The branches taken, so the table can show it reaches them all.
  std::set<std::string> branches;
};

double sq(double x) { return x * x; }

double Mises(double a, double b, double tau) { return std::sqrt(sq(a) + sq(b) - a * b + 3 * sq(tau)); }

Model Work(const Inputs& in) {
  Model m;
  const double Sigx1 = in.Sigx1, Sigx2 = in.Sigx2, Sigy1 = in.Sigy1, Sigy3 = in.Sigy3, Tau = in.Tau;
  const double fy = in.fy, E = in.E, gm = in.gm, l = in.l, s = in.s, t = in.t;

  // 1. Stress state, first test that holds.
  if (Tau == 0 && Sigy3 == 0 && Sigy1 == 0 && (Sigx1 < 0 || Sigx2 < 0)) {
    m.stressCase = Sigx1 == Sigx2 ? 1 : 2;
  } else if (Tau == 0 && Sigx2 == 0 && Sigx1 == 0 && (Sigy1 < 0 || Sigy3 < 0)) {
    m.stressCase = Sigy1 == Sigy3 ? 3 : 4;
  } else if (Tau != 0 && Sigx1 == 0 && Sigx2 == 0 && Sigy1 == 0 && Sigy3 == 0) {
    m.stressCase = 5;
  } else if (Tau != 0 && Sigx2 == 0 && Sigx1 == 0 && (Sigy1 != 0 || Sigy3 != 0)) {
    m.stressCase = 6;
  } else if (Tau == 0 && Sigx1 == 0 && Sigx2 == 0 && Sigy1 == 0 && Sigy3 == 0) {
    m.stressCase = 8;
  } else {
    m.stressCase = 7;
  }

  // 2. Design stresses.
  const double SigxMean = (Sigx1 + Sigx2) / 2;
  const double SigyMean = (Sigy1 + Sigy3) / 2;
  const double SigxMin = Sigx1 > Sigx2 ? Sigx2 : Sigx1;
  const double SigxMax = Sigx1 > Sigx2 ? Sigx1 : Sigx2;
  m.Sigxsd = static_cast<float>(SigxMin);
  m.psix = (SigxMin >= 0 && SigxMax >= 0) ? 1 : SigxMax / SigxMin;
  const double SigyMin = Sigy1 > Sigy3 ? Sigy3 : Sigy1;
  const double SigyMax = Sigy1 > Sigy3 ? Sigy1 : Sigy3;
  if (SigyMin >= 0) {
    m.Sigysd = static_cast<float>(SigyMax);
    m.branches.insert("Sigysd largest");
  } else {
    const double atHalfWidth = SigyMin + (SigyMax - SigyMin) * (s * 0.5) / l;
    const double half = SigyMin / 2;
    m.Sigysd = static_cast<float>(atHalfWidth < half ? atHalfWidth : half);
    m.branches.insert(atHalfWidth < half ? "Sigysd at s/2" : "Sigysd half extreme");
  }
  const double Sigysd = m.Sigysd;

  // 3. Stress control.
  const double corners[] = {Mises(Sigx1, Sigy1, Tau), Mises(Sigx2, Sigy1, Tau), Mises(Sigx2, Sigy3, Tau),
                            Mises(Sigx1, Sigy3, Tau), Mises(SigxMean, SigyMean, Tau)};
  m.SigjMax = *std::max_element(std::begin(corners), std::end(corners));
  m.UFvm = gm * (m.SigjMax / fy);

  // 4. Longitudinal buckling.
  const double pi = static_cast<double>(3.141593f);
  const double sigmaE = sq(pi) * E / 12 / 0.91;
  if (m.psix > 0) {
    m.ksigma = 8.2 / (1.05 + m.psix);
    m.branches.insert(m.psix == 1 ? "psix 1" : "psix above 0");
  } else if (m.psix <= -1) {
    m.ksigma = 5.98 * sq(1 - m.psix);
    m.branches.insert("psix -1 or below");
  } else {
    m.ksigma = 7.81 - 6.29 * m.psix + 9.78 * sq(m.psix);
    m.branches.insert("psix between -1 and 0");
  }
  const double sigmacr = sq(t / s) * (sigmaE * m.ksigma);
  m.lambdap = std::sqrt(fy / sigmacr);
  m.Cx = m.lambdap <= 0.673 ? 1.0 : (m.lambdap - 0.22) / sq(m.lambdap);
  m.branches.insert(m.lambdap <= 0.673 ? "Cx 1" : "Cx reduced");

  // 5. Transverse and shear reduction factors.
  const double transverse = m.Cx * s / l + 0.1 * (1 - s / l) * sq(1 + 0.276 / sq(m.lambdap));
  if (SigyMin < 0) {
    const float Sigyr = static_cast<float>(fy * transverse);
    const double q = sq(Sigysd / Sigyr);
    if (q > 1) {
      m.cyMessage = true;
      m.Cy = 0.0001;
      m.branches.insert("Cy message");
    } else {
      m.Cy = std::sqrt(1 - q);
      m.branches.insert("Cy transverse compression");
    }
  } else {
    m.Cy = 0.5 * (std::sqrt(4 - 3 * sq(Sigysd / fy)) - Sigysd / fy);
    m.branches.insert("Cy no transverse compression");
  }
  m.Ct = static_cast<float>(std::sqrt(1 - 3 * sq(Tau / fy)));

  // 6. Buckling control.
  m.loadedLength = SigyMax < 0 ? l : std::fabs(l * SigyMin / (SigyMax - SigyMin));
  if (m.stressCase == 4 || m.stressCase == 6) m.branches.insert(SigyMax < 0 ? "loaded length l" : "loaded length to zero");
  m.branches.insert("state " + std::to_string(m.stressCase));
  switch (m.stressCase) {
    case 1:
    case 2:
      m.Sigxrd = m.Cx * fy / gm;
      m.Sigxsd = -m.Sigxsd;
      m.UFbu = m.Sigxsd / m.Sigxrd;
      break;
    case 3:
      m.Cy = transverse;
      m.Nyrd = m.Cy * t * l * fy / gm / 1000;
      m.Nysd = std::fabs(t * l * Sigysd / 1000);
      m.UFbu = m.Nysd / m.Nyrd;
      break;
    case 4:
      m.Cy = transverse;
      m.Nyrd = m.Cy * t * l * fy / gm / 1000;
      m.Nysd = std::fabs(m.loadedLength * t * Sigysd / 1000);
      m.UFbu = m.Nysd / m.Nyrd;
      break;
    case 5: {
      const float ktau = static_cast<float>(4.0 * sq(s / l) + 5.34);
      m.lambdap = 0.035 * s / t / std::sqrt(static_cast<double>(ktau)) * std::sqrt(fy / 235);
      m.Taurd = static_cast<float>(m.lambdap <= 1.0 ? 0.6 * fy / gm : 0.6 * fy / (sq(m.lambdap) * gm));
      m.branches.insert(m.lambdap <= 1.0 ? "Taurd stocky" : "Taurd slender");
      // Shear buckles the plate alike in either direction: the usage factor takes the size of
      // the shear stress, so a negative shear can never show a negative, passing usage factor.
      m.UFbu = std::fabs(Tau) / m.Taurd;
      break;
    }
    case 6: {
      m.Cy = transverse;
      const float CtT = static_cast<float>(m.Ct * t);
      m.Nyrd = m.Cy * CtT * l * fy / gm / 1000;
      m.Nysd = std::fabs(m.loadedLength * t * Sigysd / 1000);
      m.UFbu = m.Nysd / m.Nyrd;
      break;
    }
    case 7:
      m.Sigxrd = m.Cx * m.Cy * m.Ct * fy / gm;
      m.Sigxsd = -m.Sigxsd;
      m.UFbu = m.Sigxsd / m.Sigxrd;
      break;
    default:
      m.UFbu = 0;
      break;
  }

  // 7. Lateral pressure.
  m.Sigj = std::sqrt(sq(SigxMean) + sq(SigyMean) - SigxMean * SigyMean + 3 * sq(Tau));
  const double D = 1 - sq(m.Sigj / fy);
  const double Psix = D / std::sqrt(1 - 0.75 * sq(SigxMean / fy) - 3 * sq(Tau / fy));
  const double Psiy = D / static_cast<float>(std::sqrt(1 - 0.75 * sq(SigyMean / fy) - 3 * sq(Tau / fy)));
  m.Prd = static_cast<float>(sq(t / s) * (4 * fy / gm) * (Psix + sq(s / l) * Psiy));
  m.UFla = in.p > 0 ? static_cast<double>(in.p) / m.Prd : 0;  // 64-bit arithmetic
  m.branches.insert(in.p > 0 ? "pressure" : "no pressure");
  for (double uf : {m.UFvm, m.UFbu, m.UFla}) m.branches.insert(uf > 1.0 ? "red" : "white");
  if (m.UFbu < 0) m.branches.insert("negative UFbu");
  return m;
}

struct Row {
  const char* name;
  Inputs in;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

void ExpectSame(double actual, double expected, const char* what) {
  const double tolerance = 1e-12 * std::max(std::fabs(expected), 1e-300);
  EXPECT_LE(std::fabs(actual - expected), tolerance) << what << ": engine " << actual << ", model " << expected;
}

void ExpectExactly(float actual, float expected, const char* what) {
  EXPECT_EQ(actual, expected) << what;
}

platform::BackColor ColourOf(double usageFactor) {
  return usageFactor > 1.0 || std::isnan(usageFactor) ? platform::BackColor::LightRed : platform::BackColor::White;
}

class PlateCheckModel : public ::testing::TestWithParam<Row> {};

TEST_P(PlateCheckModel, EngineStoresAndShowsWhatTheModelWorksOut) {
  const Inputs& in = GetParam().in;
  const Model m = Work(in);

  PlateSession session;
  SetDefaults(session);
  PlateCase& c = session.record;
  c.fy = in.fy;
  c.E = in.E;
  c.gm = in.gm;
  c.l = in.l;
  c.s = in.s;
  c.t = in.t;
  c.Sigx1 = in.Sigx1;
  c.Sigx2 = in.Sigx2;
  c.Sigy1 = in.Sigy1;
  c.Sigy3 = in.Sigy3;
  c.Tau = in.Tau;
  c.p = in.p;
  platform::RecordingNotifier notifier;
  platform::RecordingViewPort form;
  session.notifier = &notifier;
  session.mainForm = &form;

  Calculate(session);

  ASSERT_FALSE(session.CalculationError) << session.CalculationMessage;
  EXPECT_EQ(c.PlateStressCase, m.stressCase);
  ExpectExactly(c.Sigxsd, m.Sigxsd, "Sigxsd");
  ExpectExactly(c.Sigysd, m.Sigysd, "Sigysd");
  ExpectSame(c.SigjMax, m.SigjMax, "SigjMax");
  ExpectSame(c.UFvm, m.UFvm, "UFvm");
  ExpectSame(c.lambdap, m.lambdap, "lambdap");
  ExpectSame(c.Cx, m.Cx, "Cx");
  ExpectSame(c.Cy, m.Cy, "Cy");
  ExpectExactly(c.Ct, m.Ct, "Ct");
  ExpectSame(c.UFbu, m.UFbu, "UFbu");
  ExpectSame(c.Sigj, m.Sigj, "Sigj");
  ExpectExactly(c.Prd, m.Prd, "Prd");
  ExpectSame(c.UFla, m.UFla, "UFla");
  if (m.cyMessage) {
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, " cy - neg root: Sigy-stress too high");
    EXPECT_EQ(notifier.messages[0].icon, platform::MessageIcon::Information);
  } else {
    EXPECT_TRUE(notifier.messages.empty());
  }

  using platform::formatPattern;
  auto text = [&](const char* name) { return form.control(name).text; };
  EXPECT_EQ(text("osigjvm"), formatPattern(m.SigjMax, "#00.0"));
  EXPECT_EQ(text("oufvm"), formatPattern(m.UFvm, "#0.00"));
  EXPECT_EQ(text("olamdap"), formatPattern(m.lambdap, "#0.00"));
  EXPECT_EQ(text("ocx"), formatPattern(m.Cx, "#0.00"));
  EXPECT_EQ(text("ocy"), formatPattern(m.Cy, "#0.00"));
  EXPECT_EQ(text("oct"), formatPattern(m.Ct, "#0.00"));
  EXPECT_EQ(text("osigxsd"), formatPattern(m.Sigxsd, "#0.0"));
  EXPECT_EQ(text("osigysd"), formatPattern(m.Sigysd, "#0.0"));
  EXPECT_EQ(text("oufbu"), formatPattern(m.UFbu, "#0.00"));
  EXPECT_EQ(text("osigjla"), formatPattern(m.Sigj, "#0.0"));
  EXPECT_EQ(text("oprd"), formatPattern(m.Prd, "#0.000"));
  EXPECT_EQ(text("oufla"), formatPattern(m.UFla, "#0.00"));
  EXPECT_EQ(form.control("oufvm").backColor, ColourOf(m.UFvm));
  EXPECT_EQ(form.control("oufbu").backColor, ColourOf(m.UFbu));
  EXPECT_EQ(form.control("oufla").backColor, ColourOf(m.UFla));

  for (const char* name : {"or1", "or2", "or3"}) EXPECT_TRUE(form.control(name).visible) << name;
  switch (m.stressCase) {
    case 1:
    case 2:
    case 7:
      ExpectSame(c.Sigxrd, m.Sigxrd, "Sigxrd");
      EXPECT_EQ(text("or1"), "Sigxrd =");
      EXPECT_EQ(text("or2"), formatPattern(m.Sigxrd, "#0.0"));
      EXPECT_EQ(text("or3"), "MPa");
      for (const char* name : {"or4", "or5", "or6"}) EXPECT_FALSE(form.control(name).visible) << name;
      break;
    case 3:
    case 4:
    case 6:
      ExpectSame(c.Nysd, m.Nysd, "Nysd");
      ExpectSame(c.Nyrd, m.Nyrd, "Nyrd");
      EXPECT_EQ(text("or1"), "Nysd =");
      EXPECT_EQ(text("or2"), formatPattern(m.Nysd, "#0.0"));
      EXPECT_EQ(text("or3"), "kN");
      EXPECT_EQ(text("or4"), "Nyrd =");
      EXPECT_EQ(text("or5"), formatPattern(m.Nyrd, "#0.0"));
      EXPECT_EQ(text("or6"), "kN");
      break;
    case 5:
      ExpectExactly(c.Taurd, m.Taurd, "Taurd");
      EXPECT_EQ(text("or1"), "Tau =");
      EXPECT_EQ(text("or2"), formatPattern(in.Tau, "#0.0"));  // Tau is a single-precision field
      EXPECT_EQ(text("or3"), "MPa");
      EXPECT_EQ(text("or4"), "Taurd =");
      EXPECT_EQ(text("or5"), formatPattern(m.Taurd, "#0.0"));
      EXPECT_EQ(text("or6"), "MPa");
      break;
    default:  // unloaded: the rows are not written at all
      for (const char* name : {"or1", "or2", "or3", "or4", "or5", "or6"}) {
        EXPECT_FALSE(form.wasWritten(name) && !form.control(name).text.empty()) << name;
        EXPECT_TRUE(form.control(name).visible) << name;
      }
      break;
  }
}

// clang-format off
const Row kRows[] = {
    // Longitudinal stress alone: uniform, and every branch of the buckling coefficient.
    {"DefaultUniform", {.Sigx1 = -50, .Sigx2 = -50}},
    {"UniformMinus100", {.Sigx1 = -100, .Sigx2 = -100}},
    {"PsixPositive", {.Sigx1 = -100, .Sigx2 = -40}},
    {"PsixMinusHalf", {.Sigx1 = -100, .Sigx2 = 50}},
    {"PsixMinusOne", {.Sigx1 = -100, .Sigx2 = 100}},
    {"PsixMinusThree", {.Sigx1 = -50, .Sigx2 = 150}},
    {"OneEdgeUnloaded", {.Sigx1 = 0, .Sigx2 = -100}},
    {"StockyCxOne", {.fy = 235, .E = 200000, .gm = 1.0f, .t = 40, .Sigx1 = -200, .Sigx2 = -200}},
    {"TensionOnly", {.Sigx1 = 100, .Sigx2 = 100}},
    {"LongitudinalFromAFile", {.Sigx1 = -33.3, .Sigx2 = -33.3f}},  // 64-bit Sigx1 is not the float Sigx2
    {"OtherMaterial", {.fy = 460, .E = 205000, .gm = 1.25f, .l = 3600, .s = 750, .t = 14.5f, .Sigx1 = -210.5, .Sigx2 = -95.25f}},
    // Transverse stress alone.
    {"UniformTransverse", {.Sigy1 = -50, .Sigy3 = -50, .p = 0.03f}},
    {"TransverseFromAFile", {.Sigy1 = -33.3, .Sigy3 = -33.3f}},  // 64-bit Sigy1 is not the float Sigy3
    {"TransverseToZeroMessage", {.l = 3000, .s = 600, .Sigy1 = -100, .Sigy3 = 0}},
    {"TransverseCrossingZero", {.Sigy1 = -60, .Sigy3 = 30}},
    {"TransverseBothCompressive", {.Sigy1 = -20, .Sigy3 = -100}},
    {"TransverseHalfExtremeGoverns", {.l = 1000, .s = 1000, .Sigy1 = -100, .Sigy3 = 100}},
    // Shear.
    {"PureShear", {.Tau = 40}},
    {"PureShearSlender", {.t = 6, .Tau = 40}},
    {"NegativeShear", {.Tau = -40}},
    {"ShearTypedInABox", {.Tau = 20.05f}},
    {"ShearOfAStockyPlate", {.fy = 243, .gm = 1.44f, .t = 20, .Tau = 50}},  // Taurd 101.249992f shows 101.3
    {"TransverseWithShear", {.Sigy1 = -40, .Sigy3 = -20, .Tau = 30}},
    {"TransverseCrossingWithShear", {.l = 2500, .s = 800, .t = 12, .Sigy1 = 20, .Sigy3 = -40, .Tau = -25}},
    // Combined.
    {"Combined", {.Sigx1 = -100, .Sigx2 = -80, .Sigy1 = -20, .Sigy3 = -20, .Tau = 20, .p = 0.05f}},
    {"CombinedTransverseTension", {.gm = 1.1f, .Sigx1 = -120, .Sigx2 = -60, .Sigy1 = 40, .Sigy3 = 10, .p = 0.1f}},
    {"CombinedAboveTransverseResistance", {.Sigx1 = -10, .Sigx2 = -10, .Sigy1 = -300, .Sigy3 = -300}},
    {"CombinedUsageAboveOne", {.fy = 235, .t = 8, .Sigx1 = -150, .Sigx2 = -150, .Tau = 30, .p = 0.2f}},
    // Unloaded.
    {"Unloaded", {}},
    {"UnloadedWithPressure", {.p = 0.02f}},
    {"SmallStress", {.Sigx1 = -5.3, .Sigx2 = -5.3f}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Plate, PlateCheckModel, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The model itself reproduces the numbers the check's worked examples give, so the table above
// rests on the rules and not on the engine.
TEST(PlateCheckModelSelf, ReproducesTheWorkedExamples) {
  EXPECT_NEAR(Work({.Sigx1 = -100, .Sigx2 = -100}).ksigma, 4.0, 1e-12);
  EXPECT_EQ(Work({.Sigx1 = -100, .Sigx2 = -100}).stressCase, 1);
  const Model half = Work({.Sigx1 = -100, .Sigx2 = 50});
  EXPECT_EQ(half.stressCase, 2);
  EXPECT_DOUBLE_EQ(half.psix, -0.5);
  EXPECT_NEAR(half.ksigma, 13.4, 1e-12);
  EXPECT_NEAR(Work({.Sigx1 = -100, .Sigx2 = 100}).ksigma, 23.92, 1e-12);
  const Model tension = Work({.Sigx1 = 100, .Sigx2 = 100});
  EXPECT_EQ(tension.stressCase, 7);
  EXPECT_EQ(tension.Sigxsd, -100.0f);
  EXPECT_LT(tension.UFbu, 0);
  const Model toZero = Work({.l = 3000, .s = 600, .Sigy1 = -100, .Sigy3 = 0});
  EXPECT_EQ(toZero.stressCase, 4);
  EXPECT_EQ(toZero.Sigysd, -90.0f);
  EXPECT_DOUBLE_EQ(toZero.loadedLength, 3000);
  EXPECT_NEAR(Work({.Sigy1 = -60, .Sigy3 = 30}).loadedLength, 2000.0 * 2 / 3, 1e-9);
  const Model unloaded = Work({});
  EXPECT_EQ(unloaded.stressCase, 8);
  EXPECT_EQ(unloaded.Cy, 1.0);
  EXPECT_EQ(unloaded.Ct, 1.0f);
  EXPECT_EQ(unloaded.UFla, 0.0);
  EXPECT_EQ(platform::formatPattern(Work({.Sigx1 = -5.3, .Sigx2 = -5.3f}).SigjMax, "#00.0"), "05.3");
  EXPECT_EQ(Work({.Tau = -40}).Taurd, Work({.Tau = 40}).Taurd);
  EXPECT_EQ(Work({.Tau = 20.05f}).stressCase, 5);
  EXPECT_EQ(platform::formatPattern(20.05f, "#0.0"), "20.1");
}

TEST(PlateCheckModelSelf, TheTableReachesEveryStressStateAndBranch) {
  std::set<std::string> reached;
  for (const Row& row : kRows) {
    const Model m = Work(row.in);
    reached.insert(m.branches.begin(), m.branches.end());
  }
  for (const char* branch :
       {"state 1", "state 2", "state 3", "state 4", "state 5", "state 6", "state 7", "state 8", "psix 1",
        "psix above 0", "psix -1 or below", "psix between -1 and 0", "Cx 1", "Cx reduced", "Sigysd largest",
        "Sigysd at s/2", "Sigysd half extreme", "Cy message", "Cy transverse compression",
        "Cy no transverse compression", "loaded length l", "loaded length to zero", "Taurd stocky", "Taurd slender",
        "pressure", "no pressure", "red", "white", "negative UFbu"}) {
    EXPECT_EQ(reached.count(branch), 1u) << branch;
  }
}

}  // namespace
}  // namespace plate
