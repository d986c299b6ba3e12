// The constructions that the input dialogs hand typed labels to: the intersection of two lines, parallels,
// perpendiculars and feet, rays at an angle and points on circles at an angle.
#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/BaseFigure.h"
#include "figure/LabelParser.h"
#include "figure/ObjectLookup.h"
#include "figure/PointLists.h"
#include "figure/StepCodes.h"
#include "figure/TypedLabels.h"

// Splits typed text into groups of point indices. Only the letters a to z are raised to capitals;
// other bytes, such as accented code-page letters, pass unchanged. A label that names no existing
// point stays in its group as -1, so the later labels keep their positions and callers can tell a
// wrong label from a missing one.
LabelGroups TypedLabelGroups(const PointTables& points, const std::string& text) {
  std::string upper = text;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  // Every entry starts as a group end, and there is one more than the limit given to the parser.
  std::vector<short> codes(LABEL_CODE_COUNT + 1, LABEL_GROUP_END);
  const int last = ParseLabelCodes(SplitLabelRuns(upper), codes.data(), LABEL_CODE_COUNT);
  LabelGroups groups;
  std::vector<int> group;
  for (int k = 0; k <= last; ++k) {
    const short code = codes[static_cast<std::size_t>(k)];
    if (code == LABEL_GROUP_END) {
      // Group ends in a row, or one at the very start, add no empty group.
      if (!group.empty()) groups.push_back(group);
      group.clear();
      continue;
    }
    const int point = points.PointOfLabel(code);
    group.push_back(points.PointExists(point) ? point : -1);
  }
  // The last group may have no group end after it.
  if (!group.empty()) groups.push_back(group);
  return groups;
}

// Collects the labels of the first n existing points in index order, skipping the dead ones. The
// text is shorter when the figure has fewer points, and empty when n is 0 or less.
std::string FirstPointLabels(const PointTables& points, int n) {
  std::string labels;
  for (int i = 0; i <= points.LastPoint() && n > 0; ++i) {
    if (!points.PointExists(i)) continue;
    labels += points.PointLabelText(i);
    --n;
  }
  return labels;
}

// Counts the -1 entries too, so it tells how many labels were typed, not how many points were
// found.
int LabelCount(const LabelGroups& groups) {
  int n = 0;
  for (const std::vector<int>& group : groups) n += static_cast<int>(group.size());
  return n;
}

// Group borders are lost here, so callers that use it accept their labels typed in one group or
// spread over several.
std::vector<int> Flatten(const LabelGroups& groups) {
  std::vector<int> all;
  for (const std::vector<int>& group : groups) all.insert(all.end(), group.begin(), group.end());
  return all;
}

namespace {

constexpr int kKindParallel = 2;
constexpr int kKindFoot = 4;
// The axis values are added to the kind in a single operand; as multiples of ten they leave the
// kind readable in the last digit.
constexpr int kXAxis = 10;
constexpr int kYAxis = 20;
constexpr int kPerpendicularPen = 5;
constexpr int kRayPen = 3;
// A point this close to a line (relative to the line's length) lies on it.
constexpr Real kOnLineTolerance = 1e-13L;

std::string WithoutBlanks(const std::string& text) {
  std::string kept;
  for (char c : text) {
    if (c != ' ') kept += c;
  }
  return kept;
}

// The two points a text names, when it names exactly two labels of existing points.
bool TwoPoints(const PointTables& points, const std::string& text, short& a, short& b) {
  // The two may be the same point, which a caller that needs a real line has to check. On failure
  // a and b keep their values.
  const std::vector<int> labels = Flatten(TypedLabelGroups(points, text));
  if (labels.size() != 2 || labels[0] < 0 || labels[1] < 0) return false;
  a = static_cast<short>(labels[0]);
  b = static_cast<short>(labels[1]);
  return true;
}

}  // namespace

