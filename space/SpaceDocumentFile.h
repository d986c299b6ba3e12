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
// Before version 23 the round-surface id counter is not kept.
inline constexpr int32_t SPACE_FILE_SURFACE_IDS_VERSION = 23;

// The space document's own entries of the settings shorts; the others are the ones every kind keeps alike
// (figure/FigureFileLayout.h).
inline constexpr int SPACE_SHORT_SLIDER_STEPS = 3;
inline constexpr int SPACE_SHORT_DISPLAY_MODE = 7;
inline constexpr int SPACE_SHORT_LABEL_OFFSET = 8;
inline constexpr int SPACE_SHORT_PICTEX_KIND = 11;
inline constexpr int SPACE_SHORT_SLIDER_GRADUATION = 14;
inline constexpr int SPACE_SHORT_PARAMETER_COUNT = 15;
inline constexpr int SPACE_SHORT_PROTECTION = 16;
inline constexpr int SPACE_SHORT_NEXT_SURFACE_ID = 17;

// The space document's own entries of the settings flags.
inline constexpr int SPACE_FLAG_CONVEXITY = 1;
inline constexpr int SPACE_FLAG_NO_GRAPH_STATE = 3;
inline constexpr int SPACE_FLAG_AXIS_LENGTHS_BY_HAND = 5;
inline constexpr int SPACE_FLAG_LABELS_IN_DOTTED_VIEW = 6;
inline constexpr int SPACE_FLAG_NO_SECOND_MACRO_LIST = 16;
// 17, 18, 19: sliders of parameters 3..5 closed (the other sense of flags 10..12).
inline constexpr int SPACE_FLAG_SLIDER_3_HIDDEN = 17;
inline constexpr int SPACE_FLAG_NO_HIGHLIGHTS = 20;
inline constexpr int SPACE_FLAG_NO_NOTEBOOK = 21;
inline constexpr int SPACE_FLAG_EDGES = 22;

// The space document's own entries of the view reals.
inline constexpr int SPACE_REAL_TURN_STEP = 4;
inline constexpr int SPACE_REAL_SCENE_SCALE = 5;

struct SpaceFileSettings : FigureSettingsArrays {
  int32_t measureDialogX = 0;
  int32_t measureDialogY = 0;
};

struct SpaceDocument : FigureDocumentBody {
  // The settings of a new document: the fixed entries as the format has them, the rest the window's defaults.
  SpaceDocument();
  static constexpr int kProtectionShort = SPACE_SHORT_PROTECTION;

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
