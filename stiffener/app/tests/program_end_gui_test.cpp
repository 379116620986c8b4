// Closing the main window ends the program, also while the help window is open beside it.
#include "platform/qt/qt_help_viewer.h"
#include "stiffener/app/file_commands.h"
#include "programs/common/tests/support/program_end_loop.h"
#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace stiffener::testing {
namespace {

using Ending = ProgramEnding<tavro::TavroWindow>;

class TavroProgramEnd : public ::testing::TestWithParam<Ending> {};

TEST_P(TavroProgramEnd, TheEventLoopEndsWithTheHelpWindowStillOpen) {
  TavroWindowHarness h;
  platform::QtHelpViewer help;
  h.ports.help = &help;
  tavro::TavroProcedures procedures = tavro::DefaultTavroProcedures();
  procedures.formatOnePointOne = [] { return std::string("1.1"); };
  tavro::TavroWindow window(h.ports, h.session, QString::fromStdString(h.folder.path().string()), procedures);
  tavro::InstallTavroCommands(window, procedures);
  ASSERT_TRUE(window.startUp());
  window.showAndActivate();
  window.menuAction("mnuhelpcont")->trigger();
  ASSERT_NE(help.window(), nullptr);
  ASSERT_TRUE(help.window()->isVisible());

  // The program's own event loop, ended by the window's closing.
  EXPECT_FALSE(EventLoopRanOn(window, [&] { GetParam().close(window); }));
  EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Tavro, TavroProgramEnd, ::testing::ValuesIn(ProgramEndings<tavro::TavroWindow>()),
                         ProgramEndingName());

}  // namespace
}  // namespace stiffener::testing
