/*
 * Reads and writes the body of a spherical document block by block. The order of the calls is the
 * file layout, so ReadBody and WriteSphereDocument must go through the blocks in the same
 * sequence. The settings come first because their flags and shorts tell the reader which optional
 * blocks follow and how many points to expect. Small records are described once by a
 * DescribeFields template that serves both directions.
 */
#include "sphere/SphereDocumentFile.h"

#include <cmath>
#include <optional>
#include <utility>

#include "base/RecordFields.h"
#include "commands/FigureDocumentFile.h"
#include "figure/HistoryBlock.h"
#include "figure/PointSlotTables.h"
#include "figure/RecordIo.h"
#include "figure/RecordLayouts.h"

// The settings block: the start the plane one has too, to the measurements dialog's place.
template <typename Fields, RecordOf<SphereFileSettings> Settings>
constexpr void DescribeFields(Fields& io, Settings& s) {
  DescribePlaneSphereSettingsFields(io, s);
}

namespace {

// The axis lengths and the eye.
struct SphereViewForm {
  Point3 axisLengths;
  Point3 eye;
};

// The order of the fields here is their order in the file, for reading and writing alike; swapping
// them would exchange the axis lengths and the eye in existing documents.
template <typename Fields, RecordOf<SphereViewForm> View>
constexpr void DescribeFields(Fields& io, View& view) {
  io.Field(view.axisLengths);
  io.Field(view.eye);
}

constexpr int16_t kFirstMouseTool = 120;
constexpr Real kMostSliderSteps = 1000000;

bool SoundView(const SphereViewForm& view) { return FinitePosition(view.axisLengths) && FinitePosition(view.eye); }

bool ReadBody(BinReader& in, int32_t version, SphereDocument& document) {
  SphereFileSettings& settings = document.settings;
  // Older bodies do not store the column width, and this must be known before the settings are
  // read, or every later block would be read from the wrong place.
  const bool storesColumnWidth = version >= FIGURE_FILE_COLUMN_WIDTH_VERSION;
  if (!ReadFigureSettings(in, storesColumnWidth, settings, SoundPlaneSphereSettings)) return false;
  // The check above refuses what cannot be used; this then replaces the values that can be mended.
  // It comes before any block that depends on the settings.
  RepairPlaneSphereSettings(settings, kMostSliderSteps);
  const auto& flags = settings.flags;
  if (!ReadPlaneSphereParameters(in, version, settings, document.parameters)) return false;
  SphereViewForm view;
  if (!ReadRecord(in, view, SoundView)) return false;
  document.axisLengths = view.axisLengths;
  document.eye = view.eye;
  if (!ReadRecord(in, document.temporaryTrace, SoundPointList)) return false;
  // The flag is a negative one: 0 means that the second list is present. The graph state and the
  // notebook below follow the same rule.
  if (!ReadMacroLists(in, flags[PLANE_SPHERE_FLAG_NO_SECOND_MACRO_LIST] == 0, document)) return false;
  FigureTitleForm title;
  if (!ReadRecord(in, title)) return false;
  document.title = std::move(title.title);
  if (!ReadPointSlotTables(in, settings.shorts[FIGURE_SHORT_LAST_POINT], document.points)) return false;
  if (settings.shorts[PLANE_SPHERE_SHORT_PROTECTION] > 0 && !ReadProtectionBlock(in, document.protection)) return false;
  if (!ReadHistoryBlock(in, document.history)) return false;
  // Free texts and measure texts go through the same reader and differ in this argument, which is
  // true for the first and false for the second.
  constexpr bool kMarkVisible = true;
  if (!ReadTextList(in, kMarkVisible, document.texts)) return false;
  if (!ReadTraces(in, document.traces)) return false;
  if (!ReadFillList(in, document.fills)) return false;
  if (!ReadTextList(in, !kMarkVisible, document.measureTexts)) return false;
  if (!document.functions.Read(in)) return false;
  // The pictures arrive as a separate list, so the document's own list is replaced only when all
  // of them could be read.
  std::optional<PictureList> pictures = ReadPictures(in);
  if (!pictures) return false;
  document.pictures = std::move(*pictures);
  return ReadGraphStateAndNotebook(in, flags[PLANE_SPHERE_FLAG_NO_GRAPH_STATE] == 0,
                                   flags[PLANE_SPHERE_FLAG_NO_NOTEBOOK] == 0, document);
}

}  // namespace

SphereDocument::SphereDocument() {
  // The shared defaults go in first, so that the spherical values below override them and not the
  // other way round.
  SetNewPlaneSphereSettings(settings);
  auto& shorts = settings.shorts;
  shorts[FIGURE_SHORT_MOUSE_TOOL] = kFirstMouseTool;
  shorts[FIGURE_SHORT_GRAIN_SIZE] = 2;
  shorts[FIGURE_SHORT_COLUMN_WIDTH] = 12;
  for (int k = SPHERE_FLAG_FIRST_ONE; k < FIGURE_FILE_FLAGS; ++k) settings.flags[static_cast<std::size_t>(k)] = 1;
  // Only the first eight entries are given; the rest of the array becomes 0.
  settings.characters = {253, 227, 232, 251, 248, 246, 244, 112};
}

void WriteSphereDocument(BinWriter& out, const SphereDocument& document) {
  // The entries that describe the contents are set on a copy, so writing leaves the document's own
  // settings untouched.
  SphereFileSettings settings = document.settings;
  SetPlaneSphereWrittenEntries(settings, document, document.LastPoint());
  // The constructor sets these flags too, but a document filled by a read can hold other values,
  // so they are set again.
  for (int k = SPHERE_FLAG_FIRST_ONE; k < FIGURE_FILE_FLAGS; ++k) settings.flags[static_cast<std::size_t>(k)] = 1;
  settings.reals[PLANE_SPHERE_REAL_OLD_T_VALUE] = 0;
  settings.reals[PLANE_SPHERE_REAL_OLD_T_UPPER] = 0;
  WriteRecord(out, settings);
  WriteDocumentParameters(out, document.parameters);
  WriteRecord(out, SphereViewForm{document.axisLengths, document.eye});
  WriteRecord(out, document.temporaryTrace);
  WriteMacroLists(out, document);
  WriteRecord(out, FigureTitleForm{document.title});
  WritePointSlotTables(out, document.points);
  // The test uses the written copy of the settings, the same value a reader will find, so block
  // and entry always agree.
  if (settings.shorts[PLANE_SPHERE_SHORT_PROTECTION] > 0) WriteProtectionBlock(out, document.protection);
  WriteHistoryBlock(out, document.history);
  WriteTextList(out, document.texts);
  WriteTraces(out, document.traces);
  WriteFillList(out, document.fills);
  WriteTextList(out, document.measureTexts);
  document.functions.Write(out);
  WritePictures(out, document.pictures);
  WriteGraphStateAndNotebook(out, document);
}

// A version outside 1..28 is refused before a byte is read. After a failure the document may be
// partly filled, so the caller has to discard it.
bool ReadSphereDocument(BinReader& in, int32_t version, SphereDocument& document) {
  if (version >= 1 && version <= 28 && ReadBody(in, version, document)) return true;
  // Some block readers refuse a block without failing the reader; the document must not be taken either way.
  in.Fail();
  return false;
}
