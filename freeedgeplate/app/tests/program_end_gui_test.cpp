// Closing the main window ends the program, also while the help window is open beside it.
#include <QTimer>

#include <functional>

#include "freeedgeplate/app/tests/support/fenra2_window_fixture.h"
#include "platform/qt/qt_help_viewer.h"

namespace fenra2::testing {
namespace {

struct Ending {
  const char* how;
  std::function<void(Fenra2Window&)> close;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.how; }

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
    Fenra2, Fenra2ProgramEnd,
    ::testing::Values(Ending{"FileExit", [](Fenra2Window& w) { w.menuAction("mnuexit")->trigger(); }},
                      Ending{"WindowClosed", [](Fenra2Window& w) { w.close(); }}),
    [](const auto& info) { return std::string(info.param.how); });

}  // namespace
}  // namespace fenra2::testing
