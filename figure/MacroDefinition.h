#pragma once
// The macro a figure defines: its variables (points of the figure), the points the variables map onto when the
// macro is applied again, and the first and last step of the history that the macro replays. It is figure data:
// the documents store it, the definition dialog edits it.
#include <cstdint>
#include <string>

#include "figure/FigureFileLayout.h"
#include "figure/PointTables.h"

struct MacroDefinition {
  // Point numbers, ended by -1 (at most 20 each).
  FigurePointList variables = EmptyList();
  FigurePointList mapOnto = EmptyList();
  // Sequence numbers of the first and last step; a last step of 0 means no macro.
  int16_t firstStep = 0;
  int16_t lastStep = 0;

  static FigurePointList EmptyList() {
    FigurePointList list;
    list.fill(-1);
    return list;
  }
  // How many entries come before the first negative one.
  static int Count(const FigurePointList& list);
};

// The macro's caption: "makro(AB)", with "-->(BM)" when the map-onto list names as many points; "nedefiniran
// makro" when there is no variable.
std::string MacroCaption(const MacroDefinition& macro, const PointTables& points);
// The labels of a list, a blank between two (the texts of the definition dialog).
std::string MacroListLabels(const FigurePointList& list, const PointTables& points);
// The existing points that a typed text names, at most 20, ended by -1.
FigurePointList ParseMacroList(const std::string& text, const PointTables& points);
