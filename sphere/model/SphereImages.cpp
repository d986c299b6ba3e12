/*
 * Moves copies of the figure's points, not the points themselves: a snapshot fills the table, then
 * turns and reflections rewrite the selected entries in place, so successive moves add up until
 * the next snapshot.
 */
#include "sphere/model/SphereImages.h"

#include <algorithm>

#include "sphere/model/SphereFigure.h"

// Sized once to the full capacity, so entry i belongs to point i and references into the table
// stay valid.
SphereImages::SphereImages(SphereFigure& figure)
    : FigureImages(figure), figure_(figure), images_(static_cast<std::size_t>(POINT_CAPACITY)) {}

void SphereImages::SnapshotImagePoints() {
  const int last = figure_.Points().LastPoint();
  for (int i = 0; i <= last; ++i) images_[static_cast<std::size_t>(i)] = figure_.Position(i);
}

// An index out of range is clamped: -1 yields entry 0.
Point3& SphereImages::ImagePoint(int i) {
  return images_[static_cast<std::size_t>(std::clamp(i, 0, POINT_CAPACITY - 1))];
}

void SphereImages::RotateDilateImagePoints(const Point3& centre, Real ratio, Real angle) {
  PointTables& points = figure_.Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (!points.Selected(i)) continue;
    Point3& image = ImagePoint(i);
    Position moved;
    // An image that RotateScale refuses keeps its place.
    if (figure_.Geo().RotateScale(centre, image, angle, ratio, moved)) image = moved;
  }
}

bool SphereImages::ReflectImagePoints(const Point3& a, const Point3& b) {
  Position probe;
  // Mirroring a itself tests the pair before an image is changed.
  if (!figure_.Geo().Reflect(a, b, a, probe)) return false;
  PointTables& points = figure_.Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (!points.Selected(i)) continue;
    Point3& image = ImagePoint(i);
    Position mirrored;
    if (figure_.Geo().Reflect(a, b, image, mirrored)) image = mirrored;
  }
  return true;
}

Position SphereImages::ImagePosition(int i, StepCode /*code*/) const {
  return images_[static_cast<std::size_t>(std::clamp(i, 0, POINT_CAPACITY - 1))];
}

int SphereImages::ExistingPointAt(const Position& place) const {
  return figure_.FindPointNear(place, figure_.SnapTolerance());
}

int SphereImages::AddPointWithLabel(const Position& place, short group, int label) {
  return figure_.Points().AddSpacePoint(place, group, label);
}
