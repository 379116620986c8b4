#include "freeedgeplate/app/fenra2_commands.h"

#include "freeedgeplate/app/fenra2_window.h"
#include "freeedgeplate/app/project_file.h"
#include "freeedgeplate/report/report_page.h"
#include "platform/core/ports/notifier.h"
#include "platform/core/ports/view_port.h"

namespace fenra2 {

namespace common = stiffener::common;

common::ProgramIdentity Fenra2Identity() {
  return {"FENRA2", "FENRA2", freeedgeplate::kProjectExtension, "fenra2.html", {}};
}

namespace {

// The about box shows its texts in the order of its labels: the name, then ab2 to ab4.
common::AboutText Fenra2AboutText() {
  return {"F E N R A 2",
          "Buckling control of a simply supported plate with one free edge based on",
          "NORSOK - Design of Steel Structures -  N-004, Rev 1 Dec 98",
          "Version 1.6",
          "",
          ""};
}

}  // namespace

Fenra2Commands::Fenra2Commands(Fenra2Window& window)
    : ProgramCommands(window, Fenra2Identity(), Fenra2AboutText(), "FENRA2") {}

report::PrintResult Fenra2Commands::print() {
  const platform::ProgramPorts& ports = window_.ports();
  if (ports.printer == nullptr || ports.notifier == nullptr || ports.clock == nullptr) return {};
  auto& session = window_.session();
  return report::PrintReport(
      *ports.printer, *ports.notifier,
      [this, &session, &ports](platform::DrawTarget& page) {
        freeedgeplate::PrintReportPage(page, session.reportColumns,
                                       {session.record, window_.gradeName(), session.CurrentFile,
                                        session.outcome, session.decimalSeparator()},
                                       *ports.clock);
      },
      // A report never mixes the inputs with the results of other inputs.
      [this] { return window_.commitPendingInput(); });
}

void Fenra2Commands::readScratch(const std::filesystem::path& path) {
  scratch_ = window_.session().record;
  freeedgeplate::ReadProjectFile(path, scratch_);
}

void Fenra2Commands::adoptScratch() { freeedgeplate::CopySavedFields(scratch_, window_.session().record); }

void Fenra2Commands::showAfterRead() {
  const auto& c = window_.session().record;
  // A grade number below the list counts as the user's own grade, as one past its end does.
  if (c.grade < 0 && window_.ports().notifier != nullptr) {
    window_.ports().notifier->show("The grade number " + std::to_string(c.grade) +
                                   " of the file is not a row of matpl.dat: the user-defined grade is used, with fy as the file gives it.");
  }
  // fy stays as the file holds it; the sketch shows no case value and is not redrawn.
  window_.showProject();
  window_.showGrades();
  window_.recalculate();
}

std::string Fenra2Commands::projectText() { return freeedgeplate::ProjectFileText(window_.session().record); }

Fenra2Commands& InstallFenra2Commands(Fenra2Window& window) { return *new Fenra2Commands(window); }

}  // namespace fenra2
