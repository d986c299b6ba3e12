#include "figure/ExprGrammar.h"

#include "figure/ExprTypes.h"

#include <cstring>

namespace {

constexpr FunctionNameEntry kNames[FUNCTION_NAME_COUNT] = {
    {"SIN", tok::SIN},         {"COS", tok::COS},         {"TAN", tok::TAN},
    {"LN", tok::LN},           {"EXP", tok::EXP},         {"ARCSIN", tok::ARCSIN},
    {"ARCCOS", tok::ARCCOS},   {"ARCTAN", tok::ARCTAN},   {"ABS", tok::ABS},
    {"SEC", tok::SEC},         {"CSC", tok::CSC},         {"COT", tok::COT},
    {"LOG", tok::LOG},         {"PI", tok::PI},           {"SQ", tok::SQ},
    {"SQR", tok::SQRT},        {"SQRT", tok::SQRT},       {"INT", tok::INT},
    {"FRAC", tok::FRAC},       {"SGN", tok::SGN},         {"SLOPE", tok::SLOPE},
    {"EQN", tok::EQN},         {"SLICE", tok::SLICE},     {"PHI", tok::PHI},
    {"TIME", tok::TIME},       {"RAD", tok::RAD},         {"FCO", tok::COORD_X},
    {"SCO", tok::COORD_Y},     {"TCO", tok::COORD_Z},     {"SINR", tok::SINR},
    {"COSR", tok::COSR},       {"TANR", tok::TANR},       {"SECR", tok::SECR},
    {"CSCR", tok::CSCR},       {"COTR", tok::COTR},       {"ARCSINR", tok::ARCSINR},
    {"ARCCOSR", tok::ARCCOSR}, {"ARCTANR", tok::ARCTANR}, {"T", tok::TIME},
    {"MAX", tok::MAX},         {"MIN", tok::MIN},
};

bool InText(int code, const char* characters) {
  return code > 0 && code < 128 && std::strchr(characters, code) != nullptr;
}

}  // namespace

const FunctionNameEntry* FunctionNameTable() { return kNames; }

short LookupFunctionName(std::string_view name) {
  for (const FunctionNameEntry& entry : kNames) {
    if (name == entry.name) return entry.code;
  }
  return 0;
}

bool IsAllowedCharacter(int code) {
  if (code >= 'A' && code <= 'Z') return true;
  if (code >= 'a' && code <= 'z') return true;
  if (code >= '0' && code <= '9') return true;
  if (code == tok::TIME) return true;
  if (code >= 128 && code <= 255) return code != tok::SLOPE_OP && code != tok::EQN_OP;
  return InText(code, "*+,-/:^'_()<.#$%&?@\"");
}

bool IsBinaryOperator(int code) {
  return InText(code, "*+,-/:^") || code == tok::MAX_OP || code == tok::MIN_OP || code == tok::SLOPE_OP ||
         code == tok::EQN_OP;
}

bool MayPrecedeUnaryMinus(int code) {
  return IsBinaryOperator(code) || code == tok::END || code == tok::OPEN || code == tok::NEGATE;
}

bool IsOperandStart(int code) { return (code >= 128 && code <= 255) || code == tok::NUMBER || code == tok::OPEN; }

bool IsFunctionCode(int code) {
  return code >= 128 && code <= 255 && code != tok::MAX_OP && code != tok::MIN_OP && code != tok::SLOPE &&
         code != tok::EQN && code != tok::SQUARE;
}
