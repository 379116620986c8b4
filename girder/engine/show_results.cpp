#include <string>

#include "girder/engine/check_steps.h"
#include "girder/engine/girder_session.h"
#include "platform/core/number_format.h"

namespace girder {

namespace {

inline constexpr const char* kShearNote = "UF > 0.50 additional control needed, ref ch 12.2.7/12.2.8";

class ResultWriter {
 public:
  explicit ResultWriter(GirderSession& session)
      : form_(*session.mainForm), sep_(session.decimalSeparator()), failed_(session.CalculationError == 1) {}

  template <typename Number>
  void Value(const char* label, Number value, const char* pattern) {
    form_.setText(label, platform::formatPattern(value, pattern, sep_));
  }

  // Light red above 1.0 and for a value that is not a number; exactly 1.0 stays white: the
  // colour follows the value, not its rounded text. In a failed run no usage factor passes.
  template <typename Number>
  void UsageFactor(const char* label, Number value) {
    const bool passes = value <= 1.0 && !failed_;
    form_.setBackColor(label, passes ? platform::BackColor::White : platform::BackColor::LightRed);
    Value(label, value, "#0.00");
  }

  // Shear: white up to 0.5, light magenta up to 1.0 with the note, light red above.
  void ShearUsageFactor(float value) {
    platform::BackColor colour = platform::BackColor::White;
    std::string note;
    if (value > 1.0) {
      colour = platform::BackColor::LightRed;
      note = kShearNote;
    } else if (value > 0.5) {
      colour = platform::BackColor::LightMagenta;
      note = kShearNote;
    }
    if (failed_ || !(value <= 1.0)) colour = platform::BackColor::LightRed;
    form_.setBackColor("ouf1v", colour);
    form_.setText("shearnote", note);
    Value("ouf1v", value, "#0.00");
  }

  void ErrorLabel(const std::string& failure) {
    form_.setText("calcerror", failure);
    form_.setVisible("calcerror", failed_);
  }

 private:
  platform::ViewPort& form_;
  char sep_;
  bool failed_;
};

}  // namespace

void ShowResults(GirderSession& session) {
  if (session.mainForm == nullptr) return;  // a headless run has no window to show in
  const GirderCase& c = session.record;
  ResultWriter out(session);
  out.Value("olk", c.lkRecommended, "#00");
  out.Value("ostsigxs", c.Sigxs, "#0.0");
  out.Value("op0", c.p0, "#0.000");
  out.Value("le", c.le, "#0.0");
  out.Value("om1grd", c.M1gRd, "#0.0");
  out.Value("om1prd", c.M1pRd, "#0.0");
  out.Value("om2grd", c.M2gRd, "#0.0");
  out.Value("om2prd", c.M2pRd, "#0.0");
  out.Value("om1gsd", c.M1gSd, "#0.0");
  out.Value("om2gsd", c.M2gSd, "#0.0");
  out.Value("om1psd", c.M1pSd, "#0.0");
  out.Value("om2psd", c.M2pSd, "#0.0");
  out.Value("onrd", c.NRd, "#0.0");
  out.Value("onsd", c.NSd, "#0.0");
  out.Value("onkprd", c.NkpRd, "#0.0");
  out.Value("onksrd", c.NkgRd, "#0.0");
  out.Value("oz", c.zStar * 1000, "#0.0");
  out.Value("ovsd", c.VSd, "#0.0");
  out.Value("ovrd", c.VRd, "#0.0");
  out.UsageFactor("ouf1p", c.UF1p);
  out.UsageFactor("ouf1g", c.UF1g);
  out.UsageFactor("ouf2p", c.UF2p);
  out.UsageFactor("ouf2g", c.UF2g);
  out.ShearUsageFactor(c.UF1v);
  out.ErrorLabel(session.CalculationFailure);
}

}  // namespace girder
