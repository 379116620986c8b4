#pragma once
// The system clock as the report header prints it: the date in the system's short format and
// the hour and minute of the current time.

#include "platform/core/ports/clock.h"

namespace platform {

class QtClock : public Clock {
 public:
  std::string shortDate() const override;
  int hour() const override;
  int minute() const override;
};

}  // namespace platform
