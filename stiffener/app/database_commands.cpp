#include "stiffener/app/database_commands.h"

#include "stiffener/app/tavro_window.h"

namespace tavro {

DatabaseCommands::DatabaseCommands(TavroWindow& window)
    : BatchDatabaseCommands(window, {"TAVRO: ", "tai", &stiffener::StiffenerDatabase::ChosenEntry,
                                     &stiffener::StiffenerDatabaseEntry::ident}) {}

void DatabaseCommands::refreshLoadSketch() { window_.refreshLoadSketch(); }
void DatabaseCommands::showProject() { window_.showBatchEntry(); }

stiffener::DatabaseReadResult DatabaseCommands::readInputFile(const std::string& path) {
  return stiffener::ReadInputDatabase(path, database_, window_.session().catalogue);
}

void DatabaseCommands::loadEntry(int index) {
  stiffener::LoadDatabaseEntry(window_.session(), database_, index, *this);
}

void DatabaseCommands::showChosenEntry(DatabaseDialog& dialog) {
  chooseEntry(database_.ChosenEntry);
  listEntries(dialog);
}

void DatabaseCommands::saveResult(DatabaseDialog& dialog) {
  if (!database_.hasBeenRead) {
    message("Open an input database file first: there are no stiffeners to list.");
    return;
  }
  stiffener::StiffenerSession& session = window_.session();
  const std::string listing = stiffener::ResultListingName(database_.inputFile);
  if (listingWouldReplaceInput(listing)) return;
  std::string text;
  try {
    text = stiffener::BuildResultListing(session, database_, *this);
  } catch (const platform::OverflowError& e) {
    message(std::string("The result listing was not written: ") + e.what());
    return;
  }
  writeListing(listing, text);
}

}  // namespace tavro
