#pragma once
// The picture of a space figure, painted to a canvas by display mode: the faces back to front (painter's
// algorithm), the edges with their hidden parts dotted or with halos, the space axes and the highlighted
// segments. Space segments, sampled arcs and the axes go through the window's 3-D painter part (Painter3D.h). Every output (screen layers, printer pages, metafiles, SVG, PiCTeX) is painted by the same code; the
// few elements that differ in PiCTeX are told apart by their canvas forms.
//
// The dotted hidden-line pass runs to its end in one go: it is fast enough not to need interrupting (a figure
// of 1000 faces takes a few milliseconds), so it polls no keys and shows no status.
#include <vector>

#include "base/Angles.h"
#include "draw/Canvas.h"
#include "kernel/Point.h"
#include "space/Painter3D.h"

class TKestPWin;
class SpaceVisibility;
struct SpaceRenderSettings;

// What the curve and round-surface passes sample by: a length or radius below kSame counts as none, and a
// whole turn (kTurn) of a rim or section circle is drawn in at least kArcSteps steps.
namespace space_sampling {
inline constexpr Real kSame = 1e-13L;
inline constexpr int kArcSteps = 101;
inline constexpr Real kTurn = 2 * PI;
}  // namespace space_sampling

class SpacePainter {
 public:
  // The window's visibility snapshot must be prepared (TKestPWin::PrepareVisibility).
  SpacePainter(TKestPWin& window, Canvas& canvas);

  // The figure layer: the face pass of the display mode, the axes, the round surfaces and the highlighted segments.
  void PaintFigureLayer();
  // The figure alone, as one frame of a trace of the whole figure: the face pass and the round surfaces.
  void PaintShapes();

  // Modes 0 and 4: faces filled from the farthest to the nearest (PiCTeX: the dotted edges and the fills of the
  // faces that are wholly visible).
  void PaintByDepth();
  void DrawFaceFilled(int face);
  // Mode 2: every edge, farthest first, over a band of the background colour.
  void PaintHiddenShown();
  // Modes 1 and 4: every edge with its hidden parts dotted.
  void PaintHiddenDotted();
  // The faces that PiCTeX shades: not transparent, not white, every vertex visible.
  void FillFacesPictex();
  // What the outputs whose fills do not cover get in place of the depth pass: every edge, hidden parts dotted,
  // over the shaded faces that are wholly visible. Nothing on a canvas whose fills cover.
  void PaintUncoveredFaces();

  // The space segment PQ as the 3-D painter draws it.
  void DrawSegment3(const Point3& P, const Point3& Q, const CanvasPen& visible, const CanvasPen& hidden) {
    lines_.DrawSegment3(P, Q, visible, hidden);
  }
  // The same for the segment between two points of the figure, whose visibility is found once per paint.
  void DrawEdge3(int a, int b, const CanvasPen& visible, const CanvasPen& hidden);
  // The three coordinate axes from the origin, hidden parts dotted, with arrows and names as set.
  void DrawSpaceAxes();
  // The round surfaces drawn over the faces as the display mode wants them.
  void DrawRoundSurfaceOutlines();
  void DrawHighlightSegments();

  // Round surfaces: all of them (with `filled`, the coloured mode leaves out those its depth pass has painted),
  // one by its kind, and one with the caps of a cylinder, frustum or cone in the order that the nearer cover the
  // farther.
  void DrawRoundSurfaces(bool filled);
  void DrawRoundSurface(int index);
  void DrawRoundSurfaceByDepth(int index);
  // The surface once more in red, two pixels wide and solid (the lines of a cylinder, frustum or cone drawn whole),
  // over the picture, to show which surface a dialog has chosen.
  void DrawRoundSurfaceHighlighted(int index);

 private:
  // The faces and edges as the display mode draws them.
  void PaintFacePass();
  Point2 Project(const Point3& P) const { return lines_.Project(P); }
  bool Visible(const Point3& P) const { return lines_.Visible(P); }
  bool PointSeen(int point);
  void DrawPiece(Point2 P, Point2 Q, const CanvasPen& pen, bool dotted) { lines_.DrawPiece(P, Q, pen, dotted); }
  CanvasPen BlackPen(int16_t width, int16_t style) const { return lines_.BlackPen(width, style); }
  bool SampleSpaceArc(const Point3& O, const Point3& U, const Point3& V, Real a0, Real a1, int n,
                      std::vector<Point2>& points, std::vector<char>& seen) const {
    return lines_.SampleSpaceArc(O, U, V, a0, a1, n, points, seen);
  }
  void DrawVisibilityPolyline(const std::vector<Point2>& points, const std::vector<char>& seen) {
    lines_.DrawVisibilityPolyline(points, seen);
  }
  void FillSpacePolygon(const std::vector<Point2>& points, int16_t colour, bool clip) {
    lines_.FillSpacePolygon(points, colour, clip);
  }
  void DrawSpaceCircle(const Point3& O, const Point3& U, const Point3& V, Real a0, Real a1, int n,
                       const PenSpec& pen, int16_t fill, bool outlineOnly) {
    lines_.DrawSpaceCircle(O, U, V, a0, a1, n, pen, fill, outlineOnly);
  }
  // The display mode and the convexity assumption, for this painter and its 3-D painter part alike.
  void SetMode(int mode) {
    mode_ = mode;
    lines_.SetMode(mode);
  }
  void SetConvex(bool convex) {
    convex_ = convex;
    lines_.SetConvex(convex);
  }
  void DrawConeOrCylinder(int index);
  void DrawSphereOutline(int index);
  // A sphere cut by a plane (a hemisphere or a spherical segment): in the filled modes the region the kept part
  // covers in the picture, outlined; otherwise the kept part of the contour and the cut's circle.
  void DrawCutSphere(int index, const Point3& centre, const Point3& U, const Point3& V, Real radius);
  // Section curves: an ellipse, hyperbola or parabola sampled over its stored parameter range (and the mirrored
  // range for a second branch), or, for a plane through a cylinder's generators or a cone's apex, its pair of
  // segments; the curve where the generators of a cylinder, frustum or cone meet a sphere.
  void DrawSectionCurve(int index);
  void DrawSectionCurveSegments(int index);
  void DrawCylinderSphereCurve(int index);
  // One branch of a sampled curve: a piece between two visible samples is drawn, and in the dotted modes every
  // other piece of a run of hidden samples.
  void DrawCurveSamples(const std::vector<Point3>& samples);
  CanvasPen SurfacePen(const PenSpec& pen) const;

  TKestPWin& window_;
  Canvas& canvas_;
  const SpaceRenderSettings& settings_;
  Painter3D lines_;
  int mode_;
  bool convex_;
  bool highlight_ = false;
  std::vector<signed char> pointSeen_;  // per point: -1 not yet known, else whether it is visible
};
