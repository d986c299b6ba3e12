// The section of a hemisphere whose circle leaves the solid, in the running window: a hemisphere of radius 1 made
// through its menu command, cut through the slicing dialog by the plane x = x0 + 1/2 across its base (x0 the
// centre's x). The section disk is there only above the base plane: its arc runs over the top, its chord lies in
// the base plane. The picture fills, hides behind and shades that half only.
//
// Worked out here: the section's centre F = O + (1/2, 0, 0), its radius sqrt(3)/2; a point of the section's plane
// lies on the kept part when it is within that radius of F and not below the base plane z = z0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/model/RoundSurfaces.h"
#include "space/SpaceShading.h"
#include "tests/space/DrawLog.h"
#include "tests/space/SpaceWindowFixture.h"

namespace {

constexpr int16_t kSectionColour = 6;

// Whether q lies inside the polygon (crossings of a ray to the right).
bool Inside(const std::vector<Point2>& polygon, Point2 q) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point2 a = polygon[i], b = polygon[j];
    if ((a.y > q.y) != (b.y > q.y) && q.x < a.x + (b.x - a.x) * (q.y - a.y) / (b.y - a.y)) in = !in;
  }
  return in;
}

class SectionDisk : public SpaceWindowFixture {
 protected:
  // The hemisphere through "Oble plohe", cut through the slicing dialog; the section disk's index.
  int CutHemisphere() {
    backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));
    EXPECT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_HEMISPHERE));
    const RoundSurface& half = window_->Space().RoundSurfaceAt(0);
    EXPECT_EQ(half.kind, ROUND_SPHERE);
    O_ = window_->Space().Position(half.points[0]);
    EXPECT_TRUE(window_->ExecuteCommand(CM_SLICE));
    HeadlessDialog* dialog = OpenDialog("NEWSLICE");
    if (dialog == nullptr) return -1;
    char d[64];
    std::snprintf(d, sizeof d, "%.15f", static_cast<double>(O_.x) + 0.5);
    dialog->Check(NEWSLICE::BY_EQUATION);
    dialog->Type(NEWSLICE::COEFFICIENTS.At(0), "1");
    dialog->Type(NEWSLICE::COEFFICIENTS.At(1), "0");
    dialog->Type(NEWSLICE::COEFFICIENTS.At(2), "0");
    dialog->Type(NEWSLICE::COEFFICIENTS.At(3), d);
    dialog->Press(NEWSLICE::APPLY);
    F_ = O_ + Point3{0.5L, 0, 0};
    const SpaceFigure& figure = window_->Space();
    for (int s = figure.LastRoundSurface(); s >= 0; --s) {
      if (figure.RoundSurfaceAt(s).kind == ROUND_DISK && figure.RoundSurfaceAt(s).r[1] < 1) return s;
    }
    return -1;
  }
  // The eye beside the hemisphere on the section's side, a little below its base.
  void LookFromBelow() {
    ASSERT_EQ(window_->SetEyePoint(O_ + Point3{40, 6, -5}), 0);
    window_->ProjectAllPoints(-1);
  }
  // The point of the section's plane x = x0 + 1/2 at height z above the base and y beside the centre.
  Point3 InSection(Real y, Real z) const { return F_ + Point3{0, y, z}; }
  // A point a little behind X, seen from the eye.
  Point3 Behind(const Point3& X) const {
    Point3 away = X - window_->Camera().eye;
    Normalize3(away);
    return X + away * 0.3L;
  }
  DevicePoint PixelOf(const Point3& P) const {
    int32_t x = 0, y = 0;
    window_->ProjectToPixel(P, x, y);
    return {x, y};
  }
  // Where the ray of the pixel meets the section's plane.
  Point3 RayInSection(DevicePoint pixel) const {
    const Point3 E = window_->Camera().eye;
    const Point3 X = window_->UnprojectPoint(window_->GetView().ScreenToWorld(pixel));
    const Real t = (F_.x - E.x) / (X.x - E.x);
    return E + (X - E) * t;
  }

  Point3 O_, F_;
};

TEST_F(SectionDisk, TheCutKeepsTheArcOverTheTop) {
  const int disk = CutHemisphere();
  ASSERT_GE(disk, 0);
  const RoundSurface& s = window_->Space().RoundSurfaceAt(disk);
  EXPECT_NEAR(static_cast<double>(s.r[0]), std::sqrt(0.75), 1e-12);
  EXPECT_NEAR(static_cast<double>(s.r[1]), 0.5, 1e-12);
}

