#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/fakes/recording_view_port.h"
#include "plate/engine/calculate.h"

namespace plate {
namespace {

using platform::BackColor;

class ShowResults : public ::testing::Test {
 protected:
  ShowResults() {
    SetDefaults(session);
    session.record.fy = 355;
    session.mainForm = &form;
  }
  void Run() { Calculate(session); }
  const std::string& Text(const char* name) { return form.control(name).text; }
  BackColor Color(const char* name) { return form.control(name).backColor; }

  PlateSession session;
  platform::RecordingViewPort form;
};

TEST_F(ShowResults, TheDefaultCaseShowsItsValuesInTheirPatterns) {
  Run();
  EXPECT_EQ(Text("osigjvm"), "50.0");
  EXPECT_EQ(Text("oufvm"), "0.16");
  EXPECT_EQ(Color("oufvm"), BackColor::White);
  EXPECT_EQ(Text("olamdap"), "2.16");
  EXPECT_EQ(Text("ocx"), "0.42");
  EXPECT_EQ(Text("ocy"), "1.00");
  EXPECT_EQ(Text("oct"), "1.00");
  EXPECT_EQ(Text("osigxsd"), "50.0");
  EXPECT_EQ(Text("osigysd"), "0.0");
  EXPECT_EQ(Text("oufbu"), "0.39");
  EXPECT_EQ(Text("osigjla"), "50.0");
  EXPECT_EQ(Text("oprd"), "0.152");
  EXPECT_EQ(Text("oufla"), "0.00");
  EXPECT_EQ(Text("or1"), "Sigxrd =");
  EXPECT_EQ(Text("or2"), "128.2");
  EXPECT_EQ(Text("or3"), "MPa");
  EXPECT_TRUE(form.control("or1").visible);
  EXPECT_FALSE(form.control("or4").visible);
  EXPECT_FALSE(form.control("or5").visible);
  EXPECT_FALSE(form.control("or6").visible);
  EXPECT_FALSE(form.control("oerror").visible);
}

TEST_F(ShowResults, UniformCompressionShowsTheLargestCompressionPositive) {
  session.record.Sigx1 = -100;
  session.record.Sigx2 = -100;
  Run();
  EXPECT_EQ(session.record.PlateStressCase, 1);
  EXPECT_EQ(Text("osigxsd"), "100.0");
  EXPECT_EQ(Text("or1"), "Sigxrd =");
  EXPECT_EQ(Text("or3"), "MPa");
  EXPECT_TRUE(form.control("or2").visible);
  for (const char* n : {"or4", "or5", "or6"}) EXPECT_FALSE(form.control(n).visible) << n;
  EXPECT_EQ(Text("oufbu"), "0.78");  // 100 / 128.23
}

TEST_F(ShowResults, TheCommaSystemShowsTheComma) {
  session.DecimalSeparatorFlag = -1;
  Run();
  EXPECT_EQ(Text("oufbu"), "0,39");
  EXPECT_EQ(Text("or2"), "128,2");
}

TEST_F(ShowResults, RowsFollowTheStressState) {
  PlateCase& c = session.record;
  c.Sigx1 = 0;
  c.Sigx2 = 0;
  c.Sigy1 = -50;
  c.Sigy3 = -50;
  Run();
  EXPECT_EQ(Text("or1"), "Nysd =");
  EXPECT_EQ(Text("or2"), "1000.0");
  EXPECT_EQ(Text("or3"), "kN");
  EXPECT_EQ(Text("or4"), "Nyrd =");
  EXPECT_EQ(Text("or5"), "1628.5");
  EXPECT_EQ(Text("or6"), "kN");
  for (const char* n : {"or1", "or2", "or3", "or4", "or5", "or6"}) EXPECT_TRUE(form.control(n).visible) << n;

  c.Sigy1 = 0;
  c.Sigy3 = 0;
  c.Tau = -40;
  Run();
  EXPECT_EQ(Text("or1"), "Tau =");
  EXPECT_EQ(Text("or2"), "-40.0");
  EXPECT_EQ(Text("or4"), "Taurd =");
  EXPECT_EQ(Text("or5"), "63.5");
  EXPECT_EQ(Text("or6"), "MPa");

  // Unloaded: every row visible, with the texts of the run before.
  c.Tau = 0;
  Run();
  EXPECT_EQ(session.record.PlateStressCase, 8);
  EXPECT_EQ(Text("or1"), "Tau =");
  EXPECT_EQ(Text("or5"), "63.5");
  for (const char* n : {"or1", "or2", "or3", "or4", "or5", "or6"}) EXPECT_TRUE(form.control(n).visible) << n;
  EXPECT_EQ(Text("osigjvm"), "00.0");
}

TEST_F(ShowResults, AUsageFactorAboveOneTurnsLightRedAndOneStaysWhite) {
  // UFvm = gm * SigjMax / fy: with gm 1 and fy 100 the usage follows the stress exactly.
  PlateCase& c = session.record;
  c.gm = 1;
  c.fy = 100;
  c.t = 40;
  c.Sigx1 = -100;
  c.Sigx2 = -100;
  Run();
  EXPECT_EQ(c.UFvm, 1.0);
  EXPECT_EQ(Color("oufvm"), BackColor::White);
  c.Sigx1 = -100.5;
  Run();
  EXPECT_GT(c.UFvm, 1.0);
  EXPECT_EQ(Text("oufvm"), "1.01");
  EXPECT_EQ(Color("oufvm"), BackColor::LightRed);
}

TEST_F(ShowResults, SmallStressesShowALeadingZero) {
  session.record.Sigx1 = -5.3;
  session.record.Sigx2 = -5.3f;
  Run();
  EXPECT_EQ(Text("osigjvm"), "05.3");
}

TEST_F(ShowResults, AFailedRunShowsDashesLightRedAndItsError) {
  Run();
  session.record.Tau = 250;  // above fy / sqrt(3): no shear reduction factor
  Run();
  for (const char* n : {"oufvm", "oufbu", "oufla"}) {
    EXPECT_EQ(Text(n), "-") << n;
    EXPECT_EQ(Color(n), BackColor::LightRed) << n;
  }
  EXPECT_EQ(Text("oct"), "-");
  EXPECT_TRUE(form.control("oerror").visible);
  EXPECT_NE(Text("oerror").find("ERROR in Calculation"), std::string::npos);
  EXPECT_NE(Text("oerror").find("Ct"), std::string::npos);

  session.record.Tau = 0;
  Run();
  EXPECT_FALSE(form.control("oerror").visible);
  EXPECT_EQ(Color("oufbu"), BackColor::White);
}

}  // namespace
}  // namespace plate
