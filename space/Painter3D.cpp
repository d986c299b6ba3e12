/*
 * Draws space segments, circles and axes on a canvas by projecting them through the camera and
 * testing points for visibility. DrawSegment3 splits a segment into seen and hidden runs and
 * passes them to DrawPiece. Circles are sampled once into projected points and seen flags, then
 * filled as a polygon or drawn piece by piece. The display mode decides what becomes of hidden
 * parts, and the convexity flag replaces the sampling of segments by a test of three points.
 */
#include "space/Painter3D.h"

#include <cmath>

#include "docwin/Palette.h"
#include "draw/TOAKWing.h"
#include "figwin/PointDrawing.h"
#include "figwin/PointDrawingSegments.h"
#include "space/SpaceCamera.h"
#include "space/SpaceRender.h"

namespace {

constexpr int16_t kBlack = 0;
constexpr int16_t kSolid = 0;
constexpr int16_t kDotted = 1;
// Lengths at or below this are no direction.
constexpr Real kNoLength = 1e-13L;
// Pieces per view half width of a sampled segment.
constexpr Real kPiecesPerHalfWidth = 40;
// The number of pieces a sampled space segment is cut into at most (a point projected from near the eye's plane
// lies far outside the picture).
constexpr int kMostPieces = 4000;
// The axes end within the view: found by halving between an inner and an outer point this many times.
constexpr int kAxisHalvings = 16;

// What PiCTeX does not write.
// Where fills cover what lies under them (the dotted hidden runs of the coloured mode show only there).
constexpr uint8_t kCovered = FormsThatCan(kCanvasFills);

Real Length2(Point2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

bool Filling(int mode) { return mode == DISPLAY_COLOURED || mode == DISPLAY_COLOURED_DOTTED; }

}  // namespace

Painter3D::Painter3D(TOAKWing& window, Canvas& canvas, SpaceCamera& camera, const PointVisibility3& visibility,
                     const SpaceRenderSettings& settings)
    : window_(window),
      canvas_(canvas),
      camera_(camera),
      visibility_(visibility),
      settings_(settings),
      mode_(settings.displayMode),
      convex_(settings.assumedConvexity) {}

Point2 Painter3D::Project(const Point3& P) const { return camera_.Project(P); }

bool Painter3D::DottedMode() const { return mode_ == DISPLAY_HIDDEN_DOTTED || mode_ == DISPLAY_COLOURED_DOTTED; }

CanvasPen Painter3D::BlackPen(int16_t width, int16_t style) const {
  PenSpec spec;
  return window_.FigurePen(SetPenSpec(spec, kBlack, width, style));
}

// Space segments.

void Painter3D::DrawPiece(Point2 P, Point2 Q, const CanvasPen& pen, bool dotted) {
  // A run that ends where it starts (a hidden stretch up to the last sample) has nothing to show.
  if (P == Q) return;
  CanvasStateScope scope(canvas_);
  // DottedMode is false for the plain coloured mode, so among the calls here only the convex
  // branch of DrawSegment3 brings a dotted piece to this line.
  if (dotted && mode_ == DISPLAY_COLOURED) canvas_.SetForms(static_cast<uint8_t>(canvas_.Forms() & kCovered));
  canvas_.SetPen(pen);
  window_.DrawClippedSegment(canvas_, P, Q, true);
}

void Painter3D::DrawSegment3(const Point3& P, const Point3& Q, const CanvasPen& visible, const CanvasPen& hidden) {
  const bool dottedMode = DottedMode();
  if (convex_) {
    // The midpoint is needed because two visible ends don't make a visible segment: a diagonal
    // through the inside of a cube can join two visible corners. The segment then counts as wholly
    // seen or wholly hidden.
    const Point3 M = (P + Q) * 0.5L;
    if (Visible(P) && Visible(Q) && Visible(M)) {
      DrawPiece(Project(P), Project(Q), visible, false);
    } else if (mode_ != DISPLAY_SHADED) {
      DrawPiece(Project(P), Project(Q), hidden, true);
    }
    return;
  }
  const Real halfWidth = window_.GetView().HalfSizes().x;
  const Real length = Length2(Project(Q) - Project(P));
  // A projected length of 3 in a view of half width 10 gives 3 * 40 / 10 = 12 pieces.
  Real pieces = halfWidth > 0 ? std::floor(length * kPiecesPerHalfWidth / halfWidth) : 2;
  // Written with a negation so that a NaN length also ends up as 2. This and the cap below must
  // come before the conversion to int, which is undefined for values out of range.
  if (!(pieces >= 2)) pieces = 2;
  if (pieces > kMostPieces) pieces = kMostPieces;
  const int n = static_cast<int>(pieces);
  const Point3 step = (Q - P) * (1 / pieces);
  Point3 runStart = P;
  Point3 previous = P;
  bool seen = Visible(P);
  for (int k = 1; k <= n; ++k) {
    // The last sample is Q itself, so rounding in the step can't leave the segment short of its
    // end.
    const Point3 sample = k == n ? Q : P + step * static_cast<Real>(k);
    const bool now = Visible(sample);
    // A visible run stops at the last seen sample and the hidden run takes over from there, up to
    // the next seen sample. With samples seen, seen, hidden, hidden, seen, the visible run is 0 to
    // 1 and the hidden one 1 to 4; the run left at sample 4 has no length and DrawPiece drops it.
    if (seen && !now) {
      DrawPiece(Project(runStart), Project(previous), visible, false);
      runStart = previous;
    } else if (!seen && now) {
      if (dottedMode) DrawPiece(Project(runStart), Project(sample), hidden, true);
      runStart = sample;
    }
    seen = now;
    previous = sample;
  }
  // The loop draws a run only when visibility changes, so the last one is still open here.
  if (seen) {
    DrawPiece(Project(runStart), Project(Q), visible, false);
  } else if (dottedMode) {
    DrawPiece(Project(runStart), Project(Q), hidden, true);
  }
}

// Sampled arcs and circles.

bool Painter3D::SampleSpaceArc(const Point3& O, const Point3& U, const Point3& V, Real a0, Real a1, int n,
                               std::vector<Point2>& points, std::vector<char>& seen) const {
  // The sign of n gives the direction. With a0 = 0, a1 = 2 and n = -4 the samples stand at 2, 1.5,
  // 1, 0.5 and 0. With n = 0 there is a single sample at a1, and the division by steps is avoided.
  const int steps = n < 0 ? -n : n;
  const Real start = n >= 1 ? a0 : a1;
  const Real step = steps > 0 ? (n >= 1 ? a1 - a0 : a0 - a1) / steps : 0;
  points.resize(static_cast<std::size_t>(steps + 1));
  seen.resize(static_cast<std::size_t>(steps + 1));
  bool outside = false;
  const View& view = window_.GetView();
  for (int k = 0; k <= steps; ++k) {
    const Real t = start + step * k;
    const Point3 P = O + U * std::cos(t) + V * std::sin(t);
    const Point2 q = Project(P);
    const bool inView = view.InView(q);
    outside = outside || !inView;
    points[static_cast<std::size_t>(k)] = q;
    // A sample outside the view counts as unseen, whatever the visibility test would say.
    seen[static_cast<std::size_t>(k)] = inView && Visible(P) ? 1 : 0;
  }
  return outside;
}

void Painter3D::DrawVisibilityPolyline(const std::vector<Point2>& points, const std::vector<char>& seen) {
  const bool dotted = DottedMode();
  int hiddenRun = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const bool bothSeen = seen[i - 1] != 0 && seen[i] != 0;
    // Counts consecutive pieces with both ends unseen; drawing the odd ones makes the dashes. For
    // flags 1 0 0 0 0 1 the second and fourth pieces are drawn, the third is a gap, and the first
    // and last, with one end seen, are left out. The pen is the one the caller has set.
    hiddenRun = seen[i - 1] != 0 || seen[i] != 0 ? 0 : hiddenRun + 1;
    if (bothSeen || (dotted && hiddenRun % 2 == 1)) window_.DrawClippedSegment(canvas_, points[i - 1], points[i], true);
  }
}

