/*
 * Turns names and token codes into the facts the other passes decide by: a linear search maps a
 * built-in name to its token code, and lookup tables say which codes may stand where. The tables
 * are filled together on the first class query and are only read afterwards. Each class query goes
 * through the same range check, so a label code is simply in no class.
 */
#include "figure/ExprGrammar.h"

#include "figure/ExprTypes.h"

#include <cstring>

namespace {

// Some names share a code: SQR and SQRT both give tok::SQRT, T and TIME both give tok::TIME. Names
// are compared whole, so SIN does not catch SINR.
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

// The lower bound matters because strchr also finds the terminating zero, which would put code 0
// in each class tested here. The upper bound keeps codes beyond the ASCII range from being
// converted into a character that matches.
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

namespace {

// The character classes as tables over 0..255, built once.
struct ClassTables {
  bool allowed[256] = {};
  bool binary[256] = {};
  bool beforeUnary[256] = {};
  bool operandStart[256] = {};
  bool function[256] = {};

  ClassTables() {
    for (int c = 0; c < 256; ++c) {
      allowed[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == tok::TIME ||
                   (c >= 128 && c != tok::SLOPE_OP && c != tok::EQN_OP) || InText(c, "*+,-/:^'_()<.#$%&?@\"");
      binary[c] = InText(c, "*+,-/:^") || c == tok::MAX_OP || c == tok::MIN_OP || c == tok::SLOPE_OP ||
                  c == tok::EQN_OP;
      // Reads binary[c], so it has to follow that assignment within the same round.
      beforeUnary[c] = binary[c] || c == tok::END || c == tok::OPEN || c == tok::NEGATE;
      operandStart[c] = c >= 128 || c == tok::NUMBER || c == tok::OPEN;
      function[c] = c >= 128 && c != tok::MAX_OP && c != tok::MIN_OP && c != tok::SLOPE && c != tok::EQN &&
                    c != tok::SQUARE;
    }
  }
};

const ClassTables& Classes() {
  static const ClassTables tables;
  return tables;
}

bool InTable(const bool (&table)[256], int code) { return code >= 0 && code < 256 && table[code]; }

}  // namespace

bool IsAllowedCharacter(int code) { return InTable(Classes().allowed, code); }
bool IsBinaryOperator(int code) { return InTable(Classes().binary, code); }
bool MayPrecedeUnaryMinus(int code) { return InTable(Classes().beforeUnary, code); }
bool IsOperandStart(int code) { return InTable(Classes().operandStart, code); }
bool IsFunctionCode(int code) { return InTable(Classes().function, code); }
