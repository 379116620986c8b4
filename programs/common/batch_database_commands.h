#pragma once
// The "&Database" menu every batch program wires the same way: "&Open Database" and "&Back to
// opened Database" open the "Database File" dialog; in it a batch input file is read into the
// store (which changes only when the whole file was read), a pick in the list loads that entry
// into the case, and "Save Result to Database File" writes the result listing.
// A program derives from BatchDatabaseCommands<its window, its dialog, its store> and gives only
// what is its own: how a file is read and taken, how an entry is loaded, in which order the list
// and the chosen entry are shown, and the result listing.
// Owned by the window (a child object), so it lives as long as the window's menu does.
//
// The window type must offer ports(), session() (with CurrentFile and DialogFolder),
// menuAction(name), runProgramDialog(dialog), commitPendingInput() and activate().

#include <QAction>
#include <QFileInfo>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/core/number_parse.h"
#include "platform/core/ports/file_dialogs.h"
#include "platform/core/ports/notifier.h"
#include "programs/common/atomic_save.h"
#include "programs/common/batch_input_reader.h"

namespace stiffener::common {

template <class Window, class Dialog, class Database>
class BatchDatabaseCommands : public QObject {
 public:
  using Entry = typename decltype(Database::entries)::value_type;

  // What names a program's dialog and files: "TAVRO: " before the caption's file, the input
  // file's suffix ("tai"), and the store's fields of the chosen entry and of an entry's name.
  struct Names {
    const char* captionPrefix;
    const char* inputSuffix;
    std::int16_t Database::*chosenEntry;
    std::string Entry::*entryName;
  };

  // Both menu items commit the box being edited first; a box that refuses its text keeps the
  // dialog closed.
  void openDatabaseMenu() {
    if (!window_.commitPendingInput()) return;
    chosenEntry() = 0;
    dialogOpening();
    Dialog dialog(&window_);
    runDialog(dialog);
  }

  void backToDatabaseMenu() {
    if (!window_.commitPendingInput()) return;
    Dialog dialog(&window_);
    dialogOpening();
    dialog.setWindowTitle(caption(window_.session().CurrentFile));
    showChosenEntry(dialog);
    runDialog(dialog);
  }

  // The dialog's commands; public so that tests can run them on an open dialog.
  // "Open Input Database File"
  void openInputFile(Dialog& dialog) {
    auto& session = window_.session();
    const std::string suffix = names_.inputSuffix;
    platform::FileDialogRequest request;
    request.title = "Open Input Database File";
    request.startFolder = session.DialogFolder;
    request.nameFilter = "*." + suffix;
    request.defaultSuffix = suffix;
    request.initialName = "*." + suffix;
    const auto chosen = window_.ports().fileDialogs->openFile(request);
    if (!chosen) return;  // cancelled: nothing changes

    // The store, the current file and the list change only when the whole file was read.
    DatabaseReadResult<Database> result = readInputFile(*chosen);
    if (!result.database) {
      message(result.error->message);
      return;
    }
    takeStore(std::move(*result.database));
    session.CurrentFile = *chosen;
    session.DialogFolder = QFileInfo(QString::fromStdString(*chosen)).absolutePath().toStdString();
    dialog.setWindowTitle(caption(session.CurrentFile));
    window_.menuAction("mnuolddatabase")->setVisible(true);

    showChosenEntry(dialog);
  }

  // "Save Result to Database File"
  virtual void saveResult(Dialog& dialog) = 0;

  // A click in the list.
  void chooseEntry(int index) {
    if (index < 0 || index >= static_cast<int>(database_.entries.size())) return;
    chosenEntry() = static_cast<std::int16_t>(index);
    try {
      loadEntry(index);
    } catch (const platform::OverflowError& e) {
      message(std::string("Database entry ") + std::to_string(index + 1) + " cannot be loaded: " + e.what());
    }
  }

  const Database& database() const { return database_; }

  // Runs while the dialog is shown (tests drive the dialog here; the program leaves it empty).
  std::function<void(Dialog&)> onDialogShown;

 protected:
  // Connects the two menu items of the window; "&Back to opened Database" stays hidden until a
  // batch file has been read.
  BatchDatabaseCommands(Window& window, Names names) : QObject(&window), window_(window), names_(names) {
    connect(window_.menuAction("mnudatabase"), &QAction::triggered, this, [this] { openDatabaseMenu(); });
    connect(window_.menuAction("mnuolddatabase"), &QAction::triggered, this, [this] { backToDatabaseMenu(); });
    window_.menuAction("mnuolddatabase")->setVisible(false);
  }

  // Runs as either menu command opens the dialog, before anything is loaded into the case.
  virtual void dialogOpening() {}
  // Reads a batch input file against the session's catalogue.
  virtual DatabaseReadResult<Database> readInputFile(const std::string& path) = 0;
  // The store read from a file replaces the one held. A list shorter than the last one: the
  // entry chosen there may not exist here, and the first is chosen instead.
  void takeStore(Database&& read) {
    database_ = std::move(read);
    if (chosenEntry() >= static_cast<int>(database_.entries.size())) chosenEntry() = 0;
  }
  // Loads entry `index` (in the store) into the case. May throw platform::OverflowError.
  virtual void loadEntry(int index) = 0;
  // Shows the list of entries and loads the chosen one, in the program's order.
  virtual void showChosenEntry(Dialog& dialog) = 0;

  void listEntries(Dialog& dialog) {
    QStringList entryNames;
    for (const Entry& e : database_.entries) entryNames << QString::fromStdString(e.*names_.entryName);
    dialog.showEntries(entryNames, chosenEntry());
  }

  void message(const std::string& text) {
    if (window_.ports().notifier) window_.ports().notifier->show(text, platform::MessageIcon::Exclamation);
  }

  std::int16_t& chosenEntry() { return database_.*names_.chosenEntry; }

  // The listing is named from the batch input file read last, whatever file was opened since. An
  // input file whose name ends in the listing's suffix would be replaced by its own listing: that
  // is said, and nothing is written.
  bool listingWouldReplaceInput(const std::string& listing) {
    if (QFileInfo(QString::fromStdString(listing)) != QFileInfo(QString::fromStdString(database_.inputFile)))
      return false;
    message("can't save file - " + listing +
            "\n\nThe result listing would replace the batch input file it is computed from. Give the input "
            "file a name ending in ." + names_.inputSuffix + ".");
    return true;
  }

  // Writes the listing as a whole or not at all; a failure is said with its reason. The written
  // listing becomes the current file.
  void writeListing(const std::string& listing, const std::string& text) {
    if (auto failure = SaveFileAtomically(listing, text)) {
      message("can't save file - " + listing + "\n\n" + *failure);
      return;
    }
    window_.session().CurrentFile = listing;
  }

  Window& window_;
  Database database_;

 private:
  QString caption(const std::string& file) const { return QString::fromStdString(names_.captionPrefix + file); }

  void runDialog(Dialog& dialog) {
    connect(dialog.openButton(), &QPushButton::clicked, &dialog, [this, &dialog] { openInputFile(dialog); });
    connect(dialog.saveResultButton(), &QPushButton::clicked, &dialog, [this, &dialog] { saveResult(dialog); });
    connect(&dialog, &Dialog::entryChosen, this, [this](int index) { chooseEntry(index); });
    if (onDialogShown) {
      onDialogShown(dialog);
      window_.activate();
      return;
    }
    window_.runProgramDialog(dialog);
  }

  Names names_;
};

}  // namespace stiffener::common
