#pragma once
// The launcher's fonts by the names its window was designed with. Neither is a Linux font, so
// each name is mapped to a free font installed with the suite (fonts-liberation): "Arial" to its
// metric-compatible Liberation Sans, and the sans serif system font "MS Sans Serif" also to
// Liberation Sans, the nearest free grotesque of similar widths.

#include <QFont>

namespace launcher {

inline constexpr const char* kArial = "Arial";
inline constexpr const char* kMsSansSerif = "MS Sans Serif";

// Installs the two substitutions once for the process.
void InstallLauncherFonts();
// A bold font of the given design name and point size.
QFont LauncherFont(const char* family, double pointSize);

}  // namespace launcher
