#pragma once
// The expression evaluator and the user functions of a figure window: the show-units option and the user-function
// dialog (FNLIB, made on first use and kept until the window goes).
#include <memory>
#include <string>

#include "figwin/TFillWin.h"
#include "platform/CommandRouting.h"

class TFuncDlg;

class TFuncWin : public CommandLayer<TFuncWin, TFillWin> {
 public:
  TFuncWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure = nullptr);
  ~TFuncWin() override;

  static CommandTable<TFuncWin> Commands();

  ExpressionEvaluator& Evaluator() { return Figure().Evaluator(); }
  // The user-function dialog, null before its first use.
  TFuncDlg* FunctionDialog() { return functionDialog_.get(); }

  // Projects every point (-1) or point i to the screen; the space windows override it.
  virtual void ProjectAllPoints(int /*point*/) {}

  void CmShowUnits();
  void CmUserFunctions();

 protected:
  void CleanupWindow() override;

 private:
  void CeShowUnits(CommandState& state) const;

  std::unique_ptr<TFuncDlg> functionDialog_;
};
