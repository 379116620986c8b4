#include <cmath>
#include <string>

#include "platform/core/message_number.h"
#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/run_failure.h"
#include "stiffener/engine/session_ports.h"

namespace stiffener {

// Effective width of the plate flange from the two plate fields beside the stiffener, reduced
// for longitudinal compression (Cx), transverse stress (Cy) and shear (Ctau).
void ComputeEffectiveWidth(StiffenerSession& session) {
  auto& c = session.record;
  const auto& w = c.work;
  session.EffectiveWidthError = 0;

  const double fyp = c.fyp;
  const double E = c.E;
  const double tau = c.Tau;

  // A factor whose root is negative keeps the value it had: zero in field 1, the value field 1
  // left in field 2.
  double Cy = 0;
  double Ctau = 0;
  double seField[2] = {0, 0};

  for (int field = 1; field <= 2; ++field) {
    const double width = field == 1 ? w.sPl1 : static_cast<double>(w.sPl2);
    const double length = field == 1 ? c.lv1 : c.lv2;
    const std::string plate = std::to_string(field);

    const double lambdaP = 0.525 * (width / c.t) * std::sqrt(fyp / E);
    const double Cx = lambdaP > 0.673 ? (lambdaP - 0.22) / (lambdaP * lambdaP) : 1.0;

    const double slenderTerm = 1 + 0.276 / (lambdaP * lambdaP);
    float sigmaYR = static_cast<float>(
        fyp * ((width / length) * Cx + 0.1 * (1 - width / length) * slenderTerm * slenderTerm));
    if (sigmaYR > c.fyp) sigmaYR = c.fyp;

    if (c.Sigys < 0) {
      if (sigmaYR > -c.Sigys) {
        const double ratio = c.Sigys / sigmaYR;
        Cy = std::sqrt(1 - ratio * ratio);
      } else {
        Messages(session).show(" Cy neg root for plate: " + plate + " , ref eq 6.96 ");
        session.EffectiveWidthError = 1;
      }
    } else if (c.Sigys == 0) {
      Cy = 1;
    } else {
      const double ratio = c.Sigys / fyp;
      const double radicand = 4 - 3 * ratio * ratio;
      if (!(radicand >= 0)) {
        // A transverse tension above 2/√3 fyp leaves the plate no effective width.
        RecordRunFailure(c, "Calculation error: the effective width se has no value: Cy of plate " + plate +
                                " is the root of a negative number (Sigys = " +
                                platform::messageNumber(c.Sigys, "#0.0", session.decimalSeparator()) +
                                " MPa above 1.15 fyp)");
      }
      Cy = 0.5 * (std::sqrt(radicand) - ratio);
      if (Cy > 1) Cy = 1;
    }

    const double shear = 3 * (tau / fyp) * (tau / fyp);
    if (shear < 1) {
      Ctau = std::sqrt(1 - shear);
    } else {
      Messages(session).show(" Ctau neg root for plate: " + plate + " , ref eq 6.119 ");
      session.EffectiveWidthError = 1;
    }

    seField[field - 1] = width * Cx * Cy * Ctau;
  }

  // Under an RHS, U or I profile the plate of width B counts fully.
  const double mean = (seField[0] + seField[1]) / 2;
  c.se = static_cast<float>(c.ProfileType < 7 ? mean : c.B + mean);
  if (!std::isfinite(c.se)) RecordRunFailure(c, "Calculation error: the effective width se has no value");
}

}  // namespace stiffener
