#pragma once
// ModalRunner of the programs: the dialog is modal to its window only, so a help window beside
// it stays usable.

#include "platform/core/ports/modal_runner.h"

namespace platform {

class QtModalRunner : public ModalRunner {
 public:
  int run(QDialog& dialog) override;
};

}  // namespace platform
