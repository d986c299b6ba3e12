#pragma once
// The body of a ".ql2" plane or ".qlh" hyperbolic document, everything after its settings header, and the staging
// object a read fills.
//
// Layout (little-endian, no padding): the settings shorts (30 int16), the settings flags (30 bytes), the view
// reals (20 extended reals), the special characters (30 int16; only when flag 21 is 0), the position of the
// measurements dialog (two int32), the four mark sizes (int16), 8 reserved bytes, the animation parameters (count
// in short 26, plus four records of four reals; before version 24 one record fewer of three reals), the temporary
// trace points and the two macro lists (21 int16 each, ended by -1; the second macro list only when flag 17 is
// 0), the title (60 bytes), the background picture's name (256 bytes), the point positions, label records and
// definitions of points 0..n (n in short 6), the protection block (short 27 above 0), the history, the free
// texts, traces, fills, marks, conic list B, measure texts, user functions, pictures, the graph state (flag 7 is
// 0), the notebook (flag 24 is 0), conic list C (flag 25 is 0) and conic list A (flag 29 is 0).
//
// A read fills a fresh PlaneDocument: every count is checked against its table and against the bytes left, and
// any damaged block fails the whole read, so a window takes a document over only once all of it was read.
#include <array>
#include <cstdint>
#include <string>

#include "base/BinaryIo.h"
#include "commands/FigureDocumentFile.h"
#include "figure/FigureFileLayout.h"
#include "plane/PlaneDocumentBlocks.h"
#include "plane/PlanePointBlocks.h"

inline constexpr int32_t PLANE_FILE_KIND = 625;
inline constexpr int32_t HYPERBOLIC_FILE_KIND = 441;
inline constexpr int32_t VORONOI_FILE_KIND = 1936;
inline constexpr int32_t PLANE_FILE_VERSION = 28;
// Older versions: before 25 the data column width is not stored; up to 23 the animation parameters are three
// reals each and one fewer, the last one's value and upper bound standing in the view reals.
inline constexpr int32_t PLANE_FILE_COLUMN_WIDTH_VERSION = 25;
inline constexpr int32_t PLANE_FILE_FULL_PARAMETERS_VERSION = 24;

// Entries of the settings shorts.
enum PlaneFileShort : int {
  PLANE_SHORT_DECIMALS = FIGURE_SHORT_DECIMALS,
  PLANE_SHORT_MOUSE_TOOL = FIGURE_SHORT_MOUSE_TOOL,
  PLANE_SHORT_GRAIN_SIZE = 2,
  PLANE_SHORT_BILLIARD_MARK = 3,
  PLANE_SHORT_OPAQUE_LABELS = FIGURE_SHORT_OPAQUE_LABELS,
  PLANE_SHORT_DOTTED_LINE_COLOUR = FIGURE_SHORT_DOTTED_LINE_COLOUR,
  PLANE_SHORT_LAST_POINT = 6,
  PLANE_SHORT_WINDOW_VALUE = 7,
  PLANE_SHORT_VERTEX_LABELS = 8,
  PLANE_SHORT_MACRO_FIRST = FIGURE_SHORT_MACRO_FIRST,
  PLANE_SHORT_MACRO_LAST = FIGURE_SHORT_MACRO_LAST,
  PLANE_SHORT_AXES_KIND = 11,
  PLANE_SHORT_TICK_LENGTH = 12,
  PLANE_SHORT_COLUMN_WIDTH = FIGURE_SHORT_COLUMN_WIDTH,
  PLANE_SHORT_GRID_BITS = 14,
  PLANE_SHORT_BILLIARD_MARK_AGAIN = 15,
  PLANE_SHORT_SCALE_BITS = 16,
  PLANE_SHORT_X_SCALE_DECIMALS = 17,
  PLANE_SHORT_Y_SCALE_DECIMALS = 18,
  PLANE_SHORT_X_LABEL_FREQUENCY = 19,
  PLANE_SHORT_Y_LABEL_FREQUENCY = 20,
  PLANE_SHORT_BILLIARD_START = 21,
  PLANE_SHORT_BILLIARD_SECOND = 22,
  PLANE_SHORT_BILLIARD_BOUNCES = 23,
  PLANE_SHORT_FILL_MODE = 24,
  PLANE_SHORT_PICTEX_FORM = 25,
  PLANE_SHORT_PARAMETER_COUNT = 26,
  PLANE_SHORT_PROTECTION = 27,
  PLANE_SHORT_THICKER_PRINT = 28,
};

// Entries of the settings flags.
enum PlaneFileFlag : int {
  PLANE_FLAG_SHOW_UNITS = FIGURE_FLAG_SHOW_UNITS,
  PLANE_FLAG_AUTO_EXTEND = 1,
  PLANE_FLAG_KEEP_LABELS = FIGURE_FLAG_KEEP_LABELS,
  PLANE_FLAG_GRID_POINTS = 3,
  PLANE_FLAG_AXES = FIGURE_FLAG_AXES,
  PLANE_FLAG_TICKS = 5,
  PLANE_FLAG_AXIS_ARROWS = 6,
  PLANE_FLAG_NO_GRAPH_STATE = 7,
  PLANE_FLAG_COLOURED_DOTTED_LINES = FIGURE_FLAG_COLOURED_DOTTED_LINES,
  PLANE_FLAG_NEGATIVE_ANGLES = 9,
  PLANE_FLAG_SLIDER_0_SHOWN = 10,  // 10, 11, 12: sliders of parameters 0..2 open
  PLANE_FLAG_TOOL_PALETTE_SHOWN = 13,
  PLANE_FLAG_COPY_PROPERTIES = 14,
  PLANE_FLAG_FILL_IMAGE = 15,
  PLANE_FLAG_REVIEW_TRACES = 16,
  PLANE_FLAG_NO_SECOND_MACRO_LIST = 17,
  PLANE_FLAG_SLIDER_3_HIDDEN = 18,  // 18, 19, 20: sliders of parameters 3..5 closed (the other sense)
  PLANE_FLAG_NO_SPECIAL_CHARACTERS = 21,
  PLANE_FLAG_NO_ERASE_ON_REDRAW = 22,
  PLANE_FLAG_CLOCKWISE_ANGLES = 23,
  PLANE_FLAG_NO_NOTEBOOK = 24,
  PLANE_FLAG_NO_CONICS_C = 25,
  PLANE_FLAG_OLD_CONICS_B = 26,
  PLANE_FLAG_NO_BACKGROUND_PICTURE = 27,
  PLANE_FLAG_HOLLOW_ARROWHEADS = 28,
  PLANE_FLAG_NO_CONICS_A = 29,
};

