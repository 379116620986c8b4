#pragma once
// The main window of durva: the general inputs with the continuous/sniped tab, the geometry,
// stress and local-force frames with the girder layout and load sketch, the output frame and the
// menu bar. It owns no case: it shows and edits the session's case and reaches the platform
// through the program's ports, so tests build it with recording fakes and a temporary program
// folder.
//
// Other parts of the program connect their commands to the menu items (menuAction), run their
// dialogs through runProgramDialog (which activates the window again when the dialog closes),
// and commit the box being edited before they read the case (commitPendingInput).

#include <QString>

#include <cstdint>
#include <vector>

#include "girder/app/durva_procedures.h"
#include "platform/core/ports/program_ports.h"
#include "programs/common/program_window.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace platform {
class NumericField;
class PictureBox;
class TextField;
}  // namespace platform

namespace durva {

using platform::TextField;
struct TabPageSpec;

// The four whole numbers that each activation computes from the window's outer size.
struct LayoutValues {
  int fr1Width = 0;   // W x 0.37
  int fr1Height = 0;  // H x 0.65
  int fr2Width = 0;   // W x 0.59
  int fr2Height = 0;  // H x 0.65
};

class DurvaWindow : public stiffener::common::ProgramWindow {
  Q_OBJECT

 public:
  DurvaWindow(platform::ProgramPorts ports, girder::GirderSession& session, QString appFolder,
              DurvaProcedures procedures = DefaultDurvaProcedures(), QWidget* parent = nullptr);
  ~DurvaWindow() override;

  // Start-up: size and centre, the case defaults, grade tables, catalogues, profiles and grades,
  // first results, the boxes, the caption. False when a data file could not be read; its message
  // has been shown and the program cannot go on.
  bool startUp();
  // Shows the window and runs its activation, as the program does after start-up.
  void showAndActivate();
  // Activation: the frames by fractions of the outer size, the hidden pictures and the probe box
  // hidden, then every activation step added (the recent-file menu).
  void activate() override;

  // The case into the window: texts, tab, options, enabled states, the boxes, the z* frame.
  void showProject();
  // The recalculation of every input change: the check of a batch listing's entry while a batch
  // run is set, else the window's check.
  void recalculate() override;
  // While set, the recalculations are a batch listing's: a failed entry is marked in the listing
  // and the error label instead of stopping the run with a message.
  void setBatchRun(bool on) { batchRun_ = on; }
  // "DURVA: " followed by CurrentFile.
  void updateCaption();
  // Clears the girder layout and load sketch and draws it again from the case.
  void refreshLoadSketch();

  girder::GirderSession& session() { return session_; }
  const DurvaProcedures& procedures() const { return procedures_; }
  const LayoutValues& layoutValues() const { return layout_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building the window (one file each).
  void buildWindow();
  void buildMenus();
  QWidget* buildGeneralInput();
  struct TabPage {
    QWidget* page = nullptr;
    QRadioButton* yes = nullptr;
    QRadioButton* no = nullptr;
    std::vector<platform::NumericField*> boxes;
  };
  TabPage buildTabPage(const TabPageSpec& spec);
  void buildGeometryAndLoads();
  void buildOutputFrame();
  void buildHiddenPictures();
  void configureBoxes();
  void connectOptions();
  void setFocusOrder();

  // Handlers of the options, the tab and the z* buttons.
  void optcontyesClick();
  void optcontnoClick();
  void optsnipedyesClick();
  void optsnipednoClick();
  void owidthyesClick();
  void owidthnoClick();
  void sstabcontClick();
  void zStarClick(std::int16_t optimize);
  void selectGirderProfile();

  // The hidden picture boxes: placed over the window when shown.
  void showTrippingBracketNote();
  void showTrippingBracketDistance();
  void showDefinitionPicture();
  void placePanels();
  void runCalculation();
  QPoint inCentral(QPoint fromOuterCorner) const;

  girder::GirderSession& session_;
  DurvaProcedures procedures_;
  LayoutValues layout_;

  bool batchRun_ = false;

  // Frames and panels.
  QWidget* central_ = nullptr;
  QGroupBox* fr1_ = nullptr;
  QGroupBox* fr2_ = nullptr;
  QGroupBox* fr4_ = nullptr;
  QGroupBox* fr21_ = nullptr;
  QGroupBox* fr22_ = nullptr;
  QGroupBox* fr23_ = nullptr;
  QGroupBox* fr31_ = nullptr;
  QGroupBox* frz_ = nullptr;
  platform::PictureBox* pic1_ = nullptr;
  platform::PictureBox* pic2_ = nullptr;
  platform::PictureBox* pic21_ = nullptr;
  QFrame* piclt_ = nullptr;
  QLabel* picgirder_ = nullptr;
  QLineEdit* inptest_ = nullptr;
  QTabWidget* sstabcont_ = nullptr;

  // Options and buttons.
  QRadioButton* owidthyes_ = nullptr;
  QRadioButton* owidthno_ = nullptr;
  QRadioButton* optcontyes_ = nullptr;
  QRadioButton* optcontno_ = nullptr;
  QRadioButton* optsnipedyes_ = nullptr;
  QRadioButton* optsnipedno_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QPushButton* glasses1_ = nullptr;

  // Boxes.
  TextField* iproj_ = nullptr;
  TextField* iident_ = nullptr;
  platform::NumericField* ilkc_ = nullptr;
  platform::NumericField* imcf_ = nullptr;
  platform::NumericField* imcs_ = nullptr;
  platform::NumericField* ilks_ = nullptr;
  platform::NumericField* imsf_ = nullptr;
  platform::NumericField* il1_ = nullptr;
  platform::NumericField* il2_ = nullptr;
  platform::NumericField* ilg_ = nullptr;
  platform::NumericField* ilt_ = nullptr;
  platform::NumericField* is1_ = nullptr;
  platform::NumericField* it_ = nullptr;
  platform::NumericField* ing_ = nullptr;
  platform::NumericField* isigx1_ = nullptr;
  platform::NumericField* isigx3_ = nullptr;
  platform::NumericField* isigy1_ = nullptr;
  platform::NumericField* itau1_ = nullptr;
  platform::NumericField* ip1_ = nullptr;
  platform::NumericField* im1_ = nullptr;
  platform::NumericField* im2_ = nullptr;
  platform::NumericField* iv1_ = nullptr;
};

}  // namespace durva
