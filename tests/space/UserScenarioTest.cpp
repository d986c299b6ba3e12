// A user's whole session in one real space window on the headless back end, every step through the window's menu
// commands and their dialogs: a cube and a cone cut by the plane z = 1 with the lower side removed, a square pyramid
// attached onto the top of what is left of the cube, that solid rotated about a vertical edge and mirrored in its
// section, the Euler counts listed, the rotation animation run until Q, and the document saved, opened again and
// replayed. Each step is checked against values worked out by hand for the cube of edge 2 on the origin.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "figwin/InputDialogs.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/model/RoundSurfaces.h"
#include "tests/space/OpenedWindows.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/ScriptedKeys.h"
#include "tests/support/WindowAnswers.h"

namespace {

constexpr Real kClose = 1e-12L;

Real Length(const Point3& p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); }
std::string Text(const Point3& p) { return ::testing::PrintToString(p); }

class UserScenario : public SpaceWindowFixture {
 protected:
  const SpaceFigure& Figure() const { return window_->Space(); }
  // The existing point at p, -1 when none.
  int PointAt(const Point3& p) const {
    for (int i = 0; i <= Figure().Points().LastPoint(); ++i) {
      if (Figure().PointExists(i) && Length(Figure().Position(i) - p) < kClose) return i;
    }
    return -1;
  }
  std::string Label(const Point3& p) const {
    const int i = PointAt(p);
    EXPECT_GE(i, 0) << Text(p);
    return i < 0 ? std::string("?") : Figure().Points().PointLabelText(i);
  }
  std::string Labels(const std::vector<Point3>& points) const {
    std::string text;
    for (const Point3& p : points) text += Label(p);
    return text;
  }
  int AlivePoints() const {
    int n = 0;
    for (int i = 0; i <= Figure().Points().LastPoint(); ++i) n += Figure().PointExists(i) ? 1 : 0;
    return n;
  }
  int ExistingFaces() const {
    int n = 0;
    for (int f = 0; f <= Figure().LastFace(); ++f) n += Figure().FaceAt(f).exists != 0 ? 1 : 0;
    return n;
  }
  // Whether an existing face has exactly these corners, each an existing point.
  bool HasFace(const std::vector<Point3>& corners) const {
    for (int f = 0; f <= Figure().LastFace(); ++f) {
      const Face& face = Figure().FaceAt(f);
      if (face.exists == 0 || face.vertexCount != static_cast<int>(corners.size())) continue;
      bool all = true;
      for (const Point3& c : corners) {
        bool found = false;
        for (int k = 0; k < face.vertexCount; ++k) {
          const int v = face.vertices[k];
          found = found || (Figure().PointExists(v) && Length(Figure().Position(v) - c) < kClose);
        }
        all = all && found;
      }
      if (all) return true;
    }
    return false;
  }
  std::size_t Steps() const { return window_->History().DoneList().size(); }

  // What must come back after saving and opening, and after a replay: the existing points with their places and
  // labels, the existing faces as their corners' labels, the existing round surfaces as kind and id.
  struct Shape {
    std::vector<Point3> points;
    std::vector<std::string> labels;
    std::vector<std::string> faces;
    std::vector<int> surfaces;
    bool operator==(const Shape&) const = default;
  };
  static Shape Take(const TKestRMWin& window) {
    const SpaceFigure& figure = window.Space();
    Shape shape;
    for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
      if (!figure.PointExists(i)) continue;
      shape.points.push_back(figure.Position(i));
      shape.labels.push_back(figure.Points().PointLabelText(i));
    }
    for (int f = 0; f <= figure.LastFace(); ++f) {
      const Face& face = figure.FaceAt(f);
      if (face.exists == 0) continue;
      std::string corners;
      for (int k = 0; k < face.vertexCount; ++k) corners += figure.Points().PointLabelText(face.vertices[k]) + " ";
      shape.faces.push_back(corners);
    }
    for (int s = 0; s <= figure.LastRoundSurface(); ++s) {
      const RoundSurface& surface = figure.RoundSurfaceAt(s);
      if (surface.exists != 0) shape.surfaces.push_back(100 * RoundSurfaceId(surface) + surface.kind);
    }
    return shape;
  }
  std::string EulerText(TKestRMWin& window) {
    const std::size_t before = backend_.MessageBoxes().size();
    EXPECT_TRUE(window.ExecuteCommand(CM_EULER_COUNTS));
    EXPECT_EQ(backend_.MessageBoxes().size(), before + 1);
    if (backend_.MessageBoxes().size() != before + 1) return "";
    EXPECT_EQ(Cp1250ToUtf8(backend_.MessageBoxes().back().caption), "Euler podaci");
    return Cp1250ToUtf8(backend_.MessageBoxes().back().text);
  }
  static std::string Counts(int v, int e, int f) {
    std::ostringstream text;
    text << v << " vrhovi\r\n" << e << " bridovi\r\n" << f << " strane poliedra\r\n";
    return text.str();
  }

  OpenedWindows opened_;
};

