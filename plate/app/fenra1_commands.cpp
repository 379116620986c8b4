#include "plate/app/fenra1_commands.h"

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

Fenra1Commands::Fenra1Commands(Fenra1Window& window)
    : ProgramCommands(window, Fenra1Identity(), Fenra1AboutText(), "fenra1") {}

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

std::string Fenra1Commands::projectText() { return ProjectFileText(window_.session().record); }

Fenra1Commands& InstallFenra1Commands(Fenra1Window& window) { return *new Fenra1Commands(window); }

}  // namespace fenra1
