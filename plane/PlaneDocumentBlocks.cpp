/*
 * Writes and reads the lists behind a plane document's history as a fixed sequence of blocks. The
 * readers take the blocks purely by position, so ReadRun must follow WritePlaneListsToPictures
 * call for call. Both public readers leave the BinReader failed when any block is refused.
 */
#include "plane/PlaneDocumentBlocks.h"

#include <optional>
#include <utility>

#include "plane/model/Conics.h"

void WritePlaneListsToPictures(BinWriter& out, const PlaneFigureLists& lists) {
  WriteTextList(out, lists.texts);
  WriteTraces(out, lists.traces);
  WriteFillList(out, lists.fills);
  lists.kept.marks.Write(out);
  lists.kept.conicsB.Write(out);
  WriteTextList(out, lists.measureTexts);
  lists.functions.Write(out);
  WritePictures(out, lists.pictures);
}

void WritePlaneFigureLists(BinWriter& out, const PlaneFigureLists& lists) {
  WritePlaneListsToPictures(out, lists);
  lists.kept.conicsC.Write(out);
  lists.kept.conicsA.Write(out);
}

namespace {

// Stops at the first refused block and leaves the lists before it filled, which is why a failed
// result must be thrown away.
bool ReadRun(BinReader& in, bool oldConicsB, PlaneFigureLists& lists) {
  constexpr bool kMarkVisible = true;
  if (!ReadTextList(in, kMarkVisible, lists.texts)) return false;
  if (!ReadTraces(in, lists.traces)) return false;
  if (!ReadFillList(in, lists.fills)) return false;
  if (!lists.kept.marks.Read(in)) return false;
  if (oldConicsB ? !ReadOlderConicListB(in, lists.kept.conicsB) : !lists.kept.conicsB.Read(in)) return false;
  if (!ReadTextList(in, !kMarkVisible, lists.measureTexts)) return false;
  if (!lists.functions.Read(in)) return false;
  std::optional<PictureList> pictures = ReadPictures(in);
  if (!pictures) return false;
  // The pictures replace the list only after their whole block was read.
  lists.pictures = std::move(*pictures);
  return in.Ok();
}

}  // namespace

bool ReadPlaneListsToPictures(BinReader& in, bool oldConicsB, PlaneFigureLists& lists) {
  if (ReadRun(in, oldConicsB, lists)) return true;
  // Some block readers refuse a block without failing the reader; the document must not be taken either way.
  in.Fail();
  return false;
}

bool ReadPlaneFigureLists(BinReader& in, PlaneFigureLists& lists) {
  // The order of the conditions is the order of the blocks: conic list C may be read only once the
  // first run has succeeded.
  if (ReadRun(in, false, lists) && lists.kept.conicsC.Read(in) && lists.kept.conicsA.Read(in) && in.Ok()) {
    return true;
  }
  in.Fail();
  return false;
}
