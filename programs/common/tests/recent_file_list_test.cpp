// The recent-file list: what the store and the menu hold after a sequence of opens, saves and
// choices of an entry.
#include "programs/common/recent_file_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/fakes/memory_settings_store.h"
#include "programs/common/tests/support/recording_recent_menu.h"

namespace stiffener::common {
namespace {

using testing::RecordingRecentMenu;

// One user action. The kind decides which of the other members counts: a path for Open and Save,
// an index for Choose.
struct Step {
  enum Kind { Open, Save, Choose } kind;
  std::string path;  // for Choose: unused, the entry's own path is taken
  int index = 0;     // for Choose
};

// One table row. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must not occur twice. The list before may be short, but the list after needs all
// four places, since the test reads each of them.
struct Sequence {
  const char* name;
  std::vector<std::string> before;  // RecentFile1.. at start
  std::vector<Step> steps;
  std::vector<std::string> after;   // RecentFile1..4, "" for a missing key
};

class RecentFileSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(RecentFileSequence, LeavesTheListInThisOrder) {
  platform::MemorySettingsStore store;
  // Keys count from 1 and the vector from 0, so before[0] goes to RecentFile1. Places beyond the
  // vector get no key at all.
  for (std::size_t k = 0; k < GetParam().before.size(); ++k) {
    store.setValue("TAVRO", "Recent Files", "RecentFile" + std::to_string(k + 1), GetParam().before[k]);
  }
  RecentFileList list(store, "TAVRO");
  RecordingRecentMenu menu;
  // An Open looks for its path among the entries shown, so without this first show it would not
  // find a file that is already in the store.
  list.show(menu);  // the window's activation
  for (const Step& step : GetParam().steps) {
    switch (step.kind) {
      case Step::Open: list.addOpened(step.path); break;
      case Step::Save: list.addSaved(step.path); break;
      // The entry is dereferenced unchecked, so a row may choose only an index that is shown at
      // that moment.
      case Step::Choose: list.moveToTop(*list.entry(step.index), step.index); break;
    }
    // Brings the shown entries back in line with the store, so the next step compares against the
    // list this one left.
    list.show(menu);  // every command shows the list again
  }
  // Store and menu are checked side by side; a place that was never filled is an empty string in
  // both.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(list.stored(k), GetParam().after[k - 1]) << "RecentFile" << k;
    const std::string expectedCaption =
        GetParam().after[k - 1].empty() ? "" : std::to_string(k) + ". " + GetParam().after[k - 1];
    EXPECT_EQ(menu.captions[k], expectedCaption) << "entry " << k;
  }
}

// Four different paths that fill the list, so that the result shows where each one went and which
// one dropped out.
const std::vector<std::string> kFour{"/p/a.tavro", "/p/b.tavro", "/p/c.tavro", "/p/d.tavro"};

// Opening c in a, b, c, d finds it at place 3, so only a and b move down: c, a, b, d. Saving c
// does not look for it: c moves to place 4 over d, b to 3, a to 2, and c goes on top, giving c, a,
// b, c. In the sequence of five opens, "/1" is pushed out when "/5" comes in.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RecentFileSequence,
    ::testing::Values(
        Sequence{"FirstOpenOfAnEmptyList", {}, {{Step::Open, "/p/a.tavro"}}, {"/p/a.tavro", "", "", ""}},
        Sequence{"FiveOpensKeepTheLastFour",
                 {},
                 {{Step::Open, "/1"}, {Step::Open, "/2"}, {Step::Open, "/3"}, {Step::Open, "/4"}, {Step::Open, "/5"}},
                 {"/5", "/4", "/3", "/2"}},
        Sequence{"OpeningTheThirdEntryThroughTheDialog",
                 kFour,
                 {{Step::Open, "/p/c.tavro"}},
                 {"/p/c.tavro", "/p/a.tavro", "/p/b.tavro", "/p/d.tavro"}},
        Sequence{"OpeningTheFirstEntryMovesNothing", kFour, {{Step::Open, "/p/a.tavro"}}, kFour},
        Sequence{"ChoosingEntryFour",
                 kFour,
                 {{Step::Choose, "", 4}},
                 {"/p/d.tavro", "/p/a.tavro", "/p/b.tavro", "/p/c.tavro"}},
        Sequence{"ChoosingEntryTwo",
                 kFour,
                 {{Step::Choose, "", 2}},
                 {"/p/b.tavro", "/p/a.tavro", "/p/c.tavro", "/p/d.tavro"}},
        Sequence{"SavingUnderTheThirdEntrysNameListsItTwice",
                 kFour,
                 {{Step::Save, "/p/c.tavro"}},
                 {"/p/c.tavro", "/p/a.tavro", "/p/b.tavro", "/p/c.tavro"}},
        Sequence{"SavesFillTheListFromTheTop",
                 {},
                 {{Step::Save, "/x"}, {Step::Save, "/y"}},
                 {"/y", "/x", "", ""}},
        Sequence{"LetterCaseMakesAnotherFile",
                 {"/p/Case.tavro"},
                 {{Step::Open, "/p/case.tavro"}},
                 {"/p/case.tavro", "/p/Case.tavro", "", ""}},
        Sequence{"AnAmpersandIsPartOfThePath",
                 {"/p/a.tavro"},
                 {{Step::Open, "/p/R&D/b&c.tavro"}, {Step::Open, "/p/a.tavro"}, {Step::Open, "/p/R&D/b&c.tavro"}},
                 {"/p/R&D/b&c.tavro", "/p/a.tavro", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecentFileList, AnEmptyStoreShowsNoEntryAndNoSeparator) {
  platform::MemorySettingsStore store;
  RecentFileList list(store, "TAVRO");
  RecordingRecentMenu menu;
  list.show(menu);
  EXPECT_FALSE(menu.separatorShown);
  EXPECT_FALSE(list.entry(1));
  // Showing an empty list must not write anything, not even empty keys.
  EXPECT_EQ(store.size(), 0u);
}

// A fifth key of the same application and a second key of another one are both present and must
// both be passed over. Entry 2 therefore stays hidden although DURVA has a file there.
TEST(RecentFileList, OnlyTheFourKeysOfItsOwnApplicationCount) {
  platform::MemorySettingsStore store;
  store.setValue("TAVRO", "Recent Files", "RecentFile1", "/a");
  store.setValue("TAVRO", "Recent Files", "RecentFile5", "/fifth");
  store.setValue("DURVA", "Recent Files", "RecentFile2", "/girder");
  RecentFileList list(store, "TAVRO");
  RecordingRecentMenu menu;
  list.show(menu);
  EXPECT_TRUE(menu.separatorShown);
  EXPECT_EQ(menu.captions[1], "1. /a");
  EXPECT_EQ(menu.captions[2], "");
  EXPECT_FALSE(list.entry(2));
  // Index 0 is the separator's place in the menu and 5 lies past the last entry; neither has a
  // path.
  EXPECT_FALSE(list.entry(0));
  EXPECT_FALSE(list.entry(5));
}

TEST(RecentFileList, ShownEntriesStayWhenTheStoreShrinks) {
  // Entries are never hidden again: the menu keeps what it showed.
  platform::MemorySettingsStore store;
  store.setValue("TAVRO", "Recent Files", "RecentFile1", "/a");
  store.setValue("TAVRO", "Recent Files", "RecentFile2", "/b");
  RecentFileList list(store, "TAVRO");
  RecordingRecentMenu menu;
  list.show(menu);
  // An empty value counts as a missing one. The second show still finds the first key set, so it
  // does run, but it leaves entry 2 as it was instead of blanking it.
  store.setValue("TAVRO", "Recent Files", "RecentFile2", "");
  list.show(menu);
  EXPECT_EQ(menu.captions[2], "2. /b");
}

}  // namespace
}  // namespace stiffener::common
