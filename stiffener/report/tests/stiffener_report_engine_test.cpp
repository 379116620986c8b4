// The report of a case as the engine computes it: the page prints what the last run left.
#include <gtest/gtest.h>

#include "platform/core/fakes/fixed_clock.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "platform/core/number_format.h"
#include "stiffener/engine/calculate.h"
#include "stiffener/engine/grade_tables.h"
#include "stiffener/engine/section_properties.h"
#include "stiffener/report/stiffener_report_page.h"
#include "stiffener/report/tests/support/report_test_page.h"

namespace stiffener {
namespace {

using report_test::PrintedAnywhere;
using report_test::PrintedEndingAt;

// A grade whose strength does not depend on the thickness, then the user-defined grade.
GradeTable Grades(const char* name, float fy) {
  GradeTable t;
  for (const char* n : {"S235", "S275"}) t.rows.push_back({n, {235, 16, 235, 40, 235, 63, 235, 80, 235, 100, 235, 150, 235}});
  t.rows.push_back({name, {fy, 16, fy, 40, fy, 63, fy, 80, fy, 100, fy, 150, fy}});
  t.rows.push_back({"User defined", {}});
  return t;
}

class StiffenerReportOfAComputedCase : public ::testing::Test {
 protected:
  StiffenerReportOfAComputedCase() {
    session.mainForm = &mainForm;
    session.notifier = &notifier;
    session.plateGrades = Grades("S355", 355);
    session.stiffenerGrades = Grades("S355", 355);
    SetDefaults(c());
    ApplyPlateGrade(session, c().plateGrade);
    SelectStiffenerProfile(session, c().ProfileType);
  }
  StiffenerCase& c() { return session.record; }
  platform::RecordingDrawTarget& print() {
    Calculate(session);
    page.clear();
    PrintReportPage(page, session, clock);
    return page;
  }
  std::string f(double v, const char* pattern) { return platform::formatPattern(v, pattern); }
  std::string f(float v, const char* pattern) { return platform::formatPattern(v, pattern); }

  StiffenerSession session;
  platform::RecordingViewPort mainForm;
  platform::RecordingNotifier notifier;
  platform::FixedClock clock;
  platform::RecordingDrawTarget page = report_test::PrinterPage();
};

TEST_F(StiffenerReportOfAComputedCase, DefaultCasePrintsTheBucklingResultsOfTheRun) {
  print();
  ASSERT_TRUE(notifier.messages.empty()) << notifier.messages[0].text;
  EXPECT_FALSE(PrintedAnywhere(page, "ERROR in Calculation!"));
  EXPECT_TRUE(PrintedAnywhere(page, "Buckling Control: "));
  EXPECT_FALSE(PrintedAnywhere(page, "psd")) << "the default case has no lateral pressure";
  EXPECT_TRUE(PrintedEndingAt(page, "S355/S355", 49, 14.5));
  EXPECT_TRUE(PrintedEndingAt(page, "355/355", 49, 15.5));
  // The default built-up L fills rows 40 to 48; its classes end the column at 53.3.
  const double r = 54.3;
  EXPECT_TRUE(PrintedEndingAt(page, f(c().se, "#0.0"), 27, r + 1.5));
  EXPECT_TRUE(PrintedEndingAt(page, f(c().NSd, "#0.0"), 27, r + 2.5));
  EXPECT_TRUE(PrintedEndingAt(page, f(c().NksRd, "#0.0"), 52, r + 2.5));
  EXPECT_TRUE(PrintedEndingAt(page, f(c().M2pSd, "#0.0"), 77, r + 5.5));
  EXPECT_EQ(report_test::TextAfter(page, "UF2s = ", r + 4.5)->text, f(c().UF2s, "#0.00"));
  EXPECT_EQ(report_test::TextAfter(page, "UF1p = ", r + 3.5)->text, f(c().UF1p, "#0.00"));
}

TEST_F(StiffenerReportOfAComputedCase, AxialForceBeyondTheEulerForcePrintsNoPassingFactor) {
  c().Sigx1 = -340;  // a long, slender, heavily loaded stiffener
  c().Sigx2 = -340;
  c().l = c().lt = c().lv1 = c().lv2 = c().lkc = 12000;
  print();
  ASSERT_EQ(session.CalculationError, 1) << "the case must reach the Euler force";
  EXPECT_TRUE(PrintedAnywhere(page, "ERROR in Calculation!"));
  const std::string prefix = "Calculation error: ";
  ASSERT_EQ(c().work.runFailure.rfind(prefix, 0), 0u);
  EXPECT_TRUE(PrintedAnywhere(page, c().work.runFailure.substr(prefix.size())))
      << "the error line names the failure";
  for (const char* label : {"UF1s = ", "UF1p = ", "UF2s = ", "UF2p = "}) {
    for (const auto& t : page.texts()) {
      if (t.text != label) continue;
      auto value = report_test::TextAfter(page, label, t.y);
      ASSERT_TRUE(value);
      EXPECT_EQ(value->text, "-") << label << " shows no number for a failed member";
    }
  }
}

}  // namespace
}  // namespace stiffener
