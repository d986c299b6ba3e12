#pragma once
// The thirteen periodic tilings of the Euclidean plane that the classical tessellation window builds: for each its
// seed step (which places the labelled base points of a patch), the patch's coloured tiles, the two strips of
// translated copies that make a large piece of the tiling, and the periods by which the view may be moved without
// showing anything new. Pure data and computation, free of windows.
#include <span>
#include <string_view>
#include <vector>

#include "draw/View.h"
#include "figure/StepCodes.h"
#include "kernel/Point.h"
#include "resources/StringIds.h"

struct TilingFill {
  std::string_view labels;  // the tile's vertices, as labels of the base points
  short vertices;
  short colour;  // palette index
};

// One strip: `copies` translations by the vector from base point `from` to base point `to`.
struct TilingStrip {
  short copies;
  short from;
  short to;
};

struct ClassicalTiling {
  int command;        // the window's command
  StepCode seed;      // STEP_TILING_SEED_*
  unsigned char variant;  // the snub tiling's hand: 1 left, 0 right
  std::span<const TilingFill> fills;
  StringId name;      // the document's name
  TilingStrip first;
  TilingStrip second;
  std::string_view points;  // the base points the first strip copies
};

// The thirteen tilings in the order of the window's menu.
std::span<const ClassicalTiling> ClassicalTilings();
// The tiling of a command, or null.
const ClassicalTiling* TilingOfCommand(int command);

// The slant a tiling is turned by: brought into [-T/2, T/2) by whole turns of the tiling's rotational period T;
// always 0 for the rectangular tiling, whose seed is random.
Real ReduceTilingSlant(StepCode seed, Real slant);

// The translations of the tiling made by the seed, turned by the slant (in the units of the seed's base points).
// The snub tiling's vector comes from its base points (already turned), the rectangular tiling's from its four
// corners; `base` holds the base points in slot order.
std::vector<Point2> TilingPeriods(StepCode seed, Real slant, std::span<const Point2> base);

// The box the copies are known to cover: the bounding box of P0 + 4 t over the periods t.
WorldRect CoveredBox(Point2 first, std::span<const Point2> periods);

// The view moved by periods towards the origin: each period in turn is taken when it brings the centre nearer to
// the origin (taxicab). The picture is periodic, so nothing visible changes.
Point2 RecentredView(Point2 centre, std::span<const Point2> periods);

// Strictly inside the box on all four sides.
bool ViewInsideBox(const WorldRect& view, const WorldRect& box);
