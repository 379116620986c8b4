#include "girder/engine/run_failure.h"

#include <cmath>
#include <limits>
#include <string>

#include "girder/engine/checked_math.h"
#include "girder/engine/girder_case.h"
#include "girder/engine/girder_profile.h"
#include "stiffener/engine/profile_type.h"

namespace girder {

namespace {

struct ResultField {
  const char* name;
  double (*get)(const GirderCase&);
  void (*clear)(GirderCase&);
};

#define KALDUR_GIRDER_RESULT(field, name)                                                    \
  ResultField {                                                                              \
    name, [](const GirderCase& c) { return static_cast<double>(c.field); },                  \
        [](GirderCase& c) { c.field = std::numeric_limits<decltype(c.field)>::quiet_NaN(); } \
  }

// The results of a run, in the order the run computes them, so that the first one named is
// where the run went wrong.
const ResultField kResults[] = {
    KALDUR_GIRDER_RESULT(Sigxs, "the design stress Sigxs"),
    KALDUR_GIRDER_RESULT(sFree, "the free stiffener spacing"),
    KALDUR_GIRDER_RESULT(lMean, "the mean girder spacing l"),
    KALDUR_GIRDER_RESULT(lFree, "the free girder spacing"),
    KALDUR_GIRDER_RESULT(le, "the effective width le"),
    KALDUR_GIRDER_RESULT(Agross, "the gross area with effective plate"),
    KALDUR_GIRDER_RESULT(Ae, "the effective area Ae"),
    KALDUR_GIRDER_RESULT(zp, "the neutral axis zp"),
    KALDUR_GIRDER_RESULT(zt, "the distance zt"),
    KALDUR_GIRDER_RESULT(Ie, "the moment of inertia Ie"),
    KALDUR_GIRDER_RESULT(WepTension, "the section modulus Wep (plate in tension)"),
    KALDUR_GIRDER_RESULT(WegTension, "the section modulus Weg (plate in tension)"),
    KALDUR_GIRDER_RESULT(WepCompression, "the section modulus Wep (plate in compression)"),
    KALDUR_GIRDER_RESULT(WegCompression, "the section modulus Weg (plate in compression)"),
    KALDUR_GIRDER_RESULT(zpPlastic, "the plastic neutral axis"),
    KALDUR_GIRDER_RESULT(webClassMCompression, "the web class (plate in compression)"),
    KALDUR_GIRDER_RESULT(webClassMTension, "the web class (plate in tension)"),
    KALDUR_GIRDER_RESULT(webClassN, "the web class (axial force)"),
    KALDUR_GIRDER_RESULT(VRd, "the shear resistance VRd"),
    KALDUR_GIRDER_RESULT(ieff, "the radius of gyration"),
    KALDUR_GIRDER_RESULT(lkRecommended, "the recommended buckling length"),
    KALDUR_GIRDER_RESULT(lk, "the buckling length lk"),
    KALDUR_GIRDER_RESULT(work.fT, "the torsional buckling strength fT"),
    KALDUR_GIRDER_RESULT(work.fE, "the Euler stress fE"),
    KALDUR_GIRDER_RESULT(work.fkg, "the buckling strength fkg"),
    KALDUR_GIRDER_RESULT(work.fkp, "the buckling strength fkp"),
    KALDUR_GIRDER_RESULT(work.tau1, "the shear buckling stress tau1"),
    KALDUR_GIRDER_RESULT(work.tau2, "the shear buckling stress tau2"),
    KALDUR_GIRDER_RESULT(work.C, "the shear factor C"),
    KALDUR_GIRDER_RESULT(p0, "the equivalent lateral pressure p0"),
    KALDUR_GIRDER_RESULT(M1SdLow, "the support moment"),
    KALDUR_GIRDER_RESULT(M1SdHigh, "the support moment"),
    KALDUR_GIRDER_RESULT(M2SdLow, "the field moment"),
    KALDUR_GIRDER_RESULT(M2SdHigh, "the field moment"),
    KALDUR_GIRDER_RESULT(VSd, "the design shear force VSd"),
    KALDUR_GIRDER_RESULT(NSd, "the axial force NSd"),
    KALDUR_GIRDER_RESULT(NkgRd, "the resistance NkgRd"),
    KALDUR_GIRDER_RESULT(NkpRd, "the resistance NkpRd"),
    KALDUR_GIRDER_RESULT(NRd, "the resistance NRd"),
    KALDUR_GIRDER_RESULT(NE, "the Euler force NE"),
    KALDUR_GIRDER_RESULT(M1gRd, "the moment resistance M1gRd"),
    KALDUR_GIRDER_RESULT(M1pRd, "the moment resistance M1pRd"),
    KALDUR_GIRDER_RESULT(M2gRd, "the moment resistance M2gRd"),
    KALDUR_GIRDER_RESULT(M2pRd, "the moment resistance M2pRd"),
    KALDUR_GIRDER_RESULT(UF1v, "the shear usage factor UF1v"),
    KALDUR_GIRDER_RESULT(zStar, "the lever z*"),
};

// The interaction results: void (not counted) when the Euler force was reached.
const ResultField kInteraction[] = {
    KALDUR_GIRDER_RESULT(UF1g, "the usage factor UF1g"),   KALDUR_GIRDER_RESULT(UF1p, "the usage factor UF1p"),
    KALDUR_GIRDER_RESULT(UF2g, "the usage factor UF2g"),   KALDUR_GIRDER_RESULT(UF2p, "the usage factor UF2p"),
    KALDUR_GIRDER_RESULT(M1gSd, "the design moment M1gSd"), KALDUR_GIRDER_RESULT(M1pSd, "the design moment M1pSd"),
    KALDUR_GIRDER_RESULT(M2gSd, "the design moment M2gSd"), KALDUR_GIRDER_RESULT(M2pSd, "the design moment M2pSd"),
};

#undef KALDUR_GIRDER_RESULT

template <std::size_t N>
void requireFinite(const GirderCase& c, const ResultField (&fields)[N]) {
  for (const auto& field : fields) {
    if (!std::isfinite(field.get(c))) throw CalculationFailure(std::string(field.name) + " has no finite value");
  }
}

void requireFinite(double value, const char* name) {
  if (!std::isfinite(value)) {
    throw CalculationFailure(std::string(name) + " has no finite value (check the profile's dimensions)");
  }
}

}  // namespace

void InvalidateResults(GirderCase& record) {
  for (const auto& field : kResults) field.clear(record);
  for (const auto& field : kInteraction) field.clear(record);
  record.flangeClass = 0;
  // Only open sections with a flange compute it, so it is cleared here but never required finite.
  record.LGto = std::numeric_limits<double>::quiet_NaN();
}

void CheckResultsFinite(const GirderCase& record) {
  requireFinite(record, kResults);
  if (!record.work.eulerForceReached) requireFinite(record, kInteraction);
}

void CheckInputs(const GirderCase& c) {
  namespace pt = stiffener::profile_type;
  if (c.girderType < pt::LTable || c.girderType > pt::UProfile) {
    throw CalculationFailure("the girder profile type " + std::to_string(c.girderType) + " is unknown");
  }
  if (c.stiffenerType < pt::LTable || c.stiffenerType > pt::IBuiltUp) {
    throw CalculationFailure("the stiffener profile type " + std::to_string(c.stiffenerType) + " is unknown");
  }
  if (c.Sniped != 0 && c.Sniped != 1) {
    throw CalculationFailure("the girder is neither continuous nor sniped (Sniped = " + std::to_string(c.Sniped) + ")");
  }
  const GirderSection& g = c.girder;
  if (!SectionIsCurrent(g, c.girderType)) {
    throw CalculationFailure("the girder's section was not computed for its profile type and dimensions (type " +
                             std::to_string(c.girderType) + "): choose the girder profile again");
  }
  if (!SectionIsCurrent(c.stiffener, c.stiffenerType)) {
    throw CalculationFailure("the stiffener's section was not computed for its profile type and dimensions (type " +
                             std::to_string(c.stiffenerType) + "): choose the stiffener profile again");
  }
  if (!g.missingProfile.empty()) throw CalculationFailure(g.missingProfile);
  if (!c.stiffener.missingProfile.empty()) throw CalculationFailure(c.stiffener.missingProfile);
  requireFinite(g.A, "the girder's area A");
  requireFinite(g.zc, "the girder's centroid");
  requireFinite(g.Iy, "the girder's moment of inertia Iy");
  requireFinite(g.hw, "the girder's web height hw");
  requireFinite(g.webRatio, "the girder's web ratio hw/tw");
  const bool closed = c.girderType == pt::RHS || c.girderType == pt::UProfile;
  const bool flangeRatioComputed = c.girderType <= pt::TBuiltUp || closed;  // not for flat bars and HP
  if (flangeRatioComputed) requireFinite(g.flangeRatio, "the girder's flange ratio");
  if (!closed) requireFinite(g.Iz, "the girder's moment of inertia Iz");
  requireFinite(c.stiffener.As, "the stiffener's area As");
  requireFinite(c.stiffener.Is, "the stiffener's moment of inertia Is");
}

}  // namespace girder
