#include "stiffener/profiles/sketches/section_figure.h"

#include "platform/core/offset_pen.h"

namespace stiffener {

SectionFigure& SectionFigure::style(platform::LineStyle s) {
  Step step;
  step.op = Op::Style;
  step.style = s;
  steps_.push_back(step);
  return *this;
}

SectionFigure& SectionFigure::stroke(double x1, double y1, double x2, double y2) {
  Step step;
  step.op = Op::Stroke;
  step.x1 = x1;
  step.y1 = y1;
  step.x2 = x2;
  step.y2 = y2;
  steps_.push_back(step);
  return *this;
}

SectionFigure& SectionFigure::label(std::string text, double x, double y) {
  Step step;
  step.op = Op::Label;
  step.x1 = x;
  step.y1 = y;
  step.text = std::move(text);
  steps_.push_back(std::move(step));
  return *this;
}

SectionFigure& SectionFigure::axisCross(double originX, double originY, double yTipX,
                                        double yLabelX, double yLabelY, double zTipY,
                                        double zLabelX, double zLabelY) {
  stroke(originX, originY, yTipX, originY);
  stroke(yTipX, originY, yTipX - 2, originY - 2);
  stroke(yTipX, originY, yTipX - 2, originY + 2);
  label("y", yLabelX, yLabelY);
  steps_.back().op = Op::OpenLabel;
  stroke(originX, originY, originX, zTipY);
  stroke(originX, zTipY, originX + 2, zTipY - 2);
  stroke(originX, zTipY, originX - 2, zTipY - 2);
  label("z", zLabelX, zLabelY);
  steps_.back().op = Op::OpenLabel;
  return *this;
}

void SectionFigure::draw(platform::DrawTarget& target, double x0, double y0) const {
  platform::OffsetPen pen(target, x0, y0);
  pen.width(1);
  for (const auto& step : steps_) {
    switch (step.op) {
      case Op::Style: pen.style(step.style); break;
      case Op::Stroke: pen.line(step.x1, step.y1, step.x2, step.y2); break;
      case Op::Label: pen.label(step.text, step.x1, step.y1); break;
      case Op::OpenLabel: pen.label(step.text, step.x1, step.y1, true); break;
    }
  }
}

}  // namespace stiffener
