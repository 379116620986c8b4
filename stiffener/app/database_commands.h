#pragma once
// The "&Database" menu of tavro: "&Open Database" and "&Back to opened Database", the dialog's
// buttons, and the store of the batch file read last.

#include "programs/common/batch_database_commands.h"
#include "stiffener/app/batch_database.h"
#include "stiffener/app/batch_loader.h"
#include "stiffener/app/database_dialog.h"

namespace tavro {

class TavroWindow;

class DatabaseCommands
    : public stiffener::common::BatchDatabaseCommands<TavroWindow, DatabaseDialog, stiffener::StiffenerDatabase>,
      private stiffener::DatabaseWindowSteps {
 public:
  // Connects the two menu items of the window (mnudatabase_Click, mnuolddatabase_Click).
  explicit DatabaseCommands(TavroWindow& window);

  void saveResult(DatabaseDialog& dialog) override;  // "Save Result to Database File"

 private:
  stiffener::DatabaseReadResult readInputFile(const std::string& path) override;
  void loadEntry(int index) override;
  void showChosenEntry(DatabaseDialog& dialog) override;
  void refreshLoadSketch() override;
  void showProject() override;
};

}  // namespace tavro
