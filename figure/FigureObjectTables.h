#pragma once
// The object tables of a figure: segments (also rays and lines), circles, equidistant curves, horocycles and
// the polygons that points are placed on. Each table has a fixed capacity and a last index (-1 when empty);
// entries are never removed from the middle: a deleted object stays with alive 0, so object numbers used by
// later steps stay valid. Failed steps reserve dead entries at the end and the undo of a reservation drops
// them again.
#include <cstddef>
#include <vector>

#include "figure/CircleRecord.h"
#include "figure/HyperbolicRecords.h"
#include "figure/SegmentRecord.h"
#include "kernel/Face.h"

inline constexpr int SEGMENT_CAPACITY = 9001;
inline constexpr int CIRCLE_CAPACITY = 1001;
inline constexpr int HYPERCYCLE_CAPACITY = 26;
inline constexpr int HOROCYCLE_CAPACITY = 26;
inline constexpr int POLYGON_CAPACITY = 101;

// A table of records with a capacity and a last index.
template <typename Record>
class ObjectTable {
 public:
  explicit ObjectTable(int capacity) : records_(static_cast<std::size_t>(capacity)) {}
  int Capacity() const { return static_cast<int>(records_.size()); }
  int Last() const { return last_; }
  bool Full() const { return last_ >= Capacity() - 1; }
  bool InTable(int i) const { return i >= 0 && i <= last_; }
  Record& operator[](int i) { return records_[static_cast<std::size_t>(i)]; }
  const Record& operator[](int i) const { return records_[static_cast<std::size_t>(i)]; }
  // A new entry after the last one, reset to a default record; null when the table is full.
  Record* Append() {
    if (Full()) return nullptr;
    ++last_;
    records_[static_cast<std::size_t>(last_)] = Record{};
    return &records_[static_cast<std::size_t>(last_)];
  }
  // Reserves up to n dead entries (fewer when the table fills); returns how many were reserved.
  int Reserve(int n) {
    int done = 0;
    while (done < n && Append()) ++done;
    return done;
  }
  // Drops up to n entries from the end; returns how many were dropped.
  int Drop(int n) {
    int done = 0;
    while (done < n && last_ >= 0) {
      --last_;
      ++done;
    }
    return done;
  }
  void Clear() { last_ = -1; }

 private:
  std::vector<Record> records_;
  int last_ = -1;
};

// A circle of the sphere: its centre in space, its radius vector to its first point, the pole crossed with that
// vector, and its elevation (pi/2 minus its angular radius).
struct SphereCircleFrame {
  Point3 axes[3];
  Real elevation = 0;
};

struct PolygonRecord {
  Face face;
  unsigned char movable = 0;  // 1: the point on it is dragged; 0: placed at a typed position
};

struct FigureObjectTables {
  ObjectTable<SegmentRecord> segments{SEGMENT_CAPACITY};
  std::vector<HyperbolicCurve> segmentCurves = std::vector<HyperbolicCurve>(SEGMENT_CAPACITY);
  ObjectTable<CircleRecord> circles{CIRCLE_CAPACITY};
  std::vector<Real> circleRadii = std::vector<Real>(CIRCLE_CAPACITY, Real{0});
  std::vector<SphereCircleFrame> circleFrames = std::vector<SphereCircleFrame>(CIRCLE_CAPACITY);  // sphere only
  ObjectTable<SegmentRecord> hypercycles{HYPERCYCLE_CAPACITY};
  std::vector<HyperbolicCurve> hypercycleCurves = std::vector<HyperbolicCurve>(HYPERCYCLE_CAPACITY);
  ObjectTable<SegmentRecord> horocycles{HOROCYCLE_CAPACITY};
  std::vector<HyperbolicCurve> horocycleCurves = std::vector<HyperbolicCurve>(HOROCYCLE_CAPACITY);
  ObjectTable<PolygonRecord> polygons{POLYGON_CAPACITY};

  // Empties every table (before a replay).
  void Clear();
};
