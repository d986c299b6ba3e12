#pragma once
// A canvas for the space renderer's tests: it draws nothing and keeps every primitive asked of it in order, with
// the pen, brush and forms it was asked with, as values the tests can compare with numbers of their own.
#include <string>
#include <vector>

#include "draw/Canvas.h"
#include "platform/headless/RecordingDeviceContext.h"

struct DrawCall {
  enum Kind { Line, Polyline, Fill, Arrowhead, Text, Typeset } kind = Line;
  std::vector<Point2> points;  // a line's two ends, a polyline's or a fill's corners, an arrowhead's tip
  PenSpec pen;
  PenStyle deviceStyle = PenStyle::Solid;
  int deviceWidth = 0;
  ColorRef penColour = 0;
  int16_t brushColour = -1;
  uint8_t forms = kEveryForm;
  std::string text;
};

// The device that measures the log's texts, made before the canvas that refers to it.
struct DrawLogDevice {
  RecordingDeviceContext device;
};

class DrawLog : private DrawLogDevice, public Canvas {
 public:
  explicit DrawLog(const View& view) : Canvas(view, device, kEveryForm) {}
  std::vector<DrawCall> calls;

 protected:
  DrawCall Make(DrawCall::Kind kind) const {
    DrawCall c;
    c.kind = kind;
    c.pen = CurrentState().pen.spec;
    c.deviceStyle = CurrentState().pen.device.style;
    c.deviceWidth = CurrentState().pen.device.width;
    c.penColour = CurrentState().pen.device.color;
    c.brushColour = CurrentState().brush.colour;
    c.forms = CurrentState().forms;
    return c;
  }
  void DrawLine(Point2 P, Point2 Q, bool) override {
    DrawCall c = Make(DrawCall::Line);
    c.points = {P, Q};
    calls.push_back(c);
  }
  void DrawBeginPolyline(Point2 first) override {
    DrawCall c = Make(DrawCall::Polyline);
    c.points = {first};
    calls.push_back(c);
  }
  void DrawPolylineTo(Point2 next) override { calls.back().points.push_back(next); }
  void DrawEndPolyline() override {}
  void DrawArc(Point2, Point2, Point2, Real) override {}
  void DrawArrowhead(Point2 tip, Point2, Real, bool, Real) override {
    DrawCall c = Make(DrawCall::Arrowhead);
    c.points = {tip};
    calls.push_back(c);
  }
  void DrawMarker(Point2, MarkerShape, int, int) override {}
  void DrawFillPolygon(std::span<const Point2> points, bool) override {
    DrawCall c = Make(DrawCall::Fill);
    c.points.assign(points.begin(), points.end());
    calls.push_back(c);
  }
  void DrawFillDisc(Point2, Real, Point2, std::span<const Point2>, bool) override {}
  void DrawText(const CanvasText& text) override {
    DrawCall c = Make(DrawCall::Text);
    c.text = std::string(text.text);
    calls.push_back(c);
  }
  void DrawTypeset(const TypesetText& text) override {
    DrawCall c = Make(DrawCall::Typeset);
    c.text = std::string(text.text);
    c.points = {text.point};
    calls.push_back(c);
  }
};
