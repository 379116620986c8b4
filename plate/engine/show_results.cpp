// The results of the last run into the output frame fr3 of the main window.
#include <cmath>
#include <stdexcept>

#include "platform/core/number_format.h"
#include "plate/engine/calculate.h"

namespace plate {

namespace {

platform::ViewPort& MainForm(PlateSession& session) {
  if (session.mainForm == nullptr) throw std::logic_error("the plate session has no main window");
  return *session.mainForm;
}

class ResultWriter {
 public:
  explicit ResultWriter(PlateSession& session) : form_(MainForm(session)), sep_(session.decimalSeparator()) {}

  template <typename Number>
  void Value(const char* label, Number value, const char* pattern) {
    form_.setText(label, platform::formatPattern(value, pattern, sep_));
  }

  // Light red above 1.0 and for a usage factor without value, which never passes; exactly 1.0
  // stays white. The colour follows the value, not the rounded text.
  void UsageFactor(const char* label, double value) {
    const bool passes = value <= 1.0;
    form_.setBackColor(label, passes ? platform::BackColor::White : platform::BackColor::LightRed);
    Value(label, value, "#0.00");
  }

  // The value keeps its field's width: Tau and Taurd are single-precision fields and round as
  // floats ("20.05" typed shows "20.1"), the forces and Sigxrd as doubles.
  template <typename Number>
  void Row(const char* caption, const char* valueLabel, const char* unitLabel, const char* captionText, Number value,
           const char* unit) {
    form_.setText(caption, captionText);
    Value(valueLabel, value, "#0.0");
    form_.setText(unitLabel, unit);
  }

  platform::ViewPort& form() { return form_; }

 private:
  platform::ViewPort& form_;
  char sep_;
};

}  // namespace

void ShowPlateResults(PlateSession& session) {
  const PlateCase& c = session.record;
  ResultWriter out(session);
  out.Value("osigjvm", c.SigjMax, "#00.0");
  out.UsageFactor("oufvm", c.UFvm);
  out.Value("olamdap", c.lambdap, "#0.00");
  out.Value("ocx", c.Cx, "#0.00");
  out.Value("ocy", c.Cy, "#0.00");
  out.Value("oct", c.Ct, "#0.00");
  out.Value("osigxsd", c.Sigxsd, "#0.0");
  out.Value("osigysd", c.Sigysd, "#0.0");
  out.UsageFactor("oufbu", c.UFbu);
  out.Value("osigjla", c.Sigj, "#0.0");
  out.Value("oprd", c.Prd, "#0.000");
  out.UsageFactor("oufla", c.UFla);

  platform::ViewPort& form = out.form();
  for (const char* name : {"or1", "or2", "or3", "or4", "or5", "or6"}) form.setVisible(name, true);
  switch (c.PlateStressCase) {
    case 1:
    case 2:
    case 7:
      out.Row("or1", "or2", "or3", "Sigxrd =", c.Sigxrd, "MPa");
      for (const char* name : {"or4", "or5", "or6"}) form.setVisible(name, false);
      break;
    case 3:
    case 4:
    case 6:
      out.Row("or1", "or2", "or3", "Nysd =", c.Nysd, "kN");
      out.Row("or4", "or5", "or6", "Nyrd =", c.Nyrd, "kN");
      break;
    case 5:
      out.Row("or1", "or2", "or3", "Tau =", c.Tau, "MPa");
      out.Row("or4", "or5", "or6", "Taurd =", c.Taurd, "MPa");
      break;
    default:  // 8: the rows keep the texts of the previous run
      break;
  }

  form.setText("oerror", session.CalculationError ? "ERROR in Calculation ! " + session.CalculationMessage : "");
  form.setVisible("oerror", session.CalculationError);
}

}  // namespace plate
