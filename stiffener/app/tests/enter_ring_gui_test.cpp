// The Enter key walks the boxes in its own ring; from the identification it goes to the typed
// values of the shown page when they are chosen.
#include <QRadioButton>

#include <set>
#include <vector>

#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace stiffener::testing {
namespace {

enum class Choice { Recommended, ContinuousTyped, SnipedRecommended, SnipedTyped };

struct Ring {
  const char* name;
  Choice choice;
  std::vector<std::string> afterIdent;  // the boxes between iident and il
};

class EnterRing : public ::testing::TestWithParam<Ring> {};

TEST_P(EnterRing, WalksTheBoxesAndClosesAtTheProjectName) {
  const Ring& ring = GetParam();
  TavroWindowHarness h;
  ASSERT_TRUE(h.start());
  if (ring.choice == Choice::ContinuousTyped) h.control<QRadioButton>("optcontno")->click();
  if (ring.choice == Choice::SnipedRecommended || ring.choice == Choice::SnipedTyped) {
    h.window->view().selectListIndex("sstabcont", 1);
  }
  if (ring.choice == Choice::SnipedTyped) h.control<QRadioButton>("optsnipedno")->click();

  std::vector<std::string> expected = {"iident"};
  expected.insert(expected.end(), ring.afterIdent.begin(), ring.afterIdent.end());
  for (const char* box : {"il", "ilg", "it", "is1", "is2", "ilv1", "ilv2", "ilt", "isigx1", "isigx2", "isigy1",
                          "isigy3", "itau1", "ip1", "iproj"}) {
    expected.push_back(box);
  }

  h.typeInto("iproj", "Deck 3");
  std::vector<std::string> walked;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    walked.push_back(h.focusName());
  }
  EXPECT_EQ(walked, expected);
  EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
  EXPECT_EQ(h.session.record.project, "Deck 3");
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, EnterRing,
    ::testing::Values(Ring{"Recommended", Choice::Recommended, {}},
                      Ring{"ContinuousTyped", Choice::ContinuousTyped, {"ilkc", "imcf", "imcs"}},
                      Ring{"SnipedRecommended", Choice::SnipedRecommended, {}},
                      Ring{"SnipedTyped", Choice::SnipedTyped, {"ilks", "imsf"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextBoxes, StoreTheirTextOnLeavingAndKeepNoDoubleQuote) {
  TavroWindowHarness h;
  ASSERT_TRUE(h.start());
  const long before = h.window->calculationCount();
  h.typeInto("iident", "Frame \"A\"");
  h.pressTab("iident");
  EXPECT_EQ(h.session.record.ident, "Frame 'A'");
  EXPECT_EQ(h.box("iident")->text().toStdString(), "Frame 'A'");
  EXPECT_EQ(h.window->calculationCount(), before);
  EXPECT_TRUE(h.notifier.messages.empty());
}

}  // namespace
}  // namespace stiffener::testing

namespace stiffener::testing {
namespace {

// The Tab key walks the input controls in the window's own order, skipping disabled boxes, the
// hidden page and the option of a pair that is not selected.
struct TabWalk {
  const char* name;
  bool typedContinuous;
  bool snipedPage;
  std::vector<std::string> expected;
};

class TabOrder : public ::testing::TestWithParam<TabWalk> {};

TEST_P(TabOrder, WalksTheInputControlsInOrder) {
  const TabWalk& walk = GetParam();
  TavroWindowHarness h;
  ASSERT_TRUE(h.start());
  if (walk.typedContinuous) h.control<QRadioButton>("optcontno")->click();
  if (walk.snipedPage) h.window->view().selectListIndex("sstabcont", 1);
  const std::set<std::string> inputs = {"iproj", "iident", "il", "ilg", "it", "is1", "is2", "ilt", "isigx1",
                                        "isigx2", "isigy1", "isigy3", "itau1", "ip1", "ilv1", "ilv2", "ilkc",
                                        "imcf", "imcs", "optcontno", "optcontyes", "ilks", "imsf", "optsnipedyes",
                                        "optsnipedno", "opplastyes", "opplastno"};
  h.typeInto("iproj", "Deck");
  std::vector<std::string> walked = {h.focusName()};
  for (int i = 0; i < 60; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const std::string name = h.focusName();
    if (name == "iproj") break;
    if (inputs.count(name) != 0) walked.push_back(name);
  }
  EXPECT_EQ(walked, walk.expected);
}

const std::vector<std::string> kFirstInputs = {"iproj", "iident", "il", "ilg", "it", "is1", "is2", "ilt",
                                               "isigx1", "isigx2", "isigy1", "isigy3", "itau1", "ip1", "ilv1",
                                               "ilv2"};

std::vector<std::string> then(std::vector<std::string> rest) {
  std::vector<std::string> all = kFirstInputs;
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, TabOrder,
    ::testing::Values(TabWalk{"Recommended", false, false, then({"optcontyes", "opplastyes"})},
                      TabWalk{"ContinuousTyped", true, false, then({"ilkc", "imcf", "imcs", "optcontno", "opplastyes"})},
                      TabWalk{"SnipedRecommended", false, true, then({"optsnipedyes", "opplastyes"})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stiffener::testing
