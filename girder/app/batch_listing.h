#pragma once
// The result listing of a batch run (*.duo): ten header lines, the line of column names, then one
// line of profiles, inputs and results per girder. Lines end with CR LF; numbers use the screen's
// decimal separator. A girder whose check failed carries the error mark at the end of its line.

#include <string>

#include "girder/engine/girder_session.h"

namespace durva {

// The ten header lines and the column names, from the values the case holds when the listing
// starts.
std::string ListingHeader(const girder::GirderSession& session);

// The line of the entry that was just loaded and checked.
std::string ListingLine(const girder::GirderSession& session, const std::string& entryName);

// "T200x100x8.0x12.0", "Built-up:L…", "Fb200x12.0", "HP200x9.0", "RHS…", "U…"; empty for the
// built-up I stiffener (type 9) and any other code.
std::string ListingProfileText(int type, double H, double B, double tw, double tf, char decimalSeparator);

}  // namespace durva
