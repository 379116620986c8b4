// The printer target through Qt's real printer path, to a PDF file.
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/qt/printer_draw_target.h"

namespace platform {
namespace {

QString runTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The height of a word in PDF points, from pdftotext's word boxes.
double wordHeightInPoints(const QString& bboxHtml, const QString& word) {
  for (const auto& line : bboxHtml.split('\n')) {
    if (!line.contains(">" + word + "<")) continue;
    auto attribute = [&line](const QString& name) {
      auto start = line.indexOf(name + "=\"") + name.size() + 2;
      return line.mid(start, line.indexOf('"', start) - start).toDouble();
    };
    return attribute("yMax") - attribute("yMin");
  }
  return -1;
}

class PdfPrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    printer = makePrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageOrientation(QPageLayout::Landscape);
    pdf = dir.filePath("report.pdf");
    printer->setOutputFileName(pdf);
  }
  QTemporaryDir dir;
  std::unique_ptr<QPrinter> printer;
  QString pdf;
};

TEST_F(PdfPrinter, PrintsOnePageInPrinterDotsWithTextKeepingItsPointSize) {
  EXPECT_GE(printer->resolution(), 600) << "device units are printer dots";
  PrinterDrawTarget page(*printer);
  std::string error;
  ASSERT_TRUE(page.begin(error)) << error;
  EXPECT_DOUBLE_EQ(page.scale().deviceWidth, printer->width());
  // The report's page grid, far from square units, and a second, even more distorted scale.
  page.setScaleRect(0, 0, 110, 68);
  page.setFont(FontSpec{"Arial", 10});
  page.setCurrentX(10);
  page.setCurrentY(5);
  page.print("Nordvik");
  page.rectangle(1, 1, 109, 67);
  page.setScaleRect(0, 0, 10, 1000);
  page.setCurrentX(1);
  page.setCurrentY(500);
  page.print("Skarv");
  ASSERT_TRUE(page.end(error)) << error;

  EXPECT_TRUE(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\b")));
  auto text = runTool("pdftotext", {pdf, "-"});
  EXPECT_TRUE(text.contains("Nordvik"));
  EXPECT_TRUE(text.contains("Skarv"));
  auto boxes = runTool("pdftotext", {"-bbox", pdf, "-"});
  double first = wordHeightInPoints(boxes, "Nordvik");
  double second = wordHeightInPoints(boxes, "Skarv");
  EXPECT_GT(first, 9);
  EXPECT_LT(first, 14) << "a 10 point text stays 10 points on a stretched page grid";
  EXPECT_NEAR(first, second, 0.01);
  EXPECT_TRUE(runTool("pdffonts", {pdf}).contains("LiberationSans"));
}

TEST_F(PdfPrinter, EndingAJobThatNeverStartedIsAnError) {
  PrinterDrawTarget page(*printer);
  std::string error;
  EXPECT_FALSE(page.end(error));
  EXPECT_FALSE(error.empty());
}

TEST_F(PdfPrinter, AnAbandonedJobCanBeFollowedByANewOne) {
  std::string error;
  {
    PrinterDrawTarget page(*printer);
    ASSERT_TRUE(page.begin(error)) << error;
    page.line(0, 0, 100, 100);
    page.abort();
    EXPECT_FALSE(page.isActive());
  }
  PrinterDrawTarget next(*printer);
  ASSERT_TRUE(next.begin(error)) << error;
  next.print("again");
  EXPECT_TRUE(next.end(error)) << error;
  EXPECT_TRUE(runTool("pdftotext", {pdf, "-"}).contains("again"));
}

}  // namespace
}  // namespace platform
