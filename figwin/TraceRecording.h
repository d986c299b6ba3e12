#pragma once
// The drawing of a figure's traces as its window keeps it: the walk draws once into a record of world-coordinate
// primitives, each with the pen, brush, forms, raster operation and object tag it was drawn with, and every paint of
// the window's background draws the record again. A locus (mode 1) is kept as its points; the whole-figure modes
// keep what the figure's painting drew at every step.
//
// A record has a budget of memory: once a primitive would not fit, the record is full and keeps nothing more.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "draw/Canvas.h"

class TraceDrawingRecord {
 public:
  static constexpr std::size_t kDefaultBudgetBytes = std::size_t{64} << 20;

  explicit TraceDrawingRecord(std::size_t budgetBytes = kDefaultBudgetBytes) : budget_(budgetBytes) {}

  void Clear();
  bool Empty() const { return ops_.empty(); }
  // Whether a primitive was refused for want of room.
  bool Full() const { return full_; }
  std::size_t Bytes() const { return bytes_; }
  std::size_t Primitives() const { return ops_.size(); }

  // A locus path drawn with `pen`: its first point, then each further one.
  void BeginLocus(const CanvasPen& pen, Point2 first);
  void LocusTo(Point2 next);

  // Draws every kept primitive on `canvas` in its own state; the canvas's state is as before afterwards.
  void Replay(Canvas& canvas) const;

 private:
  friend class TraceRecordingCanvas;

  enum class Kind : uint8_t { Line, Polyline, Arc, Arrowhead, Marker, FillPolygon, FillDisc, Text, Typeset };
  using DrawState = CanvasDrawState;
  // One primitive; its points lie in the shared point list, its texts in the text list.
  struct Op {
    Kind kind = Kind::Line;
    bool flag = false;   // Line: end pixel; Arrowhead: filled; FillPolygon: clip; FillDisc: outline clipped;
                         // Typeset: math
    uint32_t state = 0;  // index into states_
    uint32_t first = 0;  // the primitive's points: points_[first, first + count)
    uint32_t count = 0;
    uint32_t text = 0;   // Text, Typeset: index into texts_
    int32_t i = 0;       // Marker: shape, radius, radius y
    int32_t j = 0;
    int32_t k = 0;
    Real a = 0;          // Arc: sweep; Arrowhead: length; FillDisc: radius
    Real b = 0;          // Arrowhead: width ratio
  };
  struct KeptText {
    CanvasText text;       // everything but the characters
    std::string chars;     // the characters (Text and Typeset)
    std::string position;  // Typeset: the PiCTeX orientation
  };

  static bool SameState(const DrawState& a, const DrawState& b);
  // The index of `state`, added when it differs from the last one kept.
  uint32_t StateIndex(const DrawState& state);
  // Keeps the primitive with its points (and text) unless the budget is spent; false then.
  bool Add(Op op, std::span<const Point2> points, const KeptText* text = nullptr);
  bool Reserve(std::size_t bytes);

  std::size_t budget_;
  std::size_t bytes_ = 0;
  bool full_ = false;
  std::vector<DrawState> states_;
  std::vector<Op> ops_;
  std::vector<Point2> points_;
  std::vector<KeptText> texts_;
  bool locusOpen_ = false;
};

// A canvas of every form that keeps what is drawn on it in a record. Drawing only a device can do (embedded
// pictures) is not kept.
class TraceRecordingCanvas : public Canvas {
 public:
  TraceRecordingCanvas(const View& view, DeviceContext& measure, TraceDrawingRecord& record)
      : Canvas(view, measure, kEveryForm), record_(record) {}

 protected:
  CANVAS_PRIMITIVES_OVERRIDE;
  void DrawText(const CanvasText& text) override;
  void DrawTypeset(const TypesetText& text) override;

 private:
  TraceDrawingRecord::Op NewOp(TraceDrawingRecord::Kind kind);

  TraceDrawingRecord& record_;
  std::vector<Point2> polyline_;
};
