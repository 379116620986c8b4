#pragma once
// What became of reading one data table (a grade table or a profile catalogue).

#include <string>

namespace stiffener {

struct TableReadResult {
  enum class Status {
    Complete,  // every row of the file was read
    Partial,   // a problem stopped the reading: the rows read before it are kept
    Missing,   // the file is not there: the program cannot run without it
  };
  Status status = Status::Complete;
  std::string message;  // names the file and the problem; empty when complete

  bool complete() const { return status == Status::Complete; }
  bool missing() const { return status == Status::Missing; }
};

}  // namespace stiffener
