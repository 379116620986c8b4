#pragma once
// Loading one batch entry into the case and checking it, and the result listing of all entries.

#include <string>

#include "stiffener/app/batch_database.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener {

// What loading an entry does to the main window besides the result display: the load sketch
// follows the new stresses, and the boxes show the new case.
class DatabaseWindowSteps {
 public:
  virtual ~DatabaseWindowSteps() = default;
  virtual void refreshLoadSketch() = 0;
  virtual void showProject() = 0;
};

// Copies the header and entry `index` into the case (both grades become the user-defined ones so
// that the header's yield strengths stand), selects the profile, shows the case and runs the
// check as a batch entry (lv1 and lv2 used as they stand). An index outside the store changes
// nothing and returns false.
bool LoadDatabaseEntry(StiffenerSession& session, const StiffenerDatabase& database, int index,
                       DatabaseWindowSteps& window);

// Loads and checks every entry in turn (the window follows each) and returns the listing's text;
// then loads entry 0 again and sets ChosenEntry to 1.
std::string BuildResultListing(StiffenerSession& session, StiffenerDatabase& database, DatabaseWindowSteps& window);

}  // namespace stiffener
