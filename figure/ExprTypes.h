#pragma once
// The values, token codes and result kinds of the expression evaluator. A typed text is rewritten so that every
// operator, function and parameter is one character; each character becomes one ExprToken, whose code is that
// character (or 1000 + LabelCode for a point label).
#include "base/Real.h"

struct ExprValue {
  Real x = 0;
  Real y = 0;
  Real z = 0;
};

// How a value is to be shown; EvaluateExpression returns its negation on success.
// ExprResultKind values.
inline constexpr short EXPR_NUMBER = 0;
inline constexpr short EXPR_LENGTH = 1;
inline constexpr short EXPR_AREA = 2;
inline constexpr short EXPR_ANGLE = 3;
inline constexpr short EXPR_POINT = 4;
inline constexpr short EXPR_DIHEDRAL_ANGLE = 5;
inline constexpr short EXPR_VOLUME = 6;
inline constexpr short EXPR_LINE = 7;
inline constexpr short EXPR_VERTICAL_LINE = 8;
inline constexpr short EXPR_MIXED_UNIT = 9;
inline constexpr short EXPR_UNDEFINED_SLOPE = 10;
inline constexpr short EXPR_SOLID_ANGLE = 11;

// Whether a value of this kind is a number (of any unit): points, vectors and lines are not.
inline constexpr bool IsNumberKind(short kind) {
  return kind != EXPR_POINT && kind != EXPR_LINE && kind != EXPR_VERTICAL_LINE && kind != EXPR_UNDEFINED_SLOPE;
}

// Token codes (one character of the rewritten text).
namespace tok {
inline constexpr short END = 0;  // before the first and after the last token
inline constexpr short TIME = 31;
inline constexpr short NUMBER = 35;  // also the parameter "#" before substitution
inline constexpr short PARAM_DOLLAR = 36;
inline constexpr short PARAM_PERCENT = 37;
inline constexpr short PARAM_AMPERSAND = 38;
inline constexpr short PARAM_QUESTION = 63;
inline constexpr short PARAM_AT = 64;
inline constexpr short OPEN = 40;
inline constexpr short CLOSE = 41;
inline constexpr short MUL = 42;
inline constexpr short ADD = 43;
inline constexpr short COMMA = 44;
inline constexpr short SUB = 45;
inline constexpr short DIV = 47;
inline constexpr short COLON = 58;
inline constexpr short ANGLE = 60;
inline constexpr short POW = 94;
inline constexpr short ARCTAN = 128;
inline constexpr short TAN = 129;
inline constexpr short COS = 130;
inline constexpr short EXP = 131;
inline constexpr short SQ = 132;
inline constexpr short INT = 133;
inline constexpr short ARCCOS = 137;
inline constexpr short LN = 138;
inline constexpr short ABS = 139;
inline constexpr short ARCSIN = 140;
inline constexpr short SIN = 142;
inline constexpr short SEC = 143;
inline constexpr short CSC = 144;
inline constexpr short COT = 145;
inline constexpr short NEGATE = 146;
inline constexpr short SGN = 148;
inline constexpr short FRAC = 149;
inline constexpr short LOG = 150;
inline constexpr short MAX_OP = 153;
inline constexpr short MIN_OP = 154;
inline constexpr short SLOPE = 170;
inline constexpr short EQN = 171;
inline constexpr short SLICE = 172;
inline constexpr short SLOPE_OP = 180;
inline constexpr short EQN_OP = 181;
inline constexpr short SVOL = 188;
inline constexpr short CVOL = 189;
inline constexpr short PIE = 190;
inline constexpr short CIR = 191;
inline constexpr short VOL = 192;
inline constexpr short ANGP = 193;
inline constexpr short COORD_X = 195;
inline constexpr short COORD_Y = 196;
inline constexpr short COORD_Z = 197;
inline constexpr short SINR = 200;
inline constexpr short COSR = 201;
inline constexpr short TANR = 202;
inline constexpr short SECR = 203;
inline constexpr short CSCR = 204;
inline constexpr short COTR = 205;
inline constexpr short ARCSINR = 206;
inline constexpr short ARCCOSR = 207;
inline constexpr short ARCTANR = 208;
inline constexpr short MAX = 213;
inline constexpr short MIN = 214;
inline constexpr short PI = 227;
inline constexpr short PER = 228;
inline constexpr short PHI = 232;
inline constexpr short ARC = 234;
inline constexpr short ARROW = 249;
inline constexpr short DOUBLE_ANGLE = 250;
inline constexpr short SQRT = 251;
inline constexpr short SQUARE = 253;
inline constexpr short RAD = 255;
inline constexpr short LABEL_BASE = 1000;  // 1000 + LabelCode
}  // namespace tok

struct ExprToken {
  ExprValue value;
  short code = 0;
  short kind = EXPR_MIXED_UNIT;
  int source = -1;  // where the evaluator's tree may look for the token's value (-1: a token it inserted)
};
