#pragma once
// A ViewPort for tests: keeps the state of every control written and a log of the writes in
// order. Accepts any name unless known names are declared, after which an unknown one throws as
// the real window does.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/ports/view_port.h"

namespace platform {

struct RecordedControl {
  std::string text;
  BackColor backColor = BackColor::White;
  bool backColorSet = false;
  bool visible = true;
  bool enabled = true;
  bool bold = false;
  bool checked = false;
  std::vector<std::string> items;
  int listIndex = -1;
};

class RecordingViewPort : public ViewPort {
 public:
  struct Write {
    std::string control;
    std::string what;   // "text", "backColor", "visible", "enabled", "bold", "focus", "fill",
                        // "select", "checked"
    std::string value;  // the text, or a rendering of the value
  };

  // After this, only the declared names are accepted.
  void declare(const std::vector<std::string>& names);

  void setText(std::string_view control, std::string_view text) override;
  std::string text(std::string_view control) const override;
  void setBackColor(std::string_view control, BackColor color) override;
  void setVisible(std::string_view control, bool visible) override;
  void setEnabled(std::string_view control, bool enabled) override;
  void setBold(std::string_view control, bool bold) override;
  void setFocus(std::string_view control) override;
  void fillList(std::string_view control, const std::vector<std::string>& items) override;
  void selectListIndex(std::string_view control, int index) override;
  int listIndex(std::string_view control) const override;
  void setChecked(std::string_view control, bool checked) override;
  bool isChecked(std::string_view control) const override;

  // The recorded state of a control (a default one when never written).
  const RecordedControl& control(std::string_view name) const;
  bool wasWritten(std::string_view name) const;
  const std::vector<Write>& log() const { return log_; }
  const std::string& focused() const { return focused_; }
  void clearLog() { log_.clear(); }

 private:
  // Looks names up by string_view without building a string: a result display writes dozens of
  // controls on every recalculation.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  RecordedControl& at(std::string_view name);
  void check(std::string_view name) const;
  void record(std::string_view control, const char* what, std::string_view value);
  std::unordered_map<std::string, RecordedControl, NameHash, std::equal_to<>> controls_;
  std::set<std::string, std::less<>> declared_;
  std::vector<Write> log_;
  std::string focused_;
};

}  // namespace platform
