#pragma once
// The readable notation of the history templates, compiled into their codes while the program is built.
//
//   CompileHistoryTemplate<"{last 3} = {851 KSK}({t1},{t2},{t3}) {pen 3}">()
//
// Outside braces every character is itself (only the characters a template can hold: blank ( ) * + , - . 0 1 2 :
// ; = > A B C X [ ] x |); "{{" and "}}" are the braces themselves. In braces:
//   {t1} {t2} {t3}   a text piece of the step         {t}               the three pieces joined
//   {last}           the label of the last point      {last-1} .. {last-3}  of the points before it
//   {last n}         the labels of the last n points  {new}             of the new points (a patched count)
//   {new, at most m} the new points' labels, at most m, then "..."
//   {op0} .. {op5}   the label of the point of operand k
//   {point}          the label of a patched point     {word}            a patched string-table text
//   {n}              a patched number                 {pen k}           the pen of operands k..k+2
//   {colour} {line style} {circle}  a patched colour, line style, circle
//   {real k}         real k of the caller             {label range} {parameter} {coordinates} {plane equation}
//   {new line}       CR LF
//   {id text}        string-table text `id`, with its text beside it for the reader (a test checks that the
//                    text is the table's)
// A notation that does not compile stops the build.
#include <array>
#include <cstddef>
#include <string_view>

#include "figure/HistoryTemplate.h"

struct HistoryNotationResult {
  bool ok = false;
  std::size_t size = 0;      // codes written or needed, the end code included
  std::size_t errorAt = 0;   // offset in the notation of the first fault
};

namespace history_notation {

// The first position of c at or after from, or npos (written out: the library's search is not a constant
// expression over a template argument's text with this compiler).
constexpr std::size_t Find(std::string_view text, char c, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == c) return i;
  }
  return std::string_view::npos;
}

constexpr bool ParseNumber(std::string_view text, int& value) {
  if (text.empty() || text.size() > 4) return false;
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// The codes of one placeholder (the text between its braces); count 0 when it means nothing.
struct Placeholder {
  short codes[3] = {};
  int count = 0;
};

constexpr Placeholder Codes(short a) { return {{a}, 1}; }
constexpr Placeholder Codes(short a, short b) { return {{a, b}, 2}; }
constexpr Placeholder Codes(short a, short b, short c) { return {{a, b, c}, 3}; }

constexpr Placeholder ParsePlaceholder(std::string_view p) {
  int k = 0;
  if (p == "t") return Codes(HT_CODE_WHOLE_TEXT);
  if (p.size() == 2 && p[0] == 't' && p[1] >= '1' && p[1] <= '3') return Codes(static_cast<short>(p[1] - '0'));
  if (p == "last") return Codes(HT_CODE_LAST_LABEL);
  if (p == "last-1") return Codes(8);
  if (p == "last-2") return Codes(7);
  if (p == "last-3") return Codes(HT_CODE_LAST3_LABEL);
  if (p.starts_with("last ") && ParseNumber(p.substr(5), k) && k > 0) {
    return Codes(HT_CODE_RECENT_LABELS, static_cast<short>(k));
  }
  if (p == "new") return Codes(HT_CODE_RECENT_LABELS, 0);
  if (p.starts_with("new, at most ") && ParseNumber(p.substr(13), k)) {
    return Codes(HT_CODE_RECENT_LABELS_MAX, 0, static_cast<short>(k));
  }
  if (p.size() == 3 && p.starts_with("op") && p[2] >= '0' && p[2] <= '5') {
    return Codes(static_cast<short>(HT_CODE_OPERAND0_LABEL + (p[2] - '0')));
  }
  if (p == "point") return Codes(HT_CODE_POINT_LABEL, -1);
  if (p == "word") return Codes(HT_CODE_STRING, 0);
  if (p == "n") return Codes(HT_CODE_NUMBER, 0);
  if (p.starts_with("pen ") && ParseNumber(p.substr(4), k)) return Codes(HT_CODE_PEN, static_cast<short>(k));
  if (p == "colour") return Codes(HT_CODE_COLOUR, 0);
  if (p == "line style") return Codes(HT_CODE_LINE_STYLE, 0);
  if (p == "circle") return Codes(HT_CODE_CIRCLE, -1);
  if (p.starts_with("real ") && ParseNumber(p.substr(5), k)) return Codes(HT_CODE_REAL, static_cast<short>(k));
  if (p == "label range") return Codes(HT_CODE_LABEL_RANGE);
  if (p == "parameter") return Codes(HT_CODE_PARAMETER);
  if (p == "coordinates") return Codes(HT_CODE_COORDINATES);
  if (p == "plane equation") return Codes(HT_CODE_PLANE_EQUATION);
  if (p == "new line") return Codes(HT_CODE_NEW_LINE);
  const std::size_t blank = Find(p, ' ', 0);
  if (blank != std::string_view::npos && blank + 1 < p.size() && ParseNumber(p.substr(0, blank), k) && k > 0) {
    return Codes(HT_CODE_STRING, static_cast<short>(k));
  }
  return {};
}

}  // namespace history_notation

// Compiles a notation into out (capacity codes; with a null out only counts). The result says how many codes the
// template has, or where the first fault is.
constexpr HistoryNotationResult CompileHistoryNotation(std::string_view notation, short* out, std::size_t capacity) {
  HistoryNotationResult result;
  auto put = [&](short code) {
    if (out != nullptr && result.size < capacity) out[result.size] = code;
    ++result.size;
  };
  for (std::size_t i = 0; i < notation.size();) {
    const char c = notation[i];
    if ((c == '{' || c == '}') && i + 1 < notation.size() && notation[i + 1] == c) {
      put(c);
      i += 2;
    } else if (c == '{') {
      const std::size_t close = history_notation::Find(notation, '}', i + 1);
      const history_notation::Placeholder placeholder =
          close == std::string_view::npos ? history_notation::Placeholder{}
                                          : history_notation::ParsePlaceholder(notation.substr(i + 1, close - i - 1));
      if (placeholder.count == 0) {
        result.errorAt = i;
        return result;
      }
      for (int k = 0; k < placeholder.count; ++k) put(placeholder.codes[k]);
      i = close + 1;
    } else if (IsHistoryCharacterCode(static_cast<unsigned char>(c)) && c != '{' && c != '}') {
      put(c);
      ++i;
    } else {
      result.errorAt = i;
      return result;
    }
  }
  put(HT_CODE_END);
  result.ok = out == nullptr || result.size <= capacity;
  if (!result.ok) result.errorAt = notation.size();
  return result;
}

template <std::size_t N>
struct HistoryNotationText {
  char text[N] = {};
  // Implicit, so that a string literal is the template argument.
  consteval HistoryNotationText(const char (&notation)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = notation[i];
  }
  constexpr std::string_view View() const { return {text, N - 1}; }
};

template <std::size_t Size>
struct CompiledHistoryTemplate {
  std::array<short, Size> words{};
  const char* notation = nullptr;

  constexpr HistoryTemplate View() const { return {words.data(), Size, notation}; }
};

template <HistoryNotationText Notation>
consteval auto CompileHistoryTemplate() {
  constexpr HistoryNotationResult counted = CompileHistoryNotation(Notation.View(), nullptr, 0);
  static_assert(counted.ok, "a history template notation does not compile");
  CompiledHistoryTemplate<counted.size> compiled;
  CompileHistoryNotation(Notation.View(), compiled.words.data(), counted.size);
  compiled.notation = Notation.text;
  return compiled;
}
