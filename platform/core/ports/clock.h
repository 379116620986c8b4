#pragma once
// Clock: the date and time that the report header prints.

#include <string>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::string shortDate() const = 0;  // the system's short date format
  virtual int hour() const = 0;
  virtual int minute() const = 0;
};

}  // namespace platform
