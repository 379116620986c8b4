#pragma once
// The main window of fenra1: the general input with the material frame, the geometry and stress
// frames with the load sketch, the output frame and the menu bar. It owns no case: it shows and
// edits the session's case and reaches the platform through the program's ports, so tests build
// it with recording fakes and a temporary program folder.
//
// Other parts of the program connect their commands to the menu items (menuAction), run their
// dialogs through runProgramDialog (which activates the window again when the dialog closes),
// and commit the box being edited before they read the case (commitPendingInput).

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ports/program_ports.h"
#include "platform/qt/qt_view_port.h"
#include "plate/app/fenra1_procedures.h"
#include "plate/engine/plate_session.h"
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

namespace fenra1 {

class Fenra1Window : public QMainWindow {
  Q_OBJECT

 public:
  Fenra1Window(platform::ProgramPorts ports, plate::PlateSession& session, QString appFolder,
               Fenra1Procedures procedures = DefaultFenra1Procedures(), QWidget* parent = nullptr);
  ~Fenra1Window() override;

  // Start-up: size and centre, the decimal separator, the defaults, the grade table, the grade's
  // fy, the grade list, the boxes, the first results and the caption. False when matpl.dat could
  // not be found; its message has been shown and the program cannot go on.
  bool startUp();
  // Shows the window and runs its activation, as the program does after start-up.
  void showAndActivate();
  // Activation: the frames by fractions of the outer size, the panels in them, the probe label
  // hidden, then every activation step added (the recent-file menu).
  void activate();
  void addActivationStep(std::function<void()> step);
  // Runs a program dialog modally through the ModalRunner, then activates the window.
  int runProgramDialog(QDialog& dialog);

  // The inputs into their boxes (not fy and the grade list: showMaterial does those).
  void showProject();
  // The grade list, fy, and the fy box open only for the user-defined grade.
  void showMaterial();
  // The recalculation of every input change. A recalculation asked for inside one runs once
  // after it, not inside it.
  void recalculate();
  // Runs the leaving steps of the box being edited and recalculates when an input was stored
  // after the last calculation, so a command that reads the case sees what the window shows.
  void commitPendingInput();
  bool inputNewerThanResults() const { return inputNewerThanResults_; }
  // "FENRA1: " followed by CurrentFile.
  void updateCaption();
  // Clears the sketch box and draws it again from the case.
  void refreshLoadSketch();

  // A menu item or menu by its object name ("mnuopen", "mnurecentfile1", "mnufile"). An unknown
  // name throws platform::UnknownControlError.
  QAction* menuAction(const QString& name) const;
  QMenu* menu(const QString& name) const;

  platform::QtViewPort& view() { return *view_; }
  plate::PlateSession& session() { return session_; }
  const platform::ProgramPorts& ports() const { return ports_; }
  const QString& appFolder() const { return appFolder_; }
  const plate::FrameSizes& frameSizes() const { return frameSizes_; }
  // Recalculations run since the window was built.
  long calculationCount() const { return calculationCount_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building the window (one file each).
  void buildWindow();
  QWidget* buildGeneralInput();
  void buildGeometryAndStresses();
  void buildOutputFrame();
  void buildMenus();
  void configureBoxes();
  void setFocusOrder();
  void layOut();

  // The grade list: a choice, and Enter.
  void cbofyClick(int index);

  platform::ProgramPorts ports_;
  plate::PlateSession& session_;
  QString appFolder_;
  Fenra1Procedures procedures_;
  std::unique_ptr<platform::QtViewPort> view_;
  std::vector<std::function<void()>> activationSteps_;
  plate::FrameSizes frameSizes_;
  bool started_ = false;

  stiffener::common::RecalculationGuard recalculation_;
  bool inputNewerThanResults_ = false;
  long calculationCount_ = 0;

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
  QComboBox* cbofy_ = nullptr;
  platform::NumericField* ify_ = nullptr;
  platform::NumericField* ie_ = nullptr;
  platform::NumericField* igm_ = nullptr;
  platform::NumericField* ia_ = nullptr;
  platform::NumericField* ib_ = nullptr;
  platform::NumericField* it_ = nullptr;
  platform::NumericField* isigx1_ = nullptr;
  platform::NumericField* isigx2_ = nullptr;
  platform::NumericField* isigy1_ = nullptr;
  platform::NumericField* isigy3_ = nullptr;
  platform::NumericField* itau_ = nullptr;
  platform::NumericField* ip_ = nullptr;
};

}  // namespace fenra1
