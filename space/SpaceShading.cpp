#include "space/SpaceShading.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "docwin/Palette.h"
#include "draw/Canvas.h"
#include "figwin/PointDrawingColours.h"
#include "kernel/Constants.h"
#include "kernel/Vector3.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "space/model/RoundSurfaces.h"
#include "space/PolygonRowSpans.h"
#include "space/SpaceVisibility.h"
#include "space/TKestPWin.h"

namespace {

constexpr Real kNearestT = 1e-16L;
constexpr Real kRoundingSlack = 1e-9L;
// The thresholds of the ray tests (in doubles).
constexpr double kTiny = 1e-16;
// A box corner counts as in front of the eye beyond this fraction of the way to the look-at point; the projected
// boxes get this many pixels to spare.
constexpr Real kInFront = 1e-3L;
constexpr int32_t kBoxMargin = 2;
// Brightness runs from 0 to 100; the colours of a picture are kept per palette index and brightness.
constexpr int kBrightnessLevels = 101;
// The faces are listed per band of this many rows.
constexpr int kBandRows = 8;
// The quick pass in doubles decides a pixel only with room to spare: a ray at least this much (relative) from
// grazing a face, faces at least this much apart in 1 / t, a ray this much longer than the shortest shaded, a
// brightness this far from a whole number; anything nearer goes to the exact arithmetic.
constexpr double kSureMargin = 1e-9;
constexpr double kSureLength = 2 * static_cast<double>(EPS_ZERO) + 1e-300;
constexpr double kBrightnessMargin = 1e-7;
// 1 / t beyond this is a hit too near the eye to count (t <= kNearestT) or nearly so.
constexpr double kNearestInverseT = 0.5e16;

// The per-pixel arithmetic of the rays: doubles are several times faster than the 80-bit reals and far more
// precise than a pixel needs.
struct D3 {
  double x = 0;
  double y = 0;
  double z = 0;
};
D3 ToD3(const Point3& p) { return {static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z)}; }
D3 operator+(const D3& a, const D3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
D3 operator-(const D3& a, const D3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
D3 operator*(const D3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const D3& a, const D3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

bool Finite3(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

uint8_t Scaled(uint8_t channel, Real f) { return static_cast<uint8_t>(static_cast<int>(channel * f)); }

// The grey levels run from 0 (black) to 255 (white); the dither levels from 0 (white) to 64 (black).
constexpr Real kGreyPerDitherLevel = 255.0L / 64;
// A pixel of brightness 50 is this many dither levels darker than one of brightness 100.
constexpr Real kShadeLevels = 10;

ColorRef ShadedColour(const ShadedPixel& p) {
  const PaletteEntry& entry = PaletteEntryAt(p.colour);
  const Real f = p.brightness * 0.01L;
  return MakeRgb(Scaled(entry.red, f), Scaled(entry.green, f), Scaled(entry.blue, f));
}

}  // namespace

struct SpaceShader::Prepared {
  enum class Shape : uint8_t { Mantle, Sphere, Disk };
  Shape shape = Shape::Sphere;
  int16_t colour = 0;
  PixelBox box;
  // Mantle: the surface's frame (u1, u2 across the axis, u3 along it from the base centre O), the eye in that
  // frame (x0, y0, z0), the base radius squared, the height h, the distance H from the base to the apex (none for
  // a cylinder) and the term of the quadratic that depends on the eye alone.
  D3 u1, u2, u3;
  D3 fromBase;  // E - O
  double x0 = 0, y0 = 0, z0 = 0;
  double R2 = 0, h = 0, H = 0, H2 = 0, qc = 0;
  bool cylinder = false;
  // Sphere and disk: the centre seen from the eye (O - E) and the radius.
  D3 toCentre;
  double R = 0;
  // Sphere: the axis to the pole, its length squared and the cut (none for a whole sphere).
  D3 axis;
  double axis2 = 0, cut = -1;
  bool whole = true;
  // Disk: the normal, its length and (O - E) . N; a disk drawn as less than a whole turn is only the part on the
  // side of its chord toward the middle of its arc (at distance `chord` along `middle` from the centre).
  D3 N;
  double lengthN = 0, reach = 0;
  bool wholeDisk = true;
  D3 middle;
  double chord = 0;
};

// A face as the rows of a picture meet it: its projected polygon, its box of pixels and what its ray hits need
// of its plane, worked out once per picture exactly as MeetFaces works them out per pixel.
struct SpaceShader::RowFace {
  FaceBox box;
  int count = 0;
  IntPoint2 vertices[FACE_MAX_VERTICES + 1];  // room for the copy of the first that PointInIntPolygon makes
  Point3 normal;
  Real reach = 0;   // -(n . E - d): the ray E + t V meets the plane at t = reach / (n . V)
  Real length = 0;  // |n|
  int16_t colour = 0;
  // The same in doubles for the quick pass: the normal, 1 / reach (1 / t is n . V / reach, affine in the pixel)
  // and |n|; `sure` is false when the eye lies so near the face's plane that every pixel is left to the exact pass.
  D3 normalD;
  double inverseReach = 0;
  double lengthD = 0;
  double diffusePerLength = 0;  // the diffuse light over |n|
  bool sure = true;
  // On the row being painted: n . V = rowP + rowQ x, and how near zero n . V counts as grazing the face.
  double rowP = 0;
  double rowQ = 0;
  double rowGrazing = 0;
  // Whether n . V keeps clear of grazing and, in front of the eye, the face keeps clear of the eye over all its
  // pixels in the row (checked once per row, so that the stretches need not), and on which side (+1 or -1).
  bool rowClear = false;
  double rowSide = 0;
};

// Where a face's pixels in the row begin (entering) or end (the pixel after its last one), packed into one number
// that sorts by the pixel: the pixel (never negative) in the high half, the face and whether it enters below.
struct SpaceShader::RowEvent {
  uint64_t key = 0;
  RowEvent(int32_t x, int face, bool entering)
      : key(uint64_t{static_cast<uint32_t>(x)} << 32 | uint64_t{static_cast<uint32_t>(face)} << 1 |
            (entering ? 1u : 0u)) {}
  int32_t X() const { return static_cast<int32_t>(key >> 32); }
  int Face() const { return static_cast<int>((key & 0xFFFFFFFFu) >> 1); }
  bool Entering() const { return (key & 1u) != 0; }
  bool operator<(const RowEvent& other) const { return key < other.key; }
};

// Pixels from..to of the row: on face `face` for sure, on none for sure (kNoFace) or to shade one by one
// (kPixelByPixel).
struct SpaceShader::Piece {
  int32_t from = 0;
  int32_t to = -1;
  int face = -1;
};

namespace {

constexpr int kNoFace = -1;
constexpr int kPixelByPixel = -2;
// A stretch that fails the conditions at its middle is halved down to this many pixels, then done pixel by pixel.
constexpr int32_t kShortestSplit = 8;

// The quick pass's look at face f (index i) on the ray of one pixel, n . V being nV there: the nearest face so far
// (the largest 1 / t, `best`, and `face`) is kept, and the pixel marked unsure where the doubles could decide
// otherwise than the exact arithmetic (a ray grazing the face, two faces at nearly one distance, a face nearly
// through the eye).
template <typename RowFaceT, typename Flag>
void QuickMeet(const RowFaceT& f, int i, double nV, double& best, int& face, Flag& unsure) {
  if (!f.sure || !(std::fabs(nV) > f.rowGrazing)) {
    unsure = 1;
    return;
  }
  const double inverseT = nV * f.inverseReach;
  if (!(inverseT > 0)) return;
  if (inverseT > kNearestInverseT) {
    unsure = 1;
  } else if (std::fabs(inverseT - best) <= kSureMargin * std::max(inverseT, best)) {
    unsure = 1;
  } else if (inverseT > best) {
    best = inverseT;
    face = i;
  }
}

}  // namespace

// g0 + g1 x > 0: one condition along a row.
struct SpaceShader::AffineCondition {
  double g0 = 0;
  double g1 = 0;
  bool HoldsAt(double x) const { return g0 + g1 * x > 0; }
};

SpaceShader::SpaceShader(TKestPWin& window, ShadingLights lights)
    : window_(window), lights_(lights), eye_(window.Camera().eye) {
  background_ = window.ColorSlotAt(kBackgroundColourSlot).index;
  const View& view = window.GetView();
  origin_ = window.UnprojectPoint(view.ScreenToWorld(DevicePoint{0, 0}));
  stepX_ = window.UnprojectPoint(view.ScreenToWorld(DevicePoint{1, 0})) - origin_;
  stepY_ = window.UnprojectPoint(view.ScreenToWorld(DevicePoint{0, 1})) - origin_;
  PrepareSurfaces();
}

SpaceShader::~SpaceShader() = default;

// A solid round surface is prepared with the box of the pixels it may cover; the others are left out here.
void SpaceShader::PrepareSurfaces() {
  const SpaceFigure& figure = window_.Space();
  const Point3 view = window_.Camera().lookAt - eye_;
  const D3 E = ToD3(eye_);
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) {
    const RoundSurface& s = figure.RoundSurfaceAt(i);
    if (s.exists == 0 || s.transparent != 0) continue;
    const bool mantle = IsMantleKind(s.kind);
    const bool disk = s.kind == ROUND_DISK && s.variant != ROUND_DISK_CIRCLE_ONLY;
    if (!mantle && !disk && s.kind != ROUND_SPHERE) continue;
    Prepared p;
    p.colour = s.fillColour;
    const Point3 O = figure.Position(s.points[0]);
    const D3 Od = ToD3(O);
    Point3 low, high;
    if (mantle) {
      p.shape = Prepared::Shape::Mantle;
      const Point3 b = figure.Position(s.points[1]);
      const Real r = std::max(s.r[0], s.r[1]);
      low = {std::min(O.x, b.x) - r, std::min(O.y, b.y) - r, std::min(O.z, b.z) - r};
      high = {std::max(O.x, b.x) + r, std::max(O.y, b.y) + r, std::max(O.z, b.z) + r};
      p.u1 = ToD3(s.u[0]);
      p.u2 = ToD3(s.u[1]);
      p.u3 = ToD3(s.u[2]);
      p.fromBase = E - Od;
      p.x0 = Dot(p.fromBase, p.u1);
      p.y0 = Dot(p.fromBase, p.u2);
      p.z0 = Dot(p.fromBase, p.u3);
      const double R = static_cast<double>(s.r[0]);
      p.R2 = R * R;
      p.h = static_cast<double>(s.r[2]);
      p.cylinder = s.r[3] > INFINITE_DISTANCE;
      p.H = p.cylinder ? 0 : static_cast<double>(s.r[3]);
      p.H2 = p.H * p.H;
      const double across = p.x0 * p.x0 + p.y0 * p.y0;
      p.qc = p.cylinder ? across - p.R2 : p.R2 * p.z0 * (2 * p.H - p.z0) + p.H2 * (across - p.R2);
    } else {
      p.shape = disk ? Prepared::Shape::Disk : Prepared::Shape::Sphere;
      const Real r = s.r[0];
      low = {O.x - r, O.y - r, O.z - r};
      high = {O.x + r, O.y + r, O.z + r};
      p.toCentre = Od - E;
      p.R = static_cast<double>(r);
      const D3 P1 = ToD3(figure.Position(s.points[1]));
      if (disk) {
        p.N = P1 - Od;
        p.lengthN = std::sqrt(Dot(p.N, p.N));
        p.reach = Dot(p.toCentre, p.N);
        const DiskPart kept = ShapeOf(figure, s).kept;
        p.wholeDisk = kept.whole;
        p.middle = ToD3(kept.middle);
        p.chord = static_cast<double>(kept.chord);
      } else {
        p.axis = P1 - Od;
        p.axis2 = Dot(p.axis, p.axis);
        p.cut = static_cast<double>(s.r[1]);
        p.whole = s.r[1] + 1 < EPS_ZERO;
      }
    }
    if (Finite3(low) && Finite3(high)) {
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
      if (inFront) {
        // A corner projected far off the picture is clamped to the int range; the margin must not overflow it.
        const auto widened = [](int32_t edge, int32_t by) {
          return static_cast<int32_t>(std::clamp<int64_t>(int64_t{edge} + by, INT32_MIN, INT32_MAX));
        };
        p.box = PixelBox{widened(left, -kBoxMargin), widened(top, -kBoxMargin), widened(right, kBoxMargin),
                         widened(bottom, kBoxMargin), false};
      }
    }
    surfaces_.push_back(p);
  }
  rowSurfaces_.reserve(surfaces_.size());
}

void SpaceShader::CollectRow(int y) {
  row_ = y;
  rowSurfaces_.clear();
  for (const Prepared& p : surfaces_) {
    if (p.box.everywhere || (y >= p.box.top && y <= p.box.bottom)) rowSurfaces_.push_back(&p);
  }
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
  const D3 V = ToD3(V_);
  const double VV = Dot(V, V);
  const double lengthV = std::sqrt(VV);
  const double k = static_cast<double>(k_);
  const double ambient = static_cast<double>(lights_.ambient);
  for (const Prepared* surface : rowSurfaces_) {
    const Prepared& p = *surface;
    if (!p.box.everywhere && (x_ < p.box.left || x_ > p.box.right)) continue;
    switch (p.shape) {
      case Prepared::Shape::Mantle: {
        // The ray E + t V in the surface's frame against x^2 + y^2 = R^2 (a cylinder) or
        // H^2 (x^2 + y^2) = R^2 (H - z)^2 (a cone of apex at height H), between the base and top planes.
        const double dx = Dot(V, p.u1), dy = Dot(V, p.u2), dz = Dot(V, p.u3);
        const double across = dx * dx + dy * dy, mixed = p.x0 * dx + p.y0 * dy;
        const double qa = p.cylinder ? across : p.H2 * across - dz * dz * p.R2;
        const double qb = p.cylinder ? mixed : (p.H - p.z0) * dz * p.R2 + p.H2 * mixed;
        const double disc = qb * qb - qa * p.qc;
        if (!(disc >= kTiny) || std::fabs(qa) + std::fabs(qb) < kTiny) break;
        double t[2];
        if (std::fabs(qa) >= kTiny) {
          const double root = std::sqrt(disc);
          t[0] = (-qb - root) / qa;
          t[1] = (-qb + root) / qa;
        } else {
          t[0] = t[1] = -p.qc / (2 * qb);
        }
        for (const double tk : t) {
          const double z = p.z0 + tk * dz;
          if (!(z > 0 && z < p.h && tk > 0)) continue;
          // The brightness follows |n . V| for the unit normal n at the hit.
          const double lift = p.cylinder ? 0 : (p.R2 / p.H2) * (p.H - z);
          const D3 normal = p.fromBase + V * tk - p.u3 * (z - lift);
          const double length = std::sqrt(Dot(normal, normal));
          const double w = std::fabs(Dot(normal, V)) / (length < kTiny ? 1 : length);
          Meet(tk, p.colour, ambient + k * w);
        }
        break;
      }
      case Prepared::Shape::Sphere: {
        // The foot of the centre on the ray, and half the chord about it.
        const double tf = Dot(p.toCentre, V) / VV;
        const D3 foot = V * tf - p.toCentre;
        const double h = std::sqrt(Dot(foot, foot));
        if (!(h + kTiny <= p.R)) break;
        const double dt = std::sqrt(p.R * p.R - h * h) / lengthV;
        double t = tf - dt;
        D3 fromCentre = V * t - p.toCentre;
        const auto axial = [&p](const D3& X) { return p.axis2 < kTiny ? 0.0 : Dot(X, p.axis) / p.axis2; };
        if (!p.whole && !(axial(fromCentre) > p.cut)) {
          // The near side is cut away: the inside of the far side shows through the cut.
          t = tf + dt;
          fromCentre = V * t - p.toCentre;
          if (!(axial(fromCentre) >= p.cut)) break;
        }
        Meet(t, p.colour, ambient + k * std::fabs(Dot(V, fromCentre)) / p.R);
        break;
      }
      case Prepared::Shape::Disk: {
        const double NV = Dot(p.N, V);
        if (!(std::fabs(NV) >= kTiny)) break;
        const double t = p.reach / NV;
        const D3 fromCentre = V * t - p.toCentre;
        if (!(std::sqrt(Dot(fromCentre, fromCentre)) <= p.R)) break;
        if (!p.wholeDisk && !(Dot(fromCentre, p.middle) >= p.chord)) break;
        Meet(t, p.colour, ambient + k * std::fabs(NV) / p.lengthN);
        break;
      }
    }
  }
}

ShadedPixel SpaceShader::ShadeInRow(int x, int y) {
  if (!CastExactly(x, y)) return hit_;
  MeetFaces();
  MeetRoundSurfaces();
  return hit_;
}

ShadedPixel SpaceShader::ShadePixel(int x, int y) {
  if (y != row_) CollectRow(y);
  return ShadeInRow(x, y);
}

int SpaceShader::DitherLevel(const ShadedPixel& pixel) {
  const Real f = pixel.brightness * 0.01L;
  const int grey = PaletteEntryAt(pixel.colour).grey & 0xFF;
  const int level = static_cast<int>((1 - f) * kShadeLevels + (255 - grey) / kGreyPerDitherLevel);
  return std::clamp(level, 0, 64);
}

void SpaceShader::PrepareFaces() {
  SpaceFigure& figure = window_.Space();
  faces_.clear();
  for (int i = 0; i <= figure.LastFace(); ++i) {
    const Face& face = figure.FaceAt(i);
    if (face.exists == 0 || face.flag != 0) continue;
    const int n = face.vertexCount < FACE_MAX_VERTICES ? face.vertexCount : FACE_MAX_VERTICES;
    if (n < 3) continue;
    const FaceBox& box = figure.FaceBoxAt(i);
    if (box.left >= box.right || box.top >= box.bottom) continue;
    RowFace f;
    f.box = box;
    f.count = n;
    for (int k = 0; k < n; ++k) {
      const ScreenPosition& at = figure.Points().Screen(face.vertices[k]);
      f.vertices[k] = IntPoint2{at.x, at.y};
    }
    const Plane3& plane = figure.FacePlane(i);
    f.normal = Point3{plane.a, plane.b, plane.c};
    f.reach = -(Dot3(f.normal, eye_) - plane.d);
    f.length = std::sqrt(Dot3(f.normal, f.normal));
    f.colour = face.fillColor;
    f.normalD = ToD3(f.normal);
    f.lengthD = static_cast<double>(f.length);
    f.diffusePerLength = static_cast<double>(lights_.diffuse) / f.lengthD;
    const Real eyeScale = std::fabs(eye_.x) + std::fabs(eye_.y) + std::fabs(eye_.z) + std::fabs(plane.d) + 1;
    f.sure = std::fabs(f.reach) > kSureMargin * f.length * eyeScale && std::isfinite(static_cast<double>(f.reach));
    f.inverseReach = f.sure ? 1 / static_cast<double>(f.reach) : 0;
    faces_.push_back(f);
  }
}

// The faces of every band of rows, in face order (the nearest of faces met at one distance is the first).
void SpaceShader::BucketFaces(int height) {
  const int bands = height > 0 ? (height + kBandRows - 1) / kBandRows : 0;
  bands_.assign(static_cast<std::size_t>(bands), {});
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    const FaceBox& box = faces_[i].box;
    if (box.bottom <= 0 || box.top >= height) continue;
    const int first = std::max(box.top, 0) / kBandRows;
    const int last = std::min(box.bottom - 1, height - 1) / kBandRows;
    for (int b = first; b <= last; ++b) bands_[static_cast<std::size_t>(b)].push_back(static_cast<int>(i));
  }
}

// The faces of row y met by the rays of pixels from..to, in doubles: each face's pixels in the row, found from its
// edges, keep the nearest face so far (the largest 1 / t). A pixel where doubles could decide otherwise than the
// exact arithmetic (a ray grazing a face, two faces at nearly one distance, a face nearly through the eye) is
// marked unsure and left to ShadeExactly.
void SpaceShader::ShadeFacesOfRow(int y, int32_t from, int32_t to) {
  ForEachFaceSpan(y, from, to, [this](int i, int32_t a, int32_t b) {
    const RowFace& f = faces_[static_cast<std::size_t>(i)];
    for (int32_t x = a; x <= b; ++x) {
      const std::size_t at = static_cast<std::size_t>(x);
      QuickMeet(f, i, f.rowP + f.rowQ * x, rowInverseT_[at], rowFace_[at], rowUnsure_[at]);
    }
  });
}

template <typename EachSpan>
void SpaceShader::ForEachFaceSpan(int y, int32_t from, int32_t to, const EachSpan& each) {
  if (bands_.empty()) return;
  RowSpan spans[FACE_MAX_VERTICES];
  const D3 origin{rowOrigin_[0], rowOrigin_[1], rowOrigin_[2]};
  const D3 step{rowStep_[0], rowStep_[1], rowStep_[2]};
  for (const int i : bands_[static_cast<std::size_t>(y / kBandRows)]) {
    RowFace& f = faces_[static_cast<std::size_t>(i)];
    if (y < f.box.top || y >= f.box.bottom) continue;
    const int count = PolygonRowSpans(f.vertices, f.count, y, spans);
    const int32_t left = std::max(from, f.box.left);
    const int32_t right = std::min(to, f.box.right - 1);
    // n . V is affine in x; a ray counts as grazing the face against the longest ray of the stretch.
    f.rowP = Dot(f.normalD, origin);
    f.rowQ = Dot(f.normalD, step);
    f.rowGrazing = std::max(kSureMargin * f.lengthD * rowLongest_, kSureLength);
    f.rowClear = false;
    f.rowSide = 0;
    for (int s = 0; s < count; ++s) {
      const int32_t a = std::max(left, spans[s].from);
      const int32_t b = std::min(right, spans[s].to);
      if (a <= b) each(i, a, b);
    }
  }
}

void SpaceShader::DecidePixelsOfActive(int32_t a, int32_t b) {
  for (int32_t x = a; x <= b; ++x) {
    double best = 0;
    int face = kNoFace;
    uint8_t unsure = 0;
    for (const int i : active_) {
      const RowFace& f = faces_[static_cast<std::size_t>(i)];
      QuickMeet(f, i, f.rowP + f.rowQ * x, best, face, unsure);
    }
    rowFace_[static_cast<std::size_t>(x)] = face;
    rowUnsure_[static_cast<std::size_t>(x)] = unsure;
  }
}
int SpaceShader::OwnConditions(const RowFace& f, double side, AffineCondition* out) {
  out[0] = AffineCondition{side * f.rowP - 2 * f.rowGrazing, side * f.rowQ};
  if (!(side * f.inverseReach > 0)) return 1;
  out[1] = AffineCondition{0.5 * kNearestInverseT - f.rowP * f.inverseReach, -f.rowQ * f.inverseReach};
  return 2;
}

void SpaceShader::MarkClearOver(RowFace& f, int32_t a, int32_t b) {
  const double side = f.rowP + f.rowQ * a >= 0 ? 1.0 : -1.0;
  AffineCondition own[2];
  const int n = OwnConditions(f, side, own);
  bool clear = f.sure && (f.rowSide == 0 || f.rowSide == side);
  for (int k = 0; k < n && clear; ++k) clear = own[k].HoldsAt(a) && own[k].HoldsAt(b);
  f.rowClear = clear && (f.rowSide == 0 || f.rowClear);
  f.rowSide = side;
}

void SpaceShader::SplitStretch(int32_t a, int32_t b) {
  for (const int i : active_) {
    if (!faces_[static_cast<std::size_t>(i)].sure) {
      DecidePixelsOfActive(a, b);
      pieces_.push_back(Piece{a, b, kPixelByPixel});
      return;
    }
  }
  // Up to three conditions per face.
  conditions_.resize(3 * active_.size());
  AffineCondition* conditions = conditions_.data();
  pending_.clear();
  pending_.push_back(Piece{a, b, kPixelByPixel});
  while (!pending_.empty()) {
    const Piece piece = pending_.back();
    pending_.pop_back();
    const int32_t r = piece.from + (piece.to - piece.from) / 2;
    // Each face's side of the eye at the middle pixel, and the nearest face in front there.
    int winner = kNoFace;
    double best = 0;
    for (const int i : active_) {
      const RowFace& f = faces_[static_cast<std::size_t>(i)];
      const double inverseT = (f.rowP + f.rowQ * r) * f.inverseReach;
      if (inverseT > best) {
        best = inverseT;
        winner = i;
      }
    }
    // With these sides kept, every condition is affine in x: n . V clear of grazing, a face in front not nearly
    // through the eye, and every other face in front clearly farther than the winner (the margins doubled, so that
    // the pixels between the ends keep the quick pass's own margins with room for rounding).
    int n = 0;
    const RowFace* w = winner >= 0 ? &faces_[static_cast<std::size_t>(winner)] : nullptr;
    for (const int i : active_) {
      const RowFace& f = faces_[static_cast<std::size_t>(i)];
      double side = f.rowSide;
      if (!f.rowClear) {
        side = f.rowP + f.rowQ * r >= 0 ? 1.0 : -1.0;
        n += OwnConditions(f, side, conditions + n);
      }
      if (!(side * f.inverseReach > 0)) continue;
      const double p = f.rowP * f.inverseReach, q = f.rowQ * f.inverseReach;
      if (i != winner && w != nullptr) {
        const double keep = 1 - 2 * kSureMargin;
        conditions[n++] = AffineCondition{keep * w->rowP * w->inverseReach - p, keep * w->rowQ * w->inverseReach - q};
      }
    }
    // The pixels about r where every condition holds: one that fails at an end of the piece holds up to where it
    // turns zero (a pixel to spare, and checked there); one that holds at r and at both ends holds between.
    int32_t lo = piece.from, hi = piece.to;
    bool holds = true;
    for (int k = 0; k < n && holds; ++k) {
      const AffineCondition& c = conditions[k];
      holds = c.HoldsAt(r);
      if (!holds) break;
      // Where the condition turns zero, kept between the end and r (so that it converts to a pixel safely).
      const auto zeroBetween = [&c](int32_t end, int32_t middle) {
        const double zero = -c.g0 / c.g1;
        const double low = std::min(end, middle), high = std::max(end, middle);
        return std::isnan(zero) ? static_cast<double>(middle) : std::clamp(zero, low, high);
      };
      if (!c.HoldsAt(lo)) {
        lo = c.g1 > 0 ? std::min(static_cast<int32_t>(std::floor(zeroBetween(lo, r))) + 2, r) : r;
        if (!c.HoldsAt(lo)) lo = r;
      }
      if (!c.HoldsAt(hi)) {
        hi = c.g1 < 0 ? std::max(static_cast<int32_t>(std::ceil(zeroBetween(hi, r))) - 2, r) : r;
        if (!c.HoldsAt(hi)) hi = r;
      }
    }
    if (!holds) {
      if (piece.to - piece.from + 1 <= kShortestSplit) {
        DecidePixelsOfActive(piece.from, piece.to);
        pieces_.push_back(piece);
      } else {
        pending_.push_back(Piece{piece.from, r, kPixelByPixel});
        pending_.push_back(Piece{r + 1, piece.to, kPixelByPixel});
      }
      continue;
    }
    pieces_.push_back(Piece{lo, hi, winner});
    if (piece.from < lo) pending_.push_back(Piece{piece.from, lo - 1, kPixelByPixel});
    if (hi < piece.to) pending_.push_back(Piece{hi + 1, piece.to, kPixelByPixel});
  }
}

template <typename ColourOf>
void SpaceShader::PaintFaceRow(int y, int32_t from, int32_t to, uint32_t* row, uint32_t emptyArgb,
                               const ColourOf& colourOf) {
  events_.clear();
  active_.clear();
  pieces_.clear();
  ForEachFaceSpan(y, from, to, [this](int i, int32_t a, int32_t b) {
    MarkClearOver(faces_[static_cast<std::size_t>(i)], a, b);
    events_.emplace_back(a, i, true);
    events_.emplace_back(b + 1, i, false);
  });
  std::sort(events_.begin(), events_.end());
  // The sweep: between two ends the faces covering the row stay the same.
  int32_t x = from;
  for (std::size_t e = 0; e <= events_.size();) {
    const int32_t next = e < events_.size() ? events_[e].X() : to + 1;
    if (next > x) {
      if (active_.empty()) pieces_.push_back(Piece{x, next - 1, kNoFace});
      else SplitStretch(x, next - 1);
      x = next;
    }
    if (e == events_.size()) break;
    for (; e < events_.size() && events_[e].X() == next; ++e) {
      const int face = events_[e].Face();
      const auto at = std::lower_bound(active_.begin(), active_.end(), face);
      if (events_[e].Entering()) active_.insert(at, face);
      else if (at != active_.end() && *at == face) active_.erase(at);
    }
  }
  std::sort(pieces_.begin(), pieces_.end(), [](const Piece& l, const Piece& r) { return l.from < r.from; });
  // Neighbouring pieces of one face are filled as one run.
  for (std::size_t k = 0; k < pieces_.size();) {
    Piece run = pieces_[k++];
    if (run.face != kPixelByPixel) {
      while (k < pieces_.size() && pieces_[k].face == run.face && pieces_[k].from == run.to + 1) run.to = pieces_[k++].to;
    }
    if (run.face == kNoFace) {
      std::fill(row + run.from, row + run.to + 1, emptyArgb);
    } else if (run.face >= 0) {
      FillFaceRun(faces_[static_cast<std::size_t>(run.face)], run.from, run.to, y, row, colourOf);
    } else {
      for (int32_t at = run.from; at <= run.to; ++at) row[at] = colourOf(ShadeInStretch(at, y));
    }
  }
}

// The exact ray of pixel (x, y), with no hit yet: false when it is too short to shade. The picture plane's point
// of a pixel is affine in the pixel's coordinates.
bool SpaceShader::CastExactly(int x, int y) {
  x_ = x;
  y_ = y;
  hit_ = ShadedPixel{background_, 100};
  nearest_ = INFINITE_DISTANCE;
  V_ = origin_ + stepX_ * static_cast<Real>(x) + stepY_ * static_cast<Real>(y) - eye_;
  const Real length = std::sqrt(Dot3(V_, V_));
  if (!(length >= EPS_ZERO)) return false;
  k_ = lights_.diffuse / length;
  return true;
}

// The face's hit on the exact ray of the pixel being shaded (Meet keeps it when it is the nearest).
void SpaceShader::MeetFace(const RowFace& f) {
  const Real nV = Dot3(f.normal, V_);
  if (!(std::fabs(nV) >= EPS_ZERO)) return;
  Meet(f.reach / nV, f.colour, lights_.ambient + k_ * std::fabs(nV) / f.length);
}

// Pixel (x, y) of the row being painted in the exact arithmetic alone: the faces of its band that reach it, in
// face order, then the round surfaces.
ShadedPixel SpaceShader::ShadeExactly(int x, int y) {
  if (!CastExactly(x, y)) return hit_;
  if (!bands_.empty()) {
    for (const int i : bands_[static_cast<std::size_t>(y / kBandRows)]) {
      RowFace& f = faces_[static_cast<std::size_t>(i)];
      if (x < f.box.left || x >= f.box.right || y < f.box.top || y >= f.box.bottom) continue;
      if (!PointInIntPolygon(x, y, f.vertices, f.count)) continue;
      MeetFace(f);
    }
  }
  MeetRoundSurfaces();
  return hit_;
}

// Pixel (x, y) once the quick pass has found its nearest face for sure (or none): the round surfaces of the row
// and a brightness within a hair of a whole number are worked out exactly.
ShadedPixel SpaceShader::ShadeAfterQuickPass(int x, int y) {
  const std::size_t at = static_cast<std::size_t>(x);
  const int i = rowFace_[at];
  if (!rowSurfaces_.empty()) {
    if (!CastExactly(x, y)) return hit_;
    if (i >= 0) MeetFace(faces_[static_cast<std::size_t>(i)]);
    MeetRoundSurfaces();
    return hit_;
  }
  if (i < 0) return ShadedPixel{background_, 100};
  const RowFace& f = faces_[static_cast<std::size_t>(i)];
  const int brightness = QuickBrightness(f, x);
  if (brightness >= 0) return ShadedPixel{f.colour, static_cast<int16_t>(brightness)};
  if (!CastExactly(x, y)) return hit_;
  MeetFace(f);
  return hit_;
}

int SpaceShader::QuickBrightness(const RowFace& f, int32_t x) const {
  const double vx = rowOrigin_[0] + rowStep_[0] * x, vy = rowOrigin_[1] + rowStep_[1] * x,
               vz = rowOrigin_[2] + rowStep_[2] * x;
  const double nV = f.normalD.x * vx + f.normalD.y * vy + f.normalD.z * vz;
  const double length = std::sqrt(vx * vx + vy * vy + vz * vz);
  const double lifted = ambientD_ + f.diffusePerLength * std::fabs(nV) / length + static_cast<double>(kRoundingSlack);
  if (!(lifted >= 0 && lifted < kBrightnessLevels)) return -1;
  const int whole = static_cast<int>(lifted);
  return lifted - whole > kBrightnessMargin && whole + 1 - lifted > kBrightnessMargin ? whole : -1;
}

template <typename ColourOf>
void SpaceShader::FillFaceRun(const RowFace& f, int32_t from, int32_t to, int y, uint32_t* row,
                              const ColourOf& colourOf) {
  // With n . V = p + q x and |V|^2 = A + 2 B x + C x^2, the square of |n . V| / |V| turns only where
  // (q A - p B) + (q B - p C) x is zero (n . V keeps its sign on a face): the run is cut there, a pixel to spare.
  const D3 origin{rowOrigin_[0], rowOrigin_[1], rowOrigin_[2]};
  const D3 step{rowStep_[0], rowStep_[1], rowStep_[2]};
  const double p = Dot(f.normalD, origin), q = Dot(f.normalD, step);
  const double A = Dot(origin, origin), B = Dot(origin, step), C = Dot(step, step);
  const double slope = q * B - p * C;
  const double turn = slope != 0 ? (p * B - q * A) / slope : -1;
  const auto pixel = [&](int32_t x, int brightness) {
    if (brightness >= 0) {
      row[x] = colourOf(ShadedPixel{f.colour, static_cast<int16_t>(brightness)});
    } else {
      row[x] = colourOf(CastExactly(x, y) ? (MeetFace(f), hit_) : hit_);
    }
  };
  // The pixels between the end pixels a and b (painted, of brightness atA and atB or -1) of a monotonic stretch:
  // one brightness at both ends is the brightness of every pixel between; otherwise the stretch is halved.
  const auto between = [&](auto& self, int32_t a, int32_t b, int atA, int atB) -> void {
    if (b - a < 2) return;
    if (atA >= 0 && atA == atB) {
      std::fill(row + a + 1, row + b, colourOf(ShadedPixel{f.colour, static_cast<int16_t>(atA)}));
      return;
    }
    const int32_t m = a + (b - a) / 2;
    const int atM = QuickBrightness(f, m);
    pixel(m, atM);
    self(self, a, m, atA, atM);
    self(self, m, b, atM, atB);
  };
  const auto monotonic = [&](int32_t a, int32_t b) {
    if (a > b) return;
    const int atA = QuickBrightness(f, a);
    pixel(a, atA);
    if (b == a) return;
    const int atB = QuickBrightness(f, b);
    pixel(b, atB);
    between(between, a, b, atA, atB);
  };
  if (std::isfinite(turn) && turn > from - 2 && turn < to + 2) {
    const auto middle = static_cast<int32_t>(std::floor(turn));
    monotonic(from, std::min(to, middle - 1));
    for (int32_t x = std::max(from, middle); x <= std::min(to, middle + 1); ++x) pixel(x, QuickBrightness(f, x));
    monotonic(std::max(from, middle + 2), to);
  } else {
    monotonic(from, to);
  }
}

void SpaceShader::Paint(Bitmap& picture, bool monochrome) {
  PaintRows(picture, {0, 0, picture.Width(), picture.Height()}, monochrome);
}

void SpaceShader::PaintArea(Bitmap& picture, const DeviceRect& area) { PaintRows(picture, area, false); }

void SpaceShader::PrepareFacesOnce(int height) {
  if (facesPrepared_ == height) return;
  PrepareFaces();
  BucketFaces(height);
  facesPrepared_ = height;
}

DeviceRect SpaceShader::CoveredArea(int width, int height) {
  PrepareFacesOnce(height);
  const DeviceRect picture{0, 0, std::max(width, 0), std::max(height, 0)};
  DeviceRect covered;
  for (const RowFace& f : faces_) covered = RectUnion(covered, {f.box.left, f.box.top, f.box.right, f.box.bottom});
  for (const Prepared& p : surfaces_) {
    if (p.box.everywhere) return picture;
    // A surface's box holds its right and bottom edges.
    covered = RectUnion(covered, {p.box.left, p.box.top, SaturatedInt(int64_t{p.box.right} + 1),
                                  SaturatedInt(int64_t{p.box.bottom} + 1)});
  }
  return RectInPicture(covered, picture.right, picture.bottom);
}

ColorRef SpaceShader::EmptyColour() const { return ShadedColour(ShadedPixel{background_, 100}); }

void SpaceShader::PaintRows(Bitmap& picture, const DeviceRect& area, bool monochrome) {
  PrepareFacesOnce(picture.Height());
  const DeviceRect rows = RectInPicture(area, picture.Width(), picture.Height());
  if (IsEmptyRect(rows)) return;
  // The pixels that some face may cover.
  int32_t faceLeft = 0, faceTop = 0, faceRight = -1, faceBottom = -1;
  bool anyFace = false;
  for (const RowFace& f : faces_) {
    const FaceBox& box = f.box;
    faceLeft = anyFace ? std::min(faceLeft, box.left) : box.left;
    faceTop = anyFace ? std::min(faceTop, box.top) : box.top;
    faceRight = anyFace ? std::max(faceRight, box.right - 1) : box.right - 1;
    faceBottom = anyFace ? std::max(faceBottom, box.bottom - 1) : box.bottom - 1;
    anyFace = true;
  }
  // The colours (or dither levels) of the picture, made as they are first needed.
  std::vector<ColorRef> colours(kPaletteColorCount * kBrightnessLevels, 0);
  std::vector<bool> made(colours.size(), false);
  const auto shadeOf = [&](const ShadedPixel& p) -> ColorRef {
    return monochrome ? static_cast<ColorRef>(DitherLevel(p)) : ShadedColour(p);
  };
  const auto colourOf = [&](const ShadedPixel& p, int x, int y) {
    ColorRef c = 0;
    if (p.colour < 0 || p.colour >= kPaletteColorCount || p.brightness < 0 || p.brightness >= kBrightnessLevels) {
      c = shadeOf(p);
    } else {
      const std::size_t at = static_cast<std::size_t>(p.colour * kBrightnessLevels + p.brightness);
      if (!made[at]) {
        colours[at] = shadeOf(p);
        made[at] = true;
      }
      c = colours[at];
    }
    return monochrome ? DitherPixel(static_cast<int>(c), x, y) : c;
  };
  const ShadedPixel empty{background_, 100};
  // The screen's colours of the picture (0: not made yet; a made one has its top byte set).
  std::vector<uint32_t> argbs(colours.size(), 0);
  const uint32_t emptyArgb = ArgbFromColor(ShadedColour(empty));
  // On screen a pixel's colour does not depend on where it is: each is worked out once.
  const auto screenColour = [&](const ShadedPixel& pixel) {
    if (pixel.colour >= 0 && pixel.colour < kPaletteColorCount && pixel.brightness >= 0 &&
        pixel.brightness < kBrightnessLevels) {
      uint32_t& argb = argbs[static_cast<std::size_t>(pixel.colour * kBrightnessLevels + pixel.brightness)];
      if (argb == 0) argb = ArgbFromColor(ShadedColour(pixel));
      return argb;
    }
    return ArgbFromColor(ShadedColour(pixel));
  };
  const int width = picture.Width();
  const std::size_t columns = static_cast<std::size_t>(std::max(width, 0));
  rowInverseT_.assign(columns, 0);
  rowFace_.assign(columns, -1);
  rowUnsure_.assign(columns, 0);
  ambientD_ = static_cast<double>(lights_.ambient);
  diffuseD_ = static_cast<double>(lights_.diffuse);
  const D3 origin = ToD3(origin_ - eye_);
  const D3 stepX = ToD3(stepX_);
  const D3 stepY = ToD3(stepY_);
  rowStep_[0] = stepX.x;
  rowStep_[1] = stepX.y;
  rowStep_[2] = stepX.z;
  const int32_t left = rows.left, right = rows.right - 1;
  for (int y = rows.top; y < rows.bottom; ++y) {
    CollectRow(y);
    // The stretch of the row that a face or a surface may reach; the rest is the background.
    int32_t from = width, to = -1;
    if (anyFace && y >= faceTop && y <= faceBottom) {
      from = faceLeft;
      to = faceRight;
    }
    for (const Prepared* p : rowSurfaces_) {
      from = p->box.everywhere ? 0 : std::min(from, p->box.left);
      to = p->box.everywhere ? width - 1 : std::max(to, p->box.right);
      if (p->box.everywhere) break;
    }
    from = std::max(from, left);
    to = std::min(to, right);
    // The rays of the stretch in doubles: |V| is convex in x, longest at an end of the stretch and shortest at an
    // end or where it turns.
    const D3 rowOrigin = origin + stepY * static_cast<double>(y);
    rowOrigin_[0] = rowOrigin.x;
    rowOrigin_[1] = rowOrigin.y;
    rowOrigin_[2] = rowOrigin.z;
    const auto lengthAt = [&](double x) { const D3 V = rowOrigin + stepX * x; return std::sqrt(Dot(V, V)); };
    uint32_t* row = picture.Data() + static_cast<std::size_t>(y) * columns;
    if (from > to) {
      for (int x = left; x <= right; ++x) row[x] = monochrome ? ArgbFromColor(colourOf(empty, x, y)) : emptyArgb;
      continue;
    }
    rowLongest_ = std::max(lengthAt(from), lengthAt(to));
    const double stepLength2 = Dot(stepX, stepX);
    const double nearest = stepLength2 > 0 ? -Dot(rowOrigin, stepX) / stepLength2 : from;
    const double shortest = std::min({lengthAt(from), lengthAt(to),
                                      lengthAt(std::isfinite(nearest) ? std::clamp<double>(nearest, from, to) : from)});
    rowLong_ = std::isfinite(rowLongest_) && shortest > 2 * kSureLength;
    if (!monochrome && rowSurfaces_.empty() && rowLong_) {
      std::fill(row + left, row + from, emptyArgb);
      std::fill(row + to + 1, row + right + 1, emptyArgb);
      PaintFaceRow(y, from, to, row, emptyArgb, screenColour);
      continue;
    }
    std::fill(rowInverseT_.begin() + from, rowInverseT_.begin() + to + 1, 0.0);
    std::fill(rowFace_.begin() + from, rowFace_.begin() + to + 1, -1);
    std::fill(rowUnsure_.begin() + from, rowUnsure_.begin() + to + 1, uint8_t{0});
    ShadeFacesOfRow(y, from, to);
    if (monochrome) {
      for (int x = left; x <= right; ++x) {
        const bool inside = x >= from && x <= to;
        row[x] = ArgbFromColor(colourOf(inside ? ShadeInStretch(x, y) : empty, x, y));
      }
      continue;
    }
    std::fill(row + left, row + from, emptyArgb);
    std::fill(row + to + 1, row + right + 1, emptyArgb);
    for (int32_t x = from; x <= to; ++x) row[x] = screenColour(ShadeInStretch(x, y));
  }
}

// A pixel of the row's stretch, after the quick pass: decided there for sure, or in the exact arithmetic.
ShadedPixel SpaceShader::ShadeInStretch(int x, int y) {
  const bool sure = rowUnsure_[static_cast<std::size_t>(x)] == 0 && rowLong_;
  return sure ? ShadeAfterQuickPass(x, y) : ShadeExactly(x, y);
}

void PaintShadedPicture(TKestPWin& window, Canvas& canvas) {
  SpaceShader shader(window);
  if (!shader.HasSomethingToShade()) return;
  const View& view = window.GetView();
  const PenOutput& output = window.GetPenOutput();
  const bool printing = output.printing || window.Printing();
  if (printing && (!output.colorPrinter || !canvas.Caps().color)) {
    // Dithered black and white: no colour is the same everywhere.
    canvas.PlayOnDevice([&](DeviceContext& dc) {
      Bitmap picture(view.PictureWidth(), view.PictureHeight());
      shader.Paint(picture, true);
      dc.DrawBitmap(0, 0, DeviceSize{picture.Width(), picture.Height()}, picture, 0, 0);
    });
    return;
  }
  const DeviceRect covered = shader.CoveredArea(view.PictureWidth(), view.PictureHeight());
  canvas.PutPicture(covered, shader.EmptyColour(),
                    [&](Bitmap& picture, const DeviceRect& part) { shader.PaintArea(picture, part); });
}
