// The centres of a spherical triangle: incentre (107), centroid of the vertices (108), circumcentre (124) and
// orthocentre (128). Each is one of two opposite points; the one on the triangle's side of the sphere is taken. The
// new point takes the group the vertices share.
#include <string>

#include "figure/ObjectLookup.h"
#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "resources/StringIds.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

namespace op = operands;

using CentreOf = short (Geometry::*)(const Position[3], Position&) const;

// Operands 0..2 the vertices (dead 2, one given twice 122); their labels go into text piece 0.
short TriangleCentre(StepRun& run, CentreOf centreOf, short failure) {
  SphereFigure& figure = run.As<SphereFigure>();
  short triangle[3];
  std::string labels;
  short group = -1;
  if (const short status = ReadStepTriangle(figure, run.step, triangle, labels, group); status != 0) return status;
  const Position v[3] = {figure.Position(triangle[0]), figure.Position(triangle[1]), figure.Position(triangle[2])};
  Position centre;
  if (const short status = (run.Geo().*centreOf)(v, centre); status != 0) return failure != 0 ? failure : status;
  SetStepTextPiece(run.step, 0, labels);
  figure.AddPointAt(centre, group);
  return 0;
}

// Three vertices on one great circle have no incircle (129).
short Incentre(StepRun& run) { return TriangleCentre(run, &Geometry::Incentre, 0); }
// ... and no circumcircle (129).
short Circumcentre(StepRun& run) { return TriangleCentre(run, &Geometry::Circumcentre, 0); }
// Altitudes that fix no meeting give 6.
short Orthocentre(StepRun& run) { return TriangleCentre(run, &Geometry::Orthocentre, ERR_CONTRADICTORY_DATA); }

// Operand 0 the kind, which must be 0 (the centroid of the vertices; the sphere has no centroid of a region);
// text piece 1 the labels of exactly three points (else 9). The word of the line follows the kind.
short Centroid(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  if (run.Operand(0) != 0) return ERR_NOTHING_TO_DO;
  std::string text = StepTextPiece(run.step, 1);
  // One more than a triangle's, so that a fourth label is seen, and the list's end mark.
  short list[5] = {};
  if (figure.Points().ParseExistingPoints(text, list, 4) != 3) return ERR_NOTHING_TO_DO;
  const Position v[3] = {figure.Position(list[0]), figure.Position(list[1]), figure.Position(list[2])};
  Position centre;
  if (const short status = run.Geo().Centroid(v, 3, false, centre); status != 0) return status;
  figure.AddPointAt(centre, figure.Points().CommonDefinitionGroup(list[0], list[1], list[2]));
  run.RenderWithWord(STR_VERTEX_CENTROID);
  return 0;
}

constexpr StepRow kRows[] = {
    Bound(shared_rows::kIncentre, Incentre),
    Bound(shared_rows::kPolygonCentroid, Centroid),
    Bound(shared_rows::kCircumcentre, Circumcentre),
    Bound(shared_rows::kOrthocentre, Orthocentre),
};

}  // namespace

StepFamily SphericalTrianglePointSteps() { return MakeStepFamily("sphere triangle points", kRows); }
