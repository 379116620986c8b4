#include "stiffener/profiles/dialog/stiffener_profile_dialog.h"

#include <exception>
#include <string>

#include <QPushButton>
#include <QWidget>

#include "platform/qt/numeric_field.h"
#include "stiffener/engine/calculate.h"
#include "stiffener/profiles/dialog/dimension_ok_check.h"
#include "stiffener/profiles/dialog/profile_dialog.h"
#include "stiffener/profiles/dialog/stiffener_profile_forms.h"
#include "stiffener/profiles/dialog/stiffener_profile_steps.h"

namespace stiffener {

namespace {

// Ties each dimension box to its case field, its limit and the box Enter moves to; leaving a
// box applies the typed dimensions at once.
void configureBoxes(profiles::ProfileDialog& dialog, const std::vector<profiles::DimensionBox>& boxes,
                    StiffenerSession& session, platform::Notifier& notifier, int profileType) {
  const profiles::DimensionField field = StiffenerDimensionField(session.record);
  const platform::NumericFieldContext context{&notifier, [&session] { return session.DecimalSeparatorFlag; }};
  QWidget* previous = nullptr;
  for (const profiles::DimensionBox& box : boxes) {
    auto* numberBox = qobject_cast<platform::NumericField*>(dialog.box(box.name));
    if (!numberBox) continue;
    double& stored = field(box.dimension);
    platform::NumericFieldSettings settings;
    settings.field = platform::bindDouble(stored, box.pattern);
    settings.firstRejection = [box, &stored](platform::FieldEvent) -> std::optional<std::string> {
      if (profiles::BelowLimit(box, static_cast<float>(stored))) return box.message;
      return std::nullopt;
    };
    settings.next = [&dialog, next = box.next]() -> QWidget* { return dialog.box(next); };
    settings.leavingSteps = [&session, &dialog, profileType](bool) {
      ApplyTypedDimensions(session, dialog.view(), profileType);
    };
    numberBox->configure(context, std::move(settings));
    // Tab order: the boxes in table order, then the OK button.
    if (previous) QWidget::setTabOrder(previous, numberBox);
    previous = numberBox;
  }
  if (previous) QWidget::setTabOrder(previous, dialog.okButton());
}

void reportFailure(platform::Notifier& notifier, const std::exception& e) { notifier.show(e.what()); }

}  // namespace

int RunStiffenerProfileDialog(StiffenerSession& session, platform::Notifier& notifier,
                              platform::ModalRunner& runner, QWidget* mainWindow) {
  const int profileType = session.record.ProfileType;
  const auto form = StiffenerProfileForm(profileType);
  if (!form) return QDialog::Rejected;

  profiles::ProfileDialog dialog(*form, mainWindow);
  const std::vector<profiles::DimensionBox> boxes = StiffenerDimensionBoxes(profileType);
  configureBoxes(dialog, boxes, session, notifier, profileType);

  dialog.onListPicked = [&](int index) {
    try {
      PickCatalogueRow(session, dialog.view(), profileType, index);
    } catch (const std::exception& e) {
      reportFailure(notifier, e);
    }
  };
  dialog.onOk = [&] {
    // The check's own focus moves are not the user leaving a box: OK neither reapplies the
    // profile nor refreshes the properties.
    const platform::InputBox::SuppressLeaving hold;
    try {
      if (!boxes.empty() &&
          profiles::CheckDimensionBoxes(dialog.view(), notifier, boxes, StiffenerDimensionField(session.record),
                                        session.DecimalSeparatorFlag) == profiles::OkCheck::TextNotANumber)
        return;
      dialog.accept();
      Calculate(session);
    } catch (const std::exception& e) {
      reportFailure(notifier, e);
    }
  };

  if (mainWindow) dialog.centreOver(*mainWindow);
  try {
    LoadProfileDialog(session, dialog.view(), notifier, profileType);
  } catch (const std::exception& e) {
    reportFailure(notifier, e);
  }
  // The first box of the tab order has the focus when the dialog opens.
  if (!boxes.empty()) {
    const platform::InputBox::SuppressLeaving hold;
    if (QWidget* first = dialog.box(boxes.front().name)) first->setFocus(Qt::OtherFocusReason);
  }
  return runner.run(dialog);
}

}  // namespace stiffener
