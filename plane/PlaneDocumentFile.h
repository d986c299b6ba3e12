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

// The plane document's own entries of the settings shorts; the others are the ones every kind keeps alike
// (figure/FigureFileLayout.h).
inline constexpr int PLANE_SHORT_BILLIARD_MARK = 3;
inline constexpr int PLANE_SHORT_WINDOW_VALUE = 7;
inline constexpr int PLANE_SHORT_AXES_KIND = 11;
inline constexpr int PLANE_SHORT_TICK_LENGTH = 12;
inline constexpr int PLANE_SHORT_GRID_BITS = 14;
inline constexpr int PLANE_SHORT_BILLIARD_MARK_AGAIN = 15;
inline constexpr int PLANE_SHORT_SCALE_BITS = 16;
inline constexpr int PLANE_SHORT_X_SCALE_DECIMALS = 17;
inline constexpr int PLANE_SHORT_Y_SCALE_DECIMALS = 18;
inline constexpr int PLANE_SHORT_X_LABEL_FREQUENCY = 19;
inline constexpr int PLANE_SHORT_Y_LABEL_FREQUENCY = 20;
inline constexpr int PLANE_SHORT_BILLIARD_START = 21;
inline constexpr int PLANE_SHORT_BILLIARD_SECOND = 22;
inline constexpr int PLANE_SHORT_BILLIARD_BOUNCES = 23;

// The plane document's own entries of the settings flags.
inline constexpr int PLANE_FLAG_NEGATIVE_ANGLES = 9;
inline constexpr int PLANE_FLAG_NO_CONICS_C = 25;
inline constexpr int PLANE_FLAG_OLD_CONICS_B = 26;
inline constexpr int PLANE_FLAG_NO_BACKGROUND_PICTURE = 27;
inline constexpr int PLANE_FLAG_HOLLOW_ARROWHEADS = 28;
inline constexpr int PLANE_FLAG_NO_CONICS_A = 29;

// Entries of the special characters (the pi character of the axes is PLANE_SPHERE_CHAR_SCALE_PI).
inline constexpr int PLANE_CHAR_DEGREE = 0;
inline constexpr int PLANE_CHAR_PI = 1;
inline constexpr int PLANE_CHAR_SQUARE = 2;
inline constexpr int PLANE_CHAR_ROOT = 3;
inline constexpr int PLANE_CHAR_GOLDEN = 4;
inline constexpr int PLANE_CHAR_MEASURE_5 = 5;
inline constexpr int PLANE_CHAR_MEASURE_6 = 6;

inline constexpr std::size_t PLANE_PICTURE_NAME_SIZE = 256;
// What marks a shown billiard path, in both of its shorts.
inline constexpr int16_t PLANE_BILLIARD_SHOWN = 137;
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
  static constexpr int kProtectionShort = PLANE_SPHERE_SHORT_PROTECTION;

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
