// The middle of the girder report page: stresses and forces, the stiffened plate, the closing
// of the two-column area, the "Girder:" line and the girder's gross properties.
#include <limits>

#include "girder/engine/catalogue_row.h"
#include "girder/report/girder_property_blocks.h"
#include "girder/report/girder_report_rows.h"
#include "platform/core/number_format.h"
#include "platform/core/number_parse.h"
#include "stiffener/report/report_designation.h"

namespace girder {

namespace {

using platform::formatPattern;
using report::PrintAt;
using report::PrintOn;

// The loads block: the symbol at the base, "=" 6 units right of it and the value ending 15
// units right; a second quantity's label (with its own "=") 25 units right and its value
// ending 35 units right.
void PrintLoads(platform::DrawTarget& page, const GirderSession& session, GirderReportRows& rows) {
  const GirderCase& c = session.record;
  const char sep = session.decimalSeparator();
  const double base = rows.leftBase();
  const report::QuantityColumns first{base, -1, base + 6, base + 15};
  float& row = rows.row;

  report::PrintHeading(page, rows.layout.leftMargin, row, "Stress/Force:");
  auto line = [&](const char* symbol, const std::string& value, const char* unit) {
    row += 1;
    report::PrintQuantity(page, first, row, symbol, {}, value, unit);
  };
  auto second = [&](const char* label, const std::string& value, const char* unit) {
    PrintAt(page, base + 25, row, label);
    report::PrintRightAligned(page, base + 35, row, value);
    PrintOn(page, " ");
    PrintOn(page, unit);
  };
  line("Sigx1", formatPattern(c.Sigx1, "##0.0", sep), "MPa");
  second("M1 =", formatPattern(c.M1, "##0.0", sep), "kNm");
  line("Sigx3", formatPattern(c.Sigx3, "##0.0", sep), "MPa");
  second("M2 =", formatPattern(c.M2, "##0.0", sep), "kNm");
  line("Sigy", formatPattern(c.Sigy, "##0.0", sep), "MPa");
  second("V1 =", formatPattern(c.V1, "##0.0", sep), "kN");
  line("Tau", formatPattern(c.Tau, "##0.0", sep), "MPa");
  if (c.psd != 0) {
    line("psd", formatPattern(c.psd, "##0.000", sep), "MPa ");
    PrintOn(page, c.psd > 0 ? "(On girder side)" : "(On plate side)");
  }
}

// The right column: its heading above the load sketch's area, then the effective-width method
// and the number of stiffener spans below it.
void PrintStiffenedPlate(platform::DrawTarget& page, const GirderSession& session,
                         GirderReportRows& rows) {
  const GirderCase& c = session.record;
  float& side = rows.rightRow;
  report::PrintHeading(page, rows.rightBase(), side, "Stiffened plate:");
  side += 12;
  PrintAt(page, rows.rightBase(), side,
          c.EffectiveWidthMethod == 0 ? "Stiffened plate effective against Sigy-stress"
                                      : "Stiffened plate not effective against Sigy-stress");
  side += 1;
  PrintAt(page, rows.rightBase(), side,
          "Number of equally loaded stiffener span: " +
              platform::generalText(c.ng, session.decimalSeparator()));
}

// The lower of the two column ends decides where the rule goes; the divider between the
// columns runs from the rule under the header down to it.
void CloseColumns(platform::DrawTarget& page, GirderReportRows& rows) {
  if (rows.rightRow > rows.row) rows.row = rows.rightRow;
  rows.row += 1;
  const double ruleY = rows.row + 0.5;
  page.line(rows.layout.leftMargin, ruleY, rows.layout.ruleEnd(), ruleY);
  page.line(rows.dividerX(), rows.dividerTop, rows.dividerX(), ruleY);
}

void PrintGirderLine(platform::DrawTarget& page, const GirderSession& session,
                     GirderReportRows& rows) {
  const GirderCase& c = session.record;
  const GirderSection& g = c.girder;
  rows.row += 1;
  report::PrintHeading(page, rows.leftBase(), rows.row, "Girder:");
  // Girders are types 0 to 8; a type outside them (only a file can bring one) has no name.
  if (c.girderType >= 0 && c.girderType <= 8)
    PrintOn(page, report::ReportDesignation(c.girderType, g.H, g.B, g.tw, g.tf,
                                            session.decimalSeparator()));
}

// The case with the bulb values of an HP girder's own catalogue row. The case keeps one pair c,
// r for girder and stiffener, which an HP stiffener applied after the girder overwrites; the
// girder's row gives back the pair its properties were computed from.
GirderCase WithTheGirdersOwnBulb(const GirderSession& session) {
  GirderCase c = session.record;
  if (c.girderType != stiffener::profile_type::HPTable) return c;
  const ChosenRow chosen = FindChosenRow(session.catalogue, c.girder.catalogueRow, c.girderType);
  if (chosen.row != nullptr) {
    c.c = (*chosen.row)[2];
    c.r = (*chosen.row)[3];
  } else if (!c.girder.missingProfile.empty()) {
    // A row the catalogue lacks (from a file): the girder has no bulb, and none of another row is
    // printed as its own.
    c.c = c.r = std::numeric_limits<double>::quiet_NaN();
  }
  return c;
}

void PrintGirderProperty(platform::DrawTarget& page, const GirderSession& session,
                         GirderReportRows& rows) {
  rows.rightRow = rows.row;
  rows.blockEndRow = platform::toInt16Rounded(rows.row + 11.5);
  const double labelX = rows.propertyBase() + 3;
  report::PrintSubHeading(page, labelX, rows.rightRow, "Girder property:");
  page.setCurrentY(rows.rightRow);
  PrintGirderProperties(page, WithTheGirdersOwnBulb(session), rows.rightRow, labelX, rows.propertyBase() + 8,
                        rows.propertyBase() + 20, session.decimalSeparator());
}

}  // namespace

void PrintGirderReportLoadsAndGirder(platform::DrawTarget& page, const GirderSession& session,
                                     GirderReportRows& rows) {
  PrintLoads(page, session, rows);
  PrintStiffenedPlate(page, session, rows);
  CloseColumns(page, rows);
  PrintGirderLine(page, session, rows);
  PrintGirderProperty(page, session, rows);
}

}  // namespace girder
