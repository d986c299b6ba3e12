/*
 * Prepares a typed text for tokenizing by rewriting one character buffer step by step; the passes
 * share the text and its length and keep the terminating zero. Names in brackets are matched in
 * capitals, so UpperCaseLetters has to come before the bracket passes for small letters to be
 * accepted. ReplaceObjectBrackets has to come before ReplaceFunctionNames, which knows none of the
 * object names and refuses a bracket it cannot look up. Insertions go through Splice, which checks
 * the room before it changes anything.
 */
#include "figure/ExprTextPasses.h"

#include <cstring>
#include <string_view>

#include "figure/ExprGrammar.h"
#include "figure/ExprTypes.h"
#include "resources/ExpressionText.h"
#include "base/StatusCodes.h"

namespace {

// Replaces text[at, at + removed) by the replacement; false when the result would not fit.
bool Splice(char* text, int& length, int capacity, int at, int removed, std::string_view replacement) {
  const int added = static_cast<int>(replacement.size());
  const int newLength = length - removed + added;
  // One byte stays reserved for the terminating zero: putting "_" into "A1" gives length 3 and
  // needs a capacity of 4.
  if (newLength > capacity - 1) return false;
  // The tail moves before the replacement is written, since a longer replacement would overwrite
  // its first bytes; memmove is used because the two ranges may overlap.
  std::memmove(text + at + added, text + at + removed, static_cast<std::size_t>(length - at - removed));
  std::memcpy(text + at, replacement.data(), replacement.size());
  length = newLength;
  text[length] = '\0';
  return true;
}

bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

short CopyTypedText(const char* typed, int typedLength, char* text, int& length, int capacity) {
  length = 0;
  text[0] = '\0';
  for (int i = 0; i < typedLength; ++i) {
    // As a signed char, a symbol byte above 127 would be negative and fall under the
    // control-character test.
    const auto c = static_cast<unsigned char>(typed[i]);
    if (c == ' ') continue;
    if (c < 32 || c == 127 || (c >= 128 && !IsExpressionSymbolByte(c))) return ERR_UNINTELLIGIBLE;
    if (length >= capacity - 1) return ERR_EXPRESSION_TOO_LONG;
    text[length++] = static_cast<char>(c);
  }
  text[length] = '\0';
  return 0;
}

void UpperCaseLetters(char* text, int length) {
  for (int i = 0; i < length; ++i) {
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
  }
}

short InsertSubscriptUnderscores(char* text, int& length, int capacity) {
  bool inside = false;
  for (int i = 0; i + 1 < length; ++i) {
    const char c = text[i];
    if (c == '[') inside = true;
    if (c == ']') inside = false;
    const bool labelEnd = IsUpperLetter(c) || c == '\'' || c == '"';
    // Only the first digit follows a label character, so A12 becomes A_12 with a single
    // underscore.
    if (!inside && labelEnd && text[i + 1] >= '0' && text[i + 1] <= '9') {
      if (!Splice(text, length, capacity, i + 1, 0, "_")) return ERR_EXPRESSION_TOO_LONG;
      ++i;
    }
  }
  return 0;
}

void ReplaceObjectBrackets(char* text, int& length) {
  // Most texts hold no bracket and no "<" or "-" pair at all.
  if (std::memchr(text, '[', static_cast<std::size_t>(length)) == nullptr &&
      std::memchr(text, '<', static_cast<std::size_t>(length)) == nullptr &&
      std::memchr(text, '-', static_cast<std::size_t>(length)) == nullptr) {
    return;
  }
  struct ObjectBracket {
    const char* pattern;
    unsigned char code;
  };
  static constexpr ObjectBracket kObjects[] = {
      {"[SVOL](", tok::SVOL}, {"[CVOL](", tok::CVOL}, {"[X](", tok::COORD_X}, {"[Y](", tok::COORD_Y},
      {"[Z](", tok::COORD_Z}, {"[ARC](", tok::ARC},   {"[PER](", tok::PER},   {"[PIE](", tok::PIE},
      {"[CIR](", tok::CIR},   {"[VOL](", tok::VOL},   {"[ANGP](", tok::ANGP}, {"[SECTOR](", tok::PIE},
  };
  // One pass, left to right: every replacement is shorter than what it replaces and makes no new pattern.
  const char angle = static_cast<char>(static_cast<unsigned char>(tok::DOUBLE_ANGLE));
  const char arrow = static_cast<char>(static_cast<unsigned char>(tok::ARROW));
  // Compacts in place: `kept` never passes `i`, so no unread character is overwritten.
  int kept = 0;
  int i = 0;
  while (i < length) {
    const std::string_view rest(text + i, static_cast<std::size_t>(length - i));
    if (text[i] == '[') {
      const ObjectBracket* found = nullptr;
      for (const ObjectBracket& object : kObjects) {
        if (rest.starts_with(object.pattern)) {
          found = &object;
          break;
        }
      }
      if (found != nullptr) {
        // The opening parenthesis moves in front of the token, so "[PIE](2)" becomes "(", the PIE
        // token and "2)", and the typed closing parenthesis still ends the group.
        text[kept++] = '(';
        text[kept++] = static_cast<char>(found->code);
        i += static_cast<int>(std::strlen(found->pattern));
        continue;
      }
    } else if (rest.starts_with("<<") || rest.starts_with("->")) {
      text[kept++] = text[i] == '<' ? angle : arrow;
      i += 2;
      continue;
    }
    text[kept++] = text[i++];
  }
  length = kept;
  text[length] = '\0';
}

void StripOuterParentheses(char* text, int& length) {
  while (length >= 2 && text[0] == '(' && text[length - 1] == ')') {
    int depth = 0;
    int close = -1;
    for (int i = 0; i < length && close < 0; ++i) {
      if (text[i] == '(') ++depth;
      if (text[i] == ')' && --depth == 0) close = i;
    }
    // The first parenthesis must close at the very end: in (1)+(2) it closes at index 2 while the
    // last index is 6, so the text stays.
    if (close != length - 1) return;
    std::memmove(text, text + 1, static_cast<std::size_t>(length - 2));
    length -= 2;
    text[length] = '\0';
  }
}

short ReplaceFunctionNames(char* text, int& length, int capacity) {
  // This loop runs first, so it never meets the token bytes the second one writes.
  for (int i = 0; i < length; ++i) {
    if (static_cast<unsigned char>(text[i]) != tok::SQUARE) continue;
    if (!Splice(text, length, capacity, i, 1, "^2")) return ERR_EXPRESSION_TOO_LONG;
    ++i;
  }
  for (int i = 0; i < length; ++i) {
    if (text[i] != '[') continue;
    const char* close = static_cast<const char*>(std::memchr(text + i, ']', static_cast<std::size_t>(length - i)));
    if (close == nullptr) return ERR_UNINTELLIGIBLE;
    const int nameLength = static_cast<int>(close - text) - i - 1;
    const short code = LookupFunctionName(std::string_view(text + i + 1, static_cast<std::size_t>(nameLength)));
    if (code == 0) return ERR_UNINTELLIGIBLE;
    const char token = static_cast<char>(static_cast<unsigned char>(code));
    // The result needs no check: at least the two brackets give way to one byte, so the text
    // shrinks.
    Splice(text, length, capacity, i, nameLength + 2, std::string_view(&token, 1));
  }
  return 0;
}
