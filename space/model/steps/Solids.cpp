// The solids of the space figure built from typed numbers: cuboids and cubes, tetrahedra, regular prisms,
// pyramids and antiprisms, random prisms and pyramids, corners of a vertex configuration, parallelepipeds and
// pyramids of cubes.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "base/RandomSource.h"
#include "base/StatusCodes.h"
#include "base/PaletteSize.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "kernel/Constants.h"
#include "kernel/Space3.h"
#include "kernel/Vector3.h"
#include "resources/StringIds.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"

namespace {

namespace op = operands;

SpaceFigure& Fig(StepRun& run) { return run.As<SpaceFigure>(); }

constexpr int kSlantedPyramidMode = 1;  // the variant byte: t2 is the lateral edge
constexpr int kSlantHeightMode = 2;     // operand 1 > 0: t2 is the slant height of a side

// A face colour from a step: a palette index, else palette colour 1.
short FaceColour(int colour) {
  return colour < 0 || colour >= kPaletteColorCount ? short{1} : static_cast<short>(colour);
}

// A side number from a step: 3..24, else 0.
int Sides(short value) { return value >= SOLID_MIN_SIDES && value <= SOLID_MAX_SIDES ? value : 0; }

// A length that counts: finite and at least 1e-16 (a NaN from a damaged step is none).
bool Positive(Real x) { return x >= EPS_ZERO && std::isfinite(x); }

// Text piece (0..2) as a number of any unit: 0, or the status (a point or a line gives ERR_UNINTELLIGIBLE).
short Number(StepRun& run, int piece, Real& out) {
  out = 0;
  return Fig(run).Evaluator().EvaluateNumber(std::string_view(StepTextPiece(run.step, piece)), out);
}

// The points and faces of one solid, written at the end of the tables (the dispatcher checked their room before
// the step ran); the vertices are numbered from 0 (point L + 1) in the order they are put.
class SolidWriter {
 public:
  explicit SolidWriter(StepRun& run) : run_(run), figure_(Fig(run)), first_(figure_.Points().LastPoint() + 1) {}

  int First() const { return first_; }
  Point3 At(int k) const { return figure_.Position(first_ + k); }
  void Put(int k, const Point3& p) { figure_.SetPosition(first_ + k, p); }
  // A face of the vertices k (new points) or, with `absolute`, of point numbers.
  void Face(std::initializer_list<int> vertices, short colour) {
    Face(vertices.begin(), static_cast<int>(vertices.size()), colour);
  }
  void Face(const int* vertices, int n, short colour, bool absolute = false) {
    short list[FACE_MAX_VERTICES];
    for (int k = 0; k < n && k < FACE_MAX_VERTICES; ++k) {
      list[k] = static_cast<short>(absolute ? vertices[k] : first_ + vertices[k]);
    }
    figure_.AddFace(n, list, colour);
  }
  // The points 0 .. count - 1 become points of the group; the label style is set only on the first run, so that
  // a replay keeps what the user changed.
  void AddPoints(int count, short group, unsigned char shown = 1, short marker = 2) {
    figure_.Points().AddLabelledPoints(count, group, run_.FirstRun(), shown, marker);
  }

 private:
  StepRun& run_;
  SpaceFigure& figure_;
  int first_;
};

void Render(StepRun& run, HistoryTemplate tpl) { Fig(run).RenderHistory(run.line, tpl, run.step); }

// The template with its recent-labels count (first occurrence of code 25), its number and its word patched.
void RenderSolid(StepRun& run, HistoryTemplateId id, int count, int number, StringId word) {
  if (run.line == nullptr) return;
  PatchedTemplate tpl(GetHistoryTemplate(id));
  tpl.SetArgument(HT_CODE_RECENT_LABELS_MAX, 0, static_cast<short>(count));
  if (number >= 0) tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(number));
  tpl.SetWord(0, word);
  Render(run, tpl.View());
}

// The anchor of a solid placed beside the scene on the first run, kept in its slot on a replay.
Point3 Anchor(StepRun& run, const SolidWriter& out, const Point3& boxMin, const Point3& boxMax,
              const Point3& shift) {
  if (!run.FirstRun()) return out.At(0);
  return Fig(run).DefaultSolidPlace(boxMin, boxMax) + shift;
}

// The faces of a solid over a regular base of n vertices 0..n-1 (counter-clockwise seen from above) with the
// top ring n..2n-1 (prism) or the apex n (pyramid); `up` tells whether the solid lies above its base.
void BaseFace(SolidWriter& out, int n, int offset, bool seenFromAbove, short colour) {
  int list[SOLID_MAX_SIDES];
  for (int i = 0; i < n; ++i) list[i] = offset + (seenFromAbove ? i : (n - i) % n);
  out.Face(list, n, colour);
}

}  // namespace

// The free point.

