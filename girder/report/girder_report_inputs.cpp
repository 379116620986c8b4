// The girder report page and its upper part: set-up, title box, header and the input blocks.
#include "girder/report/girder_report_page.h"

#include "girder/report/girder_report_rows.h"
#include "platform/core/number_format.h"
#include "stiffener/report/report_designation.h"
#include "stiffener/report/report_header.h"
#include "stiffener/report/stiffener_report_page.h"

namespace girder {

namespace {

using platform::formatPattern;
using report::PrintAt;
using report::PrintHeading;
using report::PrintQuantity;
using report::PrintRule;

// Label at the base, symbol 21 and "=" 28 units right of it, the value ending 38 units right.
report::QuantityColumns InputColumns(double base) { return {base, base + 21, base + 28, base + 38}; }

void PrintTitleBox(platform::DrawTarget& page, GirderReportRows& rows) {
  const auto& layout = rows.layout;
  float& row = rows.row;
  row = 1;
  // The box ends at x = headerWidth, while the title lines are centred over the full width.
  page.rectangle(layout.leftMargin, row, layout.headerWidth(), row + 6);

  row += 0.5f;
  page.setFontSize(20);
  page.setFontBold(true);
  report::PrintCentred(page, layout, row, "D U R V A");

  page.setFontSize(layout.fontSize + 1);
  page.setFontBold(false);
  row += 2;
  report::PrintCentred(page, layout, row, "Version 1.6");
  row += 1;
  report::PrintCentred(page, layout, row, "Buckling Control of a Girder based on");
  row += 1;
  report::PrintCentred(page, layout, row,
                       "NORSOK - Design of Steel Structures -  N-004, Rev 1, Dec 98");
  row += 1;  // the row of the maker's line, which this report leaves empty
}

void PrintHeader(platform::DrawTarget& page, const GirderSession& session,
                 const platform::Clock& clock, GirderReportRows& rows) {
  page.setDrawWidth(rows.layout.lineWidth);
  rows.row += 3;
  // The file name is printed as it is: paths are case-sensitive.
  const report::HeaderTexts texts{session.record.project, session.record.ident,
                                  session.CurrentFile};
  report::PrintHeaderRows(page, rows.layout, rows.row, texts, clock);
  rows.row += 3;
  rows.dividerTop = rows.row + 0.5;
  PrintRule(page, rows.layout, rows.row);
}

void PrintMaterial(platform::DrawTarget& page, const GirderSession& session,
                   GirderReportRows& rows) {
  const GirderCase& c = session.record;
  const char sep = session.decimalSeparator();
  const auto left = InputColumns(rows.leftBase());
  float& row = rows.row;

  row += 1;
  rows.rightRow = row;
  PrintHeading(page, left.label, row, "Material:");
  row += 1;
  PrintAt(page, left.label, row, "Plate/girder:");
  // A grade index outside its table names the user-defined grade, as the material dialog does.
  report::PrintRightAligned(page, left.valueEnd, row,
                            stiffener::ReportGradeName(session.plateGrades, c.plateGrade) + "/" +
                                stiffener::ReportGradeName(session.girderGrades, c.girderGrade));
  row += 1;
  PrintQuantity(page, left, row, "Yield stress", "fyp/fyg",
                formatPattern(c.fyp, "###", sep) + "/" + formatPattern(c.fyg, "###", sep), "MPa");
  row += 1;
  PrintQuantity(page, left, row, "Material Factor:", "gm", formatPattern(c.gm, "#.00", sep));
  row += 1;
  PrintQuantity(page, left, row, "Youngs modulus", "E", formatPattern(c.E, "0.00E+0", sep), "MPa");
}

void PrintGeneral(platform::DrawTarget& page, const GirderSession& session,
                  GirderReportRows& rows) {
  const GirderCase& c = session.record;
  const char sep = session.decimalSeparator();
  const auto right = InputColumns(rows.rightBase());
  float& side = rows.rightRow;

  PrintHeading(page, right.label, side, "General:");
  side += 1;
  PrintQuantity(page, right, side, "Buckling length", "lk", formatPattern(c.lk, "###", sep), "mm");
  side += 1;
  const float mf = c.Sniped == 0 ? c.mfContinuous : c.mfSniped;
  PrintQuantity(page, right, side, "Mom fact - Field", "mf", formatPattern(mf, "###.0", sep));
  if (c.Sniped == 0) {
    side += 1;
    // Stands under the "- Field" part of the line above.
    report::QuantityColumns support = right;
    support.label = right.label + page.textWidth("Mom fact");
    PrintQuantity(page, support, side, " - Support", "ms", formatPattern(c.ms, "###.0", sep));
  }
  side += 1;
  PrintAt(page, right.label, side, c.Sniped == 0 ? "Continuous girder" : "Sniped girder");
}

void PrintGeometry(platform::DrawTarget& page, const GirderSession& session,
                   GirderReportRows& rows) {
  const GirderCase& c = session.record;
  const char sep = session.decimalSeparator();
  const auto left = InputColumns(rows.leftBase());
  float& row = rows.row;

  row += 1;
  PrintHeading(page, left.label, row, "Geometry:");
  rows.rightRow = row;
  rows.sketchRow = row + 11;
  struct GeometryLine {
    const char* label;
    const char* symbol;
    double value;
    const char* pattern;
  };
  const GeometryLine lines[] = {
      {"Girder spacing", "l1", c.l1, "##0"},       {"", "l2", c.l2, "##0"},
      {"Girder span", "Lg", c.Lg, "##0"},          {"Lat tors buckl length", "Lt", c.Lt, "##0"},
      {"Stiffener spacing:", "s", c.s, "##0"},     {"Plate thickness", "t", c.t, "##0.0"},
  };
  for (const GeometryLine& line : lines) {
    row += 1;
    PrintQuantity(page, left, row, line.label, line.symbol,
                  formatPattern(line.value, line.pattern, sep), "mm");
  }

  row += 1;
  const StiffenerSection& st = c.stiffener;
  PrintAt(page, rows.leftBase(), row, "Stiffener: ");
  report::PrintOn(page, report::ReportDesignation(c.stiffenerType, st.H, st.B, st.tw, st.tf, sep));
}

}  // namespace

void PrintGirderReportInputs(platform::DrawTarget& page, const GirderSession& session,
                             const platform::Clock& clock, GirderReportRows& rows) {
  rows = GirderReportRows{};
  report::SetUpReportPage(page, rows.layout);
  PrintTitleBox(page, rows);
  PrintHeader(page, session, clock, rows);
  PrintMaterial(page, session, rows);
  PrintGeneral(page, session, rows);
  rows.row += 1;
  PrintRule(page, rows.layout, rows.row);
  PrintGeometry(page, session, rows);
  rows.row += 1.5f;
}

void PrintReportPage(platform::DrawTarget& page, const GirderSession& session,
                     const platform::Clock& clock) {
  GirderReportRows rows;
  PrintGirderReportInputs(page, session, clock, rows);
  PrintGirderReportLoadsAndGirder(page, session, rows);
  PrintGirderReportSection(page, session, rows);
}

report::ReportPageDrawer GirderReportPageDrawer(const GirderSession& session,
                                                const platform::Clock& clock) {
  return [&session, &clock](platform::DrawTarget& page) { PrintReportPage(page, session, clock); };
}

}  // namespace girder
