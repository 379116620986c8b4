// The event steps of the girder program's profile dialogs, headless: the order of the opening
// steps of each dialog, the list choice, the web-class option and a stored row outside its
// catalogue.
#include "girder/profiles/steps/profile_dialog_steps.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"

namespace girder {
namespace {

using Trace = std::vector<std::string>;

// A dialog that notes, in one trace with the program's steps, when the list is filled, when the
// dimensions are shown and when the values (properties, or As and Is) are shown.
class TracingDialog : public platform::RecordingViewPort {
 public:
  explicit TracingDialog(Trace& trace) : trace_(trace) {}
  void setText(std::string_view control, std::string_view text) override {
    RecordingViewPort::setText(control, text);
    if (control == "sth" || control == "isth") trace_.push_back("dims");
    if (control == "stiy") trace_.push_back("values");
  }
  void fillList(std::string_view control, const std::vector<std::string>& items) override {
    RecordingViewPort::fillList(control, items);
    trace_.push_back("fill");
  }

 private:
  Trace& trace_;
};

class ProfileDialogSteps : public ::testing::Test {
 protected:
  ProfileDialogSteps() {
    SetDefaults(session);
    session.catalogue.angles.rows = {{100, 65, 7, 9, 0}, {150, 90, 10, 12, 0}, {200, 100, 10, 14, 0}};
    session.catalogue.tees.rows = {{200, 100, 8, 12.5f, 0}, {250, 120, 10, 15, 0}};
    session.catalogue.flatBars.rows = {{100, 8, 0, 0, 0}, {160, 11.5f, 0, 0, 0}};
    session.catalogue.hp.rows = {{200, 9, 24.5f, 8, 2340}, {240, 10, 29, 9, 3260}};
  }

  ProfileDialogContext context(DialogMember member) {
    return {session, dialog, messages, member, [this] { trace.push_back("select"); },
            [this] { trace.push_back("calc"); }};
  }

  void open(DialogMember member, int type) {
    if (member == DialogMember::Girder)
      session.record.girderType = static_cast<std::int16_t>(type);
    else
      session.record.stiffenerType = static_cast<std::int16_t>(type);
    LoadProfileDialog(context(member));
  }

