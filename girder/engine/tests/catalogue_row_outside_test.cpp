// A project file can name a catalogue row the loaded catalogue lacks. An L, T or flat-bar member
// is then computed from the dimensions the case holds (the file holds them all); an HP member,
// whose bulb values and area the file does not hold, has no section and the check fails until a
// row is chosen. No property of an earlier section is ever checked.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "girder/engine/calculate.h"
#include "girder/engine/catalogue_row.h"
#include "girder/engine/girder_profile.h"
#include "girder/engine/stiffener_profile.h"
#include "stiffener/engine/profile_type.h"
#include "support/girder_fixture.h"

namespace girder {
namespace {

namespace pt = stiffener::profile_type;
using stiffener::CatalogueKind;

enum class Member { Girder, Stiffener };

struct OutsideCase {
  const char* name;
  Member member;
  int type;
  int loadedRow;        // a loaded row whose dimensions the case holds, or -1 for HP
  SectionDimensions held;
};

// The fixture's catalogues: L rows 0 and 1, one T row, flat-bar rows 0 and 1, one HP row.
const OutsideCase kComputedFromHeldDimensions[] = {
    {"GirderL", Member::Girder, pt::LTable, 1, {150, 90, 10, 12}},
    {"GirderT", Member::Girder, pt::TTable, 0, {200, 90, 9, 14}},
    {"GirderFlatBar", Member::Girder, pt::FlatBarTable, 0, {200, 0, 12, 0}},
    {"StiffenerL", Member::Stiffener, pt::LTable, 1, {150, 90, 10, 12}},
    {"StiffenerT", Member::Stiffener, pt::TTable, 0, {200, 90, 9, 14}},
    {"StiffenerFlatBar", Member::Stiffener, pt::FlatBarTable, 1, {100, 0, 8, 0}},
};

// Girder and stiffener of another file opened before, checked.
class EarlierSections : public test_support::GirderFixture {
 protected:
  EarlierSections() {
    record().s = 600;
    record().t = 20;
    selectEarlierSections();
  }
  void selectEarlierSections() {
    SelectGirder(pt::TBuiltUp, 600, 200, 12, 20);
    SelectStiffener(pt::LBuiltUp, 250, 90, 10, 14);
    Calculate(session);
  }
};

class CatalogueRowOutsideTest : public EarlierSections, public ::testing::WithParamInterface<OutsideCase> {
 protected:

  void hold(const OutsideCase& c) {
    if (c.member == Member::Girder) {
      auto& g = record().girder;
      g.H = c.held.H, g.B = c.held.B, g.tw = c.held.tw, g.tf = c.held.tf;
      record().girderType = static_cast<std::int16_t>(c.type);
    } else {
      auto& s = record().stiffener;
      s.H = c.held.H, s.B = c.held.B, s.tw = c.held.tw, s.tf = static_cast<float>(c.held.tf);
      record().stiffenerType = static_cast<std::int16_t>(c.type);
    }
  }
  stiffener::CatalogueRowIndex& rows(const OutsideCase& c) {
    return c.member == Member::Girder ? record().girder.catalogueRow : record().stiffener.catalogueRow;
  }
  ProfileSelection select(const OutsideCase& c) {
    return c.member == Member::Girder ? SelectGirderProfile(session, c.type) : SelectStiffenerProfile(session, c.type);
  }
  const char* label(const OutsideCase& c) const { return c.member == Member::Girder ? "girderprof" : "stiffenerprof"; }

