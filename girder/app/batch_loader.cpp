#include "girder/app/batch_loader.h"

#include "girder/app/batch_listing.h"
#include "girder/engine/girder_case.h"
#include "platform/core/number_parse.h"

namespace durva {

namespace {

void copyGirder(const GirderDatabaseEntry& e, girder::GirderCase& c) {
  c.girderType = e.girderType;
  auto& g = c.girder;
  switch (e.girderType) {
    case 0: g.catalogueRow.L = e.girderRowL; c.WebClass4 = e.webClassFlag; break;
    case 2: g.catalogueRow.T = e.girderRowT; c.WebClass4 = e.webClassFlag; break;
    case 1:
    case 3:
      g.H = e.girderH;
      g.B = e.girderB;
      g.tw = e.girderTw;
      g.tf = e.girderTf;
      c.WebClass4 = e.webClassFlag;
      break;
    case 4: g.catalogueRow.F = e.girderRowF; break;
    case 5:
      g.H = e.girderH;
      g.tw = e.girderTw;
      break;
    case 6: g.catalogueRow.HP = e.girderRowHP; break;
    case 7:
    case 8:
      g.H = e.girderH;
      g.B = e.girderB;
      g.tw = e.girderTw;
      break;
    default: break;
  }
}

void copyStiffener(const GirderDatabaseEntry& e, girder::GirderCase& c) {
  c.stiffenerType = e.stiffenerType;
  auto& s = c.stiffener;
  switch (e.stiffenerType) {
    case 0: s.catalogueRow.L = e.stiffenerRowL; break;
    case 2: s.catalogueRow.T = e.stiffenerRowT; break;
    case 4: s.catalogueRow.F = e.stiffenerRowF; break;
    case 6: s.catalogueRow.HP = e.stiffenerRowHP; break;
    case 1:
    case 3:
      s.H = e.stiffenerH;
      s.B = e.stiffenerB;
      s.tw = e.stiffenerTw;
      s.tf = e.stiffenerTf;
      break;
    case 5:
      s.H = e.stiffenerH;
      s.tw = e.stiffenerTw;
      break;
    case 7:
    case 8:
      s.H = e.stiffenerH;
      s.B = e.stiffenerB;
      s.tw = e.stiffenerTw;
      break;
    default: break;  // the built-up I keeps the dimensions the case holds
  }
}

}  // namespace

UncarriedValues TakeUncarriedValues(const girder::GirderCase& c) {
  return {c.stiffener.H, c.stiffener.B, c.stiffener.tw, c.stiffener.tf, c.WebClass4};
}

void ApplyDatabaseHeader(const GirderDatabaseHeader& h, girder::GirderCase& c) {
  // The flags are converted first, so that a flag beyond a 16-bit integer changes nothing.
  const std::int16_t zStar = platform::toInt16Rounded(h.ZStarOptimize, {"the z* flag ZStarOptimize", ""});
  const std::int16_t sniped = platform::toInt16Rounded(h.Sniped, {"the sniped flag Sniped", ""});
  const std::int16_t manualContinuous =
      platform::toInt16Rounded(h.ManualContinuous, {"the continuous flag ManualContinuous", ""});

  c.project = h.title;
  c.fyp = static_cast<float>(h.fyp);
  c.fyg = static_cast<float>(h.fyg);
  c.E = static_cast<float>(h.E);
  c.gm = h.gm;
  c.ZStarOptimize = zStar;
  c.Sniped = sniped;
  c.ManualContinuous = manualContinuous;
  c.EffectiveWidthMethod = h.EffectiveWidthMethod;
  c.ManualSniped = h.ManualSniped;
}

bool LoadDatabaseEntry(girder::GirderSession& session, const GirderDatabase& database, int index,
                       const UncarriedValues& uncarried, DatabaseWindowSteps& window) {
  if (index < 0 || index >= database.entryCount()) return false;
  const GirderDatabaseEntry& e = database.entries[static_cast<std::size_t>(index)];
  girder::GirderCase& c = session.record;

  ApplyDatabaseHeader(database.header, c);

  // The entry's own profile values overwrite these below where it carries them.
  c.stiffener.H = uncarried.stiffenerH;
  c.stiffener.B = uncarried.stiffenerB;
  c.stiffener.tw = uncarried.stiffenerTw;
  c.stiffener.tf = uncarried.stiffenerTf;
  c.WebClass4 = uncarried.WebClass4;

  c.ident = e.name;
  c.l1 = e.l1;
  c.l2 = e.l2;
  c.Lg = e.Lg;
  c.Lt = e.Lt;
  c.s = e.s;
  c.t = e.t;
  c.ng = e.ng;

  // The user-defined grades: the header's yield strengths stand.
  c.plateGrade = session.plateGrades.last();
  c.girderGrade = session.girderGrades.last();

  c.Sigx1 = e.Sigx1;
  c.Sigx3 = e.Sigx3;
  c.Sigy = e.Sigy;
  c.Tau = e.Tau;
  c.psd = e.psd;
  c.M1 = e.M1;
  c.M2 = e.M2;
  c.V1 = e.V1;

  if (c.Sniped == 0) {
    if (c.ManualContinuous == 1) {
      c.lkc = e.lk;
      c.mfContinuous = e.mfContinuous;
      c.ms = e.ms;
    }
  } else {
    if (c.ManualSniped != 0) {
      c.lks = e.lk;
      c.mfSniped = e.mfSniped;
    }
    c.ms = 0;
  }

  copyGirder(e, c);
  copyStiffener(e, c);

  window.refreshLoadSketch();
  window.selectProfiles();
  window.showProject();
  window.calculate();
  return true;
}

std::string BuildResultListing(girder::GirderSession& session, GirderDatabase& database,
                               const UncarriedValues& uncarried, DatabaseWindowSteps& window) {
  // Every girder is loaded onto the case as it stands now, so that what a record does not carry
  // comes neither from the girder listed before it nor from a default case the user never saw.
  // The header lines are the file's header as the girders get it.
  const girder::GirderCase start = session.record;
  girder::GirderCase headed = start;
  ApplyDatabaseHeader(database.header, headed);
  session.record = headed;
  std::string text = ListingHeader(session);
  session.record = start;

  auto load = [&](int index) {
    session.record = start;
    LoadDatabaseEntry(session, database, index, uncarried, window);
  };
  for (int i = 0; i < database.entryCount(); ++i) {
    load(i);
    text += ListingLine(session, database.entries[static_cast<std::size_t>(i)].name);
  }
  // The window ends on the first girder as its line lists it.
  if (database.entryCount() > 0) load(0);
  database.chosenEntry = 0;
  return text;
}

}  // namespace durva
