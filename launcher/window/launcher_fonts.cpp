#include "launcher/window/launcher_fonts.h"

#include <mutex>

#include "platform/qt/painter_draw_target.h"

namespace launcher {

void InstallLauncherFonts() {
  platform::installFontSubstitutions();  // "arial" → Liberation Sans
  static std::once_flag once;
  std::call_once(once, [] { QFont::insertSubstitution(kMsSansSerif, "Liberation Sans"); });
}

QFont LauncherFont(const char* family, double pointSize) {
  InstallLauncherFonts();
  QFont font(QString::fromLatin1(family));
  font.setPointSizeF(pointSize);
  font.setBold(true);
  return font;
}

}  // namespace launcher
