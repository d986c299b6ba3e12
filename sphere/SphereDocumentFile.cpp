#include "sphere/SphereDocumentFile.h"

#include <cmath>
#include <optional>
#include <utility>

#include "base/PaletteSize.h"
#include "base/RecordFields.h"
#include "docwin/NumberFormat.h"
#include "docwin/TNoteWin.h"
#include "figure/HistoryBlock.h"
#include "figure/PointTables.h"
#include "figure/RecordIo.h"
#include "figure/RecordLayouts.h"

// The settings block: the shorts, the flags, the view reals, the special characters (held only while flag 21 is
// 0; the writer always writes them) and the measurements dialog's place. The flags are read before the
// characters, so the reader knows whether they follow; without them the document keeps its own.
template <typename Fields, RecordOf<SphereFileSettings> Settings>
constexpr void DescribeFields(Fields& io, Settings& s) {
  io.Field(s.shorts);
  io.Field(s.flags);
  io.Field(s.reals);
  if (s.flags[SPHERE_FLAG_NO_SPECIAL_CHARACTERS] == 0) io.Field(s.characters);
  io.Field(s.measureDialogX);
  io.Field(s.measureDialogY);
}

namespace {

// The axis lengths and the eye.
struct SphereViewForm {
  Point3 axisLengths;
  Point3 eye;
};

template <typename Fields, RecordOf<SphereViewForm> View>
constexpr void DescribeFields(Fields& io, View& view) {
  io.Field(view.axisLengths);
  io.Field(view.eye);
}

struct SphereTitleForm {
  std::string title;
};

template <typename Fields, RecordOf<SphereTitleForm> Title>
constexpr void DescribeFields(Fields& io, Title& form) {
  io.Text(form.title, FIGURE_TITLE_SIZE);
}

constexpr int16_t kFirstMouseTool = 120;
constexpr int16_t kLastMouseTool = 128;
constexpr Real kSmallestZoom = 1e-13L;
constexpr Real kDefaultZoom = 1.01L;
constexpr int32_t kDefaultSliderSteps = 100;
constexpr int32_t kDefaultSliderPage = 10;
constexpr Real kMostSliderSteps = 1000000;
constexpr std::size_t kSlotBytes = FileSizeOf<Point3>() + POINT_LABEL_RECORD_FILE_SIZE + POINT_DEFINITION_FILE_SIZE;

bool Finite(Real x) { return std::isfinite(x); }
bool FinitePoint(const Point3& p) { return Finite(p.x) && Finite(p.y) && Finite(p.z); }
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

bool SoundSettings(const SphereFileSettings& settings) {
  const auto& shorts = settings.shorts;
  const int16_t tool = shorts[SPHERE_SHORT_MOUSE_TOOL];
  const bool shortsSound = InRange(shorts[SPHERE_SHORT_DECIMALS], 0, kMostDecimals) &&
                           (tool == 0 || InRange(tool, kFirstMouseTool, kLastMouseTool)) &&
                           InRange(shorts[SPHERE_SHORT_DOTTED_LINE_COLOUR], 0, kPaletteColorCount - 1) &&
                           InRange(shorts[SPHERE_SHORT_LAST_POINT], -1, LAST_POINT_SLOT) &&
                           shorts[SPHERE_SHORT_FILL_MODE] <= SPHERE_FILL_MODE_LAST &&
                           InRange(shorts[SPHERE_SHORT_PARAMETER_COUNT], 0, ANIMATION_PARAMETER_COUNT - 4);
  if (!shortsSound) return false;
  for (int k = SPHERE_REAL_VIEW_X; k <= SPHERE_REAL_SLIDER_PAGE; ++k) {
    if (!Finite(settings.reals[static_cast<std::size_t>(k)])) return false;
  }
  return settings.reals[SPHERE_REAL_HALF_WIDTH] > 0;
}

void RepairSettings(SphereFileSettings& settings) {
  auto& shorts = settings.shorts;
  auto& reals = settings.reals;
  if (shorts[SPHERE_SHORT_OPAQUE_LABELS] != 0) shorts[SPHERE_SHORT_OPAQUE_LABELS] = 1;
  if (shorts[SPHERE_SHORT_FILL_MODE] < SPHERE_FILL_MODE_FIRST) shorts[SPHERE_SHORT_FILL_MODE] = SPHERE_FILL_MODE_FIRST;
  if (reals[SPHERE_REAL_ZOOM] < kSmallestZoom) reals[SPHERE_REAL_ZOOM] = kDefaultZoom;
  Real& steps = reals[SPHERE_REAL_SLIDER_STEPS];
  Real& page = reals[SPHERE_REAL_SLIDER_PAGE];
  steps = std::trunc(steps);
  page = std::trunc(page);
  if (steps < 3 || page < 2 || steps > kMostSliderSteps || page > kMostSliderSteps) {
    steps = kDefaultSliderSteps;
    page = kDefaultSliderPage;
  }
}

bool SoundView(const SphereViewForm& view) { return FinitePoint(view.axisLengths) && FinitePoint(view.eye); }

bool SoundLabel(const PointLabelRecord& label) {
  return label.code >= -1 && label.code < LABEL_CODE_COUNT && label.marker >= 0 && label.marker < MARKER_KIND_COUNT;
}

bool FiniteParameter(const PointDefinition& definition) { return Finite(definition.parameter); }

// The parameter records: c + 4 whole ones from version 24 on; up to version 23 c + 3 without the stop-at value,
// the last parameter's value and upper bound then standing in the view reals.
bool ReadParameters(BinReader& in, int32_t version, const SphereFileSettings& settings,
                    AnimationParameters& parameters) {
  AnimationParameters read = parameters;
  const int count = settings.shorts[SPHERE_SHORT_PARAMETER_COUNT];
  const bool whole = version >= SPHERE_FILE_FULL_PARAMETERS_VERSION;
  if (!read.ReadDocumentRecords(in, whole, whole ? count + 4 : count + 3)) return false;
  if (!whole) {
    read[PARAM_TIME].value = settings.reals[SPHERE_REAL_OLD_T_VALUE];
    read[PARAM_TIME].upper = settings.reals[SPHERE_REAL_OLD_T_UPPER] + 1;
  }
  parameters = read;
  return true;
}

bool ReadPoints(BinReader& in, int last, SpherePointTables& tables) {
  const std::size_t count = static_cast<std::size_t>(last + 1);
  if (in.Remaining() / kSlotBytes < count) return false;
  tables.positions.resize(count);
  tables.labels.resize(count);
  tables.definitions.resize(count);
  // A record that is short or unsound fails the reader, and every later read then fails too.
  for (Point3& p : tables.positions) ReadRecord(in, p, FinitePoint);
  for (PointLabelRecord& label : tables.labels) ReadRecord(in, label, SoundLabel);
  for (PointDefinition& definition : tables.definitions) ReadRecord(in, definition, FiniteParameter);
  return in.Ok();
}

bool ReadBody(BinReader& in, int32_t version, SphereDocument& document) {
  SphereFileSettings& settings = document.settings;
  const int16_t keptColumnWidth = settings.shorts[SPHERE_SHORT_COLUMN_WIDTH];
  if (!ReadRecordOver(in, settings, SoundSettings)) return false;
  if (version < SPHERE_FILE_COLUMN_WIDTH_VERSION) settings.shorts[SPHERE_SHORT_COLUMN_WIDTH] = keptColumnWidth;
  RepairSettings(settings);
  const auto& flags = settings.flags;
  if (!ReadParameters(in, version, settings, document.parameters)) return false;
  if (version >= SPHERE_FILE_FULL_PARAMETERS_VERSION) {
    settings.reals[SPHERE_REAL_OLD_T_VALUE] = 0;
    settings.reals[SPHERE_REAL_OLD_T_UPPER] = 0;
  }
  SphereViewForm view;
  if (!ReadRecord(in, view, SoundView)) return false;
  document.axisLengths = view.axisLengths;
  document.eye = view.eye;
  if (!ReadRecord(in, document.temporaryTrace, SoundPointList)) return false;
  if (!ReadRecord(in, document.macroVariables, SoundPointList)) return false;
  if (flags[SPHERE_FLAG_NO_SECOND_MACRO_LIST] == 0 && !ReadRecord(in, document.mapOnto, SoundPointList)) return false;
  SphereTitleForm title;
  if (!ReadRecord(in, title)) return false;
  document.title = std::move(title.title);
  if (!ReadPoints(in, settings.shorts[SPHERE_SHORT_LAST_POINT], document.points)) return false;
  if (settings.shorts[SPHERE_SHORT_PROTECTION] > 0 && !ReadProtectionBlock(in, document.protection)) return false;
  if (!ReadHistoryBlock(in, document.history)) return false;
  constexpr bool kMarkVisible = true;
  if (!ReadTextList(in, kMarkVisible, document.texts)) return false;
  if (!ReadTraces(in, document.traces)) return false;
  if (!ReadFillList(in, document.fills)) return false;
  if (!ReadTextList(in, !kMarkVisible, document.measureTexts)) return false;
  if (!document.functions.Read(in)) return false;
  std::optional<PictureList> pictures = ReadPictures(in);
  if (!pictures) return false;
  document.pictures = std::move(*pictures);
  document.hasGraphState = flags[SPHERE_FLAG_NO_GRAPH_STATE] == 0;
  if (document.hasGraphState && !ReadGraphStateBlock(in, document.graphState)) return false;
  document.hasNotebook = flags[SPHERE_FLAG_NO_NOTEBOOK] == 0;
  if (document.hasNotebook) document.notebook = in.CountedString(TNoteWin::kNotebookCapacity + 1);
  return in.Ok();
}

}  // namespace

