/*
 * Stores and restores the tiling's settings, view and records as blocks of fixed order and width.
 * Writer and reader must stay in step field by field, since nothing in the data names a field. The
 * reserved zeros fill up the blocks, 8 shorts in use plus 12 spare for example, so a new field has
 * to take its room from them. The reader fills a local body, checks it, and hands it over only
 * when all the checks have passed.
 */
#include "special/penrose/PenroseFile.h"

#include <cmath>

#include "base/PaletteSize.h"

namespace {

constexpr int kReservedShorts = 12;
constexpr int kReservedFlags = 10;
constexpr int kReservedReals = 6;
constexpr int kMostDecimals = 15;

// The edge is held only against the table's capacity here; whether it exists yet when the record's
// turn comes is tested by AttachTileToEdge during the replay.
bool SoundRecord(const TileRecord& r) {
  return r.edge >= 0 && r.edge < kPenroseCapacity && (r.side == 0 || r.side == 1) && (r.kind == 0 || r.kind == 1) &&
         r.colour >= 0 && r.colour < kPaletteColorCount && r.group <= 1;
}

}  // namespace

void WriteTilingBody(BinWriter& out, const TilingDocumentBody& body) {
  out.I16(body.decimals);
  out.I16(body.mouseTool);
  // The index of the last record is stored, not the count: one record gives 0. The reader refuses
  // a negative index, so a body needs at least one record to be read back.
  out.I16(static_cast<int16_t>(body.records.size() - 1));
  out.I16(body.startAngle);
  out.I16(body.dottedLineColour);
  out.I16(body.pictexHeader);
  out.I16(body.printThickness);
  out.I16(body.display.colourScheme);
  out.Zeros(2 * kReservedShorts);

  for (bool shown : body.display.families) out.U8(shown ? 1 : 0);
  out.U8(body.display.dottedBars ? 1 : 0);
  out.U8(body.display.tilesHidden ? 1 : 0);
  out.U8(body.display.forcedTiling ? 1 : 0);
  out.U8(body.display.curves ? 1 : 0);
  out.U8(body.display.matchingCheck ? 1 : 0);
  out.Zeros(kReservedFlags);

  out.Real80(body.centreX);
  out.Real80(body.centreY);
  out.Real80(body.halfWidth);
  out.Real80(body.zoom);
  out.Zeros(10 * kReservedReals);

  for (const TileRecord& r : body.records) {
    out.I16(r.edge);
    out.I16(r.side);
    out.I16(r.kind);
    out.I16(r.colour);
    out.U8(r.group);
  }
}

bool ReadTilingBody(BinReader& in, TilingDocumentBody& body) {
  TilingDocumentBody read;
  read.decimals = in.I16();
  read.mouseTool = in.I16();
  const int16_t lastRecord = in.I16();
  read.startAngle = in.I16();
  read.dottedLineColour = in.I16();
  read.pictexHeader = in.I16();
  read.printThickness = in.I16();
  read.display.colourScheme = in.I16();
  in.Skip(2 * kReservedShorts);

  for (bool& shown : read.display.families) shown = in.U8() != 0;
  read.display.dottedBars = in.U8() != 0;
  read.display.tilesHidden = in.U8() != 0;
  read.display.forcedTiling = in.U8() != 0;
  read.display.curves = in.U8() != 0;
  read.display.matchingCheck = in.U8() != 0;
  in.Skip(kReservedFlags);

  read.centreX = in.Real80();
  read.centreY = in.Real80();
  read.halfWidth = in.Real80();
  read.zoom = in.Real80();
  in.Skip(10 * kReservedReals);
  if (!in.Ok()) return false;

  if (lastRecord < 0 || lastRecord >= kPenroseCapacity) return false;
  if (read.mouseTool < kPenroseToolAttach || read.mouseTool > kPenroseToolPictures) return false;
  if (read.display.colourScheme < 0 || read.display.colourScheme > 2) return false;
  if (read.startAngle <= -360 || read.startAngle >= 360) return false;
  if (read.decimals < 0 || read.decimals > kMostDecimals) return false;
  if (read.dottedLineColour < 0 || read.dottedLineColour >= kPaletteColorCount) return false;
  if (!std::isfinite(read.centreX) || !std::isfinite(read.centreY) || !std::isfinite(read.halfWidth) ||
      !(read.halfWidth > 0) || !std::isfinite(read.zoom)) {
    return false;
  }
  // A record takes 9 bytes, four shorts and the group byte, so an index of 2 needs 27 bytes left.
  // Testing this before the resize keeps a cut-off file from allocating records it does not hold.
  if (in.Remaining() < static_cast<size_t>(lastRecord + 1) * 9) return false;
  read.records.resize(static_cast<size_t>(lastRecord) + 1);
  for (TileRecord& r : read.records) {
    r.edge = in.I16();
    r.side = in.I16();
    r.kind = in.I16();
    r.colour = in.I16();
    r.group = in.U8();
    if (!SoundRecord(r)) return false;
  }
  if (!in.Ok()) return false;
  // Until here body is untouched, so after a false return the caller still has its old one.
  body = std::move(read);
  return true;
}
