#pragma once
// What the girder program's profile dialogs do on their events, on the dialog's controls by name.
// The girder dialogs and the stiffener dialogs follow one template: every change writes the
// member's data into the case, applies the member's profile, recalculates and shows the new
// values, so the main window follows the open dialog. They differ in the member, in the values
// shown (the girder's properties and classes, the stiffener's As and Is), in the order of the
// opening steps, and in that a stiffener dialog's opening does not recalculate by itself.

#include <cstdint>
#include <functional>
#include <vector>

#include "girder/engine/girder_session.h"
#include "platform/core/ports/notifier.h"
#include "platform/core/ports/view_port.h"

namespace girder {

enum class DialogMember { Girder, Stiffener };

// The program around one open profile dialog.
struct ProfileDialogContext {
  GirderSession& session;
  platform::ViewPort& dialog;
  platform::Notifier& notifier;
  DialogMember member;
  // Applies the member's profile of the case's type code (SelectGirderProfile or
  // SelectStiffenerProfile).
  std::function<void()> selectProfile;
  // The program's recalculation (Calculate with its guard against nested runs).
  std::function<void()> recalculate;

  // The member's type code, as the menu set it.
  int type() const;
};

// The steps of an opening, in the order each dialog runs them.
enum class OpeningStep { FillList, ShowDims, SelectProfile, Calculate, ShowValues };

// The opening steps of a member's dialog; empty for a code outside the member's range.
std::vector<OpeningStep> OpeningSteps(DialogMember member, int type);

// Opening: first a catalogue dialog whose stored row lies outside its catalogue says so and takes
// the first row; then the dialog's steps. Filling the list selects the stored row and runs the
// list choice at once, as the user's choice would.
void LoadProfileDialog(const ProfileDialogContext& context);

// The user chose list entry `index` of a catalogue dialog: the row becomes the member's profile.
void PickCatalogueRow(const ProfileDialogContext& context, int index);

// A dimension box was left: apply the typed dimensions, recalculate, show the values.
void ApplyTypedDimensions(const ProfileDialogContext& context);

// A web-in-section-class-4 option was chosen (girder dialogs): 0 "Yes", 1 "No". Recalculates
// without applying the profile again.
void ChooseWebClass4(const ProfileDialogContext& context, std::int16_t webClass4);

// The footnote of the stiffener dialogs.
inline constexpr const char* kStiffenerInertiaNote =
    "Is = Moment of Inertia of stiffener and plate with platewidth equal to s";

}  // namespace girder
