#pragma once
// The two records that a figure keeps for every point slot: how the point was made (PointDefinition) and its
// label with the label's presentation (PointLabelRecord). Both are written into documents (RecordIo.h).
#include "base/Real.h"

// Definition group of a point: 0 free, -1 moving on an object (or an unused slot), otherwise the group number
// shared by the points of one construction.
inline constexpr short GROUP_FREE = 0;
inline constexpr short GROUP_ON_OBJECT = -1;
// First references of a point moving on an equidistant curve or a horocycle: 10000 or 20000 + curve number.
inline constexpr short REFERENCE_EQUIDISTANT_BASE = 10000;
inline constexpr short REFERENCE_HOROCYCLE_BASE = 20000;

struct PointDefinition {
  short group = -1;
  short references[4] = {-1, -1, -1, -1};  // segment, circle and the object's two defining points
  Real parameter = 0;  // position on the object; the first run leaves it in the next free slot for replays

  bool operator==(const PointDefinition&) const = default;
};

inline constexpr short MARKER_KIND_COUNT = 5;  // marker kinds 0..4
inline constexpr short DEFAULT_MARKER_KIND = 2;

struct PointLabelRecord {
  short code = -1;             // LabelCode, -1 for an unused slot
  unsigned char shown = 1;     // label drawn (1) or hidden (0)
  short marker = DEFAULT_MARKER_KIND;
  short boxLeft = 0;           // drawn label box relative to the point's screen position (pixels)
  short boxTop = 0;
  short boxWidth = 0;
  short boxHeight = 0;
  short offsetX = 0;           // the user's offset from the default place (pixels, right positive)
  short offsetY = 0;           // (pixels, down positive)

  bool operator==(const PointLabelRecord&) const = default;
};

// Sets the group and the four references; the position parameter stays as it is.
void InitPointDefinition(PointDefinition& def, short group, short r0, short r1, short r2, short r3);
// Sets the LabelCode, the shown byte and the marker kind.
void InitPointLabelRecord(PointLabelRecord& rec, short code, unsigned char shown, short marker);
