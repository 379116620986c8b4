#pragma once
// The pictures of the launcher, drawn in code: one for each program button (the member its
// program checks) and the window's icon.

#include <QIcon>
#include <QPixmap>

#include "launcher/window/launcher_buttons.h"

namespace launcher {

// A square picture of `side` pixels on a transparent ground; an empty pixmap for None.
QPixmap ButtonPixmap(ButtonPicture picture, int side);
QIcon LauncherIcon();

}  // namespace launcher
