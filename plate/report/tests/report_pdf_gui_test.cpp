// The plate report through Qt's real printer path, to a PDF file (Qt's print-to-PDF choice).
#include <QDir>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/core/fakes/fixed_clock.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/qt/tests/support/printed_page.h"
#include "plate/report/plate_report_layout.h"
#include "plate/report/plate_report_page.h"
#include "plate/report/qt/printer_columns.h"
#include "plate/report/report_columns.h"
#include "plate/report/tests/support/report_session.h"
#include "stiffener/report/print_report.h"

namespace plate {
namespace {

using platform::printed_page::PdfLinePrinter;
using platform::printed_page::RunTool;

class PlateReportPdf : public ::testing::Test {
 protected:
  QTemporaryDir dir{qEnvironmentVariable("REPORT_PDF_DIR", QDir::tempPath()) + "/plate-report-XXXXXX"};
  PlateSession session = report_test::DistinctSession();
  platform::FixedClock clock{"31.12.2026", 14, 5};
  platform::RecordingNotifier notifier;
};

TEST_F(PlateReportPdf, TheGridIsTheAverageCharactersAcrossA4InTheReportFont) {
  ASSERT_TRUE(dir.isValid());
  PdfLinePrinter printer(dir.filePath("unused.pdf"));
  printer.printer().setPageSize(QPageSize(QPageSize::A4));
  // Measured without starting a job: nothing is written.
  EXPECT_EQ(MeasurePrinterColumns(printer.printer()), kFallbackReportColumns);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("unused.pdf")));
}

TEST_F(PlateReportPdf, PrintsOnePageWithTheCaseItsResultsAndTheSketch) {
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("report.pdf");
  PdfLinePrinter printer(pdf);
  printer.printer().setPageSize(QPageSize(QPageSize::A4));
  const std::int16_t columns = MeasurePrinterColumns(printer.printer());
  auto result = report::PrintReport(printer, notifier, [&](platform::DrawTarget& page) {
    PrintReportPage(page, session, columns, clock);
  });
  ASSERT_EQ(result.outcome, report::PrintOutcome::Printed)
      << (notifier.messages.empty() ? "" : notifier.messages[0].text);

  EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\b")));
  const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
  const std::string shown = text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("F\\s*E\\s*N\\s*R\\s*A\\s*1"))) << shown;
  EXPECT_TRUE(text.contains("Brage Field")) << shown;
  EXPECT_TRUE(text.contains("/home/Eng/Plates/Deck A.fe1")) << "printed as it is";
  EXPECT_TRUE(text.contains("S355"));
  EXPECT_TRUE(text.contains(QRegularExpression("Sigx1\\s+=\\s+-120.2\\s+MPa")));
  EXPECT_TRUE(text.contains(QRegularExpression("Nyrd\\s+=\\s+498.2\\s+kN\\s+UF = 1.07"))) << shown;
  EXPECT_TRUE(text.contains("Lateral Control:"));
  EXPECT_TRUE(text.contains("x) Max of the four corners and in the middle of the plate"));
  EXPECT_TRUE(text.contains("l (l>=s)")) << "the load sketch";
  EXPECT_TRUE(RunTool("pdffonts", {pdf}).contains("LiberationSans"));

  // Nothing of the grid runs past the right end of the printable area.
  for (const QString& line : text.split('\n'))
    EXPECT_LE(line.size(), 130) << line.toStdString();

  // The plate's inner edge line, dashed one unit inside its solid outline, keeps its gaps.
  auto rendered = platform::printed_page::RenderedPage::Render(pdf, printer.printer());
  ASSERT_TRUE(rendered);
  const auto sketch = platform::UserScale::fromRect(0, kSketchScaleHeight, kSketchScaleWidth,
                                                    -kSketchScaleHeight, printer.printer().width(),
                                                    printer.printer().height());
  const auto checked = platform::printed_page::ExpectDashedLinesShowGaps(
      *rendered, printer.lines(), sketch.deviceLengthX(1.5));
  EXPECT_EQ(checked.dashed, 4) << "the four sides of the inner edge line";
  EXPECT_EQ(checked.solidBeside, 4) << "the four sides of the outline";
}

}  // namespace
}  // namespace plate
