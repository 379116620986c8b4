#pragma once
// The main window of fenra1: the general input with the material frame, the geometry and stress
// frames with the load sketch, the output frame and the menu bar. It owns no case: it shows and
// edits the session's case; what it does as a plate program's window (layout, activation, the
// guarded recalculation, menu items by name) it shares with the free-edge plate program.
//
// Other parts of the program connect their commands to the menu items (menuAction), run their
// dialogs through runProgramDialog (which activates the window again when the dialog closes),
// and commit the box being edited before they read the case (commitPendingInput).

#include <QString>

#include "platform/core/ports/program_ports.h"
#include "plate/app/fenra1_procedures.h"
#include "plate/engine/plate_session.h"
#include "plate/window/plate_main_window.h"

namespace platform {
class NumericField;
}  // namespace platform

namespace fenra1 {

class Fenra1Window : public plate::PlateMainWindow {
  Q_OBJECT

 public:
  Fenra1Window(platform::ProgramPorts ports, plate::PlateSession& session, QString appFolder,
               Fenra1Procedures procedures = DefaultFenra1Procedures(), QWidget* parent = nullptr);
  ~Fenra1Window() override;

  // Start-up: size and centre, the decimal separator, the defaults, the grade table, the grade's
  // fy, the grade list, the boxes, the first results and the caption. False when matpl.dat could
  // not be found; its message has been shown and the program cannot go on.
  bool startUp();
  // The inputs into their boxes (not fy and the grade list: showMaterial does those).
  void showProject();
  // The grade list, fy, and the fy box open only for the user-defined grade.
  void showMaterial();
  // "FENRA1: " followed by CurrentFile.
  void updateCaption();
  // Clears the sketch box and draws it again from the case.
  void refreshLoadSketch();

  plate::PlateSession& session() { return session_; }

 private:
  // Building the window (one file each).
  void buildWindow();
  QWidget* buildGeneralInput();
  void buildGeometryAndStresses();
  void buildOutputFrame();
  void buildMenus();
  void configureBoxes();
  void setFocusOrder();

  // A choice in the grade list.
  void cbofyClick(int index);
  // The recalculation of every input change.
  void calculate() override;

  plate::PlateSession& session_;
  Fenra1Procedures procedures_;
  platform::NumericField* ify_ = nullptr;
  platform::NumericField* ia_ = nullptr;
  platform::NumericField* isigx2_ = nullptr;
  platform::NumericField* isigy1_ = nullptr;
  platform::NumericField* isigy3_ = nullptr;
  platform::NumericField* itau_ = nullptr;
  platform::NumericField* ip_ = nullptr;
};

}  // namespace fenra1
