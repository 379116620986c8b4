#pragma once
// A ModalRunner for tests: notes the title of each dialog it was asked to show and closes it at
// once, so nothing blocks.

#include <QDialog>
#include <string>
#include <vector>

#include "platform/core/ports/modal_runner.h"

namespace stiffener::testing {

class RecordingModalRunner : public platform::ModalRunner {
 public:
  int run(QDialog& dialog) override {
    titles.push_back(dialog.windowTitle().toStdString());
    return QDialog::Rejected;
  }
  std::vector<std::string> titles;
};

}  // namespace stiffener::testing
