#pragma once
// ModalRunner: shows a program dialog modally and returns when it closes. Tests replace it, so a
// dialog can be driven without blocking.

#include <functional>

class QDialog;

namespace platform {

class ModalRunner {
 public:
  virtual ~ModalRunner() = default;
  // Runs the dialog until it closes; returns its result code.
  virtual int run(QDialog& dialog) = 0;
};

}  // namespace platform
