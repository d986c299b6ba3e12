// The named solids of the polyhedra library as steps: one StepCode per solid (597 serves two, told apart by the
// variant byte), all computed by one builder from the solid's constant table (space/solids/).
#include <array>
#include <cmath>
#include <string_view>

#include "base/StatusCodes.h"
#include "base/PaletteSize.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "kernel/Constants.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"
#include "space/solids/PolyhedronTable.h"
#include "space/solids/SolidFromTable.h"

namespace {

namespace op = operands;

constexpr int kLabelsInLine = 12;

SpaceFigure& Fig(StepRun& run) { return run.As<SpaceFigure>(); }


// The one colour real 5 asks for (the colour plus 1), or -1 for the solid's own colours.
int UniformColour(Real stored) {
  if (!std::isfinite(stored)) return -1;
  const Real index = std::trunc(stored - 1);
  return index >= 0 && index < kPaletteColorCount ? static_cast<int>(index) : -1;
}

}  // namespace

const PolyhedronTable* LibraryTableOfStep(const ConstructionStep& step) {
  return FindPolyhedronTable(step.code, step.variant != 0);
}

bool LibraryStepMirrored(const ConstructionStep& step) {
  return step.variant != 0 && IsChiralLibraryCode(step.code);
}

short RunLibrarySolid(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const ConstructionStep& step = run.step;
  const PolyhedronTable* table = LibraryTableOfStep(step);
  if (table == nullptr) return ERR_NO_EXECUTOR;
  const int v = LibraryVertexCount(*table);
  const int f = LibraryFaceCount(*table);

  Real edge = 0;
  run.Number(0, edge);
  if (!(edge >= EPS_ZERO) || !std::isfinite(edge)) return ERR_OUT_OF_RANGE;
  const int centre = step.operands[0];

  const bool mirror = LibraryStepMirrored(step);
  const Real s = mirror ? -edge : edge;
  const int first = figure.Points().LastPoint() + 1;
  // Every vertex is placed from the first one (the anchor), so that a replay, which reads the anchor back from its
  // slot, puts every vertex exactly where the first run did.
  const Point3 v0{table->vertices[0], table->vertices[1], table->vertices[2]};
  Point3 anchor;
  if (centre >= 0) {
    anchor = figure.Position(centre) + s * (v0 - TableVertexMean(*table));
  } else if (run.FirstRun()) {
    const Real k = table->scale * edge;
    anchor = figure.DefaultSolidPlace({-k, -k, -k}, {k, k, k}) + s * v0;
  } else {
    anchor = figure.Position(first);
  }
  const LibrarySolid solid = SolidFromTable(*table, 1, false, {});
  figure.SetPosition(first, anchor);
  for (int i = 1; i < v; ++i) {
    figure.SetPosition(first + i, anchor + s * (solid.points[static_cast<std::size_t>(i)] - v0));
  }
  const int uniform = UniformColour(step.reals[5]);
  for (int i = 0; i < f; ++i) {
    const std::vector<int>& face = solid.faces[static_cast<std::size_t>(i)];
    short list[FACE_MAX_VERTICES];
    const int n = static_cast<int>(face.size());
    for (int k = 0; k < n && k < FACE_MAX_VERTICES; ++k) {
      list[k] = static_cast<short>(first + face[static_cast<std::size_t>(k)]);
    }
    const short colour = uniform >= 0 ? static_cast<short>(uniform) : solid.faceColours[static_cast<std::size_t>(i)];
    figure.AddFace(n, list, colour);
  }
  const short group = centre >= 0 ? figure.Points().Definition(centre).group : figure.NextSolidGroup();
  figure.Points().AddLabelledPoints(v, group, run.FirstRun(), 1, 2);

  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(mirror ? HT_POLYHEDRON_MIRRORED : HT_POLYHEDRON));
    tpl.SetArgument(HT_CODE_RECENT_LABELS_MAX, 0, static_cast<short>(v), 0);
    tpl.SetArgument(HT_CODE_RECENT_LABELS_MAX, 0, static_cast<short>(kLabelsInLine), 1);
    tpl.SetWord(0, LibrarySolidName(*table));
    figure.RenderHistory(run.line, tpl.View(), step);
  }
  return 0;
}

namespace {

// The StepCodes of the library: 316..350 and the Johnson solids 501..599 but those whose solid has a code of
// the first range (J12, J13, J17, J51, J63, J84).
constexpr bool IsLibraryCode(int code) {
  if (code >= 316 && code <= 350) return true;
  if (code < 501 || code > 599) return false;
  return code != 512 && code != 513 && code != 517 && code != 551 && code != 563 && code != 584;
}

constexpr int CountLibraryCodes() {
  int n = 0;
  for (int code = 316; code <= 599; ++code) n += IsLibraryCode(code) ? 1 : 0;
  return n;
}

constexpr int kLibraryCodes = CountLibraryCodes();
static_assert(kLibraryCodes == 128, "the library has 128 StepCodes");

// The solid's vertices and faces, from its table.
StepShare LibraryShare(const ConstructionStep& step) {
  StepShare share;
  const PolyhedronTable* table = LibraryTableOfStep(step);
  if (table == nullptr) return share;
  share.counts[RESERVED_POINTS] = LibraryVertexCount(*table);
  share.roomOnly[ROOM_FACES] = LibraryFaceCount(*table);
  return share;
}

constexpr std::array<StepRow, kLibraryCodes> MakeLibraryRows() {
  std::array<StepRow, kLibraryCodes> rows{};
  int next = 0;
  for (int code = 316; code <= 599; ++code) {
    if (!IsLibraryCode(code)) continue;
    StepRow& row = rows[static_cast<std::size_t>(next++)];
    row.code = static_cast<StepCode>(code);
    // The edge, then the centre when operand 0 names one.
    row.operands = Operands(op::Number(0), op::Point(0).If(0, 0, 32767));
    row.reserves = ReservesBy(LibraryShare);
    row.execute = RunLibrarySolid;
  }
  return rows;
}

constexpr std::array<StepRow, kLibraryCodes> kLibraryRows = MakeLibraryRows();

}  // namespace

StepFamily SpaceLibrarySteps() { return {"polyhedra library", kLibraryRows.data(), kLibraryRows.size()}; }
