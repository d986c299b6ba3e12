/*
 * Keeps drawing calls as a list of primitives and plays them back on another canvas. The recording
 * canvas turns a call into an op, and Add stores its points and text in lists shared by the whole
 * record if the budget allows. A locus bypasses the recording canvas: BeginLocus adds a polyline
 * of one point and LocusTo lengthens it in place. Replay goes through the ops in the order they
 * were kept. Ops refer to the lists by index, so the lists may only grow at their ends until Clear
 * empties them together.
 */
#include "figwin/TraceRecording.h"

#include <utility>

// The budget stays as it was, and a record that was full takes primitives again.
void TraceDrawingRecord::Clear() {
  bytes_ = 0;
  full_ = false;
  states_.clear();
  ops_.clear();
  points_.clear();
  texts_.clear();
  locusOpen_ = false;
}

bool TraceDrawingRecord::Reserve(std::size_t bytes) {
  // Subtracting avoids an overflow in bytes_ + bytes, and bytes_ never exceeds budget_, so the
  // difference cannot wrap. The first refusal is final: with a budget of 100 and 90 used, a
  // request for 20 fails, and so does a later one for 5. What is kept is thus the start of the
  // drawing, without gaps.
  if (full_ || bytes > budget_ - bytes_) {
    full_ = true;
    return false;
  }
  bytes_ += bytes;
  return true;
}

bool TraceDrawingRecord::SameState(const DrawState& a, const DrawState& b) {
  return a.pen.device == b.pen.device && a.pen.spec == b.pen.spec && a.brush.device == b.brush.device &&
         a.brush.colour == b.brush.colour && a.brush.hatch == b.brush.hatch && a.forms == b.forms &&
         a.rasterOp == b.rasterOp && a.tag == b.tag;
}

uint32_t TraceDrawingRecord::StateIndex(const DrawState& state) {
  // Only the last state is compared, so a run of primitives in one state shares an entry, while
  // states A, B, A take three.
  if (states_.empty() || !SameState(states_.back(), state)) states_.push_back(state);
  return static_cast<uint32_t>(states_.size() - 1);
}

bool TraceDrawingRecord::Add(Op op, std::span<const Point2> points, const KeptText* text) {
  // Each op is charged for a whole state, though neighbours may share one.
  std::size_t bytes = sizeof(Op) + sizeof(DrawState) + points.size() * sizeof(Point2);
  if (text != nullptr) bytes += sizeof(KeptText) + text->chars.size() + text->position.size();
  // Room is reserved before any of the lists below changes, so a refused primitive leaves no stray
  // points or text.
  if (!Reserve(bytes)) return false;
  // An index stays good when the list moves as it grows. With 10 points kept, a primitive of 3
  // gets first 10 and count 3.
  op.first = static_cast<uint32_t>(points_.size());
  op.count = static_cast<uint32_t>(points.size());
  points_.insert(points_.end(), points.begin(), points.end());
  if (text != nullptr) {
    op.text = static_cast<uint32_t>(texts_.size());
    texts_.push_back(*text);
  }
  ops_.push_back(op);
  return true;
}

void TraceDrawingRecord::BeginLocus(const CanvasPen& pen, Point2 first) {
  // Only the pen is set; the rest keeps the defaults of DrawState.
  DrawState state;
  state.pen = pen;
  Op op;
  op.kind = Kind::Polyline;
  op.state = StateIndex(state);
  // When the first point is refused the locus stays closed, and LocusTo ignores the points that
  // follow.
  locusOpen_ = Add(op, std::span<const Point2>(&first, 1));
}

void TraceDrawingRecord::LocusTo(Point2 next) {
  // The open locus is the last primitive, and its points the last ones kept.
  if (!locusOpen_ || ops_.empty()) return;
  // Points are charged one by one. A refusal closes the locus, but the points already kept are
  // still replayed as a shorter path.
  if (!Reserve(sizeof(Point2))) {
    locusOpen_ = false;
    return;
  }
  points_.push_back(next);
  // The count must grow with the list, since the op's points are read as a range. A primitive
  // added in mid-path would take the next points as its own.
  ++ops_.back().count;
}

void TraceDrawingRecord::Replay(Canvas& canvas) const {
  if (ops_.empty()) return;
  CanvasStateScope scope(canvas);
  // Taken once, before any state is applied. Masking with the already narrowed forms would lose
  // bits: with 7 at the start, a state of 1 followed by one of 7 must give 1 and then 7.
  const uint8_t forms = canvas.Forms();
  // One past the last index, so the first op always sets its state.
  std::size_t current = states_.size();
  for (const Op& op : ops_) {
    if (op.state != current) {
      current = op.state;
      const DrawState& state = states_[current];
      canvas.SetPen(state.pen);
      canvas.SetBrush(state.brush);
      canvas.SetForms(static_cast<uint8_t>(forms & state.forms));
      canvas.SetRasterOp(state.rasterOp);
      canvas.SetPickTag(state.tag);
    }
    // Each case reads the points in the order its Draw method stored them, so the two must change
    // together.
    const std::span<const Point2> p(points_.data() + op.first, op.count);
    switch (op.kind) {
      case Kind::Line:
        canvas.Line(p[0], p[1], op.flag);
        break;
      case Kind::Polyline:
        canvas.BeginPolyline(p[0]);
        for (std::size_t n = 1; n < p.size(); ++n) canvas.PolylineTo(p[n]);
        canvas.EndPolyline();
        break;
      case Kind::Arc:
        canvas.Arc(p[0], p[1], p[2], op.a);
        break;
      case Kind::Arrowhead:
        canvas.Arrowhead(p[0], p[1], op.a, op.flag, op.b);
        break;
      case Kind::Marker:
        canvas.Marker(p[0], static_cast<MarkerShape>(op.i), op.j, op.k);
        break;
      case Kind::FillPolygon:
        canvas.FillPolygon(p, op.flag);
        break;
      case Kind::FillDisc:
        canvas.FillDisc(p[0], op.a, p[1], p.subspan(2), op.flag);
        break;
      case Kind::Text: {
        const KeptText& kept = texts_[op.text];
        // The kept text has an empty character field, so a copy is filled from chars just before
        // drawing.
        CanvasText text = kept.text;
        text.text = kept.chars;
        canvas.Text(text);
        break;
      }
      case Kind::Typeset: {
        const KeptText& kept = texts_[op.text];
        canvas.Typeset(TypesetText{kept.chars, p[0], kept.position, op.flag});
        break;
      }
    }
  }
}

