#pragma once
// Whether closing, opening or replacing a figure has to ask the save question. A figure is work to keep not
// only when it has construction steps: free texts, measure texts, user functions, fills and pictures live
// outside the history and are lost just the same.

struct FigureContent {
  int steps = 0;
  int texts = 0;
  int measureTexts = 0;
  int userFunctions = 0;
  int fills = 0;
  int pictures = 0;
};

// True when the document is modified and holds anything of the above.
bool FigureNeedsSaving(bool modified, const FigureContent& content);
