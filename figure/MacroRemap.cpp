#include "figure/MacroRemap.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "base/StatusCodes.h"
#include "figure/ExprTextPasses.h"
#include "figure/LabelRename.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "figure/UserFunctions.h"

void MacroMapping::Reset() {
  std::fill(points.begin(), points.end(), short{-1});
  std::fill(surfaces.begin(), surfaces.end(), short{-1});
  pointOffset = 0;
  segmentOffset = 0;
  circleOffset = 0;
}

short MacroMapping::Point(int macroPoint) const {
  if (macroPoint < 0 || static_cast<std::size_t>(macroPoint) >= points.size()) return -1;
  return points[static_cast<std::size_t>(macroPoint)];
}

short MacroMapping::Surface(int id) const {
  if (id <= 0) return static_cast<short>(id);
  if (static_cast<std::size_t>(id) >= surfaces.size()) return -1;
  return surfaces[static_cast<std::size_t>(id)];
}

void MacroMapping::SetSurface(int id, short image) {
  if (id <= 0) return;
  const auto slot = static_cast<std::size_t>(id);
  if (slot >= surfaces.size()) surfaces.resize(slot + 1, short{-1});
  surfaces[slot] = image;
}

namespace {

// Room for a typed text of a step (120 characters) with its user functions expanded, and the passes' slack.
constexpr int kWorkCapacity = 512;

bool IsLabelStart(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

short RemapExpressionText(const std::string& text, const BaseFigure& macro, const BaseFigure& target,
                          const MacroMapping& map, std::string& out) {
  out.clear();
  if (text.empty()) return 0;
  const auto work = std::make_unique<char[]>(kWorkCapacity);
  const auto scratch = std::make_unique<char[]>(kWorkCapacity);
  int length = 0;
  short status = CopyTypedText(text.data(), static_cast<int>(text.size()), work.get(), length, kWorkCapacity);
  if (status != 0) return status;
  UpperCaseLetters(work.get(), length);
  status = InsertSubscriptUnderscores(work.get(), length, kWorkCapacity);
  if (status != 0) return status;
  status = ExpandUserFunctions(work.get(), length, kWorkCapacity, MACRO_TEXT_EXPANSION_LIMIT,
                               macro.Evaluator().Functions(), scratch.get());
  if (status != 0) return status;

  const std::string_view rewritten(work.get(), static_cast<std::size_t>(length));
  std::size_t i = 0;
  while (i < rewritten.size()) {
    const char c = rewritten[i];
    if (c == '[') {
      // A function's name goes over as it stands.
      const std::size_t close = rewritten.find(']', i);
      if (close == std::string_view::npos) return ERR_UNINTELLIGIBLE;
      out.append(rewritten.substr(i, close - i + 1));
      i = close + 1;
    } else if (IsLabelStart(c)) {
      std::size_t end = i;
      const int code = ReadLabelAt(rewritten, i, end);
      if (code < 0) return ERR_UNINTELLIGIBLE;
      const int image = map.Point(macro.Points().PointOfLabel(code));
      if (image < 0) return ERR_UNINTELLIGIBLE;
      out += target.Points().PointLabelText(image);
      i = end;
    } else {
      out += c;
      ++i;
    }
  }
  return 0;
}

namespace {

// What a curve operand of a hyperbolic intersection names.
enum class MacroCurveKind { Line, Circle, Equidistant, Horocycle };

// The operand rewriting of one step; `failed` is set by the first object without an image.
class StepRemapper {
 public:
  StepRemapper(ConstructionStep& step, const BaseFigure& macro, const BaseFigure& target, const MacroMapping& map)
      : step_(step), macro_(macro), target_(target), map_(map) {}

  bool Failed() const { return failed_; }
  // The step names something the mapping cannot carry over.
  void Refuse() { failed_ = true; }

  short& Op(int k) { return step_.operands[k]; }
  bool Present(int k) const { return step_.operands[k] >= 0; }

  // Operand k as a point that must have an image.
  void Point(int k) {
    const short image = map_.Point(Op(k));
    if (image < 0) failed_ = true;
    Op(k) = image;
  }
  // Operand k as a point; one without an image becomes -1, and nothing fails.
  void PointOrNone(int k) { Op(k) = map_.Point(Op(k)); }
  void Points(int n) {
    for (int k = 0; k < n; ++k) Point(k);
  }
  void PointsOrNone(int from, int to) {
    for (int k = from; k <= to && k < STEP_OPERAND_COUNT; ++k) PointOrNone(k);
  }
  void PointWhenPresent(int k) {
    if (Present(k)) Point(k);
  }
  // A list of at most `most` points from operand `from`, ended by a negative entry.
  void List(int from, int most, bool mayFail) {
    for (int k = from; k < from + most && k < STEP_OPERAND_COUNT && Present(k); ++k) {
      if (mayFail) Point(k);
      else PointOrNone(k);
    }
  }
  // The target's line through the (already mapped) points of operands a and b, into operand k.
  void SegmentOf(int k, int a, int b) { Op(k) = Found(FindSegment(target_, Op(a), Op(b))); }
  // The target's circle about the point of operand a through the point of operand b, into operand k.
  void CircleOf(int k, int a, int b) { Op(k) = Found(FindCircle(target_, Op(a), Op(b))); }

  // Operand k names a line of the macro figure: the target's line through the images of its end points. The
  // images' order along that line is given back: true when they run the other way.
  bool MacroLine(int k) {
    const int segment = Op(k);
    if (!macro_.Objects().segments.InTable(segment)) return Fail(k);
    const SegmentRecord& record = macro_.Objects().segments[segment];
    const int first = map_.Point(record.points[1]);
    const int last = map_.Point(SegmentLastPoint(record));
    const int image = FindSegment(target_, first, last);
    Op(k) = Found(image);
    if (image < 0) return false;
    const SegmentRecord& line = target_.Objects().segments[image];
    return FindSegmentPoint(line, static_cast<short>(first)) > FindSegmentPoint(line, static_cast<short>(last));
  }
  // Operand k names a circle of the macro figure: the target's circle about the image of its centre through the
  // image of its first point.
  void MacroCircle(int k) {
    const int circle = Op(k);
    if (!macro_.Objects().circles.InTable(circle)) {
      Fail(k);
      return;
    }
    const CircleRecord& record = macro_.Objects().circles[circle];
    Op(k) = Found(FindCircle(target_, map_.Point(record.centre), map_.Point(record.points[0])));
  }
  // Operand k names an equidistant curve of the macro figure: the target's curve of the line through the images
  // of its base line's end points, through the image of its defining point.
  void MacroEquidistant(int k) {
    const int curve = Op(k);
    if (!macro_.Objects().hypercycles.InTable(curve)) {
      Fail(k);
      return;
    }
    const HyperbolicCurve& record = macro_.Objects().hypercycleCurves[static_cast<std::size_t>(curve)];
    const int base = TargetLineOf(record.references[0]);
    Op(k) = Found(FindEquidistant(target_, base, map_.Point(record.references[1])));
  }
  // Operand k names a horocycle of the macro figure: the target's horocycle tangent to the line through the
  // images of its two tangent points, through the image of its point.
  void MacroHorocycle(int k) {
    const int curve = Op(k);
    if (!macro_.Objects().horocycles.InTable(curve)) {
      Fail(k);
      return;
    }
    const HyperbolicCurve& record = macro_.Objects().horocycleCurves[static_cast<std::size_t>(curve)];
    const int base = FindSegment(target_, map_.Point(record.references[0]), map_.Point(record.references[1]));
    Op(k) = Found(FindHorocycle(target_, base, map_.Point(record.references[2])));
  }
  void Surface(int k) { Op(k) = map_.Surface(Op(k)); }
  // Operand k as a surface id that must have an image.
  void SurfaceMade(int k) {
    Surface(k);
    if (Op(k) <= 0) failed_ = true;
  }
  // Operand k names a curve of the given kind of the macro figure (see above).
  void MacroCurve(int k, MacroCurveKind kind) {
    switch (kind) {
      case MacroCurveKind::Line: MacroLine(k); break;
      case MacroCurveKind::Circle: MacroCircle(k); break;
      case MacroCurveKind::Equidistant: MacroEquidistant(k); break;
      case MacroCurveKind::Horocycle: MacroHorocycle(k); break;
    }
  }

 private:
  short Found(int index) {
    if (index < 0) failed_ = true;
    return static_cast<short>(index);
  }
  bool Fail(int k) {
    failed_ = true;
    Op(k) = -1;
    return false;
  }
  int TargetLineOf(int macroSegment) const {
    if (!macro_.Objects().segments.InTable(macroSegment)) return -1;
    const SegmentRecord& record = macro_.Objects().segments[macroSegment];
    return FindSegment(target_, map_.Point(record.points[1]), map_.Point(SegmentLastPoint(record)));
  }

  ConstructionStep& step_;
  const BaseFigure& macro_;
  const BaseFigure& target_;
  const MacroMapping& map_;
  bool failed_ = false;
};

// The operand rows of the steps whose operands are only points.
struct PointRow {
  StepCode code;
  int count;
  bool mayFail;
};

constexpr PointRow kPointRows[] = {
    {91, 2, true},  {94, 2, true},  {111, 2, true}, {114, 2, true}, {116, 2, true}, {117, 2, true},
    {123, 2, true}, {129, 2, true}, {145, 2, true}, {147, 2, true}, {148, 2, true}, {150, 2, true},
    {352, 2, true}, {357, 2, true}, {360, 2, true}, {361, 2, true}, {365, 2, true}, {445, 2, true},
    {93, 3, true},  {107, 3, true}, {113, 3, true}, {124, 3, true}, {125, 3, true}, {126, 3, true},
    {128, 3, true}, {131, 3, true}, {133, 3, true}, {136, 3, true}, {358, 3, true}, {359, 3, true},
    {370, 3, true}, {402, 3, true}, {442, 3, true}, {443, 3, true}, {447, 3, true}, {106, 4, true},
    {138, 4, true}, {155, 4, true}, {363, 4, true}, {366, 4, true}, {403, 4, true}, {373, 5, true},
    {137, 6, true}, {310, 3, false}, {311, 4, false},
};

// The intersections of two curves of the hyperbolic plane: operands 0 and 1 the curves, operand 2 a shared point
// when present.
struct CurvePairRow {
  StepCode code;
  MacroCurveKind first;
  MacroCurveKind second;
};

constexpr CurvePairRow kCurvePairRows[] = {
    {STEP_LINE_EQUIDISTANT_INTERSECTION, MacroCurveKind::Line, MacroCurveKind::Equidistant},
    {STEP_CIRCLE_EQUIDISTANT_INTERSECTION, MacroCurveKind::Circle, MacroCurveKind::Equidistant},
    {STEP_LINE_HOROCYCLE_INTERSECTION, MacroCurveKind::Line, MacroCurveKind::Horocycle},
    {STEP_CIRCLE_HOROCYCLE_INTERSECTION, MacroCurveKind::Circle, MacroCurveKind::Horocycle},
    {STEP_EQUIDISTANT_EQUIDISTANT_INTERSECTION, MacroCurveKind::Equidistant, MacroCurveKind::Equidistant},
    {STEP_HOROCYCLE_HOROCYCLE_INTERSECTION, MacroCurveKind::Horocycle, MacroCurveKind::Horocycle},
    {STEP_HOROCYCLE_EQUIDISTANT_INTERSECTION, MacroCurveKind::Equidistant, MacroCurveKind::Horocycle},
};

// The vector sum's text: the labels of its points, a "," after each vector but the last and a ";" before the
// anchor ("AB,CD;E").
void RewriteVectorSumText(ConstructionStep& step, const BaseFigure& target, int n) {
  std::string text;
  for (int k = 1; k <= 2 * n + 1; ++k) {
    if (k == 2 * n + 1) text += ';';
    text += target.Points().PointLabelText(step.operands[k]);
    if (k % 2 == 0 && k < 2 * n) text += ',';
  }
  SetStepTextPiece(step, 0, text);
}

short AddOffset(short count, short offset) {
  const int sum = static_cast<int>(count) + offset;
  return static_cast<short>(std::clamp(sum, static_cast<int>(SHRT_MIN), static_cast<int>(SHRT_MAX)));
}

void RemapOperands(StepRemapper& r, ConstructionStep& step, int dimension, const BaseFigure& target) {
  const StepCode code = step.code;
  for (const PointRow& row : kPointRows) {
    if (row.code != code) continue;
    if (row.mayFail) r.Points(row.count);
    else r.PointsOrNone(0, row.count - 1);
    return;
  }
  for (const CurvePairRow& row : kCurvePairRows) {
    if (row.code != code) continue;
    r.MacroCurve(0, row.first);
    r.MacroCurve(1, row.second);
    r.PointWhenPresent(2);
    return;
  }
  switch (code) {
    case STEP_COMMON_PERPENDICULAR:
      if (dimension == 3) {
        r.Points(4);
      } else {
        r.MacroLine(0);
        r.MacroLine(1);
      }
      break;
    case STEP_CIRCLE_CENTRE_RADIUS:
    case STEP_ROTATE_DILATE: r.Point(0); break;
    case STEP_RANDOM_POINT_ON_SEGMENT:
    case STEP_POINT_ON_SEGMENT:
    case STEP_MOVABLE_POINT_ON_SEGMENT:
      r.Points(2);
      r.SegmentOf(2, 0, 1);
      break;
    case STEP_RANDOM_POINT_ON_CIRCLE:
    case STEP_POINT_ON_CIRCLE_AT_ANGLE:
    case STEP_MOVABLE_POINT_ON_CIRCLE:
      r.Points(2);
      r.CircleOf(2, 0, 1);
      break;
    case STEP_LINE_CONIC_INTERSECTION:
      r.Points(r.Op(7) == 5 ? 7 : 5);
      r.SegmentOf(8, 0, 1);
      break;
    case STEP_LINE_LINE_INTERSECTION:
      r.Points(4);
      r.SegmentOf(4, 0, 1);
      r.SegmentOf(5, 2, 3);
      r.PointWhenPresent(6);
      break;
    case STEP_LINE_CIRCLE_INTERSECTION:
      r.Points(4);
      r.SegmentOf(4, 0, 1);
      r.CircleOf(5, 2, 3);
      r.PointWhenPresent(6);
      break;
    case STEP_CIRCLE_CIRCLE_INTERSECTION:
      r.Points(4);
      r.CircleOf(4, 0, 1);
      r.CircleOf(5, 2, 3);
      r.PointWhenPresent(6);
      break;
    case STEP_PERPENDICULAR:
      r.Points(3);
      r.SegmentOf(3, 1, 2);
      break;
    case STEP_TANGENTS_FROM_POINT:
      r.Points(3);
      r.CircleOf(3, 0, 1);
      break;
    case STEP_INCIRCLE:
    case STEP_EXCIRCLE:
      r.Points(3);
      r.SegmentOf(3, 0, 1);
      r.SegmentOf(4, 1, 2);
      r.SegmentOf(5, 2, 0);
      break;
    case STEP_REGULAR_POLYGON_ON_SEGMENT:
      r.Point(1);
      r.Point(2);
      r.SegmentOf(3, 1, 2);
      break;
    case STEP_EXTEND_SEGMENT:
      if (r.MacroLine(1)) r.Op(0) = static_cast<short>(-r.Op(0));
      break;
    case STEP_EQUIDISTANT_CURVE:
      r.MacroLine(0);
      r.Point(1);
      break;
    case STEP_DELETE_POINT: r.List(0, 39, true); break;
    case STEP_DELETE_LINE:
    case STEP_DELETE_CIRCLE:
      for (int k = 0; k + 2 < STEP_OPERAND_COUNT && r.Present(k); k += 3) {
        r.Point(k);
        r.Point(k + 1);
        if (code == STEP_DELETE_LINE) r.SegmentOf(k + 2, k, k + 1);
        else r.CircleOf(k + 2, k, k + 1);
      }
      break;
    case STEP_SET_ATTRIBUTES: {
      // The objects whose pen the step sets: lines (variant 1) or circles, each carried over to the target's own.
      const int n = r.Op(0);
      if (n < 0 || n + 3 >= STEP_OPERAND_COUNT) {
        r.Refuse();
        break;
      }
      for (int k = 4; k <= n + 3; ++k) {
        if (step.variant == 1) {
          r.MacroLine(k);
        } else {
          r.MacroCircle(k);
        }
      }
      break;
    }
    case STEP_POINT_ON_CONIC:
    case STEP_POINT_ON_CIRCLE_3D: r.PointsOrNone(1, 4); break;
    case STEP_VECTOR_SUM: {
      const int n = r.Op(0);
      if (n < 1 || 2 * n + 1 >= STEP_OPERAND_COUNT) {
        r.Refuse();
        break;
      }
      for (int k = 1; k <= 2 * n + 1; ++k) r.Point(k);
      if (!r.Failed()) RewriteVectorSumText(step, target, n);
      break;
    }
    case STEP_LINE_SPHERE_INTERSECTION:
    case STEP_SPHERE_SPHERE_INTERSECTION:
    case STEP_SPHERE_CYLINDER_INTERSECTION:
    case STEP_LINE_SURFACE_INTERSECTION:
      r.Points(4);
      for (int k = 7; k <= 9; ++k) r.Surface(k);
      break;
    case STEP_LINE_DISK_INTERSECTION:
      r.Points(5);
      r.Surface(9);
      break;
    case STEP_DELETE_ROUND_SURFACE:
      // The surface goes by its id, which must be one the application made in the target.
      r.SurfaceMade(0);
      r.List(1, 4, false);
      break;
    case STEP_SPHERE_DISK_INTERSECTION:
      r.PointsOrNone(0, 4);
      r.SurfaceMade(6);
      r.SurfaceMade(7);
      break;
    case STEP_ADD_OR_DELETE_FACE:
      if (step.variant != 0) r.List(0, 39, false);
      break;
    case STEP_FACE_COLOUR: r.List(2, 37, false); break;
    case STEP_FILL_COLOUR:
    case STEP_TRACE_COLOUR: r.Surface(0); break;
    case STEP_OPAQUE_FACES:
      r.List(2, 37, false);
      r.Surface(9);
      break;
    case STEP_DIVIDED_FACE: r.List(1, 38, true); break;
    case STEP_POINT_RELATIVE_3D:
    case STEP_ROTATION_3D:
      r.Point(1);
      r.Point(2);
      if (r.Op(0) > 1) r.Point(3);
      if (r.Op(0) >= 3) r.Point(4);
      break;
    default: break;  // the operands name nothing that moves
  }
}

}  // namespace

short RemapStep(ConstructionStep& step, const BaseFigure& macro, const BaseFigure& target, const MacroMapping& map) {
  short status = 0;
  for (int piece = step.code == STEP_VECTOR_SUM ? 1 : 0; piece < STEP_TEXT_PIECES; ++piece) {
    std::string remapped;
    const short pieceStatus = RemapExpressionText(StepTextPiece(step, piece), macro, target, map, remapped);
    if (pieceStatus == 0 && static_cast<int>(remapped.size()) > STEP_TEXT_PIECE_LENGTH) {
      if (status == 0) status = ERR_EXPRESSION_TOO_LONG;
      continue;
    }
    if (pieceStatus != 0) {
      if (status == 0) status = pieceStatus;
      continue;
    }
    SetStepTextPiece(step, piece, remapped);
  }
  step.pointMark = AddOffset(step.pointMark, map.pointOffset);
  step.segmentMark = AddOffset(step.segmentMark, map.segmentOffset);
  step.circleMark = AddOffset(step.circleMark, map.circleOffset);

  StepRemapper remapper(step, macro, target, map);
  RemapOperands(remapper, step, macro.Dimension(), target);
  if (status != 0) return status;
  return remapper.Failed() ? ERR_UNINTELLIGIBLE : short{0};
}
