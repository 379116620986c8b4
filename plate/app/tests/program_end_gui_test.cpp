// Closing the main window ends the program, also while the help window is open beside it.
#include "platform/qt/qt_help_viewer.h"
#include "plate/app/tests/support/fenra1_window_fixture.h"
#include "programs/common/tests/support/program_end_loop.h"

namespace fenra1::testing {
namespace {

using Ending = stiffener::testing::ProgramEnding<Fenra1Window>;

class Fenra1ProgramEnd : public ::testing::TestWithParam<Ending> {};

TEST_P(Fenra1ProgramEnd, TheEventLoopEndsWithTheHelpWindowStillOpen) {
  Fenra1Harness h;
  platform::QtHelpViewer help;
  h.ports.help = &help;
  Fenra1Procedures procedures = DefaultFenra1Procedures();
  procedures.formatOnePointOne = [] { return std::string("1.1"); };
  Fenra1Window window(h.ports, h.session, h.folder.path(), procedures);
  InstallFenra1Commands(window);
  ASSERT_TRUE(window.startUp());
  window.showAndActivate();
  window.menuAction("mnuhelpcont")->trigger();
  ASSERT_NE(help.window(), nullptr);
  ASSERT_TRUE(help.window()->isVisible());

  // The program's own event loop, ended by the window's closing.
  EXPECT_FALSE(stiffener::testing::EventLoopRanOn(window, [&] { GetParam().close(window); }));
  EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Fenra1, Fenra1ProgramEnd,
                         ::testing::ValuesIn(stiffener::testing::ProgramEndings<Fenra1Window>()),
                         stiffener::testing::ProgramEndingName());

}  // namespace
}  // namespace fenra1::testing
