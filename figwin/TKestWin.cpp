#include "figwin/TKestWin.h"

#include "resources/FigureWindowCommandIds.h"

TKestWin::TKestWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure)
    : CommandLayer(parent, title, std::move(figure)) {
  Figure().SetWindowHost(&historyLink_);
}

TKestWin::~TKestWin() { Figure().SetWindowHost(nullptr); }

CommandTable<TKestWin> TKestWin::Commands() {
  static constexpr CommandEntry<TKestWin> kTable[] = {
      {CM_UNDO, &TKestWin::CmUndo, &TKestWin::CeUndo},
      {CM_REDO, &TKestWin::CmRedo, &TKestWin::CeRedo},
      {CM_KEEP_LABELS, &TKestWin::CmKeepLabels, &TKestWin::CeKeepLabels},
  };
  return kTable;
}

short TKestWin::ExecuteStep(const ConstructionStep& step) {
  const short status = Figure().ExecuteNewStep(step);
  if (status > 0) ErrorBox(status);
  return status;
}

int TKestWin::UndoRedoStep(int kind) { return History().UndoRedoStep(kind); }

void TKestWin::RebuildAndRepaint() {
  Figure().RebuildFigure(nullptr);
  InvalidateLayer(1);
  Invalidate();
}

bool TKestWin::DispatchInput(InputKind kind, const InputTexts& input) {
  return ::DispatchInput(Figure(), kind, input, [this](int status) { ErrorBox(status); });
}

void TKestWin::ClearDocument() {
  TFuncWin::ClearDocument();
  Figure().ClearDocument();
  Figure().RebuildFigure(nullptr);
}

void TKestWin::CmUndo() { UndoRedoStep(0); }

void TKestWin::CmRedo() { UndoRedoStep(-1); }

void TKestWin::CmKeepLabels() {
  History().SetKeepLabels(!History().KeepLabels());
  RefreshMenuChecks(true);
}

void TKestWin::CeUndo(CommandState& state) const { state.enabled = History().DoneList().size() >= 2; }

void TKestWin::CeRedo(CommandState& state) const { state.enabled = !History().RedoList().empty(); }

void TKestWin::CeKeepLabels(CommandState& state) const { state.checked = History().KeepLabels(); }

bool TKestWin::HistoryLink::CheckPermission(int mask) {
  return window_.TFileMsgWin::CheckPermission(static_cast<int16_t>(mask));
}

void TKestWin::HistoryLink::AfterUndoRedo() {
  if (window_.Figure().Dimension() == 3) {
    window_.ProjectAllPoints(-1);
  } else {
    window_.FitViewToFigure(1);
  }
  window_.InvalidateLayer(1);
  window_.Invalidate();
  window_.RefreshDialogs();
  window_.RefreshFaceDialog();
  window_.RefreshMenuChecks(true);
}

void TKestWin::HistoryLink::AfterCommit() { window_.RefreshMenuChecks(true); }

void TKestWin::HistoryLink::AfterFinishStep() {
  window_.InvalidateLayer(1);
  window_.Invalidate();
}

void TKestWin::HistoryLink::SetModified() { window_.TFileMsgWin::SetModified(); }
