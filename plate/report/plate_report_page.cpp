#include "plate/report/plate_report_page.h"

#include <string>
#include <string_view>

#include "platform/core/number_format.h"
#include "plate/report/load_sketch.h"
#include "plate/report/plate_report_layout.h"
#include "stiffener/report/report_header.h"
#include "stiffener/report/report_layout.h"
#include "stiffener/report/stiffener_report_page.h"

namespace plate {
namespace {

using platform::DrawTarget;
using platform::formatPattern;
using report::PrintAt;
using report::PrintOn;
using report::PrintRightAligned;
using report::ReportLayout;

void PrintTitleBox(DrawTarget& page, const ReportLayout& layout) {
  // The page set-up left the pen at the title box's width.
  page.rectangle(layout.leftMargin, 1, layout.ruleEnd(), 9);
  page.setFontSize(20);
  page.setFontBold(true);
  report::PrintCentred(page, layout, 2, "F E N R A 1 ");
  page.setFontSize(layout.fontSize + 1);
  page.setFontBold(false);
  report::PrintCentred(page, layout, 4, "Version 1.6");
  report::PrintCentred(page, layout, 5,
                       "Buckling and stress control of a simply supported plate based on");
  report::PrintCentred(page, layout, 6,
                       "NORSOK - Design of Steel Structures -  N-004, Rev 1 Dec 98");
  // Row 7 is kept for the maker's line, which this report leaves empty.
}

// Project, identification and file name at the left; the date and the time end at the right
// end of the title box.
void PrintProjectLines(DrawTarget& page, const ReportLayout& layout, const PlateSession& session,
                       const platform::Clock& clock) {
  page.setDrawWidth(layout.lineWidth);
  page.setFontSize(layout.fontSize - 1);
  const double m = layout.leftMargin;
  const double valueX = m + page.textWidth("Identification:") + 2;
  const double dateEnd = layout.ruleEnd();
  const std::string date = clock.shortDate();
  const double dateLabelX = dateEnd - page.textWidth("Date:   " + date);
  const double dateX = dateEnd - page.textWidth(date);

  PrintAt(page, m, 11, "Project: ");
  PrintAt(page, valueX, 11, session.record.project);
  PrintAt(page, dateLabelX, 11, "Date:   ");
  PrintAt(page, dateX, 11, date);

  PrintAt(page, m, 12, "Identification:");
  PrintAt(page, valueX, 12, session.record.ident);
  PrintAt(page, dateLabelX, 12, "Time:");
  PrintAt(page, dateX, 12, report::HeaderTime(clock.hour(), clock.minute()));

  PrintAt(page, m, 13, "Filename:");
  // A path is printed as it is: file names on this system are case-sensitive.
  PrintAt(page, valueX, 13, session.CurrentFile);
}

// Label, symbol, "=", the value ending at its edge, then the unit after `gap`.
void PrintValueRow(DrawTarget& page, const report::QuantityColumns& columns, double row,
                   std::string_view label, std::string_view symbol, const std::string& value,
                   std::string_view unit, std::string_view gap) {
  report::PrintQuantity(page, columns, row, label, symbol, value);
  if (!unit.empty()) PrintOn(page, std::string(gap) + std::string(unit));
}

// Returns the last input row.
double PrintInputBlock(DrawTarget& page, const ReportLayout& layout, const PlateSession& session) {
  const PlateCase& c = session.record;
  const char sep = session.decimalSeparator();
  const double m = layout.leftMargin;

  page.setFontSize(layout.fontSize + 1);
  report::PrintHeading(page, m, 16, "INPUT:");
  page.setFontSize(layout.fontSize);

  const double symbolX = m + page.textWidth("Material yield stress:") + 4;
  const report::QuantityColumns columns{m, symbolX, symbolX + 8, symbolX + 8 + 17};
  auto row = [&](double y, std::string_view label, std::string_view symbol,
                 const std::string& value, std::string_view unit = {}) {
    PrintValueRow(page, columns, y, label, symbol, value, unit, "  ");
  };

  // Rows 14, 15 and 17 to 30 stay free for the load sketch.
  PrintAt(page, m, 31, "Material:");
  PrintRightAligned(page, columns.valueEnd, 31, stiffener::ReportGradeName(session.grades, c.grade));
  row(32, "Material yield stress", "fy", formatPattern(static_cast<double>(c.fy), "###", sep), "MPa");
  row(33, "Material Factor", "gm", formatPattern(c.gm, "#.00", sep));
  row(34, "Youngs modulus", "E", formatPattern(static_cast<double>(c.E), "0.00E+0", sep), "MPa");
  row(35, "Plate geometry", "l", formatPattern(c.l, "#####", sep), "mm");
  row(36, {}, "s", formatPattern(c.s, "#####", sep), "mm");
  row(37, {}, "t", formatPattern(c.t, "##0.0", sep), "mm");
  row(38, "Plate stresses", "Sigx1", formatPattern(c.Sigx1, "###0.0", sep), "MPa");
  row(39, "+ = tension", "Sigx2", formatPattern(c.Sigx2, "###0.0", sep), "MPa");
  row(40, {}, "Sigy1", formatPattern(c.Sigy1, "###0.0", sep), "MPa");
  row(41, {}, "Sigy3", formatPattern(c.Sigy3, "###0.0", sep), "MPa");
  row(42, {}, "Tau", formatPattern(c.Tau, "###0.0", sep), "MPa");
  if (c.p == 0) return 42;
  row(43, "Lateral load", "p", formatPattern(c.p, "##0.000", sep), "MPa");
  return 43;
}

// The columns of the OUTPUT block, counted from the left margin.
struct OutputColumns {
  report::QuantityColumns first, second;
  double usageFactor = 0;
};

OutputColumns OutputColumnsFor(const ReportLayout& layout) {
  const double m = layout.leftMargin;
  return {{-1, m + 24, m + 32, m + 42}, {-1, m + 50, m + 58, m + 68}, m + 78};
}

void PrintGroup(DrawTarget& page, const report::QuantityColumns& columns, double row,
                std::string_view symbol, const std::string& value, std::string_view unit = {}) {
  PrintValueRow(page, columns, row, {}, symbol, value, unit, " ");
}

// "UF = ", then the usage factor underlined directly behind it.
void PrintUsageFactor(DrawTarget& page, const OutputColumns& columns, double row,
                      const std::string& value) {
  PrintAt(page, columns.usageFactor, row, "UF = ");
  page.setFontUnderline(true);
  PrintOn(page, value);
  page.setFontUnderline(false);
}

// The resistance row of the buckling control, by stress state. Returns false when the state has
// none (the unloaded plate), so the usage factor stands on the row above.
bool PrintResistanceRow(DrawTarget& page, const OutputColumns& columns, double row,
                        const PlateCase& c, char sep) {
  switch (c.PlateStressCase) {
    case 1:
    case 2:
    case 7:
      PrintGroup(page, columns.first, row, "Sigxrd", formatPattern(c.Sigxrd, "#0.0", sep), "MPa");
      return true;
    case 3:
    case 4:
    case 6:
      PrintGroup(page, columns.first, row, "Nysd", formatPattern(c.Nysd, "#0.0", sep), "kN");
      PrintGroup(page, columns.second, row, "Nyrd", formatPattern(c.Nyrd, "#0.0", sep), "kN");
      return true;
    case 5:
      PrintGroup(page, columns.first, row, "Tau", formatPattern(c.Tau, "#0.0", sep), "MPa");
      PrintGroup(page, columns.second, row, "Taurd", formatPattern(c.Taurd, "#0.0", sep), "MPa");
      return true;
    default:
      return false;
  }
}

// Returns the row of the footnote.
double PrintOutputBlock(DrawTarget& page, const ReportLayout& layout, const PlateSession& session,
                        double lastInputRow) {
  const PlateCase& c = session.record;
  const char sep = session.decimalSeparator();
  const double m = layout.leftMargin;
  const OutputColumns columns = OutputColumnsFor(layout);
  const double o = lastInputRow + 3;

  page.setFontSize(layout.fontSize + 1);
  report::PrintHeading(page, m, o, "OUTPUT: ");
  page.setFontSize(layout.fontSize);
  PrintOn(page, " (Permissible Usage Factor; UF<=1.0)");

  report::PrintSubHeading(page, m, o + 2, "Stress Control: x)");
  PrintGroup(page, columns.first, o + 2, "Sigj", formatPattern(c.SigjMax, "#0.0", sep), "MPa");
  PrintUsageFactor(page, columns, o + 2, formatPattern(c.UFvm, "#0.00", sep));
  report::PrintRule(page, layout, o + 3);

  report::PrintSubHeading(page, m, o + 4, "Buckling Control:");
  PrintGroup(page, columns.first, o + 4, "Sigxsd", formatPattern(c.Sigxsd, "#0.0", sep), "MPa");
  PrintGroup(page, columns.second, o + 4, "Sigysd", formatPattern(c.Sigysd, "#0.0", sep), "MPa");
  PrintGroup(page, columns.first, o + 5, "Cx", formatPattern(c.Cx, "#0.00", sep));
  PrintGroup(page, columns.second, o + 5, "Cy", formatPattern(c.Cy, "#0.00", sep));
  PrintGroup(page, columns.first, o + 6, "Ct", formatPattern(c.Ct, "#0.00", sep));
  PrintGroup(page, columns.second, o + 6, "lamdap", formatPattern(c.lambdap, "#0.00", sep));
  const bool hasResistance = PrintResistanceRow(page, columns, o + 7, c, sep);
  PrintUsageFactor(page, columns, hasResistance ? o + 7 : o + 6, formatPattern(c.UFbu, "#0.00", sep));
  report::PrintRule(page, layout, o + 8);

  double footnote = o + 10;
  if (c.p != 0) {
    report::PrintSubHeading(page, m, o + 9, "Lateral Control:");
    PrintGroup(page, columns.first, o + 9, "Sigj", formatPattern(c.Sigj, "#0.0", sep), "MPa");
    PrintGroup(page, columns.second, o + 9, "prd", formatPattern(c.Prd, "#0.000", sep), "MPa");
    PrintUsageFactor(page, columns, o + 9, formatPattern(c.UFla, "#0.00", sep));
    report::PrintRule(page, layout, o + 10);
    footnote = o + 11;
  }
  PrintAt(page, m, footnote, "x) Max of the four corners and in the middle of the plate");
  return footnote;
}

// A failed run names its failure on the page, so no one signs off results without value. The
// failure is printed whole: a long one wraps onto the free rows below, within the rules.
void PrintErrorLine(DrawTarget& page, const ReportLayout& layout, const PlateSession& session,
                    double row) {
  if (!session.CalculationError) return;
  report::PrintWrapped(page, layout.leftMargin, row, layout.ruleEnd() - layout.leftMargin,
                       "ERROR in Calculation ! " + session.CalculationMessage);
}

// The load sketch in the free rows above the material row, on its own scale.
void PrintSketchArea(DrawTarget& page, const ReportLayout& layout, const PlateSession& session) {
  page.setFontSize(layout.fontSize - 1);
  page.setScaleRect(0, kSketchScaleHeight, kSketchScaleWidth, -kSketchScaleHeight);
  DrawLoadSketch(page, session.record, kSketchX, SketchYAtRow(31, layout.pageRows));
}

}  // namespace

void PrintReportPage(DrawTarget& page, const PlateSession& session, std::int16_t columns,
                     const platform::Clock& clock) {
  const ReportLayout layout = PlateReportLayout(columns);
  report::SetUpReportPage(page, layout);
  PrintTitleBox(page, layout);
  PrintProjectLines(page, layout, session, clock);
  const double lastInputRow = PrintInputBlock(page, layout, session);
  const double footnote = PrintOutputBlock(page, layout, session, lastInputRow);
  PrintErrorLine(page, layout, session, footnote + 2);
  PrintSketchArea(page, layout, session);
}

}  // namespace plate
