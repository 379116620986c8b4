#include "stiffener/engine/stiffener_session.h"

namespace stiffener {

void SetDefaults(StiffenerSession& session) {
  session.CurrentFile = kNewFile;
  session.LateralPressureError = 0;
  session.EffectiveWidthError = 0;
  SetDefaults(session.record);
}

}  // namespace stiffener
