// The blocks of a figure document that every figure window keeps alike.
#include <utility>

#include "commands/TMacWin.h"
#include "commands/FigureWindowFiles.h"

// Each entry pairs a collecting function with one that takes the same fields back, so a saved
// value and its loading stay side by side; a new entry needs both halves. Switches are stored as 1
// or 0 and read back as on for any nonzero value. Small lists such as the parameters are copied
// back, while the history, texts, traces, functions and pictures are moved out of the document.
std::span<const FigureDocumentBlock> TMacWin::DocumentBlocks() {
  using Doc = FigureDocumentView;
  // Static because the returned span only refers to the array, which must outlive the call.
  static constexpr FigureDocumentBlock kBlocks[] = {
      // The decimals shown, with the field width that goes with them.
      {[](TMacWin& w, Doc& d) { d.shorts[FIGURE_SHORT_DECIMALS] = w.GetNumberFormat().decimals; },
       [](TMacWin& w, Doc& d) { SetShownDecimals(w, d.shorts[FIGURE_SHORT_DECIMALS]); }},
      {[](TMacWin& w, Doc& d) { d.shorts[FIGURE_SHORT_OPAQUE_LABELS] = w.drawing.opaqueLabels ? 1 : 0; },
       [](TMacWin& w, Doc& d) { w.drawing.opaqueLabels = d.shorts[FIGURE_SHORT_OPAQUE_LABELS] != 0; }},
      {[](TMacWin& w, Doc& d) { d.shorts[FIGURE_SHORT_DOTTED_LINE_COLOUR] = w.drawing.dottedLineColor; },
       [](TMacWin& w, Doc& d) { w.drawing.dottedLineColor = d.shorts[FIGURE_SHORT_DOTTED_LINE_COLOUR]; }},
      {[](TMacWin& w, Doc& d) { d.shorts[FIGURE_SHORT_COLUMN_WIDTH] = w.figureOptions.dataColumnWidth; },
       [](TMacWin& w, Doc& d) { w.figureOptions.dataColumnWidth = d.shorts[FIGURE_SHORT_COLUMN_WIDTH]; }},
      // The macro the figure defines.
      {[](TMacWin& w, Doc& d) {
         // A macro is spread over the document: its step range goes into two shorts, its variables
         // and mapping into fields of their own.
         d.shorts[FIGURE_SHORT_MACRO_FIRST] = w.Macro().firstStep;
         d.shorts[FIGURE_SHORT_MACRO_LAST] = w.Macro().lastStep;
         d.macroVariables = w.Macro().variables;
         d.mapOnto = w.Macro().mapOnto;
       },
       [](TMacWin& w, Doc& d) {
         w.Macro().variables = d.macroVariables;
         w.Macro().mapOnto = d.mapOnto;
         w.Macro().firstStep = d.shorts[FIGURE_SHORT_MACRO_FIRST];
         w.Macro().lastStep = d.shorts[FIGURE_SHORT_MACRO_LAST];
       }},
      {[](TMacWin& w, Doc& d) {
         // The view itself says which short holds the protection flags, so the slot can differ
         // between documents. It must be a valid index, since the cast would turn a negative one
         // into a huge number.
         d.shorts[static_cast<std::size_t>(d.protectionShort)] = w.ProtectionFlags();
         d.protection = w.Protection();
       },
       [](TMacWin& w, Doc& d) {
         // Flags and protection data go over in one call, so the window gets them as a pair.
         w.TakeOverProtection(d.shorts[static_cast<std::size_t>(d.protectionShort)], d.protection);
       }},
      {[](TMacWin& w, Doc& d) { d.flags[FIGURE_FLAG_SHOW_UNITS] = w.Evaluator().ShowUnits() ? 1 : 0; },
       [](TMacWin& w, Doc& d) { w.Evaluator().SetShowUnits(d.flags[FIGURE_FLAG_SHOW_UNITS] != 0); }},
      {[](TMacWin& w, Doc& d) { d.flags[FIGURE_FLAG_KEEP_LABELS] = w.History().KeepLabels() ? 1 : 0; },
       [](TMacWin& w, Doc& d) { w.History().SetKeepLabels(d.flags[FIGURE_FLAG_KEEP_LABELS] != 0); }},
      {[](TMacWin& w, Doc& d) { d.flags[FIGURE_FLAG_AXES] = w.axes.shown ? 1 : 0; },
       [](TMacWin& w, Doc& d) { w.axes.shown = d.flags[FIGURE_FLAG_AXES] != 0; }},
      {[](TMacWin& w, Doc& d) { d.flags[FIGURE_FLAG_COLOURED_DOTTED_LINES] = w.drawing.coloredDottedLines ? 1 : 0; },
       [](TMacWin& w, Doc& d) { w.drawing.coloredDottedLines = d.flags[FIGURE_FLAG_COLOURED_DOTTED_LINES] != 0; }},
      {[](TMacWin& w, Doc& d) { d.reals[FIGURE_REAL_ZOOM] = w.viewSteps.zoomFactor; },
       [](TMacWin& w, Doc& d) { w.viewSteps.zoomFactor = d.reals[FIGURE_REAL_ZOOM]; }},
      // The figure's lists; the steps are replayed once the window kind has taken over the rest.
      {[](TMacWin& w, Doc& d) { d.parameters = w.Evaluator().Parameters(); },
       [](TMacWin& w, Doc& d) { w.Evaluator().Parameters() = d.parameters; }},
      {[](TMacWin& w, Doc& d) { d.history = w.History().DoneList(); },
       [](TMacWin& w, Doc& d) { w.History().ReplaceDoneList(std::move(d.history)); }},
      {[](TMacWin& w, Doc& d) { d.texts = w.Texts(); },
       [](TMacWin& w, Doc& d) { w.TakeOverTexts(std::move(d.texts)); }},
      {[](TMacWin& w, Doc& d) { d.traces = w.Traces(); },
       [](TMacWin& w, Doc& d) { w.Traces() = std::move(d.traces); }},
      {[](TMacWin& w, Doc& d) { d.measureTexts = w.ValueTexts(); },
       [](TMacWin& w, Doc& d) { w.ValueTexts() = std::move(d.measureTexts); }},
      {[](TMacWin& w, Doc& d) { d.functions = w.Evaluator().Functions(); },
       [](TMacWin& w, Doc& d) { w.Evaluator().Functions() = std::move(d.functions); }},
      {[](TMacWin& w, Doc& d) { d.pictures = w.Pictures(); },
       [](TMacWin& w, Doc& d) { w.TakeOverPictures(std::move(d.pictures)); }},
      {[](TMacWin& w, Doc& d) { w.CollectNotebook(d.hasNotebook, d.notebook); },
       [](TMacWin& w, Doc& d) { w.TakeOverNotebook(d.hasNotebook, std::move(d.notebook)); }},
  };
  return kBlocks;
}

// The view comes by value and all blocks work on this one copy, so collected values reach the
// caller only through the storage the view refers to.
void TMacWin::CollectFigureDocument(FigureDocumentView document) {
  for (const FigureDocumentBlock& block : DocumentBlocks()) block.collect(*this, document);
}

// Runs the blocks in the same order as collecting. Several of them move lists out of the document,
// so the caller must treat those lists as used up afterwards and not take over the same document
// twice.
void TMacWin::TakeOverFigureDocument(FigureDocumentView document) {
  for (const FigureDocumentBlock& block : DocumentBlocks()) block.takeOver(*this, document);
}
