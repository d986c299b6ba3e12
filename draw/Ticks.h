#pragma once
// Fitting the tick intervals of the axes and grid to the view, and the angle and radius ranges a polar
// grid needs to cover a view. Pure computation: no device context is touched here.
#include <cstdint>

#include "draw/View.h"
#include "kernel/Point.h"

// The tick settings of a drawing window that the fitting reads and adjusts.
struct TickSettings {
  bool ticks = true;
  int16_t labelFlags = 0;  // bit 0: x labels, bit 1: y labels, bit 2: labels on the picture border
  Point2 interval{1, 1};   // world distance between ticks along x and y
  Point2 origin{0, 0};     // world position of tick index 0 along x and y
  int16_t xDecimals = 1;
  int16_t yDecimals = 1;
  int16_t xLabelFrequency = 1;
  int16_t yLabelFrequency = 1;
  int16_t maxTickCount = 101;
  Real growthFactor = 10;
  Real shrinkFactor = 0.5;
};

// Tick indices covering the view; index i stands for i * interval + origin on its axis.
struct TickIndexRange {
  int32_t xMin = 0;
  int32_t yMax = 0;
  int32_t xMax = 0;
  int32_t yMin = 0;
};

// Grows a too dense interval, shrinks a too sparse one (with ticks on), raises the label decimals until a
// labelled step shows, then computes the index range of the view. Returns false, the range untouched,
// when an index would not fit in 32 bits or an interval is unusable: that paint then skips the grid and
// the ticks. The ticks switch itself is never changed here.
bool FitTickInterval(TickSettings& settings, const WorldRect& view, TickIndexRange& range);

// True, with 0 .. 2 pi, when the centre lies in the closed rectangle. Otherwise the angles of the two
// corners that bound the rectangle as seen from the centre, theta1 the clockwise one; theta2 > theta1.
bool PolarAngleRange(const WorldRect& rect, Point2 centre, Real& theta1, Real& theta2);

// Distance from the centre to the nearest point of the rectangle (0 inside) and to its farthest corner.
void PolarRadiusRange(const WorldRect& rect, Point2 centre, Real& nearest, Real& farthest);
