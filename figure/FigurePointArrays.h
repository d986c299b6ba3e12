#pragma once
// The data of the figure windows' geometry layer: the point coordinate arrays, the per-point alive
// bytes and the three model flags that say which geometry the window shows. Every figure computation
// reads them; the figure layers above reach the arrays through Arrays().
//
// The coordinate arrays are allocated by the concrete windows (7878 plane points in the plane, hyperbolic
// and space windows, 6000 in the Penrose window; 7878 space points in the space and spherical windows)
// and handed over to this layer, which frees them.
#include <memory>

#include "figure/PointTables.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Point.h"

inline constexpr int PENROSE_PLANE_POINTS = 6000;

class FigurePointArrays {
 public:
  // No coordinate arrays, all flags 0, POINT_CAPACITY alive bytes, all 0.
  FigurePointArrays();

  // Take over an array the concrete window allocated (count entries).
  void AdoptPlanePoints(std::unique_ptr<Point2[]> points, int count);
  void AdoptSpacePoints(std::unique_ptr<Point3[]> points, int count);

  // Null when the window has no such array (or after Destroy).
  Point2* PlanePoints() const { return planePoints_.get(); }
  Point3* SpacePoints() const { return spacePoints_.get(); }
  unsigned char* PointAlive() const { return pointAlive_.get(); }
  int PlanePointCount() const { return planeCount_; }
  int SpacePointCount() const { return spaceCount_; }

  // The arrays as the point tables take them, with their true lengths: the Penrose window's 6000
  // plane points must not be taken for the full table.
  PointArrays Arrays() const { return {PlanePoints(), SpacePoints(), PointAlive(), planeCount_, spaceCount_}; }

  // Frees the alive bytes, then the space points, then the plane points, whichever the window has.
  void Destroy();

  // The model of a hyperbolic window's points.
  HyperbolicModel Model() const { return HalfPlaneFlag ? HyperbolicModel::HalfPlane : HyperbolicModel::Disk; }

  // Distance in the window's geometry: hyperbolic in the window's model, else Euclidean.
  Real PlaneDistance(Point2 P, Point2 Q) const;

  // Switches the hyperbolic model and converts the plane points 0 .. lastPoint into it, so that the
  // stored coordinates always agree with the flag. Nothing happens when the model is already that one.
  void SetHalfPlaneModel(bool halfPlane, int lastPoint);

  unsigned char HyperbolicFlag = 0;  // 1: the window shows the hyperbolic plane
  unsigned char HalfPlaneFlag = 0;   // 1: the upper half-plane model; 0: the Poincare disk
  unsigned char SphericalFlag = 0;   // 1: the window shows spherical geometry

 private:
  std::unique_ptr<Point2[]> planePoints_;
  std::unique_ptr<Point3[]> spacePoints_;
  std::unique_ptr<unsigned char[]> pointAlive_;
  int planeCount_ = 0;
  int spaceCount_ = 0;
};
