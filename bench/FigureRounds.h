#pragma once
// The figure the replay, animation and drag benchmarks rebuild: rounds of 7 steps (a free point, a triangle from
// three sides, a circle, a segment, points on the segment and the circle, a ray) that make 6 points each.
#include <cmath>
#include <cstdio>

#include "figure/BaseFigure.h"
#include "figure/StepCodes.h"

inline ConstructionStep MakeBenchStep(StepCode code, short a0 = -1, short a1 = -1, short a2 = -1,
                                      const char* text = "") {
  ConstructionStep step;
  NewConstructionStep(step, code, a0, a1, a2, 0, 0, 0);
  SetStepTextPiece(step, 0, text);
  return step;
}

// Where each round's first point gets its position.
enum class RoundPoint {
  StepReals,     // a free point whose step carries the coordinates (the benchmarks' own figure classes)
  NextSlot,      // a free point whose coordinates wait in the next point slot (the plane windows' free point)
  FollowsHash,   // a point at typed coordinates whose x adds the parameter "#"
  Chained,       // the first round's as NextSlot; every later round's a point on the segment of the round before,
                 // so that the whole figure depends on the first point
};

inline constexpr int kStepsPerRound = 7;
inline constexpr int kPointsPerRound = 6;

inline void BuildFigureRounds(BaseFigure& figure, int rounds, RoundPoint how = RoundPoint::StepReals) {
  for (int k = 0; k < rounds; ++k) {
    const short first = static_cast<short>(figure.Points().LastPoint() + 1);
    const Real x = std::cos(Real{0.37} * k) * 10;
    const Real y = std::sin(Real{0.37} * k) * 10;
    if (how == RoundPoint::Chained && k > 0) {
      const short before = static_cast<short>(first - kPointsPerRound);
      const short segmentBefore = static_cast<short>(figure.Objects().segments.Last());
      figure.ExecuteNewStep(MakeBenchStep(STEP_POINT_ON_SEGMENT, before, static_cast<short>(before + 2),
                                          segmentBefore, "0.25"));
    } else if (how == RoundPoint::FollowsHash) {
      char xText[48];
      char yText[48];
      std::snprintf(xText, sizeof xText, "%.6f+#", static_cast<double>(x));
      std::snprintf(yText, sizeof yText, "%.6f", static_cast<double>(y));
      ConstructionStep typed = MakeBenchStep(STEP_POINT_FROM_COORDINATES, -1, -1, -1, xText);
      SetStepTextPiece(typed, 1, yText);
      figure.ExecuteNewStep(typed);
    } else {
      ConstructionStep point = MakeBenchStep(STEP_FREE_POINT);
      point.reals[0] = x;
      point.reals[1] = y;
      if (how != RoundPoint::StepReals) figure.Points().Arrays().plane[first] = Point2{x, y};
      figure.ExecuteNewStep(point);
    }
    ConstructionStep triangle = MakeBenchStep(STEP_TRIANGLE_SSS);
    SetStepTextPiece(triangle, 0, "3");
    SetStepTextPiece(triangle, 1, "4");
    SetStepTextPiece(triangle, 2, "5");
    figure.ExecuteNewStep(triangle);
    const short circle = static_cast<short>(figure.Objects().circles.Last() + 1);
    const short segment = static_cast<short>(figure.Objects().segments.Last() + 1);
    figure.ExecuteNewStep(MakeBenchStep(STEP_CIRCLE_CENTRE_POINT, first, static_cast<short>(first + 1)));
    figure.ExecuteNewStep(MakeBenchStep(STEP_SEGMENTS, first, static_cast<short>(first + 2)));
    figure.ExecuteNewStep(
        MakeBenchStep(STEP_POINT_ON_SEGMENT, first, static_cast<short>(first + 2), segment, "0.25"));
    figure.ExecuteNewStep(
        MakeBenchStep(STEP_POINT_ON_CIRCLE_AT_ANGLE, first, static_cast<short>(first + 1), circle, "30"));
    figure.ExecuteNewStep(MakeBenchStep(STEP_RAYS, static_cast<short>(first + 1), static_cast<short>(first + 3)));
  }
}
