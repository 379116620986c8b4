#pragma once
// The main window's "&Material" item and the ten items of "&Stiffener profile": each profile item
// first makes its code the case's ProfileType, then opens that type's dialog, which applies the
// type and recalculates itself; the type stays whatever the user then does in the dialog. The
// dialogs run through the window, which activates itself again when they close. Owned by the
// window (a child object).

#include <cstdint>

#include <QObject>

#include "stiffener/profiles/dialog/dialog_host.h"

namespace tavro {

class TavroWindow;

class DialogCommands : public QObject {
 public:
  explicit DialogCommands(TavroWindow& window);

  void openMaterial();
  void openProfile(std::int16_t profileType);

 private:
  stiffener::DialogHost host();

  TavroWindow& window_;
};

}  // namespace tavro
