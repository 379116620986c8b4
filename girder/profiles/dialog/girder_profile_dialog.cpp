#include "girder/profiles/dialog/girder_profile_dialog.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "girder/engine/girder_profile.h"
#include "girder/engine/stiffener_profile.h"
#include "girder/profiles/dialog/girder_profile_forms.h"
#include "girder/profiles/steps/profile_dialog_steps.h"
#include "platform/core/number_format.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/picture_box.h"
#include "stiffener/engine/profile_type.h"
#include "stiffener/profiles/dialog/dimension_ok_check.h"
#include "stiffener/profiles/dialog/profile_dialog.h"

namespace girder {

namespace {

namespace code = stiffener::profile_type;
using profiles::Dimension;

// The case field behind a dimension box: the girder's dimensions are double fields, the
// stiffener's flange thickness a single-precision one.
platform::FieldBinding bindDimension(GirderCase& c, DialogMember member, Dimension d, const std::string& pattern) {
  if (member == DialogMember::Girder) {
    GirderSection& g = c.girder;
    double& field = d == Dimension::H ? g.H : d == Dimension::B ? g.B : d == Dimension::tw ? g.tw : g.tf;
    return platform::bindDouble(field, pattern);
  }
  StiffenerSection& s = c.stiffener;
  if (d == Dimension::tf) return platform::bindFloat(s.tf, pattern);
  double& field = d == Dimension::H ? s.H : d == Dimension::B ? s.B : s.tw;
  return platform::bindDouble(field, pattern);
}

double dimensionValue(const GirderCase& c, DialogMember member, Dimension d) {
  if (member == DialogMember::Girder) {
    const GirderSection& g = c.girder;
    return d == Dimension::H ? g.H : d == Dimension::B ? g.B : d == Dimension::tw ? g.tw : g.tf;
  }
  const StiffenerSection& s = c.stiffener;
  return d == Dimension::H ? s.H : d == Dimension::B ? s.B : d == Dimension::tw ? s.tw : s.tf;
}

profiles::DimensionStore dimensionStore(GirderCase& c, DialogMember member) {
  return {[&c, member](Dimension d, float value) { bindDimension(c, member, d, "").store(value); },
          [&c, member](Dimension d, const std::string& pattern, char separator) {
            return bindDimension(c, member, d, pattern).shown(separator);
          }};
}

bool sectionIsCurrent(const GirderCase& c, DialogMember member) {
  return member == DialogMember::Girder ? SectionIsCurrent(c.girder, c.girderType)
                                        : SectionIsCurrent(c.stiffener, c.stiffenerType);
}

void reportFailure(platform::Notifier& notifier, const std::exception& e) { notifier.show(e.what()); }

// Ties each dimension box to its case field, its limit and the box Enter moves to; leaving a box
// applies the typed dimensions at once. Tab order: the boxes in table order, then OK.
void configureBoxes(profiles::ProfileDialog& dialog, const std::vector<profiles::DimensionBox>& boxes,
                    const GirderDialogHost& host, const ProfileDialogContext& context) {
  GirderSession& session = host.session;
  const platform::NumericFieldContext fieldContext{&host.notifier,
                                                   [&session] { return session.DecimalSeparatorFlag; }};
  QWidget* previous = nullptr;
  for (const profiles::DimensionBox& box : boxes) {
    auto* numberBox = qobject_cast<platform::NumericField*>(dialog.box(box.name));
    if (!numberBox) continue;
    platform::NumericFieldSettings settings;
    settings.field = bindDimension(session.record, context.member, box.dimension, box.pattern);
    settings.firstRejection = [box, &session, member = context.member](platform::FieldEvent) -> std::optional<std::string> {
      const double stored = dimensionValue(session.record, member, box.dimension);
      if (profiles::BelowLimit(box, static_cast<float>(stored))) return box.message;
      return std::nullopt;
    };
    settings.next = [&dialog, next = box.next]() -> QWidget* { return dialog.box(next); };
    settings.leavingSteps = [&context](bool) { ApplyTypedDimensions(context); };
    numberBox->configure(fieldContext, std::move(settings));
    if (previous) QWidget::setTabOrder(previous, numberBox);
    previous = numberBox;
  }
  if (previous) QWidget::setTabOrder(previous, dialog.okButton());
}

// The web-in-section-class-4 options: choosing one (by a click, or from code when the dimensions
// are shown) sets the flag and recalculates.
void connectWebClassOptions(profiles::ProfileDialog& dialog, const GirderDialogHost& host,
                            const ProfileDialogContext& context) {
  const std::pair<const char*, std::int16_t> options[] = {{"oclassyes", 0}, {"oclassno", 1}};
  for (auto [name, flag] : options) {
    auto* option = dialog.findChild<QRadioButton*>(QString::fromLatin1(name));
    if (!option) continue;
    QObject::connect(option, &QRadioButton::toggled, &dialog, [&host, &context, flag = flag](bool on) {
      if (!on) return;
      try {
        ChooseWebClass4(context, flag);
      } catch (const std::exception& e) {
        reportFailure(host.notifier, e);
      }
    });
  }
}

// The girder dialogs show each value on white, right-aligned, and the class numbers centred.
// Only the value labels carry a name; captions, units, headings and notes have none.
void styleGirderValueLabels(profiles::ProfileDialog& dialog) {
  for (QLabel* label : dialog.outerFrame()->findChildren<QLabel*>()) {
    const QString name = label->objectName();
    if (name.isEmpty()) continue;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    const bool classNumber = name.startsWith(QLatin1String("webclass")) || name == QLatin1String("flangeclass1");
    if (classNumber) label->setAlignment(Qt::AlignCenter);
  }
}

// Where the focus is when the dialog opens, and the tab order of list and OK.
void placeFocus(profiles::ProfileDialog& dialog, const std::vector<profiles::DimensionBox>& boxes,
                DialogMember member, int type) {
  const platform::InputBox::SuppressLeaving hold;
  QWidget* first = nullptr;
  if (QComboBox* list = dialog.catalogueList()) {
    // The girder's flat-bar dialog has its list after OK in the tab order.
    const bool okFirst = member == DialogMember::Girder && type == code::FlatBarTable;
    if (okFirst) {
      QWidget::setTabOrder(dialog.okButton(), list);
      first = dialog.okButton();
    } else {
      QWidget::setTabOrder(list, dialog.okButton());
      first = list;
    }
  } else if (!boxes.empty()) {
    first = dialog.box(boxes.front().name);
    // The stiffener's built-up T and I dialogs have their sketch first in the tab order.
    if (member == DialogMember::Stiffener && (type == code::TBuiltUp || type == code::IBuiltUp) && first) {
      platform::PictureBox* sketch = dialog.sketchBox();
      sketch->setFocusPolicy(Qt::TabFocus);
      QWidget::setTabOrder(sketch, first);
      first = sketch;
    }
  }
  if (first) first->setFocus(Qt::OtherFocusReason);
}

int runDialog(const GirderDialogHost& host, DialogMember member, const std::optional<profiles::ProfileForm>& form) {
  if (!form) return QDialog::Rejected;
  GirderSession& session = host.session;
  platform::Notifier& notifier = host.notifier;

  profiles::ProfileDialog dialog(*form, host.mainWindow);
  // A profile applied after the last recalculation leaves the main window's results behind the
  // case (and the stiffener's selection leaves its strip centroid where the girder's neutral
  // axis belongs); a dialog closed in that state recalculates once, so that nothing printed or
  // saved later mixes the new profile with the old results.
  bool profileNewerThanResults = false;
  const ProfileDialogContext context{
      session, dialog.view(), notifier, member,
      [&session, member, &profileNewerThanResults] {
        profileNewerThanResults = true;
        if (member == DialogMember::Girder)
          SelectGirderProfile(session, session.record.girderType);
        else
          SelectStiffenerProfile(session, session.record.stiffenerType);
      },
      [&host, &profileNewerThanResults] {
        profileNewerThanResults = false;
        host.recalculate();
      }};
  const int type = context.type();
  const std::vector<profiles::DimensionBox> boxes = DimensionBoxesOf(type);
  if (member == DialogMember::Girder) styleGirderValueLabels(dialog);
  configureBoxes(dialog, boxes, host, context);
  connectWebClassOptions(dialog, host, context);

  dialog.onListPicked = [&](int index) {
    try {
      PickCatalogueRow(context, index);
    } catch (const std::exception& e) {
      reportFailure(notifier, e);
    }
  };
  dialog.onOk = [&] {
    // The check's own focus moves are not the user leaving a box: OK neither applies the
    // profile nor refreshes the values.
    const platform::InputBox::SuppressLeaving hold;
    try {
      if (!boxes.empty() &&
          profiles::CheckDimensionBoxes(dialog.view(), notifier, boxes, dimensionStore(session.record, member),
                                        session.DecimalSeparatorFlag) == profiles::OkCheck::TextNotANumber)
        return;
      dialog.accept();
      // OK reads every box once more: dimensions it changed get their section before the check.
      if (!sectionIsCurrent(session.record, member)) context.selectProfile();
      context.recalculate();
    } catch (const std::exception& e) {
      reportFailure(notifier, e);
    }
  };

  if (host.mainWindow) dialog.centreOver(*host.mainWindow);
  try {
    LoadProfileDialog(context);
  } catch (const std::exception& e) {
    reportFailure(notifier, e);
  }
  placeFocus(dialog, boxes, member, type);
  const int result = host.runModal ? host.runModal(dialog) : QDialog::Rejected;
  if (profileNewerThanResults) context.recalculate();
  return result;
}

}  // namespace

int RunGirderProfileDialog(const GirderDialogHost& host) {
  return runDialog(host, DialogMember::Girder, GirderProfileForm(host.session.record.girderType));
}

int RunStiffenerProfileDialog(const GirderDialogHost& host) {
  return runDialog(host, DialogMember::Stiffener, StiffenerProfileForm(host.session.record.stiffenerType));
}

}  // namespace girder
