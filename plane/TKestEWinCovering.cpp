// The covering demonstration of the plane windows (F12): random shapes pile up on a copy of the picture, one on
// every tick of the window's timer, until a key is pressed; then the picture shows again as it was. The figure,
// its history and its modified flag are never touched.
#include <cmath>
#include <memory>
#include <vector>

#include "base/Random.h"
#include "docwin/Palette.h"
#include "draw/DeviceCanvas.h"
#include "kernel/Vector2.h"
#include "plane/CoveringDemo.h"
#include "plane/TKestEWin.h"
#include "resources/StringIds.h"

namespace {

// The hyperbolic demonstration covers a plain picture of this palette colour.
constexpr int kHyperbolicGround = 7;
// The hyperbolic disks are filled in palette colour 1 and crossed by arcs of colour 4.
constexpr int kDiskFill = 1;
constexpr int kArcColour = 4;
constexpr int kArcWidthDivisor = 20;

// A closed outline through the points.
void Outline(Canvas& canvas, const std::vector<Point2>& points) {
  if (points.empty()) return;
  canvas.BeginPolyline(points.front());
  for (std::size_t k = 1; k < points.size(); ++k) canvas.PolylineTo(points[k]);
  canvas.PolylineTo(points.front());
  canvas.EndPolyline();
}

}  // namespace

void TKestEWin::PolygonCoveringDemo() {
  if (covering_ || Animating() || SlowReplayRunning()) return;
  if (!SetTimer(kCoveringTimerId, kCoveringIntervalMs)) return;
  covering_ = true;
  ShowAnimationStatus(STR_ANIMATION_ANY_KEY);
  const int width = PictureWidth();
  const int height = PictureHeight();
  const Bitmap* picture = LayerBitmap(kOverlayLayer);
  // A hyperbolic figure's covering starts on the model's ground; a Euclidean one over the picture shown.
  const bool samePicture = picture != nullptr && picture->Width() == width && picture->Height() == height;
  if (KindOfFigure().model == nullptr && samePicture) {
    coveringPicture_ = *picture;
  } else {
    coveringPicture_ = Bitmap(width, height);
    const ColorRef ground = PaletteColor(kHyperbolicGround);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) coveringPicture_.SetPixel(x, y, ground);
    }
  }
  // Keys typed from now on end it; those typed before do not count.
  BeginCollectingKeys();
  PendingKeys().Clear();
  // The first shape at once: a key pressed meanwhile still lets one be seen.
  DrawCoveringShape();
}

void TKestEWin::OnTimer(int id) {
  if (id == kCoveringTimerId) {
    CoveringTick();
    return;
  }
  TKest11Win::OnTimer(id);
}

void TKestEWin::CoveringTick() {
  if (!covering_) {
    KillTimer(kCoveringTimerId);
    return;
  }
  if (PendingKeys().Pop()) {
    EndCoveringDemo();
    return;
  }
  DrawCoveringShape();
}

void TKestEWin::DrawCoveringShape() {
  const View& view = GetView();
  // A hyperbolic figure is covered with little disk models, a Euclidean one with disks and polygons.
  const bool models = KindOfFigure().model != nullptr;
  const CoveringShape shape =
      RandomCoveringShape(view.Centre(), view.HalfSizes(), models, [] { return NextRandom(); });
  std::unique_ptr<DeviceContext> dc = DrawingContext();
  if (dc == nullptr) return;
  {
    std::unique_ptr<DeviceContext> target = dc->CreateBitmapContext(coveringPicture_);
    DeviceCanvas canvas(*target, view);
    const Point2 start = shape.centre + Point2{shape.radius, 0};
    if (models) {
      canvas.SetPen({DevicePen::Solid(PaletteColor(0)), PenSpec{0, 1, 0}});
      canvas.SetBrush({DeviceBrush::Solid(PaletteColor(kDiskFill)), kDiskFill, 0});
      canvas.FillDisc(shape.centre, shape.radius, start, {}, false);
      // Each arc lies on the circle of radius r about its centre, 1.414 r away: it meets the disk's rim at right
      // angles, where the two circles cross, and its short part runs inside the disk.
      const int width = static_cast<int>(shape.radius / view.UnitsPerPixel().x / kArcWidthDivisor);
      canvas.SetPen({DevicePen::Solid(PaletteColor(kArcColour), width), PenSpec{kArcColour, 1, 0}});
      for (const Point2& Z : shape.arcCentres) {
        Point2 along = shape.centre - Z;
        Point2 across{-along.y, along.x};
        if (!SetLength2(across, shape.radius * std::sqrt(0.5L))) continue;
        const Point2 middle = (shape.centre + Z) * 0.5L;
        const Point2 from = middle + across;
        const Point2 to = middle - across;
        DrawArcAroundCentre(canvas, Z, from, VertexAngle(from, Z, to));
      }
    } else {
      canvas.SetPen({DevicePen::Solid(shape.outline), PenSpec{0, 1, 0}});
      canvas.SetBrush({DeviceBrush::Solid(shape.fill), -1, 0});
      if (shape.disk) {
        canvas.FillDisc(shape.centre, shape.radius, start, {}, false);
      } else {
        canvas.FillPolygon(shape.vertices, false);
        Outline(canvas, shape.vertices);
      }
    }
  }
  dc->DrawBitmap(PictureOrigin().x, PictureOrigin().y, {PictureWidth(), PictureHeight()}, coveringPicture_, 0, 0);
  dc.reset();
  ShowPicture();
}

void TKestEWin::EndCoveringDemo() {
  KillTimer(kCoveringTimerId);
  if (!covering_) return;
  covering_ = false;
  EndCollectingKeys();
  PendingKeys().Clear();
  coveringPicture_ = Bitmap();
  // The picture as it was: its layers are untouched.
  Invalidate();
  UpdateCaption(false);
}
