#pragma once
// Keeps a window's recalculation from running inside itself. A focus move, a message or a case
// shown again inside a run may ask for another run: it follows this one instead of running inside
// it, and at most once.

#include <functional>

namespace stiffener::common {

class RecalculationGuard {
 public:
  // Runs the calculation, unless one is running already: then the request only marks that the
  // running one repeats once after its pass. A pass that throws leaves the guard free again.
  void run(const std::function<void()>& calculation);
  bool running() const { return running_; }

 private:
  bool running_ = false;
  bool askedAgain_ = false;
};

}  // namespace stiffener::common
