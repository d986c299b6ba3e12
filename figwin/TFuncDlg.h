#pragma once
// The modeless dialog FNLIB of a figure window's user functions: enter a new function, load one for editing
// ("uredi") or as the start of a new one ("kopiraj"), delete one ("briši"). Every refusal shows its message and
// leaves the list and the edits as they were, with the focus on the edit at fault.
#include <string>

#include "figure/UserFunctionHost.h"
#include "shell/TDlg.h"


class TFuncDlg : public TDlg {
 public:
  TFuncDlg(Window* parent, UserFunctionHost& host, DialogPosition* position = nullptr);

  // One line per function: NAME(X) = BODY.
  void FillFunctionList();
  // The selected function: -1 for an empty list, 0 when it has one line, else the selected line, or -1 after
  // the message "odaberi" when none is selected.
  int SelectedFunctionIndex();
  // Puts the selected function into the edits; with edit set, entering replaces it, else it makes a new one.
  void LoadFunctionIntoEdits(bool edit);
  bool IsFunctionNameUsed(const std::string& name) const;
  // Checks, test-evaluates and stores the function in the edits. Returns 0 or the status shown.
  short EnterFunction();
  void DeleteFunction();
  // The entry being edited, or -1.
  int EditedIndex() const { return edited_; }

 protected:
  void SetupDialog() override;
  void Ok() override { EnterFunction(); }
  void Cancel() override { HideDialog(); }
  bool HandleButton(ControlId id) override;

 private:
  short Refuse(short status, ControlId focus);

  UserFunctionHost& host_;
  int edited_ = -1;
};

// The body as the dialog test-evaluates it: the coordinate function [X] kept as [Y], every other X (outside the
// names of functions that contain X) the first animation parameter "#". hasVariable tells whether there was an
// X to replace. ERR_TOO_MANY_X_NAMES when the names cannot all be masked.
class ExpressionEvaluator;

short BodyForTestEvaluation(const std::string& body, const ExpressionEvaluator& evaluator, std::string& tested,
                            bool& hasVariable);
