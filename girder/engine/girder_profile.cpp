#include "girder/engine/girder_profile.h"

#include <limits>

#include "girder/engine/catalogue_row.h"
#include "girder/engine/checked_math.h"
#include "girder/engine/girder_tables.h"
#include "stiffener/engine/section_properties.h"

namespace girder {

namespace {

namespace pt = stiffener::profile_type;

// A web rectangle tw x hw standing on the plate and a flange rectangle B x tf on top (L, T, HP);
// e is the horizontal offset of the flange's centre from the web's centre line. The area of an
// HP girder is its catalogue value.
void oneFlangeProperties(GirderSection& g, double e, bool keepArea) {
  g.Aw = g.tw * g.hw;
  g.Af = StoreSingle(g.tf * g.B);
  if (!keepArea) g.A = g.Aw + g.Af;
  g.zc = (g.B * g.tf * (g.H - g.tf / 2) + g.tw * Square(g.hw) / 2) / g.A;
  g.Iy = (g.B * Cube(g.tf) + g.tw * Cube(g.hw)) / 12 + g.B * g.tf * Square(g.H - g.tf / 2 - g.zc) +
         g.tw * g.hw * Square(g.hw / 2 - g.zc);
  g.Iz = g.Af * Square(g.B) / 12 + Square(e) * g.Af / (1 + g.Af / g.Aw);
}

void flatBarProperties(GirderSection& g) {
  g.Aw = g.tw * g.hw;
  g.Af = 0;
  g.A = g.Aw;
  g.zc = g.hw / 2;
  g.Iy = g.tw * Cube(g.hw) / 12;
  g.Iz = g.hw * Cube(g.tw) / 12;
}

void rhsProperties(GirderSection& g) {
  const double innerH = g.H - 2 * g.tw, innerB = g.B - 2 * g.tw;
  g.A = g.H * g.B - innerH * innerB;
  g.zc = g.H / 2;
  g.Iy = (g.B * Cube(g.H) - innerB * Cube(innerH)) / 12;
}

// Open towards the plate: the outer rectangle B x H less the inner one (B - 2t) x (H - t).
void uProfileProperties(GirderSection& g) {
  const double innerH = g.H - g.tw, innerB = g.B - 2 * g.tw;
  g.A = g.B * g.H - innerB * innerH;
  g.zc = (g.B * g.H * (g.H / 2) - innerB * innerH * innerH / 2) / g.A;
  g.Iy = (g.B * Cube(g.H) - innerB * Cube(innerH)) / 12 + g.B * g.H * Square(g.H / 2 - g.zc) -
         innerB * innerH * Square(innerH / 2 - g.zc);
}

void writeDesignation(GirderSession& session, int girderType) {
  const GirderSection& g = session.record.girder;
  if (session.mainForm != nullptr) {
    session.mainForm->setText("girderprof",
                              ProfileDesignation(girderType, g.H, g.B, g.tw, g.tf, session.decimalSeparator()));
  }
}

// An HP girder whose row the catalogue lacks: the label names the height and web the case holds,
// and no property of an earlier section stays standing for the check, the dialogs or the report.
void leaveWithoutSection(GirderSession& session, std::string reason) {
  GirderCase& c = session.record;
  GirderSection& g = c.girder;
  writeDesignation(session, pt::HPTable);
  constexpr double none = std::numeric_limits<double>::quiet_NaN();
  g.A = g.g = g.Iy = g.Iz = g.hw = g.Aw = g.zc = g.webRatio = none;
  g.Af = g.flangeRatio = std::numeric_limits<float>::quiet_NaN();
  c.governingThickness = StoreSingle(g.tw);
  g.appliedType = pt::HPTable;
  g.appliedDimensions = DimensionsOf(g);
  g.missingProfile = std::move(reason) + ": choose the girder's HP profile";
  ApplyStiffenerGrade(session, c.girderGrade);
}

}  // namespace

SectionDimensions DimensionsOf(const GirderSection& g) { return {g.H, g.B, g.tw, g.tf}; }
SectionDimensions DimensionsOf(const StiffenerSection& s) { return {s.H, s.B, s.tw, s.tf}; }

bool SectionIsCurrent(const GirderSection& g, int girderType) {
  return g.appliedType == girderType && g.appliedDimensions == DimensionsOf(g);
}

bool SectionIsCurrent(const StiffenerSection& s, int stiffenerType) {
  return s.appliedType == stiffenerType && s.appliedDimensions == DimensionsOf(s);
}

ProfileSelection SelectGirderProfile(GirderSession& session, int girderType) {
  if (girderType < pt::LTable || girderType > pt::UProfile) return ProfileSelection::UnknownType;
  GirderCase& c = session.record;
  GirderSection& g = c.girder;
  const ChosenRow chosen = FindChosenRow(session.catalogue, g.catalogueRow, girderType);
  const bool rowOutside = chosen.tableType && chosen.row == nullptr;
  if (rowOutside && chosen.kind == stiffener::CatalogueKind::HP) {
    leaveWithoutSection(session, RowOutsideText("girder", chosen, session.catalogue));
    return ProfileSelection::ProfileMissing;
  }
  // An L, T or flat-bar row the catalogue lacks keeps the dimensions the case holds.
  if (chosen.row != nullptr) stiffener::CopyRowValues(chosen.kind, *chosen.row, c.girder, c.girder.A, c.c, c.r);

  // Equivalent angle of a bulb flat: a web tw over the full height and a flange of width B whose
  // area makes up the catalogue area.
  if (girderType == pt::HPTable) {
    g.B = (c.c + g.tw) - 0.5 * c.r;
    g.tf = (g.A - g.H * g.tw) / (g.B - g.tw);
  }
  if (girderType == pt::RHS || girderType == pt::UProfile) g.tf = g.tw;

  switch (girderType) {
    case pt::LTable:
    case pt::LBuiltUp:
    case pt::TTable:
    case pt::TBuiltUp:
      c.governingThickness = StoreSingle(g.tw > g.tf ? g.tw : g.tf);
      g.hw = g.H - g.tf;
      break;
    case pt::FlatBarTable:
    case pt::FlatBarBuiltUp:
      c.governingThickness = StoreSingle(g.tw);
      g.hw = g.H;
      break;
    case pt::HPTable:
    case pt::UProfile:
      c.governingThickness = StoreSingle(g.tw);
      g.hw = g.H - g.tf;
      break;
    case pt::RHS:
      c.governingThickness = StoreSingle(g.tw);
      g.hw = g.H - 2 * g.tw;
      break;
  }
  writeDesignation(session, girderType);

  g.webRatio = g.hw / g.tw;
  switch (girderType) {
    case pt::LTable:
    case pt::LBuiltUp: g.flangeRatio = StoreSingle((g.B - g.tw) / g.tf); break;
    case pt::TTable:
    case pt::TBuiltUp: g.flangeRatio = StoreSingle(((g.B - g.tw) / 2) / g.tf); break;
    case pt::RHS:
    case pt::UProfile: g.flangeRatio = StoreSingle((g.B - 2 * g.tw) / g.tw); break;
    default: break;  // flat bars and HP keep theirs
  }

  switch (girderType) {
    case pt::LTable:
    case pt::LBuiltUp: oneFlangeProperties(g, g.B / 2 - g.tw / 2, false); break;
    case pt::TTable:
    case pt::TBuiltUp: oneFlangeProperties(g, 0, false); break;
    case pt::HPTable: oneFlangeProperties(g, g.B / 2 - g.tw / 2, true); break;
    case pt::FlatBarTable:
    case pt::FlatBarBuiltUp: flatBarProperties(g); break;
    case pt::RHS: rhsProperties(g); break;
    case pt::UProfile: uProfileProperties(g); break;
  }
  g.g = g.A * stiffener::kSteelDensity / 1000000;

  g.appliedType = static_cast<std::int16_t>(girderType);
  g.appliedDimensions = DimensionsOf(g);
  g.missingProfile.clear();

  ApplyStiffenerGrade(session, c.girderGrade);
  return rowOutside ? ProfileSelection::RowOutsideCatalogue : ProfileSelection::Applied;
}

}  // namespace girder
