#pragma once
// Steel grade tables (matpl.dat, matst.dat): a name and yield strengths by thickness band.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace stiffener {

struct MaterialGrade {
  std::string name;
  // fy1, t1, fy2, t2, fy3, t3, fy4, t4, fy5, t5, fy6, t6, fy7 (MPa and mm).
  std::array<float, 13> values{};
};

struct GradeTable {
  static constexpr int kMaxRows = 21;
  std::vector<MaterialGrade> rows;  // in file order; the last row is the user-defined grade
  // Index of the last row read (row count - 1; -1 when empty).
  std::int16_t last() const { return static_cast<std::int16_t>(static_cast<int>(rows.size()) - 1); }
};

}  // namespace stiffener
