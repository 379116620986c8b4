#pragma once
// What tests check of a failure text shown to the engineer: it speaks of the quantity, never of
// the program's machinery. Whole words only, so that "finite" or "information" pass.

#include <cctype>
#include <regex>
#include <string>
#include <vector>

namespace platform {

// The machinery words found in `text`: number kinds, no-number and overflow words of the
// arithmetic, exception and type names, and digit runs longer than a screen pattern shows.
inline std::vector<std::string> MachineryWordsIn(const std::string& text) {
  static const std::regex machinery(
      R"((^|[^A-Za-z0-9_])(16-bit|32-bit|integer|int16|int32|nan|inf|infinity|exception|std|bad_alloc|)"
      R"(runtime_error|domain_error|logic_error|invalid_argument|out_of_range|OverflowError|)"
      R"(ConversionError|CalculationFailure|float|double|[0-9]{8,})(?![A-Za-z0-9_]))",
      std::regex::icase);
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), machinery); it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[2].str());
  }
  return found;
}

}  // namespace platform
