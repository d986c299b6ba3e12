// The shaded display mode of the space window: the colour and brightness of single pixels of round scenes, worked
// out from the geometry of the ray (its distance from a sphere's centre gives the cosine at the hit), the nearest
// surface winning, transparent surfaces and the cut of a hemisphere, and an empty figure left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "figure/Traces.h"
#include "kernel/Constants.h"
#include "kernel/Vector3.h"
#include "draw/DeviceCanvas.h"
#include "platform/Bitmap.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/CommandIds.h"
#include "space/model/RoundLines.h"
#include "space/model/RoundSurfaces.h"
#include "space/SpaceShading.h"
#include "space/solids/PolyhedronTable.h"
#include "space/solids/SolidFromTable.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/FigureSteps.h"

namespace {

class SpaceShading : public SpaceWindowFixture {
 protected:
  RoundSurface& Surface(int i) { return window_->Space().RoundSurfaceAt(i); }
  DevicePoint PixelOf(const Point3& P) const {
    int32_t x = 0, y = 0;
    window_->ProjectToPixel(P, x, y);
    return {x, y};
  }
  // The cosine between the ray of the pixel and the normal of the sphere about O of radius R where the ray first
  // meets it; -1 when it misses.
  double SphereCosine(DevicePoint pixel, const Point3& O, Real R) const {
    const Point3 E = window_->Camera().eye;
    const Point3 X = window_->UnprojectPoint(window_->GetView().ScreenToWorld(pixel));
    Point3 d = X - E;
    Normalize3(d);
    const Real b = Dot3(E - O, d);
    const Real c = Dot3(E - O, E - O) - R * R;
    const Real disc = b * b - c;
    if (disc < 0) return -1;
    const Point3 H = E + d * (-b - std::sqrt(disc));
    return static_cast<double>(std::fabs(Dot3(H - O, d)) / R);
  }
};

// A unit sphere about the origin: the pixels over its middle and off it to the side are shaded by the cosine at
// the hit (50 + 50 cos, truncated), the corner keeps the background at full brightness.
TEST_F(SpaceShading, TheSphereIsShadedByTheCosineAtTheHit) {
  AddPoints({{0, 0, 0}, {0, 0, 1}});
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  Surface(0).fillColour = 4;
  window_->ProjectAllPoints(-1);
  SpaceShader shader(*window_);
  ASSERT_TRUE(shader.HasSomethingToShade());
  const DevicePoint centre = PixelOf({0, 0, 0});
  int checked = 0;
  for (int dx = 0; dx < 200; dx += 7) {
    const DevicePoint p{centre.x + dx, centre.y};
    const double cosine = SphereCosine(p, {0, 0, 0}, 1);
    const ShadedPixel got = shader.ShadePixel(p.x, p.y);
    if (cosine < 0) {
      EXPECT_EQ(got.colour, window_->ColorSlotAt(0).index) << dx;
      EXPECT_EQ(got.brightness, 100) << dx;
      continue;
    }
    ++checked;
    EXPECT_EQ(got.colour, 4) << dx;
    EXPECT_NEAR(got.brightness, 50 + 50 * cosine, 1.0) << dx;
  }
  EXPECT_GT(checked, 3);
  const ShadedPixel corner = shader.ShadePixel(0, 0);
  EXPECT_EQ(corner.colour, window_->ColorSlotAt(0).index);
  EXPECT_EQ(corner.brightness, 100);
}

// Two spheres about one centre: the outer one is met first; made transparent, it lets the inner one show.
TEST_F(SpaceShading, TheNearestSurfaceWinsAndTransparentOnesAreLeftOut) {
  AddPoints({{0, 0, 0}, {0, 0, 1}});
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "0.5", "", true), 0);
  Surface(0).fillColour = 4;
  Surface(1).fillColour = 5;
  window_->ProjectAllPoints(-1);
  const DevicePoint centre = PixelOf({0, 0, 0});
  EXPECT_EQ(SpaceShader(*window_).ShadePixel(centre.x, centre.y).colour, 4);
  Surface(0).transparent = 1;
  EXPECT_EQ(SpaceShader(*window_).ShadePixel(centre.x, centre.y).colour, 5);
  Surface(1).exists = 0;
  EXPECT_EQ(SpaceShader(*window_).ShadePixel(centre.x, centre.y).colour, window_->ColorSlotAt(0).index);
}