short RunSpaceFreePoint(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  PointTables& points = figure.Points();
  const int slot = points.LastPoint() + 1;
  points.AddSpacePoint(figure.Position(slot), 0, run.step.operands[0]);
  Render(run, GetHistoryTemplate(HT_FREE_POINT_3D));
  return 0;
}

// Cuboid and cube.

short RunCuboid(StepRun& run) {
  constexpr int kPoints = 8;
  const bool cube = run.step.variant != 0;
  Real a = 0, b = 0, c = 0;
  bool evaluated = Number(run, 0, a) == 0;
  if (cube) {
    b = c = a;
  } else {
    evaluated = (Number(run, 1, b) == 0) && evaluated;
    evaluated = (Number(run, 2, c) == 0) && evaluated;
  }
  if (!evaluated) return ERR_UNINTELLIGIBLE;
  if (!Positive(a) || !Positive(b) || !Positive(c)) return ERR_NOT_POSITIVE;
  SolidWriter out(run);
  const Point3 A = Anchor(run, out, {0, 0, 0}, {a, b, c}, {0, 0, 0});
  const Point3 corners[kPoints] = {{0, 0, 0}, {a, 0, 0}, {a, b, 0}, {0, b, 0},
                                   {0, 0, c}, {a, 0, c}, {a, b, c}, {0, b, c}};
  for (int k = 0; k < kPoints; ++k) out.Put(k, A + corners[k]);
  const short colour = FaceColour(run.step.operands[3]);
  out.Face({3, 2, 1, 0}, colour);
  out.Face({0, 1, 5, 4}, colour);
  out.Face({1, 2, 6, 5}, colour);
  out.Face({2, 3, 7, 6}, colour);
  out.Face({0, 4, 7, 3}, colour);
  out.Face({4, 5, 6, 7}, colour);
  out.AddPoints(kPoints, Fig(run).NextSolidGroup());
  Render(run, GetHistoryTemplate(cube ? HT_CUBE : HT_CUBOID));
  return 0;
}

// Tetrahedron from six edges.

short RunTetrahedron(StepRun& run) {
  constexpr int kPoints = 4;
  const std::string text = GetStepText(run.step);
  Real d[6] = {0, 0, 0, 0, 0, 0};
  short status = 0;
  std::size_t from = 0;
  for (int k = 0; k < 6; ++k) {
    const std::size_t comma = text.find(',', from);
    const std::string part =
        text.substr(std::min(from, text.size()), comma == std::string::npos ? std::string::npos : comma - from);
    from = comma == std::string::npos ? text.size() : comma + 1;
    ExprValue value;
    const short evaluated = Fig(run).Evaluator().EvaluateExpression(std::string_view(part), value);
    d[k] = value.x;
    if (evaluated > 0) {
      status = evaluated;
    } else if (!Positive(d[k])) {
      status = ERR_NOT_POSITIVE;
    }
  }
  if (status != 0) return status;
  // V1 at the origin, V2 on the x axis, V3 in the xy plane, V4 above it.
  const Real cosA = (d[1] * d[1] + d[0] * d[0] - d[2] * d[2]) / (2 * d[1] * d[0]);
  const Real cosB = (d[0] * d[0] + d[5] * d[5] - d[4] * d[4]) / (2 * d[0] * d[5]);
  const auto unfit = [](Real c) { return !(c + EPS_ZERO <= 1) || !(c + 1 >= EPS_ZERO); };
  if (unfit(cosA) || unfit(cosB)) return ERR_CONTRADICTORY_DATA;
  const Real x3 = d[1] * cosA;
  const Real y3 = d[1] * std::sqrt(1 - cosA * cosA);
  const Real x4 = d[5] * cosB;
  const Real q = d[5] * std::sqrt(1 - cosB * cosB);
  const Real y4 = ((x4 - x3) * (x4 - x3) + q * q + y3 * y3 - d[3] * d[3]) / (2 * y3);
  const Real z2 = q * q - y4 * y4;
  if (!(z2 >= EPS_ZERO)) return ERR_CONTRADICTORY_DATA;
  const Real z4 = std::sqrt(z2);
  SolidWriter out(run);
  const Point3 A = Anchor(run, out, {0, 0, 0}, {d[0], y3, z4}, {0, 0, 0});
  out.Put(0, A);
  out.Put(1, A + Point3{d[0], 0, 0});
  out.Put(2, A + Point3{x3, y3, 0});
  out.Put(3, A + Point3{x4, y4, z4});
  const short colour = FaceColour(run.step.operands[3]);
  out.Face({0, 2, 1}, colour);
  out.Face({0, 1, 3}, colour);
  out.Face({0, 3, 2}, colour);
  out.Face({1, 2, 3}, colour);
  out.AddPoints(kPoints, Fig(run).NextSolidGroup());
  Render(run, GetHistoryTemplate(HT_TETRAHEDRON));
  return 0;
}

// Prisms, pyramids and antiprisms over a regular n-gon.

