// The guessing exercise's examples over many seeds and every kind: the hidden map is a transformation of the
// example's kind that sends red vertex i to blue vertex i, and the hint names its element (the centre is fixed by
// the map, the axis holds the midpoints). Written with complex numbers here, apart from the code under test.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <string>

#include "special/guessing/GuessExample.h"
#include "special/guessing/GuessHint.h"

namespace {

using Complex = std::complex<long double>;

Complex Z(Point2 p) { return {p.x, p.y}; }

constexpr long double kTight = 1e-12L;

bool Near(Complex a, Complex b) { return std::abs(a - b) < kTight; }

struct Map {
  bool opposite = false;  // z -> ratio conj(z) + shift, else z -> ratio z + shift
  Complex ratio;
  Complex shift;
  Complex operator()(Complex z) const { return (opposite ? ratio * std::conj(z) : ratio * z) + shift; }
};

// The similarity of the given sense that takes red 0 and 1 to blue 0 and 1.
Map Similarity(const GuessExample& e, bool opposite) {
  const Complex a0 = Z(e.red[0]), a1 = Z(e.red[1]), b0 = Z(e.blue[0]), b1 = Z(e.blue[1]);
  Map m;
  m.opposite = opposite;
  m.ratio = opposite ? (b1 - b0) / std::conj(a1 - a0) : (b1 - b0) / (a1 - a0);
  m.shift = b0 - (opposite ? m.ratio * std::conj(a0) : m.ratio * a0);
  return m;
}

GuessKinds Only(int kind) {
  GuessKinds kinds{};
  kinds[static_cast<std::size_t>(kind)] = true;
  return kinds;
}

}  // namespace

TEST(GuessExamples, TheHiddenMapOfEveryKindSendsRedToBlueInOrder) {
  const Point2 centre{0.5L, -1};
  const Real halfWidth = 6, halfHeight = 4;
  for (int kind = 0; kind < GUESS_KIND_COUNT; ++kind) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE("kind " + std::to_string(kind) + ", seed " + std::to_string(seed));
      std::mt19937 random(seed);
      const GuessExample e = MakeGuessExample(centre, halfWidth, halfHeight, Only(kind), [&random] {
        return static_cast<int32_t>(random() & 0x7FFFFFFF);
      });
      ASSERT_EQ(e.kind, kind);
      const bool opposite = kind == GUESS_REFLECTION || kind == GUESS_GLIDE_REFLECTION;
      const Map map = Similarity(e, opposite);
      // The map of the pair (0, 1) takes vertex 2 too: the blue triangle is an image of the red one, in order.
      ASSERT_TRUE(Near(map(Z(e.red[2])), Z(e.blue[2])));
      const Real turn = e.turnDegrees * 3.14159265358979323846L / 180;
      switch (kind) {
        case GUESS_TRANSLATION:
          EXPECT_TRUE(Near(map.ratio, 1));
          break;
        case GUESS_REFLECTION:
          EXPECT_TRUE(Near(std::abs(map.ratio), 1));
          // A reflection is its own inverse.
          EXPECT_TRUE(Near(map(map(Z(e.red[0]))), Z(e.red[0])));
          break;
        case GUESS_ROTATION:
          EXPECT_TRUE(Near(map.ratio, std::polar(1.0L, turn)));
          EXPECT_GE(e.turnDegrees, 30);
          EXPECT_LT(e.turnDegrees, 150);
          break;
        case GUESS_GLIDE_REFLECTION:
          EXPECT_TRUE(Near(std::abs(map.ratio), 1));
          break;
        case GUESS_DILATION:
          EXPECT_TRUE(Near(map.ratio, e.scale));
          break;
        case GUESS_SPIRAL_SIMILARITY:
          EXPECT_TRUE(Near(map.ratio, std::polar(static_cast<long double>(e.scale), turn)));
          break;
      }
      if (kind == GUESS_DILATION || kind == GUESS_SPIRAL_SIMILARITY) {
        // A ratio of the table, never 1: the blue triangle is the smaller.
        EXPECT_NE(std::find(kGuessScales.begin(), kGuessScales.end(), e.scale), kGuessScales.end());
        EXPECT_LT(e.scale, 1);
      } else {
        EXPECT_EQ(e.scale, 1);
      }
      // Both triangles lie in the view.
      for (const auto* triangle : {&e.red, &e.blue}) {
        for (const Point2& p : *triangle) {
          EXPECT_LT(std::fabs(p.x - centre.x), halfWidth);
          EXPECT_LT(std::fabs(p.y - centre.y), halfHeight);
        }
      }

      // The hint names the map's element.
      const std::array<Point2, 6> P{e.red[0], e.red[1], e.red[2], e.blue[0], e.blue[1], e.blue[2]};
      const WorldRect view{centre.x - halfWidth, centre.x + halfWidth, centre.y - halfHeight, centre.y + halfHeight};
      const GuessHint hint = HintOfExample(kind, P, view);
      switch (kind) {
        case GUESS_TRANSLATION:
          ASSERT_EQ(hint.shape, GuessHint::kArrow);
          EXPECT_TRUE(Near(Z(hint.to) - Z(hint.from), map.shift));
          break;
        case GUESS_REFLECTION:
          ASSERT_EQ(hint.shape, GuessHint::kAxis);
          // Points of the axis stay where they are.
          EXPECT_TRUE(Near(map(Z(hint.from)), Z(hint.from)));
          EXPECT_TRUE(Near(map(Z(hint.to)), Z(hint.to)));
          break;
        case GUESS_GLIDE_REFLECTION: {
          ASSERT_EQ(hint.shape, GuessHint::kArrow);
          // The glide vector: the map moves every point of the axis along it by the arrow.
          EXPECT_TRUE(Near(map(Z(hint.from)), Z(hint.to)));
          const Point2 head = hint.to;
          EXPECT_TRUE(head.x >= view.xmin && head.x <= view.xmax && head.y >= view.ymin && head.y <= view.ymax);
          break;
        }
        default:
          ASSERT_EQ(hint.shape, GuessHint::kCentre);
          EXPECT_TRUE(std::abs(map(Z(hint.centre)) - Z(hint.centre)) < 1e-9L);
          break;
      }
    }
  }
}