// A point seen through the half of the section that is not there is visible; one seen through the half that is
// there is hidden by it (the dome made transparent, so that only the section can hide it).
TEST_F(SectionDisk, APointSeenThroughTheMissingHalfIsVisible) {
  ASSERT_GE(CutHemisphere(), 0);
  ASSERT_EQ(window_->MakeOpaque(true, 0), 0);
  ASSERT_NE(window_->Space().RoundSurfaceAt(0).transparent, 0);
  LookFromBelow();
  struct Case {
    const char* name;
    Real y, z;
    bool visible;
  };
  const Case cases[] = {
      {"behind the missing half", 0.1L, -0.5L, true},
      {"behind the missing half near its rim", -0.6L, -0.4L, true},
      {"behind the kept half", 0.1L, 0.5L, false},
      {"behind the kept half near its rim", -0.6L, 0.4L, false},
  };
  std::vector<int> points;
  for (const Case& c : cases) points.push_back(AddScenePoint(*window_, Behind(InSection(c.y, c.z))));
  LookFromBelow();
  window_->SetDisplayMode(DISPLAY_HIDDEN_DOTTED);
  DrawLog log(window_->GetView());
  window_->PaintFigureLayer(log);
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_EQ(window_->Points().Visible(points[k]) != 0, cases[k].visible) << cases[k].name;
  }
}

// The shaded picture: down the column of pixels through the section's centre and beside it, a pixel whose ray
// meets the section's plane on the kept part has the section's colour, one that meets it on the missing part the
// background (the dome and its base made transparent, nothing else lies behind).
TEST_F(SectionDisk, TheShadedPictureShowsOnlyTheKeptHalf) {
  const int disk = CutHemisphere();
  ASSERT_GE(disk, 0);
  ASSERT_EQ(window_->MakeOpaque(true, 0), 0);
  ASSERT_EQ(window_->MakeOpaque(true, 1), 0);
  window_->Space().RoundSurfaceAt(disk).fillColour = kSectionColour;
  LookFromBelow();
  const int16_t background = window_->ColorSlotAt(0).index;
  ASSERT_NE(background, kSectionColour);
  SpaceShader shader(*window_);
  const Real R = std::sqrt(0.75L);
  int kept = 0, missing = 0;
  for (const Real y : {0.0L, 0.3L, -0.5L}) {
    const DevicePoint top = PixelOf(InSection(y, 1));
    const DevicePoint bottom = PixelOf(InSection(y, -1));
    ASSERT_LT(top.y, bottom.y);
    for (int row = top.y; row <= bottom.y; row += 2) {
      const DevicePoint pixel{top.x + (bottom.x - top.x) * (row - top.y) / (bottom.y - top.y), row};
      const Point3 X = RayInSection(pixel);
      const Real fromCentre = Distance3(X, F_);
      const Real height = X.z - O_.z;
      // Pixels within a hair of the rim or the chord are left out.
      if (std::fabs(fromCentre - R) < 0.02L || std::fabs(height) < 0.02L) continue;
      const bool onKept = fromCentre < R && height > 0;
      const ShadedPixel got = shader.ShadePixel(pixel.x, pixel.y);
      EXPECT_EQ(got.colour, onKept ? kSectionColour : background) << "y " << static_cast<double>(y) << " row " << row;
      kept += onKept ? 1 : 0;
      missing += !onKept && fromCentre < R ? 1 : 0;
    }
  }
  EXPECT_GT(kept, 10);
  EXPECT_GT(missing, 10);
}

// The coloured mode fills the kept half: the region of the section's colour holds the points of the kept half and
// none of the missing one.
TEST_F(SectionDisk, TheColouredModeFillsTheKeptHalf) {
  const int disk = CutHemisphere();
  ASSERT_GE(disk, 0);
  window_->Space().RoundSurfaceAt(disk).fillColour = kSectionColour;
  LookFromBelow();
  window_->SetDisplayMode(DISPLAY_COLOURED);
  DrawLog log(window_->GetView());
  window_->PaintFigureLayer(log);
  std::vector<DrawCall> fills;
  for (const DrawCall& c : log.calls) {
    if (c.kind == DrawCall::Fill && c.brushColour == kSectionColour) fills.push_back(c);
  }
  ASSERT_EQ(fills.size(), 1u);
  const auto at = [&](Real y, Real z) { return window_->ProjectSpacePoint(InSection(y, z)); };
  EXPECT_TRUE(Inside(fills[0].points, at(0, 0.8L)));
  EXPECT_TRUE(Inside(fills[0].points, at(0.5L, 0.2L)));
  EXPECT_TRUE(Inside(fills[0].points, at(-0.5L, 0.2L)));
  EXPECT_FALSE(Inside(fills[0].points, at(0, -0.2L)));
  EXPECT_FALSE(Inside(fills[0].points, at(0.5L, -0.5L)));
}

}  // namespace
