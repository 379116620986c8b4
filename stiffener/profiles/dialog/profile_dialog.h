#pragma once
// ProfileDialog: one modal dialog built from a ProfileForm. The upper band holds the sketch box
// `pic1` and, on its right, the OK button `Command1` and (catalogue dialogs) the list `cbo`; below
// it the outer frame `fr21` holds the form's frames of value rows (in the slim layout on the
// borderless panel `pic2`). The
// dialog itself holds no data: the program's handlers, set by whoever opens it, write the case
// and the dialog's controls (through view()) on every event.

#include <functional>
#include <memory>
#include <string_view>

#include <QDialog>

#include "platform/core/ports/view_port.h"
#include "stiffener/profiles/dialog/profile_form.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace platform {
class PictureBox;
}

namespace profiles {

class ProfileDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ProfileDialog(const ProfileForm& form, QWidget* parent = nullptr);
  ~ProfileDialog() override;

  // The dialog's controls by object name.
  platform::ViewPort& view() { return *view_; }

  // A number box of the form; nullptr when the dialog has none of that name.
  QLineEdit* box(std::string_view name) const;
  QComboBox* catalogueList() const { return list_; }  // nullptr in the built-up dialogs
  QPushButton* okButton() const { return ok_; }
  platform::PictureBox* sketchBox() const { return sketch_; }
  QWidget* outerFrame() const { return outer_; }

  // Places the dialog centred over the window, outer frame over outer frame; not kept inside the
  // screen.
  void centreOver(const QWidget& window);

  // The user picked a list entry (also the one already shown).
  std::function<void(int index)> onListPicked;
  // The OK button. The handler closes the dialog when it is done (accept()).
  std::function<void()> onOk;

 private:
  QComboBox* list_ = nullptr;
  QPushButton* ok_ = nullptr;
  platform::PictureBox* sketch_ = nullptr;
  QWidget* outer_ = nullptr;
  std::unique_ptr<platform::ViewPort> view_;
};

}  // namespace profiles
