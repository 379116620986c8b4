// The report of a case as the girder engine computes it: the page prints what the last run
// left, and a failed run never reads as a passing check.
#include <string>

#include <gtest/gtest.h>

#include "girder/engine/calculate.h"
#include "girder/engine/girder_profile.h"
#include "girder/engine/stiffener_profile.h"
#include "girder/report/girder_report_page.h"
#include "platform/core/fakes/fixed_clock.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "platform/core/number_format.h"
#include "stiffener/report/tests/support/report_test_page.h"

namespace girder {
namespace {

using report_test::PrintedAnywhere;
using report_test::PrintedAt;
using report_test::PrintedEndingAt;
using report_test::TextAfter;

// A grade whose strength does not depend on the thickness, then the user-defined grade.
stiffener::GradeTable Grades(float fy) {
  stiffener::GradeTable t;
  for (const char* n : {"S235", "S275"})
    t.rows.push_back({n, {235, 16, 235, 40, 235, 63, 235, 80, 235, 100, 235, 150, 235}});
  t.rows.push_back({"S355", {fy, 16, fy, 40, fy, 63, fy, 80, fy, 100, fy, 150, fy}});
  t.rows.push_back({"User defined", {}});
  return t;
}

class GirderReportOfAComputedCase : public ::testing::Test {
 protected:
  GirderReportOfAComputedCase() {
    session.mainForm = &mainForm;
    session.notifier = &notifier;
    session.plateGrades = Grades(355);
    session.girderGrades = Grades(355);
    session.catalogue.angles.rows = {{200, 90, 9, 14, 0}};
    SetDefaults(session);
    c().fyp = 355;
    SelectGirderProfile(session, c().girderType);
    SelectStiffenerProfile(session, c().stiffenerType);
  }
  GirderCase& c() { return session.record; }
  platform::RecordingDrawTarget& print() {
    Calculate(session);
    page.clear();
    PrintReportPage(page, session, clock);
    return page;
  }
  // The row of the buckling control's heading.
  double bucklingRow() const {
    auto heading = page.findText("Buckling Control: ");
    return heading ? heading->y : -1;
  }
  std::string factorAt(const char* label, double row) const {
    auto value = TextAfter(page, label, row);
    return value ? value->text : std::string();
  }
  template <typename T>
  static std::string f(T v, const char* pattern) { return platform::formatPattern(v, pattern); }

  GirderSession session;
  platform::RecordingViewPort mainForm;
  platform::RecordingNotifier notifier;
  platform::FixedClock clock;
  platform::RecordingDrawTarget page = report_test::PrinterPage();
};

TEST_F(GirderReportOfAComputedCase, TheDefaultCasePrintsTheResultsOfItsRun) {
  print();
  ASSERT_EQ(session.CalculationError, 0) << session.CalculationFailure;
  EXPECT_FALSE(PrintedAnywhere(page, "ERROR in Calculation!"));
  EXPECT_TRUE(PrintedEndingAt(page, "S355/S355", 49, 14.5));
  EXPECT_TRUE(PrintedEndingAt(page, "355/355", 49, 15.5));
  // The default project's rows: the psd line ends the loads at 33, "Girder:" stands at 35 and
  // the built-up T's block fills rows 36 to 43.
  EXPECT_TRUE(PrintedAt(page, "psd", 11, 33));
  EXPECT_EQ(TextAfter(page, "Girder:", 35)->text, "  T 600x200x12.0x20.0");
  EXPECT_TRUE(PrintedEndingAt(page, f(c().girder.A, "#00"), 70, 40));
  EXPECT_TRUE(PrintedEndingAt(page, f(c().girder.Iz, "0.000E+0"), 70, 43));
  EXPECT_TRUE(PrintedEndingAt(page, f(c().Ie, "0.000E+0"), 98, 39));

  const double r = bucklingRow();
  ASSERT_GT(r, 48);
  EXPECT_TRUE(PrintedEndingAt(page, f(c().le, "#0.0"), 28, r + 1.5));
  EXPECT_TRUE(PrintedEndingAt(page, f(c().Sigxs, "#0.0"), 53, r + 1.5));
  EXPECT_TRUE(PrintedEndingAt(page, f(c().NSd, "#0.0"), 28, r + 2.5));
  EXPECT_TRUE(PrintedEndingAt(page, f(c().M2pRd, "#0.0"), 53, r + 5.5));
  EXPECT_TRUE(PrintedEndingAt(page, f(c().VRd, "#0.0"), 53, r + 7.5));
  EXPECT_EQ(factorAt("UF1g = ", r + 2.5), f(c().UF1g, "#0.00"));
  EXPECT_EQ(factorAt("UF2g = ", r + 4.5), f(c().UF2g, "#0.00"));
  EXPECT_EQ(factorAt("UF1v = ", r + 7.5), f(c().UF1v, "#0.00"));
}

TEST_F(GirderReportOfAComputedCase, AnAxialForceAtTheEulerForcePrintsTheFailureAndNoPassingFactor) {
  c().Sigy = -5000;
  print();
  ASSERT_EQ(session.CalculationError, 1) << "the case must reach the Euler force";
  const double r = bucklingRow();
  EXPECT_TRUE(PrintedAt(page, "ERROR in Calculation!", 11, r + 10.5));
  const std::string prefix = "Calculation error: ";
  ASSERT_EQ(session.CalculationFailure.rfind(prefix, 0), 0u);
  const std::string reason = session.CalculationFailure.substr(prefix.size());
  // The reason follows from the next row on, wrapped between the margin and the rules' end.
  std::string printed;
  for (const auto& t : page.texts()) {
    if (t.y < r + 11.4 || t.x != 11) continue;
    EXPECT_LT(t.x + t.width, 104.5) << t.text;
    EXPECT_LT(t.y + 1, 68) << "on the page: " << t.text;
    printed += (printed.empty() ? "" : " ") + t.text;
  }
  EXPECT_EQ(printed, reason) << "the error line names the failure";
  for (const char* label : {"UF1g = ", "UF1p = ", "UF2g = ", "UF2p = "}) {
    const std::string shown = factorAt(label, r + 2.5) + factorAt(label, r + 3.5) +
                              factorAt(label, r + 4.5) + factorAt(label, r + 5.5);
    EXPECT_EQ(shown, "-") << label << " shows no number for a failed girder";
  }
}

}  // namespace
}  // namespace girder
