// Histories in every geometry, built and replayed by the model libraries alone. What a replay rebuilds (each
// point's definition, label, life and coordinates; the segments, circles with their radii and frames, the curves
// beside lines, equidistant curves and horocycles; the faces and round surfaces of space) and what the steps keep
// (the records as the first run left them, every status, every history line) are compared byte for byte with the
// references in tests/model/golden, written by the program before its executors went through the geometry object
// and the dispatcher's room rules. A point moved by one unit in the last place shows here. On a mismatch the
// test writes what it got beside the build and names the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/BinaryIo.h"
#include "base/RandomSource.h"
#include "figure/RecordIo.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "space/model/SpaceFigure.h"
#include "tests/support/FigureSteps.h"

namespace {

namespace fs = std::filesystem;

// The same draws on every run: a plain congruential sequence.
class FixedDraws : public RandomRealSource {
 public:
  Real RandomReal(Real a, Real b) override {
    state_ = (state_ * 1103515245u + 12345u) & 0x7FFFFFFFu;
    return RandomRealFromDraw(a, b, static_cast<int>(state_));
  }

 private:
  unsigned state_ = 2024;
};

void WriteCurve(BinWriter& out, const HyperbolicCurve& curve) {
  out.U8(curve.flag);
  for (const Point2& p : curve.points) {
    out.Real80(p.x);
    out.Real80(p.y);
  }
  for (const short r : curve.references) out.I16(r);
}

// The tables of a figure after its last replay, and the steps with their statuses and lines.
std::vector<uint8_t> Dump(BaseFigure& figure, const std::vector<short>& statuses) {
  BinWriter out;
  for (const short status : statuses) out.I16(status);
  for (const ConstructionStep& step : figure.History().DoneList()) WriteConstructionStep(out, step);
  std::string text;
  figure.RebuildFigure(&text);
  out.CountedString(text);
  // QUELMAR_SHOW_REPLAY=1 prints the statuses and the lines, to see what a history makes.
  if (std::getenv("QUELMAR_SHOW_REPLAY")) {
    for (std::size_t k = 0; k < statuses.size(); ++k) std::printf("%zu:%d ", k, statuses[k]);
    std::printf("\n%s\n", text.c_str());
  }
  const PointTables& points = figure.Points();
  out.I32(points.LastPoint());
  for (int i = 0; i <= points.LastPoint(); ++i) {
    WritePointDefinition(out, points.Definition(i));
    WritePointLabelRecord(out, points.LabelRecord(i));
    out.U8(points.Alive(i) ? 1 : 0);
    const Point3 p = figure.PositionOf(i);
    out.Real80(p.x);
    out.Real80(p.y);
    out.Real80(p.z);
  }
  const FigureObjectTables& objects = figure.Objects();
  out.I32(objects.segments.Last());
  for (int i = 0; i <= objects.segments.Last(); ++i) {
    WriteSegmentRecord(out, objects.segments[i]);
    WriteCurve(out, objects.segmentCurves[static_cast<std::size_t>(i)]);
  }
  out.I32(objects.circles.Last());
  for (int i = 0; i <= objects.circles.Last(); ++i) {
    WriteCircleRecord(out, objects.circles[i]);
    out.Real80(objects.circleRadii[static_cast<std::size_t>(i)]);
    const SphereCircleFrame& frame = objects.circleFrames[static_cast<std::size_t>(i)];
    for (const Point3& axis : frame.axes) {
      out.Real80(axis.x);
      out.Real80(axis.y);
      out.Real80(axis.z);
    }
    out.Real80(frame.elevation);
  }
  for (const auto* curves : {&objects.hypercycles, &objects.horocycles}) {
    out.I32(curves->Last());
    for (int i = 0; i <= curves->Last(); ++i) WriteSegmentRecord(out, (*curves)[i]);
  }
  for (const auto* records : {&objects.hypercycleCurves, &objects.horocycleCurves}) {
    for (int i = 0; i < 26 && i < static_cast<int>(records->size()); ++i) WriteCurve(out, (*records)[static_cast<std::size_t>(i)]);
  }
  return out.Data();
}

std::vector<uint8_t> DumpSpace(SpaceFigure& figure, const std::vector<short>& statuses) {
  std::vector<uint8_t> bytes = Dump(figure, statuses);
  BinWriter out;
  out.I32(figure.LastFace());
  for (int i = 0; i <= figure.LastFace(); ++i) WriteFace(out, figure.FaceAt(i));
  out.I32(figure.LastRoundSurface());
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) WriteRoundSurface(out, figure.RoundSurfaceAt(i));
  bytes.insert(bytes.end(), out.Data().begin(), out.Data().end());
  return bytes;
}

