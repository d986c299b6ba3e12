// The conics of the plane figure's three lists: worked out from their points' current places and drawn with the
// figure's lines, on every output.
#include <array>
#include <cstring>
#include <string>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "plane/ConicPainter.h"
#include "plane/PlanePicking.h"
#include "plane/TConicDlgs.h"
#include "plane/TPoincareDlg.h"
#include "plane/TKestEWin.h"

namespace {

// Turns the stored records of lists A, B and C into curves, paints them, and serves the dialogs
// and commands that work with them. ConicListCurve is the centre: it decodes a record, takes the
// current places of its points and writes the computed data back into the record, so even painting
// updates the lists. After a change to the lists, ConicListsChanged refreshes the open dialogs,
// redraws the figure layer and marks the document modified. Records refer to points by index, so
// each use checks first that those points still exist.
constexpr int kListA = 0;
constexpr int kListB = 1;
constexpr int kListC = 2;
// Indexed by list number, so the order must stay A, B, C.
constexpr int kPickKinds[3] = {kPickConicA, kPickConicB, kPickConicC};
// Where the ten bytes of the value begin in an encoded A or B record, just after the text.
constexpr std::size_t kValueOffset = 10 + CONIC_NODE_TEXT_SIZE;

}  // namespace

ConicCurve TKestEWin::ConicListCurve(int list, int index) {
  KeptPlaneLists& lists = PlaneLists();
  KeptRecordList& nodes = list == kListA ? lists.conicsA : list == kListB ? lists.conicsB : lists.conicsC;
  // An unknown list number has fallen through to list C above, so this test must come before any
  // record is touched.
  if (list < kListA || list > kListC || index < 0 || index >= nodes.Count()) return {};
  const PointTables& points = Points();
  const PointArrays& arrays = FigurePoints();
  uint8_t* record = nodes.MutableRecord(index);
  if (list == kListC) {
    Conic5Node node = DecodeConic5Node(record);
    if (!points.AllPointsExist(5, node.points)) return {};
    std::array<Point2, 5> places;
    for (std::size_t i = 0; i < places.size(); ++i) places[i] = arrays.plane[node.points[i]];
    const ConicCurve curve = ConicThroughNodePoints(node, places);
    // The whole node is encoded again, so whatever ConicThroughNodePoints changed in it is kept in
    // the record.
    EncodeConic5Node(node, record);
    return curve;
  }
  ConicNode node = DecodeConicNode(record);
  const short defining[3] = {node.a, node.b, node.c};
  // List A conics have two defining points, the foci, so their third index is not checked; list B
  // needs all three.
  if (!points.AllPointsExist(list == kListA ? 2 : 3, defining)) return {};
  const Point2 a = arrays.plane[node.a];
  const Point2 b = arrays.plane[node.b];
  // These conics take their eccentricity from the typed text, evaluated afresh each time, so it
  // follows any figure quantities the expression uses. The other list B kinds start from the
  // stored value.
  const bool typedEccentricity = list == kListA || node.kind == CONIC_B_FOCUS_DIRECTRIX;
  if (typedEccentricity) {
    Real value = 0;
    // Leaving here keeps the value last stored in the record.
    if (Evaluator().EvaluateToNumber(node.text, value) != 0) return {};
    node.value = value;
  }
  const ConicCurve curve = list == kListA ? ConicByFociAndEccentricity(a, b, node.value)
                                          : ConicByThreePoints(node.kind, a, b, arrays.plane[node.c], node.value);
  // Only the value changes: the text and the link stay byte for byte as they were.
  uint8_t encoded[kConicNodeSize];
  EncodeConicNode(node, encoded);
  std::memcpy(record + kValueOffset, encoded + kValueOffset, 10);
  return curve;
}

void TKestEWin::PaintConicLists(Canvas& canvas) {
  if (SlowReplayRunning()) return;
  const KeptPlaneLists& lists = PlaneLists();
  const KeptRecordList* nodes[3] = {&lists.conicsA, &lists.conicsB, &lists.conicsC};
  CanvasStateScope scope(canvas);
  for (int list = kListA; list <= kListC; ++list) {
    for (int i = 0; i < nodes[list]->Count(); ++i) {
      const uint8_t* record = nodes[list]->Record(i);
      // The colour is the int16 after the points: offset 6 in lists A and B, 10 in list C.
      const short colour = list == kListC ? DecodeConic5Node(record).colour : DecodeConicNode(record).colour;
      const ConicCurve curve = ConicListCurve(list, i);
      // A conic with no curve at present is passed over but keeps its record, so it shows again
      // once its points allow one.
      if (curve.form == ConicForm::None) continue;
      canvas.SetPen(FigurePen(PenSpec{colour, 1, 0}));
      // The tag is set before the curve is painted and names its list and its index there, so a
      // pick can be traced back to the record.
      canvas.SetPickTag({kPickKinds[list], i});
      PaintConicCurve(canvas, curve);
    }
  }
}