SphereDocument::SphereDocument() {
  auto& shorts = settings.shorts;
  shorts[SPHERE_SHORT_DECIMALS] = NumberFormat{}.decimals;
  shorts[SPHERE_SHORT_MOUSE_TOOL] = kFirstMouseTool;
  shorts[SPHERE_SHORT_GRAIN_SIZE] = 2;
  shorts[SPHERE_SHORT_LAST_POINT] = -1;
  shorts[SPHERE_SHORT_DOTTED_LINE_COLOUR] = 20;
  shorts[SPHERE_SHORT_COLUMN_WIDTH] = 12;
  shorts[SPHERE_SHORT_FILL_MODE] = SPHERE_FILL_MODE_FIRST;
  shorts[SPHERE_SHORT_PARAMETER_COUNT] = FIGURE_FILE_PARAMETER_COUNT;
  auto& flags = settings.flags;
  flags[SPHERE_FLAG_NO_GRAPH_STATE] = 1;
  for (int k = 0; k < 3; ++k) flags[static_cast<std::size_t>(SPHERE_FLAG_SLIDER_3_HIDDEN + k)] = 1;
  flags[SPHERE_FLAG_NO_ERASE_ON_REDRAW] = 1;
  flags[SPHERE_FLAG_CLOCKWISE_ANGLES] = 1;
  flags[SPHERE_FLAG_NO_NOTEBOOK] = 1;
  for (int k = SPHERE_FLAG_FIRST_ONE; k < FIGURE_FILE_FLAGS; ++k) flags[static_cast<std::size_t>(k)] = 1;
  auto& reals = settings.reals;
  reals[SPHERE_REAL_HALF_WIDTH] = 1;
  reals[SPHERE_REAL_ANIMATION_RATE] = 0.2L;
  reals[SPHERE_REAL_X_GRID] = 1;
  reals[SPHERE_REAL_Y_GRID] = 1;
  reals[SPHERE_REAL_ZOOM] = kDefaultZoom;
  reals[SPHERE_REAL_SLIDER_STEPS] = kDefaultSliderSteps;
  reals[SPHERE_REAL_SLIDER_PAGE] = kDefaultSliderPage;
  settings.characters = {253, 227, 232, 251, 248, 246, 244, 112};
  temporaryTrace.fill(-1);
  macroVariables.fill(-1);
  mapOnto.fill(-1);
}

