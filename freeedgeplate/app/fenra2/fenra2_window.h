#pragma once
// The main window FENRA2 of the free-edge plate program: the general inputs with the grade list,
// the geometry and stress boxes beside the load sketch, the output table and the menu bar. It
// owns no case: it shows and edits the session's case and reaches the platform through the
// program's ports, so tests build it with recording fakes and a temporary program folder.
//
// The commands (file, print, help, launcher) connect to the menu items by name (menuAction) and
// commit the box being edited before they read the case (commitPendingInput).

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "freeedgeplate/app/fenra2/fenra2_procedures.h"
#include "freeedgeplate/app/fenra2/fenra2_session.h"
#include "plate/shared/frame_layout.h"
#include "platform/core/ports/program_ports.h"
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
class QtViewPort;
class TextField;
class ViewPort;
}  // namespace platform

namespace fenra2 {

class Fenra2Window : public QMainWindow {
  Q_OBJECT

 public:
  Fenra2Window(platform::ProgramPorts ports, Fenra2Session& session, QString appFolder,
               Fenra2Procedures procedures = DefaultFenra2Procedures(), QWidget* parent = nullptr);
  ~Fenra2Window() override;

  // Start-up: size and centre, the decimal separator, the case defaults and the report grid, the
  // grade table with the first grade applied, the boxes, the first results and the caption.
  // False when matpl.dat could not be read; its message has been shown.
  bool startUp();
  // Shows the window and runs its activation, as the program does after start-up.
  void showAndActivate();
  // Activation: the frames by fractions of the outer size and the two panels inside them (the
  // plate programs' shared layout), then every activation step added (the recent-file menu).
  void activate();
  void addActivationStep(std::function<void()> step);
  // Runs a program dialog modally through the ModalRunner, then activates the window.
  int runProgramDialog(QDialog& dialog);

  // The case inputs into their boxes (not the grade list and fy: showGrades does those).
  void showProject();
  // The grade list and fy from the case, with the fy box enabled for the user-defined grade only.
  void showGrades();
  // The check and its results. A recalculation asked for inside one runs once after it.
  void recalculate();
  // Runs the leaving steps of the box being edited and recalculates when an input was stored
  // after the last calculation, so a command that reads the case sees what the window shows.
  void commitPendingInput();
  bool inputNewerThanResults() const { return inputNewerThanResults_; }
  // "FENRA2: " followed by CurrentFile.
  void updateCaption();
  // The name of the case's grade as the grade list shows it.
  std::string gradeName() const;

  QAction* menuAction(const QString& name) const;
  QMenu* menu(const QString& name) const;

  platform::ViewPort& view();
  Fenra2Session& session() { return session_; }
  const platform::ProgramPorts& ports() const { return ports_; }
  const QString& appFolder() const { return appFolder_; }
  const plate::FrameSizes& frameSizes() const { return sizes_; }
  long calculationCount() const { return calculationCount_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildWindow();
  void buildGeneralInput();
  void buildGeometryAndStresses();
  void buildOutput();
  void buildMenus();
  void configureBoxes();
  void setFocusOrder();

  // A grade chosen in the list.
  void cbofykClick(int index);
  void applyGradeForThickness();
  void showFyPlain();
  void layOut();
  int detectDecimalSeparator();

  platform::ProgramPorts ports_;
  Fenra2Session& session_;
  QString appFolder_;
  Fenra2Procedures procedures_;
  std::unique_ptr<platform::QtViewPort> view_;
  std::vector<std::function<void()>> activationSteps_;
  plate::FrameSizes sizes_;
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
  QComboBox* cbofyk_ = nullptr;
  platform::NumericField* ifyk_ = nullptr;
  platform::NumericField* ie_ = nullptr;
  platform::NumericField* igm_ = nullptr;
  platform::NumericField* ib_ = nullptr;
  platform::NumericField* it_ = nullptr;
  platform::NumericField* isigx1_ = nullptr;
};

}  // namespace fenra2
