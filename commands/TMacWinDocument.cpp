// The blocks of a figure document that every figure window keeps alike.
#include <utility>

#include "commands/TMacWin.h"
#include "commands/FigureWindowFiles.h"

std::span<const FigureDocumentBlock> TMacWin::DocumentBlocks() {
  using View = FigureDocumentView;
  static constexpr FigureDocumentBlock kBlocks[] = {
      // The decimals shown, with the field width that goes with them.
      {[](TMacWin& w, View& d) { d.shorts[FIGURE_SHORT_DECIMALS] = w.GetNumberFormat().decimals; },
       [](TMacWin& w, View& d) { SetShownDecimals(w, d.shorts[FIGURE_SHORT_DECIMALS]); }},
      {[](TMacWin& w, View& d) { d.shorts[FIGURE_SHORT_OPAQUE_LABELS] = w.drawing.opaqueLabels ? 1 : 0; },
       [](TMacWin& w, View& d) { w.drawing.opaqueLabels = d.shorts[FIGURE_SHORT_OPAQUE_LABELS] != 0; }},
      {[](TMacWin& w, View& d) { d.shorts[FIGURE_SHORT_DOTTED_LINE_COLOUR] = w.drawing.dottedLineColor; },
       [](TMacWin& w, View& d) { w.drawing.dottedLineColor = d.shorts[FIGURE_SHORT_DOTTED_LINE_COLOUR]; }},
      {[](TMacWin& w, View& d) { d.shorts[FIGURE_SHORT_COLUMN_WIDTH] = w.figureOptions.dataColumnWidth; },
       [](TMacWin& w, View& d) { w.figureOptions.dataColumnWidth = d.shorts[FIGURE_SHORT_COLUMN_WIDTH]; }},
      // The macro the figure defines.
      {[](TMacWin& w, View& d) {
         d.shorts[FIGURE_SHORT_MACRO_FIRST] = w.Macro().firstStep;
         d.shorts[FIGURE_SHORT_MACRO_LAST] = w.Macro().lastStep;
         d.macroVariables = w.Macro().variables;
         d.mapOnto = w.Macro().mapOnto;
       },
       [](TMacWin& w, View& d) {
         w.Macro().variables = d.macroVariables;
         w.Macro().mapOnto = d.mapOnto;
         w.Macro().firstStep = d.shorts[FIGURE_SHORT_MACRO_FIRST];
         w.Macro().lastStep = d.shorts[FIGURE_SHORT_MACRO_LAST];
       }},
      {[](TMacWin& w, View& d) {
         d.shorts[static_cast<std::size_t>(d.protectionShort)] = w.ProtectionFlags();
         d.protection = w.Protection();
       },
       [](TMacWin& w, View& d) {
         w.TakeOverProtection(d.shorts[static_cast<std::size_t>(d.protectionShort)], d.protection);
       }},
      {[](TMacWin& w, View& d) { d.flags[FIGURE_FLAG_SHOW_UNITS] = w.Evaluator().ShowUnits() ? 1 : 0; },
       [](TMacWin& w, View& d) { w.Evaluator().SetShowUnits(d.flags[FIGURE_FLAG_SHOW_UNITS] != 0); }},
      {[](TMacWin& w, View& d) { d.flags[FIGURE_FLAG_KEEP_LABELS] = w.History().KeepLabels() ? 1 : 0; },
       [](TMacWin& w, View& d) { w.History().SetKeepLabels(d.flags[FIGURE_FLAG_KEEP_LABELS] != 0); }},
      {[](TMacWin& w, View& d) { d.flags[FIGURE_FLAG_AXES] = w.axes.shown ? 1 : 0; },
       [](TMacWin& w, View& d) { w.axes.shown = d.flags[FIGURE_FLAG_AXES] != 0; }},
      {[](TMacWin& w, View& d) { d.flags[FIGURE_FLAG_COLOURED_DOTTED_LINES] = w.drawing.coloredDottedLines ? 1 : 0; },
       [](TMacWin& w, View& d) { w.drawing.coloredDottedLines = d.flags[FIGURE_FLAG_COLOURED_DOTTED_LINES] != 0; }},
      {[](TMacWin& w, View& d) { d.reals[FIGURE_REAL_ZOOM] = w.viewSteps.zoomFactor; },
       [](TMacWin& w, View& d) { w.viewSteps.zoomFactor = d.reals[FIGURE_REAL_ZOOM]; }},
      // The figure's lists; the steps are replayed once the window kind has taken over the rest.
      {[](TMacWin& w, View& d) { d.parameters = w.Evaluator().Parameters(); },
       [](TMacWin& w, View& d) { w.Evaluator().Parameters() = d.parameters; }},
      {[](TMacWin& w, View& d) { d.history = w.History().DoneList(); },
       [](TMacWin& w, View& d) { w.History().ReplaceDoneList(std::move(d.history)); }},
      {[](TMacWin& w, View& d) { d.texts = w.Texts(); },
       [](TMacWin& w, View& d) { w.TakeOverTexts(std::move(d.texts)); }},
      {[](TMacWin& w, View& d) { d.traces = w.Traces(); },
       [](TMacWin& w, View& d) { w.Traces() = std::move(d.traces); }},
      {[](TMacWin& w, View& d) { d.measureTexts = w.ValueTexts(); },
       [](TMacWin& w, View& d) { w.ValueTexts() = std::move(d.measureTexts); }},
      {[](TMacWin& w, View& d) { d.functions = w.Evaluator().Functions(); },
       [](TMacWin& w, View& d) { w.Evaluator().Functions() = std::move(d.functions); }},
      {[](TMacWin& w, View& d) { d.pictures = w.Pictures(); },
       [](TMacWin& w, View& d) { w.TakeOverPictures(std::move(d.pictures)); }},
      {[](TMacWin& w, View& d) { w.CollectNotebook(d.hasNotebook, d.notebook); },
       [](TMacWin& w, View& d) { w.TakeOverNotebook(d.hasNotebook, std::move(d.notebook)); }},
  };
  return kBlocks;
}

void TMacWin::CollectFigureDocument(FigureDocumentView document) {
  for (const FigureDocumentBlock& block : DocumentBlocks()) block.collect(*this, document);
}

void TMacWin::TakeOverFigureDocument(FigureDocumentView document) {
  for (const FigureDocumentBlock& block : DocumentBlocks()) block.takeOver(*this, document);
}
