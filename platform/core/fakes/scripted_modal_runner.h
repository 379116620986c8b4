#pragma once
// A ModalRunner for tests: instead of blocking, runs a script on the dialog (type into it, press
// its buttons, close it) and returns what the script returns as the dialog's result.

#include <functional>

#include "platform/core/ports/modal_runner.h"

namespace platform {

class ScriptedModalRunner : public ModalRunner {
 public:
  std::function<int(QDialog&)> script;
  int runs = 0;

  int run(QDialog& dialog) override {
    ++runs;
    return script ? script(dialog) : 0;
  }
};

}  // namespace platform
