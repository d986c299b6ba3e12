#pragma once
// The 3-D painter part of the windows that show a figure in perspective: it draws space primitives onto a canvas
// through the window's camera, testing their points with the window's visibility rule, as the display mode wants
// hidden parts (left out, dotted, or shown): space segments, arcs and circles sampled about a centre, filled
// space polygons, and the three coordinate axes with their arrows and names. The space painter (faces, edges,
// round surfaces) and the spherical painter (the sphere's rim, arcs, circles and fills) both draw through it.
#include <vector>

#include "draw/Canvas.h"
#include "kernel/PenSpec.h"
#include "kernel/Point.h"
#include "space/PointVisibility3.h"

class SpaceCamera;
class TOAKWing;
struct SpaceRenderSettings;

class Painter3D {
 public:
  // The camera's projection must be set up; the visibility rule holds for the whole paint.
  Painter3D(TOAKWing& window, Canvas& canvas, SpaceCamera& camera, const PointVisibility3& visibility,
            const SpaceRenderSettings& settings);

  Point2 Project(const Point3& P) const;
  bool Visible(const Point3& P) const { return visibility_.Visible(P); }
  int Mode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  // The dotted display modes draw every other piece of a hidden run.
  bool DottedMode() const;
  // Whether a segment's visibility is tested at its ends and middle only (solids assumed convex).
  bool Convex() const { return convex_; }
  void SetConvex(bool convex) { convex_ = convex; }

  // The space segment PQ, its visible parts with `visible` and its hidden parts with `hidden` (drawn only in the
  // dotted modes). With the convexity assumption it is tested at its ends and its middle and drawn whole with
  // one pen; otherwise it is sampled along its length.
  void DrawSegment3(const Point3& P, const Point3& Q, const CanvasPen& visible, const CanvasPen& hidden);
  // One picture-plane piece of a space segment, clipped to the view. A dotted piece in the coloured mode is left
  // out of PiCTeX.
  void DrawPiece(Point2 P, Point2 Q, const CanvasPen& pen, bool dotted);

  // The arc O + cos t U + sin t V for t from a0 to a1 in n steps (n + 1 points; a negative n samples from a1 back
  // to a0), projected, each with whether it is seen (visible and in the view); true when some point lies outside
  // the view.
  bool SampleSpaceArc(const Point3& O, const Point3& U, const Point3& V, Real a0, Real a1, int n,
                      std::vector<Point2>& points, std::vector<char>& seen) const;
  // The pieces of a sampled polyline whose ends are seen; in the dotted modes every other piece of a hidden run.
  void DrawVisibilityPolyline(const std::vector<Point2>& points, const std::vector<char>& seen);
  // A polygon of picture-plane points filled in the palette colour, without an outline.
  void FillSpacePolygon(const std::vector<Point2>& points, int16_t colour, bool clip);
  // The arc O + cos t U + sin t V from a0 to a1 in n pieces with the pen. Filled in the colour (an arc of less than
  // a whole turn closes along its chord) and outlined in the coloured modes unless outlineOnly; otherwise drawn
  // with its hidden stretches as the display mode wants them.
  void DrawSpaceCircle(const Point3& O, const Point3& U, const Point3& V, Real a0, Real a1, int n,
                       const PenSpec& pen, int16_t fill, bool outlineOnly);
  // The three coordinate axes from the origin in the colour, hidden parts dotted, with arrows and names as the
  // window's axis settings say; lengths that were not set by hand are fitted to the view first.
  void DrawSpaceAxes(int16_t colour);

  CanvasPen BlackPen(int16_t width, int16_t style) const;

 private:
  void FitAxisLengths();

  TOAKWing& window_;
  Canvas& canvas_;
  SpaceCamera& camera_;
  const PointVisibility3& visibility_;
  const SpaceRenderSettings& settings_;
  int mode_;
  bool convex_;
};
