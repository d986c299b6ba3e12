// Shaded regions of the PiCTeX back end: a polygon that is monotone along x is filled column by column
// (or along y row by row), with a shading grid whose density follows the darkness of the colour.
#include <cmath>
#include <limits>
#include <vector>

#include "draw/PictexWriter.h"
#include "base/RealText.h"

namespace {

constexpr Real kSameX = 1e-13L;
constexpr Real kMinColumnGap = 0.0001L;

// Darkness rank of the palette colours 2 .. 24 (darker colours get a denser grid).
constexpr int kDarkness[23] = {5, 1, 7, 8, 14, 17, 11, 9, 19, 4, 6, 18, 3, 11, 12, 22, 2, 13, 15, 20, 21, 23, 16};

bool SameX(Real a, Real b) { return std::fabs(a - b) <= kSameX; }

// The y of a chain at x, on its edge from vertex i to vertex i + 1.
Real ChainY(const std::vector<Point2>& chain, std::size_t i, Real x) {
  if (i + 1 >= chain.size() || SameX(chain[i + 1].x, chain[i].x)) return chain[i].y;
  const Point2 a = chain[i];
  const Point2 b = chain[i + 1];
  return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

// The vertices from `start` to the first vertex at the largest x, walking by `step` (+1 or -1).
std::vector<Point2> Chain(const std::vector<Point2>& p, int start, int step, Real maxX) {
  const int n = static_cast<int>(p.size());
  std::vector<Point2> chain;
  int i = start;
  for (int k = 0; k < n; ++k) {
    chain.push_back(p[i]);
    if (SameX(p[i].x, maxX)) break;
    i = (i + step + n) % n;
  }
  return chain;
}

class ShadeText {
 public:
  explicit ShadeText(bool columns) : command_(columns ? "\\vshade" : "\\hshade") { text_ = command_; }

  // False when the column is upside down or too close to the one before.
  bool Column(Real x, Real low, Real high) {
    if (low > high) return false;
    if (hasPrevious_ && std::fabs(x - previousX_) < kMinColumnGap) return false;
    for (Real value : {x, low, high}) {
      std::string number;
      FormatReal(value, 8, 6, number);
      text_ += ' ';
      text_ += number;
    }
    text_ += "\r\n";
    previousX_ = x;
    hasPrevious_ = true;
    return true;
  }

  void Restart() {
    text_ += " /\r\n";
    text_ += command_;
    hasPrevious_ = false;
  }

  std::string Finish() { return text_ + " /\r\n"; }

 private:
  const char* command_;
  std::string text_;
  Real previousX_ = 0;
  bool hasPrevious_ = false;
};

}  // namespace

bool PictexWriter::WriteShadeGrid(int colorIndex) {
  if (colorIndex == 1) return false;
  std::string span;
  if (colorIndex == 0) {
    span = "0.2";
  } else {
    const int k = colorIndex < 0 ? 24 : kDarkness[(colorIndex - 2 + 23 * 4) % 23];
    FormatReal(1.96L - 0.04L * k, 9, 7, span);
  }
  out_ += "\\setshadegrid span <" + span + "pt>\r\n";
  return true;
}

bool PictexWriter::WriteShadedPolygon(const Point2* points, int count, bool columns, int colorIndex) {
  if (count < 3) return false;
  std::vector<Point2> p(points, points + count);
  if (!columns) {
    for (Point2& q : p) q = {q.y, q.x};
  }
  const int n = count;
  int m = 0;
  Real maxX = p[0].x;
  for (int i = 1; i < n; ++i) {
    if (p[i].x < p[m].x) m = i;
    if (p[i].x > maxX) maxX = p[i].x;
  }
  const Real minX = p[m].x;
  if (!(maxX >= minX + kSameX)) return false;

  // The two ends of the leftmost edge (one vertex when no edge there is vertical).
  int forward = m;
  for (int k = 0; k < n && SameX(p[(forward + 1) % n].x, minX); ++k) forward = (forward + 1) % n;
  int backward = m;
  for (int k = 0; k < n && SameX(p[(backward - 1 + n) % n].x, minX); ++k) backward = (backward - 1 + n) % n;

  // Monotone along x: the direction of x changes exactly twice around the polygon.
  std::vector<int> signs;
  for (int i = 0; i < n; ++i) {
    const Real dx = p[(i + 1) % n].x - p[i].x;
    if (std::fabs(dx) > kSameX) signs.push_back(dx > 0 ? 1 : -1);
  }
  int changes = 0;
  for (std::size_t i = 0; i < signs.size(); ++i) {
    if (signs[i] != signs[(i + 1) % signs.size()]) ++changes;
  }
  if (changes != 2) return false;

  std::vector<Point2> ahead = Chain(p, forward, 1, maxX);
  std::vector<Point2> behind = Chain(p, backward, -1, maxX);
  if (ahead.size() < 2 || behind.size() < 2) return false;
  // The lower chain: at a vertical left edge the end with the smaller y, else the edge that leaves the
  // leftmost vertex with the smaller slope.
  bool aheadIsLower = false;
  if (forward != backward) {
    aheadIsLower = ahead[0].y < behind[0].y;
  } else {
    const Real slopeAhead = (ahead[1].y - ahead[0].y) / (ahead[1].x - ahead[0].x);
    const Real slopeBehind = (behind[1].y - behind[0].y) / (behind[1].x - behind[0].x);
    aheadIsLower = slopeAhead < slopeBehind;
  }
  const std::vector<Point2>& lower = aheadIsLower ? ahead : behind;
  const std::vector<Point2>& upper = aheadIsLower ? behind : ahead;

  ShadeText text(columns);
  if (!text.Column(minX, lower[0].y, upper[0].y)) return false;
  std::size_t li = 0;
  std::size_t ui = 0;
  while (li + 1 < lower.size() || ui + 1 < upper.size()) {
    const Real infinity = std::numeric_limits<Real>::infinity();
    const Real nextLower = li + 1 < lower.size() ? lower[li + 1].x : infinity;
    const Real nextUpper = ui + 1 < upper.size() ? upper[ui + 1].x : infinity;
    const Real x = std::min(nextLower, nextUpper);
    const bool advanceLower = li + 1 < lower.size() && SameX(nextLower, x);
    const bool advanceUpper = ui + 1 < upper.size() && SameX(nextUpper, x);
    if (advanceLower) ++li;
    if (advanceUpper) ++ui;
    const Real low = advanceLower ? lower[li].y : ChainY(lower, li, x);
    const Real high = advanceUpper ? upper[ui].y : ChainY(upper, ui, x);
    if (!text.Column(x, low, high)) return false;

    // A vertical edge ends the command; the next one begins at the edge's other end.
    bool vertical = false;
    while (li + 1 < lower.size() && SameX(lower[li + 1].x, lower[li].x)) {
      ++li;
      vertical = true;
    }
    while (ui + 1 < upper.size() && SameX(upper[ui + 1].x, upper[ui].x)) {
      ++ui;
      vertical = true;
    }
    if (vertical) {
      text.Restart();
      if (!text.Column(x, ChainY(lower, li, x), ChainY(upper, ui, x))) return false;
    }
  }
  if (!WriteShadeGrid(colorIndex)) return false;
  out_ += text.Finish();
  return true;
}
