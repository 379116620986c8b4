#pragma once
// The free-text boxes of a main window (project name, identification): Enter stores the
// text and moves on, leaving stores it. No pattern, no limits, no recalculation.

#include <functional>
#include <string>

#include "platform/qt/input_box.h"

namespace platform {

class TextField : public InputBox {
  Q_OBJECT

 public:
  explicit TextField(QWidget* parent = nullptr) : InputBox(parent) {}

  void configure(std::function<void(std::string)> store, std::function<QWidget*()> next) {
    store_ = std::move(store);
    next_ = std::move(next);
  }

 protected:
  void enterPressed() override;
  void left() override;

 private:
  void storeText();
  std::function<void(std::string)> store_;
  std::function<QWidget*()> next_;
};

// A double quote would end the text early in a project file; it is kept as an apostrophe.
std::string withoutDoubleQuotes(std::string text);

}  // namespace platform
