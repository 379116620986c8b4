#include "girder/engine/stiffener_profile.h"

#include <limits>

#include "girder/engine/catalogue_row.h"
#include "girder/engine/checked_math.h"

namespace girder {

namespace {

namespace pt = stiffener::profile_type;

// The stiffener alone: As, the centroid es above its plate-side edge and I0 about that centroid.
void stiffenerAlone(StiffenerSection& st, int type, GirderWork& w) {
  const double H = st.H, B = st.B, tw = st.tw, tf = st.tf;
  switch (type) {
    case pt::FlatBarTable:
    case pt::FlatBarBuiltUp:
      st.As = StoreSingle(tw * H);
      w.es = H / 2;
      w.I0 = tw * Cube(H) / 12;
      break;
    case pt::RHS: {
      const double innerH = H - 2 * tw, innerB = B - 2 * tw;
      st.As = StoreSingle(H * B - innerH * innerB);
      w.es = H / 2;
      w.I0 = (B * Cube(H) - innerB * Cube(innerH)) / 12;
      break;
    }
    case pt::UProfile: {
      const double innerH = H - tw, innerB = B - 2 * tw;
      st.As = StoreSingle(B * H - innerB * innerH);
      w.es = (B * H * (H / 2) - innerB * innerH * innerH / 2) / st.As;
      w.I0 = (B * Cube(H) - innerB * Cube(innerH)) / 12 + B * H * Square(H / 2 - w.es) -
             innerB * innerH * Square(innerH / 2 - w.es);
      break;
    }
    case pt::IBuiltUp: {
      // The full rectangle less the two recesses between the flanges, together (B - tw) x (H - 2 tf).
      const double recessH = H - 2 * tf, recessB = B - tw;
      st.As = StoreSingle(H * B - recessH * recessB);
      w.es = H / 2;
      w.I0 = (B * Cube(H) - recessB * Cube(recessH)) / 12;
      break;
    }
    default: {  // L, T and HP: a web on the plate and a flange on top
      const double hw = H - tf;
      st.As = StoreSingle(tw * hw + tf * B);
      w.es = (B * tf * (H - tf / 2) + tw * Square(hw) / 2) / st.As;
      w.I0 = (B * Cube(tf) + tw * Cube(hw)) / 12 + B * tf * Square(H - tf / 2 - w.es) + tw * hw * Square(hw / 2 - w.es);
      break;
    }
  }
}

void writeDesignation(GirderSession& session, int stiffenerType) {
  const StiffenerSection& st = session.record.stiffener;
  if (session.mainForm != nullptr) {
    session.mainForm->setText("stiffenerprof",
                              ProfileDesignation(stiffenerType, st.H, st.B, st.tw, st.tf, session.decimalSeparator()));
  }
}

void recordApplied(StiffenerSection& st, int stiffenerType, std::string missingProfile) {
  st.appliedType = static_cast<std::int16_t>(stiffenerType);
  st.appliedDimensions = DimensionsOf(st);
  st.missingProfile = std::move(missingProfile);
}

}  // namespace

ProfileSelection SelectStiffenerProfile(GirderSession& session, int stiffenerType) {
  if (stiffenerType < pt::LTable || stiffenerType > pt::IBuiltUp) return ProfileSelection::UnknownType;
  GirderCase& c = session.record;
  StiffenerSection& st = c.stiffener;
  const ChosenRow chosen = FindChosenRow(session.catalogue, st.catalogueRow, stiffenerType);
  const bool rowOutside = chosen.tableType && chosen.row == nullptr;
  if (rowOutside && chosen.kind == stiffener::CatalogueKind::HP) {
    // Without the row the case lacks the bulb's c and r and the catalogue area: no As or Is of an
    // earlier stiffener stays standing, and the check fails until a row is chosen.
    writeDesignation(session, stiffenerType);
    st.As = std::numeric_limits<float>::quiet_NaN();
    st.Is = std::numeric_limits<double>::quiet_NaN();
    recordApplied(st, stiffenerType,
                  RowOutsideText("stiffener", chosen, session.catalogue) + ": choose the stiffener's HP profile");
    return ProfileSelection::ProfileMissing;
  }
  // An L, T or flat-bar row the catalogue lacks keeps the dimensions the case holds.
  if (chosen.row != nullptr) stiffener::CopyRowValues(chosen.kind, *chosen.row, c.stiffener, c.stiffener.As, c.c, c.r);
  if (stiffenerType == pt::HPTable) {
    st.B = (c.c + st.tw) - 0.5 * c.r;
    st.tf = StoreSingle((st.As - st.H * st.tw) / (st.B - st.tw));
  }

  writeDesignation(session, stiffenerType);

  stiffenerAlone(st, stiffenerType, c.work);
  c.zp = UpdateStiffenerStrip(c);
  recordApplied(st, stiffenerType, {});
  return rowOutside ? ProfileSelection::RowOutsideCatalogue : ProfileSelection::Applied;
}

double UpdateStiffenerStrip(GirderCase& c) {
  // The stiffener stands on the strip s x t, its centroid es + t/2 above the strip's mid-plane.
  StiffenerSection& st = c.stiffener;
  const double s = c.s, t = c.t;
  c.work.S = StoreSingle(st.As + s * t);
  const double lever = c.work.es + t / 2;
  const double zs = st.As * lever / c.work.S;
  st.Is = s * Cube(t) / 12 + c.work.I0 + st.As * Square(lever - zs) + s * t * Square(zs);
  return zs;
}

}  // namespace girder
