#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/session_ports.h"

namespace stiffener {

// The moment-only section check replaces the buckling check when the option allows it, the axial
// force is at most a tenth of both buckling resistances, and the section is class 1 (the web with
// the plate in tension counts only for a continuous stiffener).
bool UsesMomentOnlyOutput(const StiffenerCase& c) {
  if (c.OnlyMomentCheck != 0) return false;
  if (!(c.NSd <= 0.1 * c.NksRd && c.NSd <= 0.1 * c.NkpRd)) return false;
  if (c.FlangeClass != 1 || c.WebClassPlateCompression != 1) return false;
  return c.Sniped != 0 || c.WebClassPlateTension == 1;
}

void ShowOutput(StiffenerSession& session) {
  auto& form = MainForm(session);
  if (UsesMomentOnlyOutput(session.record)) {
    form.setVisible("fr5", true);
    form.setVisible("fr4", false);
    ShowMomentOnlyResults(session);
  } else {
    form.setVisible("fr4", true);
    form.setVisible("fr5", false);
    ShowResults(session);
  }
}

}  // namespace stiffener
