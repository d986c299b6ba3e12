#include "plane/model/Conics.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/Angles.h"
#include "base/BinaryIo.h"
#include "base/RecordFields.h"
#include "figure/RecordIo.h"
#include "kernel/Conic5.h"
#include "kernel/ConicAxes.h"
#include "kernel/Constants.h"
#include "kernel/LinesCircles2.h"
#include "kernel/LinesCross2.h"
#include "kernel/Vector2.h"
#include "plane/model/KeptRecordLists.h"

namespace {

// Field offsets of the 65-byte node.
constexpr std::size_t kTextOffset = 10;
constexpr std::size_t kValueOffset = kTextOffset + CONIC_NODE_TEXT_SIZE;
constexpr std::size_t kConicLinkOffset = kValueOffset + 10;
constexpr std::size_t kConic5LinkOffset = CONIC5_NODE_FILE_SIZE - 4;
constexpr std::size_t kOlderNodeSize = 14;

// A parabola is a conic whose eccentricity lies this near 1.
constexpr Real kParabolaTolerance = 1e-13;
// Where the cosine of a hyperbola's parameter vanishes the curve is at infinity.
constexpr Real kHyperbolaBreak = 1e-16;
constexpr Real kNoFocalDistance = 1e-16;

// The five int16 that begin a node in either form: points a, b, c, the colour and the kind.
struct ConicNodeHead {
  int16_t a = -1;
  int16_t b = -1;
  int16_t c = -1;
  int16_t colour = 0;
  int16_t kind = 0;
};

template <typename Fields, RecordOf<ConicNodeHead> Head>
constexpr void DescribeFields(Fields& io, Head& head) {
  io.Field(head.a);
  io.Field(head.b);
  io.Field(head.c);
  io.Field(head.colour);
  io.Field(head.kind);
}

// A node of the current form up to its list link: the head, the typed eccentricity (kept byte for byte, bytes
// after its end too) and its value. The link bytes of a record are left as they are.
struct ConicNodeFields {
  ConicNodeHead head;
  std::array<char, CONIC_NODE_TEXT_SIZE> text{};
  Real value = 0;
};

template <typename Fields, RecordOf<ConicNodeFields> Node>
constexpr void DescribeFields(Fields& io, Node& node) {
  io.Field(node.head);
  io.RawText(node.text);
  io.Field(node.value);
}

// A node of the older form of list B: the head and the list link.
struct OlderConicNode {
  ConicNodeHead head;
};

template <typename Fields, RecordOf<OlderConicNode> Node>
constexpr void DescribeFields(Fields& io, Node& node) {
  io.Field(node.head);
  io.Link(4);
}

static_assert(kTextOffset == FileSizeOf<ConicNodeHead>());
static_assert(FileSizeOf<ConicNodeFields>() == kConicLinkOffset);
static_assert(FileSizeOf<OlderConicNode>() == kOlderNodeSize);

void TakeHead(const ConicNodeHead& head, ConicNode& node) {
  node.a = head.a;
  node.b = head.b;
  node.c = head.c;
  node.colour = head.colour;
  node.kind = head.kind;
}

}  // namespace

ConicNode DecodeConicNode(const uint8_t* record) {
  BinReader in(record, kConicNodeSize);
  ConicNodeFields fields;
  ReadRecord(in, fields);
  ConicNode node;
  TakeHead(fields.head, node);
  std::memcpy(node.text, fields.text.data(), CONIC_NODE_TEXT_SIZE);
  node.value = fields.value;
  return node;
}

void EncodeConicNode(const ConicNode& node, uint8_t* record) {
  ConicNodeFields fields;
  fields.head = {node.a, node.b, node.c, node.colour, node.kind};
  std::memcpy(fields.text.data(), node.text, CONIC_NODE_TEXT_SIZE);
  fields.value = node.value;
  BinWriter out;
  WriteRecord(out, fields);
  std::memcpy(record, out.Data().data(), kConicLinkOffset);
}

Conic5Node DecodeConic5Node(const uint8_t* record) {
  BinReader in(record, CONIC5_NODE_FILE_SIZE);
  Conic5Node node;
  ReadConic5Node(in, node);
  return node;
}

void EncodeConic5Node(const Conic5Node& node, uint8_t* record) {
  BinWriter out;
  WriteConic5Node(out, node);
  std::memcpy(record, out.Data().data(), kConic5LinkOffset);
}

