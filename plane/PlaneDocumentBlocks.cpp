#include "plane/PlaneDocumentBlocks.h"

#include <optional>
#include <utility>

#include "figure/ConicNode.h"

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

constexpr std::size_t kOldConicNodeSize = 14;

// An older list B block becomes a block of current nodes: points, colour and kind as stored, the eccentricity
// text "1.0" and its value, a zero link. The current block's reader then checks every node.
bool ReadOldConicsB(BinReader& in, KeptRecordList& list) {
  const int16_t count = in.I16();
  if (!in.Ok() || count < 0 || in.Remaining() / kOldConicNodeSize < static_cast<std::size_t>(count)) {
    in.Fail();
    return false;
  }
  BinWriter converted;
  converted.I16(count);
  for (int16_t i = 0; i < count; ++i) {
    for (int field = 0; field < 5; ++field) converted.I16(in.I16());
    in.Skip(4);
    converted.FixedText("1.0", CONIC_NODE_TEXT_SIZE);
    converted.Real80(1.0L);
    converted.I32(0);
  }
  if (!in.Ok()) return false;
  BinReader block(converted.Data());
  if (list.Read(block)) return true;
  in.Fail();
  return false;
}

bool ReadRun(BinReader& in, bool oldConicsB, PlaneFigureLists& lists) {
  constexpr bool kMarkVisible = true;
  if (!ReadTextList(in, kMarkVisible, lists.texts)) return false;
  if (!ReadTraces(in, lists.traces)) return false;
  if (!ReadFillList(in, lists.fills)) return false;
  if (!lists.kept.marks.Read(in)) return false;
  if (oldConicsB ? !ReadOldConicsB(in, lists.kept.conicsB) : !lists.kept.conicsB.Read(in)) return false;
  if (!ReadTextList(in, !kMarkVisible, lists.measureTexts)) return false;
  if (!lists.functions.Read(in)) return false;
  std::optional<PictureList> pictures = ReadPictures(in);
  if (!pictures) return false;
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
  if (ReadRun(in, false, lists) && lists.kept.conicsC.Read(in) && lists.kept.conicsA.Read(in) && in.Ok()) {
    return true;
  }
  in.Fail();
  return false;
}
