#pragma once
// The grammar of typed expressions as data: the 41 built-in function names with their token codes and the
// character classes that decide where a token may stand.
#include <string_view>

struct FunctionNameEntry {
  const char* name;
  short code;
};

inline constexpr int FUNCTION_NAME_COUNT = 41;
// The table in lookup order (first match wins).
const FunctionNameEntry* FunctionNameTable();

// The code of a built-in name (exact, case-sensitive comparison); 0 when there is none.
short LookupFunctionName(std::string_view name);

// Character classes over a token code; codes of 256 and above (labels) are in none of them.
bool IsAllowedCharacter(int code);      // may stand in the tokenized text
bool IsBinaryOperator(int code);        // * + , - / : ^ MAX MIN SLOPE EQN
bool MayPrecedeUnaryMinus(int code);    // binary operators, start of text, "(" and unary minus
bool IsOperandStart(int code);          // 128..255, "#" and "("
bool IsFunctionCode(int code);          // 128..255 except MAX, MIN, SLOPE, EQN (names) and the square sign
inline bool IsPrefixCode(int code) { return code >= 128 && code <= 251; }  // function, unary minus, object
