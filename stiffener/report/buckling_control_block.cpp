// The buckling control block of the stiffener report.
#include "platform/core/number_format.h"
#include "stiffener/report/result_block_items.h"
#include "stiffener/report/result_blocks.h"

namespace stiffener {

namespace {

ResultColumns BucklingColumns(double L) {
  return {{L, -1, L + 6, L + 16}, {L + 24, -1, L + 31, L + 41}, {L + 49, -1, L + 56, L + 66},
          L + 76};
}

}  // namespace

void PrintBucklingControl(platform::DrawTarget& page, const StiffenerCase& c,
                          const report::ReportLayout& layout, double& currentRow, char sep) {
  using platform::formatPattern;
  const ResultColumns col = BucklingColumns(layout.leftMargin);
  auto value = [sep](auto v, const char* pattern) { return formatPattern(v, pattern, sep); };
  auto item = [&](const report::QuantityColumns& column, const char* label, const std::string& text,
                  const char* unit) { PrintValueItem(page, column, currentRow, label, text, unit); };
  auto factor = [&](const char* label, const std::string& text, const char* side) {
    PrintUsageFactorItem(page, col.usageFactorX, currentRow, label, text, side);
  };

  PrintBlockHeading(page, layout.leftMargin, currentRow, "Buckling Control: ",
                    "(Perm. Usage Factor, UF<=1.0; Index 1=support, 2=field)");

  currentRow += 1.5;
  item(col.A, "se", value(c.se, "#0.0"), "mm");
  item(col.B, "p0", value(c.p0, "#0.000"), "MPa");
  item(col.C, "z*", value(c.zStar * 1000, "#0.0"), "mm");  // z* is held in metres

  currentRow += 1;
  item(col.A, "NSd", value(c.NSd, "#0.0"), "kN");
  item(col.B, "NksRd", value(c.NksRd, "#0.0"), "kN");
  item(col.C, "M1sSd", value(c.M1sSd, "#0.0"), "kNm");
  factor("UF1s = ", value(c.UF1s, "#0.00"), " (stiff)");

  currentRow += 1;
  item(col.A, "NRd", value(c.NRd, "#0.0"), "kN");
  item(col.B, "NkpRd", value(c.NkpRd, "#0.0"), "kN");
  item(col.C, "M1pSd", value(c.M1pSd, "#0.0"), "kNm");
  factor("UF1p = ", value(c.UF1p, "#0.00"), " (plate)");

  currentRow += 1;
  item(col.A, "Sigxs", value(c.Sigxs, "#0.0"), "MPa");
  item(col.B, "MsRd", value(c.MsRd, "#0.0"), "kNm");
  item(col.C, "M2sSd", value(c.M2sSd, "#0.0"), "kNm");
  factor("UF2s = ", value(c.UF2s, "#0.00"), " (stiff)");

  currentRow += 1;
  item(col.A, "Sigys", value(c.Sigys, "#0.0"), "MPa");
  item(col.B, "MpRd", value(c.MpRd, "#0.0"), "kNm");
  item(col.C, "M2pSd", value(c.M2pSd, "#0.0"), "kNm");
  factor("UF2p = ", value(c.UF2p, "#0.00"), " (plate)");

  currentRow += 1;
  report::PrintRule(page, layout, currentRow);

  PrintLateralControl(page, c, layout, col, currentRow, sep);
}

}  // namespace stiffener
