#pragma once
// The transformation-guessing exercise's examples: a red triangle and a blue one that a hidden plane
// transformation of one of six kinds makes of it, red vertex i going to blue vertex i. Pure computation, free of
// windows; the random draws come from the caller (the program's generator).
#include <array>
#include <cstdint>
#include <functional>

#include "kernel/Point.h"

enum GuessKind : int {
  GUESS_TRANSLATION = 0,
  GUESS_REFLECTION = 1,
  GUESS_ROTATION = 2,
  GUESS_GLIDE_REFLECTION = 3,
  GUESS_DILATION = 4,
  GUESS_SPIRAL_SIMILARITY = 5,
};
inline constexpr int GUESS_KIND_COUNT = 6;
using GuessKinds = std::array<bool, GUESS_KIND_COUNT>;
// What a new window allows: translations, reflections and rotations.
inline constexpr GuessKinds kDefaultGuessKinds{true, true, true, false, false, false};

// The ratios of the dilations, every one below 1: the blue triangle is always the smaller.
inline constexpr int GUESS_SCALE_COUNT = 9;
extern const std::array<Real, GUESS_SCALE_COUNT> kGuessScales;

struct GuessExample {
  int kind = GUESS_TRANSLATION;
  std::array<Point2, 3> red;
  std::array<Point2, 3> blue;
  Real scale = 1;        // the ratio of a dilation or spiral similarity, else 1
  int turnDegrees = 0;   // the turn of a rotation or spiral similarity
};

// Draws 0 .. 2147483647.
using GuessDraw = std::function<int32_t()>;

// A new example about the view (centre, half sizes): the red triangle upper left, the blue one lower right,
// both inscribed in circles of the same radius (the blue one scaled for the dilations). The kind is drawn until
// it is one of the allowed ones; at least one must be allowed.
GuessExample MakeGuessExample(Point2 centre, Real halfWidth, Real halfHeight, const GuessKinds& allowed,
                              const GuessDraw& draw);

// Whether the images of the red vertices (the points the transformation just applied made or reused for points
// 0, 1, 2; -1 for none) are the blue vertices (points 3, 4, 5) in order: the very points, or points within
// `tolerance` (taxicab) of them. `place` gives a point's position.
bool GuessSucceeded(const std::array<int, 3>& images, const std::function<Point2(int)>& place, Real tolerance);
