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
#include "space/TKestRMWin.h"
#include "space/TSliceDlg.h"

namespace {

constexpr std::size_t kLongestEquation = 80;

std::string Upper(std::string text) {
  UpperCaseText(text);
  return text;
}

}  // namespace

void TKestRMWin::CmSlice() {
  if (DialogOnFirstUse(slice_, *this) == nullptr) return;
  slice_->ShowDialog();
}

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

bool TKestRMWin::SliceByEquation(const std::string& vertices, const std::string& a, const std::string& b,
                                 const std::string& c, const std::string& d, const std::string& side, bool discard,
                                 bool hide) {
  const std::string equation = a + "," + b + "," + c + "," + d + ",";
  if (equation.size() > kLongestEquation) {
    ShowStatus(ERR_TEXT_TOO_LONG);
    return false;
  }
  const int sideVertex = Points().FindPointByLabel(side);
  if (discard && !Points().PointExists(sideVertex)) {
    ShowStatus(ERR_NOT_FOUND);
    return false;
  }
  ConstructionStep cut;
  NewConstructionStep(cut, STEP_CUT_BY_PLANE, -1, -1, -1, static_cast<short>(sideVertex));
  SetStepText(cut, equation);
  return RunSlice(cut, vertices, static_cast<short>(sideVertex), discard, hide);
}

bool TKestRMWin::SliceThroughThreePoints(const std::string& vertices, const std::string& points,
                                         const std::string& side, bool discard, bool hide) {
  short plane[4];
  const int sideVertex = Points().FindPointByLabel(side);
  if (ReadTypedPoints(points, plane, 3) != 3 || (discard && !Points().PointExists(sideVertex))) {
    ShowStatus(ERR_NOT_FOUND);
    return false;
  }
  ConstructionStep cut;
  NewConstructionStep(cut, STEP_CUT_BY_PLANE, plane[0], plane[1], plane[2]);
  cut.variant = 1;
  return RunSlice(cut, vertices, static_cast<short>(sideVertex), discard, hide);
}

bool TKestRMWin::SliceThroughPointByDirections(const std::string& vertices, const std::string& point,
                                               const std::string& line1, const std::string& line2,
                                               const std::string& side, bool discard, bool hide, bool parallel) {
  short through[2], first[3], second[3] = {-1, -1, -1};
  const int sideVertex = Points().FindPointByLabel(side);
  const bool known = ReadTypedPoints(point, through, 1) == 1 && ReadTypedPoints(line1, first, 2) == 2 &&
                     (!parallel || ReadTypedPoints(line2, second, 2) == 2);
  if (!known || (discard && !Points().PointExists(sideVertex))) {
    ShowStatus(ERR_NOT_FOUND);
    return false;
  }
  ConstructionStep cut;
  NewConstructionStep(cut, STEP_CUT_BY_EQUATION, through[0], first[0], first[1], second[0], second[1]);
  cut.variant = parallel ? 1 : 0;
  return RunSlice(cut, vertices, static_cast<short>(sideVertex), discard, hide);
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
