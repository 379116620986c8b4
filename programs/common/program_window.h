#pragma once
// What every program's main window does alike besides building its panels: it holds
// the program's ports and folder and a view port over its own controls, runs the steps added to
// every activation, recalculates without running inside a recalculation, commits the box being
// edited before a command reads the case, finds its menu items by name, runs program dialogs
// modally and activates again after them, and ends the program when closed.
//
// Each window builds its controls, maps them (mapControls) and says what its activation and its
// recalculation do.

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/number_parse.h"
#include "platform/core/ports/program_ports.h"
#include "platform/qt/qt_view_port.h"
#include "programs/common/main_window_frame.h"
#include "programs/common/recalculation_guard.h"

class QAction;
class QCloseEvent;
class QDialog;
class QMenu;

namespace stiffener::common {

class ProgramWindow : public QMainWindow {
  Q_OBJECT

 public:
  ~ProgramWindow() override;

  // Activation: the frames placed by fractions of the outer size, then every activation step.
  virtual void activate() = 0;
  void addActivationStep(std::function<void()> step);
  // Runs a program dialog modally through the ModalRunner, then activates the window. Inside the
  // dialog every input is a user action of its own; what follows its closing belongs to the input
  // that closed it.
  int runProgramDialog(QDialog& dialog);

  // The recalculation of every input change. A recalculation asked for inside one runs once
  // after it, not inside it.
  virtual void recalculate() = 0;
  // Runs the leaving steps of the box being edited and recalculates when an input was stored
  // after the last calculation, so a command that reads the case sees what the window shows.
  // False when the box refused its text (it has said so and holds the focus): the command that
  // asked writes, prints and opens nothing.
  bool commitPendingInput();
  bool inputNewerThanResults() const { return inputNewerThanResults_; }

  // A menu item or menu by its object name ("mnuopen", "mnurecentfile1", "mnufile"). An unknown
  // name throws platform::UnknownControlError.
  QAction* menuAction(const QString& name) const;
  QMenu* menu(const QString& name) const;

  platform::QtViewPort& view() { return *view_; }
  const platform::ProgramPorts& ports() const { return ports_; }
  const QString& appFolder() const { return appFolder_; }
  // Recalculations run since the window was built.
  long calculationCount() const { return calculationCount_; }

 protected:
  ProgramWindow(platform::ProgramPorts ports, QString appFolder, QWidget* parent);

  // Once the controls are built: the view port maps them by name.
  void mapControls();

  // The start of start-up: the window sized and centred, the session given the window's controls
  // and the message port (when it holds them) and the program folder, and the system's decimal
  // separator read through the probe box.
  template <class Session>
  void startSession(Session& session, const char* probeBox, const platform::SystemDecimalFormatter& formatOnePointOne) {
    SizeAndCentreAtStart(*this, kMainWindowStartSize);
    if constexpr (requires { session.mainForm; }) session.mainForm = view_.get();
    if constexpr (requires { session.notifier; }) session.notifier = ports_.notifier;
    session.AppFolder = appFolder_.toStdString();
    session.DialogFolder = session.AppFolder;
    session.DecimalSeparatorFlag = detectDecimalSeparator(probeBox, formatOnePointOne);
  }

  // Shows the window with the window manager's frame taken off the start size; returns the inner
  // size that matches the start size.
  QSize showAtStartSize();
  // Makes the window active, runs its activation and puts the focus in `firstBox` without
  // counting as leaving the box that had it.
  void activateWithFocusIn(QWidget* firstBox);
  void runActivationSteps();

  // One recalculation through the guard: the inputs count as calculated and the run is counted.
  void runRecalculation(const std::function<void()>& calculation);

  void closeEvent(QCloseEvent* event) override;

  platform::ProgramPorts ports_;
  QString appFolder_;
  std::unique_ptr<platform::QtViewPort> view_;
  bool inputNewerThanResults_ = false;

 private:
  int detectDecimalSeparator(const char* probeBox, const platform::SystemDecimalFormatter& formatOnePointOne);

  std::vector<std::function<void()>> activationSteps_;
  RecalculationGuard recalculation_;
  long calculationCount_ = 0;
};

}  // namespace stiffener::common
