#include "girder/profiles/steps/profile_dialog_steps.h"

#include <optional>

#include "girder/engine/dialog_display.h"
#include "stiffener/engine/profile_catalogue_io.h"
#include "stiffener/engine/profile_display.h"
#include "stiffener/engine/profile_type.h"

namespace girder {

namespace {

namespace code = stiffener::profile_type;
using stiffener::CatalogueKind;

constexpr int kGirderTypes = 9;

bool inRange(DialogMember member, int type) {
  return type >= 0 && type < (member == DialogMember::Girder ? kGirderTypes : code::kCount);
}

std::optional<CatalogueKind> catalogueOf(DialogMember member, int type) {
  if (!inRange(member, type)) return std::nullopt;
  const stiffener::ProfileTypeRow* row = stiffener::FindProfileType(type);
  return row ? row->catalogue : std::nullopt;
}

stiffener::CatalogueRowIndex& rowsOf(const ProfileDialogContext& context) {
  GirderCase& c = context.session.record;
  return context.member == DialogMember::Girder ? c.girder.catalogueRow : c.stiffener.catalogueRow;
}

void showDims(const ProfileDialogContext& context) {
  const char sep = context.session.decimalSeparator();
  const GirderCase& c = context.session.record;
  if (context.member == DialogMember::Girder)
    ShowGirderProfileDims(context.dialog, context.type(), c, sep);
  else
    ShowStiffenerProfileDims(context.dialog, context.type(), c, sep);
}

void showValues(const ProfileDialogContext& context) {
  const char sep = context.session.decimalSeparator();
  const GirderCase& c = context.session.record;
  if (context.member == DialogMember::Girder)
    ShowGirderProfileProperties(context.dialog, context.type(), c, sep);
  else
    ShowStiffenerAreaIs(context.dialog, context.type(), c, sep);
}

// A stored row outside the catalogue (from a file) is said and put back to the first row, so the
// list, the dimensions and the saved case agree.
void checkStoredRow(const ProfileDialogContext& context, CatalogueKind kind) {
  std::int16_t& row = stiffener::chosenRow(rowsOf(context), kind);
  const int stored = row;
  const stiffener::RowCopy found = stiffener::ChooseLoadedRow(context.session.catalogue.table(kind), row);
  if (found != stiffener::RowCopy::Copied)
    context.notifier.show(stiffener::RowCopyMessage(found, kind, stored));
}

// Fills the list with the catalogue and selects the stored row by its position; the selection
// counts as the user's choice.
void fillList(const ProfileDialogContext& context, CatalogueKind kind) {
  const stiffener::ComboFill fill = stiffener::FillProfileCombo(
      context.dialog, context.session.catalogue.table(kind), kind, stiffener::chosenRow(rowsOf(context), kind),
      context.session.decimalSeparator());
  if (fill.selected >= 0) PickCatalogueRow(context, fill.selected);
}

}  // namespace

int ProfileDialogContext::type() const {
  const GirderCase& c = session.record;
  return member == DialogMember::Girder ? c.girderType : c.stiffenerType;
}

std::vector<OpeningStep> OpeningSteps(DialogMember member, int type) {
  using S = OpeningStep;
  if (!inRange(member, type)) return {};
  if (member == DialogMember::Girder) {
    switch (type) {
      case code::LTable:
      case code::HPTable: return {S::FillList, S::ShowDims, S::SelectProfile, S::Calculate, S::ShowValues};
      case code::TTable:
      case code::FlatBarTable: return {S::SelectProfile, S::Calculate, S::FillList, S::ShowDims, S::ShowValues};
      case code::TBuiltUp: return {S::SelectProfile, S::Calculate, S::ShowDims, S::ShowValues};
      default: return {S::ShowDims, S::SelectProfile, S::Calculate, S::ShowValues};
    }
  }
  // A stiffener dialog recalculates on opening only through the list choice of a catalogue row.
  switch (type) {
    case code::LTable:
    case code::HPTable: return {S::FillList, S::ShowDims, S::SelectProfile, S::ShowValues};
    case code::TTable:
    case code::FlatBarTable: return {S::SelectProfile, S::FillList, S::ShowDims, S::ShowValues};
    case code::TBuiltUp:
    case code::IBuiltUp: return {S::SelectProfile, S::ShowDims, S::ShowValues};
    default: return {S::ShowDims, S::SelectProfile, S::ShowValues};
  }
}

void LoadProfileDialog(const ProfileDialogContext& context) {
  const auto kind = catalogueOf(context.member, context.type());
  if (kind) checkStoredRow(context, *kind);
  for (OpeningStep step : OpeningSteps(context.member, context.type())) {
    switch (step) {
      case OpeningStep::FillList:
        if (kind) fillList(context, *kind);
        break;
      case OpeningStep::ShowDims: showDims(context); break;
      case OpeningStep::SelectProfile: context.selectProfile(); break;
      case OpeningStep::Calculate: context.recalculate(); break;
      case OpeningStep::ShowValues: showValues(context); break;
    }
  }
}

void PickCatalogueRow(const ProfileDialogContext& context, int index) {
  const auto kind = catalogueOf(context.member, context.type());
  if (!kind || !context.session.catalogue.table(*kind).hasRow(index)) return;
  stiffener::chosenRow(rowsOf(context), *kind) = static_cast<std::int16_t>(index);
  context.selectProfile();
  showDims(context);
  context.recalculate();
  showValues(context);
}

void ApplyTypedDimensions(const ProfileDialogContext& context) {
  context.selectProfile();
  context.recalculate();
  showValues(context);
}

void ChooseWebClass4(const ProfileDialogContext& context, std::int16_t webClass4) {
  GirderCase& c = context.session.record;
  c.WebClass4 = webClass4;
  // The built-up L shows its boxes, and with them this option, before its opening applies the
  // profile: the section is still that of the girder's former type, which the check would refuse.
  // The opening applies the profile and checks right after, with the flag set here.
  if (c.girder.appliedType != c.girderType) return;
  context.recalculate();
  showValues(context);
}

}  // namespace girder