void ExpectGolden(const std::string& name, const std::vector<uint8_t>& got) {
  const fs::path golden = fs::path(QUELMAR_SOURCE_DIR) / "tests" / "model" / "golden" / (name + ".bin");
  std::ifstream in(golden, std::ios::binary);
  const std::vector<uint8_t> want{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (got == want) return;
  const fs::path actual = fs::path(QUELMAR_BUILD_DIR) / (name + ".actual.bin");
  std::ofstream(actual, std::ios::binary).write(reinterpret_cast<const char*>(got.data()),
                                                 static_cast<std::streamsize>(got.size()));
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  ADD_FAILURE() << name << ": the replay differs from " << golden << " first at byte " << at << " of "
                << want.size() << " (got " << got.size() << "); written to " << actual;
}

// A point at typed coordinates (a negative one written as a difference: the typed minus sign is a byte of its own).
std::string Typed(double v) { return v < 0 ? "0-" + std::to_string(-v) : std::to_string(v); }
ConstructionStep At(double x, double y) {
  return MakeFigureStep(STEP_POINT_FROM_COORDINATES, {-1}, {Typed(x), Typed(y)});
}

// The plane history: its first points A..H in the geometry's part of the plane, then the constructions.
std::vector<ConstructionStep> PlaneHistory(bool hyperbolic, bool halfPlane) {
  std::vector<ConstructionStep> steps;
  if (halfPlane) {
    for (const auto& [x, y] : {std::pair{-0.3, 0.8}, {0.5, 1.1}, {0.1, 1.9}, {-0.6, 1.5}, {0.7, 2.4}, {0.2, 0.6},
                               {-0.1, 1.2}, {0.4, 1.6}}) {
      steps.push_back(At(x, y));
    }
  } else {
    const double s = hyperbolic ? 0.2 : 1;
    for (const auto& [x, y] : {std::pair{-1.2, -0.8}, {1.6, -0.5}, {0.3, 1.7}, {-1.5, 1.1}, {1.9, 1.4},
                               {0.4, -1.6}, {-0.2, 0.3}, {0.9, 0.6}}) {
      steps.push_back(At(x * s, y * s));
    }
  }
  const auto add = [&](StepCode code, std::vector<short> operands, std::vector<std::string> texts = {}) {
    steps.push_back(MakeFigureStep(code, std::move(operands), std::move(texts)));
  };
  // Points 0..7 are A..H. Segments AB (0), BC (1), CA (2), then DE (3).
  add(STEP_SEGMENTS, {0, 1, 0, 0, 0});
  add(STEP_SEGMENTS, {1, 2, 0, 0, 0});
  add(STEP_SEGMENTS, {2, 0, 0, 0, 0});
  add(STEP_LINES, {3, 4, -1, 0, 0, 0});
  // Circles about A through D (0) and about G through H (1).
  add(STEP_CIRCLE_CENTRE_POINT, {0, 3, -1, 0, 0, 0});
  add(STEP_CIRCLE_CENTRE_POINT, {6, 7, -1, 0, 0, 0});
  // Points of the triangle ABC.
  add(STEP_CIRCUMCENTRE, {0, 1, 2});
  add(STEP_INCENTRE, {0, 1, 2});
  add(STEP_ORTHOCENTRE, {0, 1, 2});
  add(STEP_FERMAT_POINT, {0, 1, 2});
  add(STEP_BROCARD_POINT, {0, 1, 2});
  add(STEP_POINT_IN_TRIANGLE, {-1, 0, 1, 2}, {"1/4", "0.5"});
  add(STEP_POLYGON_CENTROID, {0}, {"", "ABC"});
  add(STEP_POLYGON_CENTROID, {2}, {"", "ABCD"});
  // Circles of the triangle.
  add(STEP_CIRCUMCIRCLE, {0, 1, 2, -1, 0, 0, 0});
  add(STEP_INCIRCLE, {0, 1, 2, 0, 1, 2, 0, 0, 0});
  add(STEP_EXCIRCLE, {0, 1, 2, 0, 1, 2, 0, 0, 0});
  add(STEP_NINE_POINT_CIRCLE, {0, 1, 2, 0, 1, 2, 0, 0, 0});
  add(STEP_TANGENT_CIRCLES, {0, 1, 2, 1, 0, 0, 0, -1, -1, -1, -1, -1, -1});
  add(STEP_SODDY_CIRCLES, {0, 1, 2, -1, 0, 0, 0, 0, 1, 2, -1, -1, -1});
  // Arcs.
  add(STEP_ARC_CENTRE_ENDS, {6, 7, 7, 0, 0, 0});
  add(STEP_ARC_CENTRE_ANGLE, {6, 7, -1, 0, 0, 0}, {"75"});
  add(STEP_ARC_CENTRE_ANGLE, {0, 3, -1, 0, 0, 0}, {"-130"});
  // Lines through points.
  add(STEP_ANGLE_BISECTOR, {0, 1, 2, 0, 0, 0});
  add(STEP_RAY_AT_ANGLE, {0, 1, -1, 0, 0, 0}, {"35"});
  add(STEP_PERPENDICULAR, {5, -1, -1, -1, 0, 0, 0, 0});
  add(STEP_PERPENDICULAR, {6, -1, -1, -1, 3, 0, 0, 0});
  // Meetings.
  add(STEP_LINE_LINE_INTERSECTION, {0, 1, 3, 4, 0, 3});
  add(STEP_LINE_CIRCLE_INTERSECTION, {3, 4, 6, 7, 3, 1, -1});
  add(STEP_CIRCLE_CIRCLE_INTERSECTION, {0, 3, 6, 7, 0, 1});
  // Tangents.
  add(STEP_TANGENTS_FROM_POINT, {6, 7, 4, 1, 0, 0, 0});
  add(STEP_TANGENT_AT_POINT, {6, 7, 1, 0, 0, 0});
  add(STEP_COMMON_TANGENTS, {0, 3, 0, 6, 7, 1, 0, 0, 0});
  // Transformations of A, B and C.
  add(STEP_TRANSLATION, {3, 4}, {"0.5", "ABC"});
  add(STEP_ROTATE_DILATE, {6}, {"40", "0.8", "ABC"});
  add(STEP_REFLECTION, {3, 4}, {"", "ABC"});
  add(STEP_GLIDE_REFLECTION, {6, 7}, {"1", "AB"});
  add(STEP_ATTACH_COPY, {0, 1, 3, 4, -1}, {"AB"});
  add(STEP_SCALED_COPY, {}, {"1.5", "ABC"});
  steps.back().reals[0] = 1.5;
  // Polygons and deletion.
  add(STEP_REGULAR_POLYGON_ON_SEGMENT, {5, 6, 7, -1, 0, 0, 0});
  steps.back().operands[STEP_LABEL_MODE_OPERAND] = 1;
  add(STEP_DELETE_POINT, {5, -1}, {"F"});
  return steps;
}

std::vector<uint8_t> RunPlane(FigureGeometry geometry) {
  PlaneFigure figure(geometry);
  FixedDraws draws;
  figure.SetRandomSource(&draws);
  std::vector<short> statuses;
  for (const ConstructionStep& step :
       PlaneHistory(geometry != FigureGeometry::Euclidean, geometry == FigureGeometry::HyperbolicHalfPlane)) {
    statuses.push_back(figure.ExecuteNewStep(step));
  }
  return Dump(figure, statuses);
}

TEST(ReplayBytes, EuclideanPlane) { ExpectGolden("euclidean", RunPlane(FigureGeometry::Euclidean)); }
TEST(ReplayBytes, HyperbolicDisk) { ExpectGolden("disk", RunPlane(FigureGeometry::HyperbolicDisk)); }
TEST(ReplayBytes, HyperbolicHalfPlane) { ExpectGolden("half-plane", RunPlane(FigureGeometry::HyperbolicHalfPlane)); }

TEST(ReplayBytes, Space) {
  SpaceFigure figure;
  std::vector<short> statuses;
  const auto run = [&](StepCode code, std::vector<short> operands, std::vector<std::string> texts = {}) {
    statuses.push_back(figure.ExecuteNewStep(MakeFigureStep(code, std::move(operands), std::move(texts))));
  };
  run(STEP_CUBOID, {-1, -1, -1, 4}, {"3.0", "2.0", "6.0"});
  run(STEP_PYRAMID, {5, -1, -1, 3}, {"2", "3"});
  run(STEP_TETRAHEDRON, {-1, -1, -1, 4}, {"1,1,1,1,1,1"});
  run(STEP_POINT_RELATIVE_3D, {2, 0, 1, 3}, {"0.5", "0.25"});
  run(STEP_FOOT_ON_LINE_3D, {0, 1, 6, 0}, {"", "", "AB"});
  run(STEP_FOOT_ON_PLANE, {0, 1, 7, 2, -1}, {"", "", "ABH"});
  run(STEP_PLANE_NORMAL, {0, 1, 3, 0}, {"3", "", "ABD"});
  run(STEP_SPHERE_CENTRE_RADIUS, {-1, -1, 2}, {"1"});
  run(STEP_CIRCUMSCRIBED_SPHERE, {0, 1, 2, 3});
  run(STEP_INSCRIBED_SPHERE, {0, 1, 2, 3});
  run(STEP_SPHERE_SPHERE_INTERSECTION, {0, 1, 2, 3}, {"AB", "CD"});
  run(STEP_REGULAR_POLYGON_3D, {6, -1, -1, 3}, {"1"});
  run(STEP_CUT_BY_EQUATION, {0, 0, 4}, {"", "", "A-H"});
  run(STEP_LIBRARY_CUBE, {-1}, {"1"});
  ExpectGolden("space", DumpSpace(figure, statuses));
}

}  // namespace
