#pragma once
// The option buttons and the end-condition tab of the stiffener and girder windows: a handler
// that runs when an option becomes selected, the Tab key's stop within a pair, boxes enabled
// or disabled without counting as left, and the tab page brought in line with its option.

#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <initializer_list>

#include "platform/qt/input_box.h"

class QObject;
class QWidget;

namespace stiffener::common {

// Runs handler (in context) each time button becomes selected, by the user or by code.
void onSelected(QRadioButton* button, QObject* context, std::function<void()> handler);

// The Tab key stops at the selected option of a pair (the arrow keys move within it), as Qt
// itself arranges only once a button of the pair has had the focus.
void tabStopOnSelected(QRadioButton* a, QRadioButton* b);

// Disabling the focused box moves the focus on: that is not the box being left.
void enableQuietly(std::initializer_list<QWidget*> boxes, bool on);

// The two option pairs of the end-condition tab: recommended ("yes") or typed ("no") values
// on the continuous page and on the sniped page.
struct EndConditionOptions {
  QRadioButton* continuousYes;
  QRadioButton* continuousNo;
  QRadioButton* snipedYes;
  QRadioButton* snipedNo;
};

// The tab's page sets the record's end condition, the page brings its option in line with its
// flag (through the option's handler when that changes) and the check runs with the other end
// condition. Record holds Sniped, ManualContinuous and ManualSniped.
template <class Record>
void followEndConditionTab(QTabWidget* tab, Record& c, const EndConditionOptions& o,
                           const std::function<void()>& recalculate) {
  const platform::InputBox::SuppressLeaving quiet;  // the hidden page's box is not being left
  if (tab->currentIndex() <= 0) {
    c.Sniped = 0;
    tab->setCurrentIndex(0);
    (c.ManualContinuous != 0 ? o.continuousNo : o.continuousYes)->setChecked(true);
  } else {
    c.Sniped = 1;
    tab->setCurrentIndex(1);
    (c.ManualSniped != 0 ? o.snipedNo : o.snipedYes)->setChecked(true);
  }
  recalculate();
}

}  // namespace stiffener::common
