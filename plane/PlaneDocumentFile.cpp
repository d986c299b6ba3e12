/*
 * Reads and writes the body of a plane document and sets up the defaults of a new one. The
 * settings block comes first because its shorts and flags decide which later blocks are present
 * and how large some are. ReadBody and WritePlaneDocument therefore have to name the blocks in the
 * same order. Reading checks the settings, repairs some of them and stops at the first block that
 * fails; writing works on a copy of the settings, brought into line with what is written.
 */
#include "plane/PlaneDocumentFile.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/RecordFields.h"
#include "commands/FigureDocumentFile.h"
#include "draw/AxesSettings.h"
#include "figure/HistoryBlock.h"
#include "figure/RecordIo.h"

// The settings block: what the spherical one holds too (to the measurements dialog's place), then the mark sizes
// and the reserved bytes.
template <typename Fields, RecordOf<PlaneFileSettings> Settings>
constexpr void DescribeFields(Fields& io, Settings& s) {
  // The calls stand in file order, so moving or inserting one changes the format.
  DescribePlaneSphereSettingsFields(io, s);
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
// The measurements dialog is placed only where it lies wholly on the screen.
constexpr int64_t kMeasureDialogWidth = 200;
constexpr int64_t kMeasureDialogHeight = 100;
// The plane's own flags written 0 whatever the window holds: the conic lists they could leave out are always
// written, and conic list B always in its current form.
constexpr int kFlagsWrittenOff[] = {PLANE_FLAG_NO_CONICS_C, PLANE_FLAG_OLD_CONICS_B, PLANE_FLAG_NO_CONICS_A};

// Both limits belong to the range.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Handed to ReadFigureSettings as its check: a value refused here fails the whole read, whereas
// RepairSettings mends values and lets the read go on.
bool SoundSettings(const PlaneFileSettings& settings) {
  const auto& shorts = settings.shorts;
  return SoundPlaneSphereSettings(settings) && InRange(shorts[PLANE_SHORT_AXES_KIND], kAxesNone, kAxesPolar) &&
         InRange(shorts[PLANE_SHORT_X_SCALE_DECIMALS], 0, kMostScaleDecimals) &&
         InRange(shorts[PLANE_SHORT_Y_SCALE_DECIMALS], 0, kMostScaleDecimals) &&
         InRange(shorts[PLANE_SPHERE_SHORT_PICTEX_FORM], 0, 3) && shorts[PLANE_SPHERE_SHORT_THICKER_PRINT] >= 0;
}

void RepairSettings(const PlaneReadScreen& screen, PlaneFileSettings& settings) {
  RepairPlaneSphereSettings(settings, PLANE_MOST_SLIDER_STEPS);
  // The stored label frequencies are dropped whatever they are.
  settings.shorts[PLANE_SHORT_X_LABEL_FREQUENCY] = 1;
  settings.shorts[PLANE_SHORT_Y_LABEL_FREQUENCY] = 1;
  // The sums are taken in 64 bits because a stored coordinate near the int32 limit would overflow
  // when the width is added. On a 1024 by 768 screen the last accepted place is (824, 668).
  const int64_t x = settings.measureDialogX;
  const int64_t y = settings.measureDialogY;
  if (!(x >= 0 && y >= 0 && x + kMeasureDialogWidth <= screen.width && y + kMeasureDialogHeight <= screen.height)) {
    // An x of -1 alone marks the dialog as unplaced; y keeps its stored value.
    settings.measureDialogX = -1;
  }
}

bool ReadBody(BinReader& in, int32_t version, const PlaneReadScreen& screen, PlaneDocument& document) {
  PlaneFileSettings& settings = document.settings;
  if (!ReadFigureSettings(in, version >= FIGURE_FILE_COLUMN_WIDTH_VERSION, settings, SoundSettings)) return false;
  RepairSettings(screen, settings);
  // A reference to the settings just read; the optional blocks below are chosen by it. Apart from
  // the old form of conic list B, these flags name what is absent, so 0 means the block follows.
  const auto& flags = settings.flags;
  if (!ReadPlaneSphereParameters(in, version, settings, document.parameters)) return false;
  if (!ReadRecord(in, document.temporaryTrace, SoundPointList)) return false;
  if (!ReadMacroLists(in, flags[PLANE_SPHERE_FLAG_NO_SECOND_MACRO_LIST] == 0, document)) return false;
  PlaneNamesForm names;
  if (!ReadRecord(in, names)) return false;
  document.title = std::move(names.title);
  document.pictureName = std::move(names.pictureName);
  // The last point's number comes from the settings, so the tables cannot be read before them.
  if (!ReadPlanePointTablesAfter(in, settings.shorts[FIGURE_SHORT_LAST_POINT], document.points)) return false;
  if (settings.shorts[PLANE_SPHERE_SHORT_PROTECTION] > 0 && !ReadProtectionBlock(in, document.protection)) return false;
  if (!ReadHistoryBlock(in, document.history)) return false;
  if (!ReadPlaneListsToPictures(in, flags[PLANE_FLAG_OLD_CONICS_B] != 0, document.lists)) return false;
  if (!ReadGraphStateAndNotebook(in, flags[PLANE_SPHERE_FLAG_NO_GRAPH_STATE] == 0,
                                 flags[PLANE_SPHERE_FLAG_NO_NOTEBOOK] == 0, document)) {
    return false;
  }
  KeptPlaneLists& kept = document.lists.kept;
  // A list that the flags leave out takes no bytes, and the document keeps what it held, which is
  // empty only in a fresh one.
  if (flags[PLANE_FLAG_NO_CONICS_C] == 0 && !kept.conicsC.Read(in)) return false;
  if (flags[PLANE_FLAG_NO_CONICS_A] == 0 && !kept.conicsA.Read(in)) return false;
  return in.Ok();
}

}  // namespace

