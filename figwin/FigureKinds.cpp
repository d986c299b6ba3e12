/*
 * Builds one constant row for each kind of figure at compile time and picks a row by geometry and
 * dimension. Each builder starts from the defaults in FigureKind and sets just the fields it
 * needs, so a changed default reaches the kinds that leave it alone.
 */
#include "figwin/FigureKinds.h"

namespace {

// The rows keep the addresses of these constants and of the view boxes below, so they need static
// storage; locals of a builder would not do.
constexpr HyperbolicModel kDisk = HyperbolicModel::Disk;
constexpr HyperbolicModel kHalfPlane = HyperbolicModel::HalfPlane;
// The whole disk with a margin; the half-plane from its edge up to height 4.
constexpr DefaultViewBox kDiskView{0, 0, 1.07L, 1.07L};
// Centre 2 and half height 2 span y from 0 to 4; x runs from -2.3 to 2.3.
constexpr DefaultViewBox kHalfPlaneView{0, 2, 2.3L, 2};

constexpr FigureKind EuclideanPlane() {
  FigureKind k;
  k.cartesian = true;
  return k;
}

constexpr FigureKind Hyperbolic(FigureGeometry geometry) {
  const bool halfPlane = geometry == FigureGeometry::HyperbolicHalfPlane;
  FigureKind k;
  k.geometry = geometry;
  k.model = halfPlane ? &kHalfPlane : &kDisk;
  k.curved = true;
  k.defaultView = halfPlane ? &kHalfPlaneView : &kDiskView;
  k.viewKeepsModel = !halfPlane;
  k.modelCentre = halfPlane ? Point2{0, 1} : Point2{0, 0};
  k.coordinatesTool = false;
  k.proposals = 1;
  k.translation = DialogName{"TRANSLATE"};
  k.glideReflection = DialogName{"HGLIDER"};
  k.asksMultiple = false;
  return k;
}

constexpr FigureKind Sphere() {
  FigureKind k;
  k.geometry = FigureGeometry::Spherical;
  k.dimension = 3;
  k.curved = true;
  k.planePoints = false;
  k.rayTool = false;
  k.directedSegments = false;
  k.proposals = 2;
  return k;
}

constexpr FigureKind Space() {
  FigureKind k;
  k.dimension = 3;
  k.planePoints = false;
  k.solids = true;
  k.tools = DialogName{"TOOLS3"};
  k.measureHelp = TextName{"QL3MEASH"};
  return k;
}

constexpr FigureKind kPlane = EuclideanPlane();
constexpr FigureKind kDiskKind = Hyperbolic(FigureGeometry::HyperbolicDisk);
constexpr FigureKind kHalfPlaneKind = Hyperbolic(FigureGeometry::HyperbolicHalfPlane);
constexpr FigureKind kSphereKind = Sphere();
constexpr FigureKind kSpaceKind = Space();

}  // namespace

const FigureKind& FigureKindOf(FigureGeometry geometry, int dimension) {
  switch (geometry) {
    case FigureGeometry::HyperbolicDisk: return kDiskKind;
    case FigureGeometry::HyperbolicHalfPlane: return kHalfPlaneKind;
    case FigureGeometry::Spherical: return kSphereKind;
    case FigureGeometry::Euclidean: break;
  }
  // The dimension counts for Euclidean figures alone; any value but 3 gives the plane.
  return dimension == 3 ? kSpaceKind : kPlane;
}
