#pragma once
// The two free-text boxes of the main window (project name, identification): Enter stores the
// text and moves on, leaving stores it. No pattern, no limits, no recalculation. A double quote
// is kept as an apostrophe, so the project file always reads back.

#include <functional>
#include <string>

#include "platform/qt/input_box.h"

namespace fenra2 {

class TextField : public platform::InputBox {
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

}  // namespace fenra2
