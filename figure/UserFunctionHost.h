#pragma once
// What the user-function dialog needs of its figure window.
class ExpressionEvaluator;

class UserFunctionHost {
 public:
  virtual ~UserFunctionHost() = default;
  // The evaluator that owns the functions and tests their bodies.
  virtual ExpressionEvaluator& FunctionEvaluator() = 0;
  // A stored function changed or went: rebuild the figure (without history text) and repaint it.
  virtual void UserFunctionsChanged() = 0;
  virtual void MarkFunctionsModified() = 0;
};
