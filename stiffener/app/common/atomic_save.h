#pragma once
// Writes a whole file through a temporary file in the same folder that replaces the old file only
// when everything was written, so a failed save never destroys the file that was there.

#include <optional>
#include <string>
#include <string_view>

namespace stiffener::common {

// nullopt on success, otherwise the reason the file could not be written (the old file, if any,
// is left as it was).
std::optional<std::string> SaveFileAtomically(const std::string& path, std::string_view contents);

}  // namespace stiffener::common
