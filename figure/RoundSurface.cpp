/*
 * Fills round surface records from their defining values and restyles them. InitRoundSurface sets
 * the style through ResetRoundSurfaceStyle and leaves the hundreds of idCode at zero, so
 * SetRoundSurfaceHundreds has to come after it.
 */
#include "figure/RoundSurface.h"

void InitRoundSurface(RoundSurface& s, short kind, short p1, short p2, Real r0, Real r1, Real r2, Real r3, short p3,
                      short p4) {
  s.kind = kind;
  const short points[4] = {p1, p2, p3, p4};
  s.pointCount = 0;
  for (int i = 0; i < 4; ++i) {
    s.points[i] = points[i];
    // A negative number marks an unused slot: points 5, 7, -1, -1 give a count of 2.
    if (points[i] >= 0) ++s.pointCount;
  }
  s.idCode = 1;
  if (kind == 6 || kind == 11) s.idCode = 2;
  if (kind == 9 || kind == 12) s.idCode = 3;
  s.r[0] = r0;
  s.r[1] = r1;
  s.r[2] = r2;
  s.r[3] = r3;
  s.exists = 1;
  s.variant = 0;
  ResetRoundSurfaceStyle(s);
  if (kind >= 0 && kind <= 2) s.cutPointCount = 4;
  else if (kind == 3) s.cutPointCount = 3;
  else if (kind == 6 || kind == 11 || kind == 12 || kind == 13) s.cutPointCount = 2;
  else s.cutPointCount = 0;
  s.branchCount = 1;
  s.sampleCount = 151;
}

void ResetRoundSurfaceStyle(RoundSurface& s) {
  s.fillColour = 1;
  SetPenSpec(s.pen, 0, 0, 0);
  s.transparent = 0;
}

// With idCode 302 and v = 5 the result is 2 + 500 = 502. The sum must fit a short, which holds for
// v from 0 to 326 whatever the last two digits are.
void SetRoundSurfaceHundreds(RoundSurface& s, short v) { s.idCode = static_cast<short>(s.idCode % 100 + 100 * v); }

bool IsLowRoundSurfaceKind(const RoundSurface& s) { return s.kind < 4 || s.kind == 6; }
