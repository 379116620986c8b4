#pragma once
// Test support for the girder report: a girder session whose every printed field holds a value
// of its own (so a swapped field shows), laid out as the default project is.

#include "girder/engine/girder_session.h"

namespace girder_report_test {

// A continuous T-built-up girder (600x200x12.0x20.0) with an L-table stiffener, lateral
// pressure on the girder side, web classes below 4 and results of a check, each value distinct.
girder::GirderSession DistinctGirderSession();

}  // namespace girder_report_test
