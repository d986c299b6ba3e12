#pragma once
// The figure of the spherical window: points are unit vectors of space, a segment is an arc of the great circle
// through its two points (the whole great circle when both its extension flags are set), a circle is the set of
// points at a fixed angle from its pole (the centre point), through its first point, drawn through its arc angle.
//
// Segments and circles are numbered as every figure numbers them: from 0 in the order their steps made them, a
// deleted or reserved one keeping its number (FigureObjectTables). The frame of a segment's great circle and of a
// circle (ArcFrame.h) is formed from its points where they are now, so a frame always fits the figure, also while
// its points are turned without a replay.
//
// Besides the steps every geometry shares (segments, lines, circles by centre and point, points on them), it
// computes the free point on the sphere (121), the deletion of points (141), the movable point on a circle (202, at
// the fraction of the circle's own arc that its position parameter gives) and the spherical constructions of
// steps/ (SphereSteps.h): meetings, perpendiculars, tangents, circles and arcs, the points and circles of a
// triangle, chains of circles, figures from data, random figures, regular polygons, transformations and the
// tessellations of the sphere.
#include "figure/BaseFigure.h"
#include "sphere/model/ArcFrame.h"
#include "sphere/model/SphereImages.h"

// The curves found through a point: the first two in table order, and for exactly one the fraction of its arc at
// which the point's nearest point of it lies.
struct CurvesNear {
  int first = -1;
  int second = -1;
  Real fraction = 0;
};

class SphereFigure : public BaseFigure {
 public:
  SphereFigure();

  Point3 Position(int i) const { return Space(i); }

  // Whether segment s is drawn as its whole great circle (both extension flags set).
  bool SegmentWhole(int s) const;
  ArcFrame SegmentFrame(int s) const;
  ArcFrame CircleFrame(int c) const;
  // The arc angle of circle c in degrees (360 for a whole circle).
  Real CircleArcDegrees(int c) const;

  // The first alive point, in index order, whose taxicab distance to X is below the tolerance; -1 when none.
  int FindPointNear(const Point3& X, Real tolerance) const;
  // The alive segments whose great circle passes within the tolerance (taxicab) of X at a point of their arc: the
  // first two in table order; with exactly one, the fraction t / arc angle of the way from its first point to its
  // last (0 for an arc of no length).
  CurvesNear FindArcsThroughPoint(const Point3& X, Real tolerance) const;
  // The same for the alive circles; with exactly one, the fraction of the circle's own arc angle from its first
  // point, which is where a movable point with that parameter is placed.
  CurvesNear FindCirclesThroughPoint(const Point3& X, Real tolerance) const;

  // Whether a curve still needs the point: 0, or the status to report (a circle's pole or only point, an end of
  // a segment that lists no other point).
  short CheckPointUnused(int point) const;

  // The taxicab distance under which a computed point is taken for a point of the figure (the view's scene
  // tolerance times 0.0001).
  Real SnapTolerance() const { return snapTolerance_; }
  void SetSnapTolerance(Real tolerance) { snapTolerance_ = tolerance; }

  // The point of the circle at the fraction of its arc from its first point.
  bool PointOnCircleAt(int c, Real fraction, Point3& out) const;

  // What the spherical steps add once the dispatcher has found room for it: a segment from a to b in the current
  // pen (the whole great circle when `whole`), and a circle with pole `pole` through `point` (and the further
  // points given) over arcDegrees in the current pen, each with what the geometry keeps beside it. Their indices.
  int AddArc(int a, int b, bool whole);
  int AddSphereCircle(int pole, int point, Real arcDegrees, int second = -1, int third = -1);
  // Whether X lies on the drawn part of segment s (its arc, or the whole great circle) and of circle c.
  bool OnSegment(int s, const Point3& X) const;
  bool OnCircle(int c, const Point3& X) const;

  // The image engine of the transformations.
  SphereImages& Images() { return images_; }
  // The reflection typed into its input dialog (the mirror's two points, the vertices).
  short InputReflection(const InputArgs& args) override;

  // The direction the figure is seen from (towards the eye): random figures and chains are placed about it.
  const Point3& Facing() const { return facing_; }
  void SetFacing(const Point3& towardsEye);
  // A random point about the direction the figure is seen from, at an arc whose sine lies in [s0, s1), at an
  // azimuth in [a0, a1) (radians), drawn from the figure's random source.
  Point3 RandomFacingPoint(Real s0, Real s1, Real a0, Real a1);

 private:
  Real snapTolerance_ = 2e-8L;
  Point3 facing_{0, 0, 1};
  SphereImages images_{*this};
};
