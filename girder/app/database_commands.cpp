/*
 * Carries out the batch database dialog's commands on the window's session. loadEntry hands this
 * object to LoadDatabaseEntry, which fills the case and then calls back refreshLoadSketch,
 * selectProfiles, showProject and calculate. dialogOpening has to run before the first load,
 * because both a single load and the listing start from the values it stores.
 */
#include "girder/app/database_commands.h"

#include "girder/app/durva_window.h"

namespace durva {

DatabaseCommands::DatabaseCommands(DurvaWindow& window)
    : BatchDatabaseCommands(window, {"DURVA: ", "dui", &GirderDatabase::chosenEntry, &GirderDatabaseEntry::name}) {}

// The values the entries do not carry are the user's, as the case holds them now; entries
// loaded while the dialog is open do not change them for the next one.
void DatabaseCommands::dialogOpening() { uncarried_ = TakeUncarriedValues(window_.session().record); }

void DatabaseCommands::refreshLoadSketch() { window_.refreshLoadSketch(); }

void DatabaseCommands::selectProfiles() {
  auto& session = window_.session();
  const DurvaProcedures& p = window_.procedures();
  // The type is already the new entry's, since the case is filled before this step; a selector
  // that is not set is skipped.
  if (p.selectGirderProfile) p.selectGirderProfile(session, session.record.girderType);
  if (p.selectStiffenerProfile) p.selectStiffenerProfile(session, session.record.stiffenerType);
}

void DatabaseCommands::showProject() { window_.showProject(); }
void DatabaseCommands::calculate() { window_.recalculate(); }

DatabaseReadResult DatabaseCommands::readInputFile(const std::string& path) {
  return ReadInputDatabase(path, database_, window_.session().catalogue);
}

void DatabaseCommands::loadEntry(int index) { LoadDatabaseEntry(window_.session(), database_, index, uncarried_, *this); }

void DatabaseCommands::showChosenEntry(DatabaseDialog& dialog) {
  listEntries(dialog);
  chooseEntry(database_.chosenEntry);
}

void DatabaseCommands::saveResult(DatabaseDialog& dialog) {
  if (!database_.hasBeenRead) {
    message("Open an input database file first: there are no girders to list.");
    return;
  }
  girder::GirderSession& session = window_.session();
  const std::string listing = ResultListingName(database_.inputFile);
  if (listingWouldReplaceInput(listing)) return;
  std::string text;
  // Clears the batch flag however the run ends; on an overflow it is cleared before the message
  // appears.
  struct BatchRun {
    DurvaWindow& window;
    explicit BatchRun(DurvaWindow& w) : window(w) { window.setBatchRun(true); }
    ~BatchRun() { window.setBatchRun(false); }
  };
  try {
    const BatchRun run(window_);
    text = BuildResultListing(session, database_, uncarried_, *this);
  } catch (const platform::OverflowError& e) {
    // The header's flags are converted before the case is touched, so a flag such as 40000 leaves
    // the case as it was.
    message(std::string("The result listing was not written: ") + e.what());
    return;
  }
  listEntries(dialog);
  writeListing(listing, text);
}

}  // namespace durva
