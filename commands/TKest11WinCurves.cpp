// The shared constructions that start from curves picked in a list: intersections of lines, circles and conics
// and of the hyperbolic curves, tangents from a point and common tangents, the arc orthogonal to a circle, the
// Soddy circles and the deletion of a circle; the openers of their dialogs and the lists the dialogs show.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "commands/TKest11Win.h"
#include "commands/TNonLinDlg.h"
#include "figure/ObjectLookup.h"
#include "figure/PointLists.h"
#include "figure/TypedLabels.h"

namespace {

// Builds intersection, tangent, Soddy and deletion steps from curves picked by number and from
// typed labels. Each builder checks its picks, copies the points and numbers it needs into a
// ConstructionStep and hands that to RunCurveStep, which runs it and then brings the view, the
// menus and the open dialogs up to date. The dialogs live in unique_ptr slots of the window, are
// created on first opening and are kept until CleanupWindow. The enablers look at counts and at
// the steps the figure supports, while the builders test whether a picked curve is still alive.
constexpr int kTangentPen = 4;
constexpr int kTangentAtPointPen = 3;
// Comes after the three leading operands and up to five conic points, operands 0 to 7.
constexpr int kConicTangentPen = 8;
constexpr int kCommonTangentPen = 6;
constexpr int kSoddyPen = 4;
// The conic kinds of the line-conic meeting: a list node by directrix and focus, and a conic through five points.
constexpr short kConicByDirectrix = 1;
constexpr short kFivePointConic = 5;
// A tangent step needs room for two lines and two touch points.
constexpr int kLastSegmentForTangents = 8999;
// The test is made with >=, so the highest last point still accepted is 7875, which leaves 7876
// and 7877 for the two touch points.
constexpr int kLastPointForTangents = 7876;

// The segment a typed line names (exactly two labels of existing, different points that one segment holds) and
// its two points in the order the segment holds them; -1 when the text names none.
int TypedSegment(const BaseFigure& figure, const std::string& text, short& a, short& b) {
  const std::vector<int> labels = Flatten(TypedLabelGroups(figure.Points(), text));
  if (labels.size() != 2 || labels[0] < 0 || labels[1] < 0 || labels[0] == labels[1]) return -1;
  a = static_cast<short>(labels[0]);
  b = static_cast<short>(labels[1]);
  const int segment = FindSegment(figure, a, b);
  if (segment < 0) return -1;
  const SegmentRecord& seg = figure.Objects().segments[segment];
  // The typed order does not matter: for a segment holding A, B, C in that order, CA comes back as
  // a = A and b = C.
  if (FindSegmentPoint(seg, a) > FindSegmentPoint(seg, b)) std::swap(a, b);
  return segment;
}

// The tables the hyperbolic meetings take their two curves from.
enum class CurveTable { Segment, Circle, Hypercycle, Horocycle };

// Lines, hypercycles and horocycles share one record type and so one pointer type. Circles have
// their own record, hence the null result, which CurvePoints avoids by handling circles first.
const ObjectTable<SegmentRecord>* LineLikeTable(const FigureObjectTables& objects, CurveTable table) {
  switch (table) {
    case CurveTable::Segment: return &objects.segments;
    case CurveTable::Hypercycle: return &objects.hypercycles;
    case CurveTable::Horocycle: return &objects.horocycles;
    case CurveTable::Circle: return nullptr;
  }
  return nullptr;
}

// Whether curve `index` of the table is alive; its point list.
bool CurvePoints(const FigureObjectTables& objects, CurveTable table, int index, const short*& list, int& count) {
  if (table == CurveTable::Circle) {
    // Only the upper bound is tested here; the caller must have refused negative numbers. The list
    // handed back points into the figure's own record, so it has to be used before a step changes
    // the tables.
    if (index > objects.circles.Last() || objects.circles[index].alive == 0) return false;
    list = objects.circles[index].points;
    count = objects.circles[index].count;
    return true;
  }
  const ObjectTable<SegmentRecord>& records = *LineLikeTable(objects, table);
  if (index > records.Last() || records[index].alive == 0) return false;
  list = records[index].points;
  count = records[index].count;
  return true;
}

// Tells which table each of the two picked numbers belongs to, as the same number can name a curve
// in several tables.
struct HyperbolicPair {
  StepCode code;
  CurveTable first;
  CurveTable second;
};
// The order within a row matters: for the line and horocycle step, a is a segment number and b a
// horocycle number.
constexpr HyperbolicPair kHyperbolicPairs[] = {
    {STEP_LINE_EQUIDISTANT_INTERSECTION, CurveTable::Segment, CurveTable::Hypercycle},
    {STEP_CIRCLE_EQUIDISTANT_INTERSECTION, CurveTable::Circle, CurveTable::Hypercycle},
    {STEP_EQUIDISTANT_EQUIDISTANT_INTERSECTION, CurveTable::Hypercycle, CurveTable::Hypercycle},
    {STEP_HOROCYCLE_HOROCYCLE_INTERSECTION, CurveTable::Horocycle, CurveTable::Horocycle},
    {STEP_LINE_HOROCYCLE_INTERSECTION, CurveTable::Segment, CurveTable::Horocycle},
    {STEP_CIRCLE_HOROCYCLE_INTERSECTION, CurveTable::Circle, CurveTable::Horocycle},
    {STEP_HOROCYCLE_EQUIDISTANT_INTERSECTION, CurveTable::Horocycle, CurveTable::Hypercycle},
};

// Two different live circles chosen: 0, or the status that refuses the choice.
short CheckTwoCircles(const FigureObjectTables& objects, int a, int b) {
  // Negative numbers mean that nothing was picked; they have to be refused before the table is
  // indexed.
  if (a < 0 || b < 0) return ERR_CHOOSE;
  const int last = objects.circles.Last();
  if (a > last || b > last || objects.circles[a].alive == 0 || objects.circles[b].alive == 0) return ERR_NOT_FOUND;
  if (a == b) return ERR_NOTHING_TO_DO;
  return 0;
}

}  // namespace

