/*
 * Connects the window to its figure's expression evaluator and opens the dialog of user functions.
 * The constructor gives the evaluator a resolver and a number writer that belong to this object,
 * and the destructor takes them out again. SetExpressionResolver puts another resolver in place
 * meanwhile. The dialog is created at its first use and kept until the window is cleaned up.
 */
#include "figwin/TFuncWin.h"

#include "figwin/TFuncDlg.h"
#include "platform/DialogOnFirstUse.h"
#include "resources/CommandIds.h"

TFuncWin::TFuncWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure)
    : CommandLayer(parent, title, std::move(figure)) {
  Evaluator().SetResolver(&minusResolver_);
  Evaluator().SetNumberWriter([this](Real x, std::string& text) { FormatMeasure(x, text); });
}

// The figure belongs to a lower layer and outlives this one: it must not keep the resolver or the writer.
TFuncWin::~TFuncWin() {
  Evaluator().SetResolver(nullptr);
  Evaluator().SetNumberWriter({});
}

int16_t TFuncWin::ParseNumber(const std::string& text, Real& value) { return Evaluator().EvaluateToNumber(text, value); }

void TFuncWin::SetExpressionResolver(std::unique_ptr<ExpressionResolver> resolver) {
  resolver_ = std::move(resolver);
  // Null brings minusResolver_ back. The evaluator gets a plain pointer; resolver_ keeps the
  // ownership.
  Evaluator().SetResolver(resolver_ ? resolver_.get() : &minusResolver_);
}

CommandTable<TFuncWin> TFuncWin::Commands() {
  static constexpr CommandEntry<TFuncWin> kTable[] = {
      {CM_SHOW_UNITS, &TFuncWin::CmShowUnits, &TFuncWin::CeShowUnits},
      {CM_USER_FUNCTIONS, &TFuncWin::CmUserFunctions, nullptr},
  };
  return kTable;
}

void TFuncWin::CmShowUnits() {
  Evaluator().ToggleShowUnits();
  RefreshMenuChecks(true);
  // The window's measure texts show their values with or without units now.
  InvalidateLayer(0);
  Invalidate();
}

void TFuncWin::CeShowUnits(CommandState& state) const { state.checked = Figure().Evaluator().ShowUnits(); }

void TFuncWin::CmUserFunctions() {
  if (!functionDialog_) {
    functionDialog_ = std::make_unique<TFuncDlg>(this, Figure());
    if (!functionDialog_->Create()) {
      // Dropping the failed dialog lets the next command try again.
      functionDialog_.reset();
      return;
    }
  }
  // Refilled at every opening, since the library may have changed while the dialog was hidden.
  functionDialog_->FillFunctionList();
  functionDialog_->ShowDialog();
}

void TFuncWin::CleanupWindow() {
  DestroyKeptDialogs(functionDialog_);
  TFillWin::CleanupWindow();
}
