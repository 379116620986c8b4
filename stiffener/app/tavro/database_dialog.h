#pragma once
// The dialog "Database File" of the batch database: open a batch input file, choose the stiffener
// whose results the main window shows, and write the result listing of all stiffeners.

#include <QDialog>

class QComboBox;
class QPushButton;
class QPlainTextEdit;

namespace tavro {

class DatabaseDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DatabaseDialog(QWidget* parent = nullptr);

  QComboBox* entries() const { return cbodatabase_; }
  QPushButton* openButton() const { return opendatabase_; }
  QPushButton* saveResultButton() const { return Command4_; }
  QPushButton* backButton() const { return Command1_; }

  // Lists the identifications and shows the chosen one, without running the click step.
  void showEntries(const QStringList& identifications, int chosen);

 signals:
  // The user picked an entry in the list.
  void entryChosen(int index);

 private:
  QPlainTextEdit* Text1_ = nullptr;
  QComboBox* cbodatabase_ = nullptr;
  QPushButton* opendatabase_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QPushButton* Command1_ = nullptr;
};

}  // namespace tavro
