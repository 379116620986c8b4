#include "platform/core/fakes/recording_view_port.h"

namespace platform {

namespace {
const char* colorName(BackColor c) {
  switch (c) {
    case BackColor::White: return "white";
    case BackColor::LightRed: return "red";
    case BackColor::LightMagenta: return "magenta";
  }
  return "?";
}
}  // namespace

void RecordingViewPort::declare(const std::vector<std::string>& names) {
  declared_.insert(names.begin(), names.end());
}

void RecordingViewPort::check(std::string_view name) const {
  if (!declared_.empty() && declared_.find(name) == declared_.end()) throw UnknownControlError(name);
}

void RecordingViewPort::record(std::string_view control, const char* what, std::string_view value) {
  Write& w = log_.emplace_back();
  w.control.assign(control);
  w.what.assign(what);
  w.value.assign(value);
}

RecordedControl& RecordingViewPort::at(std::string_view name) {
  check(name);
  auto it = controls_.find(name);
  if (it == controls_.end()) it = controls_.emplace(std::string(name), RecordedControl{}).first;
  return it->second;
}

const RecordedControl& RecordingViewPort::control(std::string_view name) const {
  static const RecordedControl none;
  auto it = controls_.find(name);
  return it == controls_.end() ? none : it->second;
}

bool RecordingViewPort::wasWritten(std::string_view name) const { return controls_.find(name) != controls_.end(); }

void RecordingViewPort::setText(std::string_view c, std::string_view text) {
  at(c).text.assign(text);
  record(c, "text", text);
}

std::string RecordingViewPort::text(std::string_view c) const {
  check(c);
  return control(c).text;
}

void RecordingViewPort::setBackColor(std::string_view c, BackColor color) {
  auto& rc = at(c);
  rc.backColor = color;
  rc.backColorSet = true;
  record(c, "backColor", colorName(color));
}

void RecordingViewPort::setVisible(std::string_view c, bool v) {
  at(c).visible = v;
  record(c, "visible", v ? "1" : "0");
}

void RecordingViewPort::setEnabled(std::string_view c, bool v) {
  at(c).enabled = v;
  record(c, "enabled", v ? "1" : "0");
}

void RecordingViewPort::setBold(std::string_view c, bool v) {
  at(c).bold = v;
  record(c, "bold", v ? "1" : "0");
}

void RecordingViewPort::setFocus(std::string_view c) {
  at(c);
  focused_ = std::string(c);
  record(c, "focus", "");
}

void RecordingViewPort::fillList(std::string_view c, const std::vector<std::string>& items) {
  auto& rc = at(c);
  rc.items = items;
  rc.listIndex = -1;
  record(c, "fill", std::to_string(items.size()));
}

void RecordingViewPort::selectListIndex(std::string_view c, int index) {
  at(c).listIndex = index;
  record(c, "select", std::to_string(index));
}

int RecordingViewPort::listIndex(std::string_view c) const {
  check(c);
  return control(c).listIndex;
}

void RecordingViewPort::setChecked(std::string_view c, bool v) {
  at(c).checked = v;
  record(c, "checked", v ? "1" : "0");
}

bool RecordingViewPort::isChecked(std::string_view c) const {
  check(c);
  return control(c).checked;
}

}  // namespace platform
