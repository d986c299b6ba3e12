// A PiCTeX picture never holds a number that is not one: each primitive at a point that is no finite number (a
// figure built from a damaged file may hold such a point) is left out, and the same primitive at a finite point is
// written.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "draw/PictexCanvas.h"
#include "platform/headless/RecordingDeviceContext.h"

namespace {

TEST(PictexNonFinite, PrimitivesAtAPointThatIsNoNumberAreLeftOut) {
  constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
  constexpr Real kInf = std::numeric_limits<Real>::infinity();
  const struct {
    const char* name;
    std::function<void(Canvas&, Point2)> draw;
  } primitives[] = {
      {"line", [](Canvas& c, Point2 p) { c.Line({0, 0}, p); }},
      {"polyline start", [](Canvas& c, Point2 p) {
         c.BeginPolyline(p);
         c.PolylineTo({1, 1});
         c.EndPolyline();
       }},
      {"arc", [](Canvas& c, Point2 p) { c.Arc(p, {p.x + 1, p.y}, {p.x, p.y + 1}, 1); }},
      {"arrowhead", [](Canvas& c, Point2 p) { c.Arrowhead(p, {1, 0}, 0.5L, true, 0.5L); }},
      {"disc marker", [](Canvas& c, Point2 p) { c.Marker(p, MarkerShape::BlackDisc, 3); }},
      {"cross marker", [](Canvas& c, Point2 p) { c.Marker(p, MarkerShape::Cross, 3); }},
      {"fill", [](Canvas& c, Point2 p) {
         const Point2 corners[] = {{0, 0}, {1, 0}, p};
         c.FillPolygon(corners, false);
       }},
      {"text", [](Canvas& c, Point2 p) { c.Typeset({"A", p, "[lb]", true}); }},
  };
  for (const auto& primitive : primitives) {
    for (const Point2 bad : {Point2{kNaN, 0}, Point2{0, kNaN}, Point2{kInf, 1}, Point2{1, -kInf}}) {
      SCOPED_TRACE(primitive.name);
      View view;
      view.SetPicture(200, 100);
      view.Recompute();
      RecordingDeviceContext measure;
      PictexWriter writer(view, MeasureFormat{}, PictexSettings{}, 0);
      PictexCanvas canvas(view, writer, measure);
      const std::string before = writer.Text();
      primitive.draw(canvas, bad);
      EXPECT_EQ(writer.Text(), before);
      primitive.draw(canvas, {0.5L, 0.25L});
      EXPECT_NE(writer.Text(), before);
    }
  }
}

}  // namespace
