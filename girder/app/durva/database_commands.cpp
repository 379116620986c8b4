#include "girder/app/durva/database_commands.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>

#include "girder/app/durva/database_dialog.h"
#include "girder/app/durva/durva_window.h"
#include "platform/core/number_parse.h"
#include "platform/core/ports/file_dialogs.h"
#include "platform/core/ports/notifier.h"
#include "stiffener/app/common/atomic_save.h"

namespace durva {

namespace {
constexpr const char* kCaptionPrefix = "DURVA: ";
}

DatabaseCommands::DatabaseCommands(DurvaWindow& window) : QObject(&window), window_(window) {
  connect(window_.menuAction("mnudatabase"), &QAction::triggered, this, &DatabaseCommands::openDatabaseMenu);
  connect(window_.menuAction("mnuolddatabase"), &QAction::triggered, this, &DatabaseCommands::backToDatabaseMenu);
  window_.menuAction("mnuolddatabase")->setVisible(false);  // until a batch file has been read
}

void DatabaseCommands::message(const std::string& text) {
  if (window_.ports().notifier) window_.ports().notifier->show(text, platform::MessageIcon::Exclamation);
}

void DatabaseCommands::refreshLoadSketch() { window_.refreshLoadSketch(); }

void DatabaseCommands::selectProfiles() {
  auto& session = window_.session();
  const DurvaProcedures& p = window_.procedures();
  if (p.selectGirderProfile) p.selectGirderProfile(session, session.record.girderType);
  if (p.selectStiffenerProfile) p.selectStiffenerProfile(session, session.record.stiffenerType);
}

void DatabaseCommands::showProject() { window_.showProject(); }
void DatabaseCommands::calculate() { window_.recalculate(); }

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
  database_.chosenEntry = 0;
  DatabaseDialog dialog(&window_);
  runDialog(dialog);
}

void DatabaseCommands::backToDatabaseMenu() {
  window_.commitPendingInput();
  DatabaseDialog dialog(&window_);
  dialog.setWindowTitle(QString::fromStdString(kCaptionPrefix + window_.session().CurrentFile));
  listEntries(dialog);
  chooseEntry(database_.chosenEntry);
  runDialog(dialog);
}

void DatabaseCommands::listEntries(DatabaseDialog& dialog) {
  QStringList names;
  for (const auto& e : database_.entries) names << QString::fromStdString(e.name);
  dialog.showEntries(names, database_.chosenEntry);
}

void DatabaseCommands::chooseEntry(int index) {
  if (index < 0 || index >= database_.entryCount()) return;
  database_.chosenEntry = static_cast<std::int16_t>(index);
  try {
    LoadDatabaseEntry(window_.session(), database_, index, *this);
  } catch (const platform::OverflowError& e) {
    message(std::string("Database entry ") + std::to_string(index + 1) + " cannot be loaded: " + e.what());
  }
}

void DatabaseCommands::openInputFile(DatabaseDialog& dialog) {
  girder::GirderSession& session = window_.session();
  platform::FileDialogRequest request;
  request.title = "Open Input Database File";
  request.startFolder = session.DialogFolder;
  request.nameFilter = "*.dui";
  request.defaultSuffix = "dui";
  request.initialName = "*.dui";
  const auto chosen = window_.ports().fileDialogs->openFile(request);
  if (!chosen) return;  // cancelled: nothing changes

  // The store, the current file and the list change only when the whole file was read.
  auto result = ReadInputDatabase(*chosen, database_, session.catalogue);
  if (!result.database) {
    message(result.error->message);
    return;
  }
  database_ = std::move(*result.database);
  // A list shorter than the last one: the entry chosen there may not exist here.
  if (database_.chosenEntry >= database_.entryCount()) database_.chosenEntry = 0;
  session.CurrentFile = *chosen;
  session.DialogFolder = QFileInfo(QString::fromStdString(*chosen)).absolutePath().toStdString();
  dialog.setWindowTitle(QString::fromStdString(kCaptionPrefix + session.CurrentFile));
  window_.menuAction("mnuolddatabase")->setVisible(true);

  listEntries(dialog);
  chooseEntry(database_.chosenEntry);
}

void DatabaseCommands::saveResult(DatabaseDialog& dialog) {
  if (!database_.hasBeenRead) {
    message("Open an input database file first: there are no girders to list.");
    return;
  }
  girder::GirderSession& session = window_.session();
  // The listing lies beside the input file it was computed from, whatever file was opened since.
  const std::string listing = ResultListingName(database_.inputFile);
  // An input file whose name ends in "duo" would be replaced by its own listing.
  if (QFileInfo(QString::fromStdString(listing)) == QFileInfo(QString::fromStdString(database_.inputFile))) {
    message("can't save file - " + listing +
            "\n\nThe result listing would replace the batch input file it is computed from. Give the input "
            "file a name ending in .dui.");
    return;
  }
  std::string text;
  struct BatchRun {
    DurvaWindow& window;
    explicit BatchRun(DurvaWindow& w) : window(w) { window.setBatchRun(true); }
    ~BatchRun() { window.setBatchRun(false); }
  };
  try {
    const BatchRun run(window_);
    text = BuildResultListing(session, database_, *this);
  } catch (const platform::OverflowError& e) {
    message(std::string("The result listing was not written: ") + e.what());
    return;
  }
  listEntries(dialog);
  if (auto failure = stiffener::common::SaveFileAtomically(listing, text)) {
    message("can't save file - " + listing + "\n\n" + *failure);
    return;
  }
  session.CurrentFile = listing;
}

}  // namespace durva
