#pragma once
// The marks of the plane figure (ticks and arrows on segments, angle arcs and oriented arcs, right angles,
// vectors), drawn to a canvas in its view over the figure's points and segments.
#include "draw/Canvas.h"
#include "figure/BaseFigure.h"
#include "figwin/painters/PlaneFigurePainter.h"
#include "plane/model/Marks.h"

// How the window shows its marks.
struct MarkStyle {
  const MarkSizes& sizes;  // the world lengths at the view's scale
  bool filledArrowheads = false;
  Real arrowheadWidthRatio = 1;
  // The window's angle options: a clockwise angle's arc goes the other way round while angles are counted
  // counter-clockwise and never negative.
  bool negativeAngles = false;
  bool counterclockwiseAngles = false;
};

// The mark, unless one of its points (or the segment it stands on) is gone: in the colour of its segment for the
// marks on a segment, else in its own, one pixel wide and solid; arrowheads only where their tips are in the view.
void PaintMark(Canvas& canvas, const BaseFigure& figure, const Mark& mark, const MarkStyle& style,
               const FigurePens& pens);
