#include "stiffener/app/batch_loader.h"

#include "platform/core/number_parse.h"
#include "stiffener/app/batch_listing.h"
#include "stiffener/engine/calculate.h"
#include "stiffener/engine/profile_display.h"
#include "stiffener/engine/profile_type.h"
#include "stiffener/engine/section_properties.h"

namespace stiffener {

namespace {

void copyHeader(const DatabaseHeader& h, StiffenerCase& c) {
  c.project = h.project;
  c.fyp = static_cast<float>(h.fyp);
  c.fys = static_cast<float>(h.fys);
  c.E = static_cast<float>(h.E);
  c.gm = h.gm;
  c.ZStarOptimize = platform::toInt16Rounded(h.ZStarOptimize, {"the z* flag ZStarOptimize", ""});
  c.OnlyMomentCheck = platform::toInt16Rounded(h.OnlyMomentCheck, {"the moment-only flag OnlyMomentCheck", ""});
  c.Sniped = h.Sniped;
  c.ManualContinuous = platform::toInt16Rounded(h.ManualContinuous, {"the continuous flag ManualContinuous", ""});
  c.ManualSniped = h.ManualSniped;
}

void copyGeometryAndStresses(const StiffenerDatabaseEntry& e, StiffenerCase& c) {
  c.s1 = e.s1;
  c.s2 = e.s2;
  c.lv1 = e.lv1;
  c.lv2 = e.lv2;
  c.Sigx1 = e.Sigx1;
  c.Sigx2 = e.Sigx2;
  c.Sigy1 = e.Sigy1;
  c.Sigy3 = e.Sigy3;
  c.Tau = e.Tau;
  c.psd = e.psd;
  c.t = e.t;
  c.l = e.l;
  c.lt = e.lt;
  c.Lg = e.Lg;
  c.ident = e.ident;
}

// The buckling length and moment factors of an entry with manual values. A continuous header with
// any manual flag other than 0 takes the entry's values, as the reader and the check both treat
// every such flag as manual: the check must never run on values left in the window.
void copyBucklingValues(const StiffenerDatabaseEntry& e, StiffenerCase& c) {
  if (c.Sniped != 0) {
    if (c.ManualSniped != 0) {
      c.lks = e.lk;
      c.mfSniped = e.mfSniped;
    }
    c.ms = 0;
  } else if (c.ManualContinuous != 0) {
    c.lkc = e.lk;
    c.mfContinuous = e.mfContinuous;
    c.ms = e.ms;
  }
}

void copyProfile(const StiffenerDatabaseEntry& e, const ProfileCatalogue& catalogue, StiffenerCase& c) {
  c.ProfileType = e.ProfileType;
  switch (e.ProfileType) {
    case profile_type::LTable: c.catalogueRow.L = e.rowL; break;
    case profile_type::TTable: c.catalogueRow.T = e.rowT; break;
    case profile_type::FlatBarTable: c.catalogueRow.F = e.rowF; break;
    case profile_type::HPTable: c.catalogueRow.HP = e.rowHP; break;
    case profile_type::LBuiltUp:
    case profile_type::TBuiltUp:
      c.H = e.H;
      c.B = e.B;
      c.tw = e.tw;
      c.tf = e.tf;
      break;
    case profile_type::FlatBarBuiltUp:
      c.H = e.H;
      c.tw = e.tw;
      break;
    case profile_type::RHS:
    case profile_type::UProfile:
      c.H = e.H;
      c.B = e.B;
      c.tw = e.tw;
      break;
    default: break;
  }
  // The reader took only rows that the catalogue holds.
  CopyCatalogueRow(c, catalogue, e.ProfileType);
}

}  // namespace

bool LoadDatabaseEntry(StiffenerSession& session, const StiffenerDatabase& database, int index,
                       DatabaseWindowSteps& window) {
  if (index < 0 || index >= database.EntryCount()) return false;
  const StiffenerDatabaseEntry& entry = database.entries[static_cast<std::size_t>(index)];
  StiffenerCase& c = session.record;

  copyHeader(database.header, c);
  copyGeometryAndStresses(entry, c);
  c.plateGrade = session.plateGrades.last();
  c.stiffenerGrade = session.stiffenerGrades.last();
  copyBucklingValues(entry, c);
  copyProfile(entry, session.catalogue, c);

  window.refreshLoadSketch();
  SelectStiffenerProfile(session, c.ProfileType);
  window.showProject();
  RunCheck(session, CheckRun::BatchEntry);
  return true;
}

std::string BuildResultListing(StiffenerSession& session, StiffenerDatabase& database, DatabaseWindowSteps& window) {
  database.ChosenEntry = 1;
  // The header lines are written once the first entry has put the file's header into the case,
  // so they describe the values every entry was checked with, not options changed in the window
  // since the file was opened.
  std::string lines;
  for (int i = 0; i < database.EntryCount(); ++i) {
    LoadDatabaseEntry(session, database, i, window);
    if (i == 0) lines = ListingHeader(session);
    lines += ListingLine(session);
  }
  if (database.EntryCount() == 0) {
    // No entry puts the file's header into the case: the header lines take it from the file
    // all the same, and the window keeps its case.
    StiffenerSession headerOnly;
    headerOnly.record = session.record;
    headerOnly.DecimalSeparatorFlag = session.DecimalSeparatorFlag;
    copyHeader(database.header, headerOnly.record);
    return ListingHeader(headerOnly);
  }
  LoadDatabaseEntry(session, database, 0, window);
  return lines;
}

}  // namespace stiffener
