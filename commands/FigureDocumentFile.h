#pragma once
// What the figure documents (plane, space, sphere) read and write alike in their bodies: the settings block's
// three arrays, the checks of the settings every kind keeps in the same places, the animation parameters, the
// title, and the graph state and notebook near the end of the body. Each kind's file (plane/PlaneDocumentFile.h,
// space/SpaceDocumentFile.h, sphere/SphereDocumentFile.h) lays its body out from these and its own blocks.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/BinaryIo.h"
#include "base/Real.h"
#include "base/RecordFields.h"
#include "docwin/Protection.h"
#include "draw/TextList.h"
#include "draw/pictures/PictureList.h"
#include "figure/AnimationParameters.h"
#include "figure/ConstructionHistory.h"
#include "figure/FigureFileLayout.h"
#include "figure/FillPolygon.h"
#include "figure/Traces.h"
#include "figure/UserFunctions.h"
#include "figwin/GraphStateBlock.h"

using FigureFileShorts = std::array<int16_t, FIGURE_FILE_SHORTS>;
using FigureFileFlags = std::array<uint8_t, FIGURE_FILE_FLAGS>;
using FigureFileReals = std::array<Real, FIGURE_FILE_REALS>;

// The three arrays every kind's settings block begins with; each kind's settings add what follows them.
struct FigureSettingsArrays {
  FigureFileShorts shorts{};
  FigureFileFlags flags{};
  FigureFileReals reals{};
};

// What every kind's document holds alike; each kind's document adds its settings, its points and its own blocks.
struct FigureDocumentBody {
  AnimationParameters parameters;
  FigurePointList macroVariables = EmptyPointList();
  FigurePointList mapOnto = EmptyPointList();
  std::string title;
  ProtectionTexts protection;
  StepList history;
  bool hasGraphState = false;
  FigureGraphState graphState;
  bool hasNotebook = false;
  std::string notebook;
};

// The lists the plane and spherical documents both carry after the history; each kind stores them in its own
// order among its own blocks.
struct FigureDocumentLists {
  TextList texts;
  TraceList traces;
  std::vector<FillPolygon> fills;
  TextList measureTexts;
  UserFunctionLibrary functions;
  PictureList pictures;
};

// Reads the settings record over `settings`, so that what the record leaves out keeps its value; in a version
// that does not store the data column width (`storesColumnWidth` false) the width keeps its value as well.
template <typename Settings, typename Sound>
bool ReadFigureSettings(BinReader& in, bool storesColumnWidth, Settings& settings, Sound sound) {
  const int16_t keptColumnWidth = settings.shorts[FIGURE_SHORT_COLUMN_WIDTH];
  if (!ReadRecordOver(in, settings, sound)) return false;
  if (!storesColumnWidth) settings.shorts[FIGURE_SHORT_COLUMN_WIDTH] = keptColumnWidth;
  return true;
}

// The shorts every kind checks alike: decimals 0..15, a mouse tool none or 120..128, the dotted lines' palette
// index, the last point -1..7877 and a parameter count 0..3 (in the kind's own short `countShort`).
bool SoundSharedShorts(const FigureFileShorts& shorts, int countShort);
// Whether the reals first..last are all finite numbers and the half width is above 0.
bool SoundViewReals(const FigureFileReals& reals, int first, int last);
// The slider calibration as whole numbers: steps below 3 or a page step below 2, or either above `most`, become
// 100 and 10.
void RepairSliderCalibration(Real& steps, Real& page, Real most);

// The start of the plane and spherical settings blocks: the shorts, the flags, the view reals, the special
// characters (held only while flag 21 is 0; the writers always write them) and the measurements dialog's place.
// The flags are read before the characters, so the reader knows whether they follow; without them the document
// keeps its own (the settings are read with ReadRecordOver).
template <typename Fields, typename Settings>
constexpr void DescribePlaneSphereSettingsFields(Fields& io, Settings& s) {
  io.Field(s.shorts);
  io.Field(s.flags);
  io.Field(s.reals);
  if (s.flags[PLANE_SPHERE_FLAG_NO_SPECIAL_CHARACTERS] == 0) io.Field(s.characters);
  io.Field(s.measureDialogX);
  io.Field(s.measureDialogY);
}

// What the plane and spherical documents, whose settings blocks share the PLANE_SPHERE_ entries
// (figure/FigureFileLayout.h), check, repair and set alike. Sound: the shared shorts with the parameter count in
// short 26, a fill mode up to 903, the view reals 0..10 finite numbers and a half width above 0.
bool SoundPlaneSphereSettings(const FigureSettingsArrays& settings);
// The repairs: opaque labels become 0 or 1, a fill mode below 901 becomes 901, a zoom factor too small to zoom the
// default one, and the slider calibration as RepairSliderCalibration with `mostSliderSteps`.
void RepairPlaneSphereSettings(FigureSettingsArrays& settings, Real mostSliderSteps);
// A new document's entries every kind sets alike: the decimals, no points, a half width of 1, an animation rate of
// 0.2 and the default zoom.
void SetNewFigureSettings(FigureSettingsArrays& settings);
// A new plane or spherical document's entries: those above, the first fill mode, the stored parameter count,
// dotted lines in palette colour 20, no graph state, sliders 3..5 closed, no erasing on redraw, clockwise angles,
// no notebook, ticks 1 apart and the default slider calibration.
void SetNewPlaneSphereSettings(FigureSettingsArrays& settings);
// The entries a plane or spherical document is written with whatever its settings hold, so that what is written
// always reads back: the last point (`lastPoint`), the stored parameter count, whether the graph state and the
// notebook follow, and the second macro list and the special characters, always written.
void SetPlaneSphereWrittenEntries(FigureSettingsArrays& settings, const FigureDocumentBody& body, int lastPoint);
// The parameter records that follow the settings of a plane or spherical document of `version`
// (ReadDocumentParameters, with the count in short 26 and the older form's time values in reals 7 and 8).
bool ReadPlaneSphereParameters(BinReader& in, int32_t version, FigureSettingsArrays& settings,
                               AnimationParameters& parameters);

// The parameter records: count + 4 whole ones (`whole`), or count + 3 without the stop-at value, the time
// parameter's value and upper bound (one less) then standing in the settings' reals `oldValue` and `oldUpper`,
// which whole records leave 0. The parameters change only when every record was read.
bool ReadDocumentParameters(BinReader& in, bool whole, int count, Real& oldValue, Real& oldUpper,
                            AnimationParameters& parameters);
void WriteDocumentParameters(BinWriter& out, const AnimationParameters& parameters);

// The 60-byte title.
struct FigureTitleForm {
  std::string title;
};

template <typename Fields, RecordOf<FigureTitleForm> Title>
constexpr void DescribeFields(Fields& io, Title& form) {
  io.Text(form.title, FIGURE_TITLE_SIZE);
}

// The macro variables, then what a macro maps onto (read only when `hasMapOnto`, always written).
void WriteMacroLists(BinWriter& out, const FigureDocumentBody& body);
bool ReadMacroLists(BinReader& in, bool hasMapOnto, FigureDocumentBody& body);

// The graph state, then the notebook, each only when the document has it; the reader takes whether it has them
// from the settings flags that say so.
void WriteGraphStateAndNotebook(BinWriter& out, const FigureDocumentBody& body);
bool ReadGraphStateAndNotebook(BinReader& in, bool hasGraphState, bool hasNotebook, FigureDocumentBody& body);