// Each of the two texts names one line by two of its points. A text that does not give two
// existing points, or a pair with no segment through it, returns ERR_NOT_FOUND before a step is
// made.
short BaseFigure::InputIntersection(const InputArgs& args) {
  short ends[2][2];
  short lines[2];
  for (int k = 0; k < 2; ++k) {
    if (!TwoPoints(Points(), args.text[k], ends[k][0], ends[k][1])) return ERR_NOT_FOUND;
    const int line = FindSegment(*this, ends[k][0], ends[k][1]);
    if (line < 0) return ERR_NOT_FOUND;
    lines[k] = static_cast<short>(line);
    // The pair in the order in which its points stand on the line.
    const SegmentRecord& seg = Objects().segments[line];
    if (FindSegmentPoint(seg, ends[k][0]) > FindSegmentPoint(seg, ends[k][1])) std::swap(ends[k][0], ends[k][1]);
  }
  ConstructionStep step;
  NewConstructionStep(step, STEP_LINE_LINE_INTERSECTION, ends[0][0], ends[0][1], ends[1][0], ends[1][1], lines[0],
                      lines[1]);
  // Two great circles meet twice: a point they share already leaves only the antipodal one to make.
  const SegmentRecord& first = Objects().segments[lines[0]];
  const SegmentRecord& second = Objects().segments[lines[1]];
  short shared[2] = {-1, -1};
  if (FindCommonPoints(first.points, first.count, second.points, second.count, shared) > 0 &&
      Geometry() == FigureGeometry::Spherical) {
    step.operands[6] = shared[0];
  }
  return ExecuteCreatingStep(step);
}

// Text 0 is the line, as two points or as XX or YY for an axis; text 1 is the point and `value`
// the kind of construction. Kinds other than the parallel and the foot are allowed for a point on
// the line.
short BaseFigure::InputLineThroughPoint(const InputArgs& args) {
  const int kind = args.value;
  const int p = Points().FindPointByLabel(args.text[1]);
  if (!Points().PointExists(p)) return ERR_NOT_FOUND;
  const std::string lineText = WithoutBlanks(args.text[0]);
  int axis = 0;
  if (lineText == "XX") axis = kXAxis;
  if (lineText == "YY") axis = kYAxis;
  // For an axis these three stay -1, so the step names no points and no segment and the axis shows
  // only in its last operand.
  short a = -1;
  short b = -1;
  short line = -1;
  bool onLine = false;
  if (axis == 0) {
    if (!TwoPoints(Points(), lineText, a, b)) return ERR_NOT_FOUND;
    if (a == b) return ERR_LABEL_EXISTS;
    line = static_cast<short>(FindSegment(*this, a, b));
    if (line < 0) return ERR_NO_SUCH_SEGMENT;
    // The points recorded on the segment are looked up first; only a plane Euclidean figure goes
    // on to measure a point that is not among them.
    onLine = FindSegmentPoint(Objects().segments[line], static_cast<short>(p)) >= 0;
    if (!onLine && Geometry() == FigureGeometry::Euclidean && Dimension() == 2) {
      const Point2 A = Plane(a);
      const Point2 d = Plane(b) - A;
      const Point2 v = Plane(p) - A;
      const Real length = std::sqrt(d.x * d.x + d.y * d.y);
      // The cross product is the distance from the line times `length`, so the distance is held
      // against the tolerance times the larger of `length` and 1. For a length of 2 it may be up
      // to 2e-13, for a length of 0.5 up to 1e-13.
      onLine = std::fabs(d.x * v.y - d.y * v.x) <= kOnLineTolerance * length * std::fmax(length, Real{1});
    }
  } else if (Dimension() == 2 && !IsHyperbolic(Geometry())) {
    // The distance from an axis is the other coordinate. In hyperbolic and space figures this test
    // is skipped, `onLine` stays false and the step itself has to deal with such a point.
    const Point2 P = Plane(p);
    onLine = std::fabs(axis == kXAxis ? P.y : P.x) <= kOnLineTolerance;
  }
  // A parallel through a point of the line is the line itself, and the foot of such a point is the point.
  if (onLine && (kind == kKindParallel || kind == kKindFoot)) return ERR_COLLINEAR_POINTS;
  ConstructionStep step;
  // The last operand joins kind and axis: a parallel to a line through two points is 2, a parallel
  // to the y axis 22, a foot on the x axis 14.
  NewConstructionStep(step, STEP_PERPENDICULAR, static_cast<short>(p), a, b, line, static_cast<short>(kind + axis));
  StoreStepPen(step, kPerpendicularPen, CurrentPen());
  SetStepTextPiece(step, 0, Points().PointLabelText(p));
  SetStepTextPiece(step, 2,
                   axis == 0 ? Points().PointLabelText(a) + Points().PointLabelText(b)
                             : CoordinateAxisName(axis == kXAxis ? 0 : 1, 1));
  return ExecuteCreatingStep(step);
}

