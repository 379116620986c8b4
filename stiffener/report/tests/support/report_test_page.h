#pragma once
// Test support for the report pages: a stiffener session whose every printed field holds a
// value of its own (so a swapped field shows), and queries over what a page recorded.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/fakes/recording_draw_target.h"
#include "stiffener/engine/stiffener_session.h"

namespace report_test {

// Grade tables with S355 at index 2 and the user-defined grade last.
stiffener::GradeTable PlateGrades();
stiffener::GradeTable StiffenerGrades();

// A continuous built-up L stiffener with lateral pressure on the stiffener side and results
// of a buckling check, each value distinct.
stiffener::StiffenerSession DistinctSession();

// A page the size of an A4 sheet in printer dots (600 dpi, portrait), as the printers give it.
platform::RecordingDrawTarget PrinterPage();

// The width of a text on the page grid (110 units across the page) in the report font.
double GridTextWidth(const std::string& text, double fontSize = 10);

// Every recorded text equal to `text` whose top lies on `row` (page grid rows).
std::vector<platform::RecordingDrawTarget::Text> TextsAt(const platform::RecordingDrawTarget& page,
                                                         const std::string& text, double row);

// The text is printed on the row with its left edge at x.
::testing::AssertionResult PrintedAt(const platform::RecordingDrawTarget& page,
                                     const std::string& text, double x, double row);
// The text is printed on the row with its right edge at endX.
::testing::AssertionResult PrintedEndingAt(const platform::RecordingDrawTarget& page,
                                           const std::string& text, double endX, double row);
// A horizontal line from x1 to x2 at y (within the row cursors' precision).
bool HasHorizontalLine(const platform::RecordingDrawTarget& page, double x1, double x2, double y);
// A full-width rule of the report at y: from 11 to 104.5.
inline bool HasRule(const platform::RecordingDrawTarget& page, double y) {
  return HasHorizontalLine(page, 11, 104.5, y);
}

// Nothing equal to the text is printed anywhere.
bool PrintedAnywhere(const platform::RecordingDrawTarget& page, const std::string& text);

// The text printed directly behind `before` on the same row (the next item drawn).
std::optional<platform::RecordingDrawTarget::Text> TextAfter(
    const platform::RecordingDrawTarget& page, const std::string& before, double row);

}  // namespace report_test
