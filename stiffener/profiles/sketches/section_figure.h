#pragma once
// SectionFigure: one dimensioned cross-section sketch as a list of drawing steps (line style,
// straight stroke, label) in a 100 by 75 frame with y up. The figures are constant: they show
// what each dimension symbol means, not the dimensions of the chosen profile.

#include <string>
#include <vector>

#include "platform/core/ports/draw_target.h"

namespace stiffener {

class SectionFigure {
 public:
  enum class Op { Style, Stroke, Label, OpenLabel };
  struct Step {
    Op op = Op::Stroke;
    platform::LineStyle style = platform::LineStyle::Solid;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // stroke ends; a label's top-left at (x1, y1)
    std::string text;
  };

  SectionFigure& style(platform::LineStyle s);
  SectionFigure& stroke(double x1, double y1, double x2, double y2);
  // A label that ends its line.
  SectionFigure& label(std::string text, double x, double y);
  // The y-z axis cross: a y shaft to the right and a z shaft upward from the origin, each with
  // a two-stroke arrow head 2 units back and 2 to either side, and the labels "y" and "z"
  // printed with the line left open.
  SectionFigure& axisCross(double originX, double originY, double yTipX, double yLabelX,
                           double yLabelY, double zTipY, double zLabelX, double zLabelY);

  // Draws the figure at (x0, y0) of the target's current scale with a one-pixel pen. The
  // figure's own steps leave the line style solid.
  void draw(platform::DrawTarget& target, double x0, double y0) const;

  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
};

}  // namespace stiffener
