#pragma once
// The system's own text of 1.1 with one decimal, from which DetectDecimalSeparator learns
// whether the screen uses the point or the comma.

#include "platform/core/number_parse.h"

namespace platform {

SystemDecimalFormatter systemDecimalFormatter();

}  // namespace platform
