/*
 * Turns a macro's point lists into captions and dialog texts, and typed text back into a list,
 * while the point tables do the label work. A list ends at its first negative entry, which the
 * counting and the parsing here both rely on.
 */
#include "figure/MacroDefinition.h"

#include "figure/TextBuffer.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// One slot less than the array holds, so a full list still has room for its closing -1.
constexpr int kMostEntries = FIGURE_POINT_LIST_SIZE - 1;
// Room for the labels of a list: 20 labels of at most 6 characters and the blanks.
constexpr std::size_t kLabelsSize = 256;

std::string Labels(const FigurePointList& list, const PointTables& points, bool blanks) {
  char data[kLabelsSize];
  TextBuffer text(data);
  if (blanks) points.JoinPointLabels(list.data(), kMostEntries, text);
  else points.ConcatPointLabels(list.data(), kMostEntries, text);
  return text.Str();
}

}  // namespace

// The bound is tested first, so a list without a negative entry counts as kMostEntries.
int MacroDefinition::Count(const FigurePointList& list) {
  int n = 0;
  while (n < kMostEntries && list[static_cast<std::size_t>(n)] >= 0) ++n;
  return n;
}

std::string MacroCaption(const MacroDefinition& macro, const PointTables& points) {
  const int variables = MacroDefinition::Count(macro.variables);
  if (variables == 0) return std::string(ResourceStringOrEmpty(STR_UNDEFINED_MACRO));
  std::string caption = std::string(ResourceStringOrEmpty(STR_MACRO)) + "(" + Labels(macro.variables, points, false) + ")";
  if (MacroDefinition::Count(macro.mapOnto) == variables) {
    caption += "-->(" + Labels(macro.mapOnto, points, false) + ")";
  }
  return caption;
}

std::string MacroListLabels(const FigurePointList& list, const PointTables& points) {
  return Labels(list, points, true);
}

FigurePointList ParseMacroList(const std::string& text, const PointTables& points) {
  FigurePointList list = MacroDefinition::EmptyList();
  // The parser gets a copy to work on, so the caller's text stays untouched.
  std::string typed = text;
  points.ParseExistingPoints(typed, list.data(), kMostEntries);
  return list;
}
