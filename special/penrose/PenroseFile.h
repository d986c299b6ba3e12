#pragma once
// The tiling's own blocks of a ".kit" or ".rho" document, between the settings header and the texts: 20 shorts,
// 20 flag bytes, 10 reals and the tile records. The tiles themselves are not stored: reading replays the records.
#include <array>
#include <cstdint>
#include <vector>

#include "base/BinaryIo.h"
#include "base/Real.h"
#include "special/penrose/PenroseTiling.h"

inline constexpr int16_t kTilingFormatVersion = 1;
inline constexpr int16_t kKitesFileKind = 1945;
inline constexpr int16_t kRhombsFileKind = 1947;

// The mouse tools of the Penrose window (their command ids).
inline constexpr int16_t kPenroseToolAttach = 121;
inline constexpr int16_t kPenroseToolRecolour = 122;
inline constexpr int16_t kPenroseToolTexts = 123;
inline constexpr int16_t kPenroseToolPictures = 124;

struct PenroseDisplay {
  std::array<bool, 5> families{};  // Ammann bar families shown
  bool dottedBars = true;
  bool tilesHidden = false;
  bool forcedTiling = false;
  bool curves = false;
  bool matchingCheck = true;
  int16_t colourScheme = 0;  // 0 fully coloured, 1 grey, 2 white
  friend bool operator==(const PenroseDisplay&, const PenroseDisplay&) = default;
};

struct TilingDocumentBody {
  int16_t decimals = 5;
  int16_t mouseTool = kPenroseToolAttach;
  int16_t startAngle = 0;
  int16_t dottedLineColour = 0;
  int16_t pictexHeader = 0;
  int16_t printThickness = 0;
  PenroseDisplay display;
  Real centreX = 0;
  Real centreY = 0;
  Real halfWidth = 5;
  Real zoom = 0;
  std::vector<TileRecord> records;
  friend bool operator==(const TilingDocumentBody&, const TilingDocumentBody&) = default;
};

void WriteTilingBody(BinWriter& out, const TilingDocumentBody& body);
// False when the blocks are cut short or hold what the window cannot take: a last record index outside
// 0..5999, a mouse tool or colour scheme that does not exist, a record with a side, kind, colour or group flag out
// of range, a start angle outside -359..359, decimals outside 0..15, or a view that is not a finite box.
bool ReadTilingBody(BinReader& in, TilingDocumentBody& body);