PlaneDocument::PlaneDocument() {
  // The shared defaults go in first so that the plane's own entries below have the last word.
  SetNewPlaneSphereSettings(settings);
  auto& shorts = settings.shorts;
  shorts[PLANE_SHORT_WINDOW_VALUE] = 4;
  shorts[PLANE_SHORT_AXES_KIND] = 3;
  shorts[PLANE_SHORT_X_LABEL_FREQUENCY] = 1;
  shorts[PLANE_SHORT_Y_LABEL_FREQUENCY] = 1;
  settings.flags[PLANE_FLAG_NO_BACKGROUND_PICTURE] = 1;
  settings.flags[PLANE_FLAG_HOLLOW_ARROWHEADS] = 1;
  settings.characters = {248, 227, 253, 251, 232, 246, 244, 112};
  settings.markSizes = {11, 30, 10, 11};
}

void WritePlaneDocument(BinWriter& out, const PlaneDocument& document) {
  // Works on a copy: the entries adjusted below change the file but not the caller's document.
  PlaneFileSettings settings = document.settings;
  SetPlaneSphereWrittenEntries(settings, document, document.LastPoint());
  settings.shorts[29] = 0;
  for (int k : kFlagsWrittenOff) settings.flags[static_cast<std::size_t>(k)] = 0;
  // From this entry on, the reals are written as 0, except for the two that hold the slider
  // calibration.
  for (int k = PLANE_SPHERE_REAL_OLD_T_VALUE; k < FIGURE_FILE_REALS; ++k) {
    if (k != PLANE_SPHERE_REAL_SLIDER_STEPS && k != PLANE_SPHERE_REAL_SLIDER_PAGE) {
      settings.reals[static_cast<std::size_t>(k)] = 0;
    }
  }
  // The characters behind the last one in use are cleared too, so leftovers of the window do not
  // reach the file.
  for (int k = PLANE_SPHERE_CHAR_SCALE_PI + 1; k < FIGURE_FILE_SHORTS; ++k) {
    settings.characters[static_cast<std::size_t>(k)] = 0;
  }
  WriteRecord(out, settings);
  WriteDocumentParameters(out, document.parameters);
  WriteRecord(out, document.temporaryTrace);
  WriteMacroLists(out, document);
  WriteRecord(out, PlaneNamesForm{document.title, document.pictureName});
  WritePlanePointTablesAfter(out, document.points);
  // Tests the copy that was just written, since the reader decides by that same short whether the
  // block follows.
  if (settings.shorts[PLANE_SPHERE_SHORT_PROTECTION] > 0) WriteProtectionBlock(out, document.protection);
  WriteHistoryBlock(out, document.history);
  WritePlaneListsToPictures(out, document.lists);
  WriteGraphStateAndNotebook(out, document);
  // Written without a condition, which agrees with the two flags cleared through kFlagsWrittenOff.
  document.lists.kept.conicsC.Write(out);
  document.lists.kept.conicsA.Write(out);
}

bool ReadPlaneDocument(BinReader& in, int32_t version, const PlaneReadScreen& screen, PlaneDocument& document) {
  // The version is tested before any byte is read: 0 or 29 fails at once.
  if (version >= 1 && version <= PLANE_FILE_VERSION && ReadBody(in, version, screen, document)) return true;
  // Some block readers refuse a block without failing the reader; the document must not be taken either way.
  in.Fail();
  return false;
}
