#pragma once
// What a figure keeps of its animation graph window between sessions: the graph window's placement, its axis
// ranges and the measure texts chosen as its variables, its curve definition and the settings the graph window
// owns (the figure stores those without looking at them). A figure document holds them as the graph-state block:
// 390 bytes of fixed fields, then the graph's own text list (written beside them by the figure-window layer).
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/BinaryIo.h"
#include "base/Real.h"
#include "base/RecordFields.h"
#include "figure/Traces.h"
#include "base/WindowPlacement.h"

inline constexpr std::size_t GRAPH_STATE_FIXED_SIZE = 390;
inline constexpr std::size_t GRAPH_STATE_TEXT_SIZE = 60;
inline constexpr std::size_t GRAPH_STATE_FONT_DATA_SIZE = 42;  // 40 characters and an int16

struct GraphState {
  int16_t settingA = 15;  // graph-window settings, copied unchanged
  int16_t settingB = 0;
  int16_t gridColour = 0;  // palette index of the graph's grid colour
  int16_t markerKind = 0;  // -1 none, 0 .. 4
  // A pair of graph-window values and a point setting, kept as the file holds them: each minus one (the
  // accessors below give and take the values themselves).
  int16_t pairMinusOne[2] = {-1, -1};
  Real pointMinusOne[2] = {0, 0};
  WindowPlacement placement;
  uint8_t graphFlag = 1;
  uint8_t axesFitted = 1;  // the axis ranges were last fitted to the animation parameters' bounds
  int16_t horizontalText = 0;  // ordinals of the measure texts chosen as the variables
  int16_t verticalText = 1;
  Real axisRanges[4] = {-5, 5, -5, 5};  // x-min, x-max, y-min, y-max
  Real viewPair1[2] = {0, 0};
  Real viewPair2[2] = {5, 5};
  Real viewSetting = 1;
  std::array<uint8_t, GRAPH_STATE_TEXT_SIZE> text{};  // the graph window's text field, byte for byte
  int32_t setting = 0;
  int16_t backgroundColour = 0;
  Real realSetting = 0;
  std::array<uint8_t, GRAPH_STATE_FONT_DATA_SIZE> fontData{};  // font or caption data, byte for byte
  uint8_t hasCurve = 0;  // the graph window had a curve definition of its own
  TraceNode curve;
  uint8_t hasOwnTexts = 0;  // the graph window had text items of its own
};

inline int16_t GraphPairValue(const GraphState& s, int i) { return static_cast<int16_t>(s.pairMinusOne[i] + 1); }
inline void SetGraphPairValue(GraphState& s, int i, int16_t v) { s.pairMinusOne[i] = static_cast<int16_t>(v - 1); }
inline Real GraphPointValue(const GraphState& s, int i) { return s.pointMinusOne[i] + 1; }
inline void SetGraphPointValue(GraphState& s, int i, Real v) { s.pointMinusOne[i] = v - 1; }

// The 390 fixed bytes: the int16 group of 20 bytes and the real group of 100 (entries without a value written as
// zeros), then the remaining fields in file order.
template <typename Fields, RecordOf<GraphState> State>
constexpr void DescribeFields(Fields& io, State& state) {
  io.Field(state.settingA);
  io.Field(state.settingB);
  io.Field(state.gridColour);
  io.Field(state.markerKind);
  io.Field(state.pairMinusOne);
  io.Reserved(4 * 2);  // the rest of the int16 group
  io.Field(state.pointMinusOne);
  io.Reserved(8 * 10);  // the rest of the real group
  io.Field(state.placement);
  io.Field(state.graphFlag);
  io.Field(state.axesFitted);
  io.Field(state.horizontalText);
  io.Field(state.verticalText);
  io.Field(state.axisRanges);
  io.Field(state.viewPair1);
  io.Field(state.viewPair2);
  io.Field(state.viewSetting);
  io.Field(state.text);
  io.Field(state.setting);
  io.Field(state.backgroundColour);
  io.Field(state.realSetting);
  io.Field(state.fontData);
  io.Field(state.hasCurve);
  io.Field(state.curve);
  io.Field(state.hasOwnTexts);
}

void WriteGraphStateFields(BinWriter& out, const GraphState& state);
// Reads the 390 fixed bytes into `state`; false (the reader failed, `state` unchanged) when they are not there.
bool ReadGraphStateFields(BinReader& in, GraphState& state);