TraceDrawingRecord::Op TraceRecordingCanvas::NewOp(TraceDrawingRecord::Kind kind) {
  TraceDrawingRecord::Op op;
  op.kind = kind;
  op.state = record_.StateIndex(CurrentState());
  return op;
}

void TraceRecordingCanvas::DrawLine(Point2 P, Point2 Q, bool endPixel) {
  TraceDrawingRecord::Op op = NewOp(TraceDrawingRecord::Kind::Line);
  op.flag = endPixel;
  const Point2 points[] = {P, Q};
  record_.Add(op, points);
}

void TraceRecordingCanvas::DrawBeginPolyline(Point2 first) {
  // Replaces the points of a polyline that was never ended.
  polyline_.assign(1, first);
}

// Growth stops only once the points exceed the default budget. A record of that size then refuses
// the whole polyline in Add instead of keeping a cut one.
void TraceRecordingCanvas::DrawPolylineTo(Point2 next) {
  // A polyline longer than the record could hold is not kept; its points need not pile up meanwhile.
  if (polyline_.size() * sizeof(Point2) <= TraceDrawingRecord::kDefaultBudgetBytes) polyline_.push_back(next);
}

void TraceRecordingCanvas::DrawEndPolyline() {
  if (polyline_.empty()) return;
  // The whole polyline gets the state in force at its end.
  record_.Add(NewOp(TraceDrawingRecord::Kind::Polyline), polyline_);
  polyline_.clear();
}

void TraceRecordingCanvas::DrawArc(Point2 Z, Point2 S, Point2 E, Real sweep) {
  TraceDrawingRecord::Op op = NewOp(TraceDrawingRecord::Kind::Arc);
  op.a = sweep;
  const Point2 points[] = {Z, S, E};
  record_.Add(op, points);
}

void TraceRecordingCanvas::DrawArrowhead(Point2 tip, Point2 direction, Real length, bool filled, Real widthRatio) {
  TraceDrawingRecord::Op op = NewOp(TraceDrawingRecord::Kind::Arrowhead);
  op.a = length;
  op.b = widthRatio;
  op.flag = filled;
  const Point2 points[] = {tip, direction};
  record_.Add(op, points);
}

void TraceRecordingCanvas::DrawMarker(Point2 at, MarkerShape shape, int radius, int radiusY) {
  TraceDrawingRecord::Op op = NewOp(TraceDrawingRecord::Kind::Marker);
  op.i = static_cast<int32_t>(shape);
  op.j = radius;
  op.k = radiusY;
  record_.Add(op, std::span<const Point2>(&at, 1));
}

void TraceRecordingCanvas::DrawFillPolygon(std::span<const Point2> points, bool clip) {
  TraceDrawingRecord::Op op = NewOp(TraceDrawingRecord::Kind::FillPolygon);
  op.flag = clip;
  record_.Add(op, points);
}

void TraceRecordingCanvas::DrawFillDisc(Point2 Z, Real radius, Point2 start, std::span<const Point2> outline,
                                        bool outlineLeavesView) {
  TraceDrawingRecord::Op op = NewOp(TraceDrawingRecord::Kind::FillDisc);
  op.a = radius;
  op.flag = outlineLeavesView;
  // Centre and start go first, then the outline: an outline of 4 points makes 6, and Replay takes
  // it back from index 2.
  std::vector<Point2> points;
  points.reserve(outline.size() + 2);
  points.push_back(Z);
  points.push_back(start);
  points.insert(points.end(), outline.begin(), outline.end());
  record_.Add(op, points);
}

void TraceRecordingCanvas::DrawText(const CanvasText& text) {
  TraceDrawingRecord::KeptText kept{text, std::string(text.text), {}};
  // The characters are now in chars, so the kept copy need not refer to the caller's.
  kept.text.text = {};
  // No points are stored, because Replay draws from the kept CanvasText alone.
  record_.Add(NewOp(TraceDrawingRecord::Kind::Text), {}, &kept);
}

void TraceRecordingCanvas::DrawTypeset(const TypesetText& text) {
  TraceDrawingRecord::Op op = NewOp(TraceDrawingRecord::Kind::Typeset);
  op.flag = text.math;
  TraceDrawingRecord::KeptText kept{{}, std::string(text.text), std::string(text.position)};
  record_.Add(op, std::span<const Point2>(&text.point, 1), &kept);
}
