#pragma once
// The "&Database" menu of durva: "&Open Database" and "&Back to opened Database", the dialog's
// buttons, and the store of the batch file read last.

#include "girder/app/batch_database.h"
#include "girder/app/batch_loader.h"
#include "girder/app/database_dialog.h"
#include "programs/common/batch_database_commands.h"

namespace durva {

class DurvaWindow;

class DatabaseCommands : public stiffener::common::BatchDatabaseCommands<DurvaWindow, DatabaseDialog, GirderDatabase>,
                         private DatabaseWindowSteps {
 public:
  // Connects the two menu items of the window (Database > Open Database, Database > Back to
  // opened Database).
  explicit DatabaseCommands(DurvaWindow& window);

  void saveResult(DatabaseDialog& dialog) override;  // "Save Result to Database File"

 private:
  void dialogOpening() override;
  DatabaseReadResult readInputFile(const std::string& path) override;
  void loadEntry(int index) override;
  void showChosenEntry(DatabaseDialog& dialog) override;
  void refreshLoadSketch() override;
  void selectProfiles() override;
  void showProject() override;
  void calculate() override;

  // Taken from the case as the dialog opens: while it is open, the main window cannot be edited.
  UncarriedValues uncarried_;
};

}  // namespace durva