TEST(GuessExamples, OnlyAllowedKindsAreDrawn) {
  std::mt19937 random(7);
  const GuessKinds kinds{false, true, false, true, false, false};
  for (int n = 0; n < 100; ++n) {
    const GuessExample e = MakeGuessExample({0, 0}, 5, 5, kinds, [&random] {
      return static_cast<int32_t>(random() & 0x7FFFFFFF);
    });
    EXPECT_TRUE(e.kind == GUESS_REFLECTION || e.kind == GUESS_GLIDE_REFLECTION) << e.kind;
  }
}

// A glide whose axis never crosses the view gets no arrow, and the search for one ends.
TEST(GuessExamples, TheGlideHintEndsWhenItsArrowNeverEntersTheView) {
  const std::array<Point2, 6> P{Point2{0, 1}, Point2{1, 1}, Point2{2, 3}, Point2{4, -1}, Point2{5, -1},
                                Point2{6, -3}};
  const GuessHint far = HintOfExample(GUESS_GLIDE_REFLECTION, P, WorldRect{100, 110, 100, 110});
  EXPECT_EQ(far.shape, GuessHint::kNothing);
  // Where the axis does cross the view, the arrow's head is moved into it.
  const GuessHint near = HintOfExample(GUESS_GLIDE_REFLECTION, P, WorldRect{-20, -10, -1, 1});
  ASSERT_EQ(near.shape, GuessHint::kArrow);
  EXPECT_GE(near.to.x, -20);
  EXPECT_LE(near.to.x, -10);
}

TEST(GuessExamples, SuccessNeedsTheBlueVerticesInOrder) {
  const Point2 places[6] = {{0, 0}, {1, 0}, {0, 1}, {5, 5}, {6, 5}, {5, 6}};
  const auto place = [&places](int p) { return p < 6 ? places[p] : Point2{5, 5}; };
  EXPECT_TRUE(GuessSucceeded({3, 4, 5}, place, 1e-9L));
  EXPECT_FALSE(GuessSucceeded({4, 3, 5}, place, 1e-9L));
  EXPECT_FALSE(GuessSucceeded({3, 4, -1}, place, 1e-9L));
  // A new point at the blue vertex's very place counts as that vertex (images not merged with old points).
  EXPECT_TRUE(GuessSucceeded({6, 4, 5}, place, 1e-9L));
}