  GirderSession session;
  Trace trace;
  TracingDialog dialog{trace};
  platform::RecordingNotifier messages;
};

struct OpeningCase {
  const char* name;
  DialogMember member;
  int type;
  Trace trace;
};

std::ostream& operator<<(std::ostream& out, const OpeningCase& c) { return out << c.name; }

class Opening : public ProfileDialogSteps, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, RunsTheDialogsStepsInItsOrder) {
  open(GetParam().member, GetParam().type);
  EXPECT_EQ(trace, GetParam().trace);
  EXPECT_TRUE(messages.messages.empty());
}

// The list choice inside the filler: row stored, select, dims, calc, values.
const Trace kPick = {"select", "dims", "calc", "values"};

Trace join(std::initializer_list<Trace> parts) {
  Trace all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

constexpr DialogMember G = DialogMember::Girder;
constexpr DialogMember S = DialogMember::Stiffener;

INSTANTIATE_TEST_SUITE_P(
    Dialogs, Opening,
    ::testing::Values(
        OpeningCase{"girderl", G, 0, join({{"fill"}, kPick, {"dims", "select", "calc", "values"}})},
        OpeningCase{"girderlb", G, 1, {"dims", "select", "calc", "values"}},
        OpeningCase{"girdert", G, 2, join({{"select", "calc", "fill"}, kPick, {"dims", "values"}})},
        OpeningCase{"girdertb", G, 3, {"select", "calc", "dims", "values"}},
        OpeningCase{"girderf", G, 4, join({{"select", "calc", "fill"}, kPick, {"dims", "values"}})},
        OpeningCase{"girderfb", G, 5, {"dims", "select", "calc", "values"}},
        OpeningCase{"girderhp", G, 6, join({{"fill"}, kPick, {"dims", "select", "calc", "values"}})},
        OpeningCase{"girderrhs", G, 7, {"dims", "select", "calc", "values"}},
        OpeningCase{"girderusp", G, 8, {"dims", "select", "calc", "values"}},
        // A stiffener dialog recalculates on opening only through the list choice.
        OpeningCase{"stiffl", S, 0, join({{"fill"}, kPick, {"dims", "select", "values"}})},
        OpeningCase{"stifflb", S, 1, {"dims", "select", "values"}},
        OpeningCase{"stifft", S, 2, join({{"select", "fill"}, kPick, {"dims", "values"}})},
        OpeningCase{"stifftb", S, 3, {"select", "dims", "values"}},
        OpeningCase{"stifff", S, 4, join({{"select", "fill"}, kPick, {"dims", "values"}})},
        OpeningCase{"stifffb", S, 5, {"dims", "select", "values"}},
        OpeningCase{"stiffhp", S, 6, join({{"fill"}, kPick, {"dims", "select", "values"}})},
        OpeningCase{"stiffrhs", S, 7, {"dims", "select", "values"}},
        OpeningCase{"stiffusp", S, 8, {"dims", "select", "values"}},
        OpeningCase{"stiffib", S, 9, {"select", "dims", "values"}},
        // A code outside the member's range opens nothing.
        OpeningCase{"girderTypeNine", G, 9, {}}, OpeningCase{"stiffenerTypeTen", S, 10, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileDialogSteps, TheListShowsTheCatalogueAndSelectsTheStoredRowByPosition) {
  session.record.girder.catalogueRow.T = 1;
  open(G, 2);
  EXPECT_EQ(dialog.control("cbo").items, (std::vector<std::string>{"T200x100x8x12.5", "T250x120x10x15"}));
  EXPECT_EQ(dialog.control("cbo").listIndex, 1);
  EXPECT_EQ(session.record.girder.catalogueRow.T, 1);
}

TEST_F(ProfileDialogSteps, TwoRowsWithTheSameEntryKeepTheStoredOne) {
  // The HP entries name H and tw only: two rows that differ in the bulb read alike in the list.
  session.catalogue.hp.rows = {{200, 9, 24.5f, 8, 2340}, {200, 9, 26, 8.5f, 2380}};
  session.record.stiffener.catalogueRow.HP = 1;
  open(S, 6);
  EXPECT_EQ(dialog.control("cbo").items[0], dialog.control("cbo").items[1]);
  EXPECT_EQ(dialog.control("cbo").listIndex, 1);
  EXPECT_EQ(session.record.stiffener.catalogueRow.HP, 1);
}

TEST_F(ProfileDialogSteps, AStoredRowOutsideTheCatalogueIsSaidAndTheFirstRowTaken) {
  session.record.stiffener.catalogueRow.HP = 45;  // the catalogue holds two rows
  open(S, 6);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_NE(messages.texts()[0].find("hprof.dat"), std::string::npos);
  EXPECT_NE(messages.texts()[0].find("45"), std::string::npos);
  EXPECT_EQ(session.record.stiffener.catalogueRow.HP, 0);
  EXPECT_EQ(dialog.control("cbo").listIndex, 0);
}

TEST_F(ProfileDialogSteps, ANegativeStoredRowIsTreatedTheSame) {
  session.record.girder.catalogueRow.F = -2;
  open(G, 4);
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(session.record.girder.catalogueRow.F, 0);
  // The profile is applied only after the row was put back.
  EXPECT_EQ(trace.front(), "select");
}

TEST_F(ProfileDialogSteps, AnEmptyCatalogueIsSaidAndNoRowChosen) {
  session.catalogue.angles.rows.clear();
  session.record.girder.catalogueRow.L = 3;
  open(G, 0);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_NE(messages.texts()[0].find("lprof.dat"), std::string::npos);
  EXPECT_TRUE(dialog.control("cbo").items.empty());
  EXPECT_EQ(trace, (Trace{"fill", "dims", "select", "calc", "values"}));
}

TEST_F(ProfileDialogSteps, AListChoiceStoresTheRowOfItsOwnMemberOnly) {
  session.record.stiffenerType = 2;
  session.record.girderType = 3;
  trace.clear();
  PickCatalogueRow(context(S), 1);
  EXPECT_EQ(session.record.stiffener.catalogueRow.T, 1);
  EXPECT_EQ(session.record.girder.catalogueRow.T, 0);
  EXPECT_EQ(trace, kPick);
}

TEST_F(ProfileDialogSteps, AListChoiceOutsideTheListDoesNothing) {
  session.record.girderType = 0;
  for (int index : {-1, 3}) PickCatalogueRow(context(G), index);
  session.record.girderType = 1;  // a built-up dialog has no list
  PickCatalogueRow(context(G), 0);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(session.record.girder.catalogueRow.L, 0);
}

TEST_F(ProfileDialogSteps, LeavingABoxAppliesRecalculatesAndShowsTheValuesOnly) {
  session.record.girderType = 3;
  ApplyTypedDimensions(context(G));
  EXPECT_EQ(trace, (Trace{"select", "calc", "values"}));
}

TEST_F(ProfileDialogSteps, TheWebClassOptionRecalculatesWithoutApplyingTheProfile) {
  session.record.girderType = 0;
  session.record.girder.appliedType = 0;  // the L girder's profile is applied
  for (std::int16_t flag : {1, 0}) {
    trace.clear();
    ChooseWebClass4(context(G), flag);
    EXPECT_EQ(session.record.WebClass4, flag);
    EXPECT_EQ(trace, (Trace{"calc", "values"}));
  }
}

TEST_F(ProfileDialogSteps, TheWebClassOptionChosenBeforeTheOpeningAppliesTheProfileOnlySetsItsFlag) {
  // The built-up L dialog fills its boxes and option while the girder is still the T-built-up.
  session.record.girder.appliedType = 3;
  session.record.WebClass4 = 0;
  session.record.girderType = 1;
  ChooseWebClass4(context(G), 1);
  EXPECT_EQ(session.record.WebClass4, 1);
  EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace girder
