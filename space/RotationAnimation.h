#pragma once
// The turning of a space figure's solids on the spot: every definition group (a solid, or the points listed by
// a compressed figure) turns about an axis through its own centroid by a small angle per frame, the axes either
// wandering at random or all fixed on one coordinate axis. The figure's points are moved in place while it
// runs and written back from a saved copy at the end, so the figure is exactly as before.
//
// This is the logic only; the space window drives it from its timer and paints each frame.
#include <cstdint>
#include <vector>

#include "base/Real.h"
#include "kernel/Point.h"

class RandomRealSource;
class SpaceFigure;

// The unit vector v moved a step of 0.05 in a random direction (latitude drawn first, then longitude) and made
// unit again.
Point3 RandomUnitStep(const Point3& v, RandomRealSource& random);

class RotationAnimation {
 public:
  // What a key does to a running animation.
  enum class KeyEffect { None, Quit };

  // Takes the figure as it stands: the centroid of each group 0..SolidGroupCounter() (a group without points
  // keeps the origin), every axis on z, a copy of every point; the step angle 0.1, random axes on.
  void Begin(const SpaceFigure& figure);
  // One frame: each group's points turned by the step angle about its axis through its centroid, its axis moved
  // on first when the axes wander. Points of no group (negative) or of a group made later stay where they are.
  void Frame(SpaceFigure& figure, RandomRealSource& random);
  // The key as the animation reads it (capitals): space turns the other way, F and S make the frames faster or
  // slower (the delay between frames, never below 0), R lets the axes wander from where they are, X, Y and Z fix
  // every axis on that coordinate axis, Q ends; other keys do nothing.
  KeyEffect HandleKey(int key, int32_t& delay);
  // Writes the saved points back (as many as the figure still has).
  void Restore(SpaceFigure& figure) const;

  Real StepAngle() const { return angle_; }
  bool RandomAxes() const { return randomAxes_; }
  const Point3& FixedAxis() const { return fixedAxis_; }
  int GroupCount() const { return static_cast<int>(centroids_.size()); }
  const Point3& Centroid(int group) const { return centroids_[static_cast<std::size_t>(group)]; }
  const Point3& Axis(int group) const { return axes_[static_cast<std::size_t>(group)]; }

 private:
  std::vector<Point3> centroids_;
  std::vector<Point3> axes_;
  std::vector<Point3> saved_;
  Real angle_ = 0.1L;
  bool randomAxes_ = true;
  Point3 fixedAxis_{0, 0, 1};
};
