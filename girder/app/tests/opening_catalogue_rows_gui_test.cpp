// Opening a project file whose member names a catalogue row the loaded catalogue lacks: the
// window shows exactly what a fresh start that opens the same file shows, never the section of
// the file opened before, and the opening says it once.
#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include <map>

#include "girder/app/project_file.h"
#include "girder/app/tests/support/durva_window_fixture.h"
#include "stiffener/engine/profile_type.h"

namespace durva::testing {
namespace {

namespace pt = stiffener::profile_type;

enum class Member { Girder, Stiffener };

struct RowCase {
  const char* name;
  Member member;
  std::int16_t type;
  const char* catalogueFile;
};

// The fixture's catalogues hold two rows each (rows 0 to 1).
const RowCase kRowCases[] = {
    {"GirderL", Member::Girder, pt::LTable, "lprof.dat"},
    {"GirderT", Member::Girder, pt::TTable, "tprof.dat"},
    {"GirderFlatBar", Member::Girder, pt::FlatBarTable, "fprof.dat"},
    {"StiffenerL", Member::Stiffener, pt::LTable, "lprof.dat"},
    {"StiffenerT", Member::Stiffener, pt::TTable, "tprof.dat"},
    {"StiffenerFlatBar", Member::Stiffener, pt::FlatBarTable, "fprof.dat"},
};

stiffener::CatalogueRowIndex& rowsOf(girder::GirderCase& c, Member m) {
  return m == Member::Girder ? c.girder.catalogueRow : c.stiffener.catalogueRow;
}

// A project file of the default case whose member has `type` and chooses `row` of every
// catalogue, with dimensions that no catalogue row has.
std::string projectText(Member member, std::int16_t type, std::int16_t row) {
  girder::GirderCase c;
  girder::SetDefaults(c);
  if (member == Member::Girder) {
    c.girderType = type;
    c.girder.H = 560, c.girder.B = 180, c.girder.tw = 12, c.girder.tf = 18;
  } else {
    c.stiffenerType = type;
    c.stiffener.H = 180, c.stiffener.B = 80, c.stiffener.tw = 9, c.stiffener.tf = 11;
  }
  rowsOf(c, member) = {row, row, row, row};
  return ProjectFileText(c);
}

// What the window shows: every named label and box.
std::map<std::string, std::string> shownTexts(const DurvaWindow& window) {
  std::map<std::string, std::string> shown;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->objectName().isEmpty()) shown[label->objectName().toStdString()] = label->text().toStdString();
  }
  for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (!box->objectName().isEmpty()) shown[box->objectName().toStdString()] = box->text().toStdString();
  }
  return shown;
}

void open(DurvaWindowHarness& h, const std::string& path) {
  h.fileDialogs.answer(path);
  h.window->menuAction("mnuopen")->trigger();
}

class OpeningCatalogueRows : public ::testing::TestWithParam<RowCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(h.start()); }
  DurvaWindowHarness h;
};

TEST_P(OpeningCatalogueRows, AFileWhoseRowIsNotLoadedShowsItsOwnSection) {
  const RowCase& c = GetParam();
  const std::string b = projectText(c.member, c.type, 99);

  DurvaWindowHarness alone;
  ASSERT_TRUE(alone.start());
  open(alone, alone.folder.write("b.durva", b));

  open(h, h.folder.write("a.durva", projectText(c.member, c.type, 1)));
  h.notifier.messages.clear();  // a flat bar of the catalogue is too small a girder to pass
  const double uf1gOfA = h.session.record.UF1g;
  open(h, h.folder.write("b.durva", b));

  const char* member = c.member == Member::Girder ? "girder" : "stiffener";
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_EQ(h.notifier.texts().front(), std::string("The ") + member + "'s profile row 99 is not in " +
                                            c.catalogueFile + " (rows 0 to 1): the " + member +
                                            " is checked with the dimensions the file holds.");
  EXPECT_EQ(alone.notifier.texts(), h.notifier.texts());
  EXPECT_EQ(h.session.CalculationError, 0) << h.session.CalculationFailure;
  EXPECT_NE(h.session.record.UF1g, uf1gOfA);
  EXPECT_EQ(h.session.record.UF1g, alone.session.record.UF1g);
  EXPECT_EQ(h.session.record.VRd, alone.session.record.VRd);
  EXPECT_EQ(h.session.record.M1gRd, alone.session.record.M1gRd);
  EXPECT_EQ(shownTexts(*h.window), shownTexts(*alone.window));
  const std::string profile = h.control<QLabel>(c.member == Member::Girder ? "girderprof" : "stiffenerprof")
                                  ->text()
                                  .toStdString();
  EXPECT_NE(profile.find(c.member == Member::Girder ? "560" : "180"), std::string::npos) << profile;
}

