#pragma once
// ViewPort: how engines, dialogs and the report reach one window's controls by their names.
// Each window has its own ViewPort; names are exactly the window's own control names
// ("ouf1s", "fr4", "Error_04") and case matters. An unknown name is a programming error and
// throws UnknownControlError in every build.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class BackColor {
  White,         // colour 15 of the 16-colour palette: a passing usage factor
  LightRed,      // colour 12 (255, 0, 0): a usage factor above 1.0
  LightMagenta,  // the girder program's marker colour
};

class UnknownControlError : public std::logic_error {
 public:
  explicit UnknownControlError(std::string_view name)
      : std::logic_error("unknown control: " + std::string(name)) {}
};

class ViewPort {
 public:
  virtual ~ViewPort() = default;

  // Text of a text box, caption of a label, frame, button or window (written without firing the
  // control's change handlers).
  virtual void setText(std::string_view control, std::string_view text) = 0;
  virtual std::string text(std::string_view control) const = 0;

  virtual void setBackColor(std::string_view control, BackColor color) = 0;
  virtual void setVisible(std::string_view control, bool visible) = 0;
  virtual void setEnabled(std::string_view control, bool enabled) = 0;
  virtual void setBold(std::string_view control, bool bold) = 0;
  virtual void setFocus(std::string_view control) = 0;

  // Combo and list boxes. Filling never fires the click step; selecting from code does not
  // either: a caller that wants the click step runs it itself after the fill.
  virtual void fillList(std::string_view control, const std::vector<std::string>& items) = 0;
  virtual void selectListIndex(std::string_view control, int index) = 0;  // -1: nothing selected
  virtual int listIndex(std::string_view control) const = 0;

  // Option buttons and tab strips: selecting from code runs the control's click handler when the
  // selection changes, as the programs rely on.
  virtual void setChecked(std::string_view control, bool checked) = 0;
  virtual bool isChecked(std::string_view control) const = 0;
};

}  // namespace platform
