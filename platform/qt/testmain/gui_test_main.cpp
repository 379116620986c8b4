// The main of every GUI test binary: one program application on the offscreen platform for all
// tests, so that typed keys and clicks are user actions as they are in the programs.
#include <gtest/gtest.h>

#include "platform/qt/program_application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::ProgramApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
