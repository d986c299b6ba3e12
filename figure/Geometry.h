#pragma once
// The geometry of a figure, chosen once when the figure is made: the Euclidean plane, the hyperbolic plane in
// the disk or in the upper half-plane model, the unit sphere, or Euclidean space. The step executors measure,
// place and construct through it and never ask which geometry they work in; each geometry calls the kernel's
// routines for its own kind of point.
//
// Positions are Point3 values: the plane geometries use x and y and leave z at 0 (the figure keeps them as plane
// points), the sphere and space keep all three coordinates.
#include <memory>

#include "figure/FigureObjectTables.h"
#include "figure/HyperbolicRecords.h"
#include "figure/TriangleFromData.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Point.h"

class RandomRealSource;

enum class FigureGeometry : unsigned char { Euclidean, HyperbolicDisk, HyperbolicHalfPlane, Spherical };

// For the windows, which draw and pick by model; executors use the geometry object instead.
inline bool IsHyperbolic(FigureGeometry g) {
  return g == FigureGeometry::HyperbolicDisk || g == FigureGeometry::HyperbolicHalfPlane;
}
inline HyperbolicModel ModelOf(FigureGeometry g) {
  return g == FigureGeometry::HyperbolicHalfPlane ? HyperbolicModel::HalfPlane : HyperbolicModel::Disk;
}

using Position = Point3;

inline Point2 PlaneOf(const Position& p) { return {p.x, p.y}; }
inline Position AsPosition(const Point2& p) { return {p.x, p.y, 0}; }

class Geometry {
 public:
  virtual ~Geometry() = default;
  Geometry(const Geometry&) = delete;
  Geometry& operator=(const Geometry&) = delete;

  // Whether the figure keeps its points as plane points (else as space points).
  virtual bool PlanePoints() const = 0;

  // The distance of a and b: Euclidean, hyperbolic in the model, or the arc on the unit sphere.
  virtual Real Distance(const Position& a, const Position& b) const = 0;
  // The point at t times the way from a to b along their line (the hyperbolic line, the great circle).
  virtual Position Along(const Position& a, const Position& b, Real t) const = 0;
  // p turned about centre by angle (radians, counter-clockwise; on the sphere about the axis through centre).
  // False when the turn cannot be made.
  virtual bool Turn(const Position& centre, const Position& p, Real angle, Position& out) const = 0;
  // What the line through the points a and b (at pa and pb) keeps beside its segment record: the hyperbolic
  // line, the great circle; nothing in flat geometries (KeepsLineCurves false). 0, or a status when the points
  // give no line (two hyperbolic points at one place).
  virtual bool KeepsLineCurves() const { return false; }
  virtual short SetLineCurve(const Position& pa, const Position& pb, short a, short b, HyperbolicCurve& curve) const;
  // The frame of the circle about centre through p, which the sphere keeps beside the circle record.
  virtual bool KeepsCircleFrames() const { return false; }
  virtual void SetCircleFrame(const Position& centre, const Position& p, SphereCircleFrame& frame) const;
  // Whether a line has two ends to extend separately (a great circle has none: both extensions go together).
  virtual bool LinesHaveTwoEnds() const { return true; }

  // The end of the arc about centre from start through angle (radians, counter-clockwise).
  virtual Position ArcEnd(const Position& centre, const Position& start, Real angle) const = 0;
  // The midpoint of a and b on their line (the hyperbolic line, the shorter great-circle arc).
  Position Midpoint(const Position& a, const Position& b) const { return Along(a, b, 0.5); }
  // The directed angle at v from the line va to the line vb, counter-clockwise positive (on the sphere seen from
  // outside), in (-pi, pi]; 0 when an arm has no direction.
  virtual Real VertexAngle(const Position& a, const Position& v, const Position& b) const = 0;
  // Whether p is a point of the geometry: inside the disk or above the x-axis in the hyperbolic models, on the
  // unit sphere; every point of the Euclidean plane and of space.
  virtual bool Contains(const Position& /*p*/) const { return true; }

