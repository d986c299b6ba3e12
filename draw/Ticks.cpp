/*
 * Chooses how densely ticks cover a view and what part of a polar grid the view shows.
 * FitTickInterval settles the intervals first, then the label decimals and the tick indices that
 * depend on them. The two polar functions give the angles and radii that a rectangle spans as seen
 * from a centre.
 */
#include "draw/Ticks.h"

#include <algorithm>
#include <cmath>

#include "kernel/Constants.h"

namespace {

constexpr Real kIndexLimit = 2147483647.0L;

// Grows the interval until at most `maxCount` ticks cross the span; false for an unusable interval.
bool GrowInterval(Real span, int16_t maxCount, Real growthFactor, Real& interval) {
  // A factor of 1 or less, or NaN, would keep the loop below from ending.
  if (!std::isfinite(interval) || interval <= 0 || !(growthFactor > 1)) return false;
  // With a span of 100, at most 20 ticks and a factor of 2, an interval of 1 grows to 2, 4 and 8,
  // where 12.5 intervals fit.
  while (span / interval > maxCount) {
    interval *= growthFactor;
    if (!std::isfinite(interval)) return false;
  }
  return true;
}

void RaiseDecimals(bool labelsOn, int16_t frequency, Real interval, int16_t& decimals) {
  // The step is the smallest difference the decimals can show. For an interval of 0.05 with every
  // tick labelled it goes 1, 0.1, 0.01, so 0 decimals become 2. Decimals are raised up to 4 and
  // never lowered.
  Real step = std::exp(-decimals * LN10);
  while (step > frequency * interval && decimals < 4 && labelsOn) {
    ++decimals;
    step *= 0.1L;
  }
}

bool TickIndex(Real worldValue, Real origin, Real interval, int32_t& index) {
  const Real quotient = (worldValue - origin) / interval;
  // Tested before the cast, which is undefined for values outside the int32 range.
  if (!(std::fabs(quotient) < kIndexLimit)) return false;  // also refuses NaN
  index = static_cast<int32_t>(quotient);                    // truncated toward zero
  return true;
}

}  // namespace

// The intervals and decimals in settings are changed in place, even when false is returned later;
// range is written only on success.
bool FitTickInterval(TickSettings& settings, const WorldRect& view, TickIndexRange& range) {
  const Real width = view.xmax - view.xmin;
  const Real height = view.ymax - view.ymin;
  if (!GrowInterval(width, settings.maxTickCount, settings.growthFactor, settings.interval.x)) return false;
  if (!GrowInterval(height, settings.maxTickCount, settings.growthFactor, settings.interval.y)) return false;
  if (settings.ticks) {
    // An interval wider than the view could leave it without a tick, so it is shrunk, once.
    if (settings.interval.x > width) settings.interval.x *= settings.shrinkFactor;
    if (settings.interval.y > height) settings.interval.y *= settings.shrinkFactor;
  }
  RaiseDecimals((settings.labelFlags & 1) != 0, settings.xLabelFrequency, settings.interval.x,
                settings.xDecimals);
  RaiseDecimals((settings.labelFlags & 2) != 0, settings.yLabelFrequency, settings.interval.y,
                settings.yDecimals);

  TickIndexRange fitted;
  // Truncation makes -2.5 intervals index -2 and 7.3 intervals index 7, so for a view around the
  // origin both end ticks lie inside it.
  if (!TickIndex(view.xmin, settings.origin.x, settings.interval.x, fitted.xMin) ||
      !TickIndex(view.xmax, settings.origin.x, settings.interval.x, fitted.xMax) ||
      !TickIndex(view.ymax, settings.origin.y, settings.interval.y, fitted.yMax) ||
      !TickIndex(view.ymin, settings.origin.y, settings.interval.y, fitted.yMin)) {
    return false;
  }
  range = fitted;
  return true;
}

// True means the centre lies in the rectangle or on its border and the full circle is needed.
// Otherwise the angles belong to the two corners that bound the rectangle as seen from the centre,
// taken counterclockwise.
bool PolarAngleRange(const WorldRect& rect, Point2 centre, Real& theta1, Real& theta2) {
  const bool left = centre.x < rect.xmin;
  const bool right = centre.x > rect.xmax;
  const bool below = centre.y < rect.ymin;
  const bool above = centre.y > rect.ymax;
  if (!left && !right && !below && !above) {
    theta1 = 0;
    theta2 = 2 * PI;
    return true;
  }
  auto angleTo = [&centre](Real x, Real y) { return AngleOfVector(x - centre.x, y - centre.y); };
  const Point2 bottomLeft{rect.xmin, rect.ymin};
  const Point2 bottomRight{rect.xmax, rect.ymin};
  const Point2 topLeft{rect.xmin, rect.ymax};
  const Point2 topRight{rect.xmax, rect.ymax};
  Point2 first;
  Point2 second;
  Real turn = 0;
  if (left) {
    // Diagonally outside, the bounding corners are opposite ones: from the lower left they are
    // bottom right and top left. Straight to the left they are the two corners of the near side.
    first = above ? bottomLeft : below ? bottomRight : bottomLeft;
    second = above ? topRight : topLeft;
  } else if (right) {
    first = above ? topLeft : topRight;
    second = above ? bottomRight : below ? bottomLeft : bottomRight;
    // Seen from straight right, the rectangle straddles the negative x direction, so the second
    // angle gets a full turn.
    if (!above && !below) turn = 2 * PI;
  } else if (below) {
    first = bottomRight;
    second = bottomLeft;
  } else {
    first = topLeft;
    second = topRight;
  }
  theta1 = angleTo(first.x, first.y);
  theta2 = angleTo(second.x, second.y) + turn;
  return false;
}

void PolarRadiusRange(const WorldRect& rect, Point2 centre, Real& nearest, Real& farthest) {
  // The distance to the rectangle along each axis is 0 while the centre lies between its sides, so
  // a centre inside gives nearest 0.
  const Real dx = std::max({rect.xmin - centre.x, Real(0), centre.x - rect.xmax});
  const Real dy = std::max({rect.ymin - centre.y, Real(0), centre.y - rect.ymax});
  nearest = std::sqrt(dx * dx + dy * dy);
  // The farthest point is a corner, found from the farther side on each axis. For x from 3 to 6, y
  // from 4 to 8 and the centre at the origin, nearest is 5 and farthest 10.
  const Real fx = std::max(std::fabs(rect.xmin - centre.x), std::fabs(rect.xmax - centre.x));
  const Real fy = std::max(std::fabs(rect.ymin - centre.y), std::fabs(rect.ymax - centre.y));
  farthest = std::sqrt(fx * fx + fy * fy);
}
