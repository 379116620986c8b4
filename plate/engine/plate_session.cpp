#include "plate/engine/plate_session.h"

namespace plate {

void SetDefaults(PlateSession& session) {
  session.CurrentFile = kNewFile;
  SetCaseDefaults(session.record);
  session.CalculationError = false;
  session.CalculationMessage.clear();
}

std::string WindowCaption(const PlateSession& session) { return kCaptionPrefix + session.CurrentFile; }

}  // namespace plate
