#pragma once
// The picture of a Penrose patch, drawn in world coordinates to any canvas: the tile fills, the two decorating arcs
// of every tile, the Ammann bars of the shown families and the tile edges, in that order. The same calls draw the
// screen's tiling layer, a printer page and the SVG and PiCTeX exports; the fills have no PiCTeX form.
#include <functional>
#include <utility>

#include "draw/Canvas.h"
#include "special/penrose/PenroseFile.h"
#include "special/penrose/PenroseTiling.h"

// The pens and brushes of the output being drawn, resolved by the window.
struct PenrosePaintStyle {
  CanvasPen edges;
  CanvasPen firstCurve;
  CanvasPen secondCurve;
  CanvasPen bars;  // solid or dotted as the bar style says
  // The brush of a tile filled with palette colour `colour` in the display's colour scheme.
  std::function<CanvasBrush(int16_t colour)> tileBrush;
};

class PenrosePainter {
 public:
  PenrosePainter(const PenroseTiling& tiling, const PenroseDisplay& display, const PenrosePaintStyle& style)
      : tiling_(tiling), display_(display), style_(style) {}

  // Fills, curves, bars and edges. True when the stop poll ended the drawing part way.
  bool PaintTiling(Canvas& canvas) const;

  // Asked before each tile, edge and bar of the drawing: true ends it there (a long output the user stops). None:
  // the whole patch is drawn.
  void SetStopPoll(std::function<bool()> stop) { stop_ = std::move(stop); }

  // Unless the tiles are hidden: every tile filled with its brush (a device and SVG only).
  void DrawTileFills(Canvas& canvas) const;
  // With the curves shown: the first arc of every tile with the first pen, the second with the second.
  void DrawTileCurves(Canvas& canvas) const;
  // The bars of every shown family, each a whole line cut to the view less one pixel on every side.
  void DrawAmmannBars(Canvas& canvas) const;
  // Unless the tiles are hidden: every edge of the patch.
  void DrawTileEdges(Canvas& canvas) const;

  // A tile's decorating arc: about a corner, from the point on one of its edges at the radius, through the
  // tile's angle there (counter-clockwise).
  struct TileArc {
    Point2 centre;
    Point2 start;
    Real sweep = 0;  // radians
  };
  // Arc 0 or 1 of tile `tile`.
  TileArc ArcOf(int tile, int which) const;

 private:
  const PenroseTiling& tiling_;
  const PenroseDisplay& display_;
  const PenrosePaintStyle& style_;
  std::function<bool()> stop_;
  mutable bool stopped_ = false;

  // True once the stop poll has said stop; it is not asked again after that.
  bool Stopping() const;
};