namespace {

// The base vertex i of a regular n-gon of circumradius R whose vertex 0 is the anchor A.
Point3 RingVertex(const Point3& A, Real R, Real angle) {
  return A + Point3{R * std::cos(angle) - R, R * std::sin(angle), 0};
}

// The centre point's position and group when operand 2 names one (the row checked it): true, else false.
bool CentrePoint(StepRun& run, Point3& centre, short& group) {
  const short c = run.step.operands[2];
  if (c < 0) return false;
  centre = Fig(run).Position(c);
  group = Fig(run).Points().Definition(c).group;
  return true;
}

// The first base vertex of a prism or antiprism of circumradius R and height h: with a centre point the axis
// runs through it (the point is the axis' middle), else the solid is placed beside the scene.
Point3 PrismAnchor(StepRun& run, const SolidWriter& out, bool aboutCentre, const Point3& centre, Real R, Real h) {
  if (aboutCentre) return centre + Point3{R, 0, -h / 2};
  return Anchor(run, out, {-R, -R, 0}, {R, R, h}, {R, 0, 0});
}

// Operand 2's group becomes the solids' group counter (a solid about a centre joins the centre's group).
short SolidGroup(StepRun& run, bool aboutCentre, short centreGroup) {
  if (!aboutCentre) return Fig(run).NextSolidGroup();
  Fig(run).SetSolidGroupCounter(centreGroup);
  return centreGroup;
}

}  // namespace

short RunPrism(StepRun& run) {
  const int n = Sides(run.step.operands[0]);
  Real a = 0, h = 0;
  short status = 0;
  if (Number(run, 0, a) != 0 || Number(run, 1, h) != 0) {
    status = ERR_UNINTELLIGIBLE;
  } else if (!Positive(a) || !Positive(h)) {
    status = ERR_NOT_POSITIVE;
  }
  if (status != 0) return status;
  Point3 centre;
  short centreGroup = 0;
  const bool aboutCentre = CentrePoint(run, centre, centreGroup);
  SolidWriter out(run);
  const Real R = a / (2 * std::sin(PI / n));
  const Real theta = 2 * PI / n;
  const Point3 A = PrismAnchor(run, out, aboutCentre, centre, R, h);
  for (int i = 0; i < n; ++i) {
    const Point3 bottom = RingVertex(A, R, i * theta);
    out.Put(i, bottom);
    out.Put(n + i, bottom + Point3{0, 0, h});
  }
  const short colour = FaceColour(run.step.operands[3]);
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    out.Face({i, j, n + j, n + i}, colour);
  }
  BaseFace(out, n, 0, false, colour);
  BaseFace(out, n, n, true, colour);
  out.AddPoints(2 * n, SolidGroup(run, aboutCentre, centreGroup));
  RenderSolid(run, run.step.operands[1] > 0 ? HT_PRISM_ARCHIMEDEAN : HT_PRISM, 2 * n, n, STR_PRISM);
  return 0;
}

short RunPyramid(StepRun& run) {
  const int n = Sides(run.step.operands[0]);
  int mode = run.step.variant != 0 ? kSlantedPyramidMode : 0;
  if (run.step.operands[1] > 0) mode = kSlantHeightMode;
  Real a = 0, t = 0;
  short status = 0;
  if (Number(run, 0, a) != 0) {
    status = ERR_UNINTELLIGIBLE;
  } else if (!Positive(a)) {
    status = ERR_NOT_POSITIVE;
  }
  if (Number(run, 1, t) != 0) status = ERR_UNINTELLIGIBLE;
  const Real R = a / (2 * std::sin(PI / n));
  const Real r = a / (2 * std::tan(PI / n));
  const Real X = mode == 0 ? 0 : (mode == kSlantedPyramidMode ? R : r);
  if (status == 0 && !(std::fabs(t) >= X + EPS_ZERO)) status = ERR_CONTRADICTORY_DATA;
  if (status != 0) return status;
  SolidWriter out(run);
  Real h = mode == 0 ? std::fabs(t) : std::sqrt(t * t - X * X);
  if (t < 0) h = -h;
  const Real theta = 2 * PI / n;
  // The box of a pyramid below its base reaches down from it.
  const Point3 A = Anchor(run, out, {-R, -R, std::fmin(0, h)}, {R, R, std::fmax(0, h)}, {R, 0, 0});
  for (int i = 0; i < n; ++i) out.Put(i, RingVertex(A, R, i * theta));
  out.Put(n, A + Point3{-R, 0, h});
  const short colour = FaceColour(run.step.operands[3]);
  const bool above = h > 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    if (above) {
      out.Face({i, j, n}, colour);
    } else {
      out.Face({j, i, n}, colour);
    }
  }
  BaseFace(out, n, 0, !above, colour);
  out.AddPoints(n + 1, Fig(run).NextSolidGroup());
  RenderSolid(run, run.step.variant != 0 ? HT_PYRAMID_SLANTED : HT_PYRAMID, n + 1, n, STR_PYRAMID);
  return 0;
}

