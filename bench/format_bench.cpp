// Display formatting runs for every result label on every recalculation and for every line of a
// batch listing; these benchmarks keep its cost visible.
#include <benchmark/benchmark.h>

#include "platform/core/number_format.h"

namespace {

const double kValues[] = {0.0, 0.95, -0.04, 12.345, 999.6, 210000.0, 1.25e6, 3.141592653589793, 1e-7};

void BM_FormatPatternDouble(benchmark::State& state, const char* pattern) {
  for (auto _ : state) {
    for (double v : kValues) benchmark::DoNotOptimize(platform::formatPattern(v, pattern, ','));
  }
  state.SetItemsProcessed(state.iterations() * std::size(kValues));
}
BENCHMARK_CAPTURE(BM_FormatPatternDouble, fixed, "#0.00");
BENCHMARK_CAPTURE(BM_FormatPatternDouble, optional_digits, "#.00");
BENCHMARK_CAPTURE(BM_FormatPatternDouble, scientific, "0.000E+0");

void BM_FormatPatternFloat(benchmark::State& state) {
  for (auto _ : state) {
    for (double v : kValues) benchmark::DoNotOptimize(platform::formatPattern(static_cast<float>(v), "##0.0"));
  }
  state.SetItemsProcessed(state.iterations() * std::size(kValues));
}
BENCHMARK(BM_FormatPatternFloat);

void BM_GeneralText(benchmark::State& state) {
  for (auto _ : state) {
    for (double v : kValues) {
      benchmark::DoNotOptimize(platform::generalText(static_cast<float>(v)));
      benchmark::DoNotOptimize(platform::generalText(v));
    }
  }
  state.SetItemsProcessed(state.iterations() * 2 * std::size(kValues));
}
BENCHMARK(BM_GeneralText);

}  // namespace
