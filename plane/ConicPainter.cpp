#include "plane/ConicPainter.h"

#include "base/Angles.h"
#include "draw/Clipping.h"
#include "figwin/painters/ArcPainter.h"
#include "figwin/painters/LinePainter.h"

namespace {

// Joins the samples that follow one another on the curve, clipped to the view: one polyline for each run of the
// curve inside it.
template <std::size_t N>
void PaintSamples(Canvas& canvas, const CurveSample (&samples)[N]) {
  const View& view = canvas.GetView();
  bool open = false;
  Point2 last;
  for (std::size_t k = 1; k < N; ++k) {
    const CurveSample& from = samples[k - 1];
    const CurveSample& to = samples[k];
    Point2 P = from.p;
    Point2 Q = to.p;
    if (!from.valid || !to.valid || !to.joinsPrevious || !ClipSegmentToView(view, P, Q)) {
      if (open) canvas.EndPolyline();
      open = false;
      continue;
    }
    if (!open || !(P == last)) {
      if (open) canvas.EndPolyline();
      canvas.BeginPolyline(P);
      open = true;
    }
    canvas.PolylineTo(Q);
    last = Q;
    // The curve left the view: the next piece starts where it comes back.
    if (!(Q == to.p)) {
      canvas.EndPolyline();
      open = false;
    }
  }
  if (open) canvas.EndPolyline();
}

}  // namespace

void PaintConicCurve(Canvas& canvas, const ConicCurve& curve) {
  switch (curve.form) {
    case ConicForm::Ellipse:
    case ConicForm::Hyperbola: {
      CurveSample samples[kConicSteps + 1];
      SampleCentralConic(curve, samples);
      PaintSamples(canvas, samples);
      break;
    }
    case ConicForm::Parabola: {
      const View& view = canvas.GetView();
      CurveSample samples[kParabolaSteps + 1];
      if (SampleParabola(curve, view.Centre(), view.HalfSizes(), samples)) PaintSamples(canvas, samples);
      break;
    }
    case ConicForm::Circle:
      PaintArcAroundCentre(canvas, curve.p[0], curve.p[1], TWO_PI);
      break;
    case ConicForm::Lines:
      for (int i = 0; i < curve.lineCount; ++i) {
        PaintPlaneLine(canvas, curve.p[2 * i], curve.p[2 * i + 1], true, true, canvas.Pen(), nullptr);
      }
      break;
    case ConicForm::None:
      break;
  }
}
