// The tables of a space figure: faces with their planes, round surfaces and their lookups, edges, the reset
// before a replay, the step point count of varying steps and faces typed as labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure/FaceRecord.h"
#include "figure/StepCodes.h"
#include "space/model/SpaceFigure.h"
#include "tests/support/FigureSteps.h"

namespace {

// A figure with free points at the given places (made by free-point steps, as a user would).
void AddFreePoints(SpaceFigure& figure, std::initializer_list<Point3> places) {
  for (const Point3& p : places) {
    figure.SetPosition(figure.Points().LastPoint() + 1, p);
    ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_FREE_POINT, {})), 0);
  }
}

TEST(SpaceFigureFaces, AFaceGetsItsColourAndTheOutwardPlaneOfItsVertices) {
  SpaceFigure figure;
  AddFreePoints(figure, {{0, 0, 3}, {2, 0, 3}, {2, 2, 3}, {0, 2, 3}});
  const short square[4] = {0, 1, 2, 3};
  const int face = figure.AddFace(4, square, -5);
  ASSERT_EQ(face, 0);
  EXPECT_EQ(figure.FaceAt(face).fillColor, 1);
  EXPECT_EQ(figure.FaceAt(face).vertices[4], 0);  // closed by a copy of the first vertex
  // Counter-clockwise seen from above: the unit normal points up and the plane is z = 3.
  const Plane3& plane = figure.FacePlane(face);
  EXPECT_NEAR(static_cast<double>(plane.a), 0, 1e-18);
  EXPECT_NEAR(static_cast<double>(plane.b), 0, 1e-18);
  EXPECT_NEAR(static_cast<double>(plane.c), 1, 1e-18);
  EXPECT_NEAR(static_cast<double>(plane.d), 3, 1e-17);
}

TEST(SpaceFigureFaces, CollinearFirstVerticesStillGiveTheFacesOwnPlane) {
  SpaceFigure figure;
  // The first three vertices lie on the x axis; the face is the triangle-with-a-point-on-its-side in y = 0.
  AddFreePoints(figure, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 2}, {5, 5, 5}, {6, 6, 6}, {7, 7, 7}});
  const short side[4] = {0, 1, 2, 3};
  const int face = figure.AddFace(4, side, 3);
  const Plane3& plane = figure.FacePlane(face);
  // Seen from -y the vertices run counter-clockwise: the normal is (0, -1, 0), the plane y = 0.
  EXPECT_NEAR(static_cast<double>(plane.b), -1, 1e-18);
  EXPECT_NEAR(static_cast<double>(plane.d), 0, 1e-18);
  // Three points of one line have no plane at all: the empty plane, not the one before.
  const short line[3] = {4, 5, 6};
  const int flat = figure.AddFace(3, line, 3);
  EXPECT_EQ(figure.FacePlane(flat).a, 0);
  EXPECT_EQ(figure.FacePlane(flat).b, 0);
  EXPECT_EQ(figure.FacePlane(flat).c, 0);
}

TEST(SpaceFigureFaces, TheTableRefusesAFaceBeyondItsLastSlotAndBadVertexLists) {
  SpaceFigure figure;
  AddFreePoints(figure, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  const short triangle[3] = {0, 1, 2};
  for (int i = 0; i <= LAST_FACE_SLOT; ++i) ASSERT_EQ(figure.AddFace(3, triangle, 2), i);
  EXPECT_FALSE(figure.HasRoomForFaces(1));
  EXPECT_EQ(figure.AddFace(3, triangle, 2), -1);
  EXPECT_EQ(figure.LastFace(), LAST_FACE_SLOT);

  SpaceFigure other;
  const short outside[3] = {0, 1, 7878};
  const short negative[3] = {0, -1, 2};
  const short many[25] = {};
  EXPECT_EQ(other.AddFace(3, outside, 1), -1);
  EXPECT_EQ(other.AddFace(3, negative, 1), -1);
  EXPECT_EQ(other.AddFace(25, many, 1), -1);
  EXPECT_EQ(other.AddFace(1, triangle, 1), -1);
  EXPECT_EQ(other.LastFace(), -1);
}

TEST(SpaceFigureFaces, PlanesFollowTheirPointsOnly) {
  SpaceFigure figure;
  AddFreePoints(figure, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {9, 9, 9}});
  const short bottom[3] = {0, 2, 1};
  const short side[3] = {0, 1, 3};
  ASSERT_EQ(figure.AddFace(3, bottom, 1), 0);
  ASSERT_EQ(figure.AddFace(3, side, 1), 1);
  const Plane3 before0 = figure.FacePlane(0);
  const Plane3 before1 = figure.FacePlane(1);
  figure.SetPosition(3, {0, 0, -1});  // the apex goes below: only the side face turns
  figure.RecomputeFacePlanes(4);      // a point of no face changes nothing
  EXPECT_EQ(figure.FacePlane(1).c, before1.c);
  figure.RecomputeFacePlanes(3);
  EXPECT_EQ(figure.FacePlane(0).c, before0.c);
  EXPECT_NEAR(static_cast<double>(figure.FacePlane(1).b), 1, 1e-18);
  figure.SetPosition(2, {0, -1, 0});
  figure.RecomputeFacePlanes(-1);  // all faces, the last one too
  EXPECT_NEAR(static_cast<double>(figure.FacePlane(0).c), 1, 1e-18);
}

