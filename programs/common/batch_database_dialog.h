#pragma once
// What the "Database File" dialogs of the stiffener and the girder program share: the list of the
// batch file's entries, the buttons to open a batch input file, write the result listing and go
// back to the program, and how a pick in the list is told. Each program builds its own prompt,
// list and layout.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPushButton;
class QPlainTextEdit;

namespace stiffener::common {

class BatchDatabaseDialog : public QDialog {
  Q_OBJECT

 public:
  QComboBox* entries() const { return cbodatabase_; }
  QPushButton* openButton() const { return opendatabase_; }
  QPushButton* saveResultButton() const { return Command4_; }
  QPushButton* backButton() const { return Command1_; }

  // Lists the entries' names and shows the chosen one, without running the click step.
  void showEntries(const QStringList& names, int chosen);

 signals:
  // The user picked an entry in the list.
  void entryChosen(int index);

 protected:
  // The dialog "database", captioned "Database File", still without its widgets.
  explicit BatchDatabaseDialog(QWidget* parent);

  // A button of the dialog; Enter in the list must not press it.
  static QPushButton* commandButton(const char* name, const char* caption, QWidget* parent);

  // Once the widgets are made: "Back to Program" closes the dialog, a pick in the list is told.
  void connectCommands();

  QPlainTextEdit* Text1_ = nullptr;
  QComboBox* cbodatabase_ = nullptr;
  QPushButton* opendatabase_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QPushButton* Command1_ = nullptr;
};

}  // namespace stiffener::common
