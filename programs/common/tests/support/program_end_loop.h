#pragma once
// The program's end, as every program's tests check it: the application's own event loop runs
// until closing the main window ends it, by File > Exit or by closing the window itself. A guard
// ends a loop that would otherwise run on, and says so.

#include <QApplication>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace stiffener::testing {

// One way of closing a program's main window, named for the test's name.
template <class Window>
struct ProgramEnding {
  const char* how;
  std::function<void(Window&)> close;
};

template <class Window>
void PrintTo(const ProgramEnding<Window>& e, std::ostream* os) {
  *os << e.how;
}

template <class Window>
std::vector<ProgramEnding<Window>> ProgramEndings() {
  return {{"FileExit", [](Window& w) { w.menuAction("mnuexit")->trigger(); }},
          {"WindowClosed", [](Window& w) { w.close(); }}};
}

// The test name of a parameter: how the window was closed.
struct ProgramEndingName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return std::string(info.param.how);
  }
};

// Runs the application's event loop with `close` run once the loop has started. True when the
// guard had to end the loop after three seconds: closing did not end the program.
inline bool EventLoopRanOn(QObject& window, const std::function<void()>& close) {
  bool stillRunning = false;
  QTimer::singleShot(0, &window, [&] { close(); });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    stillRunning = true;
    QApplication::exit(1);
  });
  guard.start(3000);
  QApplication::exec();
  return stillRunning;
}

}  // namespace stiffener::testing