void Painter3D::FillSpacePolygon(const std::vector<Point2>& points, int16_t colour, bool clip) {
  if (points.size() < 3) return;
  CanvasStateScope scope(canvas_);
  // The null pen keeps the polygon from drawing its own outline, which would include the closing
  // chord of an arc.
  canvas_.SetPen({DevicePen::Null(), PenSpec{colour, 0, -1}});
  canvas_.SetBrush({DeviceBrush::Solid(PaletteColor(colour)), colour, 0});
  canvas_.FillPolygon(points, clip);
}

void Painter3D::DrawSpaceCircle(const Point3& O, const Point3& U, const Point3& V, Real a0, Real a1, int n,
                                const PenSpec& pen, int16_t fill, bool outlineOnly) {
  std::vector<Point2> points;
  std::vector<char> seen;
  const bool outside = SampleSpaceArc(O, U, V, a0, a1, n, points, seen);
  const bool noOutline = (mode_ == DISPLAY_COLOURED || mode_ == DISPLAY_SHADED || mode_ == DISPLAY_COLOURED_DOTTED) &&
                         !settings_.edgesShown;
  CanvasStateScope scope(canvas_);
  canvas_.SetPen(noOutline ? CanvasPen{DevicePen::Null(), PenSpec{pen.color, pen.width, -1}} : window_.FigurePen(pen));
  // A disk drawn through less than a whole turn is the region between its arc and the arc's chord: the polygon of
  // the arc's samples closes along that chord.
  if (!outlineOnly && Filling(mode_)) {
    // The rim below needs the pen set above, so the null pen of the fill must not outlast
    // FillSpacePolygon; its state scope sees to that. Clipping is asked for only when some sample
    // lies outside the view.
    FillSpacePolygon(points, fill, outside);
    if (noOutline) return;
    // The disk's rim (or its arc), where the fill does not draw one.
    canvas_.BeginPolyline(points[0]);
    for (std::size_t k = 1; k < points.size(); ++k) canvas_.PolylineTo(points[k]);
    canvas_.EndPolyline();
    return;
  }
  if (mode_ == DISPLAY_SHADED && !settings_.edgesShown) return;
  DrawVisibilityPolyline(points, seen);
}

