#include "girder/report/buckling_control_block.h"

#include <string>

#include "platform/core/number_format.h"
#include "stiffener/report/result_block_items.h"

namespace girder {

namespace {

// Three value columns 25 units apart (label, "=" 7 units right of it, value ending 10 units
// further) and the usage-factor column 8 units behind the third.
stiffener::ResultColumns BucklingColumns(double L) {
  auto column = [L](int k) {
    const double x = L + 25.0 * k;
    return report::QuantityColumns{x, -1, x + 7, x + 17};
  };
  return {column(0), column(1), column(2), L + 75};
}

}  // namespace

bool NeedsAdditionalShearControl(float UF1v) { return UF1v > 0.5f; }

void PrintBucklingControl(platform::DrawTarget& page, const GirderCase& c,
                          const report::ReportLayout& layout, double& row, char sep) {
  using platform::formatPattern;
  const double L = layout.leftMargin;
  const stiffener::ResultColumns col = BucklingColumns(L);
  auto value = [sep](auto v, const char* pattern) { return formatPattern(v, pattern, sep); };
  auto item = [&](const report::QuantityColumns& column, const char* label,
                  const std::string& text, const char* unit) {
    stiffener::PrintValueItem(page, column, row, label, text, unit);
  };
  auto factor = [&](const char* label, auto uf, const char* suffix) {
    stiffener::PrintUsageFactorItem(page, col.usageFactorX, row, label, value(uf, "#0.00"),
                                    suffix);
  };

  stiffener::PrintBlockHeading(page, L, row, "Buckling Control: ",
                               "(Perm. Usage Factor, UF<=1.0; Index 1=support, 2=field)");

  row += 1.5;
  item(col.A, "le", value(c.le, "#0.0"), "mm");
  item(col.B, "Sigxsd", value(c.Sigxs, "#0.0"), "MPa");
  item(col.C, "p0", value(c.p0, "#0.000"), "MPa");
  // z* follows its label with its "=" under those of the usage factors below; z* is kept in m.
  report::PrintAt(page, col.usageFactorX, row, "z*");
  report::PrintAt(page, col.usageFactorX + page.textWidth("UF1g "), row, "= ");
  report::PrintOn(page, value(c.zStar * 1000, "#0.0"));
  report::PrintOn(page, " ");
  report::PrintOn(page, "mm");

  row += 1;
  item(col.A, "NSd", value(c.NSd, "#0.0"), "kN");
  item(col.B, "M1gRd", value(c.M1gRd, "#0.0"), "kNm");
  item(col.C, "M1gSd", value(c.M1gSd, "#0.0"), "kNm");
  factor("UF1g = ", c.UF1g, " (girder)");

  row += 1;
  item(col.A, "NRd", value(c.NRd, "#0.0"), "kN");
  item(col.B, "M1pRd", value(c.M1pRd, "#0.0"), "kNm");
  item(col.C, "M1pSd", value(c.M1pSd, "#0.0"), "kNm");
  factor("UF1p = ", c.UF1p, " (plate)");

  row += 1;
  item(col.A, "NkgRd", value(c.NkgRd, "#0.0"), "kN");
  item(col.B, "M2gRd", value(c.M2gRd, "#0.0"), "kNm");
  item(col.C, "M2gSd", value(c.M2gSd, "#0.0"), "kNm");
  factor("UF2g = ", c.UF2g, " (girder)");

  row += 1;
  item(col.A, "NkpRd", value(c.NkpRd, "#0.0"), "kN");
  item(col.B, "M2pRd", value(c.M2pRd, "#0.0"), "kNm");
  item(col.C, "M2pSd", value(c.M2pSd, "#0.0"), "kNm");
  factor("UF2p = ", c.UF2p, " (plate)");

  row += 1;
  report::PrintRule(page, layout, row);

  row += 1;
  report::PrintHeading(page, L, row, "Shear control at support: ");
  item(col.B, "VRd", value(c.VRd, "#0.0"), "kN");
  item(col.C, "V1Sd", value(c.VSd, "#0.0"), "kN");
  factor("UF1v = ", c.UF1v, "");

  row += 1;
  report::PrintAt(page, L, row,
                  NeedsAdditionalShearControl(c.UF1v)
                      ? "(NS3472, ch 12.2.5/12.4.4, UF > 0.50 additional control needed, ref ch "
                        "12.2.7/12.2.8)"
                      : "(NS3472, ch 12.2.5/12.4.4)");

  row += 1;
  report::PrintRule(page, layout, row);
}

}  // namespace girder
