// Closing the main window ends the program, also while the help window is open beside it.
#include <QTimer>

#include <functional>

#include "platform/qt/qt_help_viewer.h"
#include "plate/app/tests/support/fenra1_window_fixture.h"

namespace fenra1::testing {
namespace {

struct Ending {
  const char* how;
  std::function<void(Fenra1Window&)> close;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.how; }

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
    Fenra1, Fenra1ProgramEnd,
    ::testing::Values(Ending{"FileExit", [](Fenra1Window& w) { w.menuAction("mnuexit")->trigger(); }},
                      Ending{"WindowClosed", [](Fenra1Window& w) { w.close(); }}),
    [](const auto& info) { return std::string(info.param.how); });

}  // namespace
}  // namespace fenra1::testing
