#include "platform/qt/tests/support/printed_page.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

#include "platform/qt/printer_draw_target.h"

namespace platform::printed_page {
namespace {

// Qt's printer target, keeping every line and rectangle side it draws.
class LineRecordingTarget : public PrinterDrawTarget {
 public:
  LineRecordingTarget(QPrinter& printer, std::vector<PrintedLine>& lines)
      : PrinterDrawTarget(printer), lines_(lines) {}

 protected:
  void drawDeviceLine(DevicePoint from, DevicePoint to, const Pen& pen) override {
    lines_.push_back({from, to, pen});
    PrinterDrawTarget::drawDeviceLine(from, to, pen);
  }
  void drawDeviceRectangle(DevicePoint a, DevicePoint b, const Pen& pen) override {
    const DevicePoint c{b.x, a.y}, d{a.x, b.y};
    for (auto [from, to] : {std::pair{a, c}, {c, b}, {b, d}, {d, a}})
      lines_.push_back({from, to, pen});
    PrinterDrawTarget::drawDeviceRectangle(a, b, pen);
  }

 private:
  std::vector<PrintedLine>& lines_;
};

// Ink is what a reader sees as line: clearly darker than the paper.
constexpr int kInkGray = 160;
// Pixels left out at either end of a traced line, where its cap or a corner joins.
constexpr double kTrimPixels = 3;

}  // namespace

QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

double PrintedLine::lengthInDots() const { return std::hypot(to.x - from.x, to.y - from.y); }

namespace {

bool near(DevicePoint p, DevicePoint q, double tolerance) {
  return std::abs(p.x - q.x) <= tolerance && std::abs(p.y - q.y) <= tolerance;
}

}  // namespace

std::optional<PrintedLine> LineBetween(const std::vector<PrintedLine>& lines, DevicePoint a,
                                       DevicePoint b) {
  for (const auto& line : lines) {
    if ((near(line.from, a, 1) && near(line.to, b, 1)) ||
        (near(line.from, b, 1) && near(line.to, a, 1)))
      return line;
  }
  return std::nullopt;
}

std::vector<PrintedLine> SolidLinesBeside(const std::vector<PrintedLine>& lines,
                                          const PrintedLine& line, double withinDots) {
  const double length = line.lengthInDots();
  std::vector<PrintedLine> beside;
  if (length <= 0) return beside;
  const double ux = (line.to.x - line.from.x) / length, uy = (line.to.y - line.from.y) / length;
  // A point's place along the line and its distance across it.
  auto along = [&](DevicePoint p) { return (p.x - line.from.x) * ux + (p.y - line.from.y) * uy; };
  auto across = [&](DevicePoint p) { return -(p.x - line.from.x) * uy + (p.y - line.from.y) * ux; };
  for (const auto& candidate : lines) {
    if (candidate.isDashed()) continue;
    const double from = across(candidate.from), to = across(candidate.to);
    const bool parallel = std::abs(from - to) <= 1;
    const bool close = std::abs(from) > 0.5 && std::abs(from) <= withinDots;
    const double start = std::max(0.0, std::min(along(candidate.from), along(candidate.to)));
    const double end = std::min(length, std::max(along(candidate.from), along(candidate.to)));
    if (parallel && close && end - start >= length / 2) beside.push_back(candidate);
  }
  return beside;
}

PdfLinePrinter::PdfLinePrinter(const QString& pdfFile, int copies) : copies_(copies) {
  printer().setOutputFormat(QPrinter::PdfFormat);
  printer().setOutputFileName(pdfFile);
}

std::optional<PrintChoice> PdfLinePrinter::showPrinterDialog() { return PrintChoice{copies_}; }

std::unique_ptr<PrinterDrawTarget> PdfLinePrinter::makePageTarget(QPrinter& printer) {
  lines_.clear();
  return std::make_unique<LineRecordingTarget>(printer, lines_);
}

double InkTrace::inked() const {
  double sum = 0;
  for (double d : dashes) sum += d;
  return sum;
}

DashRepeat ScreenDashRepeat(LineStyle style) {
  switch (style) {
    case LineStyle::Dash: return {6, 1};
    case LineStyle::Dot: return {3, 1};
    case LineStyle::DashDot: return {9, 2};
    case LineStyle::DashDotDot: return {12, 3};
    case LineStyle::Solid: break;
  }
  return {};
}

std::optional<RenderedPage> RenderedPage::Render(const QString& pdf, const QPrinter& printer,
                                                 int dpi) {
  const QString stem = QFileInfo(pdf).absoluteFilePath() + "-page";
  // Gray, one file, without vector antialiasing, so a line a printer dot wide still covers a
  // whole pixel instead of fading to a light gray.
  RunTool("pdftoppm", {"-png", "-gray", "-singlefile", "-f", "1", "-l", "1", "-r",
                       QString::number(dpi), "-aaVector", "no", pdf, stem});
  RenderedPage page;
  if (!page.image_.load(stem + ".png")) return std::nullopt;
  // To look at the page: REPORT_PNG_KEEP_DIR=/some/folder keeps a copy of each rendered page.
  if (qEnvironmentVariableIsSet("REPORT_PNG_KEEP_DIR")) {
    const QFileInfo file(pdf);
    page.image_.save(QDir(qEnvironmentVariable("REPORT_PNG_KEEP_DIR"))
                         .filePath(file.dir().dirName() + "-" + file.completeBaseName() + ".png"));
  }
  page.image_ = page.image_.convertToFormat(QImage::Format_Grayscale8);
  page.dpi_ = dpi;
  const int resolution = printer.resolution();
  const QRect paintRect = printer.pageLayout().paintRectPixels(resolution);
  page.paintOriginInDots_ = paintRect.topLeft();
  page.pixelsPerDot_ = static_cast<double>(dpi) / resolution;
  return page;
}

QPointF RenderedPage::toPixel(DevicePoint dot) const {
  return (paintOriginInDots_ + QPointF(dot.x, dot.y)) * pixelsPerDot_;
}

InkTrace RenderedPage::Trace(const PrintedLine& line) const {
  const QPointF a = toPixel(line.from), b = toPixel(line.to);
  const QPointF along = b - a;
  const double length = std::hypot(along.x(), along.y());
  InkTrace trace;
  if (length <= 2 * kTrimPixels) return trace;
  const QPointF unit = along / length;
  const QPointF across(-unit.y(), unit.x());

  auto inkAt = [&](double s) {
    const QPointF centre = a + unit * s;
    for (int offset = -1; offset <= 1; ++offset) {
      const QPointF p = centre + across * offset;
      const int x = static_cast<int>(std::floor(p.x())), y = static_cast<int>(std::floor(p.y()));
      if (image_.valid(x, y) && qGray(image_.pixel(x, y)) < kInkGray) return true;
    }
    return false;
  };

  // Runs of equal samples; a gap counts only between two inked runs.
  bool previous = inkAt(kTrimPixels);
  double runStart = kTrimPixels;
  std::vector<std::pair<bool, double>> runs;
  for (double s = kTrimPixels + 1; s <= length - kTrimPixels; s += 1) {
    const bool ink = inkAt(s);
    if (ink == previous) continue;
    runs.emplace_back(previous, s - runStart);
    previous = ink;
    runStart = s;
  }
  runs.emplace_back(previous, length - kTrimPixels - runStart);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].first) {
      trace.dashes.push_back(runs[i].second);
    } else if (i > 0 && i + 1 < runs.size()) {
      trace.gaps.push_back(runs[i].second);
    }
  }
  return trace;
}

