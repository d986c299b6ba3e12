#pragma once
// Carrying a step of one figure's history (the macro figure) over to another figure (the target of a macro
// application): every point it names becomes the target point the mapping gives, every line, circle and curve it
// names becomes the target's object through the images of the points that define it, and every point label
// inside its typed texts becomes the label of the image. Nothing here changes either figure: the lookups read the
// macro figure as it stood before the step and the target as it stands now.
#include <cstddef>
#include <string>
#include <vector>

#include "figure/BaseFigure.h"
#include "figure/PointTables.h"

// A macro names at most this many variables (and as many points they map onto when applied again).
inline constexpr int MACRO_MAX_VARIABLES = 20;
// A user function in a remapped text may grow it to at most this many characters.
inline constexpr int MACRO_TEXT_EXPANSION_LIMIT = 40;

// How one application maps the macro figure onto the target.
struct MacroMapping {
  // Macro point -> target point, -1 where the macro point has no image.
  std::vector<short> points = std::vector<short>(POINT_CAPACITY, -1);
  // Macro round-surface id -> target id (space figures), -1 where none.
  std::vector<short> surfaces;
  // The target's last index minus the macro figure's, for points, segments and circles, taken before the first
  // macro step.
  short pointOffset = 0;
  short segmentOffset = 0;
  short circleOffset = 0;

  // Every image forgotten, the offsets 0.
  void Reset();
  // The image of a macro point, -1 for none (and for a number that is no point slot).
  short Point(int macroPoint) const;
  // The image of a surface id: a positive id through the surface map (-1 when it has none), others as they are.
  short Surface(int id) const;
  // Enters the image of a positive surface id, the map growing to take it.
  void SetSurface(int id, short image);
};

// The typed text of a macro step rewritten for the target: blanks dropped, upper case, subscripts written out,
// user functions of the macro figure expanded (ERR_OUT_OF_RANGE beyond 40 characters); bracketed names stay as
// they are and every point label becomes the label of its image. An empty text stays empty. Returns 0, 1 for a
// label that names no point of the macro figure or a point without an image, or the status of the text pass that
// refused the text.
short RemapExpressionText(const std::string& text, const BaseFigure& macro, const BaseFigure& target,
                          const MacroMapping& map, std::string& out);

// Rewrites a copy of a macro step for the target: its three typed texts (the vector sum's first text is made
// from the labels of its points instead), its three object counts (plus the offsets) and its operands by its
// code. Returns 0, the first status of a text, or 1 when an object it names has no image in the target; the step
// is then only partly rewritten and must not be used.
short RemapStep(ConstructionStep& step, const BaseFigure& macro, const BaseFigure& target, const MacroMapping& map);
