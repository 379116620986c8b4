#pragma once
// The ViewPort of one Qt window: its controls found by objectName. The map is made when the
// ViewPort is built, from the window's own widgets (and the actions of its menus), without
// descending into child windows: a program dialog parented to the main window has its own
// ViewPort, and names such as "Command1" repeat across windows.
//
// Texts are UTF-8. Writes of texts, captions and lists are made under QSignalBlocker, so no
// change handler runs. Selecting an option button (setChecked) or a tab (setChecked on a tab page,
// selectListIndex on a QTabWidget or QTabBar) is not blocked: the programs rely on its handler
// running, so those handlers connect to QAbstractButton::toggled and QTabWidget::currentChanged.

#include <QPointer>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/ports/view_port.h"

class QWidget;

namespace platform {

// Two controls of one window share a name: the window could not be written by name.
class DuplicateControlError : public std::logic_error {
 public:
  explicit DuplicateControlError(std::string_view name)
      : std::logic_error("control name used twice in one window: " + std::string(name)) {}
};

// A write the control cannot take (a text for a picture box, a list fill for a label).
class UnsupportedControlError : public std::logic_error {
 public:
  UnsupportedControlError(std::string_view name, std::string_view what)
      : std::logic_error("control " + std::string(name) + " cannot take " + std::string(what)) {}
};

class QtViewPort : public ViewPort {
 public:
  // Maps `window` (by its own name, for its caption) and its controls; throws
  // DuplicateControlError when two of them share a name.
  explicit QtViewPort(QWidget* window);

  void setText(std::string_view control, std::string_view text) override;
  std::string text(std::string_view control) const override;
  void setBackColor(std::string_view control, BackColor color) override;
  void setVisible(std::string_view control, bool visible) override;
  void setEnabled(std::string_view control, bool enabled) override;
  void setBold(std::string_view control, bool bold) override;
  void setFocus(std::string_view control) override;
  // Combo boxes and list widgets: the list is replaced and nothing is selected. An index outside
  // the list selects nothing.
  void fillList(std::string_view control, const std::vector<std::string>& items) override;
  void selectListIndex(std::string_view control, int index) override;
  int listIndex(std::string_view control) const override;
  void setChecked(std::string_view control, bool checked) override;
  bool isChecked(std::string_view control) const override;

  // The control itself, for what the port does not cover; throws UnknownControlError.
  QObject* object(std::string_view control) const;
  QWidget* widget(std::string_view control) const;

  // Maps the window again, for a window that creates controls after the ViewPort was built.
  void remap();

 private:
  void add(QObject* object);
  void collect(QObject* parent);
  QWidget* window_;
  std::map<std::string, QPointer<QObject>, std::less<>> controls_;  // null once deleted
};

}  // namespace platform
