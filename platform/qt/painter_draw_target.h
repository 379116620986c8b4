#pragma once
// PainterDrawTarget: the drawing model on a QPainter over any paint device (a widget, an image,
// a printer). Everything is drawn in device units with an identity transform, so text keeps its
// point size whatever the user scale. Text is measured with the device's own font metrics, also
// while no painter is attached; drawing happens only while one is. Dashed and dotted lines have
// dashes of their screen length on any device, a 1200 dpi printer page included.

#include <QFont>

#include "platform/core/draw_target_base.h"

class QPainter;
class QPaintDevice;

namespace platform {

// Maps the fonts the programs name onto metric-compatible free fonts ("arial" onto
// "Liberation Sans"). Safe to call more than once.
void installFontSubstitutions();

QFont toQFont(const FontSpec& font);

class PainterDrawTarget : public DrawTargetBase {
 public:
  explicit PainterDrawTarget(QPaintDevice* device);

  // Draws with this painter (already begun on the device) until detach().
  void attach(QPainter* painter);
  void detach();
  bool isPainting() const { return painter_ != nullptr; }

 protected:
  DeviceSize deviceSize() const override;
  void drawDeviceLine(DevicePoint from, DevicePoint to, const Pen& pen) override;
  void drawDeviceRectangle(DevicePoint corner1, DevicePoint corner2, const Pen& pen) override;
  void fillDeviceRectangle(DevicePoint corner1, DevicePoint corner2, Rgb fill) override;
  void drawDeviceEllipse(DevicePoint centre, double radiusX, double radiusY, const Pen& pen,
                         const Rgb* fill) override;
  void drawDeviceText(DevicePoint topLeft, std::string_view text, const FontSpec& font,
                      Rgb color) override;
  DeviceSize measureDeviceText(std::string_view text, const FontSpec& font) const override;
  void fontChanged(const FontSpec& font) override;

 private:
  // The cached device font when it is the current one.
  QFont qfontFor(const FontSpec& font) const;

  QPaintDevice* device_;
  QPainter* painter_ = nullptr;
  QFont qfont_;
};

}  // namespace platform