void TKestEWin::ConicListsChanged() {
  RefreshDialogs();
  InvalidateLayer(kFigureLayer);
  Invalidate();
  SetModified();
}

// During a drag this only notes that the dialogs are behind, and the base class's dialogs wait
// too. Any later call outside a drag clears the note and refreshes them all.
void TKestEWin::RefreshDialogs() {
  // A drag replays the figure at every move: the list dialogs follow once, when the point is let go.
  if (gesture_.kind == GestureKind::Drag) {
    dialogsBehindDrag_ = true;
    return;
  }
  dialogsBehindDrag_ = false;
  TKest11Win::RefreshDialogs();
  for (const std::unique_ptr<TConicListDlg>& dialog : conicDialogs_) {
    if (dialog != nullptr && dialog->IsCreated()) dialog->ShowConicList();
  }
  if (poincareDialog_ != nullptr && poincareDialog_->IsCreated()) poincareDialog_->RefreshLists();
}

// Each dialog is made on first use and kept, so later calls show the same one again.
TConicListDlg* TKestEWin::OpenConicDialog(ConicDialog which) {
  std::unique_ptr<TConicListDlg>& dialog = conicDialogs_[which];
  if (dialog == nullptr) {
    if (which == kConicsByFivePoints) {
      dialog = std::make_unique<TConic5Dlg>(*this);
    } else {
      dialog = std::make_unique<TConicDlg>(*this, which == kConicsByFoci);
    }
    if (!dialog->Create()) {
      // Dropping the failed dialog lets the next call try afresh instead of showing one that was
      // never created.
      dialog.reset();
      return nullptr;
    }
  }
  dialog->ShowDialog();
  return dialog.get();
}

// List 3 means list B and any other number list A; these are not the kListA to kListC numbers used
// above.
short TKestEWin::MakePointOnConic(int index, const std::string& parameter, int list) {
  const KeptRecordList& nodes = list == 3 ? planeLists_.conicsB : planeLists_.conicsA;
  if (index < 0 || index >= nodes.Count()) {
    ErrorBox(ERR_CONTRADICTORY_DATA);
    return ERR_CONTRADICTORY_DATA;
  }
  const ConicNode node = DecodeConicNode(nodes.Record(index));
  // The step's kinds: 1 by directrix, focus and eccentricity, 2 an ellipse and 3 a hyperbola by foci and a point,
  // 4 by foci and eccentricity.
  const short kind = node.kind == CONIC_B_ELLIPSE ? 2 : node.kind == CONIC_B_HYPERBOLA ? 3 : node.kind;
  ConstructionStep step;
  NewConstructionStep(step, STEP_POINT_ON_CONIC, kind, node.a, node.b, node.c);
  // Piece 0 is the point's parameter, piece 1 the conic's own text; swapping them would exchange
  // the two expressions.
  SetStepTextPiece(step, 0, parameter);
  SetStepTextPiece(step, 1, node.text);
  return RunCreatingStep(step);
}

int TKestEWin::ConicCount() const {
  const KeptPlaneLists& lists = PlaneLists();
  return lists.conicsA.Count() + lists.conicsB.Count() + lists.conicsC.Count();
}

// The index runs through A, then B, then C, matching ConicCount. With two conics in A and three in
// B, index 4 is record 2 of B and index 5 is record 0 of C. Only the first pointCount entries of
// points are meaningful: for list A the third is set to -1, and the last two are written only for
// list C.
bool TKestEWin::ConicDefinition(int index, int& pointCount, short& kind, short points[5], std::string& text) const {
  const KeptPlaneLists& lists = PlaneLists();
  if (index < 0) return false;
  if (index < lists.conicsA.Count() + lists.conicsB.Count()) {
    const bool listA = index < lists.conicsA.Count();
    const KeptRecordList& nodes = listA ? lists.conicsA : lists.conicsB;
    const ConicNode node = DecodeConicNode(nodes.Record(listA ? index : index - lists.conicsA.Count()));
    pointCount = listA ? 2 : 3;
    kind = listA ? CONIC_A_KIND : node.kind;
    points[0] = node.a;
    points[1] = node.b;
    points[2] = listA ? short{-1} : node.c;
    text.assign(node.text, strnlen(node.text, CONIC_NODE_TEXT_SIZE));
    return true;
  }
  index -= lists.conicsA.Count() + lists.conicsB.Count();
  if (index >= lists.conicsC.Count()) return false;
  const Conic5Node node = DecodeConic5Node(lists.conicsC.Record(index));
  pointCount = 5;
  kind = 0;
  for (int k = 0; k < 5; ++k) points[k] = node.points[k];
  text = "0.0";
  return true;
}

std::function<void()> TKestEWin::KeepMacroLists() {
  // The lists are copied now, by value, and the returned function puts that copy back whole,
  // dropping later changes. It holds the window's pointer, so it must not be called after the
  // window is gone.
  return [this, lists = PlaneLists()] {
    PlaneLists() = lists;
    ConicListsChanged();
  };
}
