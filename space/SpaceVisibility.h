#pragma once
// Which points of a space figure the eye sees. A paint takes one snapshot of the faces (their planes, which side
// of each plane the eye is on, and their outlines projected onto the picture plane) and answers every visibility
// question of that paint from it, so one picture never mixes two states of the figure.
//
// A point is hidden by a face when the eye and the point lie strictly on opposite sides of the face's plane and
// the point's projection falls inside the face's projected outline (non-zero winding). The point is first moved
// toward the eye by 10 scene scales, so that a point on a face is not hidden by that face itself. The opaque round
// surfaces (the lateral surfaces of cylinders, frusta and cones, spheres and their cut forms, disks) hide a point
// when the straight path from it to the eye meets them.
#include <vector>

#include "kernel/Point.h"
#include "space/BoxGrid.h"
#include "space/PointVisibility3.h"
#include "space/SectionDisk.h"
#include "space/model/SpaceView.h"

class SpaceFigure;
struct RoundSurface;

// A round surface where a paint sees it: its kind, first two defining points, radii and a frame (u3 along the
// axis P0 -> P1, u1 and u2 across it; all unit vectors, except for a disk, whose u1 and u2 have its radius as
// length, u1 toward its rim point, and whose u3 is P1 - P0). A disk also has the part of it that is there.
struct SurfaceShape {
  short kind = -1;
  Point3 P0, P1;
  Real r[4] = {0, 0, 0, 0};
  Point3 u1, u2, u3;
  DiskPart kept;
};
// The shape of surface s of the figure (its points' current positions).
SurfaceShape ShapeOf(const SpaceFigure& figure, const RoundSurface& s);
// Whether the path from A to B (B excluded) meets the opaque surface: the lateral surface of a cylinder, frustum or
// cone between its rims, a sphere (a hemisphere or spherical segment: only its part beyond the cut), a disk (one
// drawn as less than a whole turn: only its kept part).
bool PathMeetsSurface(const SurfaceShape& shape, const Point3& A, const Point3& B);

class SpaceVisibility : public PointVisibility3 {
 public:
  // Takes the snapshot of the figure's faces as seen through the frame. With `everythingVisible` (hidden lines
  // shown) every point counts as visible.
  void Prepare(const SpaceFigure& figure, const ProjectionFrame& frame, bool everythingVisible);

  bool PointVisible(const Point3& P) const;
  bool Visible(const Point3& P) const override { return PointVisible(P); }
  // Whether face f (of the snapshot) hides the point P whose projection is q; P is taken as it is.
  bool FaceOccludes(int f, const Point3& P, const Point2& q) const;
  // Every point visible: hidden lines shown.
  bool EverythingVisible() const { return everythingVisible_; }
  const ProjectionFrame& Frame() const { return frame_; }

 private:
  struct FaceShadow {
    bool hides = false;        // exists, at least 3 vertices, not transparent, a plane of its own
    double a = 0, b = 0, c = 0, d = 0;
    double eyeSide = 0;        // a Ex + b Ey + c Ez - d
    double left = 0, right = 0, bottom = 0, top = 0;  // box of the projected outline
    int first = 0;             // its projected vertices in outline_
    int count = 0;
  };
  struct Flat {
    double x, y;
  };
  bool InsideOutline(const FaceShadow& face, double x, double y) const;
  // Files the hiding faces under the cells of a grid over their outlines' boxes.
  void BuildGrid();
  // Files the hiding surfaces likewise under a grid of their own, by the projected box of a ball around each
  // (the path from a point to the eye projects onto the point's own projection, so only a surface whose box holds
  // that projection can meet the path); a surface whose ball reaches behind the eye is tested for every point.
  void BuildSurfaceGrid();

  ProjectionFrame frame_;
  std::vector<FaceShadow> faces_;
  std::vector<SurfaceShape> surfaces_;  // the opaque surfaces that can hide
  std::vector<int> surfacesEverywhere_;
  BoxGrid surfaceGrid_;
  // A point is tested only against the faces filed under its cell.
  BoxGrid faceGrid_;
  std::vector<Flat> outline_;
  double shift_ = 0;  // how far a point is moved toward the eye
  bool everythingVisible_ = false;
};
