#include <gtest/gtest.h>

#include "stiffener/engine/plate_thickness.h"
#include "stiffener/engine/tests/support/check_fixture.h"

namespace stiffener {
namespace {

class PlateThickness : public test_support::CheckFixture {
 protected:
  PlateThickness() {
    // A structural grade falling from 355 to 345 above 16 mm and to 335 above 40 mm, then the
    // user-defined grade.
    MaterialGrade s355{"S355", {355, 16, 345, 40, 335, 63, 325, 80, 315, 100, 295, 150, 285}};
    MaterialGrade user{"User defined", {}};
    session.plateGrades.rows = {s355, user};
    record().plateGrade = 0;
  }
};

TEST_F(PlateThickness, TheYieldStrengthFollowsTheThicknessBand) {
  SetPlateThickness(session, 16);
  EXPECT_EQ(record().t, 16);
  EXPECT_EQ(record().fyp, 355);
  SetPlateThickness(session, 20);
  EXPECT_EQ(record().fyp, 345);
  SetPlateThickness(session, 45);
  EXPECT_EQ(record().fyp, 335);
}

TEST_F(PlateThickness, TheUserDefinedGradeKeepsTheTypedStrength) {
  record().plateGrade = 1;
  record().fyp = 300;
  SetPlateThickness(session, 45);
  EXPECT_EQ(record().t, 45);
  EXPECT_EQ(record().fyp, 300);
}

}  // namespace
}  // namespace stiffener