// The enablers use this to grey out commands whose step the current kind of figure does not have.
bool TKest11Win::MakesStep(StepCode code) const { return Figure().Steps().Find(code) != nullptr; }

// Gives borrowed pointers, null for a dialog not opened yet, so callers must test each one. A new
// dialog slot has to be added here as well, or it would be neither refreshed nor destroyed with
// the others.
std::array<TNonLinDlg*, 8> TKest11Win::CurvePickDialogs() const {
  return {circleTangentDialog_.get(), pointCircleTangentDialog_.get(), pointConicTangentDialog_.get(),
          deleteCircleDialog_.get(), lineCircleDialog_.get(), lineConicDialog_.get(), circleCircleDialog_.get(),
          soddyDialog_.get()};
}

void TKest11Win::CleanupWindow() {
  // The dialogs go before the window.
  for (TNonLinDlg* dialog : CurvePickDialogs()) {
    // A dialog's window is destroyed while its object still exists; the slots are emptied
    // afterwards, and the base class cleans up last.
    if (dialog != nullptr && dialog->IsCreated()) dialog->Destroy();
  }
  circleTangentDialog_.reset();
  pointCircleTangentDialog_.reset();
  pointConicTangentDialog_.reset();
  deleteCircleDialog_.reset();
  lineCircleDialog_.reset();
  lineConicDialog_.reset();
  circleCircleDialog_.reset();
  soddyDialog_.reset();
  DestroyFillAndConstructionDialogs();
  TKest10Win::CleanupWindow();
}

// Called after each successful curve step and after triangle circles are made, so that lists on
// screen follow the figure. Dialogs without a window are passed over.
void TKest11Win::RefreshDialogs() {
  for (TNonLinDlg* dialog : CurvePickDialogs()) {
    if (dialog != nullptr && dialog->IsCreated()) dialog->RefreshLists();
  }
  RefreshFillDialog();
}

