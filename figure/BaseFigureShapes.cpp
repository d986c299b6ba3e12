// The quadrilaterals from two sides and an angle, the Apollonius circle and the descriptions of conics.
#include <cmath>
#include <cstring>

#include "base/PaletteSize.h"
#include "figure/BaseFigure.h"
#include "figure/FigureTexts.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/LinesCross2.h"

namespace {

constexpr Real kTiny = 1e-16;
constexpr int kQuadrilateralVertices = 4;
constexpr int kApolloniusPoints = 3;
// Conic words.
constexpr int kWordEllipse = 165;
constexpr int kWordParabola = 166;
constexpr int kWordHyperbola = 167;
constexpr int kWordDirectrix = 170;
constexpr int kWordOn = 202;
constexpr int kWordEccentricity = 249;
constexpr int kWordConic = 260;
constexpr int kWordFocus = 821;
constexpr int kWordFoci = 822;
constexpr int kFirstColourName = 30;

short QuadrilateralWord(StepCode code) {
  if (code == STEP_KITE_SAS) return 195;
  if (code == STEP_ISOSCELES_TRAPEZOID_SAS) return 200;
  return 194;
}

}  // namespace

// Takes the sides from reals[0] and reals[2] and the angle from reals[1], which must already be in
// radians. The corners in out may be used only when the result is 0.
short BaseFigure::BuildQuadrilateralFromSas(StepCode code, const Real* reals, Point2 out[4]) {
  if (geometry_ != FigureGeometry::Euclidean) return STATUS_NO_FIGURE;
  const QuadrilateralKind kind = code == STEP_KITE_SAS                  ? QuadrilateralKind::Kite
                                 : code == STEP_ISOSCELES_TRAPEZOID_SAS ? QuadrilateralKind::IsoscelesTrapezoid
                                                                        : QuadrilateralKind::Parallelogram;
  return QuadrilateralFromSas(kind, reals[0], reals[1], reals[2], out) ? short{0} : STATUS_NO_FIGURE;
}

// Evaluates the three typed values into the step's own reals, checks them, and adds objects only
// when the status is still 0 after the last check. The first failure skips the remaining checks
// and leaves through one common exit.
short BaseFigure::ExecuteQuadrilateralFromSas(TextBuffer* historyLine) {
  ConstructionStep* step = History().CurrentStep();
  if (!step) return STATUS_OBJECT_MISSING;
  Real* r = step->reals;
  short status = 0;
  for (int k = 0; k < 3 && status == 0; ++k) {
    if (!EvaluatePiece(k, r[k])) status = STATUS_NOT_EVALUATED;
  }
  if (status == 0 && (r[0] < kTiny || r[1] < kTiny || r[2] < kTiny)) status = STATUS_NOT_POSITIVE;
  if (status == 0) {
    // The positivity check above sees degrees; from here on the step holds radians, so 60 is
    // stored as about 1.0472. A replay evaluates the typed text into r again first, which keeps
    // the conversion from being applied twice.
    r[1] = r[1] * PI / 180;
    if (r[1] + kTiny > PI) status = STATUS_ANGLES_TOO_LARGE;
  }
  r[3] = 0;
  r[4] = 0;
  const int first = Points().LastPoint() + 1;
  // The corners take the numbers after the last point: with last point 10 they are 11 to 14, and
  // 14 must still be within LAST_POINT_SLOT.
  if (status == 0 && (first + kQuadrilateralVertices - 1 > LAST_POINT_SLOT ||
                      objects_.segments.Last() + kQuadrilateralVertices >= SEGMENT_CAPACITY)) {
    status = STATUS_TABLE_FULL;
  }
  Point2 corners[kQuadrilateralVertices];
  if (status == 0) status = BuildQuadrilateralFromSas(step->code, r, corners);
  if (status != 0) {
    AdjustObjectCounts(kQuadrilateralVertices, kQuadrilateralVertices, 0, 0, 0);
    return status;
  }
  const PointArrays& arrays = Points().Arrays();
  // AddStepPolygon is told only the number of corners, so their positions must already lie in the
  // slots after the last point when it is called.
  for (int k = 0; k < kQuadrilateralVertices; ++k) arrays.plane[first + k] = corners[k];
  AddStepPolygon(kQuadrilateralVertices);
  RenderWithWord(historyLine, HT_QUADRILATERAL_FROM_SAS, QuadrilateralWord(step->code));
  return 0;
}

