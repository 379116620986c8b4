#pragma once
// Writes a whole file through a temporary file in the same folder that replaces the old file only
// when everything was written, so a failed save never destroys the file that was there. A target
// that is a device or a pipe, not a file, is written directly.

#include <optional>
#include <string>
#include <string_view>

namespace stiffener::common {

// nullopt on success, otherwise the reason the file could not be written, in words ("The disk is
// full.", no permission for the folder or the file, the folder missing); the old file, if any, is
// left as it was.
std::optional<std::string> SaveFileAtomically(const std::string& path, std::string_view contents);

}  // namespace stiffener::common
