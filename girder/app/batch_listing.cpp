/*
 * Builds the text of a batch result listing from the case held in the session; it writes no file
 * and changes neither the session nor the case. ListingHeader gives the lines at the top,
 * ListingLine one line per girder, and both profiles of a line go through ListingProfileText.
 * ListingLine lists what the record holds at the moment of the call, so an entry has to be loaded
 * and checked before its line is asked for. Columns are matched by position alone: the column
 * names and the values in ListingLine must stay in the same order.
 */
#include "girder/app/batch_listing.h"

#include "platform/core/number_format.h"

namespace durva {

namespace {

constexpr const char* kLineEnd = "\r\n";

// The leading spaces are the separators, since ListingHeader joins the names with nothing between
// them. The 44 names match the 6 leading fields, 15 inputs and 23 results of a line; t stands
// before s in both.
constexpr const char* kColumnNames[] = {
    "Girder", " Girder-Profile", " lk", " mf", " ms", " Stiffener-Profile", " l1", " l2", " Lg", " Lt", " t",
    " s", " ng", " Sigx1", " Sigx3", " Sigy", " Tau", " pd", " M1", " M2", " V1", " le", " p0", " z*",
    " Sigxs", " NSd", " NRd", " NkgRd", " NkpRd", " M1gRd", " M1pRd", " M2gRd", " M2pRd", " M1gSd",
    " M1pSd", " M2gSd", " M2pSd", " VRd", " VSd", " UF1g", " UF1p", " UF2g", " UF2p ", " UFlv "};

}  // namespace

std::string ListingProfileText(int type, double H, double B, double tw, double tf, char sep) {
  using platform::formatPattern;
  const std::string h = formatPattern(H, "00", sep);
  const std::string b = formatPattern(B, "00", sep);
  const std::string w = formatPattern(tw, "0.0", sep);
  const std::string f = formatPattern(tf, "#0.0", sep);
  switch (type) {
    case 0: return "L" + h + "x" + b + "x" + w + "x" + f;
    case 1: return "Built-up:L" + h + "x" + b + "x" + w + "x" + f;
    case 2: return "T" + h + "x" + b + "x" + w + "x" + f;
    case 3: return "Built-up:T" + h + "x" + b + "x" + w + "x" + f;
    // Both flat bar types share one text, because only height and thickness describe them: H 200
    // and tw 12 give Fb200x12.0.
    case 4:
    case 5: return "Fb" + h + "x" + w;
    case 6: return "HP" + h + "x" + w;
    case 7: return "RHS" + h + "x" + b + "x" + w;
    case 8: return "U" + h + "x" + b + "x" + w;
    default: return {};
  }
}

std::string ListingHeader(const girder::GirderSession& session) {
  const girder::GirderCase& c = session.record;
  const char sep = session.decimalSeparator();
  using platform::formatPattern;
  const bool sniped = c.Sniped != 0;
  // Only the manual flag of the case's own kind counts: with Sniped 1 and ManualSniped 0 the
  // values are the recommended ones, even if ManualContinuous is 1.
  const bool recommended = (sniped ? c.ManualSniped : c.ManualContinuous) == 0;

  std::string out;
  auto line = [&out](const std::string& text) { out += text + kLineEnd; };
  line("Project: " + c.project);
  line("Material-plate: " + formatPattern(c.fyp, "0.00", sep));
  line("Material-stiff: " + formatPattern(c.fyg, "0.00", sep));
  line("E-modulus: " + formatPattern(c.E, "0.00E+0", sep));
  line("Materialfactor: " + formatPattern(c.gm, "0.00", sep));
  line(sniped ? "Sniped-stiffener:  Yes" : "Continuous-stiffener:  Yes");
  if (recommended) line("Recommended_lk/m-values Yes");
  else line(sniped ? "Manual_lk/m-values No" : "Manual_lk/m-values Yes");
  line(c.ZStarOptimize == 0 ? "z*-optimize: No" : "z*-optimize: Yes");
  line(c.EffectiveWidthMethod == 0 ? "Effective_width_of_plate: Method_1" : "Effective_width_of_plate: Method_2");
  line(" ");
  std::string names;
  for (const char* name : kColumnNames) names += name;
  line(names);
  return out;
}

std::string ListingLine(const girder::GirderSession& session, const std::string& entryName) {
  const girder::GirderCase& c = session.record;
  const char sep = session.decimalSeparator();
  using platform::formatPattern;

  std::string out = entryName + " ";
  out += ListingProfileText(c.girderType, c.girder.H, c.girder.B, c.girder.tw, c.girder.tf, sep);
  out += " ";
  if (c.Sniped == 0) {
    out += formatPattern(c.lk, "0", sep) + " " + formatPattern(c.mfContinuous, "0.0", sep) + " " +
           formatPattern(c.ms, "0.0", sep) + " ";
  } else {
    // A sniped stiffener has no ms value; the dash fills that column so that the fields after it
    // stay under their names.
    out += formatPattern(c.lk, "0", sep) + " " + formatPattern(c.mfSniped, "0.0", sep) + " " + " - " + " ";
  }
  out += ListingProfileText(c.stiffenerType, c.stiffener.H, c.stiffener.B, c.stiffener.tw, c.stiffener.tf, sep);
  out += " ";

  // The inputs as loaded from the batch entry: single-precision values in their general form.
  const double inputs[] = {c.l1, c.l2, c.Lg, c.Lt, c.t, c.s, c.ng, c.Sigx1, c.Sigx3, c.Sigy, c.Tau, c.psd,
                           c.M1, c.M2, c.V1};
  bool first = true;
  for (double value : inputs) {
    if (!first) out += " ";
    // The array widened the values to double; cast back, 0.1 is listed from its single-precision
    // value and not as 0.10000000149.
    out += platform::generalText(static_cast<float>(value), sep);
    first = false;
  }

  // Each value in its own width: a single-precision result rounds as its 7-digit text does.
  auto value = [&out, sep](auto v, const char* pattern) {
    out += ' ';
    out += formatPattern(v, pattern, sep);
  };
  value(c.le, "00.0");
  value(c.p0, "0.000");
  // zStar is listed times 1000: 0.125 gives 125.0.
  value(1000 * c.zStar, "0.0");
  value(c.Sigxs, "00.0");
  value(c.NSd, "00.0");
  value(c.NRd, "00.0");
  value(c.NkgRd, "0.0");
  value(c.NkpRd, "0.0");
  value(c.M1gRd, "0.0");
  value(c.M1pRd, "0.0");
  value(c.M2gRd, "0.0");
  value(c.M2pRd, "0.0");
  value(c.M1gSd, "0.0");
  value(c.M1pSd, "0.0");
  value(c.M2gSd, "0.0");
  value(c.M2pSd, "0.0");
  value(c.VRd, "0.0");
  value(c.VSd, "0.0");
  value(c.UF1g, "0.00");
  value(c.UF1p, "0.00");
  value(c.UF2g, "0.00");
  value(c.UF2p, "0.00");
  value(c.UF1v, "0.00");
  // A check that failed is never listed as if it had passed.
  if (session.CalculationError != 0) {
    out += " ERROR in Calculation !";
    if (!session.CalculationFailure.empty()) out += " " + session.CalculationFailure;
  }
  return out + kLineEnd;
}

}  // namespace durva
