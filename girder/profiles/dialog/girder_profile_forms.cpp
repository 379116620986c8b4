#include "girder/profiles/dialog/girder_profile_forms.h"

#include "girder/profiles/sketches/girder_section_sketches.h"
#include "girder/profiles/steps/profile_dialog_steps.h"
#include "stiffener/engine/profile_type.h"

namespace girder {

namespace {

using profiles::FormFrame;
using profiles::FormRow;
using stiffener::ProfileTypeRow;
using stiffener::SectionShape;
namespace code = stiffener::profile_type;

constexpr int kGirderTypes = 9;

std::optional<profiles::BuiltUpBoxes> boxesOf(const ProfileTypeRow& type) {
  if (type.catalogue) return std::nullopt;
  switch (type.shape) {
    case SectionShape::FlatBar: return profiles::BuiltUpBoxes::FlatBar;
    case SectionShape::Angle: return profiles::BuiltUpBoxes::Angle;
    case SectionShape::Tee:
    case SectionShape::IProfile: return profiles::BuiltUpBoxes::TeeOrI;
    case SectionShape::RectangularHollow:
    case SectionShape::UProfile: return profiles::BuiltUpBoxes::HollowOrU;
    case SectionShape::BulbFlat: break;
  }
  return std::nullopt;
}

bool angleOrTee(SectionShape shape) { return shape == SectionShape::Angle || shape == SectionShape::Tee; }

// The dimension rows: number boxes in the built-up dialogs, labels in the catalogue ones.
// `hpCaption` gives the bulb's captions ("c =" in the girder dialog, "c=" in the stiffener's).
void addDimensionRows(FormFrame& frame, const ProfileTypeRow& type, const char* cCaption, const char* rCaption) {
  if (const auto kind = boxesOf(type)) {
    for (const profiles::DimensionBox& box : profiles::DimensionBoxes(*kind))
      frame.rows.push_back(FormRow::numberBox(box.caption, box.name, "mm"));
    return;
  }
  frame.rows.push_back(FormRow::value("H =", "sth", "mm"));
  if (type.shape == SectionShape::BulbFlat) {
    frame.rows.push_back(FormRow::value("tw =", "sttw", "mm"));
    frame.rows.push_back(FormRow::value(cCaption, "stc", "mm"));
    frame.rows.push_back(FormRow::value(rCaption, "strr", "mm"));
    frame.rows.push_back(FormRow::value("B =", "stb", "mm"));
    frame.rows.push_back(FormRow::value("tf =", "sttf", "mm"));
    return;
  }
  if (type.shape != SectionShape::FlatBar) frame.rows.push_back(FormRow::value("B =", "stb", "mm"));
  frame.rows.push_back(FormRow::value("tw =", "sttw", "mm"));
  if (type.shape != SectionShape::FlatBar) frame.rows.push_back(FormRow::value("tf =", "sttf", "mm"));
}

// Full layout: the girder alone, top left.
FormFrame girderFrame(const ProfileTypeRow& type) {
  FormFrame frame{type.shape == SectionShape::BulbFlat ? "Frame5" : "Frame3", "Girder", 0, 0, 1, {}};
  addDimensionRows(frame, type, "c =", "r =");
  if (boxesOf(type)) frame.rows.push_back(FormRow::separator());
  frame.rows.push_back(FormRow::value("g =", "stg", "kg/m "));
  frame.rows.push_back(FormRow::value("Ax =", "sta", "mm2"));
  frame.rows.push_back(FormRow::value("Iy =", "stiy", "mm4"));
  if (type.shape != SectionShape::FlatBar && type.shape != SectionShape::RectangularHollow &&
      type.shape != SectionShape::UProfile)
    frame.rows.push_back(FormRow::value("Iz =", "stiz", "mm4"));
  return frame;
}

// Full layout: the girder with its effective plate, top right. L and T girders show the moduli
// with the plate in compression and in tension; the others the pair in compression only.
FormFrame effectivePlateFrame(const ProfileTypeRow& type) {
  FormFrame frame{"Frame4", "Girder including effective plate", 0, 1, 1, {}};
  frame.rows = {FormRow::value("zp =", "zp", "mm (el)"), FormRow::value("zp =", "ez", "mm (pl)"),
                FormRow::value("Ae =", "ae", "mm2"), FormRow::value("Ie =", "iy", "mm4")};
  if (angleOrTee(type.shape)) {
    frame.rows.push_back(FormRow::heading("Plate in Compression:"));
    frame.rows.push_back(FormRow::value("Wep =", "wep2", "mm3"));
    frame.rows.push_back(FormRow::value("Weg =", "weg2", "mm3"));
    frame.rows.push_back(FormRow::heading("Plate in Tension:"));
    frame.rows.push_back(FormRow::value("Wep =", "wep1", "mm3"));
    frame.rows.push_back(FormRow::value("Weg =", "weg1", "mm3"));
  } else {
    frame.rows.push_back(FormRow::value("Wep =", "wep2", "mm3"));
    frame.rows.push_back(FormRow::value("Weg =", "weg2", "mm3"));
  }
  return frame;
}

FormFrame classFrame(const ProfileTypeRow& type) {
  FormFrame frame{"Frame1", "Section classes acc to Eurocode 3/ NS3472 including eff. plate", 1, 0, 2, {}};
  frame.rows.push_back(FormRow::heading("Moment (M):"));
  frame.rows.push_back(FormRow::classValue("Plate in compression:", "Webclass:", "webclass2"));
  frame.rows.push_back(FormRow::classValue("Plate in tension:", "Webclass:", "webclass1"));
  if (type.shape != SectionShape::FlatBar && type.shape != SectionShape::BulbFlat)
    frame.rows.push_back(FormRow::classValue("", "Flangeclass:", "flangeclass1"));
  frame.rows.push_back(FormRow::separator());
  frame.rows.push_back(FormRow::classValue("Axial force (N):", "Webclass:", "webclassn"));
  return frame;
}

// The web-in-section-class-4 option of the L and T girders, under the classes.
FormFrame webClassFrame(const ProfileTypeRow& type) {
  const bool builtUpAngle = type.code == code::LBuiltUp;
  FormFrame frame{"Frame2", builtUpAngle ? "Section class 4" : "Web in Section class 4", 2, 0, 2, {}};
  frame.rows.push_back(FormRow::note(builtUpAngle
                                         ? "If section class 4 - reduce webthickness:"
                                         : "Local buckling of web taken into account according to Eurocode 3/NS3472"));
  frame.rows.push_back(FormRow::option("Yes", "oclassyes", "(According to Eurocode 3/NS3472)"));
  frame.rows.push_back(FormRow::option("No", "oclassno"));
  return frame;
}

profiles::ProfileForm commonForm(const ProfileTypeRow& type, const char* dialogName) {
  profiles::ProfileForm form;
  form.name = dialogName;
  form.caption = type.dialogCaption;
  form.catalogueList = type.catalogue.has_value();
  return form;
}

// The girder program's dialog names: "girder" or "stiff" before the stiffener program's suffix.
std::string dialogName(const char* prefix, const ProfileTypeRow& type) {
  const std::string own = type.dialog;  // "stiffl", "stiffhp", ...
  return prefix + own.substr(std::string("stiff").size());
}

}  // namespace

std::optional<profiles::ProfileForm> GirderProfileForm(int girderType) {
  if (girderType < 0 || girderType >= kGirderTypes) return std::nullopt;
  const ProfileTypeRow* type = stiffener::FindProfileType(girderType);
  if (!type) return std::nullopt;
  profiles::ProfileForm form = commonForm(*type, dialogName("girder", *type).c_str());
  form.sketch = [girderType](platform::DrawTarget& target, double x0, double y0) {
    DrawGirderProfileSketch(target, girderType, x0, y0);
  };
  form.outerCaption = "Girder data ";
  form.outerCaptionBold = true;
  form.frames = {girderFrame(*type), effectivePlateFrame(*type), classFrame(*type)};
  if (angleOrTee(type->shape)) form.frames.push_back(webClassFrame(*type));
  return form;
}

std::optional<profiles::ProfileForm> StiffenerProfileForm(int stiffenerType) {
  const ProfileTypeRow* type = stiffener::FindProfileType(stiffenerType);
  if (!type) return std::nullopt;
  profiles::ProfileForm form = commonForm(*type, type->dialog);
  form.sketch = [stiffenerType](platform::DrawTarget& target, double x0, double y0) {
    DrawStiffenerProfileSketch(target, stiffenerType, x0, y0);
  };
  form.layout = profiles::ProfileDialogLayout::Slim;
  // The L, T and flat-bar catalogue dialogs caption their frame without "data".
  const bool plainCaption = type->catalogue && type->shape != SectionShape::BulbFlat;
  form.outerCaption = plainCaption ? "Stiffener " : "Stiffener data ";
  FormFrame dims{"", "", 0, 0, 1, {}};
  addDimensionRows(dims, *type, "c=", "r=");
  FormFrame area{"", "", 0, 1, 1, {}};
  area.rows = {FormRow::value("As =", "sta", "mm2"), FormRow::value("Is =", "stiy", "mm4"),
               FormRow::note(kStiffenerInertiaNote, "iis")};
  form.frames = {dims, area};
  return form;
}

std::vector<profiles::DimensionBox> DimensionBoxesOf(int profileType) {
  const ProfileTypeRow* type = stiffener::FindProfileType(profileType);
  if (!type) return {};
  const auto kind = boxesOf(*type);
  return kind ? profiles::DimensionBoxes(*kind) : std::vector<profiles::DimensionBox>{};
}

}  // namespace girder