INSTANTIATE_TEST_SUITE_P(Members, OpeningCatalogueRows, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A recent file is an opening too: it says the row once more, once.
TEST(OpeningCatalogueRowsFromTheRecentList, SaysTheRowOnce) {
  DurvaWindowHarness h;
  ASSERT_TRUE(h.start());
  open(h, h.folder.write("b.durva", projectText(Member::Girder, pt::LTable, 99)));
  open(h, h.folder.write("a.durva", projectText(Member::Girder, pt::LTable, 1)));
  h.notifier.messages.clear();
  h.window->menuAction("mnurecentfile2")->trigger();
  ASSERT_EQ(h.session.CurrentFile, h.folder.file("b.durva"));
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_EQ(h.notifier.texts().front().rfind("The girder's profile row 99 is not in lprof.dat", 0), 0u);
  EXPECT_EQ(h.control<QLabel>("girderprof")->text().toStdString(), "L 560x180x12.0x18.0");
}

class OpeningHPRows : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override { ASSERT_TRUE(h.start()); }
  DurvaWindowHarness h;
};

// The file lacks the bulb's values: the run fails, asking for the HP profile, and nothing else
// is said of the row.
TEST_P(OpeningHPRows, TheRunFailsUntilTheProfileIsChosen) {
  const Member member = GetParam();
  const std::string name = member == Member::Girder ? "girder" : "stiffener";
  open(h, h.folder.write("hp.durva", projectText(member, pt::HPTable, 99)));
  EXPECT_EQ(h.session.CalculationError, 1);
  EXPECT_EQ(h.session.CalculationFailure, "Calculation error: the " + name +
                                              "'s profile row 99 is not in hprof.dat (rows 0 to 1): choose the " +
                                              name + "'s HP profile");
  EXPECT_EQ(h.control<QLabel>("ouf1g")->text().toStdString(), "-");
  ASSERT_FALSE(h.notifier.messages.empty());
  for (const std::string& text : h.notifier.texts()) {
    EXPECT_NE(text.find("choose the " + name + "'s HP profile"), std::string::npos) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Members, OpeningHPRows, ::testing::Values(Member::Girder, Member::Stiffener),
                         [](const auto& info) { return info.param == Member::Girder ? "Girder" : "Stiffener"; });

// Only the row of the catalogue a member's type uses is looked at.
TEST(OpeningCatalogueRowsOfOtherTypes, AreNotSaid) {
  DurvaWindowHarness h;
  ASSERT_TRUE(h.start());
  girder::GirderCase c;
  girder::SetDefaults(c);
  c.girderType = pt::TBuiltUp;
  c.stiffenerType = pt::LBuiltUp;
  c.girder.catalogueRow = {99, 99, 99, 99};
  c.stiffener.catalogueRow = {99, 99, 99, 99};
  open(h, h.folder.write("built-up.durva", ProjectFileText(c)));
  EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
  EXPECT_EQ(h.session.CalculationError, 0) << h.session.CalculationFailure;
}

}  // namespace
}  // namespace durva::testing
