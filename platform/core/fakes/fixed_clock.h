#pragma once
// A Clock for tests: the date text and the time it is given.

#include <string>

#include "platform/core/ports/clock.h"

namespace platform {

class FixedClock : public Clock {
 public:
  FixedClock(std::string date = "24.03.2025", int hour = 9, int minute = 5)
      : date(std::move(date)), hourValue(hour), minuteValue(minute) {}
  std::string shortDate() const override { return date; }
  int hour() const override { return hourValue; }
  int minute() const override { return minuteValue; }

  std::string date;
  int hourValue;
  int minuteValue;
};

}  // namespace platform
