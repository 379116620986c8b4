#pragma once
// What the project files of the two plate programs read alike: E as a whole 32-bit number, and
// all the values read into a copy of the case, which the case takes only once the whole file was
// read, so a file that fails half-way changes nothing.

#include <cstdint>
#include <utility>

#include "platform/core/list_file.h"

namespace plate {

// E: a number rounded to the nearest whole number (halves to even); one that does not fit 32 bits
// is out of range.
std::int32_t ReadWholeNumber32(platform::ListFileReader& reader);

// readValues(reader, c) reads the file's values into c in order and throws at the first one it
// cannot read.
template <class Case, class ReadValues>
void ReadAllValues(platform::ListFileReader reader, Case& scratch, ReadValues readValues) {
  Case read = scratch;
  readValues(reader, read);
  scratch = std::move(read);
}

}  // namespace plate
