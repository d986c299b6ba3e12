#pragma once
// The canvas of a PiCTeX export: the primitives become PiCTeX commands of the writer (draw/PictexWriter.h) in world
// coordinates. A pen's line style (dotted, dashed, ...) is set in the file just before the first line drawn with it,
// and solid lines are set back at once when a solid pen follows.
#include "draw/Canvas.h"
#include "draw/PictexWriter.h"

class PictexCanvas : public Canvas {
 public:
  PictexCanvas(const View& view, PictexWriter& writer, DeviceContext& measure);

 protected:
  void PenChanged() override;
  CANVAS_PRIMITIVES_OVERRIDE;
  void DrawTypeset(const TypesetText& text) override;

 private:
  // The line style of the pen: 1 .. 4, or 0 for solid lines.
  int16_t PenLineStyle() const;
  void WriteLineStyle();

  PictexWriter& tex_;
  int16_t fileStyle_ = 0;  // the style the file draws lines in
  bool polylineHidden_ = false;
};
