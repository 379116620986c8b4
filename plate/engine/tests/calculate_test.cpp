// The plate check on worked cases: the values the engine stores, against a reference worked by
// hand from the rules of the check (double arithmetic, single-precision fields rounded when
// stored).
#include "plate/engine/calculate.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/fakes/failure_text_assertions.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"

namespace plate {
namespace {

struct Loads {
  std::int16_t fy = 355;
  float l = 2000, s = 1000, t = 10;
  double Sigx1 = 0;
  float Sigx2 = 0;
  double Sigy1 = 0;
  float Sigy3 = 0;
  float Tau = 0, p = 0;
};

struct Expected {
  std::int16_t stressCase;
  float Sigxsd, Sigysd;
  double SigjMax, UFvm, lambdap, Cx, Cy;
  float Ct;
  std::optional<double> Sigxrd, Nysd, Nyrd;
  std::optional<float> Taurd;
  double UFbu, Sigj;
  float Prd;
  double UFla;
  bool cyMessage = false;
};

struct WorkedCase {
  const char* name;
  Loads in;
  Expected out;
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

PlateSession SessionFor(const Loads& in) {
  PlateSession session;
  SetDefaults(session);
  PlateCase& c = session.record;
  c.fy = in.fy;
  c.l = in.l;
  c.s = in.s;
  c.t = in.t;
  c.Sigx1 = in.Sigx1;
  c.Sigx2 = in.Sigx2;
  c.Sigy1 = in.Sigy1;
  c.Sigy3 = in.Sigy3;
  c.Tau = in.Tau;
  c.p = in.p;
  return session;
}

class WorkedCases : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedCases, StoreTheResultsOfTheCheck) {
  const WorkedCase& w = GetParam();
  PlateSession session = SessionFor(w.in);
  platform::RecordingNotifier notifier;
  session.notifier = &notifier;

  ComputePlateCheck(session);