  // What the check and the labels show of the case as it stands.
  struct Shown {
    std::string label;
    double A, Iy, Iz, zc, As, Is, UF1g, VRd, M1gRd;
  };
  Shown runAndRead(const OutsideCase& c) {
    Calculate(session);
    const auto& r = record();
    return {view.control(label(c)).text, r.girder.A, r.girder.Iy, r.girder.Iz, r.girder.zc,
            r.stiffener.As, r.stiffener.Is, r.UF1g, r.VRd, r.M1gRd};
  }
};

TEST_P(CatalogueRowOutsideTest, TheSectionIsTheOneOfTheHeldDimensions) {
  const OutsideCase& c = GetParam();
  const CatalogueKind kind = *stiffener::FindProfileType(c.type)->catalogue;

  // The reference: the loaded row that has exactly these dimensions.
  hold(c);
  stiffener::chosenRow(rows(c), kind) = static_cast<std::int16_t>(c.loadedRow);
  ASSERT_EQ(select(c), ProfileSelection::Applied);
  const Shown reference = runAndRead(c);
  ASSERT_EQ(session.CalculationError, 0) << session.CalculationFailure;

  selectEarlierSections();
  hold(c);
  stiffener::chosenRow(rows(c), kind) = 99;
  EXPECT_EQ(select(c), ProfileSelection::RowOutsideCatalogue);
  const Shown outside = runAndRead(c);
  EXPECT_EQ(session.CalculationError, 0) << session.CalculationFailure;
  EXPECT_EQ(outside.label, reference.label);
  for (auto [value, expected] : {std::pair{outside.A, reference.A}, {outside.Iy, reference.Iy},
                                 {outside.Iz, reference.Iz}, {outside.zc, reference.zc},
                                 {outside.As, reference.As}, {outside.Is, reference.Is},
                                 {outside.UF1g, reference.UF1g}, {outside.VRd, reference.VRd},
                                 {outside.M1gRd, reference.M1gRd}}) {
    EXPECT_EQ(value, expected);
  }
  EXPECT_EQ(OpenedFileRowNote(record(), session.catalogue),
            std::string("The ") + (c.member == Member::Girder ? "girder" : "stiffener") + "'s profile row 99 is not in " +
                stiffener::catalogueSpec(kind).fileName + " (rows 0 to " +
                std::to_string(session.catalogue.table(kind).lastRowIndex()) + "): the " +
                (c.member == Member::Girder ? "girder" : "stiffener") + " is checked with the dimensions the file holds.");
}

INSTANTIATE_TEST_SUITE_P(Members, CatalogueRowOutsideTest, ::testing::ValuesIn(kComputedFromHeldDimensions),
                         [](const auto& info) { return std::string(info.param.name); });

using HPRowOutsideTest = EarlierSections;

TEST_F(HPRowOutsideTest, TheGirderHasNoSectionAndTheCheckAsksForItsProfile) {
  record().girderType = pt::HPTable;
  record().girder.catalogueRow.HP = 7;
  record().girder.H = 220;
  record().girder.tw = 10;
  EXPECT_EQ(SelectGirderProfile(session, pt::HPTable), ProfileSelection::ProfileMissing);
  EXPECT_EQ(view.control("girderprof").text, "HP 220x10.0");
  EXPECT_FALSE(std::isfinite(record().girder.A));
  EXPECT_FALSE(std::isfinite(record().girder.Iy));
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 1);
  EXPECT_EQ(session.CalculationFailure,
            "Calculation error: the girder's profile row 7 is not in hprof.dat (rows 0 to 0): choose the girder's HP "
            "profile");
  EXPECT_EQ(view.control("ouf1g").text, "-");
  // The check's own failure says it: the opening adds no note for it.
  EXPECT_EQ(OpenedFileRowNote(record(), session.catalogue), "");

  // Choosing a row gives the member its section again.
  record().girder.catalogueRow.HP = 0;
  EXPECT_EQ(SelectGirderProfile(session, pt::HPTable), ProfileSelection::Applied);
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 0) << session.CalculationFailure;
}

TEST_F(HPRowOutsideTest, TheStiffenerToo) {
  record().stiffenerType = pt::HPTable;
  record().stiffener.catalogueRow.HP = 46;
  EXPECT_EQ(SelectStiffenerProfile(session, pt::HPTable), ProfileSelection::ProfileMissing);
  EXPECT_FALSE(std::isfinite(record().stiffener.Is));
  Calculate(session);
  EXPECT_EQ(session.CalculationFailure,
            "Calculation error: the stiffener's profile row 46 is not in hprof.dat (rows 0 to 0): choose the "
            "stiffener's HP profile");
  record().stiffener.catalogueRow.HP = 0;
  SelectStiffenerProfile(session, pt::HPTable);
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 0) << session.CalculationFailure;
}

// Only the row of the catalogue a member's type uses counts.
TEST_F(EarlierSections, RowsOfOtherCataloguesAreNotLookedAt) {
  for (auto* rows : {&record().girder.catalogueRow, &record().stiffener.catalogueRow}) {
    rows->HP = 99;
    rows->L = 99;
    rows->T = -1;
    rows->F = 41;
  }
  EXPECT_EQ(SelectGirderProfile(session, pt::TBuiltUp), ProfileSelection::Applied);
  EXPECT_EQ(SelectStiffenerProfile(session, pt::LBuiltUp), ProfileSelection::Applied);
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 0) << session.CalculationFailure;
  EXPECT_EQ(OpenedFileRowNote(record(), session.catalogue), "");
}

// Girder and stiffener both outside: one note with a paragraph for each, the girder first.
TEST_F(EarlierSections, OneNoteNamesBothMembers) {
  record().girderType = pt::LTable;
  record().girder.catalogueRow.L = 41;
  record().stiffenerType = pt::FlatBarTable;
  record().stiffener.catalogueRow.F = 5;
  EXPECT_EQ(OpenedFileRowNote(record(), session.catalogue),
            "The girder's profile row 41 is not in lprof.dat (rows 0 to 1): the girder is checked with the dimensions "
            "the file holds.\n\nThe stiffener's profile row 5 is not in fprof.dat (rows 0 to 1): the stiffener is "
            "checked with the dimensions the file holds.");
  session.catalogue.flatBars.rows.clear();
  EXPECT_NE(OpenedFileRowNote(record(), session.catalogue).find("fprof.dat (it holds no rows)"), std::string::npos);
}

// A section computed for other dimensions than the case holds is never checked.
TEST_F(EarlierSections, DimensionsChangedSinceTheSelectionFailTheRun) {
  record().girder.H = 650;
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 1);
  EXPECT_NE(session.CalculationFailure.find("choose the girder profile again"), std::string::npos);
  SelectGirderProfile(session, record().girderType);
  record().stiffener.tf = 15;
  Calculate(session);
  EXPECT_NE(session.CalculationFailure.find("choose the stiffener profile again"), std::string::npos);
  SelectStiffenerProfile(session, record().stiffenerType);
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 0) << session.CalculationFailure;
}

}  // namespace
}  // namespace girder
