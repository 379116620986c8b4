#pragma once
// What the main windows of the two plate programs (fenra1 and the free-edge plate program) do
// alike beside what every program's main window does (ProgramWindow): the frames and panels of
// the same names, laid out by fractions of the outer size on every activation and on every
// resize; the project and identification boxes; Enter in the grade list moving on to E. Each
// program builds its own boxes and menus and gives its own check.
//
// The window owns no case and reaches the platform through the program's ports, so tests build it
// with recording fakes and a temporary program folder.

#include <QString>

#include <string>

#include "platform/core/ports/program_ports.h"
#include "plate/window/frame_layout.h"
#include "programs/common/program_window.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace platform {
class NumericField;
class PictureBox;
class TextField;
}  // namespace platform

namespace plate {

class PlateMainWindow : public stiffener::common::ProgramWindow {
  Q_OBJECT

 public:
  ~PlateMainWindow() override;

  // Shows the window and runs its activation, as the program does after start-up.
  void showAndActivate();
  // Activation: the frames by fractions of the outer size, the two panels in them, then every
  // activation step added (the recent-file menu).
  void activate() override;
  // The check and its results, through the guarded recalculation.
  void recalculate() override;

  const FrameSizes& frameSizes() const { return frameSizes_; }

 protected:
  PlateMainWindow(platform::ProgramPorts ports, QString appFolder, QWidget* parent);

  // One pass of the program's check and the display of its results.
  virtual void calculate() = 0;
  // The start of start-up, with the system's decimal separator read through the "test" label.
  template <class Session>
  void startSession(Session& session, const platform::SystemDecimalFormatter& formatOnePointOne) {
    ProgramWindow::startSession(session, "test", formatOnePointOne);
  }
  // The two text boxes store the project name and the identification and move on, the
  // identification to the grade list.
  void configureTextBoxes(std::string& project, std::string& ident);

  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Set once start-up has shown the first results; from then on a resize lays the frames out.
  bool started_ = false;

  // The frames, panels and boxes both programs have, by their object names.
  QWidget* central_ = nullptr;
  QGroupBox* fr1_ = nullptr;
  QGroupBox* fr2_ = nullptr;
  QGroupBox* fr3_ = nullptr;
  QGroupBox* fr11_ = nullptr;
  QGroupBox* fr21_ = nullptr;
  QGroupBox* fr22_ = nullptr;
  platform::PictureBox* pic1_ = nullptr;
  platform::PictureBox* pic2_ = nullptr;
  platform::PictureBox* pic22_ = nullptr;
  QLabel* test_ = nullptr;

  platform::TextField* iproj_ = nullptr;
  platform::TextField* iident_ = nullptr;
  QComboBox* gradeList_ = nullptr;  // filters its own Enter: see eventFilter
  platform::NumericField* ie_ = nullptr;
  platform::NumericField* igm_ = nullptr;
  platform::NumericField* ib_ = nullptr;
  platform::NumericField* it_ = nullptr;
  platform::NumericField* isigx1_ = nullptr;

 private:
  void layOut();

  FrameSizes frameSizes_;
};

}  // namespace plate
