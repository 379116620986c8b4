#pragma once
// What a profile dialog shows: the stiffener's dimensions (and, for the four catalogue types, the
// copy of the chosen catalogue row into the case that makes a catalogue choice the stiffener's
// dimensions), its gross section properties, the properties with its effective plate and the
// section classes. Written into the open dialog by control name through its ViewPort.
//
// One table of controls per profile type drives all ten dialogs; the girder program shows its
// built-up flat bar, RHS and U dimensions through the same table with its own dimensions.

#include <cstdint>
#include <string>

#include "platform/core/ports/view_port.h"
#include "stiffener/engine/profile_catalogue.h"
#include "stiffener/engine/stiffener_case.h"

namespace stiffener {

// The dimensions a dialog shows, from whichever case record holds them.
struct ProfileDimensions {
  double H = 0, B = 0, tw = 0, tf = 0, c = 0, r = 0;
};
ProfileDimensions DimensionsOf(const StiffenerCase& c);

// How the chosen catalogue row was found when a catalogue dialog opened or a row was picked.
enum class RowCopy {
  Copied,        // the chosen row was copied into the case
  FirstRowUsed,  // the chosen row lies outside the loaded rows: row 0 was chosen and copied
  EmptyTable,    // the catalogue holds no row: nothing copied, the dimensions stay
};

// Puts a chosen row outside the loaded rows back to row 0, so that the list, the case and the
// saved file agree. Returns Copied when the row was valid (nothing changed).
RowCopy ChooseLoadedRow(const CatalogueTable& table, std::int16_t& row);

// The message that tells the user a stored row was not in the catalogue (empty when none is due).
std::string RowCopyMessage(RowCopy result, CatalogueKind kind, int storedRow);

// Copies the chosen row of the type's catalogue into the case (H, B, tw, tf; HP: H, tw, c, r, A;
// flat bar: H and its t into tw). A field the row does not carry keeps its value. Does nothing
// for a built-up type. A row outside the loaded rows is first put back to row 0.
RowCopy CopyCatalogueRow(StiffenerCase& c, const ProfileCatalogue& catalogue, int profileType);

// Writes the dimension frame of the type's dialog: labels in the catalogue dialogs, box texts in
// the built-up ones (writing a box does not run its handlers). Codes outside 0 to 9 write nothing.
void ShowProfileDims(platform::ViewPort& dialog, int profileType, const ProfileDimensions& dims,
                     char decimalSeparator);

// Writes the gross properties, the properties with effective plate and the section classes that
// the type's dialog has, from the case as SelectStiffenerProfile and Calculate left it.
void ShowProfileProperties(platform::ViewPort& dialog, int profileType, const StiffenerCase& c,
                           char decimalSeparator);

}  // namespace stiffener
