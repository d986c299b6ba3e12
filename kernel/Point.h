/*
 * Componentwise arithmetic on plain value records, so that geometric formulas can be written in
 * vector form. Scaling works with the factor on either side. The operators return new values and
 * leave their operands unchanged.
 */
#pragma once
// Plane and space points (or vectors) of extended reals; both default to the origin.
#include "base/Real.h"

// Brace initialisation such as {a.x + b.x, a.y + b.y} relies on the member order.
struct Point2 {
  Real x = 0;
  Real y = 0;
};

struct Point3 {
  Real x = 0;
  Real y = 0;
  Real z = 0;
};

inline Point2 operator+(const Point2& a, const Point2& b) { return {a.x + b.x, a.y + b.y}; }
inline Point2 operator-(const Point2& a, const Point2& b) { return {a.x - b.x, a.y - b.y}; }
inline Point2 operator*(const Point2& a, Real s) { return {a.x * s, a.y * s}; }
inline Point2 operator*(Real s, const Point2& a) { return {a.x * s, a.y * s}; }
// Exact comparison without tolerance: points differing only by rounding are unequal.
inline bool operator==(const Point2& a, const Point2& b) { return a.x == b.x && a.y == b.y; }

inline Point3 operator+(const Point3& a, const Point3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Point3 operator-(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Point3 operator*(const Point3& a, Real s) { return {a.x * s, a.y * s, a.z * s}; }
inline Point3 operator*(Real s, const Point3& a) { return {a.x * s, a.y * s, a.z * s}; }
inline bool operator==(const Point3& a, const Point3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
