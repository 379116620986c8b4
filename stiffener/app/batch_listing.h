#pragma once
// The result listing of a batch run (*.tao): eleven header lines, then one line of inputs and
// results per stiffener. Lines end with CR LF; numbers use the screen's decimal separator.

#include <string>

#include "stiffener/engine/stiffener_session.h"

namespace stiffener {

// The eleven header lines, from the values the case holds when the listing starts.
std::string ListingHeader(const StiffenerSession& session);

// The line of the entry that was just loaded and calculated.
std::string ListingLine(const StiffenerSession& session);

}  // namespace stiffener
