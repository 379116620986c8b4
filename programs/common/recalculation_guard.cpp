/*
 * Runs a calculation at most twice per outer call, turning nested requests into a flag.
 */
#include "programs/common/recalculation_guard.h"

namespace stiffener::common {

void RecalculationGuard::run(const std::function<void()>& calculation) {
  if (running_) {
    askedAgain_ = true;
    return;
  }
  struct Running {
    bool& flag;
    ~Running() { flag = false; }
  } running{running_};
  running_ = true;
  // A request made during the second pass is dropped, so a calculation that always asks again
  // still ends.
  for (int pass = 0; pass < 2; ++pass) {
    askedAgain_ = false;
    calculation();
    if (!askedAgain_) break;
  }
}

}  // namespace stiffener::common
