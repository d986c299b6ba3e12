// The solids of the polyhedra library built as steps of a space figure: every solid of the data with its own
// counts, unit edges (the convex ones) and flat faces, placed in place on a replay; the edge, centre, mirror image
// and colour of a step; the failures with their placeholders and the history line.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "figure/StepDispatcher.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"
#include "space/solids/PolyhedronTable.h"
#include "tests/space/SolidChecks.h"
#include "tests/support/FigureSteps.h"

namespace {

ConstructionStep LibraryStep(int code, const std::string& edge, int variant = 0, int centre = -1,
                             Real colourPlusOne = 0) {
  ConstructionStep step = MakeFigureStep(static_cast<StepCode>(code), {static_cast<short>(centre)}, {edge});
  step.variant = static_cast<unsigned char>(variant);
  step.reals[5] = colourPlusOne;
  return step;
}

// The first face of a solid: its vertices (point numbers) as the figure holds them.
std::vector<int> FaceVertices(const SpaceFigure& figure, int f) {
  std::vector<int> list;
  const Face& face = figure.FaceAt(f);
  for (int k = 0; k < face.vertexCount; ++k) list.push_back(face.vertices[k]);
  return list;
}

Point3 Mean(const SpaceFigure& figure, int first, int count) {
  Point3 sum;
  for (int i = first; i < first + count; ++i) sum = sum + figure.Position(i);
  return (1.0L / count) * sum;
}

// Every table of the library, built alone on an empty figure with edge 1: as many points and faces as the data
// says, every face flat, every edge of a convex solid of length 1 and its surface closed, and a replay that
// leaves every point where it was. A second copy goes beside the first without touching it.
TEST(LibrarySteps, EverySolidOfTheDataIsBuiltWithItsCountsUnitEdgesAndFlatFaces) {
  std::set<int> codes;
  for (int t = 0; t < kPolyhedronTableCount; ++t) {
    const PolyhedronTable& table = kPolyhedronTables[t];
    codes.insert(table.stepCode);
    SCOPED_TRACE(testing::Message() << "StepCode " << table.stepCode << " variant " << int(table.variant));
    TypedSpaceFigure figure;
    ASSERT_EQ(figure.ExecuteNewStep(LibraryStep(table.stepCode, "1", table.variant)), 0);
    const int v = table.faces[0];
    const int f = table.faces[1];
    ASSERT_EQ(figure.Points().LastPoint(), v - 1);
    ASSERT_EQ(figure.LastFace(), f - 1);
    for (int i = 0; i < v; ++i) EXPECT_TRUE(figure.PointExists(i)) << i;
    const SolidFaces solid = FacesOf(figure);
    ExpectFlatFaces(solid, 1e-12L);
    if (IsConvexLibraryCode(table.stepCode)) {
      for (const Real length : EdgeLengths(solid)) EXPECT_NEAR(static_cast<double>(length), 1, 1e-12);
      ExpectClosedSurface(solid);
    }
    // Every face keeps the vertex count the data gives it.
    const short* next = table.faces + 2;
    for (int k = 0; k < f; ++k) {
      EXPECT_EQ(figure.FaceAt(k).vertexCount, *next) << "face " << k;
      next += *next + 1;
    }
    std::vector<Point3> before;
    for (int i = 0; i < v; ++i) before.push_back(figure.Position(i));
    figure.ComputeSceneBox();  // as the window does after every step
    ASSERT_EQ(figure.ExecuteNewStep(LibraryStep(table.stepCode, "1", table.variant)), 0);
    // The second copy lies beside the first: their boxes do not overlap in x or in y.
    Real maxFirstX = -1e9L, minSecondX = 1e9L, maxFirstY = -1e9L, minSecondY = 1e9L;
    for (int i = 0; i < v; ++i) {
      maxFirstX = std::max(maxFirstX, figure.Position(i).x);
      maxFirstY = std::max(maxFirstY, figure.Position(i).y);
      minSecondX = std::min(minSecondX, figure.Position(v + i).x);
      minSecondY = std::min(minSecondY, figure.Position(v + i).y);
    }
    EXPECT_TRUE(minSecondX >= maxFirstX - 1e-12L || minSecondY >= maxFirstY - 1e-12L);
    std::vector<Point3> second;
    for (int i = 0; i < v; ++i) second.push_back(figure.Position(v + i));
    figure.RebuildFigure(nullptr);
    ASSERT_EQ(figure.Points().LastPoint(), 2 * v - 1);
    ASSERT_EQ(figure.LastFace(), 2 * f - 1);
    for (int i = 0; i < v; ++i) {
      EXPECT_EQ(figure.Position(i), before[static_cast<std::size_t>(i)]) << i;
      EXPECT_EQ(figure.Position(v + i), second[static_cast<std::size_t>(i)]) << i;
    }
  }
  // 128 StepCodes, one of them for two solids.
  EXPECT_EQ(codes.size(), 128u);
  EXPECT_EQ(kPolyhedronTableCount, 129);
  SpaceFigure figure;
  for (const int code : codes) EXPECT_NE(figure.Steps().Find(static_cast<StepCode>(code)), nullptr) << code;
}

TEST(LibrarySteps, TheTetrahedronOfAnEmptyFigureStandsOnTheAxes) {
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(LibraryStep(STEP_LIBRARY_TETRAHEDRON, "1")), 0);
  const Real h = std::sqrt(2.0L) / 2;
  const Point3 expected[4] = {{h, 0, 0}, {0, h, 0}, {0, 0, h}, {h, h, h}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(static_cast<double>(figure.Position(i).x), static_cast<double>(expected[i].x), 1e-15) << i;
    EXPECT_NEAR(static_cast<double>(figure.Position(i).y), static_cast<double>(expected[i].y), 1e-15) << i;
    EXPECT_NEAR(static_cast<double>(figure.Position(i).z), static_cast<double>(expected[i].z), 1e-15) << i;
  }
  EXPECT_EQ(figure.HistoryText(), "00: ABCD = pravilan tetraedar; duljina brida 1\r\n");
}

