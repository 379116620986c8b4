#include "stiffener/app/batch_listing.h"

#include "platform/core/number_format.h"
#include "stiffener/engine/calculate.h"

namespace stiffener {

namespace {

constexpr const char* kLineEnd = "\r\n";

const char* const kColumns[] = {
    "Stiffener", " Profile", " lk",    " mf",    " ms",    " L",     " Lg",    " t",     " s1",    " s2",
    " lv1",      " lv2",     " lt",    " Sigx1", " Sigx2", " Sigy1", " Sigy2", " Tau",   " pd",    " z*",
    " lk",       " se",      " Sigxs", " Sigys", " Nsd",   " Nrd",   " Nksrd", " Nkprd", " Msrd",  " Mprd",
    " M1sSd",    " M1pSd",   " M2sSd", " M2pSd", " prd",   " UF1s",  " UF1p",  " UF2s",  " UF2p ", " UFl "};

class LineBuilder {
 public:
  explicit LineBuilder(char separator) : sep_(separator) {}
  template <typename T>
  LineBuilder& pattern(T value, const char* pat) {
    out_ += platform::formatPattern(value, pat, sep_);
    return *this;
  }
  // The default text form of a single-precision value: the batch entries hold single values.
  LineBuilder& general(double value) {
    out_ += platform::generalText(static_cast<float>(value), sep_);
    return *this;
  }
  LineBuilder& text(const std::string& s) {
    out_ += s;
    return *this;
  }
  LineBuilder& blank() { return text(" "); }
  std::string str() const { return out_; }

 private:
  char sep_;
  std::string out_;
};

void designation(LineBuilder& line, const StiffenerCase& c) {
  switch (c.ProfileType) {
    case 0:
    case 1:
    case 2:
    case 3: {
      static const char* const prefix[] = {"L", "Built-up:L", "T", "Built-up:T"};
      line.text(prefix[c.ProfileType]).pattern(c.H, "00").text("x").pattern(c.B, "00").text("x");
      line.pattern(c.tw, "0.0").text("x").pattern(c.tf, "#0.0");
      break;
    }
    case 4:
    case 5:
    case 6:
      line.text(c.ProfileType == 6 ? "HP" : "Fb").pattern(c.H, "00").text("x").pattern(c.tw, "0.0");
      break;
    case 7:
    case 8:
      line.text(c.ProfileType == 7 ? "RHS" : "U").pattern(c.H, "00").text("x").pattern(c.B, "00").text("x");
      line.pattern(c.tw, "0.0");
      break;
    default: break;
  }
}

}  // namespace

std::string ListingHeader(const StiffenerSession& s) {
  const StiffenerCase& c = s.record;
  const char sep = s.decimalSeparator();
  std::string out;
  auto line = [&](const std::string& text) { out += text + kLineEnd; };
  line("Project: " + c.project);
  line("Material-plate: " + platform::formatPattern(c.fyp, "0.00", sep));
  line("Material-stiff: " + platform::formatPattern(c.fys, "0.00", sep));
  line("E-modulus: " + platform::formatPattern(c.E, "0.00E+0", sep));
  line("Materialfactor: " + platform::formatPattern(c.gm, "0.00", sep));
  line(c.Sniped == 0 ? "Continuous-stiffener:  Yes" : "Sniped-stiffener:  Yes");
  const bool manual = (c.Sniped == 0 ? c.ManualContinuous : c.ManualSniped) != 0;
  line(manual ? "Manual_lk/m-values Yes" : "Recommended_lk/m-values Yes");
  line(std::string("z*-optimize:") + (c.ZStarOptimize != 0 ? " Yes" : " No"));
  line(std::string("Only_moment_calculation_if_N<0.1*Nsd:") + (c.OnlyMomentCheck == 0 ? " Yes" : " No"));
  line(" ");
  std::string columns;
  for (const char* col : kColumns) columns += col;
  line(columns);
  return out;
}

std::string ListingLine(const StiffenerSession& s) {
  const StiffenerCase& c = s.record;
  const bool error = RunHasError(s);
  LineBuilder line(s.decimalSeparator());

  line.text(c.ident);
  if (error) line.text("_ERROR");
  line.blank();
  designation(line, c);
  line.blank();

  if (c.Sniped != 0) {
    line.pattern(c.lkInUse, "0").blank().pattern(c.mfSniped, "0.0").blank().text(" - ").blank();
  } else {
    line.pattern(c.lkInUse, "0").blank().pattern(c.mfContinuous, "0.0").blank().pattern(c.ms, "0.0").blank();
  }

  line.general(c.l).blank().general(c.Lg).blank().general(c.t).blank().general(c.s1).blank();
  line.general(c.s2).blank().general(c.lv1).blank().general(c.lv2).blank().general(c.lt).blank();
  line.general(c.Sigx1).blank().general(c.Sigx2).blank().general(c.Sigy1).blank().general(c.Sigy3).blank();
  line.general(c.Tau).blank().general(c.psd);

  line.blank().pattern(c.zStar * 1000, "0.0").blank().pattern(c.lkInUse, "0");
  line.blank().pattern(c.se, "00.0");
  for (double v : {c.Sigxs, c.Sigys, c.NSd, c.NRd}) line.blank().pattern(v, "00.0");
  for (double v : {c.NksRd, c.NkpRd, c.MsRd, c.MpRd}) line.blank().pattern(v, "0.0");
  line.blank().pattern(c.M1sSd, "0.0").blank().pattern(c.M1pSd, "0.0").blank().pattern(c.M2sSd, "0.0");
  line.blank().pattern(c.M2pSd, "0.0");
  line.blank().pattern(c.prd, "0.000");
  line.blank().pattern(c.UF1s, "0.00").blank().pattern(c.UF1p, "0.00").blank().pattern(c.UF2s, "0.00");
  line.blank().pattern(c.UF2p, "0.00").blank().pattern(c.UFl, "0.00");
  line.text(error ? " ERROR" : " ");
  return line.str() + kLineEnd;
}

}  // namespace stiffener
