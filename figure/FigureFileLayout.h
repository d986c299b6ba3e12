#pragma once
// What the plane and space documents lay out alike after their settings header: a settings block of 30 shorts,
// 30 flags and 20 extended reals, the animation parameters (the stored count plus four records), point lists of
// 21 entries for the macros and traces, a 60-byte title and 8 reserved bytes.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int FIGURE_FILE_SHORTS = 30;
inline constexpr int FIGURE_FILE_FLAGS = 30;
inline constexpr int FIGURE_FILE_REALS = 20;
inline constexpr int FIGURE_POINT_LIST_SIZE = 21;
inline constexpr std::size_t FIGURE_TITLE_SIZE = 60;
inline constexpr std::size_t FIGURE_FILE_RESERVED_BYTES = 8;
// The stored parameter count: the records written are this plus four.
inline constexpr int16_t FIGURE_FILE_PARAMETER_COUNT = 3;

// The settings both document kinds keep in the same places of the settings block: shorts, flags and reals.
enum FigureFileShort : int {
  FIGURE_SHORT_DECIMALS = 0,
  FIGURE_SHORT_MOUSE_TOOL = 1,
  FIGURE_SHORT_OPAQUE_LABELS = 4,
  FIGURE_SHORT_DOTTED_LINE_COLOUR = 5,
  FIGURE_SHORT_MACRO_FIRST = 9,
  FIGURE_SHORT_MACRO_LAST = 10,
  FIGURE_SHORT_COLUMN_WIDTH = 13,
};
enum FigureFileFlag : int {
  FIGURE_FLAG_SHOW_UNITS = 0,
  FIGURE_FLAG_KEEP_LABELS = 2,
  FIGURE_FLAG_AXES = 4,
  FIGURE_FLAG_COLOURED_DOTTED_LINES = 8,
};
enum FigureFileReal : int {
  FIGURE_REAL_VIEW_X = 0,
  FIGURE_REAL_VIEW_Y = 1,
  FIGURE_REAL_HALF_WIDTH = 2,
  FIGURE_REAL_ZOOM = 6,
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
