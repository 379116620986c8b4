#pragma once
// Loading one batch entry into the case and checking it, and the result listing of all entries.

#include <string>

#include "girder/app/durva/batch_database.h"
#include "girder/engine/girder_session.h"

namespace durva {

// What loading an entry asks of the main window and the engine, in this order: the load sketch
// drawn anew, both profiles applied, the boxes showing the new case, the check.
class DatabaseWindowSteps {
 public:
  virtual ~DatabaseWindowSteps() = default;
  virtual void refreshLoadSketch() = 0;
  virtual void selectProfiles() = 0;
  virtual void showProject() = 0;
  virtual void calculate() = 0;
};

// Copies the header and entry `index` into the case (both grades become the user-defined ones so
// that the header's yield strengths stand), selects the profiles, shows the case and runs the
// check. An index outside the store changes nothing and returns false. Throws
// platform::OverflowError when a header flag does not fit a 16-bit integer.
bool LoadDatabaseEntry(girder::GirderSession& session, const GirderDatabase& database, int index,
                       DatabaseWindowSteps& window);

// The header values of a batch file into the case: project name, material, options. Throws
// platform::OverflowError, changing nothing, when a flag does not fit a 16-bit integer.
void ApplyDatabaseHeader(const GirderDatabaseHeader& header, girder::GirderCase& c);

// The header lines from the file's header; then every entry is loaded onto the default case and
// checked in turn (the window follows each) and its line written; then entry 0 is loaded again
// and chosen. The listing therefore depends on the batch file only. Returns the listing's text.
std::string BuildResultListing(girder::GirderSession& session, GirderDatabase& database, DatabaseWindowSteps& window);

}  // namespace durva
