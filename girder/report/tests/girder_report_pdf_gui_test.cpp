// The girder report through Qt's real printer path, to a PDF file (Qt's print-to-PDF choice),
// read back with the poppler tools.
#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "girder/report/girder_report_page.h"
#include "girder/report/tests/support/girder_report_session.h"
#include "platform/core/fakes/fixed_clock.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/qt/tests/support/printed_page.h"
#include "stiffener/report/print_report.h"

namespace girder {
namespace {

using platform::printed_page::PdfLinePrinter;
using platform::printed_page::RunTool;

TEST(GirderReportPdf, PrintsOnePageWithTheCaseAndItsResults) {
  QTemporaryDir dir{qEnvironmentVariable("REPORT_PDF_DIR", QDir::tempPath()) + "/girder-XXXXXX"};
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("girder.pdf");
  PdfLinePrinter printer(pdf, 1);
  GirderSession session = girder_report_test::DistinctGirderSession();
  platform::FixedClock clock;
  platform::RecordingNotifier notifier;

  auto result = report::PrintReport(printer, notifier, [&](platform::DrawTarget& page) {
    PrintReportPage(page, session, clock);
  });
  ASSERT_EQ(result.outcome, report::PrintOutcome::Printed)
      << (notifier.messages.empty() ? "" : notifier.messages[0].text);
  EXPECT_EQ(result.jobsSent, 1);

  EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\b")));
  const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(text.contains(QRegularExpression("D\\s*U\\s*R\\s*V\\s*A"))) << text.toStdString();
  for (const char* expected :
       {"Brage Field", "/home/eng/Projects/Brage/Girder7.durva", "Buckling Control of a Girder",
        "Girder property:", "Girder incl. eff. plate:", "Buckling Control:",
        "Shear control at support:", "UF2g = 1.23", "T 600x200x12.0x20.0", "(On girder side)"})
    EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
  EXPECT_TRUE(RunTool("pdffonts", {pdf}).contains("LiberationSans"));
}

// The load sketch's dashed centre lines of the girder and its neighbours and the section
// sketch's mid-plane and axis keep their gaps on paper; the solid faces beside them stay solid.
TEST(GirderReportPdf, PrintsTheSketchesDashedLinesWithGaps) {
  QTemporaryDir dir{qEnvironmentVariable("REPORT_PDF_DIR", QDir::tempPath()) + "/girder-XXXXXX"};
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("dashes.pdf");
  PdfLinePrinter printer(pdf);
  GirderSession session = girder_report_test::DistinctGirderSession();
  platform::FixedClock clock;
  platform::RecordingNotifier notifier;
  auto result = report::PrintReport(printer, notifier, [&](platform::DrawTarget& page) {
    PrintReportPage(page, session, clock);
  });
  ASSERT_EQ(result.outcome, report::PrintOutcome::Printed);
  auto rendered = platform::printed_page::RenderedPage::Render(pdf, printer.printer());
  ASSERT_TRUE(rendered);
  // The sketches' scale: 300 across, 500 up; the solid lines lie within a unit and a half.
  const auto sketch = platform::UserScale::fromRect(0, 500, 300, -500, printer.printer().width(),
                                                    printer.printer().height());
  const auto checked = platform::printed_page::ExpectDashedLinesShowGaps(
      *rendered, printer.lines(), sketch.deviceLengthX(1.5));
  EXPECT_EQ(checked.dashed, 5) << "three centre lines, the plate's mid-plane, the axis";
  EXPECT_EQ(checked.solidBeside, 8) << "the faces beside the centre lines and the mid-plane";
}

}  // namespace
}  // namespace girder