// Uses the first two labels of text 0 and ignores further ones. The angle in text 1 is not read
// here but goes to the step as its text.
short BaseFigure::InputAngle(const InputArgs& args) {
  const std::vector<int> labels = Flatten(TypedLabelGroups(Points(), args.text[0]));
  if (labels.size() < 2) return ERR_UNINTELLIGIBLE;
  if (labels[0] < 0 || labels[1] < 0) return ERR_NOT_FOUND;
  if (labels[0] == labels[1]) return ERR_LABEL_EXISTS;
  ConstructionStep step;
  NewConstructionStep(step, STEP_RAY_AT_ANGLE, static_cast<short>(labels[0]), static_cast<short>(labels[1]));
  StoreStepPen(step, kRayPen, CurrentPen());
  SetStepTextPiece(step, 0, args.text[1]);
  return ExecuteCreatingStep(step);
}

// Takes the labels two at a time, as a centre and a point of its circle, and makes a point at the
// same angle on each circle. Pairs before a failing one have already had their steps executed, and
// nothing here takes them back.
short BaseFigure::InputPointOnCircleAtAngle(const InputArgs& args) {
  const std::vector<int> labels = Flatten(TypedLabelGroups(Points(), args.text[0]));
  if (labels.size() < 2) return ERR_UNINTELLIGIBLE;
  short status = 0;
  // A label left over without a partner is ignored: of five labels, the pairs at 0 and 2 are used
  // and k = 4 ends the loop. Only a positive status counts as a failure.
  for (std::size_t k = 0; k + 1 < labels.size() && status <= 0; k += 2) {
    const int centre = labels[k];
    const int point = labels[k + 1];
    if (centre < 0 || point < 0) return ERR_NOT_FOUND;
    if (centre == point) return ERR_LABEL_EXISTS;
    const int circle = FindCircle(*this, centre, point);
    if (circle < 0) return ERR_NO_SUCH_SEGMENT;
    ConstructionStep step;
    NewConstructionStep(step, STEP_POINT_ON_CIRCLE_AT_ANGLE, static_cast<short>(centre), static_cast<short>(point),
                        static_cast<short>(circle));
    SetStepTextPiece(step, 0, args.text[1]);
    status = ExecuteCreatingStep(step);
  }
  return status;
}

namespace {

constexpr int kCommonPerpendicularPen = 3;
constexpr int kMostRelativeEntries = 98;

// The first two labels of a group: its points, -1 for a label that names none (or is missing).
void PairOf(const std::vector<int>& group, int& a, int& b) {
  a = group.empty() ? -1 : group[0];
  b = group.size() < 2 ? -1 : group[1];
}

}  // namespace

