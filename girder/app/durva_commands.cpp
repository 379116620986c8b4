#include "girder/app/durva_commands.h"

#include "girder/app/durva_window.h"
#include "girder/app/project_file.h"
#include "girder/engine/catalogue_row.h"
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

DurvaCommands::DurvaCommands(DurvaWindow& window)
    : ProgramCommands(window, DurvaIdentity(), DurvaAboutText(), "durva") {}

void DurvaCommands::print() {
  const platform::ProgramPorts& ports = window_.ports();
  if (ports.printer == nullptr || ports.notifier == nullptr) return;
  if (!reportPage_) {
    ports.notifier->show("The girder report is not available in this build.", platform::MessageIcon::Exclamation);
    return;
  }
  // A report never mixes the inputs with the results of other inputs.
  report::PrintReport(*ports.printer, *ports.notifier, reportPage_, [this] { return window_.commitPendingInput(); });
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
  // A file can name a catalogue row the loaded catalogue lacks; that member is checked with the
  // dimensions the file holds, which is said once for the whole file.
  const std::string rowNote = girder::OpenedFileRowNote(c, session.catalogue);
  const platform::ProgramPorts& ports = window_.ports();
  if (!rowNote.empty() && ports.notifier != nullptr) ports.notifier->show(rowNote, platform::MessageIcon::Exclamation);
}

std::string DurvaCommands::projectText() { return ProjectFileText(window_.session().record); }

DurvaCommands& InstallDurvaCommands(DurvaWindow& window) { return *new DurvaCommands(window); }

}  // namespace durva
