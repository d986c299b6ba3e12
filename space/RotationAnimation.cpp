/*
 * Turns the points of a space figure in place, a small step per frame, each solid group about an
 * axis through its own centroid. Begin takes the centroids, the starting axes and a copy of the
 * points. Frame then updates the axes and moves the points, while HandleKey only changes the angle
 * and the choice of axes that the next Frame reads. Restore writes the copy back by point number,
 * so Begin has to come first.
 */
#include "space/RotationAnimation.h"

#include <cmath>

#include "base/Angles.h"
#include "base/RandomSource.h"
#include "kernel/Vector3.h"
#include "space/model/ImageCopy.h"
#include "space/model/SpaceFigure.h"

namespace {

constexpr Real kAxisWander = 0.05L;
constexpr Real kFirstStepAngle = 0.1L;

}  // namespace

Point3 RandomUnitStep(const Point3& v, RandomRealSource& random) {
  const Real latitude = random.RandomReal(-HALF_PI, HALF_PI);
  const Real longitude = random.RandomReal(0, 2 * PI);
  const Point3 step{std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                    std::sin(latitude)};
  // From v = (0, 0, 1), latitude 0 and longitude 0 give (0.05, 0, 1), which is then scaled back to
  // length 1.
  Point3 moved = v + step * kAxisWander;
  // A unit v is never undone by a step this short; should v be no unit vector, it stays.
  if (!Normalize3(moved)) return v;
  return moved;
}

void RotationAnimation::Begin(const SpaceFigure& figure) {
  const PointTables& points = figure.Points();
  // The counter is the highest group number: 2 gives the groups 0 to 2, and a negative one still
  // gives group 0.
  const int groups = figure.SolidGroupCounter() < 0 ? 1 : figure.SolidGroupCounter() + 1;
  centroids_.assign(static_cast<std::size_t>(groups), Point3{});
  axes_.assign(static_cast<std::size_t>(groups), Point3{0, 0, 1});
  std::vector<int> counts(static_cast<std::size_t>(groups), 0);
  saved_.clear();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    // Copied before the skip below, so that an entry's index is the point's number, as Restore
    // needs.
    saved_.push_back(figure.Position(i));
    const int g = points.Definition(i).group;
    if (!points.PointExists(i) || g < 0 || g >= groups) continue;
    centroids_[static_cast<std::size_t>(g)] = centroids_[static_cast<std::size_t>(g)] + figure.Position(i);
    ++counts[static_cast<std::size_t>(g)];
  }
  for (std::size_t g = 0; g < centroids_.size(); ++g) {
    if (counts[g] > 0) centroids_[g] = centroids_[g] * (Real{1} / counts[g]);
  }
  angle_ = kFirstStepAngle;
  randomAxes_ = true;
  fixedAxis_ = {0, 0, 1};
}

void RotationAnimation::Frame(SpaceFigure& figure, RandomRealSource& random) {
  const PointTables& points = figure.Points();
  std::vector<AxisRotation3> turns;
  turns.reserve(axes_.size());
  for (Point3& axis : axes_) {
    // A fixed axis overwrites the stored one, so wandering resumed later starts from it.
    axis = randomAxes_ ? RandomUnitStep(axis, random) : fixedAxis_;
    turns.push_back(MakeAxisRotation3(axis, angle_));
  }
  for (int i = 0; i <= points.LastPoint(); ++i) {
    const int g = points.Definition(i).group;
    if (g < 0 || g >= GroupCount()) continue;
    const Point3& c = centroids_[static_cast<std::size_t>(g)];
    // Each frame turns what the last one left; the centroid from Begin stays valid because a turn
    // about it does not move it.
    figure.SetPosition(i, c + ApplyAxisRotation3(turns[static_cast<std::size_t>(g)], figure.Position(i) - c));
  }
}

RotationAnimation::KeyEffect RotationAnimation::HandleKey(int key, int32_t& delay) {
  switch (key) {
    case ' ': angle_ = -angle_; break;
    case 'F':
      if (delay > 0) --delay;
      break;
    case 'S':
      if (delay < INT32_MAX) ++delay;
      break;
    case 'R': randomAxes_ = true; break;
    case 'X': fixedAxis_ = {1, 0, 0}; randomAxes_ = false; break;
    case 'Y': fixedAxis_ = {0, 1, 0}; randomAxes_ = false; break;
    case 'Z': fixedAxis_ = {0, 0, 1}; randomAxes_ = false; break;
    case 'Q': return KeyEffect::Quit;
    default: break;
  }
  return KeyEffect::None;
}

void RotationAnimation::Restore(SpaceFigure& figure) const {
  const int last = figure.Points().LastPoint();
  for (int i = 0; i <= last && i < static_cast<int>(saved_.size()); ++i) {
    figure.SetPosition(i, saved_[static_cast<std::size_t>(i)]);
  }
}
