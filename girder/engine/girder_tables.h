#pragma once
// The girder program's use of the shared grade tables and profile catalogues: matpl.dat for the
// plate, matst.dat for the girder, and the four rolled-profile catalogues that serve both the
// girder's and the stiffener's dialogs. The reading and look-up code is the stiffener engine's.

#include <cstdint>

#include "girder/engine/girder_session.h"
#include "platform/core/ports/view_port.h"

namespace girder {

// Reads matpl.dat and matst.dat from AppFolder and reports a table too short for the case's
// grade indices. Returns false when a file is missing (the message has been shown).
bool ReadMaterialTables(GirderSession& session);

// fyp from the plate grade for the plate thickness t; the user-defined grade leaves it alone.
void ApplyPlateGrade(GirderSession& session, std::int16_t grade);

// fyg from the girder grade for governingThickness; the user-defined grade leaves it alone.
void ApplyStiffenerGrade(GirderSession& session, std::int16_t grade);

// hprof.dat, lprof.dat, tprof.dat and fprof.dat from AppFolder. Returns false at the first
// missing file (its message has been shown); a malformed file is reported and keeps the rows read.
bool LoadProfileTables(GirderSession& session);

// The material dialog: both grade lists, the four boxes, the chosen grades selected.
void FillMaterialDialog(const GirderSession& session, platform::ViewPort& dialog);

}  // namespace girder
