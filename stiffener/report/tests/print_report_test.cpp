// The print command: the dialog, one job per copy, and what a failure does.
#include "stiffener/report/print_report.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_print_provider.h"

namespace report {
namespace {

using platform::PrintChoice;

class PrintReportTest : public ::testing::Test {
 protected:
  // A page that prints which call drew it, and fails on the call named by failOnPage.
  ReportPageDrawer page() {
    return [this](platform::DrawTarget& target) {
      ++pagesDrawn;
      target.setScaleRect(0, 0, 110, 68);
      target.setCurrentX(11);
      target.setCurrentY(1.5);
      target.print("T A V R O");
      if (pagesDrawn == failOnPage) throw std::runtime_error("a grade index outside the table");
      target.line(11, 13, 104.5, 13);
    };
  }
  PrintResult print(const BeforePrinting& before = {}) {
    return PrintReport(printer, notifier, page(), before);
  }

  platform::RecordingPrintProvider printer;
  platform::RecordingNotifier notifier;
  int pagesDrawn = 0;
  int failOnPage = 0;
};

TEST_F(PrintReportTest, ThreeCopiesAreThreeJobsOfOneIdenticalPage) {
  printer.choice = PrintChoice{3};
  auto result = print();
  EXPECT_EQ(result.outcome, PrintOutcome::Printed);
  EXPECT_EQ(result.jobsSent, 3);
  ASSERT_EQ(printer.jobs.size(), 3u);
  for (const auto& job : printer.jobs) {
    EXPECT_TRUE(job->ended);
    EXPECT_FALSE(job->aborted);
    EXPECT_EQ(job->page.items().size(), printer.jobs[0]->page.items().size());
    EXPECT_TRUE(job->page.findText("T A V R O"));
  }
  EXPECT_EQ(printer.dialogsShown, 1);
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(PrintReportTest, CancelledDialogPrintsNothingAndSaysNothing) {
  printer.choice = std::nullopt;
  EXPECT_EQ(print().outcome, PrintOutcome::Cancelled);
  EXPECT_EQ(printer.jobsBegun, 0);
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(PrintReportTest, FewerThanOneCopyPrintsNothing) {
  printer.choice = PrintChoice{0};
  auto result = print();
  EXPECT_EQ(result.outcome, PrintOutcome::Printed);
  EXPECT_EQ(printer.jobsBegun, 0);
}

// Where a print of three copies fails, and what is left of it.
struct FailureCase {
  const char* name;
  int failBeginAt, failPageAt, failEndAt;
  int jobsSent;
  bool lastJobAborted;
};

class PrintReportFailure : public PrintReportTest,
                           public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PrintReportFailure, IsReportedEndsItsJobAndPrintsNoFurtherCopy) {
  const auto& f = GetParam();
  printer.choice = PrintChoice{3};
  printer.failBeginAtJob = f.failBeginAt;
  printer.failEndAtJob = f.failEndAt;
  failOnPage = f.failPageAt;
  auto result = print();

  EXPECT_EQ(result.outcome, PrintOutcome::Failed);
  EXPECT_EQ(result.jobsSent, f.jobsSent);
  EXPECT_EQ(printer.jobsSent(), f.jobsSent);
  EXPECT_EQ(printer.jobsBegun, 2) << "the third copy is not begun";
  if (f.lastJobAborted) {
    ASSERT_FALSE(printer.jobs.empty());
    EXPECT_TRUE(printer.jobs.back()->aborted) << "the failed job is ended, not left open";
    EXPECT_FALSE(printer.jobs.back()->ended);
  }
  ASSERT_EQ(notifier.messages.size(), 1u);
  const std::string& text = notifier.messages[0].text;
  EXPECT_EQ(text.rfind("The report could not be printed: ", 0), 0u) << text;
  const std::string reason =
      f.failPageAt ? "a grade index outside the table" : printer.failureReason;
  EXPECT_NE(text.find(reason), std::string::npos) << text;
  EXPECT_NE(text.find("copy 2 of 3"), std::string::npos) << text;
  EXPECT_EQ(notifier.messages[0].icon, platform::MessageIcon::Exclamation);
}

INSTANTIATE_TEST_SUITE_P(
    SecondCopy, PrintReportFailure,
    ::testing::Values(FailureCase{"JobCannotStart", 2, 0, 0, 1, false},
                      FailureCase{"PageFailsHalfWay", 0, 2, 0, 1, true},
                      FailureCase{"PrinterFailsAtTheEnd", 0, 0, 2, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintReportTest, BeforePrintingRunsFirstAndCanEndTheCommand) {
  std::vector<std::string> order;
  printer.choice = PrintChoice{1};
  auto result = print([&] {
    order.push_back("commit and recalculate");
    EXPECT_EQ(printer.dialogsShown, 0) << "inputs are committed before the dialog opens";
    return true;
  });
  EXPECT_EQ(result.outcome, PrintOutcome::Printed);
  EXPECT_EQ(order.size(), 1u);
  EXPECT_EQ(printer.jobsSent(), 1);

  result = print([] { return false; });
  EXPECT_EQ(result.outcome, PrintOutcome::Cancelled);
  EXPECT_EQ(printer.dialogsShown, 1) << "no dialog after the hook ended the command";
  EXPECT_EQ(printer.jobsBegun, 1);
}

}  // namespace
}  // namespace report