short RunAntiprism(StepRun& run) {
  const int n = Sides(run.step.operands[0]);
  Point3 centre;
  short centreGroup = 0;
  const bool aboutCentre = CentrePoint(run, centre, centreGroup);
  const bool uniform = run.step.operands[1] > 0;
  Real a = 0, h = 0;
  run.Number(0, a);
  if (uniform) {
    h = run.step.reals[0] * a;
  } else {
    run.Number(1, h);
  }
  // The uniform form is checked as well: an edge or ratio of nothing would give a flat or inverted solid.
  if (!Positive(a) || !Positive(h)) return ERR_NOT_POSITIVE;
  SolidWriter out(run);
  const Real R = a / (2 * std::sin(PI / n));
  const Real theta = 2 * PI / n;
  const Point3 A = PrismAnchor(run, out, aboutCentre, centre, R, h);
  for (int i = 0; i < n; ++i) {
    out.Put(i, RingVertex(A, R, i * theta));
    out.Put(n + i, RingVertex(A, R, (i + 0.5L) * theta) + Point3{0, 0, h});
  }
  const short colour = FaceColour(run.step.operands[3]);
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    out.Face({i, j, n + i}, colour);
    out.Face({n + i, j, n + j}, colour);
  }
  BaseFace(out, n, 0, false, colour);
  BaseFace(out, n, n, true, colour);
  out.AddPoints(2 * n, SolidGroup(run, aboutCentre, centreGroup));
  RenderSolid(run, uniform ? HT_PRISM_ARCHIMEDEAN : HT_PRISM, 2 * n, n, STR_ANTIPRISM);
  return 0;
}

// Random prisms and pyramids.

short RunRandomPrism(StepRun& run) {
  const ConstructionStep& step = run.step;
  const int n = Sides(step.operands[0]);
  const int form = step.operands[1];
  const bool pyramid = step.variant != 0;
  const int points = pyramid ? n + 1 : 2 * n;
  SolidWriter out(run);
  SpaceFigure& figure = Fig(run);
  figure.SetHasRandomElements(true);
  // The shape is drawn on the first run only; a replay rebuilds the faces over the positions it finds.
  if (run.FirstRun()) {
    RandomRealSource& random = figure.Random();
    const SceneBox& box = figure.View().box;
    const Real L0 = figure.Points().LastPoint() < 1 ? Real{1} : 0.3L * (box.max.x - box.min.x);
    const Real h = L0 * random.RandomReal(0.7L, 3.0L);
    const Real theta = 2 * PI / n;
    const Real kx = 1.4L + 0.5L * random.RandomReal(0, 1);
    const Real ky = 0.8L + 0.4L * random.RandomReal(0, 1);
    const Point3 C = figure.DefaultSolidPlace({-L0, -L0, 0}, {L0, L0, h}) + Point3{L0, 0, 0};
    for (int i = 0; i < n; ++i) {
      Real phi = i * theta;
      if (form > 0) phi += theta * random.RandomReal(-0.2L, 0.2L);
      Point3 offset{L0 * std::cos(phi), L0 * std::sin(phi), 0};
      if (form == 2) {
        offset.x *= kx;
        offset.y *= ky;
      }
      out.Put(i, C + offset);
      if (!pyramid) out.Put(n + i, C + offset + Point3{0, 0, h});
    }
    if (pyramid) out.Put(n, C + Point3{0, 0, h});
  }
  const short colour = FaceColour(step.operands[3]);
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    if (pyramid) {
      out.Face({i, j, n}, colour);
    } else {
      out.Face({i, j, n + j, n + i}, colour);
    }
  }
  BaseFace(out, n, 0, false, colour);
  if (!pyramid) BaseFace(out, n, n, true, colour);
  // The base and the top (or apex) are two groups, so that either can be moved without the other; while the
  // solids turn on the spot they are one, or the solid would come apart.
  const short baseGroup = figure.NextSolidGroup();
  out.AddPoints(n, baseGroup);
  out.AddPoints(points - n, figure.SolidsTurnWhole() ? baseGroup : figure.NextSolidGroup());
  RenderSolid(run, HT_RANDOM_PRISM, points, n, pyramid ? STR_PYRAMID : STR_PRISM);
  return 0;
}

// The corner of a vertex configuration.

Real VertexFigureRadius(int k, const int* sides) {
  if (k == 5) {
    int sum = 0;
    for (int i = 0; i < 5; ++i) sum += sides[i];
    if (sum == 15) return 0.5L / std::sin(PI / 5);
    return sum == 16 ? 0.9281913779855716L : 0.9727328505655959L;
  }
  if (k < 3 || k > 5) return 0;
  Real c[4] = {0, 0, 0, 0};
  for (int i = 0; i < k; ++i) c[i] = 2 * std::cos(PI / sides[i]);
  const Real S = c[0] + c[1] + c[2] + c[3];
  Real P = 1;
  for (const Real ci : c) P *= S - 2 * ci;
  if (P < 1e-13L) return 1;
  return std::sqrt((c[0] * c[1] + c[2] * c[3]) * (c[0] * c[2] + c[1] * c[3]) * (c[0] * c[3] + c[1] * c[2]) / P);
}

