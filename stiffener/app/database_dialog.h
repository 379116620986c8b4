#pragma once
// The dialog "Database File" of the batch database: open a batch input file, choose the stiffener
// whose results the main window shows, and write the result listing of all stiffeners.

#include "programs/common/batch_database_dialog.h"

namespace tavro {

class DatabaseDialog : public stiffener::common::BatchDatabaseDialog {
  Q_OBJECT

 public:
  explicit DatabaseDialog(QWidget* parent = nullptr);
};

}  // namespace tavro
