/*
 * Draws a Penrose patch in four passes over the tiling's tiles, bars and edges, with display
 * switches deciding which passes do anything. Each pass sets its pens inside a canvas state scope
 * and, apart from the fills, cuts its shapes to the view before drawing. The passes share one stop
 * flag: once the poll has ended the drawing, the remaining passes give up at their first item.
 */
#include "special/PenrosePainter.h"

#include <array>
#include <cmath>

#include "base/Angles.h"
#include "draw/ArcClip.h"
#include "draw/Clipping.h"
#include "special/penrose/PenroseRules.h"

namespace {

const Real kPhi = (1 + std::sqrt(5.0L)) / 2;

struct ArcPlace {
  int corner;  // the arc's centre; it starts on the edge from this corner to the next
  Real radius;
};

// The two arcs of each tile, by mode and kind: a kite's at its tail and tip, a dart's at its notch and nose, a
// rhomb's at c0 and c2.
ArcPlace ArcPlaceOf(int mode, int kind, int which) {
  // With kPhi about 1.618 this is about 0.309, and 1 - shortRadius is about 0.691; the radii are
  // in the same unit as the tile corners.
  const Real shortRadius = (kPhi - 1) / 2;
  // Indexed by mode, then kind, then arc: mode 0, kind 1, arc 0 is centred on corner 1 with radius
  // 2 - 1.618 = 0.382.
  static const std::array<std::array<std::array<ArcPlace, 2>, 2>, 2> kPlaces = {{
      {{{{{0, kPhi - 1}, {2, 1}}}, {{{1, 2 - kPhi}, {3, kPhi - 1}}}}},
      {{{{{0, shortRadius}, {2, 1 - shortRadius}}}, {{{0, shortRadius}, {2, shortRadius}}}}},
  }};
  return kPlaces[static_cast<size_t>(mode)][static_cast<size_t>(kind)][static_cast<size_t>(which)];
}

}  // namespace

bool PenrosePainter::PaintTiling(Canvas& canvas) const {
  // Later passes paint over earlier ones, so the fills come first and the edges stay visible on
  // top.
  DrawTileFills(canvas);
  DrawTileCurves(canvas);
  DrawAmmannBars(canvas);
  DrawTileEdges(canvas);
  return stopped_;
}

bool PenrosePainter::Stopping() const {
  // The answer is latched in a mutable member because drawing is const. Nothing here resets it, so
  // a painter that was stopped stays stopped.
  if (!stopped_ && stop_) stopped_ = stop_();
  return stopped_;
}

void PenrosePainter::DrawTileFills(Canvas& canvas) const {
  if (display_.tilesHidden) return;
  CanvasStateScope state(canvas);
  // PiCTeX draws no fills: it would shade every tile.
  CanvasForms forms(canvas, kDeviceForm | kSvgForm);
  canvas.SetPen(style_.edges);
  const auto& vertices = tiling_.Vertices();
  for (const PlacedTile& tile : tiling_.Tiles()) {
    if (Stopping()) return;
    const std::array<Point2, 4> corners = {vertices[tile.c[0]], vertices[tile.c[1]], vertices[tile.c[2]],
                                           vertices[tile.c[3]]};
    canvas.SetBrush(style_.tileBrush(tile.colour));
    canvas.FillPolygon(corners, true);
  }
}

PenrosePainter::TileArc PenrosePainter::ArcOf(int tile, int which) const {
  const PlacedTile& t = tiling_.Tiles()[static_cast<size_t>(tile)];
  const ArcPlace place = ArcPlaceOf(tiling_.Mode(), t.kind, which);
  const Point2 centre = tiling_.Vertices()[t.c[place.corner]];
  // The remainder closes the ring: the corner after 3 is 0.
  const Point2 next = tiling_.Vertices()[t.c[(place.corner + 1) % 4]];
  const Point2 along = next - centre;
  const Real length = std::hypot(along.x, along.y);
  const int degrees = ShapeOf(tiling_.Mode(), t.kind).angles[static_cast<size_t>(place.corner)];
  // Dividing by the edge's length makes the step a unit vector, so the start lies exactly one
  // radius from the centre, whatever the edge measures.
  return {centre, centre + along * (place.radius / length), degrees * RADIANS_PER_DEGREE};
}

void PenrosePainter::DrawTileCurves(Canvas& canvas) const {
  if (!display_.curves) return;
  CanvasStateScope state(canvas);
  const View& view = canvas.GetView();
  // The arcs are the outer loop so that the pen is set twice in all, not twice for each tile.
  for (int which = 0; which < 2; ++which) {
    canvas.SetPen(which == 0 ? style_.firstCurve : style_.secondCurve);
    for (size_t t = 0; t < tiling_.Tiles().size(); ++t) {
      if (Stopping()) return;
      const TileArc arc = ArcOf(static_cast<int>(t), which);
      const ArcInView cut = CutArcToView(view, arc.centre, arc.start, arc.sweep);
      // A whole arc goes out in one call; otherwise only the pieces inside the view are drawn, and
      // an arc with no pieces draws nothing.
      if (cut.wholeCircleInside) {
        canvas.Arc(arc.centre, cut.start, cut.end, cut.angle);
        continue;
      }
      for (const ArcPiece& piece : cut.pieces) canvas.Arc(arc.centre, piece.start, piece.end, piece.angle);
    }
  }
}

void PenrosePainter::DrawAmmannBars(Canvas& canvas) const {
  bool any = false;
  // A family counts only if it is both shown and has bars, so the canvas state is left alone when
  // there is nothing to draw.
  for (size_t f = 0; f < 5; ++f) any = any || (display_.families[f] && !tiling_.Bars()[f].empty());
  if (!any) return;
  CanvasStateScope state(canvas);
  canvas.SetPen(style_.bars);
  const View& view = canvas.GetView();
  const WorldRect& box = view.Corners();
  const Point2 pixel = view.UnitsPerPixel();
  for (size_t f = 0; f < 5; ++f) {
    if (!display_.families[f]) continue;
    // Family f takes the odd entries 1, 3, 5, 7 and 9 of the unit vectors as the normal of its
    // bars; turning it by a quarter gives their direction.
    const Point2 u = tiling_.Unit()[2 * f + 1];
    const Point2 along{-u.y, u.x};
    for (const Real offset : tiling_.Bars()[f]) {
      if (Stopping()) return;
      // A bar is stored as its distance from the origin along the normal. P and Q merely fix the
      // line, and the last argument has the clipper treat it as endless.
      Point2 P = u * offset;
      Point2 Q = P + along;
      if (ClipSegment(box.xmin + pixel.x, box.xmax - pixel.x, box.ymin + pixel.y, box.ymax - pixel.y, P, Q, true)) {
        canvas.Line(P, Q);
      }
    }
  }
}

void PenrosePainter::DrawTileEdges(Canvas& canvas) const {
  if (display_.tilesHidden) return;
  CanvasStateScope state(canvas);
  canvas.SetPen(style_.edges);
  const View& view = canvas.GetView();
  const auto& vertices = tiling_.Vertices();
  for (const TileEdge& edge : tiling_.Edges()) {
    if (Stopping()) return;
    Point2 P = vertices[edge.start];
    Point2 Q = vertices[edge.end];
    if (ClipSegmentToView(view, P, Q)) canvas.Line(P, Q);
  }
}
