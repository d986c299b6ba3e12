#include "figure/ExprArithmetic.h"

#include <cmath>

#include "base/Angles.h"
#include "kernel/Constants.h"

namespace {


Real ZeroIfTiny(Real x) { return std::fabs(x) < EPS_ZERO ? Real{0} : x; }

bool IsFinite(const ExprValue& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A point or vector times a number, component by component: a vector is scaled as it is, without the guard
// that two numbers pass through.
ExprValue Scaled(const ExprValue& v, Real f) { return {v.x * f, v.y * f, v.z * f}; }

// Sine-family functions of an angle in radians; false where the function has a pole.
bool Trigonometric(short family, Real angle, Real& out) {
  const Real s = std::sin(angle);
  const Real c = std::cos(angle);
  switch (family) {
    case tok::SIN: out = s; return true;
    case tok::COS: out = c; return true;
    case tok::TAN:
      if (std::fabs(c) < EPS_ZERO) return false;
      out = s / c;
      return true;
    case tok::SEC:
      if (std::fabs(c) < EPS_ZERO) return false;
      out = 1 / c;
      return true;
    case tok::CSC:
      if (std::fabs(s) < EPS_ZERO) return false;
      out = 1 / s;
      return true;
    case tok::COT:
      if (std::fabs(s) < EPS_ZERO) return false;
      out = c / s;
      return true;
    default: return false;
  }
}

// The degree-based function of each radian-based one.
short DegreeFamily(short code) {
  switch (code) {
    case tok::SINR: return tok::SIN;
    case tok::COSR: return tok::COS;
    case tok::TANR: return tok::TAN;
    case tok::SECR: return tok::SEC;
    case tok::CSCR: return tok::CSC;
    case tok::COTR: return tok::COT;
    default: return code;
  }
}

// The line through two points: slope in x, intercept in y, or (x, kind) of a vertical line.
void LineThrough(const ExprValue& a, const ExprValue& b, short verticalKind, short lineKind, ExprValue& out,
                 short& kind) {
  if (std::fabs(b.x - a.x) < EPS_ZERO) {
    out.x = a.x;
    kind = verticalKind;
  } else {
    const Real slope = (b.y - a.y) / (b.x - a.x);
    out.x = slope;
    out.y = a.y - a.x * slope;
    kind = lineKind;
  }
  out.x = ZeroIfTiny(out.x);
}

}  // namespace

bool SafeMultiply(Real a, Real b, Real& out) {
  if (std::fabs(a) > INFINITE_DISTANCE || std::fabs(b) > INFINITE_DISTANCE) return false;
  const Real product = a * b;
  if (std::fabs(product) > INFINITE_DISTANCE) return false;
  out = ZeroIfTiny(product);
  return true;
}

bool SafeDivide(Real a, Real b, Real& out) {
  if (std::fabs(a) > INFINITE_DISTANCE || std::fabs(b) < EPS_ZERO) return false;
  const Real quotient = a / b;
  if (std::fabs(quotient) > INFINITE_DISTANCE) return false;
  out = ZeroIfTiny(quotient);
  return true;
}

bool SafePower(Real a, Real b, Real& out) {
  Real sign = 1;
  if (a < 0) {
    // A negative base has a real power only for a whole exponent; its sign follows the exponent's parity.
    if (std::floor(b) != b) return false;
    if (std::fmod(b, Real{2}) != 0) sign = -1;
    a = -a;
  }
  const Real t = a < EPS_ZERO ? -EXPR_EXPONENT_LIMIT * b : b * std::log(a);
  // A zero base with a negative exponent is a division by zero.
  if (t > EXPR_EXPONENT_LIMIT || (a < EPS_ZERO && b < 0)) return false;
  // Within the limits the power itself is taken, which is exact where it can be (2^62, 10^19).
  out = t > -EXPR_EXPONENT_LIMIT ? sign * (a < EPS_ZERO ? std::exp(t) : std::pow(a, b)) : Real{0};
  return true;
}

bool SafeExp(Real x, Real& out) {
  if (x >= EXPR_EXPONENT_LIMIT) return false;
  out = x > -EXPR_EXPONENT_LIMIT ? std::exp(x) : Real{0};
  return true;
}

namespace {

bool Apply(short code, const ExprValue& L, short Lk, const ExprValue& R, short Rk, short nodeKind, ExprValue& out,
           short& kind) {
  out = ExprValue{};
  kind = EXPR_NUMBER;
  const Real x = R.x;
  switch (code) {
    case tok::ADD:
    case tok::SUB: {
      const Real s = code == tok::ADD ? 1 : -1;
      out.x = L.x + s * R.x;
      out.y = L.y + s * R.y;
      out.z = L.z + s * R.z;
      kind = Lk == Rk ? Lk : EXPR_MIXED_UNIT;
      return true;
    }
    case tok::MUL: {
      if (Lk == EXPR_POINT && Rk == EXPR_POINT) return false;
      if (Lk == EXPR_POINT || Rk == EXPR_POINT) {
        out = Lk == EXPR_POINT ? Scaled(L, R.x) : Scaled(R, L.x);
        kind = EXPR_POINT;
        return true;
      }
      if (!SafeMultiply(L.x, R.x, out.x)) return false;
      kind = Lk == 0 ? Rk : (Rk == 0 ? Lk : EXPR_MIXED_UNIT);
      return true;
    }
    case tok::DIV:
    case tok::COLON: {
      if (Rk == EXPR_POINT) return false;
      Real r = 0;
      if (!SafeDivide(1, R.x, r)) return false;
      if (Lk == EXPR_POINT) {
        out = Scaled(L, r);
        kind = EXPR_POINT;
        return true;
      }
      if (!SafeMultiply(L.x, r, out.x)) return false;
      kind = Rk == 0 ? Lk : (Lk == Rk ? EXPR_NUMBER : EXPR_MIXED_UNIT);
      return true;
    }
    case tok::POW:
      if (Lk == EXPR_POINT || Rk == EXPR_POINT) return false;
      return SafePower(L.x, R.x, out.x);
    case tok::NEGATE:
      out.x = -R.x;
      out.y = -R.y;
      out.z = -R.z;
      kind = Rk;
      return true;
    case tok::MAX_OP:
      out.x = L.x > R.x ? L.x : R.x;
      kind = Rk;
      return true;
    case tok::MIN_OP:
      out.x = R.x < L.x ? R.x : L.x;
      kind = Rk;
      return true;
    case tok::SLOPE_OP: LineThrough(L, R, EXPR_UNDEFINED_SLOPE, EXPR_NUMBER, out, kind); return true;
    case tok::EQN_OP: LineThrough(L, R, EXPR_VERTICAL_LINE, EXPR_LINE, out, kind); return true;
    case tok::SIN:
    case tok::COS:
    case tok::TAN:
    case tok::SEC:
    case tok::CSC:
    case tok::COT: return Trigonometric(code, x * RADIANS_PER_DEGREE, out.x);
    case tok::SINR:
    case tok::COSR:
    case tok::TANR:
    case tok::SECR:
    case tok::CSCR:
    case tok::COTR: return Trigonometric(DegreeFamily(code), x, out.x);
    case tok::ARCSIN:
    case tok::ARCCOS:
    case tok::ARCSINR:
    case tok::ARCCOSR: {
      if (std::fabs(x) > 1) return false;
      const bool sine = code == tok::ARCSIN || code == tok::ARCSINR;
      const Real angle = sine ? std::asin(x) : std::acos(x);
      const bool degrees = code == tok::ARCSIN || code == tok::ARCCOS;
      out.x = degrees ? angle * DEGREES_PER_RADIAN : angle;
      kind = EXPR_ANGLE;
      return true;
    }
    case tok::ARCTAN: out.x = std::atan(x) * DEGREES_PER_RADIAN; kind = EXPR_ANGLE; return true;
    case tok::ARCTANR: out.x = std::atan(x); kind = EXPR_ANGLE; return true;
    case tok::LN:
    case tok::LOG:
      if (x < EPS_ZERO) return false;
      out.x = code == tok::LN ? std::log(x) : std::log10(x);
      return true;
    case tok::EXP: return SafeExp(x, out.x);
    case tok::ABS: out.x = std::fabs(x); return true;
    case tok::INT: out.x = std::floor(x); return true;
    case tok::FRAC: out.x = x - std::floor(x); return true;
    case tok::SGN: out.x = x >= 0 ? 1 : -1; return true;
    case tok::SQ:
      out.x = x * x;
      kind = EXPR_MIXED_UNIT;
      return true;
    case tok::SQRT:
      if (x < 0) return false;
      out.x = std::sqrt(x);
      kind = EXPR_MIXED_UNIT;
      return true;
    case tok::PIE:
    case tok::CIR:
      // The disk and the circle of a radius; the windows measure them over points before.
      if (Rk == EXPR_POINT || x < 0) return false;
      out.x = code == tok::PIE ? PI * x * x : 2 * PI * x;
      kind = code == tok::PIE ? EXPR_AREA : EXPR_LENGTH;
      return true;
    default:
      // Objects that no resolver took never get here: the evaluator refuses them before.
      kind = nodeKind;
      return true;
  }
}

}  // namespace

bool ApplyExprOperator(short code, const ExprValue& L, short Lk, const ExprValue& R, short Rk, short nodeKind,
                       ExprValue& out, short& kind) {
  // No infinity and no NaN goes in or comes out: an operation that overflows fails.
  if (!IsFinite(L) || !IsFinite(R) || !Apply(code, L, Lk, R, Rk, nodeKind, out, kind) || !IsFinite(out)) {
    out = ExprValue{};
    kind = EXPR_NUMBER;
    return false;
  }
  return true;
}