short RunVertexConfigurationSolid(StepRun& run) {
  const ConstructionStep& step = run.step;
  const int k = step.operands[0];
  if (k < 3 || k > 5) return ERR_OUT_OF_RANGE;
  int sides[5] = {0, 0, 0, 0, 0};
  int added = 1;
  for (int i = 0; i < k; ++i) {
    sides[i] = Sides(step.operands[1 + i]);
    if (sides[i] == 0) return ERR_OUT_OF_RANGE;
    added += sides[i] - 2;
  }
  // The count the command stored must be the configuration's.
  if (step.operands[10] != added) return ERR_OUT_OF_RANGE;
  const Real rho = step.reals[0];
  Real a = 0;
  short status = 0;
  if (Number(run, 0, a) != 0) {
    status = ERR_UNINTELLIGIBLE;
  } else if (!Positive(a)) {
    status = ERR_NOT_POSITIVE;
  }
  const Real r = rho * a;
  const Real h2 = a * a - r * r;
  if (status == 0 && !(h2 >= EPS_ZERO)) status = ERR_NOT_POSITIVE;
  // Every chord of a face must fit the circle of the neighbours (a damaged radius gives no corner).
  for (int i = 0; i < k && status == 0; ++i) {
    if (!(rho > 0) || !(std::cos(PI / sides[i]) <= rho)) status = ERR_CONTRADICTORY_DATA;
  }
  if (status != 0) return status;
  SolidWriter out(run);
  const Real h = std::sqrt(h2);
  const Point3 V = Anchor(run, out, {-r, -r, 0}, {r, r, h}, {0, 0, 0});
  out.Put(0, V);
  Real phi = 0;
  for (int i = 1; i <= k; ++i) {
    out.Put(i, V + Point3{r * std::cos(phi), r * std::sin(phi), h});
    phi += 2 * std::asin(std::cos(PI / sides[i - 1]) / rho);
  }
  // Face i: the regular n_i-gon through N(i+1), V and N(i) (consecutive), its other vertices turned about its
  // centre; seen from outside the corner it runs N(i+1), then its new vertices back to N(i), then V.
  const short colour = FaceColour(step.operands[11]);
  int next = k + 1;
  for (int i = 1; i <= k; ++i) {
    const int n = sides[i - 1];
    const int following = i == k ? 1 : i + 1;
    const Point3 P0 = out.At(following);
    const Point3 P1 = V;
    const Point3 P2 = out.At(i);
    Point3 centre;
    Circumcentre3(P0, P1, P2, centre);
    Point3 axis;
    Cross3(axis, P1 - P0, P2 - P1);
    Normalize3(axis);
    const Real turn = 2 * PI / n;
    int list[SOLID_MAX_SIDES];
    list[0] = following;
    for (int m = 3; m < n; ++m) {
      Point3 turned;
      RotateAboutAxis3(turned, axis, std::cos((m - 2) * turn), std::sin((m - 2) * turn), P2 - centre);
      out.Put(next, centre + turned);
      list[n - m] = next++;
    }
    list[n - 2] = i;
    list[n - 1] = 0;
    out.Face(list, n, colour);
  }
  out.AddPoints(added, Fig(run).NextSolidGroup());
  if (run.line != nullptr) {
    const HistoryTemplateId ids[3] = {HT_VERTEX_CONFIGURATION_3, HT_VERTEX_CONFIGURATION_4, HT_VERTEX_CONFIGURATION_5};
    PatchedTemplate tpl(GetHistoryTemplate(ids[k - 3]));
    tpl.SetArgument(HT_CODE_POINT_LABEL, 0, static_cast<short>(out.First()));
    Render(run, tpl.View());
  }
  return 0;
}

// Parallelepiped.

