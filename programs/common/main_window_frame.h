#pragma once
// What every program's main window does with its frame: it opens at one outer size, centred on
// its screen, and closing it ends the program.

#include <QSize>

class QCloseEvent;
class QWidget;

namespace stiffener::common {

// The main windows' outer size at start (729.6 pixels high, the nearest whole pixel).
inline constexpr QSize kMainWindowStartSize{1024, 730};

// Before the window is shown: unless it is maximised or minimised, gives it the outer size and
// centres it on its screen.
void SizeAndCentreAtStart(QWidget& window, QSize outer);

// Once the window is shown and the window manager's frame is known: unless it is maximised or
// minimised, takes the frame off the size so that the outer size is the start size. Returns the
// inner size that matches the outer size.
QSize TakeOffWindowFrame(QWidget& window, QSize outer);

// The case is not saved and nothing asks: closing the main window ends the program, also while
// the help window is still open beside it.
void EndProgramOnClose(QCloseEvent* event);

}  // namespace stiffener::common
