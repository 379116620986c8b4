#pragma once
// The "&Database" menu of tavro: "&Open Database" and "&Back to opened Database", the dialog's
// buttons, and the store of the batch file read last.

#include <QObject>

#include "stiffener/app/tavro/batch_database.h"
#include "stiffener/app/tavro/batch_loader.h"

namespace tavro {

class DatabaseDialog;
class TavroWindow;

class DatabaseCommands : public QObject, private stiffener::DatabaseWindowSteps {
  Q_OBJECT

 public:
  // Connects the two menu items of the window.
  explicit DatabaseCommands(TavroWindow& window);

  void openDatabaseMenu();    // mnudatabase_Click
  void backToDatabaseMenu();  // mnuolddatabase_Click

  // The dialog's commands; public so that tests can run them on an open dialog.
  void openInputFile(DatabaseDialog& dialog);  // "Open Input Database File"
  void saveResult(DatabaseDialog& dialog);     // "Save Result to Database File"
  void chooseEntry(int index);                 // a click in the list

  const stiffener::StiffenerDatabase& database() const { return database_; }

  // Runs while the dialog is shown (tests drive the dialog here; the program leaves it empty).
  std::function<void(DatabaseDialog&)> onDialogShown;

 private:
  void refreshLoadSketch() override;
  void showProject() override;
  void runDialog(DatabaseDialog& dialog);
  void listEntries(DatabaseDialog& dialog);
  void message(const std::string& text);

  TavroWindow& window_;
  stiffener::StiffenerDatabase database_;
};

}  // namespace tavro
