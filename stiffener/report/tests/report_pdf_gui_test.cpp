// The stiffener report through Qt's real printer path, to a PDF file (Qt's print-to-PDF choice).
#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/core/fakes/fixed_clock.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/qt/tests/support/printed_page.h"
#include "stiffener/report/print_report.h"
#include "stiffener/report/stiffener_report_page.h"
#include "stiffener/report/tests/support/report_test_page.h"

namespace stiffener {
namespace {

using platform::printed_page::PdfLinePrinter;
using platform::printed_page::RunTool;

class StiffenerReportPdf : public ::testing::Test {
 protected:
  report::PrintResult print(platform::PrintProvider& printer) {
    return report::PrintReport(printer, notifier, [this](platform::DrawTarget& page) {
      PrintReportPage(page, session, clock);
    });
  }
  QTemporaryDir dir{qEnvironmentVariable("REPORT_PDF_DIR", QDir::tempPath()) + "/report-XXXXXX"};
  StiffenerSession session = report_test::DistinctSession();
  platform::FixedClock clock;
  platform::RecordingNotifier notifier;
};

TEST_F(StiffenerReportPdf, PrintsOnePageWithTheProjectAndItsResults) {
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("report.pdf");
  PdfLinePrinter printer(pdf, 1);
  auto result = print(printer);
  ASSERT_EQ(result.outcome, report::PrintOutcome::Printed)
      << (notifier.messages.empty() ? "" : notifier.messages[0].text);
  EXPECT_EQ(result.jobsSent, 1);

  EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\b")));
  const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(text.contains("Brage Field")) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("T\\s*A\\s*V\\s*R\\s*O")));
  EXPECT_TRUE(text.contains("Buckling Control:"));
  EXPECT_TRUE(text.contains("/home/eng/Projects/Brage/Deck3.tavro")) << "printed as it is";
  EXPECT_TRUE(text.contains("UF2s = 1.23"));
  EXPECT_TRUE(RunTool("pdffonts", {pdf}).contains("LiberationSans"));
}

// The sketches' dashed lines (the load sketch's middle stiffener, the section's plate mid-plane
// and axis line) keep their gaps on paper, and the solid lines beside them stay solid.
TEST_F(StiffenerReportPdf, PrintsTheSketchesDashedLinesWithGaps) {
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("dashes.pdf");
  PdfLinePrinter printer(pdf);
  ASSERT_EQ(print(printer).outcome, report::PrintOutcome::Printed);
  auto rendered = platform::printed_page::RenderedPage::Render(pdf, printer.printer());
  ASSERT_TRUE(rendered);
  // The sketches' scale: 300 across, 500 up; the solid lines lie within a unit and a half.
  const auto sketch = platform::UserScale::fromRect(0, 500, 300, -500, printer.printer().width(),
                                                    printer.printer().height());
  const auto checked = platform::printed_page::ExpectDashedLinesShowGaps(
      *rendered, printer.lines(), sketch.deviceLengthX(1.5));
  EXPECT_EQ(checked.dashed, 3);
  EXPECT_EQ(checked.solidBeside, 4) << "the middle stiffener's two lines and the plate's faces";
}

// On the fullest page (lv lines, a lateral row, a flange class line) a long failure still reads
// whole on paper, measured in the printer's own font.
TEST_F(StiffenerReportPdf, AFailedRunsLongReasonReadsWholeOnTheFullestPage) {
  ASSERT_TRUE(dir.isValid());
  session.record.lv1 = 2000;
  session.CalculationError = 1;
  const std::string reason =
      "the effective width se has no value: Cy of plate 1 is the root of a negative number (Sigys = "
      "3.00E+30 MPa above 1.15 fyp)";
  session.record.work.runFailure = "Calculation error: " + reason;
  const QString pdf = dir.filePath("failed.pdf");
  PdfLinePrinter printer(pdf);
  ASSERT_EQ(print(printer).outcome, report::PrintOutcome::Printed);
  const QString text = RunTool("pdftotext", {pdf, "-"}).simplified();
  EXPECT_TRUE(text.contains(QString::fromStdString("ERROR in Calculation! " + reason))) << text.toStdString();
}

TEST_F(StiffenerReportPdf, AJobThatCannotStartIsReported) {
  ASSERT_TRUE(dir.isValid());
  PdfLinePrinter printer(dir.filePath("no such folder/report.pdf"), 2);
  auto result = print(printer);
  EXPECT_EQ(result.outcome, report::PrintOutcome::Failed);
  EXPECT_EQ(result.jobsSent, 0);
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_NE(notifier.messages[0].text.find("could not be printed"), std::string::npos);
}

}  // namespace
}  // namespace stiffener
