// A number box shows the start of its text whenever the user is not typing in it: after Enter
// rewrites it, after leaving it, and after the program writes it.
#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace stiffener::testing {
namespace {

TEST(BoxStart, AHugeThicknessShowsItsLeadingDigitsAfterEnter) {
  TavroWindowHarness h;
  ASSERT_TRUE(h.start());
  h.typeInto("it", "1e30");
  h.pressEnter("it");
  EXPECT_EQ(h.box("it")->cursorPosition(), 0);
  EXPECT_TRUE(h.box("it")->text().startsWith("1000")) << h.box("it")->text().toStdString();
  // The limit's message keeps the focus in the box; the user then leaves it.
  h.pressTab("it");
  EXPECT_EQ(h.box("it")->cursorPosition(), 0);
}

TEST(BoxStart, BoxesTheCheckWritesShowTheirStart) {
  TavroWindowHarness h;
  ASSERT_TRUE(h.start());
  // A span of 1e30 gives a recommended buckling length that fills the disabled lk box.
  h.typeInto("il", "1e30");
  h.pressTab("il");
  for (const char* name : {"il", "ilkc", "ilt"}) {
    EXPECT_EQ(h.box(name)->cursorPosition(), 0) << name << " " << h.box(name)->text().toStdString();
  }
}

}  // namespace
}  // namespace stiffener::testing
