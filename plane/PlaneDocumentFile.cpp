#include "plane/PlaneDocumentFile.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/RecordFields.h"
#include "commands/FigureDocumentFile.h"
#include "docwin/NumberFormat.h"
#include "draw/AxesSettings.h"
#include "figure/HistoryBlock.h"
#include "figure/RecordIo.h"

// The settings block: the shorts, the flags, the view reals, the special characters (held only while flag 21 is
// 0; the writer always writes them), the measurements dialog's place, the mark sizes and the reserved bytes. The
// flags are read before the characters, so the reader knows whether they follow; without them the document keeps
// its own (read with ReadRecordOver).
template <typename Fields, RecordOf<PlaneFileSettings> Settings>
constexpr void DescribeFields(Fields& io, Settings& s) {
  io.Field(s.shorts);
  io.Field(s.flags);
  io.Field(s.reals);
  if (s.flags[PLANE_FLAG_NO_SPECIAL_CHARACTERS] == 0) io.Field(s.characters);
  io.Field(s.measureDialogX);
  io.Field(s.measureDialogY);
  io.Field(s.markSizes);
  io.Reserved(FIGURE_FILE_RESERVED_BYTES);
}

namespace {

// The title and the background picture's name, which follow the macro lists. The name is stored even when flag
// 27 says there is no picture; the reader keeps it as it stands.
struct PlaneNamesForm {
  std::string title;
  std::string pictureName;
};

template <typename Fields, RecordOf<PlaneNamesForm> Names>
constexpr void DescribeFields(Fields& io, Names& names) {
  io.Text(names.title, FIGURE_TITLE_SIZE);
  io.Text(names.pictureName, PLANE_PICTURE_NAME_SIZE);
}

constexpr int kMostScaleDecimals = 99;
constexpr Real kSmallestZoom = 1e-13L;
// The measurements dialog is placed only where it lies wholly on the screen.
constexpr int64_t kMeasureDialogWidth = 200;
constexpr int64_t kMeasureDialogHeight = 100;
// The flags written 0 whatever the window holds: the blocks they could leave out are always written, and conic
// list B always in its current form.
constexpr int kFlagsWrittenOff[] = {PLANE_FLAG_NO_SECOND_MACRO_LIST, PLANE_FLAG_NO_SPECIAL_CHARACTERS,
                                    PLANE_FLAG_NO_CONICS_C, PLANE_FLAG_OLD_CONICS_B, PLANE_FLAG_NO_CONICS_A};

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

bool SoundShorts(const FigureFileShorts& shorts) {
  return SoundSharedShorts(shorts, PLANE_SHORT_PARAMETER_COUNT) &&
         InRange(shorts[PLANE_SHORT_AXES_KIND], kAxesNone, kAxesPolar) &&
         InRange(shorts[PLANE_SHORT_X_SCALE_DECIMALS], 0, kMostScaleDecimals) &&
         InRange(shorts[PLANE_SHORT_Y_SCALE_DECIMALS], 0, kMostScaleDecimals) &&
         shorts[PLANE_SHORT_FILL_MODE] <= PLANE_FILL_MODE_LAST && InRange(shorts[PLANE_SHORT_PICTEX_FORM], 0, 3) &&
         shorts[PLANE_SHORT_THICKER_PRINT] >= 0;
}

bool SoundSettings(const PlaneFileSettings& settings) {
  return SoundShorts(settings.shorts) && SoundViewReals(settings.reals, PLANE_REAL_VIEW_X, PLANE_REAL_SLIDER_PAGE);
}

void RepairSettings(const PlaneReadScreen& screen, PlaneFileSettings& settings) {
  auto& shorts = settings.shorts;
  auto& reals = settings.reals;
  if (shorts[PLANE_SHORT_OPAQUE_LABELS] != 0) shorts[PLANE_SHORT_OPAQUE_LABELS] = 1;
  shorts[PLANE_SHORT_X_LABEL_FREQUENCY] = 1;
  shorts[PLANE_SHORT_Y_LABEL_FREQUENCY] = 1;
  if (shorts[PLANE_SHORT_FILL_MODE] < PLANE_FILL_MODE_FIRST) shorts[PLANE_SHORT_FILL_MODE] = PLANE_FILL_MODE_FIRST;
  if (reals[PLANE_REAL_ZOOM] < kSmallestZoom) reals[PLANE_REAL_ZOOM] = PLANE_DEFAULT_ZOOM;
  RepairSliderCalibration(reals[PLANE_REAL_SLIDER_STEPS], reals[PLANE_REAL_SLIDER_PAGE], PLANE_MOST_SLIDER_STEPS);
  const int64_t x = settings.measureDialogX;
  const int64_t y = settings.measureDialogY;
  if (!(x >= 0 && y >= 0 && x + kMeasureDialogWidth <= screen.width && y + kMeasureDialogHeight <= screen.height)) {
    settings.measureDialogX = -1;
  }
}

bool ReadBody(BinReader& in, int32_t version, const PlaneReadScreen& screen, PlaneDocument& document) {
  PlaneFileSettings& settings = document.settings;
  if (!ReadFigureSettings(in, version >= PLANE_FILE_COLUMN_WIDTH_VERSION, settings, SoundSettings)) return false;
  RepairSettings(screen, settings);
  const auto& flags = settings.flags;
  // Up to version 23 the last parameter's value and upper bound stand in the view reals.
  auto& reals = settings.reals;
  if (!ReadDocumentParameters(in, version >= PLANE_FILE_FULL_PARAMETERS_VERSION,
                              settings.shorts[PLANE_SHORT_PARAMETER_COUNT], reals[PLANE_REAL_OLD_T_VALUE],
                              reals[PLANE_REAL_OLD_T_UPPER], document.parameters)) {
    return false;
  }
  if (!ReadRecord(in, document.temporaryTrace, SoundPointList)) return false;
  if (!ReadMacroLists(in, flags[PLANE_FLAG_NO_SECOND_MACRO_LIST] == 0, document)) return false;
  PlaneNamesForm names;
  if (!ReadRecord(in, names)) return false;
  document.title = std::move(names.title);
  document.pictureName = std::move(names.pictureName);
  if (!ReadPlanePointTablesAfter(in, settings.shorts[PLANE_SHORT_LAST_POINT], document.points)) return false;
  if (settings.shorts[PLANE_SHORT_PROTECTION] > 0 && !ReadProtectionBlock(in, document.protection)) return false;
  if (!ReadHistoryBlock(in, document.history)) return false;
  if (!ReadPlaneListsToPictures(in, flags[PLANE_FLAG_OLD_CONICS_B] != 0, document.lists)) return false;
  if (!ReadGraphStateAndNotebook(in, flags[PLANE_FLAG_NO_GRAPH_STATE] == 0, flags[PLANE_FLAG_NO_NOTEBOOK] == 0,
                                 document)) {
    return false;
  }
  KeptPlaneLists& kept = document.lists.kept;
  if (flags[PLANE_FLAG_NO_CONICS_C] == 0 && !kept.conicsC.Read(in)) return false;
  if (flags[PLANE_FLAG_NO_CONICS_A] == 0 && !kept.conicsA.Read(in)) return false;
  return in.Ok();
}

}  // namespace

