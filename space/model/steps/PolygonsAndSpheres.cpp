// A regular polygon standing in space, and the polyhedron that approximates a sphere by zones and lunes.
#include <cmath>
#include <string_view>
#include <vector>

#include "base/PaletteSize.h"
#include "base/StatusCodes.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "kernel/Constants.h"
#include "kernel/RegularPolygons.h"
#include "resources/StringIds.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"

namespace {

namespace op = operands;


SpaceFigure& Fig(StepRun& run) { return run.As<SpaceFigure>(); }


short FaceColour(int colour) {
  return colour < 0 || colour >= kPaletteColorCount ? short{1} : static_cast<short>(colour);
}

bool Positive(Real x) { return x >= EPS_ZERO && std::isfinite(x); }

}  // namespace

short RunRegularPolygon3D(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const ConstructionStep& step = run.step;
  const int n = step.operands[0];
  Real a = 0;
  const short evaluated = figure.Evaluator().EvaluateNumber(std::string_view(StepTextPiece(step, 0)), a);
  if (evaluated > 0) return ERR_UNINTELLIGIBLE;
  if (!Positive(a)) return ERR_NOT_POSITIVE;
  // The turn the command stored must be the one of an n-gon: a damaged step would walk off anywhere.
  const Real c = step.reals[0], s = step.reals[1], half = step.reals[2];
  const auto near = [](Real x, Real y) { return std::isfinite(x) && std::fabs(x - y) <= 1e-9L; };
  if (!near(c, std::cos(2 * PI / n)) || !near(s, std::sin(2 * PI / n)) || !near(half, std::sin(PI / n))) {
    return ERR_OUT_OF_RANGE;
  }
  const int first = figure.Points().LastPoint() + 1;
  Point3 vertices[SOLID_MAX_SIDES];
  if (run.FirstRun()) {
    const Real r = 0.6L * a / half;
    const Point3 D = figure.DefaultSolidPlace({-r, -r, 0}, {r, r, 0});
    vertices[0] = D + Point3{r, 0, 0};
    vertices[1] = D + Point3{0, r, 0};
    vertices[2] = D + Point3{-r, 0, 0};
  } else {
    // A replay keeps the first vertex, the first side's direction and the plane.
    for (int k = 0; k < 3; ++k) vertices[k] = figure.Position(first + k);
  }
  WalkRegularPolygon3(vertices, static_cast<short>(n), a, {c, s});
  short list[SOLID_MAX_SIDES];
  for (int k = 0; k < n; ++k) {
    figure.SetPosition(first + k, vertices[k]);
    list[k] = static_cast<short>(first + k);
  }
  figure.SetHasRandomElements(true);
  figure.AddFace(n, list, FaceColour(step.operands[3]));
  figure.Points().AddLabelledPoints(n, figure.NextSolidGroup(), run.FirstRun(), 1, 2);
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_REGULAR_POLYGON_3D));
    tpl.SetArgument(HT_CODE_RECENT_LABELS, 0, static_cast<short>(n));
    tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(n));
    figure.RenderHistory(run.line, tpl.View(), step);
  }
  return 0;
}

namespace {

// The ring points of p zones and m lunes from the slot on (ring j, lune k at slot (j - 1) m + k), the south pole
// after them.
void SphereGridPoints(SpaceFigure& figure, int firstSlot, int p, int m, const Point3& C, Real r) {
  std::vector<Real> zoneSin(static_cast<std::size_t>(p)), zoneCos(static_cast<std::size_t>(p));
  std::vector<Real> luneCos(static_cast<std::size_t>(m)), luneSin(static_cast<std::size_t>(m));
  for (int j = 1; j < p; ++j) {
    zoneSin[static_cast<std::size_t>(j)] = std::sin(j * PI / p);
    zoneCos[static_cast<std::size_t>(j)] = std::cos(j * PI / p);
  }
  for (int k = 0; k < m; ++k) {
    luneCos[static_cast<std::size_t>(k)] = std::cos(2 * PI * k / m);
    luneSin[static_cast<std::size_t>(k)] = std::sin(2 * PI * k / m);
  }
  for (int j = 1; j < p; ++j) {
    const Real ring = r * zoneSin[static_cast<std::size_t>(j)];
    for (int k = 0; k < m; ++k) {
      figure.SetPosition(firstSlot + (j - 1) * m + k,
                         C + Point3{ring * luneCos[static_cast<std::size_t>(k)],
                                    ring * luneSin[static_cast<std::size_t>(k)],
                                    r * zoneCos[static_cast<std::size_t>(j)]});
    }
  }
  figure.SetPosition(firstSlot + (p - 1) * m, C - Point3{0, 0, r});
}

}  // namespace

