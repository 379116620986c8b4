#include "programs/common/recalculation_guard.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using stiffener::common::RecalculationGuard;

TEST(RecalculationGuard, RunsOnceWhenNothingAsksAgain) {
  RecalculationGuard guard;
  int runs = 0;
  guard.run([&] {
    ++runs;
    EXPECT_TRUE(guard.running());
  });
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(guard.running());
}

// Requests made inside a run never nest; however many there are, one more run follows, and a
// request in that second run is dropped rather than looping.
TEST(RecalculationGuard, RequestsInsideARunFollowItOnceAndNeverNest) {
  RecalculationGuard guard;
  int runs = 0;
  int depth = 0;
  int deepest = 0;
  auto calculation = [&] {
    ++runs;
    deepest = std::max(deepest, ++depth);
    guard.run([&] { ++runs; });
    guard.run([&] { ++runs; });
    --depth;
  };
  guard.run(calculation);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(deepest, 1);
}

TEST(RecalculationGuard, AThrowingRunLeavesTheGuardFree) {
  RecalculationGuard guard;
  EXPECT_THROW(guard.run([] { throw std::runtime_error("failed"); }), std::runtime_error);
  EXPECT_FALSE(guard.running());
  int runs = 0;
  guard.run([&] { ++runs; });
  EXPECT_EQ(runs, 1);
}

}  // namespace
