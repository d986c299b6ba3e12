// The tiling blocks of the ".kit" and ".rho" documents. A refused body leaves the document it was read for as it
// was; an accepted one replays into a patch within the tables' capacity, is written back, and that body reads
// again and writes the same bytes.
#include "fuzz/support/FuzzSupport.h"
#include "special/penrose/PenroseAtlas.h"
#include "special/penrose/PenroseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int mode = size > 0 ? data[0] & 1 : 0;
  BinReader in(data + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);

  // The document the window holds before the read: the Ace, or a single tile of the rhombs.
  TilingDocumentBody held;
  const AtlasPatch patch = AtlasPatchFor(mode, mode == 0 ? AtlasPatchId::Ace : AtlasPatchId::WideTile);
  held.startAngle = patch.startAngle;
  held.records = AtlasRecords(patch);
  PenroseTiling tiling(mode);
  tiling.LoadRecords(held.startAngle, held.records);
  const TilingDocumentBody before = held;
  const std::vector<PlacedTile> tilesBefore = tiling.Tiles();

  TilingDocumentBody read = held;
  if (!ReadTilingBody(in, read)) {
    Require(read == before, "a refused body leaves the document as it was");
    Require(tiling.Tiles() == tilesBefore, "a refused body leaves the patch as it was");
    return 0;
  }
  Require(!read.records.empty() && read.records.size() <= static_cast<size_t>(kPenroseCapacity),
          "an accepted body holds 1 to 6000 records");
  tiling.LoadRecords(read.startAngle, read.records);
  Require(tiling.Tiles().size() <= read.records.size(), "each record attaches at most one tile");
  Require(tiling.Vertices().size() <= static_cast<size_t>(kPenroseCapacity) &&
              tiling.Edges().size() <= static_cast<size_t>(kPenroseCapacity),
          "the replay stays within the tables");
  for (const PlacedTile& tile : tiling.Tiles()) {
    for (int16_t v : tile.c) Require(v >= 0 && static_cast<size_t>(v) < tiling.Vertices().size(), "corners exist");
  }

  BinWriter out;
  WriteTilingBody(out, read);
  BinReader again(out.Data());
  TilingDocumentBody reread;
  Require(ReadTilingBody(again, reread), "a written body is read again");
  Require(again.Remaining() == 0, "the body is read to its end");
  Require(reread == read, "the same body reads back");
  BinWriter second;
  WriteTilingBody(second, reread);
  Require(second.Data() == out.Data(), "the second write gives the same bytes");
  return 0;
}
