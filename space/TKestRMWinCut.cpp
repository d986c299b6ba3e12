// The space window's cuts by a plane: the slicing dialog and the three ways it gives the plane. Each checks its
// texts, counts the points the cut may add, builds the cut step and, when a side is to be discarded, the step that
// removes it; the cutting itself is the steps' (space/model/steps/Cut.cpp).
#include <memory>
#include <string>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "base/TextUtilities.h"
#include "platform/DialogOnFirstUse.h"
#include "space/model/PlaneCut.h"
#include "space/model/SpaceSteps.h"
#include "space/SpaceTypedRows.h"
#include "space/TKestRMWin.h"
#include "space/TSliceDlg.h"

namespace {

std::string Upper(std::string text) {
  UpperCaseText(text);
  return text;
}

}  // namespace

void TKestRMWin::CmSlice() { ShowDialogOnFirstUse(slice_, *this); }

int TKestRMWin::CountSlicePoints(const std::string& vertices) {
  std::string list = vertices;
  Points().SelectPointsFromList(list);
  PlaneCut count(Space(), Plane3{});
  return count.CountReservedPoints();
}

bool TKestRMWin::NamesSlicedPoints(const std::string& vertices) {
  if (vertices.find_first_not_of(" \t") == std::string::npos) return false;
  std::string list = vertices;
  PointTables& points = Points();
  points.SelectPointsFromList(list);
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (points.PointExists(i) && points.Selected(i) != 0) return true;
  }
  return false;
}

bool TKestRMWin::RunSlice(ConstructionStep cut, const std::string& vertices, short sideVertex, bool discard,
                          bool hide) {
  // A cut of no solid would change nothing.
  if (!NamesSlicedPoints(vertices)) {
    ShowStatus(ERR_NEED_AT_LEAST_ONE);
    return false;
  }
  const int reserved = CountSlicePoints(vertices);
  if (!Space().HasRoomForPoints(reserved)) {
    ShowStatus(ERR_DOMAIN_EXHAUSTED);
    return false;
  }
  cut.operands[39] = static_cast<short>(History().KeepLabels() ? -1 : 1);
  cut.operands[CUT_HIDE_LABELS_OPERAND] = static_cast<short>(hide ? 1 : -1);
  cut.pointMark = static_cast<short>(Points().LastPoint() + reserved);
  SetStepTextPiece(cut, 2, Upper(vertices));
  // Both steps or none: the discarding step goes into the history only when it succeeds, and then with its cut.
  const std::size_t before = History().DoneList().size();
  const short surfaceIds = Space().SurfaceIdCounter();
  if (RunCreatingStep(cut, Needs(reserved, 0, 0), AfterStep::Reproject, true) != 0) return false;
  if (discard) {
    ConstructionStep remove = cut;
    remove.sequence = -1;
    remove.code = cut.code == STEP_CUT_BY_PLANE ? STEP_CUT_REMOVE_SIDE : STEP_CUT_REMOVE_SIDE_EQUATION;
    remove.operands[cut.code == STEP_CUT_BY_PLANE ? 3 : 5] = sideVertex;
    remove.operands[CUT_SURFACE_ID_OPERAND] = -1;
    remove.pointMark = -1;
    if (RunCreatingStep(remove, StepNeeds{}, AfterStep::Reproject, true) != 0) {
      // The cut without its discarding is not what was asked for.
      if (History().DoneList().size() > before) History().UndoRedoStep(cut.code);
      // The ids the cut gave its sections go back with it.
      Space().SetSurfaceIdCounter(surfaceIds);
      return false;
    }
  }
  RefreshFaceDialog();
  return true;
}

bool TKestRMWin::RunCut(const TypedConstruction& row, const std::string* texts, const std::string& vertices,
                        const std::string& side, bool discard, bool hide) {
  const int sideVertex = Points().FindPointByLabel(side);
  const short status = RunTypedTexts(Figure(), row, texts, [&](const ConstructionStep& cut) -> short {
    if (discard && !Points().PointExists(sideVertex)) return ERR_NOT_FOUND;
    // A failed slice has shown its message.
    return RunSlice(cut, vertices, static_cast<short>(sideVertex), discard, hide) ? short{0} : kRefusedQuietly;
  });
  if (status > 0) ShowStatus(status);
  return status == 0;
}

bool TKestRMWin::SliceByEquation(const std::string& vertices, const std::string& a, const std::string& b,
                                 const std::string& c, const std::string& d, const std::string& side, bool discard,
                                 bool hide) {
  const std::string texts[] = {a, b, c, d, side};
  return RunCut(SpaceTypedRows::kCutByEquation, texts, vertices, side, discard, hide);
}

bool TKestRMWin::SliceThroughThreePoints(const std::string& vertices, const std::string& points,
                                         const std::string& side, bool discard, bool hide) {
  return RunCut(SpaceTypedRows::kCutThroughPoints, &points, vertices, side, discard, hide);
}

bool TKestRMWin::SliceThroughPointByDirections(const std::string& vertices, const std::string& point,
                                               const std::string& line1, const std::string& line2,
                                               const std::string& side, bool discard, bool hide, bool parallel) {
  const std::string texts[] = {point, line1, line2};
  return RunCut(parallel ? SpaceTypedRows::kCutParallelToLines : SpaceTypedRows::kCutPerpendicularToLine, texts,
                vertices, side, discard, hide);
}

void TKestRMWin::UndoLastCut() {
  const StepList& done = History().DoneList();
  if (done.empty()) return;
  const StepCode last = done.back().code;
  // A discarding step goes with the cut it belongs to; one press never undoes two cuts.
  if (last == STEP_CUT_REMOVE_SIDE || last == STEP_CUT_REMOVE_SIDE_EQUATION) {
    History().UndoRedoStep(last);
    const StepCode cut = last == STEP_CUT_REMOVE_SIDE ? STEP_CUT_BY_PLANE : STEP_CUT_BY_EQUATION;
    if (!History().DoneList().empty() && History().DoneList().back().code == cut) History().UndoRedoStep(cut);
  } else if (last == STEP_CUT_BY_PLANE || last == STEP_CUT_BY_EQUATION) {
    History().UndoRedoStep(last);
  }
}
