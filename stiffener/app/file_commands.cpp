#include "stiffener/app/file_commands.h"

#include "programs/common/about_box.h"
#include "stiffener/app/project_file.h"
#include "stiffener/app/tavro_window.h"

namespace tavro {

namespace common = stiffener::common;

common::ProgramIdentity TavroIdentity() {
  return {"TAVRO", "TAVRO", stiffener::kProjectExtension, "tavro.html", {"tai", "tao"}};
}

TavroCommands::TavroCommands(TavroWindow& window, TavroProcedures procedures)
    : ProgramCommands(window, TavroIdentity(), common::TavroAboutText(), "tavro"), procedures_(std::move(procedures)) {}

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

std::string TavroCommands::projectText() { return stiffener::ProjectFileText(window_.session().record); }

TavroCommands& InstallTavroCommands(TavroWindow& window, TavroProcedures procedures) {
  return *new TavroCommands(window, std::move(procedures));
}

}  // namespace tavro