// The kind tells how many points the new one is relative to: 1 a pair, 2 a triangle, 3 a
// tetrahedron. Text 0 holds the labels and the texts after it the coordinates, passed on unread.
short BaseFigure::InputPointByRelativeCoordinates(const InputArgs& args) {
  const int kind = args.value;
  LabelGroups groups = TypedLabelGroups(Points(), args.text[0]);
  // A spherical figure counts as a surface here whatever its dimension, so it takes the segment
  // and triangle steps.
  const bool space = Dimension() == 3 && Geometry() != FigureGeometry::Spherical;
  if (LabelCount(groups) == 0) return ERR_NOT_FOUND;
  if (LabelCount(groups) > kMostRelativeEntries) return ERR_UNINTELLIGIBLE;
  if (kind == 1) {
    // A point on each listed pair, up to the first that fails.
    short status = 0;
    // Groups matter in this branch: each must hold its own pair, and labels after the second in a
    // group are ignored. Points made for earlier groups remain when a later one fails.
    for (const std::vector<int>& group : groups) {
      int a = -1;
      int b = -1;
      PairOf(group, a, b);
      if (a < 0 || b < 0) return ERR_NOT_FOUND;
      if (a == b) return ERR_LABEL_EXISTS;
      ConstructionStep step;
      if (space) {
        NewConstructionStep(step, STEP_POINT_RELATIVE_3D, 1, static_cast<short>(a), static_cast<short>(b));
      } else {
        const int segment = FindSegment(*this, a, b);
        if (segment < 0) return ERR_NO_SUCH_SEGMENT;
        NewConstructionStep(step, STEP_POINT_ON_SEGMENT, static_cast<short>(a), static_cast<short>(b),
                            static_cast<short>(segment));
      }
      SetStepTextPiece(step, 0, args.text[1]);
      status = ExecuteCreatingStep(step);
      if (status > 0) return status;
    }
    return status;
  }
  const std::vector<int> points = Flatten(groups);
  if (kind == 2 && !space) {
    // Labels after the third are ignored here, while the space branch below insists on the exact
    // number.
    if (points.size() < 3 || points[0] < 0 || points[1] < 0 || points[2] < 0) return ERR_NOT_FOUND;
    ConstructionStep step;
    NewConstructionStep(step, STEP_POINT_IN_TRIANGLE, 2, static_cast<short>(points[0]), static_cast<short>(points[1]),
                        static_cast<short>(points[2]));
    SetStepTextPiece(step, 0, args.text[1]);
    SetStepTextPiece(step, 1, args.text[2]);
    return ExecuteCreatingStep(step);
  }
  // A point of a tetrahedron is a space construction only.
  if (!space) return ERR_NOTHING_TO_DO;
  // Kind 2 needs three points and kind 3 four.
  if (static_cast<int>(points.size()) != kind + 1) return ERR_UNINTELLIGIBLE;
  for (int p : points) {
    if (p < 0) return ERR_UNINTELLIGIBLE;
  }
  ConstructionStep step;
  NewConstructionStep(step, STEP_POINT_RELATIVE_3D, static_cast<short>(kind));
  // Operand 0 holds the kind, so the points start at operand 1; kind 3 fills operands 1 to 4.
  for (std::size_t k = 0; k < points.size(); ++k) step.operands[1 + k] = static_cast<short>(points[k]);
  for (int t = 0; t < 3; ++t) SetStepTextPiece(step, t, args.text[1 + t]);
  return ExecuteCreatingStep(step);
}

// Each text names a line by its first two labels. If text 0 has an unknown label and text 1 the
// same point twice, the result is ERR_LABEL_EXISTS, the failure of the later text.
short BaseFigure::InputCommonPerpendicular(const InputArgs& args) {
  // Each check is made in turn, a later failure taking the place of an earlier one.
  short status = 0;
  short lines[2] = {-1, -1};
  for (int k = 0; k < 2; ++k) {
    const std::vector<int> labels = Flatten(TypedLabelGroups(Points(), args.text[k]));
    const int a = labels.empty() ? -1 : labels[0];
    const int b = labels.size() < 2 ? -1 : labels[1];
    if (a < 0 || b < 0) {
      status = ERR_NOT_FOUND;
    } else if (a == b) {
      status = ERR_LABEL_EXISTS;
    } else {
      // May be negative when no segment joins the two points; that is judged only after both texts
      // have been read.
      lines[k] = static_cast<short>(FindSegment(*this, a, b));
    }
  }
  // Has to come before the comparison below: two missing segments would both be negative and could
  // pass for the same line.
  if (status == 0 && (lines[0] < 0 || lines[1] < 0)) status = ERR_NO_SUCH_SEGMENT;
  if (status == 0 && lines[0] == lines[1]) status = ERR_NOTHING_TO_DO;
  if (status > 0) return status;
  ConstructionStep step;
  NewConstructionStep(step, STEP_COMMON_PERPENDICULAR, lines[0], lines[1]);
  StoreStepPen(step, kCommonPerpendicularPen, CurrentPen());
  SetStepTextPiece(step, 0, args.text[0]);
  SetStepTextPiece(step, 1, args.text[1]);
  return ExecuteCreatingStep(step);
}
