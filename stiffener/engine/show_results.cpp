#include <cmath>
#include <string>

#include "platform/core/number_format.h"
#include "stiffener/engine/calculate.h"
#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/session_ports.h"

namespace stiffener {

namespace {

class ResultWriter {
 public:
  explicit ResultWriter(StiffenerSession& session)
      : form_(MainForm(session)), sep_(session.decimalSeparator()), calculationFailed_(RunHasError(session)) {}

  template <typename Number>
  void Value(const char* label, Number value, const char* pattern) {
    form_.setText(label, platform::formatPattern(value, pattern, sep_));
  }

  // Light red above 1.0, and for a value that is not a number: a usage factor without value
  // never passes. Exactly 1.0 stays white; the colour follows the value, not the rounded text.
  // In a run with an error (a failure, or a negative root whose factor kept the value it had) no
  // usage factor passes: its number was computed from a value that had none.
  template <typename Number>
  void UsageFactor(const char* label, Number value) {
    const bool passes = value <= 1.0 && !calculationFailed_;
    form_.setBackColor(label, passes ? platform::BackColor::White : platform::BackColor::LightRed);
    Value(label, value, "#0.00");
  }

  void PlateField(const char* label, std::int16_t field) {
    form_.setText(label, field > 0 ? std::to_string(field) : std::string("-"));
  }

  void ErrorLabels(bool visible) {
    form_.setVisible("Error_04", visible);
    form_.setVisible("ERROR_05", visible);
  }

 private:
  platform::ViewPort& form_;
  char sep_;
  bool calculationFailed_;
};

}  // namespace

void ShowResults(StiffenerSession& session) {
  const auto& c = session.record;
  ResultWriter out(session);
  out.ErrorLabels(RunHasError(session));
  out.Value("olk", c.lk, "#00");
  out.Value("ostsigxs", c.Sigxs, "#0.0");
  out.Value("ostsigys", c.Sigys, "#0.0");
  out.Value("se", c.se, "#0.0");
  out.Value("op0", c.p0, "#0.000");
  out.Value("omsrd", c.MsRd, "#0.0");
  out.Value("omprd", c.MpRd, "#0.0");
  out.Value("om1sd", c.M1sSd, "#0.0");
  out.Value("om2sd", c.M2sSd, "#0.0");
  out.Value("om1pd", c.M1pSd, "#0.0");
  out.Value("om2pd", c.M2pSd, "#0.0");
  out.Value("onrd", c.NRd, "#0.0");
  out.Value("onsd", c.NSd, "#0.0");
  out.Value("onkprd", c.NkpRd, "#0.0");
  out.Value("onksrd", c.NksRd, "#0.0");
  out.Value("oz", c.zStar * 1000, "#0.0");
  out.UsageFactor("ouf1p", c.UF1p);
  out.UsageFactor("ouf1s", c.UF1s);
  out.UsageFactor("ouf2p", c.UF2p);
  out.UsageFactor("ouf2s", c.UF2s);
  out.UsageFactor("oufpl", c.UFl);
  out.Value("oprd", c.prd, "#0.000");
  out.PlateField("opl", c.Pl);
}

void ShowMomentOnlyResults(StiffenerSession& session) {
  const auto& c = session.record;
  ResultWriter out(session);
  out.ErrorLabels(RunHasError(session));
  out.Value("olk", c.lk, "#00");
  out.Value("osigxs2", c.Sigxs, "#0.0");
  out.Value("osigys2", c.Sigys, "#0.0");
  out.Value("ose2", c.se, "#0.0");
  out.Value("op02", c.p0, "#0.000");
  out.Value("omplrd", c.MplRd, "#0.0");
  out.Value("om1sd2", c.M1Sd, "#0.0");
  out.Value("om2sd2", c.M2Sd, "#0.0");
  out.UsageFactor("ouf1", c.UF1);
  out.UsageFactor("ouf2", c.UF2);
  out.UsageFactor("oufpl2", c.UFl);
  out.Value("oprd2", c.prd, "#0.000");
  out.PlateField("opl2", c.Pl);
}

}  // namespace stiffener
