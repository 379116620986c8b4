#pragma once
// The main window's "&Girder profile" and "&Stiffener profile" items: each sets the member's
// ProfileType to its own code and opens that type's dialog, run through the window (which
// activates itself again when the dialog closes). Owned by the window (a child object).

#include <QObject>

namespace durva {
class DurvaWindow;
}

namespace girder {

class ProfileCommands : public QObject {
 public:
  explicit ProfileCommands(durva::DurvaWindow& window);

  // The menu handlers: the box being edited is left first, then the type is set and the dialog
  // shown; nothing runs after it closes.
  void openGirderProfile(int girderType);
  void openStiffenerProfile(int stiffenerType);

 private:
  durva::DurvaWindow& window_;
};

// The menu items by ProfileType code, in menu order.
inline constexpr const char* kGirderProfileItems[] = {
    "mnugirderl",  "mnugirderlb",  "mnugirdert",   "mnugirdertb", "mnugirderf",
    "mnugirderfb", "mnugirderhp", "mnugirderrhs", "mnugirderusp"};
inline constexpr const char* kStiffenerProfileItems[] = {
    "mnustiffenerl",  "mnustiffenerlb", "mnustiffenert",   "mnustiffenertb",  "mnustiffenrf",
    "mnustiffenerfb", "mnustiffenerhp", "mnustiffenerrhs", "mnustiffenerusp", "mnustiffeneri"};

}  // namespace girder
