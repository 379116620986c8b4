#pragma once
// GoogleTest assertions over what a RecordingDrawTarget recorded, shared by the sketch and report
// page tests.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/fakes/recording_draw_target.h"

namespace platform {

// Every stroke (lines and rectangle edges) lies inside [minX, maxX] by [minY, maxY].
inline ::testing::AssertionResult EverySegmentInside(const RecordingDrawTarget& target,
                                                     double minX, double minY, double maxX,
                                                     double maxY) {
  const double tol = 1e-9;
  auto inside = [&](double x, double y) {
    return x >= minX - tol && x <= maxX + tol && y >= minY - tol && y <= maxY + tol;
  };
  for (const auto& s : target.segments()) {
    if (!inside(s.x1, s.y1) || !inside(s.x2, s.y2)) {
      return ::testing::AssertionFailure() << "segment (" << s.x1 << ", " << s.y1 << ")-("
                                           << s.x2 << ", " << s.y2 << ") leaves the box";
    }
  }
  return ::testing::AssertionSuccess();
}

// Every text lies inside the box by its measured extent, hanging from its top-left corner
// towards the bottom of the device (upright, unflipped).
inline ::testing::AssertionResult EveryTextInsideAndUpright(const RecordingDrawTarget& target,
                                                            double minX, double minY,
                                                            double maxX, double maxY) {
  const double tol = 1e-9;
  bool yUp = target.scale().height < 0;
  for (const auto& item : target.items()) {
    if (item.kind != RecordingDrawTarget::Kind::Text) continue;
    bool hangsDown = yUp ? item.y2 < item.y1 : item.y2 > item.y1;
    if (!(item.x2 > item.x1) || !hangsDown)
      return ::testing::AssertionFailure() << "text \"" << item.text << "\" is not upright";
    for (double x : {item.x1, item.x2})
      for (double y : {item.y1, item.y2})
        if (x < minX - tol || x > maxX + tol || y < minY - tol || y > maxY + tol)
          return ::testing::AssertionFailure()
                 << "text \"" << item.text << "\" at (" << item.x1 << ", " << item.y1
                 << ") leaves the box";
  }
  return ::testing::AssertionSuccess();
}

// `moved` recorded the same primitives as `base`, in the same order, each shifted by (dx, dy).
inline ::testing::AssertionResult EveryItemShiftedBy(const RecordingDrawTarget& base,
                                                     const RecordingDrawTarget& moved,
                                                     double dx, double dy) {
  const double tol = 1e-9;
  const auto& a = base.items();
  const auto& b = moved.items();
  if (a.size() != b.size())
    return ::testing::AssertionFailure() << a.size() << " items against " << b.size();
  for (std::size_t i = 0; i < a.size(); ++i) {
    bool same = a[i].kind == b[i].kind && a[i].text == b[i].text && a[i].pen == b[i].pen &&
                std::abs(a[i].x1 + dx - b[i].x1) < tol && std::abs(a[i].y1 + dy - b[i].y1) < tol &&
                std::abs(a[i].x2 + dx - b[i].x2) < tol && std::abs(a[i].y2 + dy - b[i].y2) < tol;
    if (!same)
      return ::testing::AssertionFailure()
             << "item " << i << " at (" << a[i].x1 << ", " << a[i].y1 << ") moved to ("
             << b[i].x1 << ", " << b[i].y1 << ")";
  }
  return ::testing::AssertionSuccess();
}

// Whether a stroke joins the two points (in either direction).
inline bool HasSegment(const RecordingDrawTarget& target, double x1, double y1, double x2,
                       double y2) {
  const double tol = 1e-9;
  auto near = [tol](double a, double b) { return std::abs(a - b) < tol; };
  for (const auto& s : target.segments()) {
    if (near(s.x1, x1) && near(s.y1, y1) && near(s.x2, x2) && near(s.y2, y2)) return true;
    if (near(s.x1, x2) && near(s.y1, y2) && near(s.x2, x1) && near(s.y2, y1)) return true;
  }
  return false;
}

// A text printed whole in lines on a page: the texts whose top lies between `top` and `bottom`
// (user units), read row by row and left to right, give `expected` when joined by one blank, and
// each of them ends at or left of `right` and at or above `lastRow` by its measured extent.
inline ::testing::AssertionResult PrintedWholeWithin(const RecordingDrawTarget& target, double top,
                                                     double bottom, const std::string& expected,
                                                     double right, double lastRow) {
  const double tol = 1e-9;
  std::vector<RecordingDrawTarget::Text> lines;
  for (const auto& t : target.texts())
    if (t.y >= top - tol && t.y <= bottom + tol && !t.text.empty()) lines.push_back(t);
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
    return std::abs(a.y - b.y) > 1e-6 ? a.y < b.y : a.x < b.x;
  });
  std::string read;
  for (const auto& t : lines) {
    if (t.x + t.width > right + tol)
      return ::testing::AssertionFailure() << "\"" << t.text << "\" runs past x = " << right;
    if (t.y + t.height > lastRow + tol)
      return ::testing::AssertionFailure() << "\"" << t.text << "\" runs below y = " << lastRow;
    read += (read.empty() ? "" : " ") + t.text;
  }
  if (read != expected)
    return ::testing::AssertionFailure() << "reads \"" << read << "\"\n instead of \"" << expected << "\"";
  return ::testing::AssertionSuccess();
}

}  // namespace platform
