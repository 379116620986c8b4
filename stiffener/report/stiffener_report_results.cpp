// The lower half of the stiffener report page: gross properties, the stiffener with its
// effective plate and its section classes, the result block, the error line and the sketches.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/number_format.h"
#include "stiffener/engine/calculate.h"
#include "stiffener/profiles/sketches/section_sketches.h"
#include "stiffener/report/load_sketch.h"
#include "stiffener/report/plan_sketch.h"
#include "stiffener/report/property_blocks.h"
#include "stiffener/report/result_blocks.h"
#include "stiffener/report/stiffener_report_rows.h"

namespace stiffener {

namespace {

using platform::formatPattern;

// The stiffener's properties beside the section sketch: the gross block under "Stiffener
// property:", the elastic and plastic properties with the effective plate, and the classes.
void PrintSectionProperties(platform::DrawTarget& page, const StiffenerSession& session,
                            StiffenerReportRows& rows) {
  const StiffenerCase& c = session.record;
  const char sep = session.decimalSeparator();
  const double L = rows.layout.leftMargin;
  const double R_S = rows.stiffenerRow;
  float& side = rows.sideRow;
  side = static_cast<float>(R_S);

  report::PrintSubHeading(page, L + 42, R_S, "Stiffener property:");
  PropertyBlock block;
  if (PropertyBlockOf(c.ProfileType, block))
    PrintPropertyBlock(page, block, c, R_S, {L + 42, -1, L + 47, L + 59}, sep);

  const report::QuantityColumns section{L + 67, -1, L + 67 + 8, L + 67 + 20};
  auto line = [&](const char* label, const std::string& value, const char* unit) {
    side += 1;
    report::PrintQuantity(page, section, side, label, {}, value, unit);
  };
  report::PrintSubHeading(page, section.label, R_S, "Incl. eff. plate: (elastic)");
  line("zp", formatPattern(c.zp, "##0.0", sep), "mm");
  line("Ae", formatPattern(c.Ae, "0.000E+0", sep), "mm2");
  line("Ie", formatPattern(c.Ie, "0.000E+0", sep), "mm4");
  line("Wep", formatPattern(c.Wep, "0.000E+0", sep), "mm3");
  line("Wes", formatPattern(c.Wes, "0.000E+0", sep), "mm3");

  side += 1;
  report::PrintSubHeading(page, section.label, side,
                          c.fys == c.fyp ? "Incl. eff. plate: (plastic)"
                                         : "Incl. eff. plate: (pl. based on fys)");
  line("zp", formatPattern(c.zpPl - c.t / 2, "##0.0", sep), "mm");
  line("Wp", formatPattern(c.Wp, "0.000E+0", sep), "mm3");
  line("MplRd", formatPattern(c.MplRd, "##0.0", sep), "kNm");

  side += 1.1f;
  page.line(section.label, side, rows.layout.ruleEnd(), side);
  side += 0.2f;

  const double classX = section.label + page.textWidth("Flangeclass: ");
  auto classLine = [&](const char* label, double value, const char* text) {
    report::PrintAt(page, section.label, side, label);
    report::PrintAt(page, classX, side, report::NumberForm(value, sep));
    report::PrintOn(page, text);
  };
  classLine("Webclass: ", c.WebClassPlateCompression, " M - Pl in compr.");
  side += 1;
  classLine("Webclass: ", c.WebClassPlateTension, " M - Pl in tens.");
  side += 1;
  classLine("Webclass: ", c.WebClassAxial, " N - Axial force");
  // Flat bars and bulb flats have no flange class.
  if (c.ProfileType < 4 || c.ProfileType > 6) {
    side += 1;
    classLine("Flangeclass: ", c.FlangeClass, "");
  }
  side += 1;

  rows.currentRow += 0.5;
  rows.currentRow = std::max(rows.currentRow, static_cast<double>(side));
  report::PrintRule(page, rows.layout, rows.currentRow);
  rows.currentRow += 1;
}

// The smallest font the failure reason steps down to: below it a printed text is no longer read.
constexpr double kSmallestReasonFontSize = 4;

bool LinesFitWidth(const platform::DrawTarget& page, const std::vector<std::string>& lines,
                   double width) {
  return std::all_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return page.textWidth(line) <= width; });
}

