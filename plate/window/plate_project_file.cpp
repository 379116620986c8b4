/*
 * Reads a whole number from a project file, turning an overflow into an out-of-range FileError
 * that keeps its message.
 */
#include "plate/window/plate_project_file.h"

#include "platform/core/number_parse.h"

namespace plate {

std::int32_t ReadWholeNumber32(platform::ListFileReader& reader) {
  const double value = reader.readNumber();
  try {
    return platform::toInt32Rounded(value);
  } catch (const platform::OverflowError& e) {
    throw platform::FileError(platform::FileErrorKind::OutOfRange, e.what());
  }
}

}  // namespace plate
