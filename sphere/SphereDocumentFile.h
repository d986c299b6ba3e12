#pragma once
// The body of a ".qls" spherical document, everything after its settings header, and the staging object a read
// fills.
//
// Layout (little-endian, no padding): the settings shorts (30 int16), the settings flags (30 bytes), the view reals
// (20 extended reals), the special characters (30 int16; read only when flag 21 is 0, always written), the
// position of the measurements dialog (two int32), the animation parameters (the count in short 26 plus four
// records of four reals; up to version 23 one record fewer, of three reals), the axis lengths and the eye (two
// Point3), the temporary trace and the two macro lists (21 int16 each, ended by -1; the second macro list read
// only when flag 17 is 0), the title (60 bytes), the unit vectors, label records and definitions of points 0..n
// (n in short 6), the protection block (short 27 above 0), the history, the free texts, traces, fills, measure
// texts, user functions, pictures, the graph state (flag 7 is 0) and the notebook (flag 24 is 0).
//
// A read fills a fresh SphereDocument: every count is checked against its table and against the bytes left, and
// any damaged block fails the whole read, so a window takes a document over only once all of it was read.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/BinaryIo.h"
#include "commands/FigureDocumentFile.h"
#include "figure/FigureFileLayout.h"
#include "figure/PointRecords.h"
#include "kernel/Point.h"

// The spherical document's own entries of the settings flags; the others are the ones every kind keeps alike
// and the ones it shares with the plane document (figure/FigureFileLayout.h).
inline constexpr int SPHERE_FLAG_ANGLES_NOT_NEGATIVE = 9;
inline constexpr int SPHERE_FLAG_FIRST_ONE = 25;  // 25..29 are written 1

struct SphereFileSettings : FigureSettingsArrays {
  FigureFileShorts characters{};
  int32_t measureDialogX = 0;
  int32_t measureDialogY = 0;
};

struct SpherePointTables {
  std::vector<Point3> positions;
  std::vector<PointLabelRecord> labels;
  std::vector<PointDefinition> definitions;
};

struct SphereDocument : FigureDocumentBody, FigureDocumentLists {
  // The settings of a new document: the fixed entries as the format has them, the rest the window's defaults.
  SphereDocument();
  static constexpr int kProtectionShort = PLANE_SPHERE_SHORT_PROTECTION;

  SphereFileSettings settings;
  Point3 axisLengths{1.35L, 1.35L, 1.35L};
  Point3 eye{6, 8, 5};
  FigurePointList temporaryTrace = EmptyPointList();
  SpherePointTables points;

  int LastPoint() const { return static_cast<int>(points.positions.size()) - 1; }
};

// Writes the body. The entries that say which blocks follow (the last point, the parameter count, the flags of
// the optional blocks) are written from what the document holds, so what is written always reads back.
void WriteSphereDocument(BinWriter& out, const SphereDocument& document);

// Reads a body of format `version` (1..28) into `document`, which should be fresh except for what an older version
// does not store: the stop-at values of the parameters and the data column width are kept from it. Repairs as it
// reads: opaque labels 0 or 1, a fill mode below 901 becomes 901, a zoom factor below 1e-13 becomes 1.01, slider
// steps below 3 or a page step below 2 become 100 and 10. False (and the reader failed) for a short or damaged
// body: a last point outside -1..7877, a parameter count outside 0..3, a count the bytes left cannot hold, a view,
// eye, parameter or position that is no finite number, a half width not above 0, a setting outside its range
// (decimals 0..15, palette index 0..24, mouse tool none or 120..128, fill mode above 903), a point list entry
// outside -1..7877, or any damaged list block.
bool ReadSphereDocument(BinReader& in, int32_t version, SphereDocument& document);