  const PlateCase& c = session.record;
  const Expected& e = w.out;
  EXPECT_FALSE(session.CalculationError) << session.CalculationMessage;
  EXPECT_EQ(c.PlateStressCase, e.stressCase);
  EXPECT_FLOAT_EQ(c.Sigxsd, e.Sigxsd);
  EXPECT_FLOAT_EQ(c.Sigysd, e.Sigysd);
  EXPECT_DOUBLE_EQ(c.SigjMax, e.SigjMax);
  EXPECT_DOUBLE_EQ(c.UFvm, e.UFvm);
  EXPECT_DOUBLE_EQ(c.lambdap, e.lambdap);
  EXPECT_DOUBLE_EQ(c.Cx, e.Cx);
  EXPECT_DOUBLE_EQ(c.Cy, e.Cy);
  EXPECT_FLOAT_EQ(c.Ct, e.Ct);
  if (e.Sigxrd) {
    EXPECT_DOUBLE_EQ(c.Sigxrd, *e.Sigxrd);
  }
  if (e.Nysd) {
    EXPECT_DOUBLE_EQ(c.Nysd, *e.Nysd);
  }
  if (e.Nyrd) {
    EXPECT_DOUBLE_EQ(c.Nyrd, *e.Nyrd);
  }
  if (e.Taurd) {
    EXPECT_FLOAT_EQ(c.Taurd, *e.Taurd);
  }
  EXPECT_DOUBLE_EQ(c.UFbu, e.UFbu);
  EXPECT_DOUBLE_EQ(c.Sigj, e.Sigj);
  EXPECT_FLOAT_EQ(c.Prd, e.Prd);
  EXPECT_DOUBLE_EQ(c.UFla, e.UFla);
  if (e.cyMessage) {
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, " cy - neg root: Sigy-stress too high");
    EXPECT_EQ(notifier.messages[0].icon, platform::MessageIcon::Information);
  } else {
    EXPECT_TRUE(notifier.messages.empty());
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Plate, WorkedCases,
    ::testing::Values(
        // The default case: uniform compression, psix = 1 and ksigma = 4.0.
        WorkedCase{"DefaultUniformCompression", {.Sigx1 = -50, .Sigx2 = -50},
                   {1, 50, 0, 50, 0.16197182762790735, 2.1623995133009215, 0.4154001898562377, 1.0, 1.0f,
                    128.23223517935577, {}, {}, {}, 0.3899175580154712, 50.0, 0.1521964818239212f, 0}},
        // psix = -0.5: ksigma = 7.81 + 3.145 + 2.445 = 13.4.
        WorkedCase{"VaryingLongitudinal", {.Sigx1 = -100, .Sigx2 = 50},
                   {2, 100, 0, 100, 0.3239436552558147, 1.1814450619327976, 0.6888067753672935, 1.0, 1.0f,
                    212.631661152107, {}, {}, {}, 0.4702968478831784, 25.0, 0.1538114994764328f, 0}},
        // psix = -1: ksigma = 5.98 x 4 = 23.92.
        WorkedCase{"PureBendingLongitudinal", {.Sigx1 = -100, .Sigx2 = 100},
                   {2, 100, 0, 100, 0.3239436552558147, 0.8842709196763708, 0.8495218518511964, 1.0, 1.0f,
                    262.2437075300451, {}, {}, {}, 0.38132468817595194, 0.0, 0.15434782207012177f, 0}},
        // Stocky plate: lambdap above 0.673 by little, Cx just below 1.
        WorkedCase{"ThickPlate", {.fy = 335, .t = 30, .Sigx1 = -200, .Sigx2 = -200},
                   {1, 200, 0, 200, 0.6865671499451594, 0.7002012910823233, 0.9794392613320995, 1.0, 1.0f,
                    285.31492117277486, {}, {}, {}, 0.7009798126852549, 200.0, 0.9572073817253113f, 0}},
        // Longitudinal tension only falls into the combined state: no buckling, UFbu negative.
        WorkedCase{"TensionOnly", {.Sigx1 = 100, .Sigx2 = 100},
                   {7, -100, 0, 100, 0.3239436552558147, 2.1623995133009215, 0.4154001898562377, 1.0, 1.0f,
                    128.23223517935577, {}, {}, {}, -0.7798351160309424, 100.0, 0.1456419825553894f, 0}},
        WorkedCase{"UniformTransverse", {.Sigy1 = -50, .Sigy3 = -50},
                   {3, 0, -50, 50, 0.16197182762790735, 2.1623995133009215, 0.4154001898562377, 0.26377680996773023, 1.0f,
                    {}, 1000.0, 1628.5351213897284, {}, 0.6140487772512017, 50.0, 0.15151360630989075f, 0}},
        // The stress at s/2 is -90, half the extreme -50: Sigysd = -90; the loaded length is l.
        // |Sigysd| is above Sigyr, so the message shows, and the transverse factor replaces Cy.
        WorkedCase{"VaryingTransverse", {.l = 3000, .s = 600, .Sigy1 = -100, .Sigy3 = 0},
                   {4, 0, -90, 100, 0.3239436552558147, 1.297439707980553, 0.640056933288735, 0.23639539232186707, 1.0f,
                    {}, 2700.0, 2189.226939498367, {}, 1.23331206613905, 50.0, 0.3497398793697357f, 0, true}},
        // The zero crossing lies at 2/3 of the length.
        WorkedCase{"TransverseCrossingZero", {.Sigy1 = -60, .Sigy3 = 30},
                   {4, 0, -37.5, 60, 0.1943661931534888, 2.1623995133009215, 0.4154001898562377, 0.26377680996773023, 1.0f,
                    {}, 499.99999999999994, 1628.5351213897284, {}, 0.30702438862560083, 15.0, 0.1540929079055786f, 0}},
        WorkedCase{"PureShear", {.Tau = 40},
                   {5, 0, 0, 69.2820323027551, 0.22443474787705914, 1.7084554383385533, 0.4154001898562377, 1.0, 0.9807713031768799f,
                    {}, {}, {}, 63.45625686645508f, 0.6303554917237046, 69.2820323027551, 0.15137991309165955f, 0}},
        WorkedCase{"PureShearSlender", {.t = 6, .Tau = 40},
                   {5, 0, 0, 69.2820323027551, 0.22443474787705914, 2.8474257305642556, 0.26053188467162136, 1.0, 0.9807713031768799f,
                    {}, {}, {}, 22.844253540039062f, 1.7509873951404062, 69.2820323027551, 0.05449677258729935f, 0}},
        // Shear in either direction buckles the plate alike.
        WorkedCase{"NegativeShear", {.Tau = -40},
                   {5, 0, 0, 69.2820323027551, 0.22443474787705914, 1.7084554383385533, 0.4154001898562377, 1.0, 0.9807713031768799f,
                    {}, {}, {}, 63.45625686645508f, 0.6303554917237046, 69.2820323027551, 0.15137991309165955f, 0}},
        WorkedCase{"TransverseWithShear", {.Sigy1 = -40, .Sigy3 = -20, .Tau = 30},
                   {6, 0, -35, 65.57438524302, 0.21242406046776854, 2.1623995133009215, 0.4154001898562377, 0.26377680996773023, 0.9892298579216003f,
                    {}, 700.0, 1610.9955861663486, {}, 0.43451391550101937, 60.0, 0.15165451169013977f, 0}},
        WorkedCase{"Combined", {.Sigx1 = -100, .Sigx2 = -80, .Sigy1 = -20, .Sigy3 = -20, .Tau = 20, .p = 0.05f},
                   {7, 100, -20, 97.97958971132712, 0.3173986643155232, 2.0542101398169064, 0.43466968532154077, 0.9786474139997619, 0.9952276349067688f,
                    130.68885531119201, {}, {}, {}, 0.7651761870733604, 88.88194417315589, 0.1483386754989624f, 0.33706651739254473}},
        // Prd = 4 fy / gm (t/s)^2 (1 + (s/l)^2); the pressure is checked although nothing buckles.
        WorkedCase{"UnloadedWithPressure", {.p = 0.02f},
                   {8, 0, 0, 0, 0, 2.1623995133009215, 0.4154001898562377, 1.0, 1.0f,
                    {}, {}, {}, {}, 0, 0, 0.15434782207012177f, 0.1295774652646473}},
        // Sigysd far above Sigyr: the message, then Cy = 0.0001 carries on into the combined state.
        WorkedCase{"TransverseAboveResistance", {.Sigx1 = -10, .Sigx2 = -10, .Sigy1 = -300, .Sigy3 = -300},
                   {7, 10, -300, 295.1270912674741, 0.9560454871020198, 2.1623995133009215, 0.4154001898562377, 0.0001, 1.0f,
                    0.012823223517935576, {}, {}, {}, 779.8351160309425, 295.1270912674741, 0.05214111506938934f, 0, true}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(PlateCheck, TheUnloadedPlateHasPsixOneAndThePrdOfTheFormula) {
  PlateSession session = SessionFor({});
  ComputePlateCheck(session);
  const PlateCase& c = session.record;
  EXPECT_EQ(c.PlateStressCase, 8);
  const double ratio = 10.0 / 1000.0;
  const float expected = static_cast<float>(ratio * ratio * (4 * 355 / static_cast<double>(1.15f)) * (1 + 0.25));
  EXPECT_FLOAT_EQ(c.Prd, expected);
  EXPECT_EQ(c.UFla, 0.0) << "no pressure, no usage";
}

// A field that a run does not write keeps what the last run that wrote it left.
TEST(PlateCheck, ResultsOfOtherStressStatesStay) {
  PlateSession session = SessionFor({.Sigx1 = -50, .Sigx2 = -50});
  ComputePlateCheck(session);
  const double sigxrd = session.record.Sigxrd;
  session.record.Sigx1 = 0;
  session.record.Sigx2 = 0;
  session.record.Sigy1 = -50;
  session.record.Sigy3 = -50;
  ComputePlateCheck(session);
  EXPECT_EQ(session.record.PlateStressCase, 3);
  EXPECT_EQ(session.record.Sigxrd, sigxrd);
}

struct StressStateCase {
  Loads in;
  std::int16_t expected;
};

TEST(PlateCheck, ClassifiesTheStressStateInItsOrder) {
  const StressStateCase cases[] = {
      {{.Sigx1 = -10, .Sigx2 = -10}, 1},
      {{.Sigx1 = 0, .Sigx2 = -10}, 2},
      {{.Sigx1 = 10, .Sigx2 = -10}, 2},
      {{.Sigy1 = -10, .Sigy3 = -10}, 3},
      {{.Sigy1 = 10, .Sigy3 = -10}, 4},
      {{.Tau = 5}, 5},
      {{.Sigy3 = 10, .Tau = 5}, 6},
      {{}, 8},
      {{.Sigx1 = -10, .Sigx2 = -10, .Tau = 5}, 7},
      {{.Sigx1 = -10, .Sigx2 = -10, .Sigy1 = -5}, 7},
      {{.Sigy1 = 10, .Sigy3 = 10}, 7},
      {{.Sigx1 = 10, .Sigx2 = 0}, 7},
  };
  for (const auto& sc : cases) {
    PlateSession session = SessionFor(sc.in);
    ComputePlateCheck(session);
    EXPECT_EQ(session.record.PlateStressCase, sc.expected)
        << "Sigx " << sc.in.Sigx1 << "/" << sc.in.Sigx2 << " Sigy " << sc.in.Sigy1 << "/" << sc.in.Sigy3 << " Tau "
        << sc.in.Tau;
  }
}

// A run that meets a value without meaning never leaves a passing result standing.
struct FailingCase {
  const char* name;
  Loads in;
  const char* names;  // a word the message holds
};

TEST(PlateCheck, AFailedRunLeavesNoResultAndNamesTheFailure) {
  const FailingCase cases[] = {
      {"shear above fy/sqrt(3)", {.Tau = 250}, "Ct"},
      {"mean stress beyond the pressure root", {.Sigx1 = -450, .Sigx2 = -450}, "Psix"},
      {"transverse tension with shear", {.Sigy1 = 20, .Sigy3 = 20, .Tau = 10}, "transverse compression"},
      {"no yield strength", {.fy = 0, .Sigx1 = -50, .Sigx2 = -50}, "the yield strength fy is 0 MPa"},
  };
  for (const auto& fc : cases) {
    SCOPED_TRACE(fc.name);
    PlateSession session = SessionFor({.Sigx1 = -50, .Sigx2 = -50});
    ComputePlateCheck(session);  // a good run first: its results must not survive
    PlateCase& c = session.record;
    c.fy = fc.in.fy;
    c.Sigx1 = fc.in.Sigx1;
    c.Sigx2 = fc.in.Sigx2;
    c.Sigy1 = fc.in.Sigy1;
    c.Sigy3 = fc.in.Sigy3;
    c.Tau = fc.in.Tau;
    ComputePlateCheck(session);
    EXPECT_TRUE(session.CalculationError);
    EXPECT_NE(session.CalculationMessage.find(fc.names), std::string::npos) << session.CalculationMessage;
    EXPECT_EQ(platform::MachineryWordsIn(session.CalculationMessage), std::vector<std::string>{});
    EXPECT_TRUE(std::isnan(c.UFvm));
    EXPECT_TRUE(std::isnan(c.UFbu));
    EXPECT_TRUE(std::isnan(c.UFla));
    EXPECT_TRUE(std::isnan(c.Sigxrd));
    EXPECT_TRUE(std::isnan(c.Prd));
  }
}

TEST(PlateCheck, AGoodRunClearsTheErrorState) {
  PlateSession session = SessionFor({.Tau = 250});
  ComputePlateCheck(session);
  ASSERT_TRUE(session.CalculationError);
  session.record.Tau = 40;
  ComputePlateCheck(session);
  EXPECT_FALSE(session.CalculationError);
  EXPECT_TRUE(session.CalculationMessage.empty());
  EXPECT_FLOAT_EQ(session.record.Taurd, 63.45625686645508f);
}

}  // namespace
}  // namespace plate

namespace plate {
namespace {

// A resistance of zero or below leaves the plate nothing to carry its load with: the usage factor
// fails (no value, light red) and the run's error state names the resistance, whatever sign the
// quotient would have had. The other controls keep their values.
struct NoResistanceCase {
  const char* name;
  Loads in;
  bool bucklingFails, pressureFails;
  const char* named;
};

TEST(PlateCheck, AResistanceOfZeroOrBelowFailsItsControl) {
  const NoResistanceCase cases[] = {
      // The mean equivalent stress is above fy: D < 0 and Prd < 0 under a pressure.
      {"equivalent stress above fy", {.Sigx1 = -284, .Sigx2 = -284, .Sigy1 = 284, .Sigy3 = 284, .p = 0.01f},
       false, true, "Prd"},
      // Transverse tension above fy: Cy < 0, so Sigxrd < 0 under longitudinal compression.
      {"transverse tension above fy", {.Sigx1 = -50, .Sigx2 = -50, .Sigy1 = 400, .Sigy3 = 400}, true, false, "Sigxrd"},
      // A very thick plate far wider than long: the transverse resistance factor is negative.
      {"plate wider than long", {.l = 500, .s = 5000, .t = 360, .Sigy1 = -50, .Sigy3 = -50}, true, false, "Nyrd"},
      // The transverse stress above its resistance under longitudinal tension: Cy = 0.0001 and
      // the quotient is a large negative number, which would pass.
      {"transverse above resistance, longitudinal tension", {.Sigx1 = 50, .Sigx2 = 50, .Sigy1 = -300, .Sigy3 = -300},
       true, false, "Sigyr"},
  };
  for (const auto& nc : cases) {
    SCOPED_TRACE(nc.name);
    PlateSession session = SessionFor(nc.in);
    platform::RecordingNotifier notifier;
    platform::RecordingViewPort form;
    session.notifier = &notifier;
    session.mainForm = &form;
    Calculate(session);
    const PlateCase& c = session.record;
    EXPECT_TRUE(session.CalculationError);
    EXPECT_NE(session.CalculationMessage.find(nc.named), std::string::npos) << session.CalculationMessage;
    EXPECT_EQ(std::isnan(c.UFbu), nc.bucklingFails) << c.UFbu;
    EXPECT_EQ(std::isnan(c.UFla), nc.pressureFails) << c.UFla;
    EXPECT_TRUE(std::isfinite(c.UFvm));
    for (const char* name : {"oufbu", "oufla"}) {
      const bool fails = std::string(name) == "oufbu" ? nc.bucklingFails : nc.pressureFails;
      if (!fails) continue;
      EXPECT_EQ(form.control(name).text, "-") << name;
      EXPECT_EQ(form.control(name).backColor, platform::BackColor::LightRed) << name;
    }
    EXPECT_TRUE(form.control("oerror").visible);
  }
}

TEST(PlateCheck, ANegativePressureResistanceWithoutPressureIsNoFailure) {
  PlateSession session = SessionFor({.Sigx1 = -284, .Sigx2 = -284, .Sigy1 = 284, .Sigy3 = 284});
  ComputePlateCheck(session);
  EXPECT_LT(session.record.Prd, 0);
  EXPECT_FALSE(session.CalculationError) << session.CalculationMessage;
  EXPECT_EQ(session.record.UFla, 0.0);
}

TEST(PlateCheck, TransverseStressAboveResistanceUnderCompressionKeepsItsFailingValue) {
  PlateSession session = SessionFor({.Sigx1 = -10, .Sigx2 = -10, .Sigy1 = -300, .Sigy3 = -300});
  ComputePlateCheck(session);
  EXPECT_FALSE(session.CalculationError) << session.CalculationMessage;
  EXPECT_GT(session.record.UFbu, 1.0);
}

}  // namespace
}  // namespace plate

namespace plate {
namespace {

// A material factor below zero (reported by its box, but the check still runs with it) would
// make the stress control's usage factor negative and passing: it fails instead.
TEST(PlateCheck, ANegativeMaterialFactorFailsTheStressControl) {
  PlateSession session = SessionFor({.Sigx1 = -50, .Sigx2 = -50});
  session.record.gm = -1.15f;
  ComputePlateCheck(session);
  EXPECT_TRUE(session.CalculationError);
  EXPECT_NE(session.CalculationMessage.find("gm"), std::string::npos) << session.CalculationMessage;
  EXPECT_TRUE(std::isnan(session.record.UFvm));
  EXPECT_TRUE(std::isnan(session.record.UFbu)) << "Sigxrd is negative too";
}

}  // namespace
}  // namespace plate