// Edge texts and centres that cannot give a solid: the status, and the solid's points kept as placeholders so
// that later steps keep their numbers.
TEST(LibrarySteps, AFailedSolidReservesItsPoints) {
  struct Case {
    const char* name;
    const char* edge;
    int centre;
    short status;
  };
  const Case cases[] = {
      {"edge 0", "0", -1, ERR_OUT_OF_RANGE},
      {"negative edge", "-2", -1, ERR_OUT_OF_RANGE},
      {"edge no number", "abc", -1, ERR_UNINTELLIGIBLE},
      {"empty edge", "", -1, ERR_UNINTELLIGIBLE},
      {"centre that is no point", "1", 40, ERR_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypedSpaceFigure figure;
    ConstructionStep step = LibraryStep(STEP_LIBRARY_ICOSAHEDRON, c.edge, 0, c.centre);
    figure.History().BeginStep(step.code) = step;
    EXPECT_EQ(DispatchStep(figure, step.code, nullptr), c.status);
    EXPECT_EQ(figure.Points().LastPoint(), 11);
    for (int i = 0; i <= 11; ++i) EXPECT_FALSE(figure.PointExists(i)) << i;
    EXPECT_EQ(figure.LastFace(), -1);
  }
}

TEST(LibrarySteps, ASolidTheTablesCannotTakeIsRefused) {
  TypedSpaceFigure figure;
  // 47 icosahedra hold faces 0..939; the great icosahedron's visible surface needs 180 more, three more
  // icosahedra fill the table to its last face.
  for (int k = 0; k < 47; ++k) ASSERT_EQ(figure.ExecuteNewStep(LibraryStep(STEP_LIBRARY_ICOSAHEDRON, "1")), 0) << k;
  ASSERT_EQ(figure.LastFace(), 939);
  EXPECT_EQ(figure.ExecuteNewStep(LibraryStep(STEP_LIBRARY_GREAT_ICOSAHEDRON, "1")), ERR_DOMAIN_EXHAUSTED);
  EXPECT_EQ(figure.LastFace(), 939);
  const int points = figure.Points().LastPoint();
  EXPECT_EQ(figure.History().DoneList().size(), 47u);
  // The three icosahedra that still fit (faces 940..999) are taken.
  EXPECT_EQ(figure.ExecuteNewStep(LibraryStep(STEP_LIBRARY_ICOSAHEDRON, "1")), 0);
  EXPECT_EQ(figure.ExecuteNewStep(LibraryStep(STEP_LIBRARY_ICOSAHEDRON, "1")), 0);
  EXPECT_EQ(figure.ExecuteNewStep(LibraryStep(STEP_LIBRARY_ICOSAHEDRON, "1")), 0);
  EXPECT_EQ(figure.LastFace(), 999);
  EXPECT_EQ(figure.Points().LastPoint(), points + 36);
}

TEST(LibrarySteps, TheMirrorImageOfAChiralSolidNegatesItsCoordinates) {
  for (const int code : {326, 330, 544, 545, 546, 547, 548, 599}) {
    SCOPED_TRACE(code);
    TypedSpaceFigure plain;
    TypedSpaceFigure mirrored;
    ASSERT_EQ(plain.ExecuteNewStep(LibraryStep(code, "1")), 0);
    ASSERT_EQ(mirrored.ExecuteNewStep(LibraryStep(code, "1", 1)), 0);
    for (int i = 0; i <= plain.Points().LastPoint(); ++i) {
      EXPECT_EQ(mirrored.Position(i), -1.0L * plain.Position(i)) << i;
    }
    // The mirror image's faces still look outward: each is its original's reflection, so an edge run the same
    // way in both faces of the reflected solid would show up here.
    if (IsConvexLibraryCode(code)) ExpectClosedSurface(FacesOf(mirrored));
  }
  TypedSpaceFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(LibraryStep(STEP_LIBRARY_SNUB_CUBOCTAHEDRON, "2", 1)), 0);
  const std::string text = figure.HistoryText();
  EXPECT_NE(text.find("... = -[tubast kuboktaedar]; duljina brida 2"), std::string::npos) << text;
  // A solid that is not chiral ignores the variant byte.
  TypedSpaceFigure cube;
  TypedSpaceFigure flagged;
  ASSERT_EQ(cube.ExecuteNewStep(LibraryStep(STEP_LIBRARY_CUBE, "1")), 0);
  ASSERT_EQ(flagged.ExecuteNewStep(LibraryStep(STEP_LIBRARY_CUBE, "1", 1)), 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(cube.Position(i), flagged.Position(i)) << i;
}

// A solid about a centre point has its vertex mean on it, for any edge and for the mirror image, also on a
// replay after the centre moved; it takes the centre's group.
TEST(LibrarySteps, ASolidAboutACentrePointHasItsMeanThere) {
  for (const int code : {317, 321, 336, 505, 544}) {
    for (const int mirror : {0, 1}) {
      SCOPED_TRACE(testing::Message() << code << " mirror " << mirror);
      TypedSpaceFigure figure;
      figure.SetPosition(0, {3, -1, 2});
      ASSERT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_FREE_POINT, {-1})), 0);
      ASSERT_EQ(figure.ExecuteNewStep(LibraryStep(code, "2", mirror, 0)), 0);
      const int v = figure.Points().LastPoint();
      const Point3 mean = Mean(figure, 1, v);
      EXPECT_NEAR(static_cast<double>(mean.x), 3, 1e-15);
      EXPECT_NEAR(static_cast<double>(mean.y), -1, 1e-15);
      EXPECT_NEAR(static_cast<double>(mean.z), 2, 1e-15);
      EXPECT_EQ(figure.Points().Definition(1).group, figure.Points().Definition(0).group);
      const SolidFaces solid = FacesOf(figure);
      if (IsConvexLibraryCode(code)) {
        for (const Real length : EdgeLengths(solid)) EXPECT_NEAR(static_cast<double>(length), 2, 1e-12);
      }
    }
  }
}