bool ReadOlderConicListB(BinReader& in, KeptRecordList& list) {
  const int16_t count = in.I16();
  if (!in.Ok() || count < 0 || static_cast<std::size_t>(count) * kOlderNodeSize > in.Remaining()) {
    in.Fail();
    return false;
  }
  // Built into a list of the current form, which checks every node as a current block would be checked.
  BinWriter current;
  current.I16(count);
  for (int i = 0; i < count; ++i) {
    OlderConicNode older;
    ReadRecord(in, older);
    ConicNode node;
    TakeHead(older.head, node);
    std::strcpy(node.text, "1.0");
    node.value = 1;
    uint8_t record[kConicNodeSize] = {};
    EncodeConicNode(node, record);
    current.Bytes(record, kConicNodeSize);
  }
  if (!in.Ok()) return false;
  KeptRecordList converted(kConicListBFormat);
  BinReader again(current.Data());
  if (!converted.Read(again)) {
    in.Fail();
    return false;
  }
  list = converted;
  return true;
}

// The curves.

ConicCurve ConicByFociAndEccentricity(Point2 F1, Point2 F2, Real e) {
  ConicCurve curve;
  Point2 axes[3];
  if (!ConicAxesFromEccentricity(F1, F2, e, axes)) return curve;
  curve.form = e <= 1 ? ConicForm::Ellipse : ConicForm::Hyperbola;
  for (int i = 0; i < 3; ++i) curve.p[i] = axes[i];
  return curve;
}

ConicCurve ConicByThreePoints(short kind, Point2 a, Point2 b, Point2 c, Real& value) {
  ConicCurve curve;
  Point2 triple[3] = {a, b, c};
  Point2 axes[3];
  if (kind == CONIC_B_FOCUS_DIRECTRIX) {
    if (value < 0) return curve;
    if (std::fabs(value - 1) < kParabolaTolerance) {
      if (TaxicabDistance2(a, b) == 0) return curve;
      curve.form = ConicForm::Parabola;
      curve.p[0] = a;
      curve.p[1] = b;
      curve.p[2] = c;
      return curve;
    }
    if (!FocusDirectrixConicAxes(triple, value, axes)) return curve;
    curve.form = value < 1 ? ConicForm::Ellipse : ConicForm::Hyperbola;
  } else {
    const bool ellipse = kind == CONIC_B_ELLIPSE;
    if (Distance2(a, b) / 2 < kNoFocalDistance) {
      if (!ellipse) return curve;
      curve.form = ConicForm::Circle;
      curve.p[0] = a;
      curve.p[1] = c;
      return curve;
    }
    if (!ConicAxesFromFoci(triple, ellipse, axes, value)) return curve;
    curve.form = ellipse ? ConicForm::Ellipse : ConicForm::Hyperbola;
  }
  for (int i = 0; i < 3; ++i) curve.p[i] = axes[i];
  return curve;
}

ConicCurve ConicThroughNodePoints(Conic5Node& node, std::span<const Point2, 5> points) {
  ConicCurve curve;
  Real coefficients[6];
  if (!ConicThroughFivePoints(points.data(), coefficients)) return curve;
  for (int i = 0; i < 6; ++i) node.coefficients[i] = coefficients[i];
  ClassifyConic(node);
  RotateConic5Points(node);
  // Which of the node's four points fill the curve's, by the conic's kind: the parabola names its focus first, the
  // curve its directrix; crossing lines share their first point.
  struct Picked {
    ConicForm form;
    int lineCount;
    int count;
    int from[4];
  };
  static constexpr Picked kPicked[] = {
      {ConicForm::Ellipse, 0, 3, {0, 1, 2, 0}},   // CONIC_ELLIPSE
      {ConicForm::Parabola, 0, 3, {1, 2, 0, 0}},  // CONIC_PARABOLA
      {ConicForm::Hyperbola, 0, 3, {0, 1, 2, 0}}, // CONIC_HYPERBOLA
      {ConicForm::Lines, 1, 2, {0, 1, 0, 0}},     // CONIC_ONE_LINE
      {ConicForm::Lines, 2, 4, {0, 1, 2, 3}},     // CONIC_PARALLEL_LINES
      {ConicForm::Lines, 2, 4, {0, 1, 0, 2}},     // CONIC_CROSSING_LINES
  };
  static_assert(CONIC_ELLIPSE == 0 && CONIC_PARABOLA == 1 && CONIC_HYPERBOLA == 2 && CONIC_CROSSING_LINES == 5);
  if (node.kind < CONIC_ELLIPSE || node.kind > CONIC_CROSSING_LINES) return curve;
  const Picked& picked = kPicked[node.kind];
  curve.form = picked.form;
  curve.lineCount = picked.lineCount;
  for (int i = 0; i < picked.count; ++i) curve.p[i] = node.normalPoints[picked.from[i]];
  return curve;
}