// Entries of the view reals.
enum PlaneFileReal : int {
  PLANE_REAL_VIEW_X = FIGURE_REAL_VIEW_X,
  PLANE_REAL_VIEW_Y = FIGURE_REAL_VIEW_Y,
  PLANE_REAL_HALF_WIDTH = FIGURE_REAL_HALF_WIDTH,
  PLANE_REAL_ANIMATION_RATE = 3,
  PLANE_REAL_X_TICK = 4,
  PLANE_REAL_Y_TICK = 5,
  PLANE_REAL_ZOOM = FIGURE_REAL_ZOOM,
  PLANE_REAL_OLD_T_VALUE = 7,
  PLANE_REAL_OLD_T_UPPER = 8,
  PLANE_REAL_SLIDER_STEPS = 9,
  PLANE_REAL_SLIDER_PAGE = 10,
};

// Entries of the special characters.
enum PlaneFileCharacter : int {
  PLANE_CHAR_DEGREE = 0,
  PLANE_CHAR_PI = 1,
  PLANE_CHAR_SQUARE = 2,
  PLANE_CHAR_ROOT = 3,
  PLANE_CHAR_GOLDEN = 4,
  PLANE_CHAR_MEASURE_5 = 5,
  PLANE_CHAR_MEASURE_6 = 6,
  PLANE_CHAR_SCALE_PI = 7,
};

inline constexpr std::size_t PLANE_PICTURE_NAME_SIZE = 256;
// The fill modes, as their command ids.
inline constexpr int16_t PLANE_FILL_MODE_FIRST = 901;
inline constexpr int16_t PLANE_FILL_MODE_LAST = 903;
// What marks a shown billiard path, in both of its shorts.
inline constexpr int16_t PLANE_BILLIARD_SHOWN = 137;
// The reader's repairs: a zoom factor too small to zoom, slider steps or a page step too small (or too large) to
// move by.
inline constexpr Real PLANE_DEFAULT_ZOOM = 1.01L;
inline constexpr int32_t PLANE_DEFAULT_SLIDER_STEPS = 100;
inline constexpr int32_t PLANE_DEFAULT_SLIDER_PAGE = 10;
// The most steps the calibration of the sliders takes (an int32), so that every calibration comes back as it was.
inline constexpr Real PLANE_MOST_SLIDER_STEPS = 2147483647;

struct PlaneFileSettings : FigureSettingsArrays {
  FigureFileShorts characters{};
  int32_t measureDialogX = -1;
  int32_t measureDialogY = 0;
  std::array<int16_t, 4> markSizes{};
};

struct PlaneDocument : FigureDocumentBody {
  // The settings of a new document: the fixed entries as the format has them, the rest the window's defaults.
  PlaneDocument();

  PlaneFileSettings settings;
  FigurePointList temporaryTrace = EmptyPointList();
  // The background picture's name as stored (flag 27 says whether there is one).
  std::string pictureName;
  PlanePointTables points;
  PlaneFigureLists lists;

  int LastPoint() const { return static_cast<int>(points.positions.size()) - 1; }
  bool HasBackgroundPicture() const { return settings.flags[PLANE_FLAG_NO_BACKGROUND_PICTURE] == 0; }
};

// The screen the reader checks the measurements dialog's position against.
struct PlaneReadScreen {
  int32_t width = 1024;
  int32_t height = 768;
};

// Writes the body. The entries that say which blocks follow (the last point, the parameter count, the flags of
// the optional blocks) are written from what the document holds, so what is written always reads back.
void WritePlaneDocument(BinWriter& out, const PlaneDocument& document);

// Reads a body of format `version` (1..PLANE_FILE_VERSION) into `document`, which should be fresh except for what
// an older version does not store: the stop-at values of the parameters and the data column width are kept from
// it. Repairs as it reads: label frequencies become 1, opaque labels 0 or 1, a fill mode below 901 becomes 901, a
// zoom factor below 1e-13 becomes 1.01, slider steps below 3 or a page step below 2 (or either beyond a million)
// become 100 and 10, a measurements dialog not wholly on `screen` becomes unplaced (x -1).
// False (and the reader failed) for a short or damaged body: a last point outside -1..7877, a parameter count
// outside 0..3, a count the bytes left cannot hold, a view, parameter or position that is no finite number, a
// half width not above 0, a setting outside its range (decimals 0..15, palette index 0..24, mouse tool none or
// 120..128, fill mode above 903), a point list entry outside -1..7877, conic list B in its old form, or any damaged
// list block.
bool ReadPlaneDocument(BinReader& in, int32_t version, const PlaneReadScreen& screen, PlaneDocument& document);
