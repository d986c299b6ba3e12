#include "commands/FigureDocumentFile.h"

#include <cmath>

#include "base/PaletteSize.h"
#include "docwin/NumberFormat.h"
#include "docwin/TNoteWin.h"
#include "figure/PointTables.h"
#include "figure/RecordLayouts.h"

namespace {

// Every kind keeps the last point's index in short 6.
constexpr std::size_t kLastPointShort = 6;
constexpr int16_t kFirstMouseTool = 120;
constexpr int16_t kLastMouseTool = 128;
constexpr int32_t kDefaultSliderSteps = 100;
constexpr int32_t kDefaultSliderPage = 10;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

bool SoundSharedShorts(const FigureFileShorts& shorts, int countShort) {
  const int16_t tool = shorts[FIGURE_SHORT_MOUSE_TOOL];
  return InRange(shorts[FIGURE_SHORT_DECIMALS], 0, kMostDecimals) &&
         (tool == 0 || InRange(tool, kFirstMouseTool, kLastMouseTool)) &&
         InRange(shorts[FIGURE_SHORT_DOTTED_LINE_COLOUR], 0, kPaletteColorCount - 1) &&
         InRange(shorts[kLastPointShort], -1, LAST_POINT_SLOT) &&
         InRange(shorts[static_cast<std::size_t>(countShort)], 0, ANIMATION_PARAMETER_COUNT - 4);
}

bool SoundViewReals(const FigureFileReals& reals, int first, int last) {
  for (int k = first; k <= last; ++k) {
    if (!std::isfinite(reals[static_cast<std::size_t>(k)])) return false;
  }
  return reals[FIGURE_REAL_HALF_WIDTH] > 0;
}

void RepairSliderCalibration(Real& steps, Real& page, Real most) {
  steps = std::trunc(steps);
  page = std::trunc(page);
  if (steps < 3 || page < 2 || steps > most || page > most) {
    steps = kDefaultSliderSteps;
    page = kDefaultSliderPage;
  }
}

bool ReadDocumentParameters(BinReader& in, bool whole, int count, Real& oldValue, Real& oldUpper,
                            AnimationParameters& parameters) {
  AnimationParameters read = parameters;
  if (!read.ReadDocumentRecords(in, whole, whole ? count + 4 : count + 3)) return false;
  if (whole) {
    oldValue = 0;
    oldUpper = 0;
  } else {
    read[PARAM_TIME].value = oldValue;
    read[PARAM_TIME].upper = oldUpper + 1;
  }
  parameters = read;
  return true;
}

void WriteDocumentParameters(BinWriter& out, const AnimationParameters& parameters) {
  for (int i = 0; i < FIGURE_FILE_PARAMETER_COUNT + 4; ++i) WriteRecord(out, parameters[i]);
}

void WriteMacroLists(BinWriter& out, const FigureDocumentBody& body) {
  WriteRecord(out, body.macroVariables);
  WriteRecord(out, body.mapOnto);
}

bool ReadMacroLists(BinReader& in, bool hasMapOnto, FigureDocumentBody& body) {
  if (!ReadRecord(in, body.macroVariables, SoundPointList)) return false;
  return !hasMapOnto || ReadRecord(in, body.mapOnto, SoundPointList);
}

void WriteGraphStateAndNotebook(BinWriter& out, const FigureDocumentBody& body) {
  if (body.hasGraphState) WriteGraphStateBlock(out, body.graphState);
  if (body.hasNotebook) out.CountedString(body.notebook);
}

bool ReadGraphStateAndNotebook(BinReader& in, bool hasGraphState, bool hasNotebook, FigureDocumentBody& body) {
  body.hasGraphState = hasGraphState;
  body.hasNotebook = hasNotebook;
  if (hasGraphState && !ReadGraphStateBlock(in, body.graphState)) return false;
  if (hasNotebook) body.notebook = in.CountedString(TNoteWin::kNotebookCapacity + 1);
  return in.Ok();
}