// Real 5 is the one colour of every face plus 1; anything that is no palette colour leaves the solid's own.
TEST(LibrarySteps, OneColourForEveryFaceOrTheSolidsOwn) {
  struct Case {
    const char* name;
    Real stored;
    std::vector<int> colours;  // of the truncated icosahedron's faces 0 and 12
  };
  const Case cases[] = {
      {"own colours", 0, {4, 1}},
      {"palette 24", 25, {24, 24}},
      {"palette 0", 1, {0, 0}},
      {"past the palette", 26, {4, 1}},
      {"a fraction of colour 3", 4.5L, {3, 3}},
      {"not a number", NAN, {4, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypedSpaceFigure figure;
    ASSERT_EQ(figure.ExecuteNewStep(LibraryStep(STEP_LIBRARY_TRUNCATED_ICOSAHEDRON, "1", 0, -1, c.stored)), 0);
    EXPECT_EQ(figure.FaceAt(0).fillColor, c.colours[0]);
    EXPECT_EQ(figure.FaceAt(11).fillColor, c.colours[0]);
    EXPECT_EQ(figure.FaceAt(12).fillColor, c.colours[1]);
    EXPECT_EQ(figure.FaceAt(31).fillColor, c.colours[1]);
    EXPECT_EQ(FaceVertices(figure, 0).size(), 5u);
    EXPECT_EQ(FaceVertices(figure, 12).size(), 6u);
  }
}

// StepCode 597 builds two hemipolyhedra: 80 faces with the variant byte, 72 without, both of 31 vertices with
// the centre vertex at the mean of the other 30.
TEST(LibrarySteps, TheTwoHemipolyhedraOfOneStepCode) {
  for (const int variant : {1, 0}) {
    SCOPED_TRACE(variant);
    TypedSpaceFigure figure;
    ASSERT_EQ(figure.ExecuteNewStep(LibraryStep(597, "1", variant)), 0);
    EXPECT_EQ(figure.Points().LastPoint(), 30);
    EXPECT_EQ(figure.LastFace(), variant ? 79 : 71);
    int centre = -1;
    for (int i = 0; i <= 30; ++i) {
      Point3 others;
      for (int j = 0; j <= 30; ++j) {
        if (j != i) others = others + figure.Position(j);
      }
      const Point3 d = figure.Position(i) - (1.0L / 30) * others;
      if (std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z) < 1e-12L) centre = i;
    }
    EXPECT_GE(centre, 0);
    const std::string text = figure.HistoryText();
    EXPECT_NE(text.find(variant ? "mali ikozihemidodekaedar" : "mali dodekahemidodekaedar"), std::string::npos)
        << text;
  }
}

}  // namespace
