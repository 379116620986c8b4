#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/fakes/recording_view_port.h"
#include "stiffener/engine/profile_type.h"
#include "stiffener/engine/section_properties.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener {
namespace {

namespace pt = profile_type;

// A grade whose strength steps at 10 and 16 mm, so the applied fys shows which governing
// thickness the selection chose; the second row is the user-defined grade.
GradeTable bandedGrades() {
  GradeTable table;
  table.rows.push_back({"Test", {300, 10, 290, 16, 280, 40, 270, 63, 260, 100, 250, 150, 240}});
  table.rows.push_back({"User defined", {}});
  return table;
}

class SelectStiffenerProfileTest : public ::testing::Test {
 protected:
  SelectStiffenerProfileTest() {
    SetDefaults(session.record);
    session.record.stiffenerGrade = 0;
    session.stiffenerGrades = bandedGrades();
    session.mainForm = &mainForm;
  }
  void dims(double H, double B, double tw, double tf) {
    c().H = H;
    c().B = B;
    c().tw = tw;
    c().tf = tf;
  }
  StiffenerCase& c() { return session.record; }
  std::string caption() const { return mainForm.control("stiffprof").text; }

  StiffenerSession session;
  platform::RecordingViewPort mainForm;
};

// Worked values are rounded to 4 or 5 digits: compare to that precision.
void expectNear(double actual, double expected, double relative = 5e-5) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * relative) << "expected about " << expected;
}

TEST_F(SelectStiffenerProfileTest, DefaultBuiltUpAngleGivesTheWorkedProperties) {
  SelectStiffenerProfile(session, c().ProfileType);
  EXPECT_EQ(caption(), "Built-up: L 200x90x9.0x12.0");
  EXPECT_EQ(c().hw, 188);
  EXPECT_EQ(c().Aw, 1692);
  EXPECT_EQ(c().Af, 1080.0f);
  EXPECT_EQ(c().A, 2772);
  expectNear(c().ez, 132.961039);
  expectNear(c().Iy, 11588672, 1e-7);
  expectNear(c().hwtw, 20.888889);
  EXPECT_EQ(c().btf, 6.75f);
  expectNear(c().Iz, 1810286.88);
  expectNear(c().g, 21.7602);
  EXPECT_EQ(c().tGoverning, 12.0f);
  EXPECT_EQ(c().fys, 290.0f);  // 12 mm lies in the band above 10 up to 16
}

TEST_F(SelectStiffenerProfileTest, AngleAndTeeFromTheCatalogue) {
  dims(200, 90, 9, 14);
  SelectStiffenerProfile(session, pt::LTable);
  EXPECT_EQ(caption(), "L 200x90x9.0x14.0");
  EXPECT_EQ(c().hw, 186);
  EXPECT_EQ(c().A, 2934);
  expectNear(c().g, 23.0319);
  expectNear(c().ez, 135.94);
  expectNear(c().Iy, 1.2036e7);
  expectNear(c().Iz, 2.0297e6);
  expectNear(c().btf, 5.7857);
  EXPECT_EQ(c().tGoverning, 14.0f);

  SelectStiffenerProfile(session, pt::TTable);
  EXPECT_EQ(caption(), "T 200x90x9.0x14.0");
  EXPECT_DOUBLE_EQ(c().Iz, 1260.0 * 90 * 90 / 12);  // e = 0: the flange alone
  expectNear(c().btf, 2.8929);

  SelectStiffenerProfile(session, pt::TBuiltUp);
  EXPECT_EQ(caption(), "Built-up: T 200x90x9.0x14.0");
}

TEST_F(SelectStiffenerProfileTest, GoverningThicknessByType) {
  struct Case {
    int type;
    double tw, tf;
    float governing;
  };
  const Case cases[] = {
      {pt::TBuiltUp, 16, 12, 16}, {pt::TBuiltUp, 12, 12, 12}, {pt::LBuiltUp, 8, 14, 14},
      {pt::IBuiltUp, 20, 12, 12}, {pt::FlatBarBuiltUp, 12, 30, 12}, {pt::RHS, 10, 30, 10},
      {pt::UProfile, 10, 30, 10},
  };
  for (const Case& k : cases) {
    dims(300, 150, k.tw, k.tf);
    SelectStiffenerProfile(session, k.type);
    EXPECT_EQ(c().tGoverning, k.governing) << "type " << k.type;
  }
}

TEST_F(SelectStiffenerProfileTest, FlatBarLeavesTheFlangeSlendernessAlone) {
  c().btf = 7.5f;
  dims(200, 90, 12, 12);
  for (int type : {pt::FlatBarTable, pt::FlatBarBuiltUp}) {
    SelectStiffenerProfile(session, type);
    EXPECT_EQ(caption(), "Fb 200x12.0");
    EXPECT_EQ(c().hw, 200);
    EXPECT_EQ(c().A, 2400);
    EXPECT_EQ(c().Af, 0.0f);
    expectNear(c().g, 18.84);
    EXPECT_EQ(c().ez, 100);
    EXPECT_EQ(c().Iy, 8.0e6);
    EXPECT_EQ(c().Iz, 2.88e4);
    expectNear(c().hwtw, 16.6667);
    EXPECT_EQ(c().btf, 7.5f);
    EXPECT_EQ(c().tGoverning, 12.0f);
  }
}

