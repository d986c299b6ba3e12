#pragma once
// Marks on segments and angles: equal-length ticks and arrows on segments, angle arcs, right-angle squares,
// vectors and oriented arcs. They are no construction steps: the figure keeps them in a list that refers to points
// by number, newest first, and draws them from the points' current places. A mark is a 14-byte record (kept as the
// file holds it, link bytes included, so a save writes it back unchanged).
#include <cstdint>
#include <string>

#include "base/Real.h"

class PointTables;

enum MarkKind : short {
  MARK_TICK = 1,          // equal-length ticks on segment AB
  MARK_ARROW = 2,         // arrowheads along segment AB
  MARK_ANGLE_ARC = 3,     // arcs of the angle ABC at B
  MARK_RIGHT_ANGLE = 4,   // the square of a right angle ABC at B
  MARK_VECTOR = 5,        // the vector from A to B
  MARK_ORIENTED_ARC = 6,  // angle arcs with an arrowhead at their end
};
inline constexpr int MARK_KIND_COUNT = 6;
inline constexpr int MARK_MOST_COUNT = 6;
inline constexpr int MARK_MOST_SIZE_STEP = 20;

struct Mark {
  short a = -1;
  short b = -1;      // the vertex of the angle kinds
  short third = -1;  // the angle kinds: point C; the others: the segment joining A and B (-1 when none)
  short kind = MARK_TICK;
  short sizeStep = 0;  // 0..20: the mark is (10 + step) / 10 times its kind's size
  short count = 1;     // 1..6
  short colour = 0;    // palette index
  uint32_t link = 0;   // the record's link bytes

  bool NamesThirdPoint() const {
    return kind == MARK_ANGLE_ARC || kind == MARK_RIGHT_ANGLE || kind == MARK_ORIENTED_ARC;
  }
  Real RelativeSize() const { return static_cast<Real>(10 + sizeStep) / 10; }
};

inline constexpr int MARK_RECORD_SIZE = 14;

Mark DecodeMark(const uint8_t* record);
void EncodeMark(const Mark& mark, uint8_t* record);

// The mark's line in the marks dialog: the kind's name, "(n)" for more than one, "u" and the labels of its points,
// "(mult f)" for a larger size.
std::string DescribeMark(const Mark& mark, const PointTables& points);

// The sizes of the marks in thousandths of the screen's width (tick, arc radius, right-angle square, arrowhead),
// and the world lengths they come to at the view's scale.
struct MarkSizes {
  short settings[4] = {11, 30, 10, 11};
  Real tick = 0;
  Real arcRadius = 0;
  Real rightAngle = 0;
  Real arrow = 0;

  // world size = screen width x 0.001 x world units per pixel x setting; the tick is then halved (it reaches
  // that far to either side of its segment).
  void Update(int screenWidthPixels, Real unitsPerPixel);
};