// Kind 0 lists circles, any other kind conics. The result tells whether the list has anything to
// pick.
bool TKest11Win::FillCurveList(Dialog& dialog, ControlId listId, int kind) {
  dialog.ClearList(listId);
  if (kind == 0) {
    const BaseFigure& figure = Figure();
    for (int k = 0; k <= LastCircle(); ++k) {
      std::string line;
      // A deleted circle keeps its row with a mark instead of being left out, so that one row is
      // added for each circle number from 0 to the last.
      if (figure.DescribeCircle(k, line, false, false, false) == 0) {
        line += " [" + std::string(ResourceStringOrEmpty(STR_DELETED_MARK)) + "]";
      }
      dialog.AddListItem(listId, line);
    }
  } else {
    for (int k = 0; k < ConicCount(); ++k) {
      int count = 0;
      short conicKind = 0;
      short points[5] = {-1, -1, -1, -1, -1};
      std::string text;
      if (!ConicDefinition(k, count, conicKind, points, text)) continue;
      std::string line = std::string(ResourceStringOrEmpty(STR_CONIC)) + " (";
      // The conic is shown by its defining points: five points A to E give (ABCDE) after the name.
      for (int i = 0; i < count; ++i) line += Points().PointLabelText(points[i]);
      dialog.AddListItem(listId, line + ")");
    }
  }
  return dialog.ListCount(listId) > 0;
}

// The builders.

short TKest11Win::RunCurveStep(const ConstructionStep& step) {
  const short status = RunQuietStep(step);
  if (status <= 0) {
    FitViewToFigure(1);
    RefreshMenuChecks(true);
    RefreshDialogs();
  }
  return status;
}

// The line comes as typed text and the circle as a picked number. Points that both curves already
// hold are looked up first, because they decide whether a meeting is left to construct.
short TKest11Win::IntersectLineCircle(const std::string& line, int circle) {
  short a = -1;
  short b = -1;
  const int segment = TypedSegment(Figure(), line, a, b);
  if (segment < 0) return ERR_UNINTELLIGIBLE;
  if (circle < 0 || circle > LastCircle() || Objects().circles[circle].alive == 0) return ERR_NOT_FOUND;
  const SegmentRecord& seg = Objects().segments[segment];
  const CircleRecord& c = Objects().circles[circle];
  short shared[2] = {-1, -1};
  const int common = FindCommonPoints(seg.points, seg.count, c.points, c.count, shared);
  // A line and a circle meet in at most two points, so with two shared ones nothing new remains.
  if (common >= 2) return ERR_POINT_ALREADY_LABELLED;
  ConstructionStep step;
  NewConstructionStep(step, STEP_LINE_CIRCLE_INTERSECTION, a, b, c.centre, c.points[0], static_cast<short>(segment),
                      static_cast<short>(circle));
  // The meeting that already has a label, or -1 when there is none, so that the step can tell the
  // known point from a new one.
  step.operands[6] = common == 1 ? shared[0] : short{-1};
  return RunCurveStep(step);
}

short TKest11Win::IntersectLineAndConic(const std::string& line, int conic) {
  short a = -1;
  short b = -1;
  const int segment = TypedSegment(Figure(), line, a, b);
  if (segment < 0) return ERR_UNINTELLIGIBLE;
  int count = 0;
  short kind = 0;
  short points[5] = {-1, -1, -1, -1, -1};
  std::string text;
  if (conic < 0 || !ConicDefinition(conic, count, kind, points, text)) return ERR_NOT_FOUND;
  ConstructionStep step;
  NewConstructionStep(step, STEP_LINE_CONIC_INTERSECTION, a, b);
  // The meeting step takes a conic by directrix and focus with its focus first.
  if (count == 3 && kind == kConicByDirectrix) std::rotate(points, points + 2, points + 3);
  // Fills operands 2 to 6 at most. Places 7 and 8 are fixed for the kind and the segment, so a
  // conic with three points leaves a gap between.
  for (int k = 0; k < count && k < 5; ++k) step.operands[2 + k] = points[k];
  step.operands[7] = count == 5 ? kFivePointConic : kind;
  // For a conic through five points the text from the definition is replaced by a plain zero.
  if (count == 5) text = "0.0";
  step.operands[8] = static_cast<short>(segment);
  SetStepTextPiece(step, 0, text);
  return RunCurveStep(step);
}

