/*
 * Turns a space document into the bytes of its file body and back. One field description per
 * record serves both directions, but the order of the blocks is kept by hand in WriteSpaceDocument
 * and ReadBody, which must change together. The settings come first because they size later blocks
 * or switch them on: the last point, the parameter count, the protection word and the flags.
 * Reading stops at the first block that fails, and ReadSpaceDocument then fails the reader as
 * well.
 */
#include "space/SpaceDocumentFile.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "base/PaletteSize.h"
#include "base/RecordFields.h"
#include "commands/FigureDocumentFile.h"
#include "figure/HistoryBlock.h"
#include "figure/PointSlotTables.h"
#include "figure/RecordIo.h"
#include "figure/RecordLayouts.h"
#include "space/model/SpaceView.h"

// The settings shorts, flags, view reals and the measurements dialog's position: one fixed record.
template <typename Fields, RecordOf<SpaceFileSettings> Settings>
constexpr void DescribeFields(Fields& io, Settings& s) {
  // The order of these calls is the order of the bytes in the file, so moving one changes the
  // format.
  io.Field(s.shorts);
  io.Field(s.flags);
  io.Field(s.reals);
  io.Field(s.measureDialogX);
  io.Field(s.measureDialogY);
}

// A highlighted segment: the two points, the width code, the colour and a link of the list it was kept in.
template <typename Fields, RecordOf<HighlightSegment> Segment>
constexpr void DescribeFields(Fields& io, Segment& s) {
  io.Field(s.from);
  io.Field(s.to);
  io.Field(s.widthCode);
  io.Field(s.colour);
  io.Link(4);
}