// A hemisphere seen from below: its base disk is met first; with the disk transparent the inside of the dome shows
// through the cut. Seen from above, the dome itself.
TEST_F(SpaceShading, AHemisphereShowsItsInsideThroughTheCut) {
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_HEMISPHERE));
  ASSERT_EQ(window_->Space().LastRoundSurface(), 1);
  Surface(0).fillColour = 4;
  Surface(1).fillColour = 5;
  const Point3 O = window_->Space().Position(Surface(0).points[0]);
  const Point3 T = window_->Camera().lookAt;
  ASSERT_EQ(window_->SetEyePoint(T + Point3{30, 30, -40}), 0);
  window_->ProjectAllPoints(-1);
  const DevicePoint base = PixelOf(O);
  EXPECT_EQ(SpaceShader(*window_).ShadePixel(base.x, base.y).colour, 5);
  Surface(1).transparent = 1;
  EXPECT_EQ(SpaceShader(*window_).ShadePixel(base.x, base.y).colour, 4);
  // Seen from above, the dome.
  ASSERT_EQ(window_->SetEyePoint(T + Point3{30, 30, 40}), 0);
  window_->ProjectAllPoints(-1);
  const DevicePoint top = PixelOf(O + Point3{0, 0, 1});
  EXPECT_EQ(SpaceShader(*window_).ShadePixel(top.x, top.y).colour, 4);
}

// An empty figure paints nothing: the picture keeps what it had.
TEST_F(SpaceShading, AnEmptyFigurePaintsNothing) {
  SpaceShader shader(*window_);
  EXPECT_FALSE(shader.HasSomethingToShade());
}

// The display mode through the menu: "Sjenčeno" paints the shaded picture into the figure layer.
TEST_F(SpaceShading, TheMenuChoosesTheShadedMode) {
  AddPoints({{0, 0, 0}, {0, 0, 1}});
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  ASSERT_TRUE(window_->ExecuteCommand(CM_DISPLAY_SHADED));
  EXPECT_EQ(window_->RenderSettings().displayMode, DISPLAY_SHADED);
}

// On a monochrome printer each pixel is black or white: the background (white) stays white, and an 8 by 8 block of
// a surface holds as many black pixels as its dither level, (1 - brightness / 100) 10 plus the darkness of the
// colour's grey level (255 white, 0 black, 64 levels); brighter parts are lighter.
TEST_F(SpaceShading, AMonochromePrinterGetsTheShadingDithered) {
  AddPoints({{0, 0, 0}, {0, 0, 1}});
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  Surface(0).fillColour = 22;  // a dark grey: grey level 192
  window_->ProjectAllPoints(-1);
  SpaceShader shader(*window_);
  const View& view = window_->GetView();
  Bitmap picture(view.PictureWidth(), view.PictureHeight());
  shader.Paint(picture, true);
  const ColorRef black = MakeRgb(0, 0, 0), white = MakeRgb(255, 255, 255);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) ASSERT_TRUE(picture.Pixel(x, y) == black || picture.Pixel(x, y) == white);
  }
  // The black pixels of the 8 by 8 block at (bx, by), and the brightness of its pixels when they all share one.
  const auto block = [&](int bx, int by, int& brightness) {
    int count = 0;
    brightness = shader.ShadePixel(bx, by).brightness;
    for (int y = by; y < by + 8; ++y) {
      for (int x = bx; x < bx + 8; ++x) {
        count += picture.Pixel(x, y) == black ? 1 : 0;
        if (shader.ShadePixel(x, y).brightness != brightness) brightness = -1;
      }
    }
    return count;
  };
  int brightness = 0;
  EXPECT_EQ(block(0, 0, brightness), 0);
  const DevicePoint centre = PixelOf({0, 0, 0});
  const int middle = block(centre.x / 8 * 8, centre.y / 8 * 8, brightness);
  ASSERT_GE(brightness, 95);
  // (255 - 192) / (255 / 64) is 15.8 levels for the grey.
  EXPECT_EQ(middle, static_cast<int>((100 - brightness) * 0.1 + 63 * 64 / 255.0));
  // A white sphere is darkened by its shading alone: over the whole sphere the black pixels are as many as the
  // dither levels of its pixels, (1 - brightness / 100) 10 each, make on average.
  Surface(0).fillColour = 1;
  SpaceShader whiteSphere(*window_);
  whiteSphere.Paint(picture, true);
  double expected = 0;
  int blacks = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const ShadedPixel p = whiteSphere.ShadePixel(x, y);
      if (p.colour == 1) expected += static_cast<int>((100 - p.brightness) * 0.1) / 64.0;
      blacks += picture.Pixel(x, y) == black ? 1 : 0;
    }
  }
  EXPECT_GT(expected, 100);
  EXPECT_NEAR(blacks, expected, 0.05 * expected + 64);
}

