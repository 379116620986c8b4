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
    Note,       // a text that wraps across the frame; `control` names it when code writes it
  };
  Kind kind = Kind::Value;
  std::string caption;     // "H =", "Plate in compression:", the heading text
  std::string subCaption;  // a second caption before the value ("Webclass:"); empty for none
  std::string control;     // object name of the value label, box or option button
  bool box = false;        // the value is a number box
  std::string unit;        // "mm", "mm4 one fl"; empty for none
  std::string toolTip;     // an option's tooltip; empty for none

  static FormRow value(std::string caption, std::string control, std::string unit) {
    return {Kind::Value, std::move(caption), {}, std::move(control), false, std::move(unit), {}};
  }
  static FormRow numberBox(std::string caption, std::string control, std::string unit) {
    return {Kind::Value, std::move(caption), {}, std::move(control), true, std::move(unit), {}};
  }
  static FormRow classValue(std::string caption, std::string subCaption, std::string control) {
    return {Kind::Value, std::move(caption), std::move(subCaption), std::move(control), false, {}, {}};
  }
  static FormRow heading(std::string caption) { return {Kind::Heading, std::move(caption), {}, {}, false, {}, {}}; }
  static FormRow separator() { return {Kind::Separator, {}, {}, {}, false, {}, {}}; }
  static FormRow option(std::string caption, std::string control, std::string toolTip = {}) {
    return {Kind::Option, std::move(caption), {}, std::move(control), false, {}, std::move(toolTip)};
  }
  static FormRow note(std::string text, std::string control = {}) {
    return {Kind::Note, std::move(text), {}, std::move(control), false, {}, {}};
  }
};

// A captioned frame inside the outer frame `fr21`, placed on a grid: the dimension frame top left,
// the effective-plate frame top right, the class frame across the bottom. A frame without a
// caption is a borderless column of rows.
struct FormFrame {
  std::string name;     // "Frame3"
  std::string caption;  // "Stiffener"; empty for a borderless column
  int row = 0, column = 0, columnSpan = 1;
  std::vector<FormRow> rows;
};

// The full layout shows the member's dimensions, gross properties, the properties with the
// effective plate and the section classes in captioned frames; the slim layout shows the
// dimensions, the area and the moment of inertia in two borderless columns on the panel `pic2`
// inside a captioned outer frame.
enum class ProfileDialogLayout { Full, Slim };

struct ProfileForm {
  std::string name;     // object name of the dialog ("stiffl")
  std::string caption;  // window title ("L-table")
  SectionSketch sketch;
  bool catalogueList = false;  // the drop-down list `cbo` below the OK button
  // The dialog's outer width as a multiple of the outer frame's width; 0 keeps the designed size.
  double widthOverFrame = 0;
  std::vector<FormFrame> frames;
  ProfileDialogLayout layout = ProfileDialogLayout::Full;
  // The caption of the outer frame `fr21`; empty draws it without border or caption (full
  // layout only: the slim layout always has both).
  std::string outerCaption;
  bool outerCaptionBold = false;
};

}  // namespace profiles
