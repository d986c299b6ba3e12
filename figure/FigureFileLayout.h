#pragma once
// What the figure documents (plane, space, sphere) lay out alike after their settings header: a settings block of
// 30 shorts, 30 flags and 20 extended reals, the animation parameters (the stored count plus four records), point
// lists of 21 entries for the macros and traces, a 60-byte title and 8 reserved bytes.
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/Real.h"

inline constexpr int FIGURE_FILE_SHORTS = 30;
inline constexpr int FIGURE_FILE_FLAGS = 30;
inline constexpr int FIGURE_FILE_REALS = 20;
inline constexpr int FIGURE_POINT_LIST_SIZE = 21;
inline constexpr std::size_t FIGURE_TITLE_SIZE = 60;
inline constexpr std::size_t FIGURE_FILE_RESERVED_BYTES = 8;
// The stored parameter count: the records written are this plus four.
inline constexpr int16_t FIGURE_FILE_PARAMETER_COUNT = 3;
// Older versions of every kind: before 25 the data column width is not stored; before 24 the animation parameters
// are three reals each and one fewer.
inline constexpr int32_t FIGURE_FILE_COLUMN_WIDTH_VERSION = 25;
inline constexpr int32_t FIGURE_FILE_FULL_PARAMETERS_VERSION = 24;
// A new document's zoom factor, which the readers also put in place of one too small to zoom; the slider
// calibration of a new document, also the readers' repair of one that cannot move a slider.
inline constexpr Real FIGURE_DEFAULT_ZOOM = 1.01L;
inline constexpr Real FIGURE_SMALLEST_ZOOM = 1e-13L;
inline constexpr int32_t FIGURE_DEFAULT_SLIDER_STEPS = 100;
inline constexpr int32_t FIGURE_DEFAULT_SLIDER_PAGE = 10;
// The fill modes of the plane and spherical documents, as their command ids.
inline constexpr int16_t PLANE_SPHERE_FILL_MODE_FIRST = 901;
inline constexpr int16_t PLANE_SPHERE_FILL_MODE_LAST = 903;

// The settings every document kind (plane, space, sphere) keeps in the same places of its settings block.
enum FigureFileEntry : int {
  // Entries of the shorts.
  FIGURE_SHORT_DECIMALS = 0,
  FIGURE_SHORT_MOUSE_TOOL = 1,
  FIGURE_SHORT_GRAIN_SIZE = 2,
  FIGURE_SHORT_OPAQUE_LABELS = 4,
  FIGURE_SHORT_DOTTED_LINE_COLOUR = 5,
  FIGURE_SHORT_LAST_POINT = 6,
  FIGURE_SHORT_MACRO_FIRST = 9,
  FIGURE_SHORT_MACRO_LAST = 10,
  FIGURE_SHORT_COLUMN_WIDTH = 13,
  // Entries of the flags.
  FIGURE_FLAG_SHOW_UNITS = 0,
  FIGURE_FLAG_KEEP_LABELS = 2,
  FIGURE_FLAG_AXES = 4,
  FIGURE_FLAG_COLOURED_DOTTED_LINES = 8,
  FIGURE_FLAG_SLIDER_0_SHOWN = 10,  // 10, 11, 12: sliders of parameters 0..2 open
  FIGURE_FLAG_TOOL_PALETTE_SHOWN = 13,
  FIGURE_FLAG_COPY_PROPERTIES = 14,
  FIGURE_FLAG_FILL_IMAGE = 15,
  // Entries of the view reals.
  FIGURE_REAL_VIEW_X = 0,
  FIGURE_REAL_VIEW_Y = 1,
  FIGURE_REAL_HALF_WIDTH = 2,
  FIGURE_REAL_ANIMATION_RATE = 3,
  FIGURE_REAL_ZOOM = 6,
};

// The plane (and hyperbolic) and the spherical documents share more of their settings block: the spherical
// block follows the plane's, while the space document keeps other settings in these places.
enum PlaneSphereFileEntry : int {
  // Entries of the shorts.
  PLANE_SPHERE_SHORT_VERTEX_LABELS = 8,
  PLANE_SPHERE_SHORT_FILL_MODE = 24,
  PLANE_SPHERE_SHORT_PICTEX_FORM = 25,
  PLANE_SPHERE_SHORT_PARAMETER_COUNT = 26,
  PLANE_SPHERE_SHORT_PROTECTION = 27,
  PLANE_SPHERE_SHORT_THICKER_PRINT = 28,
  // Entries of the flags.
  PLANE_SPHERE_FLAG_AUTO_EXTEND = 1,
  PLANE_SPHERE_FLAG_GRID_POINTS = 3,
  PLANE_SPHERE_FLAG_TICKS = 5,
  PLANE_SPHERE_FLAG_AXIS_ARROWS = 6,
  PLANE_SPHERE_FLAG_NO_GRAPH_STATE = 7,
  PLANE_SPHERE_FLAG_REVIEW_TRACES = 16,
  PLANE_SPHERE_FLAG_NO_SECOND_MACRO_LIST = 17,
  PLANE_SPHERE_FLAG_SLIDER_3_HIDDEN = 18,  // 18, 19, 20: sliders of parameters 3..5 closed (the other sense)
  PLANE_SPHERE_FLAG_NO_SPECIAL_CHARACTERS = 21,
  PLANE_SPHERE_FLAG_NO_ERASE_ON_REDRAW = 22,
  PLANE_SPHERE_FLAG_CLOCKWISE_ANGLES = 23,
  PLANE_SPHERE_FLAG_NO_NOTEBOOK = 24,
  // Entries of the view reals.
  PLANE_SPHERE_REAL_X_TICK = 4,
  PLANE_SPHERE_REAL_Y_TICK = 5,
  PLANE_SPHERE_REAL_OLD_T_VALUE = 7,
  PLANE_SPHERE_REAL_OLD_T_UPPER = 8,
  PLANE_SPHERE_REAL_SLIDER_STEPS = 9,
  PLANE_SPHERE_REAL_SLIDER_PAGE = 10,
  // The entry of the special characters (the block after the view reals) that holds the axes' pi character.
  PLANE_SPHERE_CHAR_SCALE_PI = 7,
};

// A point list of a document (macro variables, what a macro maps onto, the temporary trace), ended by -1.
using FigurePointList = std::array<int16_t, FIGURE_POINT_LIST_SIZE>;

// Every entry is -1 or a point slot.
bool SoundPointList(const FigurePointList& list);

// A list with no entry: every place -1.
constexpr FigurePointList EmptyPointList() {
  FigurePointList list{};
  list.fill(-1);
  return list;
}
