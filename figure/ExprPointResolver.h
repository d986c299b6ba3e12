#pragma once
// What the figure windows share in resolving a typed text: point labels and object functions become number tokens
// holding what the window's geometry measures, and a minus that starts an operand becomes a unary minus.
//
// The walk goes through the token array from the start. At each function code that the window measures, and at
// each run of point labels, it collects the points named after it (labels, and "A->D" for the labels between A and
// D in label order), deletes their tokens and turns the function token (or the first label) into a number token.
// A problem leaves its status and the walk goes on after it; the last status met is returned.
#include "figure/ExpressionEvaluator.h"

class PointTables;

// Turns "F ... )" into "F ( ... ) )", so that the function token F applies to the whole rest of its group (the
// radius of [PIE](1+1) is 2); false when the array is full.
bool EncloseFunctionArgument(ExprTokenList& tokens, int function);

// For windows that measure no points (yet): the disk and the circle of a typed radius, and the leading minus of
// an operand.
class ExprUnaryMinusResolver : public ExpressionResolver {
 public:
  short ResolveObjectFunctions(ExprTokenList& tokens) override;
};

class ExprPointResolver : public ExpressionResolver {
 public:
  // Most points in one list.
  static constexpr int MAX_POINTS = 100;

  explicit ExprPointResolver(const PointTables& points) : points_(points) {}

  short ResolveObjectFunctions(ExprTokenList& tokens) override;

 protected:
  // Whether the window measures the points after this function code.
  virtual bool Measures(short code) const = 0;
  // Whether `n` points suit the code (tok::END for a bare run of labels).
  virtual bool CountFits(short code, int n) const = 0;
  // The value and result kind of the code over the collected points: 0 or a status.
  virtual short Measure(short code, const short* points, int n, ExprValue& value, short& kind) = 0;
  // Whether the code takes, instead of a list of points alone, a number or any expression: it is then left as a
  // function of its whole argument for the evaluation (the disk and the circle of a radius).
  virtual bool TakesValueArgument(short code) const {
    (void)code;
    return false;
  }

  const PointTables& Points() const { return points_; }

 private:
  // Collects the points named by the labels and ranges from token `from` on into list_; `end` is the first token
  // after them. 0 or a status.
  short CollectPoints(const ExprTokenList& tokens, int from, int& end, int& count);
  short AddPointOfLabel(int labelCode, int& count);
  // "F ((AB))" is "F AB": a user function's argument comes in parentheses of its own.
  static void UnwrapPointList(ExprTokenList& tokens, int from);

  const PointTables& points_;
  short list_[MAX_POINTS + 1] = {};
};
