#include "girder/engine/girder_session.h"

namespace girder {

void SetDefaults(GirderSession& session) {
  session.CurrentFile = kNewFile;
  session.CalculationError = 0;
  session.CalculationFailure.clear();
  SetDefaults(session.record);
}

}  // namespace girder