  // The centres of the triangle v[0..2]: of the circle through the vertices, of the inscribed circle, and the
  // meeting of the altitudes. 0, or ERR_COLLINEAR_POINTS for vertices on one line (one great circle; a flat
  // Euclidean triangle still has the incentre its side lengths weigh out, on the triangle), or in the hyperbolic
  // plane ERR_NOT_FOUND where the bisectors or altitudes do not meet and ERR_COINCIDENT_POINTS for a triangle
  // without incentre. Euclidean space has no triangle centres of its own here (ERR_NO_FIGURE).
  virtual short Circumcentre(const Position v[3], Position& out) const;
  virtual short Incentre(const Position v[3], Position& out) const;
  virtual short Orthocentre(const Position v[3], Position& out) const;
  // The circle through a, b and c: its centre and the sweep (radians) of its arc from a through b to c, positive
  // counter-clockwise (on the sphere seen from outside), less than a full turn either way. The status of
  // Circumcentre where there is no such circle.
  virtual short CircleThrough(const Position& a, const Position& b, const Position& c, Position& centre,
                              Real& sweep) const;

  // The foot of the perpendicular from p onto the line ab (on the sphere the nearer of the two). 0, or
  // ERR_COINCIDENT_POINTS when a and b fix no line (or p coincides with a in the hyperbolic plane), ERR_NOT_FOUND
  // on the sphere when p is a pole of the line, where every great circle through it is a perpendicular.
  virtual short PerpendicularFoot(const Position& a, const Position& b, const Position& p, Position& foot) const;
  // p reflected in the line ab; false, out untouched, when a and b fix no line or the model cannot move p.
  virtual bool Reflect(const Position& a, const Position& b, const Position& p, Position& out) const;
  // p turned about centre by angle (radians, counter-clockwise) with its distance from the centre times ratio.
  // False, out untouched, when the turn cannot be made.
  virtual bool RotateScale(const Position& centre, const Position& p, Real angle, Real ratio, Position& out) const;
  // p moved by the translation along the line ab that takes a to the point multiple times the distance ab from
  // it, towards b (multiple 1: a to b). False, out untouched, when the model cannot move p. a at b moves nothing.
  virtual bool Translate(const Position& a, const Position& b, Real multiple, const Position& p,
                         Position& out) const;

  // The circle touching the sides of the triangle v[0..2] from inside: out[0] its centre, out[1..3] where it
  // touches the sides v0 v1, v1 v2 and v2 v0. ERR_COLLINEAR_POINTS for a flat triangle, ERR_COINCIDENT_POINTS
  // where a hyperbolic triangle's bisectors give no centre.
  virtual short Incircle(const Position v[3], Position out[4]) const;
  // The centroid of the n points: of the vertices, or with `region` of the polygon they bound. ERR_NOTHING_TO_DO
  // where the geometry has no such centroid: in the hyperbolic plane and on the sphere only the vertices of a
  // triangle have one.
  virtual short Centroid(const Position* v, int n, bool region, Position& out) const;
  // The regular n-gon on the side v[0] v[1], to the left of the way from v[0] to v[1]: v[2..n-1]. ERR_NO_FIGURE
  // where the side is too long for one (on the sphere).
  virtual short RegularPolygonOnSide(Position* v, int n) const;

  // The meeting of the lines ab and cd (on the sphere the one of the two nearer to a). 0, or
  // ERR_NO_INTERSECTION for parallel lines (hyperbolic: ERR_LINES_DO_NOT_MEET or ERR_COINCIDENT_POINTS).
  virtual short MeetLines(const Position& a, const Position& b, const Position& c, const Position& d,
                          Position& out) const;
  // The meeting of the line ab with the circle about centre through on: the line-circle case code of the kernel
  // (MeetingCases.h; MEET_NONE when they do not meet), out[0] the meeting farther along a -> b, out[1] the nearer
  // (a touching point in both).
  virtual short MeetLineCircle(const Position& a, const Position& b, const Position& centre, const Position& on,
                               Position out[2]) const;
  // The meeting of the circles about o1 through q1 and about o2 through q2: the circle-circle case code
  // (LinesCircles2.h: CIRCLES_APART when they do not meet, below CIRCLES_CROSS when they touch once).
  virtual short MeetCircles(const Position& o1, const Position& q1, const Position& o2, const Position& q2,
                            Position out[2]) const;
  // Where a circle about centre through on is drawn about in the model's picture (another point than its centre
  // in the hyperbolic models); false where it has none.
  virtual bool DrawnCircleCentre(const Position& centre, const Position& on, Position& out) const;
  // The other way: `centre` holds the point a circle through the three points is drawn about, and becomes the
  // circle's own centre (it stays where circles are drawn about their centres). False where there is none.
  virtual bool CentreOfDrawnCircle(const Position through[3], Position& centre) const;
  // Whether the line whose curve record the geometry keeps is drawn as an arc, and the centre of that arc.
  virtual bool LineDrawnAsArc(const HyperbolicCurve& /*curve*/, Position& /*centre*/) const { return false; }

