#pragma once
// The body of a ".ql3" space document, everything after its settings header, and the staging object a read fills.
//
// Layout (little-endian, no padding): the settings shorts (30 int16), the settings flags (30 bytes), the view reals
// (20 extended reals), the position of the measurements dialog (two int32), the animation parameters, the axis
// lengths and the eye (two Point3), 8 reserved bytes, the two macro lists (21 int16 each; the second only when
// flag 16 is 0), the title (60 bytes), a 256-byte field that once held the document's own path (written empty so
// that no local path travels with a file, skipped when read), the point table (Point3), the label records and the
// label-to-point map of points 0..n, the protection block (protection word above 0), the history, traces, free
// texts, measure texts, user functions, pictures, highlighted segments (flag 20 is 0), the graph state (flag 3 is
// 0) and the notebook (flag 21 is 0).
//
// Faces, edges and round surfaces are not stored: the history rebuilds them. A read fills a fresh SpaceDocument;
// every count is checked against its table and against the bytes left, and any damaged block fails the whole read,
// so a window takes a document over only once all of it was read.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/BinaryIo.h"
#include "commands/FigureDocumentFile.h"
#include "draw/TextList.h"
#include "draw/pictures/PictureList.h"
#include "figure/FigureFileLayout.h"
#include "figure/PointRecords.h"
#include "figure/Traces.h"
#include "figure/UserFunctions.h"
#include "kernel/Point.h"
#include "space/SpaceRender.h"

inline constexpr int32_t SPACE_FILE_KIND = 676;
inline constexpr int32_t SPACE_FILE_VERSION = 28;
// Older versions: before 25 the data column width is not stored, before 24 the animation parameters are three
// reals each and one fewer, before 23 the round-surface id counter is not kept.
inline constexpr int32_t SPACE_FILE_COLUMN_WIDTH_VERSION = 25;
inline constexpr int32_t SPACE_FILE_FULL_PARAMETERS_VERSION = 24;
inline constexpr int32_t SPACE_FILE_SURFACE_IDS_VERSION = 23;

// Entries of the settings shorts.
enum SpaceFileShort : int {
  SPACE_SHORT_DECIMALS = FIGURE_SHORT_DECIMALS,
  SPACE_SHORT_MOUSE_TOOL = FIGURE_SHORT_MOUSE_TOOL,
  SPACE_SHORT_GRAIN_SIZE = 2,
  SPACE_SHORT_SLIDER_STEPS = 3,
  SPACE_SHORT_OPAQUE_LABELS = FIGURE_SHORT_OPAQUE_LABELS,
  SPACE_SHORT_DOTTED_LINE_COLOUR = FIGURE_SHORT_DOTTED_LINE_COLOUR,
  SPACE_SHORT_LAST_POINT = 6,
  SPACE_SHORT_DISPLAY_MODE = 7,
  SPACE_SHORT_LABEL_OFFSET = 8,
  SPACE_SHORT_MACRO_FIRST = FIGURE_SHORT_MACRO_FIRST,
  SPACE_SHORT_MACRO_LAST = FIGURE_SHORT_MACRO_LAST,
  SPACE_SHORT_PICTEX_KIND = 11,
  SPACE_SHORT_COLUMN_WIDTH = FIGURE_SHORT_COLUMN_WIDTH,
  SPACE_SHORT_SLIDER_GRADUATION = 14,
  SPACE_SHORT_PARAMETER_COUNT = 15,
  SPACE_SHORT_PROTECTION = 16,
  SPACE_SHORT_NEXT_SURFACE_ID = 17,
};

// Entries of the settings flags.
enum SpaceFileFlag : int {
  SPACE_FLAG_SHOW_UNITS = FIGURE_FLAG_SHOW_UNITS,
  SPACE_FLAG_CONVEXITY = 1,
  SPACE_FLAG_KEEP_LABELS = FIGURE_FLAG_KEEP_LABELS,
  SPACE_FLAG_NO_GRAPH_STATE = 3,
  SPACE_FLAG_AXES = FIGURE_FLAG_AXES,
  SPACE_FLAG_AXIS_LENGTHS_BY_HAND = 5,
  SPACE_FLAG_LABELS_IN_DOTTED_VIEW = 6,
  SPACE_FLAG_COLOURED_DOTTED_LINES = FIGURE_FLAG_COLOURED_DOTTED_LINES,
  SPACE_FLAG_SLIDER_0_SHOWN = 10,  // 10, 11, 12: sliders of parameters 0..2 open
  SPACE_FLAG_TOOL_PALETTE_SHOWN = 13,
  SPACE_FLAG_COPY_PROPERTIES = 14,
  SPACE_FLAG_FILL_IMAGE = 15,
  SPACE_FLAG_NO_SECOND_MACRO_LIST = 16,
  SPACE_FLAG_SLIDER_3_HIDDEN = 17,  // 17, 18, 19: sliders of parameters 3..5 closed (the other sense)
  SPACE_FLAG_NO_HIGHLIGHTS = 20,
  SPACE_FLAG_NO_NOTEBOOK = 21,
  SPACE_FLAG_EDGES = 22,
};

// Entries of the view reals.
enum SpaceFileReal : int {
  SPACE_REAL_VIEW_X = FIGURE_REAL_VIEW_X,
  SPACE_REAL_VIEW_Y = FIGURE_REAL_VIEW_Y,
  SPACE_REAL_HALF_WIDTH = FIGURE_REAL_HALF_WIDTH,
  SPACE_REAL_ANIMATION_SPEED = 3,
  SPACE_REAL_TURN_STEP = 4,
  SPACE_REAL_SCENE_SCALE = 5,
  SPACE_REAL_ZOOM = FIGURE_REAL_ZOOM,
};


struct SpaceFileSettings : FigureSettingsArrays {
  int32_t measureDialogX = 0;
  int32_t measureDialogY = 0;
};

struct SpaceDocument : FigureDocumentBody {
  // The settings of a new document: the fixed entries as the format has them, the rest the window's defaults.
  SpaceDocument();

  SpaceFileSettings settings;
  Point3 axisLengths{0, 0, 0};
  Point3 eye{0, 0, 0};
  // Points 0..n: their positions, label records and, per label code 0..n, the point that bears it (-1: none).
  std::vector<Point3> positions;
  std::vector<PointLabelRecord> labels;
  std::vector<int16_t> labelMap;
  TraceList traces;
  TextList texts;
  TextList measureTexts;
  UserFunctionLibrary functions;
  PictureList pictures;
  std::vector<HighlightSegment> highlights;

  int LastPoint() const { return static_cast<int>(positions.size()) - 1; }
};

// Writes the body. The entries that say which blocks follow (the last point, the parameter count, the flags of
// the optional blocks) are written from what the document holds, so what is written always reads back.
void WriteSpaceDocument(BinWriter& out, const SpaceDocument& document);

// Reads a body of format `version` (1..SPACE_FILE_VERSION) into `document`, which should be fresh except for
// what an older version does not store: the stop-at values of the parameters and the data column width are kept
// from it. False (and the reader failed) for a short or damaged body: a last point outside -1..7877, a parameter
// count outside 0..3, a count the bytes left cannot hold, a number that is no finite real where a position, a
// view or a parameter is read, a setting outside its range (decimals 0..15, display mode 0..4, palette indices
// 0..24, a mouse tool other than none or 120..128), a label record or map entry out of range, or any damaged
// list block.
bool ReadSpaceDocument(BinReader& in, int32_t version, SpaceDocument& document);
