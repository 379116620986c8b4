// The free-edge plate report through Qt's real printer path, to a PDF file (Qt's print-to-PDF
// choice): the grid measured on that printer at start-up, one page per copy, the text read back.
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "freeedgeplate/engine/calculate.h"
#include "freeedgeplate/report/report_page.h"
#include "plate/report/qt/printer_columns.h"
#include "platform/core/fakes/fixed_clock.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/qt/painter_draw_target.h"
#include "platform/qt/tests/support/printed_page.h"
#include "stiffener/report/print_report.h"

namespace freeedgeplate {
namespace {

using platform::printed_page::PdfLinePrinter;
using platform::printed_page::RunTool;

TEST(FreeEdgeReportPdf, PrintsTheCaseOnOnePagePerCopy) {
  platform::installFontSubstitutions();
  QTemporaryDir dir(qEnvironmentVariable("REPORT_PDF_DIR", QDir::tempPath()) + "/fenra2-report-XXXXXX");
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("report.pdf");
  PdfLinePrinter printer(pdf, 2);

  // The start-up measurement on the same printer: an A4 page holds about 95 average widths of
  // arial 11.
  const std::int16_t columns = plate::MeasurePrinterColumns(printer.printer());
  EXPECT_GT(columns, 80);
  EXPECT_LT(columns, 120);

  FreeEdgePlateCase c;
  SetCaseDefaults(c);
  c.fy = 355;
  c.project = "Brage Field";
  const CheckOutcome outcome = Calculate(c);
  platform::FixedClock clock;
  platform::RecordingNotifier notifier;
  const report::PrintResult result = report::PrintReport(printer, notifier, [&](platform::DrawTarget& page) {
    PrintReportPage(page, columns, {c, "S355", "/home/eng/Cases/Deck A.fe2", outcome, '.'}, clock);
  });
  ASSERT_EQ(result.outcome, report::PrintOutcome::Printed)
      << (notifier.messages.empty() ? "" : notifier.messages[0].text);
  EXPECT_EQ(result.jobsSent, 2);

  EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\b")));
  const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(text.contains(QRegularExpression("F\\s*E\\s*N\\s*R\\s*A\\s*2"))) << text.toStdString();
  EXPECT_TRUE(text.contains("Brage Field"));
  EXPECT_TRUE(text.contains("/home/eng/Cases/Deck A.fe2")) << "printed as it is";
  EXPECT_TRUE(text.contains("9:5"));
  EXPECT_TRUE(text.contains(QRegularExpression("Youngs modulus\\s+E\\s+=\\s+2.10E\\+5\\s+MPa")));
  EXPECT_TRUE(text.contains(QRegularExpression("Buckling resistance\\s+Sigxrd\\s+=\\s+161.4\\s+MPa")));
  EXPECT_TRUE(text.contains(QRegularExpression("Usage Factor\\s+UF\\s+=\\s+0.62")));
  EXPECT_TRUE(text.contains("Sigx"));
  // To look at the page: REPORT_PDF_KEEP=/some/file.pdf keeps a copy.
  if (qEnvironmentVariableIsSet("REPORT_PDF_KEEP")) QFile::copy(pdf, qEnvironmentVariable("REPORT_PDF_KEEP"));
}

// The free edge is the only side of the plate drawn dashed alone; on paper it must show its gaps
// as on screen, or it cannot be told from the three supported edges.
TEST(FreeEdgeReportPdf, PrintsTheFreeEdgeDashedAndTheSupportedEdgesSolid) {
  platform::installFontSubstitutions();
  QTemporaryDir dir(qEnvironmentVariable("REPORT_PDF_DIR", QDir::tempPath()) + "/fenra2-dashes-XXXXXX");
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("report.pdf");
  PdfLinePrinter printer(pdf);
  const std::int16_t columns = plate::MeasurePrinterColumns(printer.printer());
  FreeEdgePlateCase c;
  SetCaseDefaults(c);
  const CheckOutcome outcome = Calculate(c);
  platform::FixedClock clock;
  platform::RecordingNotifier notifier;
  const report::PrintResult result = report::PrintReport(printer, notifier, [&](platform::DrawTarget& page) {
    PrintReportPage(page, columns, {c, "S355", "/home/eng/Cases/Deck A.fe2", outcome, '.'}, clock);
  });
  ASSERT_EQ(result.outcome, report::PrintOutcome::Printed);
  auto rendered = platform::printed_page::RenderedPage::Render(pdf, printer.printer());
  ASSERT_TRUE(rendered);

  // The sketch's scale and origin on the page: 200 across, 300 up, the plate from (x0 + 30,
  // y0 + 25) to (x0 + 70, y0 + 45) with (x0, y0) = (30, 150).
  const auto sketch = platform::UserScale::fromRect(0, 300, 200, -300, printer.printer().width(),
                                                    printer.printer().height());
  auto edge = [&](double xa, double ya, double xb, double yb) {
    return platform::printed_page::LineBetween(printer.lines(), sketch.toDevice(30 + xa, 150 + ya),
                                               sketch.toDevice(30 + xb, 150 + yb));
  };
  const auto freeEdge = edge(70, 25, 30, 25);
  const auto supportedEdge = edge(30, 45, 70, 45);
  ASSERT_TRUE(freeEdge && supportedEdge);
  EXPECT_EQ(freeEdge->pen.style, platform::LineStyle::Dash);
  EXPECT_GT(rendered->Trace(*freeEdge).gaps.size(), 20u) << "the free edge prints solid";
  EXPECT_TRUE(rendered->Trace(*supportedEdge).gaps.empty());

  // The inner line along the supported edges is dashed too, beside their solid outline.
  const auto checked = platform::printed_page::ExpectDashedLinesShowGaps(
      *rendered, printer.lines(), sketch.deviceLengthX(1.5));
  EXPECT_EQ(checked.dashed, 4);
  EXPECT_EQ(checked.solidBeside, 3) << "the outline one unit outside the inner line";
}

}  // namespace
}  // namespace freeedgeplate