void WriteSphereDocument(BinWriter& out, const SphereDocument& document) {
  SphereFileSettings settings = document.settings;
  auto& shorts = settings.shorts;
  auto& flags = settings.flags;
  shorts[SPHERE_SHORT_LAST_POINT] = static_cast<int16_t>(document.LastPoint());
  shorts[SPHERE_SHORT_PARAMETER_COUNT] = FIGURE_FILE_PARAMETER_COUNT;
  flags[SPHERE_FLAG_NO_GRAPH_STATE] = document.hasGraphState ? 0 : 1;
  flags[SPHERE_FLAG_NO_NOTEBOOK] = document.hasNotebook ? 0 : 1;
  // The blocks these flags could leave out are always written.
  flags[SPHERE_FLAG_NO_SECOND_MACRO_LIST] = 0;
  flags[SPHERE_FLAG_NO_SPECIAL_CHARACTERS] = 0;
  for (int k = SPHERE_FLAG_FIRST_ONE; k < FIGURE_FILE_FLAGS; ++k) flags[static_cast<std::size_t>(k)] = 1;
  settings.reals[SPHERE_REAL_OLD_T_VALUE] = 0;
  settings.reals[SPHERE_REAL_OLD_T_UPPER] = 0;
  WriteRecord(out, settings);
  for (int i = 0; i < FIGURE_FILE_PARAMETER_COUNT + 4; ++i) WriteRecord(out, document.parameters[i]);
  WriteRecord(out, SphereViewForm{document.axisLengths, document.eye});
  WriteRecord(out, document.temporaryTrace);
  WriteRecord(out, document.macroVariables);
  WriteRecord(out, document.mapOnto);
  WriteRecord(out, SphereTitleForm{document.title});
  for (const Point3& p : document.points.positions) WriteRecord(out, p);
  for (const PointLabelRecord& label : document.points.labels) WriteRecord(out, label);
  for (const PointDefinition& definition : document.points.definitions) WriteRecord(out, definition);
  if (shorts[SPHERE_SHORT_PROTECTION] > 0) WriteProtectionBlock(out, document.protection);
  WriteHistoryBlock(out, document.history);
  WriteTextList(out, document.texts);
  WriteTraces(out, document.traces);
  WriteFillList(out, document.fills);
  WriteTextList(out, document.measureTexts);
  document.functions.Write(out);
  WritePictures(out, document.pictures);
  if (document.hasGraphState) WriteGraphStateBlock(out, document.graphState);
  if (document.hasNotebook) out.CountedString(document.notebook);
}

bool ReadSphereDocument(BinReader& in, int32_t version, SphereDocument& document) {
  if (version >= 1 && version <= 28 && ReadBody(in, version, document)) return true;
  // Some block readers refuse a block without failing the reader; the document must not be taken either way.
  in.Fail();
  return false;
}
