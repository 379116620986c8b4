#pragma once
// Test support for printed pages: print through Qt's real printer target to a PDF file (the
// print-to-PDF choice of the printer dialog), keep every line the page drew, render the page
// with pdftoppm as a reader would see it, and read the ink along one printed line.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>

#include "platform/core/draw_target_base.h"
#include "platform/qt/qt_print_provider.h"

namespace platform::printed_page {

// Runs a command-line tool and returns what it wrote to its standard output (empty when it
// could not run).
QString RunTool(const QString& program, const QStringList& arguments);

// A line as the printer drew it: its ends in printer dots of the printable area, and its pen.
struct PrintedLine {
  DevicePoint from, to;
  Pen pen;
  double lengthInDots() const;
  bool isDashed() const { return pen.style != LineStyle::Solid; }
};

// The line drawn between two device points (either way round, within a dot); nullopt when the
// page drew none.
std::optional<PrintedLine> LineBetween(const std::vector<PrintedLine>& lines, DevicePoint a,
                                       DevicePoint b);

// The solid lines drawn beside a line: parallel to it, at most `withinDots` away, along at least
// half of its length. They show that a dashed line's gaps are its own, not the page's.
std::vector<PrintedLine> SolidLinesBeside(const std::vector<PrintedLine>& lines,
                                          const PrintedLine& line, double withinDots);

// Qt's printer provider with its dialog answered by a number of copies and PDF output to a
// file. Each job draws with Qt's printer target and records the lines of its page; lines()
// holds those of the last job.
class PdfLinePrinter : public QtPrintProvider {
 public:
  explicit PdfLinePrinter(const QString& pdfFile, int copies = 1);

  std::optional<PrintChoice> showPrinterDialog() override;
  const std::vector<PrintedLine>& lines() const { return lines_; }

 protected:
  std::unique_ptr<PrinterDrawTarget> makePageTarget(QPrinter& printer) override;

 private:
  int copies_;
  std::vector<PrintedLine> lines_;
};

// The ink along a printed line on the rendered page, in page pixels: the inked runs and the
// gaps between them, with the line's ends (caps, corners) left out.
struct InkTrace {
  std::vector<double> dashes;
  std::vector<double> gaps;
  double inked() const;
};

// One repeat of a line style's dash pattern as a 96 dpi screen draws it: its length in screen
// pixels and the gaps in it.
struct DashRepeat {
  double screenPixels = 0;
  int gaps = 0;
};
DashRepeat ScreenDashRepeat(LineStyle style);

// The first page of a PDF as pdftoppm renders it, placed by the printer's page geometry so
// that a line given in printer dots can be found on it.
class RenderedPage {
 public:
  // Renders the page at dpi; nullopt when pdftoppm fails or writes no image.
  static std::optional<RenderedPage> Render(const QString& pdf, const QPrinter& printer,
                                            int dpi = 200);

  const QImage& image() const { return image_; }
  int dpi() const { return dpi_; }
  QPointF toPixel(DevicePoint dot) const;
  // Samples the line one pixel at a time, taking the darkest pixel within a pixel on either
  // side of it, so a thin line drawn between pixel rows still counts as ink.
  InkTrace Trace(const PrintedLine& line) const;

 private:
  QImage image_;
  int dpi_ = 0;
  QPointF paintOriginInDots_;
  double pixelsPerDot_ = 1;
};

// Checks with gtest that every dashed or dotted line of the page long enough to show its
// pattern prints with about as many gaps as the screen pattern has over that length, and that
// every solid line within `besideWithinDots` beside one prints without any. Returns how many
// lines of each kind it checked.
struct DashCheck {
  int dashed = 0;
  int solidBeside = 0;
};
DashCheck ExpectDashedLinesShowGaps(const RenderedPage& page, const std::vector<PrintedLine>& lines,
                                    double besideWithinDots);

}  // namespace platform::printed_page