short RunParallelepiped(StepRun& run) {
  constexpr int kPoints = 7;
  const ConstructionStep& step = run.step;
  short status = 0;
  Real t[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    if (Number(run, k, t[k]) != 0 || !std::isfinite(t[k])) status = ERR_UNINTELLIGIBLE;
  }
  if (status != 0) return status;
  SolidWriter out(run);
  const auto P = [&](int k) { return Fig(run).Position(step.operands[k]); };
  const Point3 O = P(0);
  const Point3 a = t[0] * (P(2) - P(1));
  const Point3 b = t[1] * (P(4) - P(3));
  const Point3 c = t[2] * (P(6) - P(5));
  const Point3 corners[kPoints] = {O + a, O + a + b, O + b, O + c, O + a + c, O + a + b + c, O + b + c};
  for (int k = 0; k < kPoints; ++k) out.Put(k, corners[k]);
  // O is an existing point; the new points are 1..7 of the faces below. A left-handed spanning turns every
  // face round, so that they still run counter-clockwise seen from outside.
  const int o = step.operands[0] - out.First();
  int faces[6][4] = {{o, 2, 1, 0}, {o, 0, 4, 3}, {o, 3, 6, 2}, {0, 1, 5, 4}, {1, 2, 6, 5}, {3, 4, 5, 6}};
  const bool leftHanded = Triple3(a, b, c) < 0;
  const short colour = FaceColour(step.operands[7]);
  for (auto& face : faces) {
    if (leftHanded) std::reverse(face + 1, face + 4);
    int absolute[4];
    for (int k = 0; k < 4; ++k) absolute[k] = face[k] + out.First();
    out.Face(absolute, 4, colour, true);
  }
  out.AddPoints(kPoints, Fig(run).NextSolidGroup());
  Render(run, GetHistoryTemplate(HT_PARALLELEPIPED));
  return 0;
}

// Pyramid of cubes.

namespace {

// A point of the stepped pyramid in the frame of its top cube: x along U, y along V, depth d along W.
struct CubeFrame {
  Point3 O, U, V, W;
  Point3 At(Real x, Real y, Real d) const { return O + x * U + y * V + d * W; }
};

// The ring of layer k: 4 (k + 1) points of the square -k/2 .. 1 + k/2 at unit spacing, counter-clockwise seen
// from above, from (1 - k/2, -k/2) to the corner (-k/2, -k/2).
void RingPoint(int k, int j, Real& x, Real& y) {
  const Real c0 = -k / 2.0L;
  const int s = k + 1;
  const int side = j / s;
  const int along = j % s + 1;
  switch (side) {
    case 0:
      x = c0 + along;
      y = c0;
      break;
    case 1:
      x = c0 + s;
      y = c0 + along;
      break;
    case 2:
      x = c0 + s - along;
      y = c0 + s;
      break;
    default:
      x = c0;
      y = c0 + s - along;
      break;
  }
}

int Wrap(int j, int n) { return ((j % n) + n) % n; }

}  // namespace