TEST_F(UserScenario, CutAttachRotateMirrorCountAnimateSaveAndReopen) {
  // "Tijela > Kvadar ...": the cube of edge 2 on the origin, A B C D below E F G H.
  backend_.QueueDialog(DialogScript("BLOCK").Type(BLOCK::LENGTH, "2").Type(BLOCK::WIDTH, "2").Type(BLOCK::HEIGHT, "2").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  ASSERT_EQ(AlivePoints(), 8);
  EXPECT_EQ(Label({0, 0, 0}), "A");
  EXPECT_EQ(Label({2, 2, 0}), "C");
  EXPECT_EQ(Label({0, 0, 2}), "E");
  EXPECT_EQ(Label({2, 2, 2}), "G");

  // "Oble plohe > Stožac ...": radius 1, height 2, standing beside the cube: its centre, apex and rim point.
  backend_.QueueDialog(DialogScript("CONE").Type(CONE::RADIUS, "1").Type(CONE::HEIGHT, "2").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_CONE));
  ASSERT_EQ(Figure().Points().LastPoint(), 10);
  ASSERT_EQ(Figure().LastRoundSurface(), 1);
  const RoundSurface& cone = Figure().RoundSurfaceAt(0);
  ASSERT_EQ(cone.kind, ROUND_CONE);
  const Point3 base = Figure().Position(cone.points[0]);
  const Point3 apex = Figure().Position(cone.points[1]);
  EXPECT_EQ(base.z, 0);
  ASSERT_LT(Length(apex - (base + Point3{0, 0, 2})), kClose);
  const std::string apexLabel = Figure().Points().PointLabelText(cone.points[1]);

  // "Presječna ploha ...": z = 1 by its equation over every point, the side of A removed.
  ASSERT_TRUE(window_->ExecuteCommand(CM_SLICE));
  HeadlessDialog* slice = OpenDialog("NEWSLICE");
  ASSERT_NE(slice, nullptr);
  slice->Type(NEWSLICE::VERTICES, "A-K");
  slice->Check(NEWSLICE::BY_EQUATION);
  const char* plane[4] = {"0", "0", "1", "1"};
  for (int k = 0; k < 4; ++k) slice->Type(NEWSLICE::COEFFICIENTS.At(k), plane[k]);
  slice->Check(NEWSLICE::DISCARD);
  slice->Type(NEWSLICE::SIDE_VERTEX, "A");
  slice->Press(NEWSLICE::APPLY);
  ASSERT_TRUE(BoxTexts(backend_).empty()) << LastBoxText(backend_);
  ASSERT_EQ(Steps(), 4u);
  EXPECT_EQ(window_->History().DoneList()[2].code, STEP_CUT_BY_PLANE);
  EXPECT_EQ(window_->History().DoneList()[3].code, STEP_CUT_REMOVE_SIDE);
  // The upper half of the cube: E F G H and the four points where the vertical edges cross z = 1; its faces the
  // four upper halves of the sides, the top and the section square.
  for (const Point3& gone : {Point3{0, 0, 0}, Point3{2, 0, 0}, Point3{2, 2, 0}, Point3{0, 2, 0}}) {
    EXPECT_EQ(PointAt(gone), -1) << Text(gone);
  }
  const Point3 s0{0, 0, 1}, s1{2, 0, 1}, s2{2, 2, 1}, s3{0, 2, 1};
  const Point3 t0{0, 0, 2}, t1{2, 0, 2}, t2{2, 2, 2}, t3{0, 2, 2};
  for (const Point3& kept : {s0, s1, s2, s3, t0, t1, t2, t3}) EXPECT_GE(PointAt(kept), 0) << Text(kept);
  EXPECT_TRUE(HasFace({s0, s1, s2, s3}));
  EXPECT_TRUE(HasFace({t0, t1, t2, t3}));
  EXPECT_TRUE(HasFace({s0, s1, t1, t0}));
  EXPECT_EQ(ExistingFaces(), 6);
  // Of the cone the apex stays, and the section: a circle of radius 1/2 about the axis at z = 1 (an ellipse whose
  // semi-axes are equal). Its base centre and rim are gone, and with them the cone and its base disk.
  EXPECT_EQ(Figure().Points().FindPointByLabel(apexLabel), cone.points[1]);
  EXPECT_FALSE(Figure().PointExists(cone.points[0]));
  int sections = 0;
  for (int s = 0; s <= Figure().LastRoundSurface(); ++s) {
    const RoundSurface& surface = Figure().RoundSurfaceAt(s);
    if (surface.exists == 0) continue;
    ++sections;
    ASSERT_EQ(surface.kind, ROUND_ELLIPSE);
    const Point3 centre = Figure().Position(surface.points[0]);
    EXPECT_LT(Length(centre - (base + Point3{0, 0, 1})), kClose);
    EXPECT_NEAR(static_cast<double>(Length(Figure().Position(surface.points[2]) - centre)), 0.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(Length(Figure().Position(surface.points[3]) - centre)), 0.5, 1e-12);
  }
  EXPECT_EQ(sections, 1);
  const int afterCut = AlivePoints();
  // The cube's 8, the apex and the section's four points.
  EXPECT_EQ(afterCut, 13);

  // "Tijela > Piramida ...": a square pyramid of edge 2 and height 1 beside the figure.
  ASSERT_TRUE(window_->ExecuteCommand(CM_PYRAMID));
  HeadlessDialog* pyramid = OpenDialog("PYRAM");
  ASSERT_NE(pyramid, nullptr);
  pyramid->Type(INPUT::EDITS.At(0), "4");
  pyramid->Type(INPUT::EDITS.At(1), "2");
  pyramid->Type(INPUT::EDITS.At(2), "1");
  pyramid->Press(INPUT::DO);
  ASSERT_TRUE(BoxTexts(backend_).empty()) << LastBoxText(backend_);
  const int last = Figure().Points().LastPoint();
  std::string pyramidLabels;
  for (int i = last - 4; i <= last; ++i) pyramidLabels += Figure().Points().PointLabelText(i);
  // Its base corners in their order, and the apex one above the middle of the base.
  const Point3 p0 = Figure().Position(last - 4), p1 = Figure().Position(last - 3);
  const Point3 top = Figure().Position(last);
  const Point3 middle = (p0 + Figure().Position(last - 2)) * Real{0.5L};
  ASSERT_LT(Length(top - (middle + Point3{0, 0, 1})), kClose);
  EXPECT_NEAR(static_cast<double>(Length(p1 - p0)), 2, 1e-12);
  const std::string baseTriangle = Figure().Points().PointLabelText(last - 4) +
                                   Figure().Points().PointLabelText(last - 3) +
                                   Figure().Points().PointLabelText(last - 2);

  // "Tijela > Pripoji kopiju ...": its base laid onto the top E F G, the top face removed: the copy's base corners
  // are the top's, so only its apex is new, one above the middle of the top.
  ASSERT_TRUE(window_->ExecuteCommand(CM_GLUE_FIGURE));
  HeadlessDialog* glue = OpenDialog("GLUE3");
  ASSERT_NE(glue, nullptr);
  glue->Type(INPUT::EDITS.At(0), pyramidLabels);
  glue->Type(INPUT::EDITS.At(1), baseTriangle);
  glue->Type(INPUT::EDITS.At(2), Labels({t0, t1, t2}));
  const int before = AlivePoints();
  glue->Press(INPUT::DO);
  ASSERT_TRUE(BoxTexts(backend_).empty()) << LastBoxText(backend_);
  EXPECT_EQ(AlivePoints(), before + 1);
  const Point3 peak{1, 1, 3};
  ASSERT_GE(PointAt(peak), 0);
  EXPECT_FALSE(HasFace({t0, t1, t2, t3}));
  EXPECT_TRUE(HasFace({t0, t1, peak}));
  EXPECT_TRUE(HasFace({t3, t0, peak}));
  // The solid: the section square, four side halves and four triangles; the pyramid beside it: five faces.
  EXPECT_EQ(ExistingFaces(), 14);
  const std::vector<Point3> solid{s0, s1, s2, s3, t0, t1, t2, t3, peak};
  const std::string solidLabels = Labels(solid);

  // "Transf > Rotiraj ...": the solid turned by 90 degrees about the vertical edge through s0 and t0 (the axis of
  // two points): (x, y, z) -> (-y, x, z). The edge stays, the face x = 0 is the image of the face y = 0 and is
  // not doubled, so five points and eight faces are new.
  backend_.QueueDialog(DialogScript("ROT3D")
                           .Type(ROT3D::VERTICES, solidLabels)
                           .Type(ROT3D::ANGLE, "90")
                           .Type(ROT3D::AXIS, Labels({s0, t0}))
                           .Check(ROT3D::AXIS_KINDS.At(0))
                           .Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_ROTATE));
  ASSERT_TRUE(BoxTexts(backend_).empty()) << LastBoxText(backend_);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_ROTATION_3D);
  for (const Point3& image : {Point3{-2, 2, 1}, Point3{-2, 0, 1}, Point3{-2, 2, 2}, Point3{-2, 0, 2}, Point3{-1, 1, 3}}) {
    EXPECT_GE(PointAt(image), 0) << Text(image);
  }
  EXPECT_EQ(AlivePoints(), before + 1 + 5);
  EXPECT_EQ(ExistingFaces(), 14 + 8);
  EXPECT_TRUE(HasFace({Point3{-2, 0, 1}, Point3{-2, 2, 1}, Point3{-2, 2, 2}, Point3{-2, 0, 2}}));

  // "Transf > Zrcali ...": the solid mirrored in the plane of its section (z = 1): the section's corners stay, and
  // the section is the image's own top; five points and eight faces are new.
  ASSERT_TRUE(window_->ExecuteCommand(CM_MIRROR));
  HeadlessDialog* mirror = OpenDialog("MIRRA");
  ASSERT_NE(mirror, nullptr);
  mirror->Type(INPUT::EDITS.At(0), Labels({s0, s1, s2}));
  mirror->Type(INPUT::EDITS.At(1), solidLabels);
  mirror->Press(INPUT::DO);
  ASSERT_TRUE(BoxTexts(backend_).empty()) << LastBoxText(backend_);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_REFLECTION_3D);
  for (const Point3& image : {Point3{0, 0, 0}, Point3{2, 0, 0}, Point3{2, 2, 0}, Point3{0, 2, 0}, Point3{1, 1, -1}}) {
    EXPECT_GE(PointAt(image), 0) << Text(image);
  }
  EXPECT_TRUE(HasFace({Point3{0, 0, 0}, Point3{2, 0, 0}, Point3{1, 1, -1}}));
  // The bottom corners fall where the cut took the cube's first four points away: those points come back (their
  // labels went to the pyramid, so they bear the images' labels of E F G H).
  EXPECT_EQ(PointAt({0, 0, 0}), 0);
  EXPECT_EQ(PointAt({2, 0, 0}), 1);
  EXPECT_EQ(PointAt({2, 2, 0}), 2);
  EXPECT_EQ(PointAt({0, 2, 0}), 3);
  EXPECT_EQ(Labels({Point3{0, 0, 0}, Point3{2, 0, 0}, Point3{2, 2, 0}, Point3{0, 2, 0}}), "E'F'G_0H_0");
  EXPECT_EQ(AlivePoints(), before + 1 + 5 + 5);
  EXPECT_EQ(ExistingFaces(), 14 + 8 + 8);

  // "Razno > Euler ...": points: the cone's apex and section (5), the pyramid (5), the solid (9) and its two images
  // (5 each); edges: the solid 16, each image 12 more (four on the shared face), the pyramid 8; faces as counted.
  EXPECT_EQ(EulerText(*window_), Counts(5 + 5 + 9 + 5 + 5, 16 + 12 + 12 + 8, 30));

  // "Anim > Jedinična rotacija" with the user's keys: it turns, Z fixes the axis, Q ends it; every point is back.
  const Shape built = Take(*window_);
  ScriptedKeys keys;
  window_->SetPendingKeySource(&keys);
  ASSERT_TRUE(window_->ExecuteCommand(CM_UNIT_ROTATION));
  ASSERT_TRUE(window_->RotationRunning());
  backend_.AdvanceClock(3);
  EXPECT_NE(Take(*window_).points, built.points);
  keys.keys = {PendingKey{'Z', 0, 'z'}};
  backend_.AdvanceClock(2);
  EXPECT_FALSE(window_->Rotation().RandomAxes());
  keys.keys = {PendingKey{'Q', 0, 'q'}};
  backend_.AdvanceClock(2);
  EXPECT_FALSE(window_->RotationRunning());
  window_->SetPendingKeySource(nullptr);
  EXPECT_EQ(Take(*window_), built);

  // Saved and opened through "Datoteka > Otvori" in a new window: the same figure and counts; undo and redo (a
  // replay) in the first window: the same again.
  const std::string path = folders_.Dir().File("korisnik.ql3");
  window_->SetDocumentPath(path, true);
  ASSERT_TRUE(window_->WriteDocument());
  TKestRMWin& reopened = opened_.Open(backend_, path);
  EXPECT_EQ(Take(reopened), built);
  EXPECT_EQ(EulerText(reopened), Counts(29, 48, 30));
  ASSERT_TRUE(window_->ExecuteCommand(CM_UNDO));
  ASSERT_TRUE(window_->ExecuteCommand(CM_REDO));
  EXPECT_EQ(Take(*window_), built);
  // Nothing but the two Euler boxes was shown.
  EXPECT_EQ(BoxTexts(backend_).size(), 2u) << LastBoxText(backend_);
}

}  // namespace