// The scene of a cone, a cylinder, a sphere and a hemisphere, each part in a colour of its own, seen from above
// and from below: every third pixel of the painted picture is the colour of the nearest surface that the ray of
// the pixel meets, at the brightness of the cosine there, worked out here from each surface's equation. Pixels on
// an outline, or whose brightness lies within a hair of a whole number, are left out: there a rounding may go
// either way.
class ShadedPicture : public SpaceShading {
 protected:
  struct Reference {
    int16_t colour = 0;
    int16_t brightness = 100;
    bool borderline = false;
  };
  // The ray E + t V against every solid surface; the nearest hit decides.
  Reference Cast(const Point3& V) const {
    const SpaceFigure& figure = window_->Space();
    const Point3 E = window_->Camera().eye;
    const Real lengthV = std::sqrt(Dot3(V, V));
    Reference r{window_->ColorSlotAt(0).index, 100, false};
    Real nearest = INFINITE_DISTANCE;
    const auto consider = [&](Real t, int16_t colour, Real cosine) {
      if (!(t > 1e-16L) || !(t < nearest)) return;
      nearest = t;
      const Real b = 50 + 50 * cosine;
      r.colour = colour;
      r.brightness = static_cast<int16_t>(b + 1e-9L);
      const Real above = b + 1e-9L - std::floor(b + 1e-9L);
      r.borderline = above < 1e-6L || above > 1 - 1e-6L;
    };
    for (int i = 0; i <= figure.LastRoundSurface(); ++i) {
      const RoundSurface& s = figure.RoundSurfaceAt(i);
      if (s.exists == 0 || s.transparent != 0) continue;
      const Point3 O = figure.Position(s.points[0]);
      const Point3 P1 = figure.Position(s.points[1]);
      if (IsMantleKind(s.kind)) {
        short mask = 0;
        Point3 points[2];
        Real reals[4] = {0, 0, 0, 0};
        if (!IntersectSegmentConeCylinder(figure, i, E, E + V, &mask, points, reals)) continue;
        for (int k = 0; k < 2; ++k) {
          if ((mask & (1 << k)) != 0) consider(reals[k], s.fillColour, reals[2 + k] / lengthV);
        }
      } else if (s.kind == ROUND_SPHERE) {
        // |E + t V - O| = R, the near root first; a cut sphere keeps the points on its pole's side of the cut.
        const Point3 EO = E - O;
        const Real a = Dot3(V, V), b = Dot3(V, EO), c = Dot3(EO, EO) - s.r[0] * s.r[0];
        const Real disc = b * b - a * c;
        if (disc < 0) continue;
        const Point3 axis = P1 - O;
        for (const Real t : {(-b - std::sqrt(disc)) / a, (-b + std::sqrt(disc)) / a}) {
          const Point3 H = E + V * t;
          if (s.r[1] > -1 && Dot3(H - O, axis) / Dot3(axis, axis) < s.r[1]) continue;
          consider(t, s.fillColour, std::fabs(Dot3(H - O, V)) / (s.r[0] * lengthV));
          break;
        }
      } else if (s.kind == ROUND_DISK && s.variant != ROUND_DISK_CIRCLE_ONLY) {
        const Point3 N = P1 - O;
        const Real NV = Dot3(N, V);
        if (NV == 0) continue;
        const Real t = Dot3(O - E, N) / NV;
        if (Distance3(E + V * t, O) > s.r[0]) continue;
        consider(t, s.fillColour, std::fabs(NV) / (std::sqrt(Dot3(N, N)) * lengthV));
      }
    }
    return r;
  }
  static ColorRef ColourOf(int16_t colour, int16_t brightness) {
    const PaletteEntry& e = PaletteEntryAt(colour);
    const Real f = brightness * 0.01L;
    return MakeRgb(static_cast<int>(e.red * f), static_cast<int>(e.green * f), static_cast<int>(e.blue * f));
  }
};

