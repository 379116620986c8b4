#include <gtest/gtest.h>

#include <limits>

#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/tests/support/check_fixture.h"

namespace stiffener {
namespace {

using platform::BackColor;

class Display : public test_support::CheckFixture {
 protected:
  // Index of a control's first write of a kind in the window log.
  std::size_t WriteIndex(const std::string& control, const std::string& what) const {
    const auto& log = view.log();
    for (std::size_t i = 0; i < log.size(); ++i)
      if (log[i].control == control && log[i].what == what) return i;
    return log.size();
  }
};

TEST_F(Display, UsageFactorColourFollowsTheValueNotTheRoundedText) {
  auto& c = record();
  c.UF2s = 1.0f;
  c.UF1s = 1.004;
  c.UF1p = 0.999;
  c.UF2p = std::numeric_limits<double>::quiet_NaN();
  ShowResults(session);
  EXPECT_EQ(view.control("ouf2s").text, "1.00");
  EXPECT_EQ(view.control("ouf2s").backColor, BackColor::White);
  EXPECT_EQ(view.control("ouf1s").text, "1.00");
  EXPECT_EQ(view.control("ouf1s").backColor, BackColor::LightRed);
  EXPECT_EQ(view.control("ouf1p").backColor, BackColor::White);
  // A usage factor without value never passes.
  EXPECT_EQ(view.control("ouf2p").text, "-");
  EXPECT_EQ(view.control("ouf2p").backColor, BackColor::LightRed);
  // Colour first, then the caption.
  EXPECT_LT(WriteIndex("ouf1s", "backColor"), WriteIndex("ouf1s", "text"));
}

TEST_F(Display, FormatsEachQuantityWithItsPattern) {
  auto& c = record();
  c.lk = 99.6f;
  c.zStar = 0.05;
  c.Pl = 2;
  c.p0 = 0.0496;
  c.prd = 1.3492f;
  c.Sigxs = -100;
  ShowResults(session);
  EXPECT_EQ(view.control("olk").text, "100");
  EXPECT_EQ(view.control("oz").text, "50.0");
  EXPECT_EQ(view.control("opl").text, "2");
  EXPECT_EQ(view.control("op0").text, "0.050");
  EXPECT_EQ(view.control("oprd").text, "1.349");
  EXPECT_EQ(view.control("ostsigxs").text, "-100.0");
  session.DecimalSeparatorFlag = 1;  // a comma system
  ShowResults(session);
  EXPECT_EQ(view.control("op0").text, "0,050");
  c.lk = 5;
  ShowMomentOnlyResults(session);
  EXPECT_EQ(view.control("olk").text, "05");
  EXPECT_EQ(view.control("opl2").text, "2");
}

TEST_F(Display, WritesTheLabelsOfEachFrameInOrder) {
  ShowResults(session);
  std::vector<std::string> written;
  for (const auto& w : view.log())
    if (w.what == "text") written.push_back(w.control);
  EXPECT_EQ(written, (std::vector<std::string>{"olk", "ostsigxs", "ostsigys", "se", "op0", "omsrd", "omprd",
                                               "om1sd", "om2sd", "om1pd", "om2pd", "onrd", "onsd", "onkprd",
                                               "onksrd", "oz", "ouf1p", "ouf1s", "ouf2p", "ouf2s", "oufpl", "oprd",
                                               "opl"}));
  view.clearLog();
  ShowMomentOnlyResults(session);
  written.clear();
  for (const auto& w : view.log())
    if (w.what == "text") written.push_back(w.control);
  EXPECT_EQ(written, (std::vector<std::string>{"olk", "osigxs2", "osigys2", "ose2", "op02", "omplrd", "om1sd2",
                                               "om2sd2", "ouf1", "ouf2", "oufpl2", "oprd2", "opl2"}));
}

struct ErrorState {
  std::int16_t effectiveWidth, lateralPressure, calculation;
  bool shown;
};

class ErrorLabels : public Display, public ::testing::WithParamInterface<ErrorState> {};

TEST_P(ErrorLabels, BothShowWhicheverFrameIsFilled) {
  session.EffectiveWidthError = GetParam().effectiveWidth;
  session.LateralPressureError = GetParam().lateralPressure;
  session.CalculationError = GetParam().calculation;
  for (auto show : {&ShowResults, &ShowMomentOnlyResults}) {
    show(session);
    EXPECT_EQ(view.control("Error_04").visible, GetParam().shown);
    EXPECT_EQ(view.control("ERROR_05").visible, GetParam().shown);
    EXPECT_EQ(WriteIndex("Error_04", "visible"), 0u);  // before any result
    view.clearLog();
  }
}

// A negative root leaves its factor with the value it had, so the run's usage factors have no
// meaning: under any error flag none of them shows as passing, in either frame.
TEST_P(ErrorLabels, NoUsageFactorPassesInARunWithAnError) {
  session.EffectiveWidthError = GetParam().effectiveWidth;
  session.LateralPressureError = GetParam().lateralPressure;
  session.CalculationError = GetParam().calculation;
  auto& c = record();
  c.UF1p = c.UF1s = c.UF2p = c.UF2s = c.UF1 = c.UF2 = 0.5;
  c.UFl = 0.5f;
  const BackColor expected = GetParam().shown ? BackColor::LightRed : BackColor::White;
  ShowResults(session);
  for (const char* label : {"ouf1p", "ouf1s", "ouf2p", "ouf2s", "oufpl"}) {
    EXPECT_EQ(view.control(label).backColor, expected) << label;
    EXPECT_EQ(view.control(label).text, "0.50") << label;
  }
  ShowMomentOnlyResults(session);
  for (const char* label : {"ouf1", "ouf2", "oufpl2"}) EXPECT_EQ(view.control(label).backColor, expected) << label;
}

INSTANTIATE_TEST_SUITE_P(Flags, ErrorLabels,
                         ::testing::Values(ErrorState{0, 0, 0, false}, ErrorState{1, 0, 0, true},
                                           ErrorState{0, 1, 0, true}, ErrorState{0, 0, 1, true}));

struct FrameChoice {
  const char* name;
  std::int16_t onlyMomentCheck, sniped;
  double NSd;
  std::int16_t flangeClass;
  double webCompression, webTension;
  bool momentOnly;
};

class OutputFrame : public Display, public ::testing::WithParamInterface<FrameChoice> {};

TEST_P(OutputFrame, MomentOnlyWhenTheForceIsSmallAndTheSectionClass1) {
  const auto& k = GetParam();
  auto& c = record();
  c.OnlyMomentCheck = k.onlyMomentCheck;
  c.Sniped = k.sniped;
  c.NksRd = 1000;
  c.NkpRd = 2000;
  c.NSd = k.NSd;
  c.FlangeClass = k.flangeClass;
  c.WebClassPlateCompression = k.webCompression;
  c.WebClassPlateTension = k.webTension;
  c.WebClassAxial = 4;  // takes no part
  EXPECT_EQ(UsesMomentOnlyOutput(c), k.momentOnly);

  ShowOutput(session);
  const char* shown = k.momentOnly ? "fr5" : "fr4";
  const char* hidden = k.momentOnly ? "fr4" : "fr5";
  EXPECT_TRUE(view.control(shown).visible);
  EXPECT_FALSE(view.control(hidden).visible);
  EXPECT_LT(WriteIndex(shown, "visible"), WriteIndex(hidden, "visible"));
  EXPECT_TRUE(view.wasWritten(k.momentOnly ? "ouf1" : "ouf1s"));
  EXPECT_FALSE(view.wasWritten(k.momentOnly ? "ouf1s" : "ouf1"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutputFrame,
    ::testing::Values(FrameChoice{"AllClass1AtATenthExactly", 0, 0, 100, 1, 1, 1, true},
                      FrameChoice{"ForceAboveATenth", 0, 0, 100.001, 1, 1, 1, false},
                      FrameChoice{"OptionNo", 1, 0, 0, 1, 1, 1, false},
                      FrameChoice{"FlangeClass2", 0, 0, 0, 2, 1, 1, false},
                      FrameChoice{"WebCompressionClass2", 0, 0, 0, 1, 2, 1, false},
                      FrameChoice{"ContinuousWebTensionClass2", 0, 0, 0, 1, 1, 2, false},
                      FrameChoice{"SnipedIgnoresWebTension", 0, 1, 0, 1, 1, 2, true},
                      FrameChoice{"TensionForce", 0, 0, -500, 1, 1, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stiffener
