#pragma once
// The dialog "Database File" of the girder batch database: open a batch input file, choose the
// girder whose results the main window shows, and write the result listing of all girders.

#include <QDialog>

class QComboBox;
class QPushButton;
class QPlainTextEdit;

namespace durva {

class DatabaseDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DatabaseDialog(QWidget* parent = nullptr);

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
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* Text1_ = nullptr;
  QComboBox* cbodatabase_ = nullptr;
  QPushButton* opendatabase_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QPushButton* Command1_ = nullptr;
};

}  // namespace durva
