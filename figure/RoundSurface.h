#pragma once
// A round object of a space figure: the lateral surface of a cylinder, frustum or cone, a sphere, a disk or
// circle, a circle on a sphere, or a section curve. This layer builds and restyles the records; their derived
// data (frame vectors, cut points) are filled by the space window's recomputation.
#include "kernel/PenSpec.h"
#include "kernel/Point.h"

struct RoundSurface {
  short kind = 0;
  short pointCount = 0;  // defining points given (slots >= 0)
  short idCode = 0;      // last used point slot + 100 x surface id
  short points[4] = {-1, -1, -1, -1};
  short fillColour = 1;
  unsigned char transparent = 0;
  PenSpec pen;
  Real r[4] = {0, 0, 0, 0};
  Point3 u[3];  // frame vectors, recomputed from the defining points
  unsigned char exists = 0;
  short variant = 0;
  short cutPoints[4] = {0, 0, 0, 0};
  short cutPointCount = 0;
  short branchCount = 1;
  short sampleCount = 151;

  bool operator==(const RoundSurface&) const = default;
};

// Kind, the points (p1, p2, p3, p4 in slots 0..3) and their count, the identity value (1; 2 for kinds 6 and
// 11; 3 for kinds 9 and 12), the four reals, exists 1, variant 0, the new style, the cut point count (4 for
// kinds 0..2, 3 for kind 3, 2 for kinds 6, 11, 12, 13, else 0), one branch and 151 samples. The frame vectors
// and cut points are left as they are.
void InitRoundSurface(RoundSurface& s, short kind, short p1, short p2, Real r0, Real r1, Real r2, Real r3, short p3,
                      short p4);
// Fill colour 1, pen (0, 0, 0), not transparent.
void ResetRoundSurfaceStyle(RoundSurface& s);
// The identity value keeps its last two digits and takes v as its hundreds (the surface id).
void SetRoundSurfaceHundreds(RoundSurface& s, short v);
// Kinds below 4 and kind 6: the surfaces that the depth pass fills.
bool IsLowRoundSurfaceKind(const RoundSurface& s);
