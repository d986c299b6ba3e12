#include "space/SpaceShading.h"

#include <algorithm>
#include <cmath>

#include "docwin/Palette.h"
#include "draw/Canvas.h"
#include "figwin/PointDrawingColours.h"
#include "kernel/Constants.h"
#include "kernel/Vector3.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "space/RoundLines.h"
#include "space/RoundSurfaces.h"
#include "space/TKestPWin.h"

namespace {

constexpr Real kNearestT = 1e-16L;
constexpr Real kRoundingSlack = 1e-9L;
// A box corner counts as in front of the eye beyond this fraction of the way to the look-at point; the projected
// boxes get this many pixels to spare.
constexpr Real kInFront = 1e-3L;
constexpr int32_t kBoxMargin = 2;

bool Finite3(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Where along the axis from O (0) to the pole Q (1) the foot of X lies.
Real AxialPosition(const Point3& X, const Point3& O, const Point3& Q) {
  const Point3 axis = Q - O;
  const Real length2 = Dot3(axis, axis);
  if (length2 < EPS_ZERO) return 0;
  return Dot3(X - O, axis) / length2;
}

uint8_t Scaled(uint8_t channel, Real f) { return static_cast<uint8_t>(static_cast<int>(channel * f)); }

}  // namespace

SpaceShader::SpaceShader(TKestPWin& window, ShadingLights lights)
    : window_(window), lights_(lights), eye_(window.Camera().eye) {
  background_ = window.ColorSlotAt(kBackgroundColourSlot).index;
  const View& view = window.GetView();
  origin_ = window.UnprojectPoint(view.ScreenToWorld(DevicePoint{0, 0}));
  stepX_ = window.UnprojectPoint(view.ScreenToWorld(DevicePoint{1, 0})) - origin_;
  stepY_ = window.UnprojectPoint(view.ScreenToWorld(DevicePoint{0, 1})) - origin_;
  ComputeSurfaceBoxes();
}

void SpaceShader::ComputeSurfaceBoxes() {
  const SpaceFigure& figure = window_.Space();
  const Point3 view = window_.Camera().lookAt - eye_;
  for (int i = 0; i <= figure.LastRoundSurface() && i < ROUND_SURFACE_CAPACITY; ++i) {
    const RoundSurface& s = figure.RoundSurfaceAt(i);
    PixelBox& box = surfaceBoxes_[static_cast<std::size_t>(i)];
    box = PixelBox{};
    Point3 low, high;
    if (IsMantleKind(s.kind)) {
      const Point3 a = figure.Position(s.points[0]);
      const Point3 b = figure.Position(s.points[1]);
      const Real r = std::max(s.r[0], s.r[1]);
      low = {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::min(a.z, b.z) - r};
      high = {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, std::max(a.z, b.z) + r};
    } else if (s.kind == ROUND_SPHERE || s.kind == ROUND_DISK) {
      const Point3 o = figure.Position(s.points[0]);
      const Real r = s.r[0];
      low = {o.x - r, o.y - r, o.z - r};
      high = {o.x + r, o.y + r, o.z + r};
    } else {
      continue;
    }
    if (!Finite3(low) || !Finite3(high)) continue;
    bool inFront = true;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    for (int corner = 0; corner < 8 && inFront; ++corner) {
      const Point3 P{(corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                     (corner & 4) != 0 ? high.z : low.z};
      if (!(Dot3(P - eye_, view) > kInFront * Dot3(view, view))) inFront = false;
      int32_t x = 0, y = 0;
      window_.ProjectToPixel(P, x, y);
      if (corner == 0 || x < left) left = x;
      if (corner == 0 || x > right) right = x;
      if (corner == 0 || y < top) top = y;
      if (corner == 0 || y > bottom) bottom = y;
    }
    if (!inFront) continue;
    box = PixelBox{left - kBoxMargin, top - kBoxMargin, right + kBoxMargin, bottom + kBoxMargin, false};
  }
}

bool SpaceShader::MayCover(int surface) const {
  if (surface >= ROUND_SURFACE_CAPACITY) return true;
  const PixelBox& box = surfaceBoxes_[static_cast<std::size_t>(surface)];
  return box.everywhere || (x_ >= box.left && x_ <= box.right && y_ >= box.top && y_ <= box.bottom);
}

bool SpaceShader::HasSomethingToShade() const {
  const SpaceFigure& figure = window_.Space();
  return figure.LastFace() >= 0 || figure.LastRoundSurface() >= 0;
}

bool SpaceShader::PixelInFacePolygon(int x, int y, int face) {
  SpaceFigure& figure = window_.Space();
  const Face& f = figure.FaceAt(face);
  const int n = f.vertexCount < FACE_MAX_VERTICES ? f.vertexCount : FACE_MAX_VERTICES;
  if (n < 3) return false;
  for (int k = 0; k < n; ++k) {
    const ScreenPosition& at = figure.Points().Screen(f.vertices[k]);
    vertices_[k] = IntPoint2{at.x, at.y};
  }
  return PointInIntPolygon(x, y, vertices_, n);
}

void SpaceShader::Meet(Real t, int16_t colour, Real brightness) {
  if (!(t > kNearestT) || !(t < nearest_)) return;
  nearest_ = t;
  hit_.colour = colour;
  // Truncated; a cosine of one that rounding left a hair below it still gives the palette colour itself.
  hit_.brightness = static_cast<int16_t>(brightness + kRoundingSlack);
}

void SpaceShader::MeetFaces() {
  const SpaceFigure& figure = window_.Space();
  for (int i = 0; i <= figure.LastFace(); ++i) {
    const Face& face = figure.FaceAt(i);
    if (face.exists == 0 || face.flag != 0) continue;
    const FaceBox& box = figure.FaceBoxAt(i);
    if (x_ < box.left || x_ >= box.right || y_ < box.top || y_ >= box.bottom) continue;
    if (!PixelInFacePolygon(x_, y_, i)) continue;
    const Plane3& plane = figure.FacePlane(i);
    const Point3 n{plane.a, plane.b, plane.c};
    const Real nV = Dot3(n, V_);
    if (!(std::fabs(nV) >= EPS_ZERO)) continue;
    const Real t = -(Dot3(n, eye_) - plane.d) / nV;
    Meet(t, face.fillColor, lights_.ambient + k_ * std::fabs(nV) / std::sqrt(Dot3(n, n)));
  }
}

void SpaceShader::MeetRoundSurfaces() {
  const SpaceFigure& figure = window_.Space();
  const Point3 X = eye_ + V_;
  const Real lengthV = std::sqrt(Dot3(V_, V_));
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) {
    const RoundSurface& s = figure.RoundSurfaceAt(i);
    if (s.exists == 0 || s.transparent != 0 || !MayCover(i)) continue;
    if (IsMantleKind(s.kind)) {
      short mask = 0;
      Point3 points[2];
      Real reals[4] = {0, 0, 0, 0};
      if (!IntersectSegmentConeCylinder(figure, i, eye_, X, &mask, points, reals)) continue;
      // The shading factor is |n . V| for the unit outward normal n.
      if ((mask & ROUND_HIT_FIRST) != 0) Meet(reals[0], s.fillColour, lights_.ambient + k_ * reals[2]);
      if ((mask & ROUND_HIT_SECOND) != 0) Meet(reals[1], s.fillColour, lights_.ambient + k_ * reals[3]);
    } else if (s.kind == ROUND_SPHERE) {
      const Point3 O = figure.Position(s.points[0]);
      const Real R = s.r[0];
      // The foot of the centre on the ray, and half the chord about it.
      const Real tf = Dot3(O - eye_, V_) / Dot3(V_, V_);
      const Point3 F = eye_ + V_ * tf;
      const Real h = std::sqrt(Dot3(F - O, F - O));
      if (!(h + EPS_ZERO <= R)) continue;
      const Real dt = std::sqrt(R * R - h * h) / lengthV;
      const bool whole = s.r[1] + 1 < EPS_ZERO;
      const Point3 Q = figure.Position(s.points[1]);
      Real t = tf - dt;
      Point3 H = eye_ + V_ * t;
      if (!whole && !(AxialPosition(H, O, Q) > s.r[1])) {
        // The near side is cut away: the inside of the far side shows through the cut.
        t = tf + dt;
        H = eye_ + V_ * t;
        if (!(AxialPosition(H, O, Q) >= s.r[1])) continue;
      }
      Meet(t, s.fillColour, lights_.ambient + k_ * std::fabs(Dot3(V_, H - O)) / R);
    } else if (s.kind == ROUND_DISK && s.variant != ROUND_DISK_CIRCLE_ONLY) {
      const Point3 O = figure.Position(s.points[0]);
      const Point3 N = figure.Position(s.points[1]) - O;
      const Real NV = Dot3(N, V_);
      if (!(std::fabs(NV) >= EPS_ZERO)) continue;
      const Real t = Dot3(O - eye_, N) / NV;
      const Point3 P = eye_ + V_ * t;
      if (!(Distance3(P, O) <= s.r[0])) continue;
      Meet(t, s.fillColour, lights_.ambient + k_ * std::fabs(NV) / std::sqrt(Dot3(N, N)));
    }
  }
}

ShadedPixel SpaceShader::ShadePixel(int x, int y) {
  x_ = x;
  y_ = y;
  hit_ = ShadedPixel{background_, 100};
  nearest_ = INFINITE_DISTANCE;
  // The picture plane's point of a pixel is affine in the pixel's coordinates.
  V_ = origin_ + stepX_ * static_cast<Real>(x) + stepY_ * static_cast<Real>(y) - eye_;
  const Real length = std::sqrt(Dot3(V_, V_));
  if (!(length >= EPS_ZERO)) return hit_;
  k_ = lights_.diffuse / length;
  MeetFaces();
  MeetRoundSurfaces();
  return hit_;
}

void SpaceShader::Paint(Bitmap& picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const ShadedPixel p = ShadePixel(x, y);
      const PaletteEntry& entry = PaletteEntryAt(p.colour);
      const Real f = p.brightness * 0.01L;
      picture.SetPixel(x, y, MakeRgb(Scaled(entry.red, f), Scaled(entry.green, f), Scaled(entry.blue, f)));
    }
  }
}

void PaintShadedPicture(TKestPWin& window, Canvas& canvas) {
  SpaceShader shader(window);
  if (!shader.HasSomethingToShade()) return;
  canvas.PlayOnDevice([&](DeviceContext& dc) {
    const View& view = window.GetView();
    Bitmap picture(view.PictureWidth(), view.PictureHeight());
    shader.Paint(picture);
    dc.DrawBitmap(0, 0, DeviceSize{picture.Width(), picture.Height()}, picture, 0, 0);
  });
}