short BaseFigure::ExecuteApolloniusCircle(TextBuffer* historyLine) {
  const ConstructionStep* step = Step();
  const short a = step ? step->operands[0] : -1;
  const short b = step ? step->operands[1] : -1;
  short status = 0;
  Real k = 0;
  if (!Points().PointExists(a) || !Points().PointExists(b)) status = STATUS_OBJECT_MISSING;
  if (status == 0 && !EvaluatePiece(0, k)) status = STATUS_NOT_EVALUATED;
  // A ratio of distances is never negative; the Apollonius circle is a figure of the Euclidean plane.
  if (status == 0 && k < 0) status = STATUS_NOT_POSITIVE;
  if (status == 0 && geometry_ != FigureGeometry::Euclidean) status = STATUS_NO_FIGURE;
  const int first = Points().LastPoint() + 1;
  if (status == 0 && (first + kApolloniusPoints - 1 > LAST_POINT_SLOT || objects_.circles.Full())) {
    status = STATUS_TABLE_FULL;
  }
  if (status != 0) {
    AdjustObjectCounts(kApolloniusPoints, 0, 1, 0, 0);
    return status;
  }
  Point2 centre;
  Point2 inner;
  Point2 outer;
  Real radius = 0;
  ApolloniusCircle(Plane(a), Plane(b), k, centre, inner, outer, radius);
  // The outer point goes first: for a ratio near 1 it stands far away, so the circle passes through the inner.
  const short group = Points().CommonDefinitionGroup(a, b);
  // This order fixes the numbers the circle record uses below: with first = 11 the outer point is
  // 11, the inner 12 and the centre 13.
  const Point2 added[kApolloniusPoints] = {outer, inner, centre};
  for (const Point2& p : added) Points().AddPlanePoint(p, group, -1);
  CircleRecord* c = objects_.circles.Append();
  // The inner point becomes the defining point in slot 1; the two -1 leave the count at 1, so
  // AddCirclePoint then puts the outer point in slot 2.
  InitCircleRecord(*c, static_cast<short>(first + 2), static_cast<short>(first + 1), 360, -1, -1);
  AddCirclePoint(*c, static_cast<short>(first));
  SetCurrentPen(step->operands[3], step->operands[4], step->operands[5]);
  c->pen = pen_;
  // The radius is kept beside the circle table under the same index, so this has to follow Append,
  // when Last() is the new circle.
  objects_.circleRadii[static_cast<std::size_t>(objects_.circles.Last())] = radius;
  Render(historyLine, GetHistoryTemplate(HT_APOLLONIUS_CIRCLE));
  return 0;
}

std::string BaseFigure::DescribeConicNode(const ConicNode& node) const {
  const PointTables& pts = Points();
  const std::string ab = pts.PointLabelText(node.a) + pts.PointLabelText(node.b);
  // The length is bounded by the array size, so a text that fills it without a terminator is not
  // read past its end.
  std::string text(node.text, strnlen(node.text, CONIC_NODE_TEXT_SIZE));
  std::string out;
  if (node.kind == 4) {
    out.append(FigureWord(kWordFoci)).append(" ").append(ab);
    out.append(" ").append(FigureWord(kWordEccentricity)).append(" ").append(text);
  } else if (node.kind == 1) {
    // The evaluated value decides the word, while the typed text is what gets shown. Eccentricity
    // 1 gives the parabola and is not written out; 0.5 gives the general conic word followed by
    // the text.
    const bool parabola = std::fabs(node.value - 1) < kTiny;
    out.append(FigureWord(parabola ? kWordParabola : kWordConic));
    out.append(" ").append(FigureWord(kWordDirectrix)).append(" ").append(ab);
    out.append(" ").append(FigureWord(kWordFocus)).append(" ").append(pts.PointLabelText(node.c));
    if (!parabola) out.append(" ").append(FigureWord(kWordEccentricity)).append(" ").append(text);
  } else {
    out.append(pts.PointLabelText(node.c)).append(" ").append(FigureWord(kWordOn)).append(" ");
    out.append(FigureWord(node.kind == 0 ? kWordEllipse : kWordHyperbola));
    out.append(" ").append(FigureWord(kWordFoci)).append(" ").append(ab);
  }
  // A colour outside the palette is shown with the name of colour 0. Names are consecutive words,
  // so colour 3 is word 33.
  const int colour = node.colour >= 0 && node.colour < kPaletteColorCount ? node.colour : 0;
  return out.append(" [").append(FigureWord(kFirstColourName + colour)).append("]");
}
