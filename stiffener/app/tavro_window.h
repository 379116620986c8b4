#pragma once
// The main window of tavro: the general inputs, the geometry and stress boxes with their panel
// sketches, the continuous/sniped tab, the two output frames and the menu bar. It owns no case:
// it shows and edits the session's case and reaches the platform through the program's ports,
// so tests build it with recording fakes and a temporary program folder.
//
// Other parts of the program connect their commands to the menu items (menuAction), run their
// dialogs through runProgramDialog (which activates the window again when the dialog closes),
// and commit the box being edited before they read the case (commitPendingInput).

#include <QString>

#include <vector>

#include "platform/core/ports/program_ports.h"
#include "programs/common/program_window.h"
#include "stiffener/app/tavro_procedures.h"
#include "stiffener/engine/stiffener_session.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace platform {
class InputBox;
class NumericField;
class PictureBox;
class TextField;
}  // namespace platform

namespace tavro {

struct EndConditionPageSpec;

// The four whole numbers that each activation computes from the window's outer size.
struct LayoutValues {
  int InputFrameWidth = 0;     // W x 0.4: width of fr1
  int UpperFrameHeight = 0;    // H x 0.65: height of fr1 and fr2
  int GeometryFrameWidth = 0;  // W x 0.56: width of fr2
  int OutputFrameTop = 0;      // H x 0.65: top of fr4 and fr5
};

class TavroWindow : public stiffener::common::ProgramWindow {
  Q_OBJECT

 public:
  TavroWindow(platform::ProgramPorts ports, stiffener::StiffenerSession& session, QString appFolder,
              TavroProcedures procedures = DefaultTavroProcedures(), QWidget* parent = nullptr);
  ~TavroWindow() override;

  // Start-up: size and centre, the case defaults, grade tables, default profile, first results,
  // the boxes, the caption and the catalogues. False when a data file could not be read; its
  // message has been shown and the program cannot go on.
  bool startUp();
  // Shows the window and runs its activation, as the program does after start-up.
  void showAndActivate();
  // Activation: the frames by fractions of the outer size, the definition picture and the probe
  // box hidden, then every activation step added (the recent-file menu).
  void activate() override;

  // The case into the window: texts, tab, options, enabled states, the z* frame.
  void showProject();
  // The same for a batch entry, whose own check follows: the tab and option handlers set their
  // flags and boxes but do not recalculate, since the window's full run would move an lv1 or lv2
  // outside its range into it (with its message) and the entry would be checked with that.
  void showBatchEntry();
  // The recalculation of every input change, none while a batch entry is shown.
  void recalculate() override;
  // "TAVRO: " followed by CurrentFile.
  void updateCaption();
  // Clears the sketch box and draws it again from the case.
  void refreshLoadSketch();
  void refreshPlanSketch();

  stiffener::StiffenerSession& session() { return session_; }
  const LayoutValues& layoutValues() const { return layout_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building the window (one file each).
  void buildWindow();
  void buildMenus();
  QWidget* buildGeneralInput();
  // The two pages of the end-condition tab are one builder and a table.
  struct EndConditionPage {
    QWidget* page = nullptr;
    QRadioButton* yes = nullptr;
    QRadioButton* no = nullptr;
    QPushButton* definition = nullptr;
    std::vector<platform::NumericField*> boxes;
  };
  EndConditionPage buildEndConditionPage(const EndConditionPageSpec& spec);
  QWidget* buildContinuousPage();
  QWidget* buildSnipedPage();
  void buildGeometryAndStresses();
  void buildOutputFrames();
  void buildDefinitionPicture();
  void configureBoxes();
  void connectOptions();
  void setFocusOrder();

  // Handlers of the options, the tab and the z* buttons.
  void optcontyesClick();
  void optcontnoClick();
  void optsnipedyesClick();
  void optsnipednoClick();
  void opplastyesClick();
  void opplastnoClick();
  void sstabcontClick();
  void showDefinitionPicture();

  void placeGeneralPanel();
  void placeGeometryPanel();

  stiffener::StiffenerSession& session_;
  TavroProcedures procedures_;
  LayoutValues layout_;

  bool showingBatchEntry_ = false;

  // Frames and panels.
  QWidget* central_ = nullptr;
  QGroupBox* fr1_ = nullptr;
  QGroupBox* fr2_ = nullptr;
  QGroupBox* fr4_ = nullptr;
  QGroupBox* fr5_ = nullptr;
  QGroupBox* fr21_ = nullptr;
  QGroupBox* fr22_ = nullptr;
  QGroupBox* frz_ = nullptr;
  platform::PictureBox* pic1_ = nullptr;
  platform::PictureBox* pic2_ = nullptr;
  platform::PictureBox* Pic21_ = nullptr;
  platform::PictureBox* pic22_ = nullptr;
  QLabel* picsnco_ = nullptr;
  QLineEdit* Test_ = nullptr;
  QTabWidget* sstabcont_ = nullptr;

  // Options and buttons.
  QRadioButton* optcontyes_ = nullptr;
  QRadioButton* optcontno_ = nullptr;
  QRadioButton* optsnipedyes_ = nullptr;
  QRadioButton* optsnipedno_ = nullptr;
  QRadioButton* opplastyes_ = nullptr;
  QRadioButton* opplastno_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;

  // Boxes.
  platform::TextField* iproj_ = nullptr;
  platform::TextField* iident_ = nullptr;
  platform::NumericField* ilkc_ = nullptr;
  platform::NumericField* imcf_ = nullptr;
  platform::NumericField* imcs_ = nullptr;
  platform::NumericField* ilks_ = nullptr;
  platform::NumericField* imsf_ = nullptr;
  platform::NumericField* il_ = nullptr;
  platform::NumericField* ilg_ = nullptr;
  platform::NumericField* it_ = nullptr;
  platform::NumericField* is1_ = nullptr;
  platform::NumericField* is2_ = nullptr;
  platform::NumericField* ilv1_ = nullptr;
  platform::NumericField* ilv2_ = nullptr;
  platform::NumericField* ilt_ = nullptr;
  platform::NumericField* isigx1_ = nullptr;
  platform::NumericField* isigx2_ = nullptr;
  platform::NumericField* isigy1_ = nullptr;
  platform::NumericField* isigy3_ = nullptr;
  platform::NumericField* itau1_ = nullptr;
  platform::NumericField* ip1_ = nullptr;
};

}  // namespace tavro
