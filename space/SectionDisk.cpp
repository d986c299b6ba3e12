#include "space/SectionDisk.h"

#include <cmath>

#include "kernel/Constants.h"

DiskPart KeptPartOfDisk(const Point3& u1, const Point3& u2, Real turn) {
  DiskPart part;
  const Real radius = std::sqrt(u1.x * u1.x + u1.y * u1.y + u1.z * u1.z);
  if (!(std::fabs(turn) < 1) || !(radius > 0)) return part;
  // The arc's middle lies half the drawn angle from the rim point; its ends, and with them the chord, lie at
  // radius cos(half the angle) along that direction.
  const Real half = PI * turn;
  part.whole = false;
  part.middle = (u1 * std::cos(half) + u2 * std::sin(half)) * (1 / radius);
  part.chord = radius * std::cos(half);
  return part;
}