TEST_F(ShadedPicture, EveryPixelShowsTheNearestSurfaceAtItsCosine) {
  for (const short kind : {ROUND_CONE, ROUND_CYLINDER}) {
    ConstructionStep step;
    NewConstructionStep(step, STEP_CONE_CYLINDER_FRUSTUM, kind, -1, -1);
    SetStepTextPiece(step, 0, "1");
    SetStepTextPiece(step, 1, "2");
    ASSERT_EQ(window_->RunNewStep(step), 0);
  }
  ConstructionStep sphere;
  NewConstructionStep(sphere, STEP_SPHERE_CENTRE_RADIUS, -1, -1, 2);
  SetStepTextPiece(sphere, 0, "1");
  ASSERT_EQ(window_->RunNewStep(sphere), 0);
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_HEMISPHERE));
  const SpaceFigure& figure = window_->Space();
  ASSERT_GE(figure.LastRoundSurface(), 7);
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) Surface(i).fillColour = static_cast<int16_t>(2 + i);
  window_->FitViewToFigure(0);
  const Point3 T = window_->Camera().lookAt;
  for (const Point3 eye : {T + Point3{9, 12, 10}, T + Point3{-12, 10, -14}}) {
    SCOPED_TRACE(eye.z);
    ASSERT_EQ(window_->SetEyePoint(eye), 0);
    window_->ProjectAllPoints(-1);
    const View& view = window_->GetView();
    Bitmap picture(view.PictureWidth(), view.PictureHeight());
    SpaceShader(*window_).Paint(picture);
    const Point3 E = window_->Camera().eye;
    const auto ray = [&](int x, int y) { return window_->UnprojectPoint(view.ScreenToWorld(DevicePoint{x, y})) - E; };
    // A thousandth of a pixel across and down.
    const Point3 across = (ray(1, 0) - ray(0, 0)) * 1e-3L, down = (ray(0, 1) - ray(0, 0)) * 1e-3L;
    int compared = 0, onSurfaces = 0, mismatches = 0;
    std::vector<int16_t> colours;
    for (int y = 0; y < picture.Height(); y += 3) {
      for (int x = 0; x < picture.Width(); x += 3) {
        const Point3 V = ray(x, y);
        const Reference r = Cast(V);
        if (r.borderline) continue;
        bool edge = false;
        for (const Point3& nudge : {across, across * -1, down, down * -1}) {
          const Reference n = Cast(V + nudge);
          edge = edge || n.colour != r.colour || n.brightness != r.brightness;
        }
        if (edge) continue;
        ++compared;
        if (r.colour != window_->ColorSlotAt(0).index) ++onSurfaces;
        if (std::find(colours.begin(), colours.end(), r.colour) == colours.end()) colours.push_back(r.colour);
        if (picture.Pixel(x, y) != ColourOf(r.colour, r.brightness)) {
          ++mismatches;
          ADD_FAILURE() << "pixel " << x << ", " << y << ": colour " << r.colour << " at " << r.brightness;
          if (mismatches > 5) return;
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(compared, picture.Width() * picture.Height() / 9 * 9 / 10);
    EXPECT_GT(onSurfaces, compared / 20);
    // The background and the parts of the four solids show.
    EXPECT_GE(colours.size(), 6u);
  }
}

}  // namespace

namespace {

// Library solids standing in one another, among round surfaces: the painted picture, whose faces are met row by
// row from their edges, is pixel for pixel the picture of single rays met with every face (ShadePixel), from
// several eyes, with a face made see-through, one removed and one drawn twice.
class ShadedSolids : public SpaceShading {
 protected:
  // The first library solid of at least `faces` faces, convex or not.
  static const PolyhedronTable& Table(int faces, bool convex) {
    for (int i = 0; i < kPolyhedronTableCount; ++i) {
      const PolyhedronTable& t = kPolyhedronTables[i];
      if (LibraryFaceCount(t) >= faces && IsConvexLibraryCode(t.stepCode) == convex) return t;
    }
    ADD_FAILURE() << "no library solid of " << faces << " faces";
    return kPolyhedronTables[0];
  }
  void AddSolid(const PolyhedronTable& table, Real edge, const Point3& at, short group) {
    SpaceFigure& figure = window_->Space();
    const LibrarySolid solid = SolidFromTable(table, edge, false, at);
    const int first = figure.Points().LastPoint() + 1;
    for (const Point3& p : solid.points) figure.Points().AddSpacePoint(p, group, -1);
    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
      short vertices[FACE_MAX_VERTICES];
      for (std::size_t k = 0; k < solid.faces[f].size(); ++k) {
        vertices[k] = static_cast<short>(first + solid.faces[f][k]);
      }
      figure.AddFace(static_cast<int>(solid.faces[f].size()), vertices, static_cast<short>(2 + f % 12));
    }
    figure.SetSolidGroupCounter(group);
  }
  // The figure painted whole over the window's background layer, with the shaded picture as one picture of the
  // whole window, as a metafile gets it.
  Bitmap FigurePaintedWhole() {
    Bitmap whole = *window_->LayerBitmap(TKest10Win::kBackgroundLayer);
    DeviceCaps caps = RecordingDeviceContext::DefaultCaps();
    caps.technology = DeviceTechnology::Metafile;
    RecordingDeviceContext dc(caps, &whole);
    dc.SetBackgroundColor(window_->ActualBackgroundColor());
    DeviceCanvas canvas(dc, window_->GetView());
    window_->PaintFigureLayer(canvas);
    return whole;
  }
  // The pixels of the painted picture that differ from the picture of single rays (ShadePixel), the first few
  // reported, and how many pixels show a face (colours 2 to 13).
  int MismatchesWithSingleRays(int& facePixels) {
    const View& view = window_->GetView();
    Bitmap picture(view.PictureWidth(), view.PictureHeight());
    SpaceShader(*window_).Paint(picture);
    SpaceShader single(*window_);
    int mismatches = 0;
    facePixels = 0;
    for (int y = 0; y < picture.Height() && mismatches < 5; ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        const ShadedPixel p = single.ShadePixel(x, y);
        facePixels += p.colour >= 2 && p.colour < 14 ? 1 : 0;
        const PaletteEntry& e = PaletteEntryAt(p.colour);
        const Real f = p.brightness * 0.01L;
        const ColorRef expected =
            MakeRgb(static_cast<int>(e.red * f), static_cast<int>(e.green * f), static_cast<int>(e.blue * f));
        if (picture.Pixel(x, y) != expected) {
          ++mismatches;
          ADD_FAILURE() << "pixel " << x << ", " << y << ": colour " << p.colour << " at " << p.brightness;
        }
      }
    }
    return mismatches;
  }
  // The centre of face i's vertices and its plane's unit normal, pointing away from `inside`.
  void FaceCentreAndNormal(int i, const Point3& inside, Point3& centre, Point3& normal) {
    const SpaceFigure& figure = window_->Space();
    const Face& face = figure.FaceAt(i);
    centre = Point3{0, 0, 0};
    for (int k = 0; k < face.vertexCount; ++k) centre = centre + figure.Position(face.vertices[k]);
    centre = centre * (1 / static_cast<Real>(face.vertexCount));
    const Plane3& plane = figure.FacePlane(i);
    normal = Point3{plane.a, plane.b, plane.c};
    Normalize3(normal);
    if (Dot3(normal, centre - inside) < 0) normal = normal * -1;
  }
};

