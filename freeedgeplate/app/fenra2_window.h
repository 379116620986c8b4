#pragma once
// The main window FENRA2 of the free-edge plate program: the general inputs with the grade list,
// the geometry and stress boxes beside the load sketch, the output table and the menu bar. It
// owns no case: it shows and edits the session's case; what it does as a plate program's window
// (layout, activation, the guarded recalculation, menu items by name) it shares with fenra1.
//
// The commands (file, print, help, launcher) connect to the menu items by name (menuAction) and
// commit the box being edited before they read the case (commitPendingInput).

#include <QString>

#include <string>

#include "freeedgeplate/app/fenra2_procedures.h"
#include "freeedgeplate/app/fenra2_session.h"
#include "platform/core/ports/program_ports.h"
#include "plate/window/plate_main_window.h"

namespace platform {
class NumericField;
}  // namespace platform

namespace fenra2 {

class Fenra2Window : public plate::PlateMainWindow {
  Q_OBJECT

 public:
  Fenra2Window(platform::ProgramPorts ports, Fenra2Session& session, QString appFolder,
               Fenra2Procedures procedures = DefaultFenra2Procedures(), QWidget* parent = nullptr);

  // Start-up: size and centre, the decimal separator, the case defaults and the report grid, the
  // grade table with the first grade applied, the boxes, the first results and the caption.
  // False when matpl.dat could not be read; its message has been shown.
  bool startUp();
  // The case inputs into their boxes (not the grade list and fy: showGrades does those).
  void showProject();
  // The grade list and fy from the case, with the fy box enabled for the user-defined grade only.
  void showGrades();
  // "FENRA2: " followed by CurrentFile.
  void updateCaption();
  // The name of the case's grade as the grade list shows it.
  std::string gradeName() const;

  Fenra2Session& session() { return session_; }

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
  void calculate() override;

  Fenra2Session& session_;
  Fenra2Procedures procedures_;
  platform::NumericField* ifyk_ = nullptr;
};

}  // namespace fenra2
