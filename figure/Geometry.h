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
  // line, the great circle; nothing in flat geometries (KeepsLineCurves false).
  virtual bool KeepsLineCurves() const { return false; }
  virtual void SetLineCurve(const Position& pa, const Position& pb, short a, short b, HyperbolicCurve& curve) const;
  // The frame of the circle about centre through p, which the sphere keeps beside the circle record.
  virtual bool KeepsCircleFrames() const { return false; }
  virtual void SetCircleFrame(const Position& centre, const Position& p, SphereCircleFrame& frame) const;
  // Whether a line has two ends to extend separately (a great circle has none: both extensions go together).
  virtual bool LinesHaveTwoEnds() const { return true; }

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
  // 0, or a status when the polygon of n vertices is unfit for a point on its perimeter. Every polygon is fit.
  virtual short CheckPolygonShape(const Position* vertices, int n) const;

 protected:
  Geometry() = default;
};

// The geometry object of a figure of that kind; a Euclidean figure of dimension 3 lives in space.
std::unique_ptr<Geometry> MakeGeometry(FigureGeometry kind, int dimension);
