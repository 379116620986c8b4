#pragma once
// The description a profile dialog is built from: its name and caption, the sketch in its picture
// box, whether it offers a catalogue list, its number boxes with their settings, and the captioned
// frames of value rows below. The stiffener program describes its ten dialogs with it; the girder
// program describes its girder dialogs (full layout) and its stiffener dialogs (slim layout) the
// same way, so one dialog class serves them all.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ports/draw_target.h"

namespace profiles {

// Draws a constant section sketch at an offset, on a target scaled 0 to 100 across and 0 to 75
// upwards.
using SectionSketch = std::function<void(platform::DrawTarget&, double x0, double y0)>;

// One row of a frame.
struct FormRow {
  enum class Kind {
    Value,      // caption, value (a label, or a number box when `box`), unit
    Heading,    // a caption alone ("Moment (M):")
    Separator,  // a ruling line
    Option,     // an option button `control` captioned `caption`
  };
  Kind kind = Kind::Value;
  std::string caption;     // "H =", "Plate in compression:", the heading text
  std::string subCaption;  // a second caption before the value ("Webclass:"); empty for none
  std::string control;     // object name of the value label, box or option button
  bool box = false;        // the value is a number box
  std::string unit;        // "mm", "mm4 one fl"; empty for none

  static FormRow value(std::string caption, std::string control, std::string unit) {
    return {Kind::Value, std::move(caption), {}, std::move(control), false, std::move(unit)};
  }
  static FormRow numberBox(std::string caption, std::string control, std::string unit) {
    return {Kind::Value, std::move(caption), {}, std::move(control), true, std::move(unit)};
  }
  static FormRow classValue(std::string caption, std::string subCaption, std::string control) {
    return {Kind::Value, std::move(caption), std::move(subCaption), std::move(control), false, {}};
  }
  static FormRow heading(std::string caption) { return {Kind::Heading, std::move(caption), {}, {}, false, {}}; }
  static FormRow separator() { return {Kind::Separator, {}, {}, {}, false, {}}; }
  static FormRow option(std::string caption, std::string control) {
    return {Kind::Option, std::move(caption), {}, std::move(control), false, {}};
  }
};

// A captioned frame inside the outer frame `fr21`, placed on a grid: the dimension frame top left,
// the effective-plate frame top right, the class frame across the bottom.
struct FormFrame {
  std::string name;     // "Frame3"
  std::string caption;  // "Stiffener"
  int row = 0, column = 0, columnSpan = 1;
  std::vector<FormRow> rows;
};

struct ProfileForm {
  std::string name;     // object name of the dialog ("stiffl")
  std::string caption;  // window title ("L-table")
  SectionSketch sketch;
  bool catalogueList = false;  // the drop-down list `cbo` below the OK button
  // The dialog's outer width as a multiple of the outer frame's width; 0 keeps the designed size.
  double widthOverFrame = 0;
  std::vector<FormFrame> frames;
};

}  // namespace profiles