// Axes.

void Painter3D::FitAxisLengths() {
  SpaceView& camera = camera_.State();
  // Lengths set by hand are kept as they are.
  if (camera.axisLengthsByHand) return;
  const Point3& E = camera_.Frame().eye;
  const Real reach = std::fabs(E.x) + std::fabs(E.y) + std::fabs(E.z);
  Real lengths[3];
  for (int axis = 0; axis < 3; ++axis) {
    Real inner = 0.5L;
    Real outer = reach;
    // Sixteen halvings narrow the interval 65536 times: with a reach of 30, from 29.5 to about
    // 0.00045. If no midpoint falls in the view, inner stays at 0.5.
    for (int k = 0; k < kAxisHalvings; ++k) {
      const Real middle = (inner + outer) / 2;
      Point3 end;
      (axis == 0 ? end.x : axis == 1 ? end.y : end.z) = middle;
      if (window_.GetView().InView(Project(end))) {
        inner = middle;
      } else {
        outer = middle;
      }
    }
    // The tenth held back leaves room between the axis end and the edge of the view.
    lengths[axis] = 0.9L * inner;
  }
  camera.axisLengths = {lengths[0], lengths[1], lengths[2]};
}

void Painter3D::DrawSpaceAxes(int16_t colour) {
  if (!window_.axes.shown) return;
  const Point3 origin{0, 0, 0};
  const Point2 O = Project(origin);
  if (!window_.GetView().InView(O)) return;
  const bool convex = convex_;
  // Axes run through the scene, so they need the sampled runs and not the three-point test. The
  // old flag is put back after the loop; a return added in between would have to restore it too.
  convex_ = false;
  PenSpec spec;
  const CanvasPen visible = window_.FigurePen(SetPenSpec(spec, colour, 0, kSolid));
  const CanvasPen hidden = window_.FigurePen(SetPenSpec(spec, colour, 0, kDotted));
  // Must run before the lengths are used, as it may replace them.
  FitAxisLengths();
  const Point3& lengths = camera_.State().axisLengths;
  const LogFontRecord& font = window_.Fonts()[kLabelFontSlot].font;
  const DeviceSize box = canvas_.TextExtent(font, "z");
  const Real pixel = window_.GetView().UnitsPerPixel().x;
  // Half the diagonal of the letter's box in world units: 6 by 8 pixels at 0.01 units each give
  // 0.05.
  const Real gap =
      0.5L * std::sqrt(static_cast<Real>(box.width) * box.width + static_cast<Real>(box.height) * box.height) * pixel;
  for (int axis = 0; axis < 3; ++axis) {
    const Point3 end = axis == 0 ? Point3{lengths.x, 0, 0} : axis == 1 ? Point3{0, lengths.y, 0} : Point3{0, 0, lengths.z};
    DrawSegment3(origin, end, visible, hidden);
    // An axis whose end is hidden gets neither arrowhead nor name.
    if (!Visible(end)) continue;
    const Point2 tip = Project(end);
    // The axis itself is drawn: the arrow adds its head.
    if (window_.axes.arrows) {
      CanvasStateScope scope(canvas_);
      canvas_.SetBrush({DeviceBrush::Solid(PaletteColor(colour)), colour, 0});
      DrawArrowSegment(window_, canvas_, O, tip, false, false, 2 * window_.WorldArrowheadLength(), spec, true);
    }
    if (window_.axes.namesShown) {
      const Real L = Length2(tip - O);
      // Stretches the axis in space before projecting: a gap of 0.05 on a projected length of 2
      // gives 1.025. An axis seen end-on has almost no projected length, and its name stays at the
      // tip.
      const Real f = L > kNoLength ? 1 + gap / L : 1;
      const Point2 at = Project(end * f);
      const std::string& name = window_.axes.names[static_cast<std::size_t>(axis)];
      {
        // The name is written twice for different output forms, as a drawn label where the form
        // has canvas fonts and as typeset text where it has not. The inner braces end the first
        // selection before the second begins.
        CanvasForms forms(canvas_, FormsThatCan(kCanvasFonts));
        window_.DrawWorldLabel(canvas_, name, at, 0, 1, 0, kLabelFontSlot, 0);
      }
      CanvasForms forms(canvas_, FormsThatCannot(kCanvasFonts));
      canvas_.Typeset({name, at, "", true});
    }
  }
  convex_ = convex;
}
