#pragma once
// Loading one batch entry into the case and checking it, and the result listing of all entries.

#include <string>

#include "girder/app/batch_database.h"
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

// What a batch entry does not carry and takes from the case as the database command started:
// the stiffener's dimensions (all a built-up I stiffener has; one set serves every stiffener
// type) and the web-class flag (girder types 4 to 8). Every load of the dialog, a pick and each
// line of the listing, starts from these, so that no entry takes them from the one before it.
struct UncarriedValues {
  double stiffenerH = 0, stiffenerB = 0, stiffenerTw = 0;
  float stiffenerTf = 0;
  std::int16_t WebClass4 = 0;
};
UncarriedValues TakeUncarriedValues(const girder::GirderCase& c);

// Copies the uncarried values, the header and entry `index` into the case (both grades become the
// user-defined ones so that the header's yield strengths stand), selects the profiles, shows the
// case and runs the check. An index outside the store changes nothing and returns false. Throws
// platform::OverflowError when a header flag does not fit a 16-bit integer.
bool LoadDatabaseEntry(girder::GirderSession& session, const GirderDatabase& database, int index,
                       const UncarriedValues& uncarried, DatabaseWindowSteps& window);

// The header values of a batch file into the case: project name, material, options. Throws
// platform::OverflowError, changing nothing, when a flag does not fit a 16-bit integer.
void ApplyDatabaseHeader(const GirderDatabaseHeader& header, girder::GirderCase& c);

// The header lines from the file's header; then every entry is loaded onto the case as the
// listing starts, with the uncarried values, and checked in turn (the window follows each) and
// its line written; then entry 0 is loaded again the same way and chosen. So each line is what a
// pick of its entry shows, and no line depends on the entry listed before it. Returns the
// listing's text.
std::string BuildResultListing(girder::GirderSession& session, GirderDatabase& database,
                               const UncarriedValues& uncarried, DatabaseWindowSteps& window);

}  // namespace durva
