#pragma once
// The main window's "&Material" item: the material dialog, run through the window, which
// activates itself again when it closes. Owned by the window (a child object).
//
// The items of "&Girder profile" (mnugirderl … mnugirderusp) and "&Stiffener profile"
// (mnustiffenerl … mnustiffeneri) are connected by the profile dialogs' own commands.

#include <QObject>

namespace durva {

class DurvaWindow;

class DialogCommands : public QObject {
 public:
  explicit DialogCommands(DurvaWindow& window);

  void openMaterial();

 private:
  DurvaWindow& window_;
};

}  // namespace durva
