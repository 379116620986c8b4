#include "plate/app/fenra1_commands.h"

#include <QAction>

#include "platform/core/ports/notifier.h"
#include "plate/app/fenra1_window.h"
#include "plate/app/project_file.h"

namespace fenra1 {

namespace common = stiffener::common;

common::ProgramIdentity Fenra1Identity() { return {"FENRA1", "mainform", kProjectExtension, "fenra1.html", {}}; }

common::AboutText Fenra1AboutText() {
  return {"F E N R A 1 ", "Version 1.6", "Buckling and stress control of a simply supported plate based on",
          "NORSOK - Design of Steel Structures -  N-004, Rev 1 Dec 98", "", ""};
}

Fenra1Commands::Fenra1Commands(Fenra1Window& window) : QObject(&window), window_(window) {
  const platform::ProgramPorts& ports = window_.ports();
  plate::PlateSession& session = window_.session();
  recent_.emplace(*ports.settings, Fenra1Identity().settingsApplication);
  recentMenu_.emplace(std::array<QAction*, 5>{
      window_.menuAction("mnurecentfile0"), window_.menuAction("mnurecentfile1"),
      window_.menuAction("mnurecentfile2"), window_.menuAction("mnurecentfile3"),
      window_.menuAction("mnurecentfile4")});
  files_.emplace(Fenra1Identity(), static_cast<common::FileCommandHost&>(*this), *recent_, *recentMenu_, ports,
                 session.CurrentFile, session.DialogFolder);
  common_.emplace(Fenra1Identity(), ports, window_.appFolder().toStdString());
  connectMenus();
}

void Fenra1Commands::connectMenus() {
  auto on = [this](const char* name, auto handler) {
    connect(window_.menuAction(name), &QAction::triggered, this, handler);
  };
  on("mnuopen", [this] { files_->open(); });
  on("mnusave", [this] { files_->save(); });
  on("mnusaveas", [this] { files_->saveAs(); });
  on("mnurecentfile1", [this] { files_->openRecent(1); });
  on("mnurecentfile2", [this] { files_->openRecent(2); });
  on("mnurecentfile3", [this] { files_->openRecent(3); });
  on("mnurecentfile4", [this] { files_->openRecent(4); });
  on("mnuprint", [this] { print(); });
  on("mnukaldur", [this] { startLauncher(); });
  on("mnuhelpcont", [this] { common_->showHelpContents(); });
  on("mnuhelpsearch", [this] { common_->showHelpSearch(); });
  on("mnuabout", [this] { showAbout(); });
  window_.addActivationStep([this] { files_->showRecentFiles(); });
}

void Fenra1Commands::print() {
  // A report never mixes the inputs with the results of other inputs.
  window_.commitPendingInput();
  if (print_) print_();
}

void Fenra1Commands::showAbout() {
  common::AboutBox box(Fenra1AboutText(), &window_);
  window_.runProgramDialog(box);
}

void Fenra1Commands::startLauncher() {
  // Ends the program only once the launcher runs; otherwise the message has been shown and the
  // window and its case stay as they are.
  if (common_->startLauncher()) window_.close();
}

void Fenra1Commands::readScratch(const std::filesystem::path& path) {
  scratch_ = window_.session().record;
  ReadProjectFile(path, scratch_);
}

void Fenra1Commands::adoptScratch() { CopySavedFields(scratch_, window_.session().record); }

void Fenra1Commands::showAfterRead() {
  plate::PlateSession& session = window_.session();
  // The file's fy stands as saved: the grade is not applied again. A grade number below the list
  // counts as the user's own grade, and is said once.
  if (session.record.grade < 0 && session.notifier) {
    session.notifier->show("The grade number " + std::to_string(session.record.grade) +
                           " of the file is not in the grade list: the file's fy is taken as a user-defined grade.");
  }
  window_.showProject();
  window_.showMaterial();
  window_.recalculate();
  window_.refreshLoadSketch();
}

bool Fenra1Commands::commitEdits() {
  window_.commitPendingInput();
  return true;
}

std::string Fenra1Commands::projectText() { return ProjectFileText(window_.session().record); }

void Fenra1Commands::setCaption(const std::string& caption) { window_.view().setText("fenra1", caption); }

Fenra1Commands& InstallFenra1Commands(Fenra1Window& window) { return *new Fenra1Commands(window); }

}  // namespace fenra1