short RunCubePyramid(StepRun& run) {
  const ConstructionStep& step = run.step;
  const int n = step.operands[0];
  // The layers fit the point table (7 n^2 + 1 <= 7878), and the stored counts are the layers' own.
  if (n < 1 || n > 33 || step.operands[1] != CubePyramidPoints(n) || step.operands[2] != CubePyramidFaces(n)) {
    return ERR_OUT_OF_RANGE;
  }
  const int points = CubePyramidPoints(n);
  Real a = 0;
  const short evaluated = Number(run, 0, a);
  if (!Positive(a)) return ERR_NOT_POSITIVE;
  if (evaluated > 0) return evaluated;
  SolidWriter out(run);
  CubeFrame frame;
  if (run.FirstRun()) {
    const Point3 A = Fig(run).DefaultSolidPlace({0, 0, 0}, {n * a, n * a, n * a});
    frame = {A + Point3{(n - 1) * a / 2, (n - 1) * a / 2, 0}, {a, 0, 0}, {0, a, 0}, {0, 0, -a}};
  } else {
    frame.O = out.At(3);
    frame.U = out.At(0) - frame.O;
    frame.V = out.At(2) - frame.O;
    frame.W = out.At(7) - frame.O;
  }
  const short colour = FaceColour(step.operands[3]);
  int next = 0;
  // The points of a ring at a depth, numbered from `next`; returns the number of its first point.
  const auto putRing = [&](int k, Real depth) {
    const int firstOfRing = next;
    for (int j = 0; j < 4 * (k + 1); ++j) {
      Real x = 0, y = 0;
      RingPoint(k, j, x, y);
      out.Put(next++, frame.At(x, y, depth));
    }
    return firstOfRing;
  };
  // The sides of layer k between its top ring T and bottom ring B, facing outward.
  const auto sides = [&](int k, int T, int B) {
    const int m = 4 * (k + 1);
    for (int j = 0; j < m; ++j) out.Face({T + j, T + Wrap(j - 1, m), B + Wrap(j - 1, m), B + j}, colour);
  };
  // Layer 0: the top cube.
  int T = putRing(0, 0);
  int B = putRing(0, 1);
  out.Face({T, T + 1, T + 2, T + 3}, colour);
  sides(0, T, B);
  // Layers 1 .. n-1: the exposed top ring (between the layer above's bottom R and the layer's top T), then the
  // sides.
  for (int k = 1; k < n; ++k) {
    const int R = B;
    const int rm = 4 * k;
    const int M = next;
    for (int j = 0; j < rm; ++j) {
      out.Put(next++, 0.5L * (out.At(R + Wrap(j - 1, rm)) + out.At(R + j)));
    }
    T = putRing(k, k);
    B = putRing(k, k + 1);
    const int tm = 4 * (k + 1);
    for (int j = 0; j < rm; ++j) {
      const int t = j + j / k;
      if (j % k == 0) {
        out.Face({M + j, R + Wrap(j - 1, rm), M + Wrap(j - 1, rm), T + Wrap(t - 2, tm), T + Wrap(t - 1, tm),
                  T + Wrap(t, tm)},
                 colour);
      } else {
        out.Face({M + j, M + Wrap(j - 1, rm), T + Wrap(t - 1, tm), T + Wrap(t, tm)}, colour);
      }
    }
    sides(k, T, B);
  }
  // The base under the last layer, seen from below.
  const int bm = 4 * n;
  const auto base = [&](int j) { return B + Wrap(j, bm); };
  if (n == 1) {
    out.Face({base(3), base(2), base(1), base(0)}, colour);
  } else {
    // Inner points I[r][c] = base corner + (c, r), r and c 1..n-1; the base corner is ring point 4n-1.
    const Point3 corner = out.At(base(bm - 1));
    const int I0 = next;
    for (int r = 1; r < n; ++r) {
      for (int c = 1; c < n; ++c) out.Put(next++, corner + Real(c) * frame.U + Real(r) * frame.V);
    }
    const auto I = [&](int r, int c) { return I0 + (r - 1) * (n - 1) + (c - 1); };
    for (int r = 1; r <= n - 2; ++r) {
      for (int c = 1; c <= n - 2; ++c) out.Face({I(r, c), I(r + 1, c), I(r + 1, c + 1), I(r, c + 1)}, colour);
    }
    out.Face({I(n - 1, n - 1), base(2 * n), base(2 * n - 1), base(2 * n - 2)}, colour);
    out.Face({I(1, 1), base(0), base(4 * n - 1), base(4 * n - 2)}, colour);
    out.Face({base(n - 2), I(1, n - 1), base(n), base(n - 1)}, colour);
    out.Face({I(n - 1, 1), base(3 * n), base(3 * n - 1), base(3 * n - 2)}, colour);
    for (int i = 2; i <= n - 1; ++i) {
      out.Face({base(i - 1), base(i - 2), I(1, i - 1), I(1, i)}, colour);
      out.Face({base(n + i - 1), base(n + i - 2), I(i - 1, n - 1), I(i, n - 1)}, colour);
      out.Face({base(2 * n + i - 1), base(2 * n + i - 2), I(n - 1, n - i + 1), I(n - 1, n - i)}, colour);
      out.Face({base(3 * n + i - 1), base(3 * n + i - 2), I(n - i + 1, 1), I(n - i, 1)}, colour);
    }
  }
  out.AddPoints(points, Fig(run).NextSolidGroup(), 0, 0);
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(n == 1 ? HT_CUBE_PYRAMID : HT_CUBE_PYRAMID_SHORT));
    // The line names no solid in its word's place: its string is not in the table.
    tpl.SetWord(0, HISTORY_NO_WORD);
    if (n == 1) {
      tpl.SetArgument(HT_CODE_RECENT_LABELS, 0, static_cast<short>(points));
    } else {
      tpl.SetArgument(HT_CODE_POINT_LABEL, 0, static_cast<short>(out.First()));
      tpl.SetArgument(HT_CODE_POINT_LABEL, 1, static_cast<short>(out.First() + 1));
    }
    Render(run, tpl.View());
  }
  return 0;
}

// The family. Side numbers and base forms are refused with ERR_OUT_OF_RANGE before anything is reserved; a
// parallelepiped on a missing point keeps its seven placeholders. The lines of the solids whose template depends
// on the step are rendered by the steps themselves.