PlaneDocument::PlaneDocument() {
  auto& shorts = settings.shorts;
  shorts[PLANE_SHORT_DECIMALS] = NumberFormat{}.decimals;
  shorts[PLANE_SHORT_LAST_POINT] = -1;
  shorts[PLANE_SHORT_WINDOW_VALUE] = 4;
  shorts[PLANE_SHORT_AXES_KIND] = 3;
  shorts[PLANE_SHORT_X_LABEL_FREQUENCY] = 1;
  shorts[PLANE_SHORT_Y_LABEL_FREQUENCY] = 1;
  shorts[PLANE_SHORT_FILL_MODE] = PLANE_FILL_MODE_FIRST;
  shorts[PLANE_SHORT_PARAMETER_COUNT] = FIGURE_FILE_PARAMETER_COUNT;
  shorts[PLANE_SHORT_DOTTED_LINE_COLOUR] = 20;
  auto& flags = settings.flags;
  flags[PLANE_FLAG_NO_GRAPH_STATE] = 1;
  for (int k = 0; k < 3; ++k) flags[static_cast<std::size_t>(PLANE_FLAG_SLIDER_3_HIDDEN + k)] = 1;
  flags[PLANE_FLAG_NO_ERASE_ON_REDRAW] = 1;
  flags[PLANE_FLAG_CLOCKWISE_ANGLES] = 1;
  flags[PLANE_FLAG_NO_NOTEBOOK] = 1;
  flags[PLANE_FLAG_NO_BACKGROUND_PICTURE] = 1;
  flags[PLANE_FLAG_HOLLOW_ARROWHEADS] = 1;
  auto& reals = settings.reals;
  reals[PLANE_REAL_HALF_WIDTH] = 1;
  reals[PLANE_REAL_ANIMATION_RATE] = 0.2L;
  reals[PLANE_REAL_X_TICK] = 1;
  reals[PLANE_REAL_Y_TICK] = 1;
  reals[PLANE_REAL_ZOOM] = PLANE_DEFAULT_ZOOM;
  reals[PLANE_REAL_SLIDER_STEPS] = PLANE_DEFAULT_SLIDER_STEPS;
  reals[PLANE_REAL_SLIDER_PAGE] = PLANE_DEFAULT_SLIDER_PAGE;
  settings.characters = {248, 227, 253, 251, 232, 246, 244, 112};
  settings.markSizes = {11, 30, 10, 11};
}

