#include "stiffener/engine/run_failure.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "stiffener/engine/stiffener_case.h"

namespace stiffener {

namespace {

// Every floating result of a run that the display, the report or the listing reads, and the
// intermediates later steps divide by. Listed in the order the run computes them, so the first
// non-finite one named is where the run went wrong.
struct ResultField {
  const char* name;
  double (*get)(const StiffenerCase&);
  void (*clear)(StiffenerCase&);
};

#define KALDUR_RESULT(field, name)                                        \
  ResultField {                                                           \
    name, [](const StiffenerCase& c) { return static_cast<double>(c.field); }, \
        [](StiffenerCase& c) { c.field = std::numeric_limits<decltype(c.field)>::quiet_NaN(); } \
  }

// The design stresses, the plate fields and the effective section: the results of the steps
// before the usage factors.
const ResultField kSectionResults[] = {
    KALDUR_RESULT(Sigxs, "the design stress Sigxs"),
    KALDUR_RESULT(Sigys, "the design stress Sigys"),
    KALDUR_RESULT(work.s, "the mean spacing s"),
    KALDUR_RESULT(se, "the effective width se"),
    KALDUR_RESULT(work.etaPl1, "the buckling utilisation of plate field 1"),
    KALDUR_RESULT(work.etaPl2, "the buckling utilisation of plate field 2"),
    KALDUR_RESULT(prd, "the lateral-pressure resistance prd"),
    KALDUR_RESULT(UFl, "the lateral-pressure usage factor"),
    KALDUR_RESULT(Ae, "the effective area Ae"),
    KALDUR_RESULT(zp, "the neutral axis zp"),
    KALDUR_RESULT(work.zt, "the distance zt"),
    KALDUR_RESULT(Ie, "the moment of inertia Ie"),
    KALDUR_RESULT(work.iEff, "the radius of gyration ie"),
    KALDUR_RESULT(Wep, "the section modulus Wep"),
    KALDUR_RESULT(Wes, "the section modulus Wes"),
    KALDUR_RESULT(zpPl, "the plastic neutral axis"),
    KALDUR_RESULT(Wp, "the plastic modulus Wp"),
    KALDUR_RESULT(MplRd, "the plastic moment MplRd"),
    KALDUR_RESULT(WebClassPlateCompression, "the web class (plate in compression)"),
    KALDUR_RESULT(WebClassPlateTension, "the web class (plate in tension)"),
    KALDUR_RESULT(WebClassAxial, "the web class (axial force)"),
};

// The usage factors and the z* optimisation.
const ResultField kUsageResults[] = {
    KALDUR_RESULT(lk, "the buckling length lk"),
    KALDUR_RESULT(lkInUse, "the buckling length in use"),
    KALDUR_RESULT(NSd, "the axial force NSd"),
    KALDUR_RESULT(p0, "the equivalent lateral pressure p0"),
    KALDUR_RESULT(NksRd, "the resistance NksRd"),
    KALDUR_RESULT(NkpRd, "the resistance NkpRd"),
    KALDUR_RESULT(NRd, "the resistance NRd"),
    KALDUR_RESULT(work.NE, "the Euler force NE"),
    KALDUR_RESULT(MsRd, "the moment resistance MsRd"),
    KALDUR_RESULT(MpRd, "the moment resistance MpRd"),
    KALDUR_RESULT(work.M1PlateSide, "the support moment (pressure on the plate side)"),
    KALDUR_RESULT(work.M2PlateSide, "the field moment (pressure on the plate side)"),
    KALDUR_RESULT(work.M1StiffSide, "the support moment (pressure on the stiffener side)"),
    KALDUR_RESULT(work.M2StiffSide, "the field moment (pressure on the stiffener side)"),
    KALDUR_RESULT(M1sSd, "the moment M1sSd"),
    KALDUR_RESULT(M1pSd, "the moment M1pSd"),
    KALDUR_RESULT(M2sSd, "the moment M2sSd"),
    KALDUR_RESULT(M2pSd, "the moment M2pSd"),
    KALDUR_RESULT(UF1s, "the usage factor UF1s"),
    KALDUR_RESULT(UF1p, "the usage factor UF1p"),
    KALDUR_RESULT(UF2s, "the usage factor UF2s"),
    KALDUR_RESULT(UF2p, "the usage factor UF2p"),
    KALDUR_RESULT(M1Sd, "the moment M1Sd"),
    KALDUR_RESULT(M2Sd, "the moment M2Sd"),
    KALDUR_RESULT(UF1, "the usage factor UF1"),
    KALDUR_RESULT(UF2, "the usage factor UF2"),
    KALDUR_RESULT(zStar, "the eccentricity z*"),
};

#undef KALDUR_RESULT

// Names the first field of the list that is not a finite number; false when there is one.
template <std::size_t N>
bool AllFinite(StiffenerCase& record, const ResultField (&fields)[N]) {
  for (const auto& field : fields) {
    if (!std::isfinite(field.get(record))) {
      RecordRunFailure(record, std::string("Calculation error: ") + field.name + " has no finite value");
      return false;
    }
  }
  return true;
}

}  // namespace

void RecordRunFailure(StiffenerCase& record, std::string message) {
  if (record.work.runFailure.empty()) record.work.runFailure = std::move(message);
}

void InvalidateResults(StiffenerCase& record) {
  for (const auto& field : kSectionResults) field.clear(record);
  for (const auto& field : kUsageResults) field.clear(record);
  record.Pl = 0;           // shown as "-"
  record.FlangeClass = 0;  // no class: never the moment-only output
}

void CheckSectionResultsFinite(StiffenerCase& record) { AllFinite(record, kSectionResults); }

void CheckResultsFinite(StiffenerCase& record) {
  if (AllFinite(record, kSectionResults)) AllFinite(record, kUsageResults);
}

}  // namespace stiffener