short RunSphereApproximation(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const ConstructionStep& step = run.step;
  const int mode = step.operands[0];
  const int p = step.operands[1];
  const int m = step.operands[2];
  const int points = step.operands[5];
  const int faces = step.operands[6];
  // The counts read from the step must be those of its zones and lunes (and of the one mode a command makes);
  // otherwise nothing is computed and nothing reserved.
  if (mode != 1 || p < 2 || m < 3 || p > LAST_FACE_SLOT || m > LAST_FACE_SLOT || points != (p - 1) * m + 2 ||
      faces != p * m) {
    return ERR_OUT_OF_RANGE;
  }
  Real r = 0;
  const short evaluated = figure.Evaluator().EvaluateNumber(std::string_view(StepTextPiece(step, 0)), r);
  if (evaluated > 0) return evaluated;
  if (!Positive(r)) return ERR_NOT_POSITIVE;
  const int north = figure.Points().LastPoint() + 1;
  const Point3 up{0, 0, r};
  const Point3 C = run.FirstRun() ? figure.DefaultSolidPlace({-r, -r, -r}, {r, r, r}) : figure.Position(north) - up;
  figure.SetPosition(north, C + up);
  const int ring1 = north + 1;
  SphereGridPoints(figure, ring1, p, m, C, r);
  const int south = ring1 + (p - 1) * m;
  const short colour = FaceColour(step.operands[7]);
  const auto at = [&](int j, int k) { return static_cast<short>(ring1 + (j - 1) * m + k % m); };
  // Every face counter-clockwise seen from outside: the cap about the north pole, the zones, the cap about the
  // south pole.
  for (int k = 0; k < m; ++k) {
    const short face[3] = {static_cast<short>(north), at(1, k), at(1, k + 1)};
    figure.AddFace(3, face, colour);
  }
  for (int j = 2; j < p; ++j) {
    for (int k = 0; k < m; ++k) {
      const short face[4] = {at(j - 1, k), at(j, k), at(j, k + 1), at(j - 1, k + 1)};
      figure.AddFace(4, face, colour);
    }
  }
  for (int k = 0; k < m; ++k) {
    const short face[3] = {static_cast<short>(south), at(p - 1, k + 1), at(p - 1, k)};
    figure.AddFace(3, face, colour);
  }
  figure.Points().AddLabelledPoints(points, figure.NextSolidGroup(), run.FirstRun(), 1, 2);
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_SPHERE_APPROXIMATION));
    tpl.SetArgument(HT_CODE_RECENT_LABELS_MAX, 0, static_cast<short>(points), 0);
    tpl.SetWord(0, STR_SPHERE_APPROXIMATION);
    tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(p));
    tpl.SetArgument(HT_CODE_NUMBER, 1, static_cast<short>(m));
    figure.RenderHistory(run.line, tpl.View(), step);
  }
  return 0;
}

namespace {

// The n-gon's vertices and its face; nothing for a count the row refuses.
StepShare RegularPolygon3DShare(const ConstructionStep& step) {
  StepShare share;
  const int n = step.operands[0];
  if (n < SOLID_MIN_SIDES || n > SOLID_MAX_SIDES) return share;
  share.counts[RESERVED_POINTS] = n;
  share.roomOnly[ROOM_FACES] = 1;
  return share;
}

// The points and faces of the zones and lunes that operands 5 and 6 count; nothing for counts that are not theirs.
StepShare SphereApproximationShare(const ConstructionStep& step) {
  StepShare share;
  const int p = step.operands[1];
  const int m = step.operands[2];
  const int points = step.operands[5];
  const int faces = step.operands[6];
  if (step.operands[0] != 1 || p < 2 || m < 3 || p > LAST_FACE_SLOT || m > LAST_FACE_SLOT ||
      points != (p - 1) * m + 2 || faces != p * m) {
    return share;
  }
  share.counts[RESERVED_POINTS] = points;
  share.roomOnly[ROOM_FACES] = faces;
  return share;
}

constexpr StepRow kPolygonRows[] = {
    {.code = STEP_REGULAR_POLYGON_3D,
     .operands = Operands(op::Count(0, SOLID_MIN_SIDES, SOLID_MAX_SIDES), op::Text(0)),
     .reserves = ReservesBy(RegularPolygon3DShare), .refused = ERR_OUT_OF_RANGE, .execute = RunRegularPolygon3D},
    {.code = STEP_SPHERE_APPROXIMATION,
     .operands = Operands(op::Value(0), op::Value(1), op::Value(2), op::Value(5), op::Value(6), op::Text(0)),
     .reserves = ReservesBy(SphereApproximationShare), .execute = RunSphereApproximation},
};

}  // namespace

StepFamily SpacePolygonSteps() { return MakeStepFamily("space polygons and spheres", kPolygonRows); }
