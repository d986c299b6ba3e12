#pragma once
// A resolver for tests of the evaluator: labels name fixed values (points, or numbers of a chosen kind), "<ABC"
// is the angle ABC in degrees, [X](A), [Y](A) and [Z](A) the coordinates of A, and unary minus signs are marked as a figure window marks them.
#include <cmath>
#include <map>

#include "figure/ExpressionEvaluator.h"
#include "figure/LabelCode.h"
#include "shell/StatusCodes.h"

class TestResolver : public ExpressionResolver {
 public:
  void SetPoint(char letter, Real x, Real y, Real z = 0) { values_[letter - 'A'] = {{x, y, z}, EXPR_POINT}; }
  void SetNumber(char letter, Real x, short kind) { values_[letter - 'A'] = {{x, 0, 0}, kind}; }

  short ResolveObjectFunctions(ExprTokenList& tokens) override {
    for (int i = 0; i < tokens.Count(); ++i) {
      if (tokens.Code(i) == tok::ANGLE) {
        const Entry *a = Find(tokens.Code(i + 1)), *b = Find(tokens.Code(i + 2)), *c = Find(tokens.Code(i + 3));
        if (a == nullptr || b == nullptr || c == nullptr) return ERR_NOT_FOUND;
        const Real u = std::atan2(a->value.y - b->value.y, a->value.x - b->value.x);
        const Real v = std::atan2(c->value.y - b->value.y, c->value.x - b->value.x);
        Real degrees = std::fabs(u - v) * 180 / 3.14159265358979323846L;
        if (degrees > 180) degrees = 360 - degrees;
        tokens.SetNumber(i, {degrees, 0, 0}, EXPR_ANGLE);
        tokens.DeleteTokens(i + 1, i + 4);
      } else if (tokens.Code(i) >= tok::COORD_X && tokens.Code(i) <= tok::COORD_Z) {
        const Entry* p = Find(tokens.Code(i + 1));
        if (p == nullptr) return ERR_NOT_FOUND;
        const short which = tokens.Code(i) - tok::COORD_X;
        tokens.SetNumber(i, {which == 0 ? p->value.x : (which == 1 ? p->value.y : p->value.z), 0, 0}, EXPR_LENGTH);
        tokens.DeleteTokens(i + 1, i + 2);
      } else if (tokens.Code(i) >= tok::LABEL_BASE) {
        const Entry* e = Find(tokens.Code(i));
        if (e == nullptr) return ERR_NOT_FOUND;
        tokens.SetNumber(i, e->value, e->kind);
      }
    }
    tokens.MarkUnaryMinus();
    return 0;
  }

 private:
  struct Entry {
    ExprValue value;
    short kind;
  };
  const Entry* Find(short code) const {
    auto it = values_.find(code - tok::LABEL_BASE);
    return it == values_.end() ? nullptr : &it->second;
  }
  std::map<int, Entry> values_;
};
