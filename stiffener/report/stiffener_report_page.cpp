// The stiffener report page and its upper half: title box, header and the input blocks.
#include "stiffener/report/stiffener_report_page.h"

#include <algorithm>

#include "platform/core/number_format.h"
#include "stiffener/report/report_designation.h"
#include "stiffener/report/report_header.h"
#include "stiffener/report/stiffener_report_rows.h"

namespace stiffener {

namespace {

using platform::formatPattern;
using report::PrintAt;
using report::PrintHeading;
using report::PrintQuantity;
using report::PrintRule;

void PrintTitleBox(platform::DrawTarget& page, StiffenerReportRows& rows) {
  const auto& layout = rows.layout;
  rows.currentRow = 1;
  page.rectangle(layout.leftMargin, rows.currentRow, layout.leftMargin + layout.headerWidth(),
                 rows.currentRow + 7);

  rows.currentRow = 1.5;
  page.setFontSize(20);
  page.setFontBold(true);
  report::PrintCentred(page, layout, rows.currentRow, "T A V R O");

  page.setFontSize(layout.fontSize + 1);
  page.setFontBold(false);
  rows.currentRow += 2;
  report::PrintCentred(page, layout, rows.currentRow, "Version 1.6");
  rows.currentRow += 1;
  report::PrintCentred(page, layout, rows.currentRow, "Buckling Control of a Stiffener based on");
  rows.currentRow += 1;
  report::PrintCentred(page, layout, rows.currentRow,
                       "NORSOK - Design of Steel Structures -  N-004, Rev 1 Dec 98");
}

void PrintHeader(platform::DrawTarget& page, const StiffenerSession& session,
                 const platform::Clock& clock, StiffenerReportRows& rows) {
  page.setDrawWidth(rows.layout.lineWidth);
  rows.currentRow += 4;
  report::HeaderTexts texts{session.record.project, session.record.ident, session.CurrentFile};
  report::PrintHeaderRows(page, rows.layout, rows.currentRow, texts, clock);
  rows.currentRow += 3;
  PrintRule(page, rows.layout, rows.currentRow);
}

void PrintMaterialAndGeneral(platform::DrawTarget& page, const StiffenerSession& session,
                             StiffenerReportRows& rows) {
  const StiffenerCase& c = session.record;
  const char sep = session.decimalSeparator();
  const double L = rows.layout.leftMargin;
  const report::QuantityColumns left{L, L + 21, L + 28, L + 38};
  const report::QuantityColumns right{L + 48, L + 48 + 21, L + 48 + 28, L + 48 + 38};
  double& row = rows.currentRow;

  row += 1;
  rows.sideRow = static_cast<float>(row);
  PrintHeading(page, L, row, "Material:");
  row += 1;
  PrintAt(page, L, row, "Plate/Stiffener:");
  report::PrintRightAligned(page, left.valueEnd, row,
                            ReportGradeName(session.plateGrades, c.plateGrade) + "/" +
                                ReportGradeName(session.stiffenerGrades, c.stiffenerGrade));
  row += 1;
  PrintQuantity(page, left, row, "Yield stress", "fyp/fys", 
                formatPattern(c.fyp, "###", sep) + "/" + formatPattern(c.fys, "###", sep), "MPa");
  row += 1;
  PrintQuantity(page, left, row, "Material Factor:", "gm", formatPattern(c.gm, "#.00", sep));
  row += 1;
  PrintQuantity(page, left, row, "Youngs modulus", "E", formatPattern(c.E, "0.00E+0", sep), "MPa");

  float& side = rows.sideRow;
  PrintHeading(page, right.label, side, "General:");
  side += 1;
  PrintQuantity(page, right, side, "Buckling length", "lk", formatPattern(c.lkInUse, "###", sep),
                "mm");
  side += 1;
  const float mf = c.Sniped == 0 ? c.mfContinuous : c.mfSniped;
  PrintQuantity(page, right, side, "Mom fact - Field", "mf", formatPattern(mf, "###.0", sep));
  if (c.Sniped == 0) {
    side += 1;
    // Stands under the "- Field" part of the line above.
    const report::QuantityColumns support{right.label + page.textWidth("Mom fact"), right.symbol,
                                          right.equals, right.valueEnd};
    PrintQuantity(page, support, side, " - Support", "ms", formatPattern(c.ms, "###.0", sep));
  }
  side += 1;
  PrintAt(page, right.label, side, c.Sniped == 0 ? "Continuous stiffener" : "Sniped stiffener");

  row += 1;
  PrintRule(page, rows.layout, row);
  row += 1;
}

void PrintGeometryAndStresses(platform::DrawTarget& page, const StiffenerSession& session,
                              StiffenerReportRows& rows, double separatorTop) {
  const StiffenerCase& c = session.record;
  const char sep = session.decimalSeparator();
  const double L = rows.layout.leftMargin;
  const report::QuantityColumns left{L, L + 21, L + 28, L + 38};
  const report::QuantityColumns stress{-1, L + 48, L + 48 + 7, L + 48 + 17};
  double& row = rows.currentRow;
  float& side = rows.sideRow;

  PrintHeading(page, L, row, "Geometry:");
  rows.geometryRow = row;
  side = static_cast<float>(row);
  row += 12.5;  // the rows in between hold the plan and load sketches
  PrintQuantity(page, left, row, "Stiffener span", "l", formatPattern(c.l, "##0", sep), "mm");
  row += 1;
  PrintQuantity(page, left, row, "Length of girder", "Lg", formatPattern(c.Lg, "##0", sep), "mm");
  row += 1;
  PrintQuantity(page, left, row, "Plate thickness", "t", formatPattern(c.t, "##0.0", sep), "mm");
  row += 1;
  PrintQuantity(page, left, row, "Stiffener spacing", "s1", formatPattern(c.s1, "##0", sep), "mm");
  row += 1;
  PrintQuantity(page, left, row, {}, "s2", formatPattern(c.s2, "##0", sep), "mm");
  if (c.lv1 != c.l || c.lv2 != c.l) {
    row += 1;
    PrintQuantity(page, left, row, "Secondary vertical stiff.", "lv1",
                  formatPattern(c.lv1, "##0", sep), "mm");
    row += 1;
    PrintQuantity(page, left, row, {}, "lv2", formatPattern(c.lv2, "##0", sep), "mm");
  }
  row += 1;
  PrintQuantity(page, left, row, "Lat tors buckl length", "lt", formatPattern(c.lt, "##0", sep),
                "mm");

  PrintHeading(page, stress.symbol, side, "Stresses:");
  side += 12.5f;
  const std::pair<const char*, std::string> stresses[] = {
      {"Sigx1", formatPattern(c.Sigx1, "##0.0", sep)},
      {"Sigx2", formatPattern(c.Sigx2, "##0.0", sep)},
      {"Sigy1", formatPattern(c.Sigy1, "##0.0", sep)},
      {"Sigy3", formatPattern(c.Sigy3, "##0.0", sep)},
      {"Tau", formatPattern(c.Tau, "##0.0", sep)},
  };
  for (std::size_t i = 0; i < std::size(stresses); ++i) {
    if (i > 0) side += 1;
    PrintQuantity(page, stress, side, {}, stresses[i].first, stresses[i].second, "MPa");
  }
  if (c.psd != 0) {
    side += 1;
    PrintQuantity(page, stress, side, {}, "psd", formatPattern(c.psd, "##0.000", sep), "MPa ");
    report::PrintOn(page, c.psd > 0 ? "(On stiff side)" : "(On plate side)");
  }

  row = std::max(row, static_cast<double>(side));
  row += 1;
  PrintRule(page, rows.layout, row);
  page.line(L + 46, separatorTop, L + 46, row + 0.5);
  row += 1;
}

void PrintStiffenerLine(platform::DrawTarget& page, const StiffenerSession& session,
                        StiffenerReportRows& rows) {
  const StiffenerCase& c = session.record;
  rows.stiffenerRow = rows.currentRow;
  PrintHeading(page, rows.layout.leftMargin, rows.currentRow, "Stiffener:");
  report::PrintOn(page, report::ReportDesignation(c.ProfileType, c.H, c.B, c.tw, c.tf,
                                                  session.decimalSeparator()));
}

}  // namespace

std::string ReportGradeName(const GradeTable& table, int index) {
  if (table.rows.empty()) return {};
  const int last = static_cast<int>(table.rows.size()) - 1;
  if (index < 0 || index > last) index = last;
  return table.rows[static_cast<std::size_t>(index)].name;
}

void PrintReportInputs(platform::DrawTarget& page, const StiffenerSession& session,
                       const platform::Clock& clock, StiffenerReportRows& rows) {
  rows = StiffenerReportRows{};
  report::SetUpReportPage(page, rows.layout);
  PrintTitleBox(page, rows);
  PrintHeader(page, session, clock, rows);
  const double separatorTop = rows.currentRow + 0.5;
  PrintMaterialAndGeneral(page, session, rows);
  PrintGeometryAndStresses(page, session, rows, separatorTop);
  PrintStiffenerLine(page, session, rows);
}

void PrintReportPage(platform::DrawTarget& page, const StiffenerSession& session,
                     const platform::Clock& clock) {
  StiffenerReportRows rows;
  PrintReportInputs(page, session, clock, rows);
  PrintReportResults(page, session, rows);
}

}  // namespace stiffener
