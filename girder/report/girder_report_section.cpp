// The lower part of the girder report page: the girder with its effective plate and its
// classes, the web note, the buckling control, the error line and the sketch area.
#include <string>
#include <string_view>
#include <vector>

#include "girder/report/buckling_control_block.h"
#include "girder/report/girder_report_rows.h"
#include "girder/report/load_sketch.h"
#include "platform/core/number_format.h"
#include "girder/profiles/sketches/girder_section_sketches.h"
#include "stiffener/profiles/sketches/section_sketches.h"

namespace girder {

namespace {

using platform::formatPattern;
using report::PrintAt;
using report::PrintOn;

bool IsLOrT(int girderType) { return girderType >= 0 && girderType <= 3; }
bool IsOtherShape(int girderType) { return girderType >= 4 && girderType <= 8; }

// The section moduli of both moment directions are shown only where they differ in use: an L
// or T girder whose web, with the plate in tension, is in class 4 and reduced for it.
bool ShowsBothModulusPairs(const GirderCase& c) {
  return IsLOrT(c.girderType) && c.WebClass4 == 0 && c.webClassMTension == 4;
}

void PrintSectionBlock(platform::DrawTarget& page, const GirderSession& session,
                       GirderReportRows& rows) {
  const GirderCase& c = session.record;
  const char sep = session.decimalSeparator();
  const double base = rows.sectionBase();
  const report::QuantityColumns compact{base, -1, base + 8, base + 20};
  float& side = rows.rightRow;

  report::PrintSubHeading(page, base, side, "Girder incl. eff. plate:");
  auto value = [&](const char* symbol, const std::string& text, const char* unit) {
    report::PrintQuantity(page, compact, side, symbol, {}, text, unit);
  };
  auto nextValue = [&](const char* symbol, const std::string& text, const char* unit) {
    side += 1;
    value(symbol, text, unit);
  };
  nextValue("zp", formatPattern(c.zp, "##0.0", sep), "mm (elastic)");
  nextValue("zp", formatPattern(c.zpPlastic - c.t / 2, "##0.0", sep), "mm (plastic)");
  nextValue("Ae", formatPattern(c.Ae, "0.000E+0", sep), "mm2");
  nextValue("Ie", formatPattern(c.Ie, "0.000E+0", sep), "mm4");
  side += 1;
  if (!IsLOrT(c.girderType) && !IsOtherShape(c.girderType)) return;

  auto modulus = [&](double v) { return formatPattern(v, "0.000E+0", sep); };
  if (ShowsBothModulusPairs(c)) {
    PrintAt(page, base, side, "Plate in compression: ");
    nextValue("Wep", modulus(c.WepCompression), "mm3");
    nextValue("Weg", modulus(c.WegCompression), "mm3");
    side += 1;
    PrintAt(page, base, side, "Plate in tension: ");
    nextValue("Wep", modulus(c.WepTension), "mm3");
  } else {
    value("Wep", modulus(c.WepTension), "mm3");
  }
  nextValue("Weg", modulus(c.WegTension), "mm3");

  side += 1.1f;
  page.line(base, side, rows.layout.ruleEnd(), side);
  side += 0.2f;

  // All class numbers start at the same x, behind the longer of the two labels.
  const double classX = base + page.textWidth("Flangeclass: ");
  auto classLine = [&](const char* label, double cls, const char* text) {
    PrintAt(page, base, side, label);
    PrintAt(page, classX, side, report::NumberForm(cls, sep));
    if (*text != '\0') PrintOn(page, text);
  };
  classLine("Webclass: ", c.webClassMCompression, " M - Pl in compr.");
  side += 1;
  classLine("Webclass: ", c.webClassMTension, " M - Pl in tens.");
  side += 1;
  classLine("Webclass: ", c.webClassN, " N - Axial force");
  // Flat bars and bulb flats have no flange.
  if (IsLOrT(c.girderType) || c.girderType == 7 || c.girderType == 8) {
    side += 1;
    classLine("Flangeclass: ", c.flangeClass, "");
  }
}

void PrintWebNote(platform::DrawTarget& page, const GirderCase& c, GirderReportRows& rows) {
  rows.row = static_cast<float>(rows.blockEndRow + 1);
  if (c.webClassN != 4 && c.webClassMTension != 4) return;
  if (c.WebClass4 == 0) {
    PrintAt(page, rows.leftBase(), rows.row, "Local buckling of web taken into account");
    rows.row += 1;
    PrintAt(page, rows.leftBase(), rows.row, "according to Eurocode 3/NS3472");
  } else {
    PrintAt(page, rows.leftBase(), rows.row, "Local buckling of web not taken into account");
  }
}

// A failed run says so below the buckling control and names its failure, so a page of results
// that cannot be trusted never reads as a passing check. The reason follows on the next rows,
// without repeating "Calculation error: ", between the left margin and the rules' end.
void PrintErrorLine(platform::DrawTarget& page, const GirderSession& session,
                    const report::ReportLayout& layout, double row) {
  if (session.CalculationError == 0) return;
  PrintAt(page, layout.leftMargin, row, "ERROR in Calculation!");
  constexpr std::string_view kPrefix = "Calculation error: ";
  std::string_view failure = session.CalculationFailure;
  if (failure.starts_with(kPrefix)) failure.remove_prefix(kPrefix.size());
  report::PrintWrapped(page, layout.leftMargin, row + 1, layout.ruleEnd() - layout.leftMargin, failure);
}

void PrintResults(platform::DrawTarget& page, const GirderSession& session,
                  GirderReportRows& rows) {
  rows.rightRow += 1;
  rows.row += 0.5f;
  if (rows.row < rows.rightRow) rows.row = rows.rightRow;
  report::PrintRule(page, rows.layout, rows.row);
  rows.row += 1;
  double blockRow = rows.row;  // the block advances its own copy
  PrintBucklingControl(page, session.record, rows.layout, blockRow, session.decimalSeparator());
  PrintErrorLine(page, session, rows.layout, blockRow + 1);
}

// The load sketch in the right column's free rows and the girder's section sketch beside the
// property blocks, on a scale of 300 across and 500 up.
void PrintSketchArea(platform::DrawTarget& page, const GirderSession& session,
                     const GirderReportRows& rows) {
  const GirderCase& c = session.record;
  const auto& layout = rows.layout;
  page.setFontSize(layout.fontSize - 2);
  page.setScaleRect(0, 500, 300, -500);

  const double loadX = 300 * rows.rightBase() / layout.pageColumns;
  const double loadY = 500 * (layout.pageRows - rows.sketchRow) / layout.pageRows;
  const double profileX = 30;
  const double profileY = 500 * (layout.pageRows - rows.blockEndRow) / layout.pageRows;

  page.rectangle(loadX, loadY - 5, loadX + 105, loadY + 70);
  page.rectangle(profileX, profileY - 5, profileX + 100, profileY + 70);
  DrawLoadSketch(page, SketchLoadsOf(c), loadX + 5, loadY - 4);
  switch (c.girderType) {
    // L, T and flat bar in the girder program's form, the others as the stiffener program's.
    case 0: case 1: DrawProfileL(page, profileX, profileY); break;
    case 2: case 3: DrawProfileT(page, profileX, profileY); break;
    case 4: case 5: DrawProfileFlatBar(page, profileX, profileY); break;
    case 6: stiffener::DrawProfileHP(page, profileX + 2, profileY); break;
    case 7: stiffener::DrawProfileRHS(page, profileX + 2, profileY); break;
    case 8: stiffener::DrawProfileU(page, profileX, profileY); break;
    default: break;
  }
  page.setFontSize(layout.fontSize);
}

}  // namespace

void PrintGirderReportSection(platform::DrawTarget& page, const GirderSession& session,
                              GirderReportRows& rows) {
  PrintSectionBlock(page, session, rows);
  PrintWebNote(page, session.record, rows);
  PrintResults(page, session, rows);
  PrintSketchArea(page, session, rows);
}

}  // namespace girder