TEST_F(ShadedSolids, ThePaintedPictureIsThePictureOfSingleRays) {
  ConstructionStep sphere;
  NewConstructionStep(sphere, STEP_SPHERE_CENTRE_RADIUS, -1, -1, 2);
  SetStepTextPiece(sphere, 0, "1.3");
  ASSERT_EQ(window_->RunNewStep(sphere), 0);
  AddSolid(Table(6, true), 2, {0, 0, 0}, 1);
  AddSolid(Table(20, false), Real{1.5}, {1, 1, 1}, 2);
  AddSolid(Table(20, true), 1, {-2, Real{0.5}, Real{0.3}}, 3);
  AddSolid(Table(6, true), Real{0.5}, {Real{0.2}, Real{0.4}, Real{-0.1}}, 4);
  SpaceFigure& figure = window_->Space();
  ASSERT_GE(figure.LastFace(), 50);
  figure.FaceAt(3).flag = 1;
  figure.FaceAt(7).exists = 0;
  // A face drawn twice in two colours: at every pixel the two are met at one distance, and the first one wins.
  const Face twice = figure.FaceAt(0);
  figure.AddFace(twice.vertexCount, twice.vertices, 13);
  window_->FitViewToFigure(0);
  const Point3 T = window_->Camera().lookAt;
  for (const Point3 eye : {T + Point3{9, 12, 10}, T + Point3{-12, 10, -14}, T + Point3{6, -5, 3}, T + Point3{30, -2, 1}}) {
    SCOPED_TRACE(eye.z);
    ASSERT_EQ(window_->SetEyePoint(eye), 0);
    window_->ProjectAllPoints(-1);
    int faces = 0;
    EXPECT_EQ(MismatchesWithSingleRays(faces), 0);
    const View& view = window_->GetView();
    EXPECT_GT(faces, view.PictureWidth() * view.PictureHeight() / 20);
  }
}

