/*
 * Writes points as bracketed coordinate lists through one helper that leaves the stream's format
 * as it found it.
 */
#include "tests/support/PointPrinting.h"

#include <initializer_list>
#include <limits>
#include <ostream>

namespace {

void PrintCoordinates(std::ostream& out, std::initializer_list<Real> coordinates) {
  const auto flags = out.flags();
  const auto precision = out.precision(std::numeric_limits<Real>::max_digits10);
  // With neither fixed nor scientific set, the precision counts significant digits, which is what
  // max_digits10 gives.
  out.unsetf(std::ios::floatfield);
  out << '(';
  const char* separator = "";
  for (Real c : coordinates) {
    out << separator << c;
    separator = ", ";
  }
  out << ')';
  out.precision(precision);
  out.flags(flags);
}

}  // namespace

void PrintTo(const Point2& p, std::ostream* out) { PrintCoordinates(*out, {p.x, p.y}); }

void PrintTo(const Point3& p, std::ostream* out) { PrintCoordinates(*out, {p.x, p.y, p.z}); }
