// Dashed and dotted lines: on the screen Qt's own patterns; on the printed page dashes and gaps
// of about their screen length, read from the page as pdftoppm renders it.
#include <numeric>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/qt/painter_draw_target.h"
#include "platform/qt/tests/support/printed_page.h"

namespace platform {
namespace {

using printed_page::InkTrace;
using printed_page::PdfLinePrinter;
using printed_page::RenderedPage;

constexpr int kRenderDpi = 200;

struct PrintedStyle {
  LineStyle style;
  int width;  // printer dots
};

TEST(DashedLinesOnPaper, KeepTheirScreenLengthWhateverThePenWidth) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("lines.pdf");
  PdfLinePrinter printer(pdf);
  ASSERT_GE(printer.printer().resolution(), 600) << "a resolution where Qt's dashes vanish";

  const std::vector<PrintedStyle> styles = {
      {LineStyle::Dash, 1},    {LineStyle::Dash, 6},       {LineStyle::Dot, 1},
      {LineStyle::DashDot, 1}, {LineStyle::DashDotDot, 2}};
  std::string error;
  auto job = printer.beginJob(error);
  ASSERT_TRUE(job) << error;
  DrawTarget& page = job->page();
  page.setScaleRect(0, 0, 100, 100);
  double y = 10;
  for (const auto& s : styles) {
    page.setDrawWidth(s.width);
    page.setDrawStyle(s.style);
    page.line(10, y, 90, y);
    y += 10;
  }
  page.setDrawStyle(LineStyle::Solid);
  page.setDrawWidth(1);
  page.line(10, y, 90, y);
  page.setDrawStyle(LineStyle::Dash);
  page.line(50, 5, 50, y + 5);  // a vertical dashed line crossing all of them
  ASSERT_TRUE(job->endDocument(error)) << error;
  ASSERT_EQ(printer.lines().size(), styles.size() + 2);

  auto rendered = RenderedPage::Render(pdf, printer.printer(), kRenderDpi);
  ASSERT_TRUE(rendered);
  for (std::size_t i = 0; i < styles.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i << ", width " << styles[i].width);
    const InkTrace trace = rendered->Trace(printer.lines()[i]);
    const printed_page::DashRepeat repeat = printed_page::ScreenDashRepeat(styles[i].style);
    const double repeatPixels = repeat.screenPixels / 96 * kRenderDpi;
    const double traced = trace.inked() + std::accumulate(trace.gaps.begin(), trace.gaps.end(), 0.0);
    ASSERT_FALSE(trace.gaps.empty()) << "printed solid";
    // As many gaps as the screen pattern has over that length (the crossing line fills one).
    const double expectedGaps = traced / repeatPixels * repeat.gaps;
    EXPECT_NEAR(static_cast<double>(trace.gaps.size()), expectedGaps, 0.1 * expectedGaps + 2);
    for (double gap : trace.gaps) {
      EXPECT_GE(gap, 2) << "a gap a reader can see";
      EXPECT_LE(gap, 2.0 / 96 * kRenderDpi + 3) << "no longer than the screen's gap";
    }
  }
  EXPECT_TRUE(rendered->Trace(printer.lines()[styles.size()]).gaps.empty())
      << "a solid line stays solid";
  EXPECT_GT(rendered->Trace(printer.lines().back()).gaps.size(), 10u) << "a vertical one too";
}

// The same line drawn by the target and by Qt's own dashed pen on a 96 dpi image.
QImage drawnOnScreen(LineStyle style, int width, const std::function<void(QPainter&)>& byQt) {
  QImage image(200, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  if (byQt) {
    byQt(painter);
  } else {
    PainterDrawTarget target(&image);
    target.attach(&painter);
    target.setDrawWidth(width);
    target.setDrawStyle(style);
    target.line(10, 10, 190, 10);
    target.detach();
  }
  painter.end();
  return image;
}

TEST(DashedLinesOnScreen, AreQtsOwnPatterns) {
  struct Case {
    LineStyle style;
    Qt::PenStyle qtStyle;
    int width;
  };
  for (const Case& c : {Case{LineStyle::Dash, Qt::DashLine, 1}, Case{LineStyle::Dot, Qt::DotLine, 1},
                        Case{LineStyle::DashDot, Qt::DashDotLine, 1},
                        Case{LineStyle::DashDotDot, Qt::DashDotDotLine, 1},
                        Case{LineStyle::Dash, Qt::DashLine, 3}}) {
    SCOPED_TRACE(static_cast<int>(c.style));
    const QImage ours = drawnOnScreen(c.style, c.width, nullptr);
    const QImage qts = drawnOnScreen(c.style, c.width, [&c](QPainter& p) {
      QPen pen(Qt::black, c.width, c.qtStyle, Qt::RoundCap, Qt::RoundJoin);
      p.setPen(pen);
      p.drawLine(QPointF(10, 10), QPointF(190, 10));
    });
    EXPECT_EQ(ours, qts);
  }
}

}  // namespace
}  // namespace platform
