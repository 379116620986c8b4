#include "stiffener/profiles/dialog/stiffener_profile_forms.h"

#include "stiffener/engine/profile_type.h"
#include "stiffener/profiles/sketches/section_sketches.h"

namespace stiffener {

namespace {

using profiles::FormFrame;
using profiles::FormRow;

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

bool hasFlange(SectionShape shape) {
  return shape == SectionShape::Angle || shape == SectionShape::Tee || shape == SectionShape::BulbFlat ||
         shape == SectionShape::IProfile;
}

// The dimension frame: the dimensions (boxes in the built-up dialogs, labels in the catalogue
// ones), then the gross properties of the stiffener alone.
FormFrame dimensionFrame(const ProfileTypeRow& type) {
  FormFrame frame{type.shape == SectionShape::BulbFlat ? "Frame5" : "Frame3", "Stiffener", 0, 0, 1, {}};
  const auto boxKind = boxesOf(type);
  if (boxKind) {
    for (const profiles::DimensionBox& box : profiles::DimensionBoxes(*boxKind))
      frame.rows.push_back(FormRow::numberBox(box.caption, box.name, "mm"));
    frame.rows.push_back(FormRow::separator());
  } else {
    frame.rows.push_back(FormRow::value("H =", "sth", "mm"));
    if (type.shape != SectionShape::FlatBar) frame.rows.push_back(FormRow::value("B =", "stb", "mm"));
    frame.rows.push_back(FormRow::value("tw =", "sttw", "mm"));
    if (hasFlange(type.shape)) frame.rows.push_back(FormRow::value("tf =", "sttf", "mm"));
    if (type.shape == SectionShape::BulbFlat) {
      frame.rows.push_back(FormRow::value("c =", "stc", "mm"));
      frame.rows.push_back(FormRow::value("r =", "strr", "mm"));
    }
  }
  frame.rows.push_back(FormRow::value("g =", "stg", "kg/m "));
  frame.rows.push_back(FormRow::value("Ax =", "sta", "mm2"));
  frame.rows.push_back(FormRow::value("Iy =", "stiy", "mm4"));
  if (hasFlange(type.shape))
    frame.rows.push_back(FormRow::value("Iz =", "stiz", type.shape == SectionShape::IProfile ? "mm4 one fl" : "mm4"));
  return frame;
}

FormFrame effectivePlateFrame(const ProfileTypeRow& type) {
  FormFrame frame{"Frame4",
                  type.shape == SectionShape::RectangularHollow ? "Stiffener including effective plate"
                                                                : "Stiffener incl effective plate",
                  0, 1, 1, {}};
  frame.rows = {FormRow::value("zp =", "zp", "mm (el)"), FormRow::value("zp =", "ez", "mm (pl)"),
                FormRow::value("Ae =", "ae", "mm2"),     FormRow::value("Ie =", "iy", "mm4"),
                FormRow::value("Wep =", "wep2", "mm3"),  FormRow::value("Wes =", "wes2", "mm3")};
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
  frame.rows.push_back(FormRow::heading("Axial force (N):"));
  frame.rows.push_back(FormRow::classValue("", "Webclass:", "webclassn"));
  return frame;
}

}  // namespace

std::optional<profiles::ProfileForm> StiffenerProfileForm(int profileType) {
  const ProfileTypeRow* type = FindProfileType(profileType);
  if (!type) return std::nullopt;
  profiles::ProfileForm form;
  form.name = type->dialog;
  form.caption = type->dialogCaption;
  form.sketch = [profileType](platform::DrawTarget& target, double x0, double y0) {
    DrawProfileSketch(target, profileType, x0, y0);
  };
  form.catalogueList = type->catalogue.has_value();
  // The flat-bar catalogue dialog is a little wider than its frames.
  if (type->shape == SectionShape::FlatBar && type->catalogue) form.widthOverFrame = 1.06;
  form.frames = {dimensionFrame(*type), effectivePlateFrame(*type), classFrame(*type)};
  return form;
}

std::vector<profiles::DimensionBox> StiffenerDimensionBoxes(int profileType) {
  const ProfileTypeRow* type = FindProfileType(profileType);
  if (!type) return {};
  const auto kind = boxesOf(*type);
  return kind ? profiles::DimensionBoxes(*kind) : std::vector<profiles::DimensionBox>{};
}

}  // namespace stiffener