TEST(SpaceFigureRoundSurfaces, LookupsByIdKindPointsAndRadius) {
  SpaceFigure figure;
  RoundSurface a;
  a.kind = 3;
  a.points[0] = 4;
  a.points[1] = 7;
  a.r[1] = 0;
  a.idCode = 417;  // id 4
  RoundSurface b = a;
  b.idCode = 317;  // 17 reals, id 3
  ASSERT_EQ(figure.AddRoundSurface(a), 0);
  ASSERT_EQ(figure.AddRoundSurface(b), 1);
  EXPECT_EQ(figure.FindRoundSurfaceById(3), 1);
  EXPECT_EQ(figure.FindRoundSurfaceById(4), 0);
  EXPECT_EQ(figure.FindRoundSurfaceById(5), -1);

  const short points[2] = {4, 7};
  const short swapped[2] = {7, 4};
  EXPECT_EQ(figure.FindRoundSurface(3, points, 2), 0);
  EXPECT_EQ(figure.FindRoundSurface(3, swapped, 2), -1);
  EXPECT_EQ(figure.FindRoundSurface(6, points, 2), -1);
  const Real within = 1e-13L;
  const Real beyond = 1.0001e-13L;
  EXPECT_EQ(figure.FindRoundSurface(3, points, 2, &within), 0);
  EXPECT_EQ(figure.FindRoundSurface(3, points, 2, &beyond), -1);
}

TEST(SpaceFigureRoundSurfaces, TheTableStopsAtItsLastSlot) {
  SpaceFigure figure;
  RoundSurface s;
  for (int i = 0; i <= LAST_ROUND_SURFACE_SLOT; ++i) ASSERT_EQ(figure.AddRoundSurface(s), i);
  EXPECT_EQ(figure.AddRoundSurface(s), -1);
  EXPECT_EQ(figure.LastRoundSurface(), LAST_ROUND_SURFACE_SLOT);
}

TEST(SpaceFigureTables, AReplayStartsFromEmptyTablesAndKeepsTheIds) {
  SpaceFigure figure;
  AddFreePoints(figure, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  const short triangle[3] = {0, 1, 2};
  figure.AddFace(3, triangle, 1);
  RoundSurface s;
  s.idCode = 100;
  figure.AddRoundSurface(s);
  figure.SetSurfaceIdCounter(5);
  figure.SetSolidGroupCounter(3);
  figure.History().ClearHistory();
  figure.RebuildFigure(nullptr);
  EXPECT_EQ(figure.Points().LastPoint(), -1);
  EXPECT_EQ(figure.LastFace(), -1);
  EXPECT_EQ(figure.LastRoundSurface(), -1);
  EXPECT_EQ(figure.FindRoundSurfaceById(1), -1);
  EXPECT_EQ(figure.BuildEdgeList(), -1);
  EXPECT_EQ(figure.SolidGroupCounter(), 0);
  EXPECT_EQ(figure.SurfaceIdCounter(), 5);
  figure.RecomputeFacePlanes(-1);  // nothing to do, nothing touched
  figure.ClearSpaceDocument();
  EXPECT_EQ(figure.SurfaceIdCounter(), 0);
}

TEST(SpaceFigureTables, EdgesAreListedOnceEach) {
  SpaceFigure figure;
  AddFreePoints(figure, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  const short faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
  for (const auto& f : faces) figure.AddFace(3, f, 1);
  EXPECT_EQ(figure.BuildEdgeList(), 5);  // a tetrahedron has 6 edges
  figure.FaceAt(3).exists = 0;           // a deleted face adds nothing
  const short segment[2] = {1, 2};
  figure.AddFace(2, segment, 1);  // a segment face is one edge, here one already there
  EXPECT_EQ(figure.BuildEdgeList(), 5);
}

TEST(SpaceFigureTables, StoredPointCountsOfAReplayAreChecked) {
  SpaceFigure figure;
  AddFreePoints(figure, {{0, 0, 0}, {1, 0, 0}});
  ConstructionStep step;
  step.sequence = -1;  // first run: the last point index is kept in the step
  EXPECT_TRUE(figure.SyncStepPointCount(step));
  EXPECT_EQ(step.pointMark, 1);
  step.sequence = 4;  // replay: topped up to the stored index
  step.pointMark = 5;
  EXPECT_TRUE(figure.SyncStepPointCount(step));
  EXPECT_EQ(figure.Points().LastPoint(), 5);
  EXPECT_FALSE(figure.Points().Alive(5));
  for (const short hostile : {short{3}, short{-2}, short{7878}, short{32767}, short{-32768}}) {
    SCOPED_TRACE(hostile);
    step.pointMark = hostile;
    EXPECT_FALSE(figure.SyncStepPointCount(step));
    EXPECT_EQ(figure.Points().LastPoint(), 5);  // nothing dropped, nothing written past the table
  }
}

TEST(SpaceFigureTables, FacesTypedAsLabels) {
  SpaceFigure figure;
  AddFreePoints(figure, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});  // A, B, C
  Face face;
  EXPECT_EQ(figure.ParseFaceText("a b c", face), 3);
  EXPECT_EQ(face.vertices[0], 0);
  EXPECT_EQ(face.vertices[3], 0);
  Face kept;
  kept.vertexCount = 7;
  EXPECT_EQ(figure.ParseFaceText("A X C", kept), 2);  // X names no point: dropped
  EXPECT_EQ(figure.ParseFaceText("X Y", kept), 0);
  EXPECT_EQ(kept.vertexCount, 2);  // untouched by the refusal
}

}  // namespace
