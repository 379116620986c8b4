#pragma once
// What the main windows of the two plate programs (fenra1 and the free-edge plate program) do
// alike: the frames and panels of the same names, laid out by fractions of the outer size on
// every activation and on every resize; the activation steps; program dialogs run modally; the
// menu items by object name; the guarded recalculation, with the box being edited committed
// before a command reads the case; Enter in the grade list moving on to E; and closing the window
// ending the program. Each program builds its own boxes and menus and gives its own check.
//
// The window owns no case and reaches the platform through the program's ports, so tests build it
// with recording fakes and a temporary program folder.

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/number_parse.h"
#include "platform/core/ports/program_ports.h"
#include "platform/qt/qt_view_port.h"
#include "plate/shared/frame_layout.h"
#include "stiffener/app/common/recalculation_guard.h"

class QAction;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QMenu;

namespace platform {
class NumericField;
class PictureBox;
class TextField;
}  // namespace platform

namespace plate {

class PlateMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  ~PlateMainWindow() override;

  // Shows the window and runs its activation, as the program does after start-up.
  void showAndActivate();
  // Activation: the frames by fractions of the outer size, the two panels in them, then every
  // activation step added (the recent-file menu).
  void activate();
  void addActivationStep(std::function<void()> step);
  // Runs a program dialog modally through the ModalRunner, then activates the window.
  int runProgramDialog(QDialog& dialog);

  // The check and its results. A recalculation asked for inside one runs once after it, not
  // inside it.
  void recalculate();
  // Runs the leaving steps of the box being edited and recalculates when an input was stored
  // after the last calculation, so a command that reads the case sees what the window shows.
  void commitPendingInput();
  bool inputNewerThanResults() const { return inputNewerThanResults_; }

  // A menu item or menu by its object name ("mnuopen", "mnurecentfile1", "mnufile"). An unknown
  // name throws platform::UnknownControlError.
  QAction* menuAction(const QString& name) const;
  QMenu* menu(const QString& name) const;

  platform::QtViewPort& view() { return *view_; }
  const platform::ProgramPorts& ports() const { return ports_; }
  const QString& appFolder() const { return appFolder_; }
  const FrameSizes& frameSizes() const { return frameSizes_; }
  // Recalculations run since the window was built.
  long calculationCount() const { return calculationCount_; }

 protected:
  PlateMainWindow(platform::ProgramPorts ports, QString appFolder, QWidget* parent);

  // One pass of the program's check and the display of its results.
  virtual void calculate() = 0;
  // The probe label shows the system's text of 1.1 (the formatter's, "1.1" without one), which is
  // then compared with "1.1".
  int detectDecimalSeparator(const platform::SystemDecimalFormatter& formatOnePointOne);
  // The two text boxes store the project name and the identification and move on, the
  // identification to the grade list.
  void configureTextBoxes(std::string& project, std::string& ident);

  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  platform::ProgramPorts ports_;
  QString appFolder_;
  // Made by the program's window once its controls are built: it maps them by name.
  std::unique_ptr<platform::QtViewPort> view_;
  // Set once start-up has shown the first results; from then on a resize lays the frames out.
  bool started_ = false;
  bool inputNewerThanResults_ = false;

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

  std::vector<std::function<void()>> activationSteps_;
  FrameSizes frameSizes_;
  stiffener::common::RecalculationGuard recalculation_;
  long calculationCount_ = 0;
};

}  // namespace plate
