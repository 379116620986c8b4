#include <cmath>
#include <limits>
#include <string>

#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/run_failure.h"
#include "stiffener/engine/session_ports.h"

namespace stiffener {

// Each plate field beside the stiffener as an unstiffened plate: its utilisation against plate
// buckling under the in-plane stresses, and its resistance prd to the lateral pressure psd. The
// field with the larger psd / prd governs; a field without resistance under a pressure fails the
// run.
void CheckLateralPressure(StiffenerSession& session) {
  auto& c = session.record;
  auto& w = c.work;
  session.LateralPressureError = 0;

  const double fyp = c.fyp;
  const double E = c.E;
  const double tau = c.Tau;
  const double absTau = std::fabs(tau);
  const double sigyComp = w.SigysComp;

  // Shared by the two fields: a factor whose root is negative keeps what it had (zero in field
  // 1, the value of field 1 in field 2).
  double psiX = 0;
  double psiY = 0;
  float prdField[2] = {0, 0};
  double ufField[2] = {0, 0};

  for (int field = 1; field <= 2; ++field) {
    const double width = field == 1 ? w.sPl1 : static_cast<double>(w.sPl2);
    const double sigxDesign = field == 1 ? w.SigxPl1 : w.SigxPl2;
    const double sigxEdge = field == 1 ? c.Sigx1 : static_cast<double>(c.Sigx2);
    const double lvField = field == 1 ? c.lv1 : c.lv2;
    const std::string plate = std::to_string(field);

    // Utilisation against plate buckling.
    const float sigmaJ = static_cast<float>(std::sqrt(sigxDesign * sigxDesign + sigyComp * sigyComp -
                                                      sigxDesign * sigyComp + 3 * tau * tau));
    const double thin = (c.t / width) * (c.t / width);
    const double sigmaXE = 3.63 * E * thin;
    const double sigmaYE = 0.9 * E * thin;
    const double tauE = 5 * E * thin;
    // Field 2 takes its exponent from the span l, not from lv2.
    double exponent = field == 1 ? 2 - width / c.lv1 : 2 - width / c.l;
    if (field == 2 && exponent <= 0) exponent = 0.01;
    // Field 1 has no such floor: at or below zero the interaction has no meaning (a negative
    // exponent would make the field look less utilised than a square one).
    const bool exponentWithoutMeaning = field == 1 && exponent <= 0;
    if (exponentWithoutMeaning) {
      RecordRunFailure(c, "Calculation error: plate field 1 is at least twice as wide as lv1 is long: the exponent c of "
                          "its buckling utilisation is zero or negative");
    }

    float eta = 0;
    if (exponentWithoutMeaning) {
      eta = std::numeric_limits<float>::quiet_NaN();
    } else if (sigmaJ != 0) {
      const double lambdaE2 = (fyp / sigmaJ) * std::pow(std::pow(-sigxDesign / sigmaXE, exponent) +
                                               std::pow(-sigyComp / sigmaYE, exponent) +
                                               std::pow(absTau / tauE, exponent),
                                           1 / exponent);
      const double lambdaE = std::sqrt(lambdaE2);
      const float fep = static_cast<float>(fyp / std::sqrt(1 + lambdaE * lambdaE * lambdaE * lambdaE));
      eta = static_cast<float>(sigmaJ / static_cast<double>(fep));
    }
    (field == 1 ? w.etaPl1 : w.etaPl2) = eta;

    // Resistance to lateral pressure from the mean stresses of the field.
    const double sxm = (sigxEdge + c.Sigxs) / 2;
    const double sym = (c.Sigy1 + static_cast<double>(c.Sigy3)) / 2;
    const float sigmaJm = static_cast<float>(std::sqrt(sxm * sxm + sym * sym - sxm * sym + 3 * tau * tau));
    const double n = 1 - (sigmaJm / fyp) * (sigmaJm / fyp);
    const double shearTerm = 3 * (absTau / fyp) * (absTau / fyp);
    const double ax = 0.75 * (sxm / fyp) * (sxm / fyp) + shearTerm;
    const double ay = 0.75 * (sym / fyp) * (sym / fyp) + shearTerm;
    if (ax < 1) {
      psiX = n / std::sqrt(1 - ax);
    } else {
      Messages(session).show(" Neg root for plate: " + plate + " , ref eq 6.80 ");
      session.LateralPressureError = 1;
    }
    if (ay < 1) {
      psiY = n / std::sqrt(1 - ay);
    } else {
      Messages(session).show(" Neg root for plate: " + plate + " , ref eq 6.81 ");
      session.LateralPressureError = 1;
    }

    const double aspect = width / lvField;
    prdField[field - 1] = static_cast<float>((4 * fyp / c.gm) * thin * (psiX + aspect * aspect * psiY));
    // Mean stresses at or beyond yield leave the field nothing to carry a pressure with: psd / prd
    // in absolute value would pass it. It fails, and so governs.
    const bool withoutResistance = c.psd != 0 && prdField[field - 1] <= 0;
    ufField[field - 1] =
        withoutResistance ? std::numeric_limits<double>::infinity() : std::fabs(c.psd / prdField[field - 1]);
  }

  if (ufField[0] > ufField[1]) {
    c.UFl = ufField[0];
    c.prd = prdField[0];
    c.Pl = 1;
  } else {
    c.UFl = ufField[1];
    c.prd = prdField[1];
    c.Pl = 2;
  }
  if (c.psd != 0 && c.prd <= 0) {
    RecordRunFailure(c, "Calculation error: the lateral-pressure resistance prd of plate field " + std::to_string(c.Pl) +
                            " is zero or negative: the plate field fails under the pressure");
  }
}

}  // namespace stiffener