// Follows the line and circle case: two shared points refuse the step, one is passed on in operand
// 6. Each circle is given by its centre and the first point it lists.
short TKest11Win::IntersectCircles(int a, int b) {
  const FigureObjectTables& objects = Objects();
  if (const short refused = CheckTwoCircles(objects, a, b); refused != 0) return refused;
  const CircleRecord& c1 = objects.circles[a];
  const CircleRecord& c2 = objects.circles[b];
  short shared[2] = {-1, -1};
  const int common = FindCommonPoints(c1.points, c1.count, c2.points, c2.count, shared);
  if (common >= 2) return ERR_POINT_ALREADY_LABELLED;
  ConstructionStep step;
  NewConstructionStep(step, STEP_CIRCLE_CIRCLE_INTERSECTION, c1.centre, c1.points[0], c2.centre, c2.points[0],
                      static_cast<short>(a), static_cast<short>(b));
  step.operands[6] = common == 1 ? shared[0] : short{-1};
  return RunCurveStep(step);
}

// One builder for seven steps; kHyperbolicPairs says which tables a and b index. Unlike the circle
// builders, it stores the two curve numbers and the shared point, not the defining points.
short TKest11Win::IntersectHyperbolicCurves(StepCode code, int a, int b) {
  const HyperbolicPair* pair = nullptr;
  for (const HyperbolicPair& p : kHyperbolicPairs) {
    if (p.code == code) pair = &p;
  }
  if (pair == nullptr) return ERR_NOTHING_TO_DO;
  if (a < 0 || b < 0) return ERR_CHOOSE;
  const short* first = nullptr;
  const short* second = nullptr;
  int n = 0;
  int m = 0;
  if (!CurvePoints(Objects(), pair->first, a, first, n) || !CurvePoints(Objects(), pair->second, b, second, m)) {
    return ERR_NOT_FOUND;
  }
  // Equal numbers are refused only within one table: circle 2 and hypercycle 2 are different
  // curves.
  if (pair->first == pair->second && a == b) return ERR_NOTHING_TO_DO;
  short shared[2] = {-1, -1};
  const int common = FindCommonPoints(first, n, second, m, shared);
  if (common >= 2) return ERR_POINT_ALREADY_LABELLED;
  ConstructionStep step;
  NewConstructionStep(step, code, static_cast<short>(a), static_cast<short>(b), common == 1 ? shared[0] : short{-1});
  return RunCurveStep(step);
}

// Kind 0 takes curve as a circle number, any other kind as a conic number. The room for new lines
// and points is checked before a step is built, so a full figure is refused without running
// anything.
short TKest11Win::MakeTangentsFromPoint(int curve, const std::string& point, int kind) {
  const int p = Points().FindPointByLabel(point);
  if (!Points().PointExists(p)) return ERR_NOT_FOUND;
  if (curve < 0) return ERR_CHOOSE;
  if (LastSegment() >= kLastSegmentForTangents) return ERR_TOO_MANY_LINES;
  if (LastPoint() >= kLastPointForTangents) return ERR_OUT_OF_LABELS;
  ConstructionStep step;
  if (kind == 0) {
    if (curve > LastCircle() || Objects().circles[curve].alive == 0) return ERR_NOT_FOUND;
    const CircleRecord& c = Objects().circles[curve];
    // Being on the circle is decided by the circle's own list of points, not by measuring. A
    // listed point gets the single tangent there; any other point gets the step for tangents from
    // a point.
    if (FindCirclePoint(c, static_cast<short>(p)) >= 0) {
      NewConstructionStep(step, STEP_TANGENT_AT_POINT, c.centre, static_cast<short>(p), static_cast<short>(curve));
      StoreStepPen(step, kTangentAtPointPen, Figure().CurrentPen());
    } else {
      NewConstructionStep(step, STEP_TANGENTS_FROM_POINT, c.centre, c.points[0], static_cast<short>(p),
                          static_cast<short>(curve));
      StoreStepPen(step, kTangentPen, Figure().CurrentPen());
    }
    return RunCurveStep(step);
  }
  int count = 0;
  short conicKind = 0;
  short points[5] = {-1, -1, -1, -1, -1};
  std::string text;
  if (!ConicDefinition(curve, count, conicKind, points, text)) return ERR_CONTRADICTORY_DATA;
  NewConstructionStep(step, STEP_CONIC_TANGENTS_FROM_POINT, static_cast<short>(count), conicKind,
                      static_cast<short>(p));
  // The points go behind count, kind and the given point, into operands 3 to 7, just below the
  // pen's place at 8.
  for (int k = 0; k < count && k < 5; ++k) step.operands[3 + k] = points[k];
  StoreStepPen(step, kConicTangentPen, Figure().CurrentPen());
  // The step's text must hold a number, so an empty definition text becomes zero.
  SetStepTextPiece(step, 0, text.empty() ? std::string("0.0") : text);
  return RunCurveStep(step);
}

