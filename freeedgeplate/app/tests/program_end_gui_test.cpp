// Closing the main window ends the program, also while the help window is open beside it.
#include "freeedgeplate/app/tests/support/fenra2_window_fixture.h"
#include "platform/qt/qt_help_viewer.h"
#include "programs/common/tests/support/program_end_loop.h"

namespace fenra2::testing {
namespace {

using Ending = stiffener::testing::ProgramEnding<Fenra2Window>;

class Fenra2ProgramEnd : public ::testing::TestWithParam<Ending> {};

TEST_P(Fenra2ProgramEnd, TheEventLoopEndsWithTheHelpWindowStillOpen) {
  platform::QtHelpViewer help;
  Fenra2WindowHarness h;
  h.ports.help = &help;
  Fenra2Procedures procedures;
  procedures.formatOnePointOne = [] { return std::string("1.1"); };
  Fenra2Window window(h.ports, h.session, QString::fromStdString(h.folder.path().string()), procedures);
  InstallFenra2Commands(window);
  ASSERT_TRUE(window.startUp());
  window.showAndActivate();
  window.menuAction("mnuhelpcont")->trigger();
  ASSERT_NE(help.window(), nullptr);
  ASSERT_TRUE(help.window()->isVisible());

  // The program's own event loop, ended by the window's closing.
  EXPECT_FALSE(stiffener::testing::EventLoopRanOn(window, [&] { GetParam().close(window); }));
  EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Fenra2, Fenra2ProgramEnd,
                         ::testing::ValuesIn(stiffener::testing::ProgramEndings<Fenra2Window>()),
                         stiffener::testing::ProgramEndingName());

}  // namespace
}  // namespace fenra2::testing
