#pragma once
// The parts of a figure document that every figure window collects and takes over the same way, described once as
// a table of blocks (TMacWin::DocumentBlocks): the settings each document kind keeps in the same places of its
// settings block (figure/FigureFileLayout.h) and the figure's lists and texts. A window kind shows its document
// through a FigureDocumentView, walks the blocks (TMacWin::CollectFigureDocument, TakeOverFigureDocument) and then
// does what only its kind has (plane/TKest2Win.cpp, space/SpaceDocumentWindow.cpp). The file itself is read and
// written whole elsewhere.
#include <array>
#include <cstdint>
#include <string>

#include "base/Real.h"
#include "docwin/Protection.h"
#include "draw/TextList.h"
#include "draw/pictures/PictureList.h"
#include "figure/AnimationParameters.h"
#include "figure/ConstructionHistory.h"
#include "figure/FigureFileLayout.h"
#include "figure/Traces.h"
#include "figure/UserFunctions.h"

class TMacWin;

// A document of any figure kind, as the shared blocks see it: its settings block and where it keeps the figure's
// lists.
struct FigureDocumentView {
  std::array<int16_t, FIGURE_FILE_SHORTS>& shorts;
  std::array<uint8_t, FIGURE_FILE_FLAGS>& flags;
  std::array<Real, FIGURE_FILE_REALS>& reals;
  int protectionShort;  // the short of the protection flags, which the kinds keep in different places
  AnimationParameters& parameters;
  FigurePointList& macroVariables;
  FigurePointList& mapOnto;
  ProtectionTexts& protection;
  StepList& history;
  TextList& texts;
  TraceList& traces;
  TextList& measureTexts;
  UserFunctionLibrary& functions;
  PictureList& pictures;
  bool& hasNotebook;
  std::string& notebook;
};

// One block: what the window puts into the document, and how it takes it back from a document read whole.
struct FigureDocumentBlock {
  void (*collect)(TMacWin& window, FigureDocumentView& document);
  void (*takeOver)(TMacWin& window, FigureDocumentView& document);
};