DashCheck ExpectDashedLinesShowGaps(const RenderedPage& page, const std::vector<PrintedLine>& lines,
                                    double besideWithinDots) {
  DashCheck checked;
  for (const auto& line : lines) {
    if (!line.isDashed()) continue;
    const DashRepeat repeat = ScreenDashRepeat(line.pen.style);
    const double repeatPixels = repeat.screenPixels / 96 * page.dpi();
    const InkTrace trace = page.Trace(line);
    double traced = trace.inked();
    for (double gap : trace.gaps) traced += gap;
    if (traced < 3 * repeatPixels) continue;
    ++checked.dashed;
    const QPointF a = page.toPixel(line.from), b = page.toPixel(line.to);
    SCOPED_TRACE(testing::Message() << "the line from (" << a.x() << ", " << a.y() << ") to ("
                                    << b.x() << ", " << b.y() << ") px, style "
                                    << static_cast<int>(line.pen.style));
    const double expectedGaps = traced / repeatPixels * repeat.gaps;
    EXPECT_GE(static_cast<double>(trace.gaps.size()), 0.7 * expectedGaps) << "prints solid";
    EXPECT_LE(static_cast<double>(trace.gaps.size()), 1.3 * expectedGaps + 2)
        << "dashes shorter than on screen";
    for (const auto& solid : SolidLinesBeside(lines, line, besideWithinDots)) {
      ++checked.solidBeside;
      EXPECT_TRUE(page.Trace(solid).gaps.empty()) << "the solid line beside it has gaps";
    }
  }
  return checked;
}

}  // namespace platform::printed_page
