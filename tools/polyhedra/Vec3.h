#pragma once
// Space vectors of extended reals for the polyhedra generator.
#include <cmath>

namespace polygen {

using Real = long double;

struct Vec3 {
  Real x = 0;
  Real y = 0;
  Real z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(Vec3 a, Real s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator*(Real s, Vec3 a) { return a * s; }
inline Real Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline Real Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Unit(Vec3 a) { return a * (1 / Length(a)); }
inline Real Distance(Vec3 a, Vec3 b) { return Length(a - b); }

// A 3x3 matrix acting on column vectors; rows m[0..2].
struct Mat3 {
  Vec3 r0{1, 0, 0};
  Vec3 r1{0, 1, 0};
  Vec3 r2{0, 0, 1};
};

inline Vec3 operator*(const Mat3& m, Vec3 v) { return {Dot(m.r0, v), Dot(m.r1, v), Dot(m.r2, v)}; }

inline Mat3 operator*(const Mat3& a, const Mat3& b) {
  const Vec3 c0{b.r0.x, b.r1.x, b.r2.x};
  const Vec3 c1{b.r0.y, b.r1.y, b.r2.y};
  const Vec3 c2{b.r0.z, b.r1.z, b.r2.z};
  return {{Dot(a.r0, c0), Dot(a.r0, c1), Dot(a.r0, c2)},
          {Dot(a.r1, c0), Dot(a.r1, c1), Dot(a.r1, c2)},
          {Dot(a.r2, c0), Dot(a.r2, c1), Dot(a.r2, c2)}};
}

// Rotation by angle about the unit axis (right-hand rule).
inline Mat3 Rotation(Vec3 axis, Real angle) {
  const Real c = std::cos(angle);
  const Real s = std::sin(angle);
  const Real t = 1 - c;
  const Vec3 a = axis;
  return {{t * a.x * a.x + c, t * a.x * a.y - s * a.z, t * a.x * a.z + s * a.y},
          {t * a.x * a.y + s * a.z, t * a.y * a.y + c, t * a.y * a.z - s * a.x},
          {t * a.x * a.z - s * a.y, t * a.y * a.z + s * a.x, t * a.z * a.z + c}};
}

// A rotation that takes the unit vector from onto the unit vector to.
inline Mat3 RotationTaking(Vec3 from, Vec3 to) {
  const Vec3 axis = Cross(from, to);
  const Real s = Length(axis);
  const Real c = Dot(from, to);
  if (s < 1e-15L) {
    if (c > 0) return Mat3{};
    // Half turn about any axis perpendicular to from.
    Vec3 other = std::fabs(from.x) < 0.9L ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    return Rotation(Unit(Cross(from, other)), std::acos(-1.0L));
  }
  return Rotation(axis * (1 / s), std::atan2(s, c));
}

inline const Real kPi = std::acos(-1.0L);
inline const Real kPhi = (1 + std::sqrt(5.0L)) / 2;

}  // namespace polygen
