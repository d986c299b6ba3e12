#pragma once
// The canvas that resolves a click: the figure is painted through it, and every line, polyline and arc drawn for
// a tagged object (Canvas::SetPickTag) that passes within the tolerance of the click is recorded, with the point of
// it nearest to the click. What a device shows can be hit, and only that: the picker draws the device's forms,
// also with an invisible pen (an object that is there but not shown).
#include <vector>

#include "draw/Canvas.h"

struct PickHit {
  PickTag tag;
  Point2 foot;         // the point of the drawn object nearest to the click
  Real distance = 0;   // from the click, world units
};

class PickerCanvas : public Canvas {
 public:
  // `measure` serves the paint code's text measures; the picker draws nothing.
  PickerCanvas(const View& view, DeviceContext& measure, Point2 click, Real tolerance);

  // One hit per object, in the order the objects were first hit, each with its nearest foot.
  const std::vector<PickHit>& Hits() const { return hits_; }
  // Those of one kind of object.
  std::vector<PickHit> HitsOf(int kind) const;

 protected:
  void DrawLine(Point2 P, Point2 Q, bool endPixel) override;
  void DrawBeginPolyline(Point2 first) override { last_ = first; }
  void DrawPolylineTo(Point2 next) override;
  void DrawEndPolyline() override {}
  void DrawArc(Point2 Z, Point2 S, Point2 E, Real sweep) override;
  void DrawArrowhead(Point2, Point2, Real, bool, Real) override {}
  void DrawMarker(Point2 at, MarkerShape shape, int radius, int radiusY) override;
  void DrawFillPolygon(std::span<const Point2>, bool) override {}
  void DrawFillDisc(Point2, Real, Point2, std::span<const Point2>, bool) override {}

 private:
  void Consider(Point2 foot);

  Point2 click_;
  Real tolerance_;
  Point2 last_;
  std::vector<PickHit> hits_;
};

// The point of the segment PQ nearest to `point`.
Point2 NearestOnSegment(Point2 P, Point2 Q, Point2 point);
// The point of the arc about Z from S through `sweep` radians (counter-clockwise positive) to E nearest to `point`.
Point2 NearestOnArc(Point2 Z, Point2 S, Point2 E, Real sweep, Point2 point);
