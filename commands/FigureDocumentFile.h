#pragma once
// What the figure documents (plane, space, sphere) read and write alike in their bodies: the settings block's
// three arrays, the checks of the settings every kind keeps in the same places, the animation parameters, the
// title, and the graph state and notebook near the end of the body. Each kind's file (plane/PlaneDocumentFile.h,
// space/SpaceDocumentFile.h, sphere/SphereDocumentFile.h) lays its body out from these and its own blocks.
#include <array>
#include <cstdint>
#include <string>

#include "base/BinaryIo.h"
#include "base/Real.h"
#include "base/RecordFields.h"
#include "figure/AnimationParameters.h"
#include "figure/FigureFileLayout.h"
#include "figwin/GraphStateBlock.h"

using FigureFileShorts = std::array<int16_t, FIGURE_FILE_SHORTS>;
using FigureFileReals = std::array<Real, FIGURE_FILE_REALS>;

// The shorts every kind checks alike: decimals 0..15, a mouse tool none or 120..128, the dotted lines' palette
// index, the last point -1..7877 and a parameter count 0..3 (in the kind's own short `countShort`).
bool SoundSharedShorts(const FigureFileShorts& shorts, int countShort);
// Whether the reals first..last are all finite numbers and the half width is above 0.
bool SoundViewReals(const FigureFileReals& reals, int first, int last);
// The slider calibration as whole numbers: steps below 3 or a page step below 2, or either above `most`, become
// 100 and 10.
void RepairSliderCalibration(Real& steps, Real& page, Real most);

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

// The graph state, then the notebook, each only when the document has it.
void WriteGraphStateAndNotebook(BinWriter& out, bool hasGraphState, const FigureGraphState& graphState,
                                bool hasNotebook, const std::string& notebook);
bool ReadGraphStateAndNotebook(BinReader& in, bool hasGraphState, FigureGraphState& graphState, bool hasNotebook,
                               std::string& notebook);
