// Closing the main window ends the program, also while the help window is open beside it.
#include <QTimer>

#include <functional>

#include "platform/qt/qt_help_viewer.h"
#include "stiffener/app/tavro/file_commands.h"
#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace stiffener::testing {
namespace {

struct Ending {
  const char* how;
  std::function<void(tavro::TavroWindow&)> close;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.how; }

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

  // The program's own event loop, ended by the window's closing; the guard only ends a loop that
  // would otherwise run on.
  bool stillRunning = false;
  QTimer::singleShot(0, &window, [&] { GetParam().close(window); });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    stillRunning = true;
    QApplication::exit(1);
  });
  guard.start(3000);
  QApplication::exec();
  EXPECT_FALSE(stillRunning);
  EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Tavro, TavroProgramEnd,
    ::testing::Values(Ending{"FileExit", [](tavro::TavroWindow& w) { w.menuAction("mnuexit")->trigger(); }},
                      Ending{"WindowClosed", [](tavro::TavroWindow& w) { w.close(); }}),
    [](const auto& info) { return std::string(info.param.how); });

}  // namespace
}  // namespace stiffener::testing
