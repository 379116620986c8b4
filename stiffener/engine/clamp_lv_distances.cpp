#include "platform/core/number_format.h"
#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/session_ports.h"

namespace stiffener {

namespace {

struct LvBound {
  double StiffenerCase::*lv;
  const char* box;
  const char* message;
};

}  // namespace

// Only the first violated bound is corrected in a run; a second one waits for the next run.
void ClampLvDistances(StiffenerSession& session) {
  auto& c = session.record;
  const LvBound lv1{&StiffenerCase::lv1, "ilv1", " s1 <= lv1 <= l  "};
  const LvBound lv2{&StiffenerCase::lv2, "ilv2", " s2 <= lv2 <= l  "};

  const LvBound* corrected = nullptr;
  if (c.lv1 < c.s1) {
    c.lv1 = c.s1;
    corrected = &lv1;
  } else if (c.lv1 > c.l) {
    c.lv1 = c.l;
    corrected = &lv1;
  } else if (c.lv2 < c.s2) {
    c.lv2 = c.s2;
    corrected = &lv2;
  } else if (c.lv2 > c.l) {
    c.lv2 = c.l;
    corrected = &lv2;
  }
  if (corrected == nullptr) return;

  auto& form = MainForm(session);
  form.setText(corrected->box, platform::formatPattern(c.*(corrected->lv), "#00", session.decimalSeparator()));
  form.setFocus(corrected->box);
  Messages(session).show(corrected->message);
}

}  // namespace stiffener
