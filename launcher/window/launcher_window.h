#pragma once
// KALDUR_Norsok, the launcher's one window: a green panel (pic1) holding the title block (pic2)
// and five buttons. Each program button starts its program from the program folder and closes
// the window; Exit closes it without starting anything; Enter clicks the button that has the
// focus, or DURVA, the default button, when none has.
//
// The window reaches the platform only through its ports, so tests build it with a recording
// program starter and notifier and any screen.

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

#include "launcher/window/launcher_buttons.h"
#include "launcher/window/launcher_layout.h"
#include "platform/core/ports/program_ports.h"

class QScreen;
class QToolButton;

namespace launcher {

class TitleBlock;

// The metrics of a real screen: its rectangle and its pixel size from the logical dots per inch.
ScreenMetrics MetricsOf(const QScreen& screen);

class LauncherWindow : public QWidget {
 public:
  // `appFolder` is the folder the programs lie in; `screen` the screen the window opens on.
  LauncherWindow(platform::ProgramPorts ports, QString appFolder, ScreenMetrics screen, QWidget* parent = nullptr);

  // Shows the window, runs its activation and gives DURVA the focus.
  void showAndActivate();
  // Activation: size and centre the window, set the caption and place pic1.
  void activate();
  const ActivationLayout& activationLayout() const { return layout_; }

  // The absolute path of a program file in the program folder.
  std::string programPath(const char* program) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QToolButton* buildButton(const LauncherButton& row);
  void buttonClicked(const LauncherButton& row);
  // True when the program started; otherwise its failure has been reported.
  bool startProgram(const char* program);

  platform::ProgramPorts ports_;
  QString appFolder_;
  ScreenMetrics screen_;
  ActivationLayout layout_;
  QWidget* pic1_ = nullptr;
  TitleBlock* pic2_ = nullptr;
  std::vector<QToolButton*> buttons_;
  QToolButton* defaultButton_ = nullptr;
};

}  // namespace launcher
