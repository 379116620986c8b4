#pragma once
// The five buttons of the launcher window, one row each: the four that start a calculation
// program, with its picture above the caption, and Exit.

#include <array>

#include "launcher/window/launcher_layout.h"

namespace launcher {

enum class ButtonPicture { None, Plate, FreeEdgePlate, Stiffener, Girder };

struct LauncherButton {
  const char* name;     // the control's name
  const char* caption;  // as the window shows it
  TwipsRect place;      // in pic1, twips
  double fontSize;      // points, bold
  const char* program;  // program file in the program folder; null: closes without starting one
  ButtonPicture picture;
};

// In tab order: across, then down. DURVA is the default button.
inline constexpr std::array<LauncherButton, 5> kLauncherButtons{{
    {"Command3", "FENRA1 ", {2070, 3555, 2895, 1545}, 13.5, "fenra1", ButtonPicture::Plate},
    {"Command4", "FENRA2 ", {6030, 3510, 2940, 1590}, 13.5, "fenra2", ButtonPicture::FreeEdgePlate},
    {"Command5", "TAVRO ", {2025, 5535, 2940, 1725}, 13.5, "tavro", ButtonPicture::Stiffener},
    {"Command1", "DURVA ", {6030, 5535, 2940, 1725}, 13.5, "durva", ButtonPicture::Girder},
    {"Command9", "Exit", {3825, 7785, 3345, 720}, 18.0, nullptr, ButtonPicture::None},
}};

inline constexpr const char* kDefaultButton = "Command1";

}  // namespace launcher
