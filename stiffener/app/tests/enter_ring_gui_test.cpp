// The Enter key walks the boxes in its own ring; from the identification it goes to the typed
// values of the shown page when they are chosen.
#include <QRadioButton>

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
