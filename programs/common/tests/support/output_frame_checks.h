#pragma once
// What a user sees of a program's output frame, for the GUI tests of all four programs: every
// result label wide enough for the widest text of its pattern, and the places of the frame's
// controls, which must not move from one run to the next.

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/qt/value_label.h"

namespace stiffener::testing {

// A program's main window, started, for the tests of its output frame.
template <class Harness>
class StartedOutputFrame : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.start()); }
  // Types into a box and leaves it with Tab, as the user does.
  void typeAndLeave(const char* box, const char* typed) {
    h.typeInto(box, typed);
    h.pressTab(box);
  }
  // The text a result label shows.
  std::string shown(const char* label) { return h.template control<QLabel>(label)->text().toStdString(); }
  Harness h;
};

// Lets the labels ask for their sizes and the frames lay them out.
inline void SettleLayouts(QWidget& window) {
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
  for (QWidget* w : window.findChildren<QWidget*>())
    if (w->layout() != nullptr) w->layout()->activate();
  QApplication::processEvents();
}

// Every result label of the window, laid out, has room inside its frame for the widest text of
// its pattern and for the exponent form, and the layout gave it its full width.
inline void ExpectEveryValueLabelHoldsItsWidestTexts(QWidget& window) {
  SettleLayouts(window);
  const auto labels = window.findChildren<platform::ValueLabel*>();
  ASSERT_FALSE(labels.empty());
  for (const platform::ValueLabel* label : labels) {
    const std::string name = label->objectName().toStdString();
    EXPECT_EQ(label->width(), label->sizeHint().width()) << name << " is squeezed by its frame";
    const QFontMetrics metrics = label->fontMetrics();
    for (const QString& widest : {label->widestPatternText(), platform::ValueLabel::widestExponentText()}) {
      EXPECT_GE(label->textRoom(), metrics.horizontalAdvance(widest)) << name << " " << widest.toStdString();
      // The room the label's own frame leaves, as it draws its text.
      EXPECT_GE(label->contentsRect().width() - 2 * label->margin(), metrics.horizontalAdvance(widest))
          << name << " " << widest.toStdString();
    }
  }
}

// The place of every control inside `frame`, by name (unnamed ones by class and order). A
// message line keeps its place and width; only its height follows its text.
using FrameLayout = std::map<std::string, QRect>;

inline FrameLayout LayoutOf(QWidget& frame, std::initializer_list<const char*> messageLines = {}) {
  SettleLayouts(*frame.window());
  FrameLayout places;
  places["frame"] = frame.geometry();
  int unnamed = 0;
  for (QWidget* w : frame.findChildren<QWidget*>()) {
    if (w->objectName().startsWith("qt_")) continue;  // Qt's own insides
    QRect place(w->mapTo(&frame, QPoint(0, 0)), w->size());
    const std::string name = w->objectName().isEmpty()
                                 ? std::string(w->metaObject()->className()) + "#" + std::to_string(unnamed++)
                                 : w->objectName().toStdString();
    for (const char* message : messageLines)
      if (name == message) place.setHeight(0);
    places[name] = place;
  }
  return places;
}

// The controls that moved between two layouts of one frame, for a readable failure.
inline std::string MovedControls(const FrameLayout& before, const FrameLayout& after) {
  std::string moved;
  for (const auto& [name, place] : before) {
    auto it = after.find(name);
    if (it == after.end() || it->second != place) {
      const QRect now = it == after.end() ? QRect() : it->second;
      moved += name + " " + std::to_string(place.x()) + "," + std::to_string(place.y()) + " " +
               std::to_string(place.width()) + "x" + std::to_string(place.height()) + " -> " +
               std::to_string(now.x()) + "," + std::to_string(now.y()) + " " + std::to_string(now.width()) + "x" +
               std::to_string(now.height()) + "\n";
    }
  }
  return moved;
}

}  // namespace stiffener::testing
