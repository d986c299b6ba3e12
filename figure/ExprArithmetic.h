#pragma once
// The guarded arithmetic of the expression evaluator: every operation reports failure instead of producing an
// infinity, a NaN or a value beyond the workbench's infinite distance.
#include "figure/ExprTypes.h"

inline constexpr Real EXPR_EXPONENT_LIMIT = 5000;

bool SafeMultiply(Real a, Real b, Real& out);
bool SafeDivide(Real a, Real b, Real& out);
// a^b. A negative base is computed only for a whole-number exponent; 0^0 = 1; 0^b fails for b < 0.
bool SafePower(Real a, Real b, Real& out);
bool SafeExp(Real x, Real& out);

// One node of the tree: the operator or function `code` applied to its left and right operands (zero values
// for an absent child). Writes the value and its kind; false on overflow, a domain error or a misused vector.
bool ApplyExprOperator(short code, const ExprValue& left, short leftKind, const ExprValue& right, short rightKind,
                       short nodeKind, ExprValue& out, short& outKind);