short TKest11Win::MakeCommonTangents(int a, int b, bool inner) {
  const FigureObjectTables& objects = Objects();
  if (const short refused = CheckTwoCircles(objects, a, b); refused != 0) return refused;
  const CircleRecord& c1 = objects.circles[a];
  const CircleRecord& c2 = objects.circles[b];
  ConstructionStep step;
  NewConstructionStep(step, STEP_COMMON_TANGENTS, c1.centre, c1.points[0], static_cast<short>(a), c2.centre,
                      c2.points[0], static_cast<short>(b));
  StoreStepPen(step, kCommonTangentPen, Figure().CurrentPen());
  // The same operands serve both pairs of tangents; this flag alone selects the inner ones.
  step.variant = inner ? 1 : 0;
  return RunCurveStep(step);
}

// Needs exactly two labels, naming two different existing points, and a live circle. The labels
// are checked first, so a bad text is reported before a bad circle.
short TKest11Win::MakePoincareLink(int circle, const std::string& labels) {
  const std::vector<int> points = Flatten(TypedLabelGroups(Points(), labels));
  if (points.size() != 2) return ERR_UNINTELLIGIBLE;
  if (points[0] < 0 || points[1] < 0) return ERR_NOT_FOUND;
  if (points[0] == points[1]) return ERR_LABEL_EXISTS;
  if (circle < 0 || circle > LastCircle() || Objects().circles[circle].alive == 0) return ERR_NOT_FOUND;
  ConstructionStep step;
  NewConstructionStep(step, STEP_POINCARE_LINK, static_cast<short>(circle), static_cast<short>(points[0]),
                      static_cast<short>(points[1]));
  return RunCurveStep(step);
}

short TKest11Win::MakeSoddyCircles(int a, int b, int c) {
  const FigureObjectTables& objects = Objects();
  short centres[3];
  const int picked[3] = {a, b, c};
  for (int k = 0; k < 3; ++k) {
    const int i = picked[k];
    // Checked before the centre is read, as a picked number can be -1 or belong to a deleted
    // circle.
    if (i < 0 || i > LastCircle() || objects.circles[i].alive == 0) return ERR_NOT_FOUND;
    centres[k] = objects.circles[i].centre;
  }
  ConstructionStep step;
  NewConstructionStep(step, STEP_SODDY_CIRCLES, centres[0], centres[1], centres[2], 0);
  StoreStepPen(step, kSoddyPen, Figure().CurrentPen());
  // The circle numbers go to operands 7 to 9, clear of the centres in 0 to 2 and of the pen, which
  // starts at 4.
  step.operands[7] = static_cast<short>(a);
  step.operands[8] = static_cast<short>(b);
  step.operands[9] = static_cast<short>(c);
  step.variant = 1;
  return RunCurveStep(step);
}

// The deletion is run as a step like any construction, and RunCurveStep then refills the lists,
// where the circle appears with its deleted mark.
short TKest11Win::RecordCircleDeletion(int circle) {
  if (circle < 0 || circle > LastCircle() || Objects().circles[circle].alive == 0) return ERR_NOT_FOUND;
  const CircleRecord& c = Objects().circles[circle];
  ConstructionStep step;
  NewConstructionStep(step, STEP_DELETE_CIRCLE, c.centre, c.points[0], static_cast<short>(circle));
  return RunCurveStep(step);
}

// The dialogs, made on first use.

