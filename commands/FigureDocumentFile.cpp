/*
 * Checks, repairs, fills in, reads and writes what the figure documents have in common. The Sound
 * functions only answer whether settings can be used, while the Repair functions change values
 * that a sound block may still hold. A reader has to check the settings before it reads the
 * parameter records, because the count stored among the shorts decides how many records are taken
 * from the stream. On the writing side the count and the flags are set first, as they tell a later
 * reader which blocks follow.
 */
#include "commands/FigureDocumentFile.h"

#include <cmath>

#include "base/PaletteSize.h"
#include "docwin/NumberFormat.h"
#include "docwin/TNoteWin.h"
#include "figure/PointTables.h"
#include "figure/RecordLayouts.h"

namespace {

constexpr int16_t kFirstMouseTool = 120;
constexpr int16_t kLastMouseTool = 128;
constexpr int16_t kNewDottedLineColour = 20;
constexpr Real kNewAnimationRate = 0.2L;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

// The upper bound of the count leaves room for the four records that ReadDocumentParameters reads
// beyond it: a count of 3 gives 7 whole records. `countShort` is used as an index unchecked, so it
// must lie within the shorts.
bool SoundSharedShorts(const FigureFileShorts& shorts, int countShort) {
  const int16_t tool = shorts[FIGURE_SHORT_MOUSE_TOOL];
  return InRange(shorts[FIGURE_SHORT_DECIMALS], 0, kMostDecimals) &&
         (tool == 0 || InRange(tool, kFirstMouseTool, kLastMouseTool)) &&
         InRange(shorts[FIGURE_SHORT_DOTTED_LINE_COLOUR], 0, kPaletteColorCount - 1) &&
         InRange(shorts[FIGURE_SHORT_LAST_POINT], -1, LAST_POINT_SLOT) &&
         InRange(shorts[static_cast<std::size_t>(countShort)], 0, ANIMATION_PARAMETER_COUNT - 4);
}

// Both ends are included. The last test turns away zero, negative and NaN half widths but lets
// infinity through, so first..last has to cover the half width as well.
bool SoundViewReals(const FigureFileReals& reals, int first, int last) {
  for (int k = first; k <= last; ++k) {
    if (!std::isfinite(reals[static_cast<std::size_t>(k)])) return false;
  }
  return reals[FIGURE_REAL_HALF_WIDTH] > 0;
}

void RepairSliderCalibration(Real& steps, Real& page, Real most) {
  steps = std::trunc(steps);
  page = std::trunc(page);
  // The fractions are cut off first, so 2.9 steps count as 2 and are refused. One bad value
  // replaces both, which keeps steps and page a matching pair. NaN would pass all four
  // comparisons, hence the finite check in SoundPlaneSphereSettings has to come before this.
  if (steps < 3 || page < 2 || steps > most || page > most) {
    steps = FIGURE_DEFAULT_SLIDER_STEPS;
    page = FIGURE_DEFAULT_SLIDER_PAGE;
  }
}

bool SoundPlaneSphereSettings(const FigureSettingsArrays& settings) {
  return SoundSharedShorts(settings.shorts, PLANE_SPHERE_SHORT_PARAMETER_COUNT) &&
         settings.shorts[PLANE_SPHERE_SHORT_FILL_MODE] <= PLANE_SPHERE_FILL_MODE_LAST &&
         SoundViewReals(settings.reals, FIGURE_REAL_VIEW_X, PLANE_SPHERE_REAL_SLIDER_PAGE);
}

// Meant for settings that SoundPlaneSphereSettings has accepted: that check bounds the fill mode
// only from above, and the lower bound is settled here by raising the value instead of refusing
// the document.
void RepairPlaneSphereSettings(FigureSettingsArrays& settings, Real mostSliderSteps) {
  auto& shorts = settings.shorts;
  auto& reals = settings.reals;
  if (shorts[FIGURE_SHORT_OPAQUE_LABELS] != 0) shorts[FIGURE_SHORT_OPAQUE_LABELS] = 1;
  int16_t& fillMode = shorts[PLANE_SPHERE_SHORT_FILL_MODE];
  if (fillMode < PLANE_SPHERE_FILL_MODE_FIRST) fillMode = PLANE_SPHERE_FILL_MODE_FIRST;
  if (reals[FIGURE_REAL_ZOOM] < FIGURE_SMALLEST_ZOOM) reals[FIGURE_REAL_ZOOM] = FIGURE_DEFAULT_ZOOM;
  RepairSliderCalibration(reals[PLANE_SPHERE_REAL_SLIDER_STEPS], reals[PLANE_SPHERE_REAL_SLIDER_PAGE],
                          mostSliderSteps);
}

// Sets only these five entries and leaves the others as they are, so it expects freshly zeroed
// arrays. A half width left at 0 would not pass SoundViewReals.
void SetNewFigureSettings(FigureSettingsArrays& settings) {
  settings.shorts[FIGURE_SHORT_DECIMALS] = NumberFormat{}.decimals;
  settings.shorts[FIGURE_SHORT_LAST_POINT] = -1;
  settings.reals[FIGURE_REAL_HALF_WIDTH] = 1;
  settings.reals[FIGURE_REAL_ANIMATION_RATE] = kNewAnimationRate;
  settings.reals[FIGURE_REAL_ZOOM] = FIGURE_DEFAULT_ZOOM;
}

void SetNewPlaneSphereSettings(FigureSettingsArrays& settings) {
  SetNewFigureSettings(settings);
  auto& shorts = settings.shorts;
  shorts[FIGURE_SHORT_DOTTED_LINE_COLOUR] = kNewDottedLineColour;
  shorts[PLANE_SPHERE_SHORT_FILL_MODE] = PLANE_SPHERE_FILL_MODE_FIRST;
  shorts[PLANE_SPHERE_SHORT_PARAMETER_COUNT] = FIGURE_FILE_PARAMETER_COUNT;
  auto& flags = settings.flags;
  // The flags set to 1 here mostly say that something is absent or closed, so in a zeroed array
  // they would claim a graph state, a notebook and three open sliders.
  flags[PLANE_SPHERE_FLAG_NO_GRAPH_STATE] = 1;
  for (int k = 0; k < 3; ++k) flags[static_cast<std::size_t>(PLANE_SPHERE_FLAG_SLIDER_3_HIDDEN + k)] = 1;
  flags[PLANE_SPHERE_FLAG_NO_ERASE_ON_REDRAW] = 1;
  flags[PLANE_SPHERE_FLAG_CLOCKWISE_ANGLES] = 1;
  flags[PLANE_SPHERE_FLAG_NO_NOTEBOOK] = 1;
  auto& reals = settings.reals;
  reals[PLANE_SPHERE_REAL_X_TICK] = 1;
  reals[PLANE_SPHERE_REAL_Y_TICK] = 1;
  reals[PLANE_SPHERE_REAL_SLIDER_STEPS] = FIGURE_DEFAULT_SLIDER_STEPS;
  reals[PLANE_SPHERE_REAL_SLIDER_PAGE] = FIGURE_DEFAULT_SLIDER_PAGE;
}

// Must run before the settings record is written and with the same `body` that
// WriteGraphStateAndNotebook gets, since a reader learns from these flags alone whether the two
// blocks follow.
void SetPlaneSphereWrittenEntries(FigureSettingsArrays& settings, const FigureDocumentBody& body, int lastPoint) {
  settings.shorts[FIGURE_SHORT_LAST_POINT] = static_cast<int16_t>(lastPoint);
  settings.shorts[PLANE_SPHERE_SHORT_PARAMETER_COUNT] = FIGURE_FILE_PARAMETER_COUNT;
  auto& flags = settings.flags;
  flags[PLANE_SPHERE_FLAG_NO_GRAPH_STATE] = body.hasGraphState ? 0 : 1;
  flags[PLANE_SPHERE_FLAG_NO_NOTEBOOK] = body.hasNotebook ? 0 : 1;
  flags[PLANE_SPHERE_FLAG_NO_SECOND_MACRO_LIST] = 0;
  // With this flag at 0, DescribePlaneSphereSettingsFields includes the characters in the record.
  flags[PLANE_SPHERE_FLAG_NO_SPECIAL_CHARACTERS] = 0;
}

bool ReadPlaneSphereParameters(BinReader& in, int32_t version, FigureSettingsArrays& settings,
                               AnimationParameters& parameters) {
  // Up to version 23 the last parameter's value and upper bound stand in the view reals.
  auto& reals = settings.reals;
  return ReadDocumentParameters(in, version >= FIGURE_FILE_FULL_PARAMETERS_VERSION,
                                settings.shorts[PLANE_SPHERE_SHORT_PARAMETER_COUNT],
                                reals[PLANE_SPHERE_REAL_OLD_T_VALUE], reals[PLANE_SPHERE_REAL_OLD_T_UPPER],
                                parameters);
}

bool ReadDocumentParameters(BinReader& in, bool whole, int count, Real& oldValue, Real& oldUpper,
                            AnimationParameters& parameters) {
  // Reading into a copy leaves the parameters and both old reals untouched when a record fails.
  AnimationParameters read = parameters;
  if (!read.ReadDocumentRecords(in, whole, whole ? count + 4 : count + 3)) return false;
  if (whole) {
    oldValue = 0;
    oldUpper = 0;
  } else {
    read[PARAM_TIME].value = oldValue;
    // The older form holds the bound one too low: a stored 99 becomes 100.
    read[PARAM_TIME].upper = oldUpper + 1;
  }
  parameters = read;
  return true;
}

// The number of records is fixed, so the count stored in the settings must be
// FIGURE_FILE_PARAMETER_COUNT for them to read back; SetPlaneSphereWrittenEntries sees to that.
void WriteDocumentParameters(BinWriter& out, const AnimationParameters& parameters) {
  for (int i = 0; i < FIGURE_FILE_PARAMETER_COUNT + 4; ++i) WriteRecord(out, parameters[i]);
}

void WriteMacroLists(BinWriter& out, const FigureDocumentBody& body) {
  WriteRecord(out, body.macroVariables);
  WriteRecord(out, body.mapOnto);
}

// When the second list is not stored, `mapOnto` keeps what it held and the read still succeeds.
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
  // CountedString returns the text and not whether it succeeded, so a notebook cut short shows
  // only in the reader's state.
  return in.Ok();
}
