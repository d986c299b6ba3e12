#pragma once
// The expression evaluator and the user functions of a figure window: the show-units option, the user-function
// dialog (FNLIB, made on first use and kept until the window goes), and the seam through which each window kind
// gives typed texts its labels and measurements. Every number typed into the window's dialogs is an expression,
// and every value is shown in the window's number format.
#include <memory>
#include <string>

#include "figure/ExprPointResolver.h"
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

  // A number typed into one of the window's dialogs: the value of the expression (x of a point), 0 or the
  // evaluator's status.
  int16_t ParseNumber(const std::string& text, Real& value) override;

  // The window kind's resolver of labels and object functions, owned by the window from now on; null gives back
  // the resolver of a window that measures nothing, which only marks a leading minus.
  void SetExpressionResolver(std::unique_ptr<ExpressionResolver> resolver);

  void CmShowUnits();
  void CmUserFunctions();

 protected:
  void CleanupWindow() override;

 private:
  void CeShowUnits(CommandState& state) const;

  std::unique_ptr<TFuncDlg> functionDialog_;
  ExprUnaryMinusResolver minusResolver_;
  std::unique_ptr<ExpressionResolver> resolver_;
};