namespace {

// What the solids of a side count make: their points (what a failed step keeps) and faces; nothing for a count
// the row refuses.
StepShare SolidShare(int points, int faces) {
  StepShare share;
  share.counts[RESERVED_POINTS] = points;
  share.roomOnly[ROOM_FACES] = faces;
  return share;
}
StepShare PrismShare(const ConstructionStep& step) {
  const int n = Sides(step.operands[0]);
  return n == 0 ? StepShare{} : SolidShare(2 * n, n + 2);
}
StepShare PyramidShare(const ConstructionStep& step) {
  const int n = Sides(step.operands[0]);
  return n == 0 ? StepShare{} : SolidShare(n + 1, n + 1);
}
StepShare AntiprismShare(const ConstructionStep& step) {
  const int n = Sides(step.operands[0]);
  return n == 0 ? StepShare{} : SolidShare(2 * n, 2 * n + 2);
}
StepShare RandomPrismShare(const ConstructionStep& step) {
  const int n = Sides(step.operands[0]);
  if (n == 0 || step.operands[1] < 0 || step.operands[1] > 2) return {};
  return step.variant != 0 ? SolidShare(n + 1, n + 1) : SolidShare(2 * n, n + 2);
}
// The configuration's new points (one vertex and the others of its faces, as operand 10 must say) and its faces.
StepShare VertexConfigurationShare(const ConstructionStep& step) {
  const int k = step.operands[0];
  if (k < 3 || k > 5) return {};
  int added = 1;
  for (int i = 0; i < k; ++i) {
    const int sides = Sides(step.operands[1 + i]);
    if (sides == 0) return {};
    added += sides - 2;
  }
  return step.operands[10] == added ? SolidShare(added, k) : StepShare{};
}
StepShare CubePyramidShare(const ConstructionStep& step) {
  const int n = step.operands[0];
  if (n < 1 || n > 33 || step.operands[1] != CubePyramidPoints(n) || step.operands[2] != CubePyramidFaces(n)) {
    return {};
  }
  return SolidShare(CubePyramidPoints(n), CubePyramidFaces(n));
}

// The origin and the three vectors' ends of a parallelepiped: operands 0..6, all existing points.
constexpr OperandSlot SevenPoints() {
  OperandSlot s = op::PointList(0, 7);
  s.least = 7;
  return s;
}

constexpr OperandSpec kSides = Operands(op::Count(0, SOLID_MIN_SIDES, SOLID_MAX_SIDES), op::Text(0), op::Text(1));
// A centre point in operand 2 (when not negative) sets the axis through it: a missing one is refused (2) before
// the prism's numbers are read.
constexpr OperandSlot kCentre = op::Point(2).If(2, 0, 32767).Refusing(ERR_NOT_FOUND);
constexpr OperandSpec kPrism = Operands(op::Count(0, SOLID_MIN_SIDES, SOLID_MAX_SIDES), kCentre, op::Text(0),
                                        op::Text(1));
// The antiprism reads its edge and, unless it is uniform (operand 1 above 0), its height before its centre.
constexpr OperandSpec kAntiprism =
    Operands(op::Count(0, SOLID_MIN_SIDES, SOLID_MAX_SIDES), op::Number(0), op::Number(1).If(1, -32768, 0), kCentre);

constexpr StepRow kSpaceSolidRows[] = {
    {.code = STEP_FREE_POINT, .operands = Operands(op::Value(0)), .history = HT_FREE_POINT_3D,
     .reserves = Reserves(1), .execute = RunSpaceFreePoint},
    {.code = STEP_CUBOID, .operands = Operands(op::Text(0), op::Text(1), op::Text(2)),
     .reserves = Reserves(8).WithFaces(6), .execute = RunCuboid},
    {.code = STEP_TETRAHEDRON, .operands = Operands(op::Text(0), op::Text(1), op::Text(2)),
     .history = HT_TETRAHEDRON, .reserves = Reserves(4).WithFaces(4), .execute = RunTetrahedron},
    {.code = STEP_PRISM, .operands = kPrism, .reserves = ReservesBy(PrismShare), .refused = ERR_OUT_OF_RANGE,
     .execute = RunPrism},
    {.code = STEP_PYRAMID, .operands = kSides, .reserves = ReservesBy(PyramidShare), .refused = ERR_OUT_OF_RANGE,
     .execute = RunPyramid},
    // The side counts and the stored count are checked by the share: a configuration that does not add up makes
    // nothing.
    {.code = STEP_VERTEX_CONFIGURATION_SOLID,
     .operands = Operands(op::Value(0), op::Value(1), op::Value(2), op::Value(3), op::Value(4), op::Value(5),
                          op::Value(10), op::Text(0)),
     .reserves = ReservesBy(VertexConfigurationShare), .execute = RunVertexConfigurationSolid},
    {.code = STEP_ANTIPRISM, .operands = kAntiprism, .reserves = ReservesBy(AntiprismShare),
     .refused = ERR_OUT_OF_RANGE, .execute = RunAntiprism},
    {.code = STEP_RANDOM_PRISM,
     .operands = Operands(op::Count(0, SOLID_MIN_SIDES, SOLID_MAX_SIDES), op::Count(1, 0, 2)),
     .history = HT_RANDOM_PRISM, .reserves = ReservesBy(RandomPrismShare), .refused = ERR_OUT_OF_RANGE,
     .execute = RunRandomPrism},
    {.code = STEP_PARALLELEPIPED,
     .operands = Operands(SevenPoints(), op::Text(0), op::Text(1), op::Text(2)),
     .history = HT_PARALLELEPIPED, .reserves = Reserves(7).WithFaces(6), .execute = RunParallelepiped},
    {.code = STEP_CUBE_PYRAMID, .operands = Operands(op::Value(0), op::Value(1), op::Value(2), op::Text(0)),
     .reserves = ReservesBy(CubePyramidShare), .execute = RunCubePyramid},
};

}  // namespace

StepFamily SpaceSolidSteps() { return MakeStepFamily("space solids", kSpaceSolidRows); }