// Behind the error line just printed: one blank and the run's failure, whole, in the small font,
// wrapped between there and the rules' end, its first line bottom-aligned with the error line.
// On the fullest page the error line is the last row that fits, so where the lines would run
// below the page's last row the font steps down by half a point until they fit.
void PrintFailureReason(platform::DrawTarget& page, const report::ReportLayout& layout,
                        std::string_view failure) {
  constexpr std::string_view kPrefix = "Calculation error: ";
  if (failure.starts_with(kPrefix)) failure.remove_prefix(kPrefix.size());
  const double errorEnd = page.currentX();
  const double errorBottom = page.currentY() + page.textHeight(failure);
  double x = 0, lineHeight = 0;
  std::vector<std::string> lines;
  for (double size = layout.fontSize - 2;; size -= 0.5) {
    page.setFontSize(size);
    x = errorEnd + page.textWidth(" ");
    lines = report::WrapToWidth(page, failure, layout.ruleEnd() - x);
    lineHeight = page.textHeight(failure);
    const bool fitsDown = errorBottom + (lines.size() - 1) * lineHeight <= layout.pageRows;
    if ((fitsDown && LinesFitWidth(page, lines, layout.ruleEnd() - x)) || size <= kSmallestReasonFontSize) break;
  }
  for (std::size_t i = 0; i < lines.size(); ++i)
    report::PrintAt(page, x, errorBottom - lineHeight + i * lineHeight, lines[i]);
  page.setFontSize(layout.fontSize);
}

void PrintResultBlockAndErrorLine(platform::DrawTarget& page, const StiffenerSession& session,
                                  StiffenerReportRows& rows) {
  const StiffenerCase& c = session.record;
  const char sep = session.decimalSeparator();
  if (ShowsSectionControl(c))
    PrintSectionControl(page, c, rows.layout, rows.currentRow, sep);
  else
    PrintBucklingControl(page, c, rows.layout, rows.currentRow, sep);

  rows.currentRow += 1;
  if (!RunHasError(session)) return;
  report::PrintAt(page, rows.layout.leftMargin, rows.currentRow, "ERROR in Calculation!");
  // A failed run names its failure, so the page says which result cannot be trusted; the reason
  // follows on that line without repeating "Calculation error: ".
  if (session.CalculationError == 1 && !c.work.runFailure.empty())
    PrintFailureReason(page, rows.layout, c.work.runFailure);
}

// The plan and load sketches in the free rows of the geometry and stress blocks, and the
// section sketch beside the property blocks, on a scale of 300 across and 500 up.
void PrintSketchPanel(platform::DrawTarget& page, const StiffenerSession& session,
                      const StiffenerReportRows& rows) {
  const StiffenerCase& c = session.record;
  const auto& layout = rows.layout;
  page.setFontSize(layout.fontSize - 2);
  page.setScaleRect(0, 500, 300, -500);

  const double xA = 30;
  const double xB = (layout.leftMargin + 48) / layout.pageColumns * 300;
  const double yG = (layout.pageRows - (rows.geometryRow + 11)) / layout.pageRows * 500;
  const float yS =
      static_cast<float>((layout.pageRows - (rows.stiffenerRow + 11.5)) / layout.pageRows * 500);

  page.setDrawWidth(layout.lineWidth);
  page.rectangle(xA, yG - 5, xA + 100, yG + 70);
  page.rectangle(xB, yG - 5, xB + 100, yG + 70);
  page.rectangle(xA, yS - 5, xA + 100, yS + 70);

  DrawPlanSketch(page, c, xA, yG, kPlanSketchOnReport);
  DrawLoadSketch(page, c, xB - 5, yG);
  const double sectionX = (c.ProfileType == 6 || c.ProfileType == 7) ? xA + 2 : xA;
  DrawProfileSketch(page, c.ProfileType, sectionX, yS);

  page.setFontSize(layout.fontSize);
}

}  // namespace

void PrintReportResults(platform::DrawTarget& page, const StiffenerSession& session,
                        StiffenerReportRows& rows) {
  PrintSectionProperties(page, session, rows);
  PrintResultBlockAndErrorLine(page, session, rows);
  PrintSketchPanel(page, session, rows);
}

}  // namespace stiffener
