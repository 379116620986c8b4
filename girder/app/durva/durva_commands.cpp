#include "girder/app/durva/durva_commands.h"

#include <QAction>

#include "girder/app/durva/durva_window.h"
#include "girder/app/durva/project_file.h"
#include "platform/core/ports/notifier.h"

namespace durva {

namespace common = stiffener::common;

common::ProgramIdentity DurvaIdentity() {
  return {"DURVA", "DURVA", kProjectExtension, "durva.html", {"dui", "duo"}};
}

common::AboutText DurvaAboutText() {
  return {"D U R V A",
          "Version 1.6",
          "Buckling Control of a Girder based on",
          "NORSOK - Design of Steel Structures -  N-004, Rev 1, Dec 98",
          "Section classes by Eurocode 3 / NS3472",
          "Girder with effective plate and stiffeners:\nbuckling, yielding and shear usage factors"};
}

DurvaCommands::DurvaCommands(DurvaWindow& window) : QObject(&window), window_(window) {
  const platform::ProgramPorts& ports = window_.ports();
  auto& session = window_.session();
  recent_.emplace(*ports.settings, DurvaIdentity().settingsApplication);
  recentMenu_.emplace(std::array<QAction*, 5>{
      window_.menuAction("mnurecentfile0"), window_.menuAction("mnurecentfile1"),
      window_.menuAction("mnurecentfile2"), window_.menuAction("mnurecentfile3"),
      window_.menuAction("mnurecentfile4")});
  files_.emplace(DurvaIdentity(), static_cast<common::FileCommandHost&>(*this), *recent_, *recentMenu_, ports,
                 session.CurrentFile, session.DialogFolder);
  common_.emplace(DurvaIdentity(), ports, window_.appFolder().toStdString());
  connectMenus();
}

void DurvaCommands::connectMenus() {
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

void DurvaCommands::print() {
  const platform::ProgramPorts& ports = window_.ports();
  if (ports.printer == nullptr || ports.notifier == nullptr) return;
  if (!reportPage_) {
    ports.notifier->show("The girder report is not available in this build.", platform::MessageIcon::Exclamation);
    return;
  }
  // A report never mixes the inputs with the results of other inputs.
  report::PrintReport(*ports.printer, *ports.notifier, reportPage_, [this] {
    window_.commitPendingInput();
    return true;
  });
}

void DurvaCommands::showAbout() {
  common::AboutBox box(DurvaAboutText(), &window_);
  window_.runProgramDialog(box);
}

void DurvaCommands::startLauncher() {
  // Ends the program only once the launcher runs; otherwise the message has been shown and the
  // window and its case stay as they are.
  if (common_->startLauncher()) window_.close();
}

void DurvaCommands::readScratch(const std::filesystem::path& path) {
  scratch_ = window_.session().record;
  ReadProjectFile(path, scratch_);
}

void DurvaCommands::adoptScratch() { CopySavedFields(scratch_, window_.session().record); }

// After a file was read: the sketch, the grades and profiles from the tables again (only the
// user-defined grades keep the file's yield strengths), the boxes and the check.
void DurvaCommands::showAfterRead() {
  auto& session = window_.session();
  auto& c = session.record;
  const DurvaProcedures& p = window_.procedures();
  window_.refreshLoadSketch();
  if (p.applyPlateGrade) p.applyPlateGrade(session, c.plateGrade);
  if (p.selectGirderProfile) p.selectGirderProfile(session, c.girderType);
  if (p.selectStiffenerProfile) p.selectStiffenerProfile(session, c.stiffenerType);
  if (p.applyGirderGrade) p.applyGirderGrade(session, c.girderGrade);
  window_.showProject();
  window_.recalculate();
}

bool DurvaCommands::commitEdits() {
  window_.commitPendingInput();
  return true;
}

std::string DurvaCommands::projectText() { return ProjectFileText(window_.session().record); }

void DurvaCommands::setCaption(const std::string& caption) { window_.view().setText("durva", caption); }

DurvaCommands& InstallDurvaCommands(DurvaWindow& window) { return *new DurvaCommands(window); }

}  // namespace durva
