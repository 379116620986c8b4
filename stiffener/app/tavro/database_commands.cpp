#include "stiffener/app/tavro/database_commands.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "platform/core/number_parse.h"
#include "platform/core/ports/file_dialogs.h"
#include "platform/core/ports/notifier.h"
#include "stiffener/app/common/atomic_save.h"
#include "stiffener/app/tavro/database_dialog.h"
#include "stiffener/app/tavro/tavro_window.h"

namespace tavro {

namespace {
constexpr const char* kCaptionPrefix = "TAVRO: ";
}

DatabaseCommands::DatabaseCommands(TavroWindow& window) : QObject(&window), window_(window) {
  connect(window_.menuAction("mnudatabase"), &QAction::triggered, this, &DatabaseCommands::openDatabaseMenu);
  connect(window_.menuAction("mnuolddatabase"), &QAction::triggered, this, &DatabaseCommands::backToDatabaseMenu);
  window_.menuAction("mnuolddatabase")->setVisible(false);  // until a batch file has been read
}

void DatabaseCommands::message(const std::string& text) {
  if (window_.ports().notifier) window_.ports().notifier->show(text, platform::MessageIcon::Exclamation);
}

void DatabaseCommands::refreshLoadSketch() { window_.refreshLoadSketch(); }
void DatabaseCommands::showProject() { window_.showBatchEntry(); }

void DatabaseCommands::runDialog(DatabaseDialog& dialog) {
  connect(dialog.openButton(), &QPushButton::clicked, &dialog, [this, &dialog] { openInputFile(dialog); });
  connect(dialog.saveResultButton(), &QPushButton::clicked, &dialog, [this, &dialog] { saveResult(dialog); });
  connect(&dialog, &DatabaseDialog::entryChosen, this, &DatabaseCommands::chooseEntry);
  if (onDialogShown) {
    onDialogShown(dialog);
    window_.activate();
    return;
  }
  window_.runProgramDialog(dialog);
}

void DatabaseCommands::openDatabaseMenu() {
  window_.commitPendingInput();
  database_.ChosenEntry = 0;
  DatabaseDialog dialog(&window_);
  runDialog(dialog);
}

void DatabaseCommands::backToDatabaseMenu() {
  window_.commitPendingInput();
  DatabaseDialog dialog(&window_);
  dialog.setWindowTitle(QString::fromStdString(kCaptionPrefix + window_.session().CurrentFile));
  chooseEntry(database_.ChosenEntry);
  listEntries(dialog);
  runDialog(dialog);
}

void DatabaseCommands::listEntries(DatabaseDialog& dialog) {
  QStringList idents;
  for (const auto& e : database_.entries) idents << QString::fromStdString(e.ident);
  dialog.showEntries(idents, database_.ChosenEntry);
}

void DatabaseCommands::chooseEntry(int index) {
  if (index < 0 || index >= database_.EntryCount()) return;
  database_.ChosenEntry = static_cast<std::int16_t>(index);
  try {
    stiffener::LoadDatabaseEntry(window_.session(), database_, index, *this);
  } catch (const platform::OverflowError& e) {
    message(std::string("Database entry ") + std::to_string(index + 1) + " cannot be loaded: " + e.what());
  }
}

void DatabaseCommands::openInputFile(DatabaseDialog& dialog) {
  stiffener::StiffenerSession& session = window_.session();
  platform::FileDialogRequest request;
  request.title = "Open Input Database File";
  request.startFolder = session.DialogFolder;
  request.nameFilter = "*.tai";
  request.defaultSuffix = "tai";
  request.initialName = "*.tai";
  const auto chosen = window_.ports().fileDialogs->openFile(request);
  if (!chosen) return;  // cancelled: nothing changes

  // The store, the current file and the list change only when the whole file was read.
  auto result = stiffener::ReadInputDatabase(*chosen, database_, session.catalogue);
  if (!result.database) {
    message(result.error->message);
    return;
  }
  database_ = std::move(*result.database);
  session.CurrentFile = *chosen;
  session.DialogFolder = QFileInfo(QString::fromStdString(*chosen)).absolutePath().toStdString();
  dialog.setWindowTitle(QString::fromStdString(kCaptionPrefix + session.CurrentFile));
  window_.menuAction("mnuolddatabase")->setVisible(true);

  chooseEntry(database_.ChosenEntry);
  listEntries(dialog);
}

void DatabaseCommands::saveResult(DatabaseDialog& dialog) {
  if (!database_.hasBeenRead) {
    message("Open an input database file first: there are no stiffeners to list.");
    return;
  }
  stiffener::StiffenerSession& session = window_.session();
  const std::string listing = stiffener::ResultListingName(session.CurrentFile);
  std::string text;
  try {
    text = stiffener::BuildResultListing(session, database_, *this);
  } catch (const platform::OverflowError& e) {
    message(std::string("The result listing was not written: ") + e.what());
    return;
  }
  if (auto failure = stiffener::common::SaveFileAtomically(listing, text)) {
    message("can't save file - " + listing);
    return;
  }
  session.CurrentFile = listing;
}

}  // namespace tavro