namespace {

// The extra arguments reach the dialog's constructor only when the slot is empty; later calls
// reuse the dialog as first made. That is why each opener has its own slot, even where two openers
// share a dialog class.
template <typename D, typename... Args>
D* ShowCurveDialog(std::unique_ptr<D>& slot, TKest11Win& window, Args... args) {
  if (slot == nullptr) {
    slot = std::make_unique<D>(window, args...);
    if (!slot->Create()) {
      // Emptying the slot lets the next call try again and keeps a dialog without a window out of
      // the refresh.
      slot.reset();
      return nullptr;
    }
  } else {
    // The figure may have changed since the dialog was last shown, so its lists are filled again
    // before it appears.
    slot->RefreshLists();
  }
  slot->ShowDialog();
  return slot.get();
}

}  // namespace

void TKest11Win::OpenLineCircleDialog() { ShowCurveDialog(lineCircleDialog_, *this, 0); }
void TKest11Win::OpenLineConicDialog() { ShowCurveDialog(lineConicDialog_, *this, 1); }
void TKest11Win::OpenCircleCircleDialog() {
  ShowCurveDialog(circleCircleDialog_, *this, STEP_CIRCLE_CIRCLE_INTERSECTION);
}
void TKest11Win::OpenCircleTangentsDialog() { ShowCurveDialog(circleTangentDialog_, *this, STEP_COMMON_TANGENTS); }
void TKest11Win::OpenPointCircleTangentsDialog() { ShowCurveDialog(pointCircleTangentDialog_, *this, 0); }
void TKest11Win::OpenPointConicTangentsDialog() { ShowCurveDialog(pointConicTangentDialog_, *this, 1); }
void TKest11Win::OpenDeleteCircleDialog() { ShowCurveDialog(deleteCircleDialog_, *this); }
void TKest11Win::OpenSoddyDialog() { ShowCurveDialog(soddyDialog_, *this); }

// Enablers.

void TKest11Win::CeCircleCircle(CommandState& state) const {
  // Circle numbers start at 0, so a last number above 0 means that two have been made. Deleted
  // ones still count here; CheckTwoCircles refuses them later.
  state.enabled = LastCircle() > 0 && MakesStep(STEP_CIRCLE_CIRCLE_INTERSECTION);
}

void TKest11Win::CeLineCircle(CommandState& state) const {
  state.enabled = LastSegment() >= 0 && LastCircle() >= 0 && MakesStep(STEP_LINE_CIRCLE_INTERSECTION);
}

void TKest11Win::CeLineConic(CommandState& state) const {
  state.enabled = LastSegment() >= 0 && ConicCount() > 0 && MakesStep(STEP_LINE_CONIC_INTERSECTION);
}

// Flag tests kept: the sphere window counts its circles from the second on, space counts its spheres.
void TKest11Win::CePointCircleTangents(CommandState& state) const {
  const int d = Figure().Dimension();
  // One curve is enough here, so in space a single sphere enables the command. Either the plane
  // step or the sphere step will do, as a figure need not have both.
  state.enabled = ((d < 3 && LastCircle() >= 0) || (d > 2 && !SphericalFlag() && SphereCount() > 0) ||
                   (SphericalFlag() && LastCircle() > 0)) &&
                  (MakesStep(STEP_TANGENTS_FROM_POINT) || MakesStep(STEP_SPHERE_TANGENTS_FROM_POINT));
}

void TKest11Win::CeCircleTangents(CommandState& state) const {
  const int d = Figure().Dimension();
  // A common tangent needs two curves, so each limit asks for a second circle or sphere; one
  // sphere in space leaves this command disabled.
  state.enabled = ((d < 3 && LastCircle() > 0) || (d > 2 && !SphericalFlag() && SphereCount() > 1) ||
                   (SphericalFlag() && LastCircle() > 0)) &&
                  (MakesStep(STEP_COMMON_TANGENTS) || MakesStep(STEP_SPHERE_COMMON_TANGENTS));
}

void TKest11Win::CePointConicTangents(CommandState& state) const {
  state.enabled = ConicCount() > 0 && MakesStep(STEP_CONIC_TANGENTS_FROM_POINT);
}
