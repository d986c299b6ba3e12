#pragma once
// The pixels of one row that lie inside a polygon of integer vertices, found edge by edge instead of pixel by
// pixel: exactly the pixels (x, y) for which PointInIntPolygon answers true. That test counts the edges that pass
// below the pixel in its column (an edge owns the columns left.x < x <= right.x); here each edge gives the one
// stretch of the row where it counts, and the pixels inside are those an odd number of stretches cover.
#include <cstdint>

#include "kernel/PolygonTests2.h"

struct RowSpan {
  int32_t from = 0;  // first pixel inside
  int32_t to = -1;   // last pixel inside
};

inline constexpr int kRowSpanMaxVertices = 64;

// The stretches of row y inside the polygon of `count` vertices, left to right, into `spans` (room for `count`
// of them: there are never more); returns how many. Fewer than 3 vertices, or more than kRowSpanMaxVertices,
// have none.
int PolygonRowSpans(const IntPoint2* vertices, int count, int32_t y, RowSpan* spans);
