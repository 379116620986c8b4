#pragma once
// The "&Database" menu of durva: "&Open Database" and "&Back to opened Database", the dialog's
// buttons, and the store of the batch file read last.

#include <functional>

#include <QObject>

#include "girder/app/durva/batch_database.h"
#include "girder/app/durva/batch_loader.h"

namespace durva {

class DatabaseDialog;
class DurvaWindow;

class DatabaseCommands : public QObject, private DatabaseWindowSteps {
  Q_OBJECT

 public:
  // Connects the two menu items of the window.
  explicit DatabaseCommands(DurvaWindow& window);

  void openDatabaseMenu();    // Database > Open Database
  void backToDatabaseMenu();  // Database > Back to opened Database

  // The dialog's commands; public so that tests can run them on an open dialog.
  void openInputFile(DatabaseDialog& dialog);  // "Open Input Database File"
  void saveResult(DatabaseDialog& dialog);     // "Save Result to Database File"
  void chooseEntry(int index);                 // a click in the list

  const GirderDatabase& database() const { return database_; }

  // Runs while the dialog is shown (tests drive the dialog here; the program leaves it empty).
  std::function<void(DatabaseDialog&)> onDialogShown;

 private:
  void refreshLoadSketch() override;
  void selectProfiles() override;
  void showProject() override;
  void calculate() override;
  void runDialog(DatabaseDialog& dialog);
  void listEntries(DatabaseDialog& dialog);
  void message(const std::string& text);

  DurvaWindow& window_;
  GirderDatabase database_;
};

}  // namespace durva