TEST_F(SelectStiffenerProfileTest, RectangularHollowSection) {
  c().Iz = 1234;
  c().Aw = 55;
  c().Af = 66;
  dims(300, 200, 10, 25);
  SelectStiffenerProfile(session, pt::RHS);
  EXPECT_EQ(caption(), "RHS 300x200x10.0");
  EXPECT_EQ(c().tf, 10);
  EXPECT_EQ(c().hw, 280);
  EXPECT_EQ(c().A, 9600);
  expectNear(c().g, 75.36);
  EXPECT_EQ(c().ez, 150);
  expectNear(c().Iy, 1.2072e8);
  EXPECT_EQ(c().hwtw, 28);
  EXPECT_EQ(c().btf, 18.0f);
  // Not computed for a closed box: the previous values stand.
  EXPECT_EQ(c().Iz, 1234);
  EXPECT_EQ(c().Aw, 55);
  EXPECT_EQ(c().Af, 66.0f);
}

TEST_F(SelectStiffenerProfileTest, UProfileOpenTowardsThePlate) {
  dims(300, 200, 10, 25);
  SelectStiffenerProfile(session, pt::UProfile);
  EXPECT_EQ(caption(), "U 300x200x10.0");
  EXPECT_EQ(c().tf, 10);
  EXPECT_EQ(c().hw, 290);  // whatever tf held before
  EXPECT_EQ(c().A, 7800);
  expectNear(c().g, 61.23);
  expectNear(c().ez, 183.46);
  expectNear(c().Iy, 7.4127e7);
  EXPECT_EQ(c().hwtw, 29);
  EXPECT_EQ(c().btf, 18.0f);
}

TEST_F(SelectStiffenerProfileTest, BulbFlatGetsItsEquivalentFlange) {
  c().H = 200;
  c().tw = 9;
  c().c = 26;
  c().r = 8;
  c().A = 2250;
  SelectStiffenerProfile(session, pt::HPTable);
  EXPECT_EQ(caption(), "HP 200x9.0");
  EXPECT_EQ(c().B, 31);
  expectNear(c().tf, 20.4545);
  expectNear(c().hw, 179.5455);
  // The equivalent flange gives the catalogue area back, up to the single-precision flange area.
  EXPECT_NEAR(c().A, 2250, 1e-3);
  expectNear(c().g, 17.6625);
  EXPECT_EQ(c().tGoverning, 9.0f);
  EXPECT_EQ(c().fys, 300.0f);
  expectNear(c().btf, 22 / 20.4545);
}

TEST_F(SelectStiffenerProfileTest, BulbWithoutOutstandGivesNoNumbersRatherThanASection) {
  c().H = 200;
  c().tw = 9;
  c().c = 4;
  c().r = 8;
  c().A = 2250;
  SelectStiffenerProfile(session, pt::HPTable);
  EXPECT_TRUE(std::isnan(c().tf));
  EXPECT_TRUE(std::isnan(c().A));
  EXPECT_TRUE(std::isnan(c().Iy));
  EXPECT_TRUE(std::isnan(c().ez));
}

TEST_F(SelectStiffenerProfileTest, BuiltUpIWithTwoEqualFlanges) {
  dims(300, 150, 8, 12);
  SelectStiffenerProfile(session, pt::IBuiltUp);
  EXPECT_EQ(caption(), "I 300x150x8.0x12.0");
  EXPECT_EQ(c().hw, 276);
  EXPECT_EQ(c().Aw, 2208);
  EXPECT_EQ(c().Af, 1800.0f);
  EXPECT_EQ(c().A, 5808);
  EXPECT_DOUBLE_EQ(c().ez, 150);
  EXPECT_DOUBLE_EQ(c().Iy, 88709184);  // (2 B tf^3 + tw hw^3)/12 + 2 B tf 144^2
  EXPECT_DOUBLE_EQ(c().Iz, 1800.0 * 150 * 150 / 12);
  expectNear(c().btf, 142.0 / 24);
  EXPECT_EQ(c().tGoverning, 12.0f);
}

TEST_F(SelectStiffenerProfileTest, CodeOutsideTheTableChangesNothingButAppliesTheGrade) {
  SelectStiffenerProfile(session, pt::LBuiltUp);
  const StiffenerCase before = c();
  mainForm.clearLog();
  c().fys = 0;
  for (int code : {-1, 10, 99}) {
    SelectStiffenerProfile(session, code);
    EXPECT_EQ(c().A, before.A);
    EXPECT_EQ(c().Iy, before.Iy);
    EXPECT_EQ(c().tGoverning, before.tGoverning);
    EXPECT_EQ(c().fys, 290.0f);
  }
  EXPECT_TRUE(mainForm.log().empty());
}

TEST_F(SelectStiffenerProfileTest, UserDefinedStiffenerGradeKeepsTheTypedStrength) {
  c().stiffenerGrade = 1;
  c().fys = 333;
  SelectStiffenerProfile(session, pt::LBuiltUp);
  EXPECT_EQ(c().fys, 333.0f);
}

TEST(StiffenerDesignation, RoundsAndUsesTheSystemSeparator) {
  StiffenerCase c;
  c.H = 99.6;
  c.B = 8;
  c.tw = 9.5;
  c.tf = 12.25;
  EXPECT_EQ(StiffenerDesignation(c, profile_type::LTable, '.'), "L 100x08x9.5x12.3");
  EXPECT_EQ(StiffenerDesignation(c, profile_type::LTable, ','), "L 100x08x9,5x12,3");
  EXPECT_EQ(StiffenerDesignation(c, profile_type::HPTable, ','), "HP 100x9,5");
  EXPECT_EQ(StiffenerDesignation(c, profile_type::IBuiltUp, '.'), "I 100x08x9.5x12.3");
  c.tf = 5;
  EXPECT_EQ(StiffenerDesignation(c, profile_type::TBuiltUp, '.'), "Built-up: T 100x08x9.5x5.0");
  EXPECT_EQ(StiffenerDesignation(c, 10, '.'), "");
}

}  // namespace
}  // namespace stiffener
