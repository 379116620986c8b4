// The ports a program hands to its window and commands: every one is set, to the Qt
// implementation the program owns. A port left out would make its commands do nothing.
#include "platform/qt/qt_program_ports.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(QtProgramPortsTest, HandsOutEveryOwnedPort) {
  QtProgramPorts qt("PROG");
  const ProgramPorts ports = qt.ports();
  EXPECT_EQ(ports.notifier, &qt.notifier);
  EXPECT_EQ(ports.fileDialogs, &qt.fileDialogs);
  EXPECT_EQ(ports.settings, &qt.settings);
  EXPECT_EQ(ports.programStarter, &qt.programStarter);
  EXPECT_EQ(ports.help, &qt.help);
  EXPECT_EQ(ports.modalRunner, &qt.modalRunner);
  EXPECT_EQ(ports.printer, &qt.printer);
  EXPECT_EQ(ports.clock, &qt.clock);
}

}  // namespace
}  // namespace platform