  // The touch points of the two tangents from p to the circle about centre through on. 0, or the kernel's status
  // (6) when p lies inside or on the circle.
  virtual short TangentsFromPoint(const Position& centre, const Position& on, const Position& p,
                                  Position touch[2]) const;
  // A second point of the tangent at `on` to the circle about centre: the radius turned a quarter turn
  // counter-clockwise about `on`. 0, or ERR_COINCIDENT_POINTS when the circle has no size.
  virtual short TangentPoint(const Position& centre, const Position& on, Position& out) const;
  // The touch points of the two outer (inner: the two inner) common tangents of the circles about c1 through q1
  // and about c2 through q2, on1[k] and on2[k] on tangent k. 0, 10 when they have no such tangents, or a
  // negative value where the kernel finds nothing to show.
  virtual short CommonTangents(const Position& c1, const Position& q1, const Position& c2, const Position& q2,
                               bool inner, Position on1[2], Position on2[2]) const;

  // Triangles and quadrilaterals from data, vertex 0 at the reference point (see TriangleFromData.h). Each
  // gives 0 or a status: ERR_NO_FIGURE where the data admit no figure or the geometry has no such
  // construction.
  virtual bool RightTriangleLeg(Real hypotenuse, Real leg, Real& otherLeg) const;
  virtual short TriangleFromSides(Real a, Real b, Real c, Position out[3]) const;
  virtual short TriangleFromAsa(Real alpha, Real side, Real beta, Position out[3]) const;
  // The side opposite the angle (radians) between sides a and c, into b.
  virtual short ThirdSide(Real a, Real angle, Real c, Real& b) const;
  virtual short QuadrilateralFromSas(QuadrilateralKind kind, Real a, Real angle, Real c, Position out[4]) const;
  // The point a circle of the radius about centre passes through, for the direction number (0..9999) that the
  // creating command drew: at the angle 2 pi d / 10000 in the Euclidean plane; in the hyperbolic models the point at
  // that distance straight up (half-plane) or outward along the disk's diameter through centre (along the x axis
  // from the disk's centre), turned about centre by d. 0, or ERR_OUT_OF_RANGE when the point would reach the edge
  // of the model.
  virtual short CirclePoint(const Position& centre, Real radius, Real direction, Position& out) const;
  // The Apollonius circle of a and b for the ratio k: out = outer point, inner point, centre.
  virtual short ApolloniusCircle(const Position& a, const Position& b, Real k, Position out[3], Real& radius) const;

  // Rings of n circles about a central circle (mode 0: open, with ring radius `small`; 1: closed; 2: closed,
  // with the central radius that closes it). Only the plane geometries make them, in plane points.
  virtual bool MakesRings() const { return false; }
  // Mode 2: the central radius for which the ring closes by itself. 0 with fixed set and the radius, 0 with
  // fixed clear where any radius closes it, or a status.
  virtual short ClosingRingRadius(int n, Real& radius, bool& fixed) const;
  // A status when a closed ring of n circles has no room about a central circle of radius big.
  virtual short CheckClosedRing(int n, Real big) const;
  // Where a new ring's centre goes on its first run.
  virtual Point2 RandomRingCentre(RandomRealSource& random) const;
  // The 3 n + 1 points of the ring about centre: the centre, n points of the central circle, n ring centres
  // and n touching points (see CircleRingCentres2).
  virtual short LayRing(int n, int mode, Real big, Real small, Point2 centre, Point2* ring) const;

  // The point at t on an equidistant curve or a horocycle of the hyperbolic plane; false where there is none.
  virtual bool OnHypercycle(const HyperbolicCurve& curve, Real t, Position& out) const;
  virtual bool OnHorocycle(const HyperbolicCurve& curve, Real t, Position& out) const;
  // 0, or a status when the polygon of n vertices is unfit for a point on its perimeter. Every polygon is fit here;
  // the planes refuse one that is not star-shaped as seen from the average of its vertices.
  virtual short CheckPolygonShape(const Position* vertices, int n) const;

 protected:
  Geometry() = default;
};

// The geometry object of a figure of that kind; a Euclidean figure of dimension 3 lives in space.
std::unique_ptr<Geometry> MakeGeometry(FigureGeometry kind, int dimension);
