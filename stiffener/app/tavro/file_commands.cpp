#include "stiffener/app/tavro/file_commands.h"

#include <QAction>

#include "stiffener/app/common/about_box.h"
#include "stiffener/app/tavro/project_file.h"
#include "stiffener/app/tavro/tavro_window.h"

namespace tavro {

namespace common = stiffener::common;

common::ProgramIdentity TavroIdentity() {
  return {"TAVRO", "TAVRO", stiffener::kProjectExtension, "tavro.html", {"tai", "tao"}};
}

TavroCommands::TavroCommands(TavroWindow& window, TavroProcedures procedures)
    : QObject(&window), window_(window), procedures_(std::move(procedures)) {
  const platform::ProgramPorts& ports = window_.ports();
  auto& session = window_.session();
  recent_.emplace(*ports.settings, TavroIdentity().settingsApplication);
  recentMenu_.emplace(std::array<QAction*, 5>{
      window_.menuAction("mnurecentfile0"), window_.menuAction("mnurecentfile1"),
      window_.menuAction("mnurecentfile2"), window_.menuAction("mnurecentfile3"),
      window_.menuAction("mnurecentfile4")});
  files_.emplace(TavroIdentity(), static_cast<common::FileCommandHost&>(*this), *recent_, *recentMenu_, ports, session.CurrentFile,
                 session.DialogFolder);
  common_.emplace(TavroIdentity(), ports, window_.appFolder().toStdString());
  connectMenus();
}

void TavroCommands::connectMenus() {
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

void TavroCommands::print() {
  // A report never mixes the inputs with the results of other inputs.
  window_.commitPendingInput();
  if (print_) print_();
}

void TavroCommands::showAbout() {
  common::AboutBox box(common::TavroAboutText(), &window_);
  window_.runProgramDialog(box);
}

void TavroCommands::startLauncher() {
  // Ends the program only once the launcher runs; otherwise the message has been shown and the
  // window and its case stay as they are.
  if (common_->startLauncher()) window_.close();
}

void TavroCommands::readScratch(const std::filesystem::path& path) {
  scratch_ = window_.session().record;
  stiffener::ReadProjectFile(path, scratch_);
}

void TavroCommands::adoptScratch() {
  auto& record = window_.session().record;
  stiffener::CopySavedFields(scratch_, record);
  record.s1s2 = record.s1 + record.s2;
}

void TavroCommands::showAfterRead() {
  auto& session = window_.session();
  auto& c = session.record;
  window_.refreshLoadSketch();
  // The yield strengths of a table grade follow the tables again; only the user-defined grade
  // keeps those of the file.
  if (procedures_.applyPlateGrade) procedures_.applyPlateGrade(session, c.plateGrade);
  if (procedures_.selectStiffenerProfile) procedures_.selectStiffenerProfile(session, c.ProfileType);
  if (procedures_.applyStiffenerGrade) procedures_.applyStiffenerGrade(session, c.stiffenerGrade);
  window_.showProject();
  window_.recalculate();
}

bool TavroCommands::commitEdits() {
  window_.commitPendingInput();
  return true;
}

std::string TavroCommands::projectText() { return stiffener::ProjectFileText(window_.session().record); }

void TavroCommands::setCaption(const std::string& caption) { window_.view().setText("tavro", caption); }

TavroCommands& InstallTavroCommands(TavroWindow& window, TavroProcedures procedures) {
  return *new TavroCommands(window, std::move(procedures));
}

}  // namespace tavro
