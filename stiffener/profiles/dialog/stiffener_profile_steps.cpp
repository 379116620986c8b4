#include "stiffener/profiles/dialog/stiffener_profile_steps.h"

#include "stiffener/engine/calculate.h"
#include "stiffener/engine/profile_catalogue_io.h"
#include "stiffener/engine/profile_display.h"
#include "stiffener/engine/profile_type.h"
#include "stiffener/engine/section_properties.h"

namespace stiffener {

namespace {

void selectCalculateShow(StiffenerSession& session, platform::ViewPort& dialog, int profileType) {
  SelectStiffenerProfile(session, session.record.ProfileType);
  Calculate(session);
  ShowProfileProperties(dialog, profileType, session.record, session.decimalSeparator());
}

std::optional<CatalogueKind> catalogueOf(int profileType) {
  const ProfileTypeRow* row = FindProfileType(profileType);
  return row ? row->catalogue : std::nullopt;
}

}  // namespace

void LoadProfileDialog(StiffenerSession& session, platform::ViewPort& dialog, platform::Notifier& notifier,
                       int profileType) {
  StiffenerCase& c = session.record;
  if (const auto kind = catalogueOf(profileType)) {
    // A row the catalogue does not hold (from a file) is put back to the first row before the
    // list shows it, so the list, the dimensions and the saved case agree.
    const int storedRow = chosenRow(c.catalogueRow, *kind);
    const RowCopy copy = CopyCatalogueRow(c, session.catalogue, profileType);
    FillProfileCombo(session, *kind, dialog);
    if (copy != RowCopy::Copied) notifier.show(RowCopyMessage(copy, *kind, storedRow));
  }
  ShowProfileDims(dialog, profileType, DimensionsOf(c), session.decimalSeparator());
  selectCalculateShow(session, dialog, profileType);
}

void PickCatalogueRow(StiffenerSession& session, platform::ViewPort& dialog, int profileType, int index) {
  const auto kind = catalogueOf(profileType);
  if (!kind || index < 0) return;
  StiffenerCase& c = session.record;
  chosenRow(c.catalogueRow, *kind) = static_cast<std::int16_t>(index);
  CopyCatalogueRow(c, session.catalogue, profileType);
  ShowProfileDims(dialog, profileType, DimensionsOf(c), session.decimalSeparator());
  selectCalculateShow(session, dialog, profileType);
}

void ApplyTypedDimensions(StiffenerSession& session, platform::ViewPort& dialog, int profileType) {
  selectCalculateShow(session, dialog, profileType);
}

profiles::DimensionField StiffenerDimensionField(StiffenerCase& c) {
  return [&c](profiles::Dimension d) -> double& {
    switch (d) {
      case profiles::Dimension::H: return c.H;
      case profiles::Dimension::B: return c.B;
      case profiles::Dimension::tw: return c.tw;
      case profiles::Dimension::tf: break;
    }
    return c.tf;
  };
}

}  // namespace stiffener