// Figures of faces alone, so that every row goes by stretches of one nearest face: where the stretches could go
// wrong (a face seen edge-on, faces sharing an edge or a whole face, faces through one another, a face drawn twice,
// faces reaching past the picture's border) the painted picture is still pixel for
// pixel the picture of single rays.
TEST_F(ShadedSolids, FacesAlonePaintAsSingleRaysWhereStretchesMeet) {
  const Point3 origin{0, 0, 0};
  const auto cube = [&](int) { AddSolid(Table(6, true), 2, origin, 1); };
  // A point along face `first`'s outward normal from its centre, `out` away, then moved by `aside`.
  const auto offFace = [&](int first, Real out, const Point3& aside) {
    Point3 centre, normal;
    FaceCentreAndNormal(first, origin, centre, normal);
    return centre + normal * out + aside;
  };
  struct Case {
    const char* what;
    std::function<void(int)> build;                       // given the index of the first face it adds
    std::function<Point3(const Point3&, int)> eye;        // given the fitted view's target and that index
    Real zoom = 1;                                        // more than 1: the figure reaches past the picture
  };
  const std::vector<Case> cases = {
      {"a cube seen from a corner", cube, [](const Point3& T, int) { return T + Point3{9, 12, 10}; }},
      {"a cube with a face edge-on", cube,
       [&](const Point3&, int first) {
         Point3 centre, normal;
         FaceCentreAndNormal(first, origin, centre, normal);
         // Along a direction within the face's plane: the eye lies in that plane.
         Point3 along;
         Cross3(along, normal, Point3{Real{0.3}, 1, Real{0.2}});
         Normalize3(along);
         return centre + along * 9;
       }},
      {"two cubes sharing a face",
       [&](int first) {
         cube(first);
         Point3 centre, normal;
         FaceCentreAndNormal(first, origin, centre, normal);
         AddSolid(Table(6, true), 2, normal * 2, 2);
       },
       [&](const Point3&, int first) { return offFace(first, 3, Point3{7, 9, 8}); }},
      {"solids through one another, a face drawn twice",
       [&](int first) {
         AddSolid(Table(20, false), Real{1.5}, origin, 1);
         AddSolid(Table(20, true), 1, {Real{0.3}, Real{0.2}, Real{0.1}}, 2);
         AddSolid(Table(6, true), Real{0.8}, {Real{-0.4}, Real{0.5}, Real{0.3}}, 3);
         SpaceFigure& figure = window_->Space();
         const Face twice = figure.FaceAt(first + 1);
         figure.AddFace(twice.vertexCount, twice.vertices, 13);
       },
       [](const Point3& T, int) { return T + Point3{-12, 10, -14}; }},
      {"a cube reaching past every border", cube, [](const Point3& T, int) { return T + Point3{9, 12, 10}; }, 6},
      {"a face edge-on reaching past the border",
       cube,
       [&](const Point3&, int first) {
         Point3 centre, normal;
         FaceCentreAndNormal(first, origin, centre, normal);
         Point3 along;
         Cross3(along, normal, Point3{1, Real{0.2}, Real{-0.7}});
         Normalize3(along);
         return centre + along * 7;
       },
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpaceFigure& figure = window_->Space();
    for (int i = 0; i <= figure.LastFace(); ++i) figure.FaceAt(i).exists = 0;
    const int first = figure.LastFace() + 1;
    c.build(first);
    ASSERT_GT(figure.LastFace(), first);
    window_->FitViewToFigure(0);
    ASSERT_EQ(window_->SetEyePoint(c.eye(window_->Camera().lookAt, first)), 0);
    if (c.zoom > 1) window_->GetView().ZoomView(false, c.zoom);
    window_->ProjectAllPoints(-1);
    int faces = 0;
    EXPECT_EQ(MismatchesWithSingleRays(faces), 0);
    const View& view = window_->GetView();
    EXPECT_GT(faces, view.PictureWidth() * view.PictureHeight() / 50);
    if (c.zoom > 1) {
      // Faces cover pixels on the picture's border.
      SpaceShader single(*window_);
      bool onBorder = false;
      for (int x = 0; x < view.PictureWidth(); ++x) {
        onBorder = onBorder || single.ShadePixel(x, 0).colour >= 2 ||
                   single.ShadePixel(x, view.PictureHeight() - 1).colour >= 2;
      }
      EXPECT_TRUE(onBorder);
    }
  }
}

// The shaded window's figure layer, repainted frame after frame as the figure moves and the eye turns (the layer
// keeps the empty colour and redraws where the faces were and are), is pixel for pixel the figure painted whole
// over the background with the shaded picture as one picture of the whole window, as a metafile gets it.
TEST_F(ShadedSolids, TheLayeredPictureIsThePictureOfOneWholePaint) {
  AddSolid(Table(6, true), 2, {0, 0, 0}, 1);
  ConstructionStep sphere;
  NewConstructionStep(sphere, STEP_SPHERE_CENTRE_RADIUS, -1, -1, 2);
  SetStepTextPiece(sphere, 0, "0.7");
  ASSERT_EQ(window_->RunNewStep(sphere), 0);
  window_->RenderSettings().displayMode = DISPLAY_SHADED;
  window_->FitViewToFigure(0);
  ASSERT_EQ(window_->SetEyePoint(window_->Camera().lookAt + Point3{9, 12, 10}), 0);
  // The window painted as the screen paints it, with its layers of the picture's size.
  window_->Invalidate();
  backend_.ProcessEvents();
  const auto moveFigure = [this](int dx, int dy) {
    SpaceFigure& figure = window_->Space();
    const Point2 unit = window_->GetView().UnitsPerPixel();
    for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
      const Point3 p = figure.Position(i);
      figure.SetPosition(i, {p.x + dx * unit.x, p.y - dy * unit.y, p.z});
    }
  };
  const Real turn = window_->Camera().rotationStep;
  struct Frame {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Frame> frames = {
      {"the first paint", [] {}},
      {"moved 3 pixels right", [&] { moveFigure(3, 0); }},
      {"moved back", [&] { moveFigure(-3, 0); }},
      {"moved 1 pixel down", [&] { moveFigure(0, 1); }},
      {"moved far to the left and up", [&] { moveFigure(-60, -25); }},
      {"nothing changed", [] {}},
      {"the eye turned", [&] { window_->TurnEye(turn); }},
      {"turned back", [&] { window_->TurnEye(-turn); }},
      {"moved 2 pixels left", [&] { moveFigure(-2, 0); }},
  };
  for (const Frame& frame : frames) {
    SCOPED_TRACE(frame.what);
    frame.change();
    window_->ProjectAllPoints(-1);
    window_->InvalidateLayer(TKest10Win::kFigureLayer);
    window_->RepaintNow();
    const Bitmap& layer = *window_->LayerBitmap(TKest10Win::kFigureLayer);
    const Bitmap whole = FigurePaintedWhole();
    ASSERT_EQ(layer.Width(), whole.Width());
    ASSERT_EQ(layer.Height(), whole.Height());
    int different = 0, shaded = 0;
    const ColorRef empty = PaletteColor(window_->ColorSlotAt(0).index);
    for (int y = 0; y < whole.Height(); ++y) {
      for (int x = 0; x < whole.Width(); ++x) {
        shaded += whole.Pixel(x, y) != empty ? 1 : 0;
        if (layer.Pixel(x, y) != whole.Pixel(x, y) && ++different <= 3) {
          ADD_FAILURE() << "pixel " << x << ", " << y;
        }
      }
    }
    EXPECT_EQ(different, 0);
    EXPECT_GT(shaded, whole.Width() * whole.Height() / 20);
  }
}

// The background layer holds the background and the traces; only the traces follow the eye. A turn of the eye
// with no trace leaves the layer as it was (the shaded picture's empty colour is kept over it, so a turn repaints
// where the faces were and are); with a trace the layer is painted anew. Either way the figure layer is the
// figure painted whole over it.
TEST_F(ShadedSolids, ATurnOfTheEyeRepaintsTheBackgroundOnlyForTraces) {
  AddSolid(Table(6, true), 2, {0, 0, 0}, 1);
  window_->RenderSettings().displayMode = DISPLAY_SHADED;
  window_->FitViewToFigure(0);
  window_->Invalidate();
  backend_.ProcessEvents();
  const Real turn = window_->Camera().rotationStep;
  struct Case {
    const char* what;
    bool trace;
  };
  for (const Case& c : {Case{"no trace", false}, Case{"a trace", true}}) {
    SCOPED_TRACE(c.what);
    window_->Traces().clear();
    if (c.trace) {
      TraceNode node;
      InitTraceNode(node, 1, kTraceDriverAnimationParameter, PARAM_HASH, 0, 0, 1, 4, 4, 0);
      window_->Traces().push_back(node);
    }
    for (const Real angle : {turn, turn, -turn}) {
      const uint64_t before = window_->LayerBitmap(TKest10Win::kBackgroundLayer)->Stamp();
      window_->TurnEye(angle);
      EXPECT_EQ(window_->LayerBitmap(TKest10Win::kBackgroundLayer)->Stamp() != before, c.trace);
      EXPECT_TRUE(*window_->LayerBitmap(TKest10Win::kFigureLayer) == FigurePaintedWhole());
    }
  }
  window_->Traces().clear();
}

}  // namespace
