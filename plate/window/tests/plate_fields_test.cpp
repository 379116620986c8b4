/*
 * Calls the bindings and the combined limit test directly, without a box or window.
 */
#include "plate/window/plate_fields.h"

#include <gtest/gtest.h>

#include "platform/core/number_parse.h"

namespace plate {
namespace {

TEST(PlateFieldBindings, WholeNumberFieldsRoundHalfToEvenAndShowTheirPattern) {
  std::int16_t fy = 0;
  const platform::FieldBinding fyField = bindInt16(fy, "#00");
  fyField.store(49.6f);
  EXPECT_EQ(fy, 50);
  // A float holds 354.5 and 355.5 exactly, so both are true halves and go to the even neighbour,
  // one down and one up.
  fyField.store(354.5f);
  EXPECT_EQ(fy, 354);
  fyField.store(355.5f);
  EXPECT_EQ(fy, 356);
  // Set past the binding, to show that shown() reads the field at the time of the call.
  fy = 5;
  EXPECT_EQ(fyField.shown('.'), "05");

  std::int32_t E = 0;
  const platform::FieldBinding eField = bindInt32(E, "0.00E+0");
  eField.store(210000.0f);
  EXPECT_EQ(E, 210000);
  EXPECT_EQ(eField.shown('.'), "2.10E+5");
  EXPECT_EQ(eField.shown(','), "2,10E+5");
}

TEST(PlateFieldBindings, ANumberTooLargeForTheFieldIsRefusedAndTheFieldKept) {
  std::int16_t fy = 355;
  // 40000 is beyond the 16-bit 32767, and 3e9 below is beyond the 32-bit 2147483647.
  EXPECT_THROW(bindInt16(fy, "#00").store(40000.0f), platform::ConversionError);
  EXPECT_EQ(fy, 355);
  std::int32_t E = 210000;
  EXPECT_THROW(bindInt32(E, "0.00E+0").store(3e9f), platform::ConversionError);
  EXPECT_EQ(E, 210000);
}

TEST(FirstRejection, TestsTheLimitsInTheirOrder) {
  double l = 40, s = 1000;
  // The limits see later changes of l. 40 fails both and gives the first message, 800 fails only
  // the second, and 1000 equals s and passes.
  auto first = FirstRejection({{[&] { return l < 50; }, " 50 <= a "}, {[&] { return l < s; }, " a >= b "}});
  EXPECT_EQ(first(platform::FieldEvent::Enter), " 50 <= a ");
  l = 800;
  EXPECT_EQ(first(platform::FieldEvent::Leaving), " a >= b ");
  l = 1000;
  EXPECT_EQ(first(platform::FieldEvent::Enter), std::nullopt);
}

}  // namespace
}  // namespace plate
