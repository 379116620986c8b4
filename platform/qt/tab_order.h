#pragma once
// The Tab key's order through a window's controls, given as one list from first to last.

#include <initializer_list>

class QWidget;

namespace platform {

// Each control in the list is followed by the next one when Tab is pressed.
void ChainTabOrder(std::initializer_list<QWidget*> order);

}  // namespace platform
