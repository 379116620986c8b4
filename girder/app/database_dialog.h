#pragma once
// The dialog "Database File" of the girder batch database: open a batch input file, choose the
// girder whose results the main window shows, and write the result listing of all girders.

#include "programs/common/batch_database_dialog.h"

namespace durva {

class DatabaseDialog : public stiffener::common::BatchDatabaseDialog {
  Q_OBJECT

 public:
  explicit DatabaseDialog(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace durva
