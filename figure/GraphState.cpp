#include "figure/GraphState.h"

namespace {

constexpr int kUnusedShorts = 4;
constexpr int kUnusedReals = 8;

}  // namespace

void WriteGraphStateFields(BinWriter& out, const GraphState& state) {
  out.I16(state.settingA);
  out.I16(state.settingB);
  out.I16(state.gridColour);
  out.I16(state.markerKind);
  out.I16(state.pairMinusOne[0]);
  out.I16(state.pairMinusOne[1]);
  out.Zeros(kUnusedShorts * 2);
  out.Real80(state.pointMinusOne[0]);
  out.Real80(state.pointMinusOne[1]);
  out.Zeros(kUnusedReals * 10);
  out.I32(state.placement.x);
  out.I32(state.placement.y);
  out.I32(state.placement.width);
  out.I32(state.placement.height);
  out.U8(state.placement.maximized);
  out.U8(state.graphFlag);
  out.U8(state.axesFitted);
  out.I16(state.horizontalText);
  out.I16(state.verticalText);
  for (Real r : state.axisRanges) out.Real80(r);
  for (Real r : state.viewPair1) out.Real80(r);
  for (Real r : state.viewPair2) out.Real80(r);
  out.Real80(state.viewSetting);
  out.Bytes(state.text.data(), state.text.size());
  out.I32(state.setting);
  out.I16(state.backgroundColour);
  out.Real80(state.realSetting);
  out.Bytes(state.fontData.data(), state.fontData.size());
  out.U8(state.hasCurve);
  WriteTraceNode(out, state.curve);
  out.U8(state.hasOwnTexts);
}

bool ReadGraphStateFields(BinReader& in, GraphState& state) {
  if (in.Remaining() < GRAPH_STATE_FIXED_SIZE) {
    in.Fail();
    return false;
  }
  GraphState read;
  read.settingA = in.I16();
  read.settingB = in.I16();
  read.gridColour = in.I16();
  read.markerKind = in.I16();
  read.pairMinusOne[0] = in.I16();
  read.pairMinusOne[1] = in.I16();
  in.Skip(kUnusedShorts * 2);
  read.pointMinusOne[0] = in.Real80();
  read.pointMinusOne[1] = in.Real80();
  in.Skip(kUnusedReals * 10);
  read.placement.x = in.I32();
  read.placement.y = in.I32();
  read.placement.width = in.I32();
  read.placement.height = in.I32();
  read.placement.maximized = in.U8();
  read.graphFlag = in.U8();
  read.axesFitted = in.U8();
  read.horizontalText = in.I16();
  read.verticalText = in.I16();
  for (Real& r : read.axisRanges) r = in.Real80();
  for (Real& r : read.viewPair1) r = in.Real80();
  for (Real& r : read.viewPair2) r = in.Real80();
  read.viewSetting = in.Real80();
  in.Bytes(read.text.data(), read.text.size());
  read.setting = in.I32();
  read.backgroundColour = in.I16();
  read.realSetting = in.Real80();
  in.Bytes(read.fontData.data(), read.fontData.size());
  read.hasCurve = in.U8();
  read.curve = ReadTraceNode(in);
  read.hasOwnTexts = in.U8();
  if (!in.Ok()) return false;
  state = read;
  return true;
}