namespace {

constexpr std::size_t kFileNameBytes = 256;

// The axis lengths and the eye, then the reserved bytes.
struct SpaceViewForm {
  Point3 axisLengths{0, 0, 0};
  Point3 eye{0, 0, 0};
};

template <typename Fields, RecordOf<SpaceViewForm> View>
constexpr void DescribeFields(Fields& io, View& view) {
  io.Field(view.axisLengths);
  io.Field(view.eye);
  io.Reserved(FIGURE_FILE_RESERVED_BYTES);
}

// The title, then a field that once held the document's own path: written empty so that no local path travels
// with a file, skipped when read.
struct SpaceNamesForm {
  std::string title;
};

template <typename Fields, RecordOf<SpaceNamesForm> Names>
constexpr void DescribeFields(Fields& io, Names& names) {
  io.Text(names.title, FIGURE_TITLE_SIZE);
  io.Reserved(kFileNameBytes);
}

constexpr int16_t kMostHighlights = 32767;

// The points are held only to the slot table, not to this document's last point; the painter
// passes over a segment whose points do not exist. The width code has no upper bound here: the
// painter takes codes from HIGHLIGHT_VECTOR_CODE up as vectors and the remainder as the width.
bool SoundHighlight(const HighlightSegment& s) {
  return s.from >= 0 && s.from <= LAST_POINT_SLOT && s.to >= 0 && s.to <= LAST_POINT_SLOT && s.widthCode >= 0 &&
         s.colour >= 0 && s.colour < kPaletteColorCount;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

bool SoundView(const SpaceViewForm& view) { return FinitePosition(view.axisLengths) && FinitePosition(view.eye); }

bool SoundSettings(const SpaceFileSettings& s) {
  if (!SoundSharedShorts(s.shorts, SPACE_SHORT_PARAMETER_COUNT)) return false;
  if (!InRange(s.shorts[SPACE_SHORT_DISPLAY_MODE], DISPLAY_COLOURED, DISPLAY_COLOURED_DOTTED)) return false;
  // The scene scale (real 5) is not checked.
  return SoundViewReals(s.reals, FIGURE_REAL_VIEW_X, SPACE_REAL_TURN_STEP) &&
         std::isfinite(s.reals[FIGURE_REAL_ZOOM]) && s.reals[FIGURE_REAL_ZOOM] > 0;
}

bool ReadPoints(BinReader& in, int last, SpaceDocument& document) {
  const std::size_t count = static_cast<std::size_t>(last + 1);
  const std::size_t slotBytes = FileSizeOf<Point3>() + POINT_LABEL_RECORD_FILE_SIZE + FileSizeOf<int16_t>();
  // Dividing the bytes left by the size of one slot's three entries refuses a count the file
  // cannot hold before any table is allocated. Were a slot 40 bytes, 100 bytes would hold 2 slots,
  // so last = 2, which asks for 3, would fail.
  if (in.Remaining() / slotBytes < count) {
    in.Fail();
    return false;
  }
  document.positions.assign(count, Point3{});
  document.labels.assign(count, PointLabelRecord{});
  document.labelMap.assign(count, -1);
  const auto finite = [](const Point3& p) { return FinitePosition(p); };
  // The three tables lie one after another, not slot by slot. The single results are not looked
  // at, since the reader's state at the end answers for them all.
  for (Point3& p : document.positions) ReadRecord(in, p, finite);
  for (PointLabelRecord& label : document.labels) ReadRecord(in, label, SoundPointLabelRecord);
  const auto pointOrNone = [last](int16_t point) { return InRange(point, -1, last); };
  for (int16_t& point : document.labelMap) ReadRecord(in, point, pointOrNone);
  return in.Ok();
}

bool ReadHighlights(BinReader& in, std::vector<HighlightSegment>& highlights) {
  return ReadRecordList(in, highlights, SoundHighlight, static_cast<std::size_t>(kMostHighlights));
}

bool ReadBody(BinReader& in, int32_t version, SpaceDocument& document) {
  SpaceFileSettings& settings = document.settings;
  if (!ReadFigureSettings(in, version >= FIGURE_FILE_COLUMN_WIDTH_VERSION, settings, SoundSettings)) return false;
  // Older bodies keep no counter in this short, so whatever stands there is dropped before the
  // window takes it over.
  if (version < SPACE_FILE_SURFACE_IDS_VERSION) settings.shorts[SPACE_SHORT_NEXT_SURFACE_ID] = 0;
  const auto& flags = settings.flags;
  // n + 4 parameter records, from version 24 on with their stop-at values, before then n + 3 without.
  const int count = settings.shorts[SPACE_SHORT_PARAMETER_COUNT];
  // With a count of 3, a version 24 body holds 7 parameter records and a version 23 body 6; a
  // wrong number would shift every block that follows.
  const bool whole = version >= FIGURE_FILE_FULL_PARAMETERS_VERSION;
  if (!document.parameters.ReadDocumentRecords(in, whole, whole ? count + 4 : count + 3)) return false;
  SpaceViewForm view;
  if (!ReadRecord(in, view, SoundView)) return false;
  document.axisLengths = view.axisLengths;
  document.eye = view.eye;
  if (!ReadMacroLists(in, flags[SPACE_FLAG_NO_SECOND_MACRO_LIST] == 0, document)) return false;
  SpaceNamesForm names;
  if (!ReadRecord(in, names)) return false;
  document.title = std::move(names.title);
  if (!ReadPoints(in, settings.shorts[FIGURE_SHORT_LAST_POINT], document)) return false;
  // The writer makes the same test: with a protection word of 0 or less the file has no such
  // block.
  if (settings.shorts[SPACE_SHORT_PROTECTION] > 0 && !ReadProtectionBlock(in, document.protection)) return false;
  constexpr bool kMarkVisible = true;
  if (!ReadHistoryBlock(in, document.history)) return false;
  if (!ReadTraces(in, document.traces)) return false;
  if (!ReadTextList(in, kMarkVisible, document.texts)) return false;
  if (!ReadTextList(in, kMarkVisible, document.measureTexts)) return false;
  if (!document.functions.Read(in)) return false;
  std::optional<PictureList> pictures = ReadPictures(in);
  if (!pictures) return false;
  document.pictures = std::move(*pictures);
  if (flags[SPACE_FLAG_NO_HIGHLIGHTS] == 0 && !ReadHighlights(in, document.highlights)) return false;
  return ReadGraphStateAndNotebook(in, flags[SPACE_FLAG_NO_GRAPH_STATE] == 0, flags[SPACE_FLAG_NO_NOTEBOOK] == 0,
                                   document);
}

}  // namespace

SpaceDocument::SpaceDocument() {
  SetNewFigureSettings(settings);
  auto& shorts = settings.shorts;
  shorts[SPACE_SHORT_SLIDER_STEPS] = 100;
  shorts[SPACE_SHORT_SLIDER_GRADUATION] = 10;
  shorts[SPACE_SHORT_PARAMETER_COUNT] = FIGURE_FILE_PARAMETER_COUNT;
  auto& flags = settings.flags;
  // WriteSpaceDocument sets the same flags to 1 again, so a change to this list belongs in that
  // one too.
  for (int k : {7, 9, 23, 24, 25, 26, 27, 28, 29}) flags[static_cast<std::size_t>(k)] = 1;
  flags[SPACE_FLAG_NO_GRAPH_STATE] = 1;
  flags[SPACE_FLAG_NO_NOTEBOOK] = 1;
  for (int k = 0; k < 3; ++k) flags[static_cast<std::size_t>(SPACE_FLAG_SLIDER_3_HIDDEN + k)] = 1;
  flags[SPACE_FLAG_EDGES] = 1;
  flags[SPACE_FLAG_CONVEXITY] = 1;
  flags[FIGURE_FLAG_KEEP_LABELS] = 1;
  settings.reals[SPACE_REAL_TURN_STEP] = DEFAULT_ROTATION_STEP;
}

void WriteSpaceDocument(BinWriter& out, const SpaceDocument& document) {
  // Entries are overwritten below, so this works on a copy and the caller's settings stay as they
  // are.
  SpaceFileSettings settings = document.settings;
  const int last = document.LastPoint();
  // Three positions give 2 and none gives -1, which ReadPoints turns back into 3 or 0 entries.
  settings.shorts[FIGURE_SHORT_LAST_POINT] = static_cast<int16_t>(last);
  settings.shorts[SPACE_SHORT_PARAMETER_COUNT] = FIGURE_FILE_PARAMETER_COUNT;
  settings.shorts[12] = 0;
  for (int k = 18; k < FIGURE_FILE_SHORTS; ++k) settings.shorts[static_cast<std::size_t>(k)] = 0;
  auto& flags = settings.flags;
  // These flags say that a block is absent, hence the reversed values. The highlights are written
  // below whether or not there are any, so their flag is 0.
  flags[SPACE_FLAG_NO_GRAPH_STATE] = document.hasGraphState ? 0 : 1;
  flags[SPACE_FLAG_NO_SECOND_MACRO_LIST] = 0;
  flags[SPACE_FLAG_NO_HIGHLIGHTS] = 0;
  flags[SPACE_FLAG_NO_NOTEBOOK] = document.hasNotebook ? 0 : 1;
  for (int k : {7, 9, 23, 24, 25, 26, 27, 28, 29}) flags[static_cast<std::size_t>(k)] = 1;
  for (int k = 7; k < FIGURE_FILE_REALS; ++k) settings.reals[static_cast<std::size_t>(k)] = 0;
  WriteRecord(out, settings);
  WriteDocumentParameters(out, document.parameters);
  WriteRecord(out, SpaceViewForm{document.axisLengths, document.eye});
  WriteMacroLists(out, document);
  WriteRecord(out, SpaceNamesForm{document.title});
  // The reader expects as many label records as positions, so document.labels must hold one per
  // position; nothing here evens them out.
  for (const Point3& p : document.positions) WriteRecord(out, p);
  for (const PointLabelRecord& label : document.labels) WriteRecord(out, label);
  // Every label code 0..n has its entry; one the document does not hold bears no point.
  for (int code = 0; code <= last; ++code) {
    // With last = 4 and a map of 3 entries, codes 3 and 4 are written as -1.
    const std::size_t entry = static_cast<std::size_t>(code);
    WriteRecord(out, entry < document.labelMap.size() ? document.labelMap[entry] : int16_t{-1});
  }
  if (settings.shorts[SPACE_SHORT_PROTECTION] > 0) WriteProtectionBlock(out, document.protection);
  WriteHistoryBlock(out, document.history);
  WriteTraces(out, document.traces);
  WriteTextList(out, document.texts);
  WriteTextList(out, document.measureTexts);
  document.functions.Write(out);
  WritePictures(out, document.pictures);
  WriteRecordList(out, document.highlights, static_cast<std::size_t>(kMostHighlights));
  WriteGraphStateAndNotebook(out, document);
}

bool ReadSpaceDocument(BinReader& in, int32_t version, SpaceDocument& document) {
  // The version is tested before any of the body is read. After a failure the document may be
  // partly filled, and the window's read callback ignores the result, so the failed reader is what
  // carries the refusal.
  if (version >= 1 && version <= SPACE_FILE_VERSION && ReadBody(in, version, document)) return true;
  // Some block readers refuse a block without failing the reader; the document must not be taken either way.
  in.Fail();
  return false;
}