// Sampling.

void SampleCentralConic(const ConicCurve& curve, CurveSample (&samples)[kConicSteps + 1]) {
  const Point2 C = curve.p[0];
  const Point2 U = curve.p[1];
  const Point2 V = curve.p[2];
  const bool ellipse = curve.form != ConicForm::Hyperbola;
  bool previousPositive = true;
  for (int k = 0; k <= kConicSteps; ++k) {
    const Real turn = TWO_PI * k / kConicSteps;
    const Real c = std::cos(turn);
    const Real s = std::sin(turn);
    CurveSample& sample = samples[k];
    sample = CurveSample{};
    if (ellipse) {
      sample.p = C + U * c + V * s;
    } else if (std::fabs(c) < kHyperbolaBreak) {
      sample.valid = false;
    } else {
      sample.p = C + (U + V * s) * (1 / c);
      // Passing from one branch to the other the curve goes through infinity.
      if (k > 0 && (c > 0) != previousPositive) sample.joinsPrevious = false;
      previousPositive = c > 0;
    }
    if (k == 0) sample.joinsPrevious = false;
  }
}

bool SampleParabola(const ConicCurve& curve, Point2 viewCentre, Point2 halfSize,
                    CurveSample (&samples)[kParabolaSteps + 1]) {
  const Point2 D1 = curve.p[0];
  const Point2 D2 = curve.p[1];
  const Point2 F = curve.p[2];
  const Point2 along = D2 - D1;
  const Real length2 = Dot2(along, along);
  if (length2 == 0) return false;
  const auto project = [&](Point2 P) { return D1 + along * (Dot2(P - D1, along) / length2); };
  const Point2 O = project(viewCentre);
  // The projections of the left corners mirror those of the right ones about O: the farther of these bounds the
  // part of the directrix under the view.
  Point2 A = project(Point2{viewCentre.x + halfSize.x, viewCentre.y + halfSize.y});
  const Point2 other = project(Point2{viewCentre.x + halfSize.x, viewCentre.y - halfSize.y});
  if (Distance2(other, O) > Distance2(A, O)) A = other;
  const Point2 B = O * 2 - A;
  const Point2 normal{-along.y, along.x};
  bool previousValid = false;
  for (int k = 0; k <= kParabolaSteps; ++k) {
    CurveSample& sample = samples[k];
    sample = CurveSample{};
    const Point2 S = B + (A - B) * (static_cast<Real>(k) / kParabolaSteps);
    // The point of the perpendicular to the directrix at S that is as far from F as from S.
    const Point2 M = (S + F) * 0.5;
    const Point2 FS = F - S;
    Real t = 0;
    Real u = 0;
    Point2 X;
    sample.valid = IntersectLines(S, S + normal, M, M + Point2{-FS.y, FS.x}, t, u, X) == 0;
    sample.p = X;
    sample.joinsPrevious = previousValid && sample.valid;
    previousValid = sample.valid;
  }
  return true;
}

Point2 PointOnCentralConic(const Point2 axes[3], Real t, bool ellipse) {
  const Real angle = 2 * PI * t;
  const Real c = std::cos(angle);
  const Real s = std::sin(angle);
  if (ellipse) return axes[0] + c * axes[1] + s * axes[2];
  if (std::fabs(c) < EPS_COINCIDE) return {INFINITE_DISTANCE, INFINITE_DISTANCE};
  return axes[0] + (1 / c) * axes[1] + (s / c) * axes[2];
}

Point2 PointOnParabola(Point2 D1, Point2 D2, Point2 F, Real t) {
  Point2 H;
  Real along = 0;
  if (TaxicabDistance2(D1, D2) == 0 || !FootOnLine(F, D1, D2, H, along)) return D1;
  const Point2 w = 0.5L * (H - F);
  const Point2 n{-w.y, w.x};
  return H + t * n - (1 + t * t / 4) * w;
}