void WritePlaneDocument(BinWriter& out, const PlaneDocument& document) {
  PlaneFileSettings settings = document.settings;
  auto& shorts = settings.shorts;
  auto& flags = settings.flags;
  shorts[PLANE_SHORT_LAST_POINT] = static_cast<int16_t>(document.LastPoint());
  shorts[PLANE_SHORT_PARAMETER_COUNT] = FIGURE_FILE_PARAMETER_COUNT;
  shorts[29] = 0;
  flags[PLANE_FLAG_NO_GRAPH_STATE] = document.hasGraphState ? 0 : 1;
  flags[PLANE_FLAG_NO_NOTEBOOK] = document.hasNotebook ? 0 : 1;
  for (int k : kFlagsWrittenOff) flags[static_cast<std::size_t>(k)] = 0;
  for (int k = PLANE_REAL_OLD_T_VALUE; k < FIGURE_FILE_REALS; ++k) {
    if (k != PLANE_REAL_SLIDER_STEPS && k != PLANE_REAL_SLIDER_PAGE) settings.reals[static_cast<std::size_t>(k)] = 0;
  }
  for (int k = PLANE_CHAR_SCALE_PI + 1; k < FIGURE_FILE_SHORTS; ++k) settings.characters[static_cast<std::size_t>(k)] = 0;
  WriteRecord(out, settings);
  WriteDocumentParameters(out, document.parameters);
  WriteRecord(out, document.temporaryTrace);
  WriteMacroLists(out, document);
  WriteRecord(out, PlaneNamesForm{document.title, document.pictureName});
  WritePlanePointTablesAfter(out, document.points);
  if (shorts[PLANE_SHORT_PROTECTION] > 0) WriteProtectionBlock(out, document.protection);
  WriteHistoryBlock(out, document.history);
  WritePlaneListsToPictures(out, document.lists);
  WriteGraphStateAndNotebook(out, document);
  document.lists.kept.conicsC.Write(out);
  document.lists.kept.conicsA.Write(out);
}

bool ReadPlaneDocument(BinReader& in, int32_t version, const PlaneReadScreen& screen, PlaneDocument& document) {
  if (version >= 1 && version <= PLANE_FILE_VERSION && ReadBody(in, version, screen, document)) return true;
  // Some block readers refuse a block without failing the reader; the document must not be taken either way.
  in.Fail();
  return false;
}
