/*
 * Turns the figure's tables into listing text, and pasted text back into numbers. The two list
 * functions walk their table up to its last index, skip dead records and stop at a shared length
 * limit. The parser goes over its input once, run by run, and returns what it has so far when it
 * meets a bad one.
 */
#include "figwin/FigureLists.h"

#include <cmath>

#include "base/NumberText.h"
#include "base/TextEncoding.h"
#include "figure/BaseFigure.h"
#include "figure/FigureTexts.h"
#include "figure/HistoryText.h"

namespace {

// One tolerance for three tests: an upright line, a level slope and a slope of size 1.
constexpr long double kSameX = 1e-16L;
constexpr std::size_t kMostNumberLength = 255;

std::string SignedNumber(Real x) { return (x < 0 ? "-" : "") + ShortNumberText(std::fabs(x)); }

// "x = c" for an upright line; else y = k x + c written as "y - k x = c" ("y + |k| x = c" for a falling line).
std::string LineEquation(Point2 a, Point2 b) {
  if (std::fabs(a.x - b.x) < kSameX) return "x = " + SignedNumber(a.x);
  Real slope = (b.y - a.y) / (b.x - a.x);
  // Without this a tiny negative slope left by rounding would turn the sign to "y + ".
  if (std::fabs(slope) < kSameX) slope = 0;
  std::string text = slope >= 0 ? "y - " : "y + ";
  // Points (0, 3) and (1, 2) give slope -1, so the factor is dropped and the text starts "y + x =
  // ", with constant 3.
  if (std::fabs(std::fabs(slope) - 1) >= kSameX) text += ShortNumberText(std::fabs(slope));
  text += "x = " + SignedNumber(a.y - slope * a.x);
  return text;
}

bool NumberCharacter(char c) { return c == '-' || c == '.' || (c >= '0' && c <= '9'); }

}  // namespace

std::string LinesListText(const BaseFigure& figure, bool withEquations, int& count) {
  std::string text;
  count = 0;
  const auto& segments = figure.Objects().segments;
  const PointTables& points = figure.Points();
  for (int i = 0; i <= segments.Last(); ++i) {
    // Tested before a line is added, so the last line is whole and may run past the limit.
    if (text.size() >= HISTORY_TEXT_LIMIT) break;
    const SegmentRecord& s = segments[i];
    if (!s.alive) continue;
    // Labels are read from slot 1 on, and the cap keeps the index inside the slots.
    const int n = std::min<int>(s.count, SEGMENT_POINT_SLOTS - 1);
    for (int k = 1; k <= n; ++k) text += points.PointLabelText(s.points[k]);
    if (withEquations && n >= 2) {
      text += ":   ";
      text += LineEquation(figure.Plane(s.points[1]), figure.Plane(s.points[n]));
    }
    text += kLineEnd;
    ++count;
  }
  return text;
}

std::string CirclesListText(const BaseFigure& figure, bool withNumbers, int& count) {
  std::string text;
  count = 0;
  const auto& circles = figure.Objects().circles;
  std::string line;
  for (int i = 0; i <= circles.Last(); ++i) {
    if (text.size() >= HISTORY_TEXT_LIMIT) break;
    if (!circles[i].alive) continue;
    figure.DescribeCircle(i, line, false, withNumbers, withNumbers);
    text += line;
    text += kLineEnd;
    ++count;
  }
  return text;
}

PastedNumbers ParsePointNumbers(std::string_view text) {
  PastedNumbers out;
  std::size_t at = 0;
  while (at < text.size()) {
    if (!NumberCharacter(text[at])) {
      // A comma or a letter ends a run, so "1,5" gives the two numbers 1 and 5.
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && NumberCharacter(text[end])) ++end;
    const std::string_view number = text.substr(at, end - at);
    at = end;
    // A run without a digit (a dash, a full stop) is no number; one with digits must be a whole number: digits
    // with at most one point and a minus only in front.
    if (number.find_first_of("0123456789") == std::string_view::npos) continue;
    // Skipping a leading minus makes a minus found from here on a stray one: "-1.5" passes, "1-2"
    // fails.
    const std::size_t body = number[0] == '-' ? 1 : 0;
    const std::size_t point = number.find('.', body);
    const bool wellFormed = number.find('-', body) == std::string_view::npos &&
                            (point == std::string_view::npos || number.find('.', point + 1) == std::string_view::npos);
    if (number.size() > kMostNumberLength || !wellFormed) {
      out.ok = false;
      return out;
    }
    const Real value = ParseReal(number);
    if (!std::isfinite(value)) {
      out.ok = false;
      return out;
    }
    out.values.push_back(value);
    out.texts.emplace_back(number);
  }
  return out;
}
