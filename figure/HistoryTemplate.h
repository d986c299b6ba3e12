#pragma once
// History lines. Every executor owns a HistoryTemplate, a short list of 16-bit codes, from which it renders the
// step's line of the history text after a successful execution: labels of points, typed texts, words of the
// string table, numbers and pens. The templates are constant data (HistoryTemplateTable.h); an executor that
// shares a template between variants patches a copy (PatchedTemplate) before rendering.
#include <array>
#include <cstddef>

#include "base/Real.h"
#include "base/StringId.h"

class PointTables;
class TextBuffer;
struct ConstructionStep;

struct HistoryTemplate {
  const short* words = nullptr;
  std::size_t size = 0;
  const char* notation = nullptr;  // the readable form it was compiled from (HistoryNotation.h), if any
};

// Template codes (a code with arguments is followed by them):
inline constexpr short HT_CODE_TEXT1 = 1;             // text piece 1 of the step (2, 3: pieces 2, 3)
inline constexpr short HT_CODE_RECENT_LABELS = 4;     // +n: labels of the last n points
inline constexpr short HT_CODE_STRING = 5;            // +id: string-table text
inline constexpr short HT_CODE_POINT_LABEL = 6;       // +i: label of point i
inline constexpr short HT_CODE_LAST_LABEL = 9;        // label of the last point (8: last - 1, 7: last - 2)
inline constexpr short HT_CODE_OPERAND0_LABEL = 10;   // label of the point of operand 0 (11..15: operands 1..5)
inline constexpr short HT_CODE_LAST3_LABEL = 16;      // label of point last - 3
inline constexpr short HT_CODE_NEW_LINE = 17;         // CR LF
inline constexpr short HT_CODE_CIRCLE = 18;           // +i: description of circle i
inline constexpr short HT_CODE_COLOUR = 21;           // +k: colour name k
inline constexpr short HT_CODE_LINE_STYLE = 22;       // +k: line-style name of style k
inline constexpr short HT_CODE_NUMBER = 23;           // +n: decimal number
inline constexpr short HT_CODE_PARAMETER = 24;        // position parameter of the last point
inline constexpr short HT_CODE_RECENT_LABELS_MAX = 25;  // +n, m: labels of the last n points, at most m, "..."
inline constexpr short HT_CODE_LABEL_RANGE = 26;      // lowest-highest label in use
inline constexpr short HT_CODE_COORDINATES = 27;      // coordinates of the last point
inline constexpr short HT_CODE_PLANE_EQUATION = 28;   // a x + b y + c z = d from the step's text
inline constexpr short HT_CODE_WHOLE_TEXT = 29;       // the step's three text pieces joined
inline constexpr short HT_CODE_PEN = 30;              // +k: pen of operands k..k+2
inline constexpr short HT_CODE_REAL = 31;             // +k: real k of the caller's array
inline constexpr short HT_CODE_END = -1;

// The codes that stand for the character of the same number.
constexpr bool IsHistoryCharacterCode(short code) {
  return code == 32 || (code >= 40 && code <= 46) || (code >= 48 && code <= 50) || code == 58 || code == 59 ||
         code == 61 || code == 62 || (code >= 65 && code <= 67) || code == 88 || code == 91 || code == 93 ||
         code == 120 || (code >= 123 && code <= 125);
}

// How many argument words follow a code.
int HistoryCodeArgumentCount(short code);

// What a history line can name that the step and the point tables do not hold: circles, point coordinates and
// the number format of the window. The defaults describe no circle, give no coordinates and format numbers
// with 5 decimals in a field of 7.
class HistoryRenderHooks {
 public:
  virtual ~HistoryRenderHooks() = default;
  virtual void AppendCircleDescription(TextBuffer& out, int circle) const;
  virtual void AppendLastPointCoordinates(TextBuffer& out) const;
  virtual void AppendReal(TextBuffer& out, Real value) const;
};

struct HistoryRenderContext {
  const ConstructionStep* step = nullptr;  // the current step (its texts and operands); null renders none
  const PointTables* points = nullptr;     // labels; null renders no labels
  const HistoryRenderHooks* hooks = nullptr;  // null: the defaults
};

// Size of the working buffer in which a line is built before it is copied into the caller's line.
inline constexpr std::size_t HISTORY_WORK_SIZE = 2000;

// Renders the template into line (nothing when line is null). When limit is not 0 and the line has limit or
// more characters, the line becomes "iscrpljena domena" cut to limit characters. reals (realCount of them)
// are what code 31 reads. The line never runs past either buffer.
void RenderHistoryTemplate(TextBuffer* line, HistoryTemplate tpl, std::size_t limit, const Real* reals,
                           int realCount, const HistoryRenderContext& context);

// Appends the pen stored at operands k..k+2 of the step: (boja <colour>, debljina <width>, stil <style>).
void AppendPenText(TextBuffer& line, int k, const HistoryRenderContext& context);

// The word of a place that names no text: the line shows nothing there.
inline constexpr StringId HISTORY_NO_WORD{};

// A writable copy of a template, for the executors that patch a word, count or point number into it before
// rendering.
class PatchedTemplate {
 public:
  static constexpr std::size_t CAPACITY = 96;
  explicit PatchedTemplate(HistoryTemplate source);
  // Sets argument `argument` (0 or 1) of the occurrence-th appearance (from 0) of code. False when there is no
  // such argument, and for a string-table word, which only SetWord sets.
  bool SetArgument(short code, int occurrence, short value, int argument = 0);
  // Sets the string-table text of the occurrence-th word (code 5, from 0). Words are named strings (STR_...), never
  // numbers; HISTORY_NO_WORD leaves the place empty. False when there is no such word.
  bool SetWord(int occurrence, StringId word);
  bool SetWord(int occurrence, int word) = delete;
  // Ends the template before the occurrence-th appearance of code (to cut a trailing part).
  bool EndBefore(short code, int occurrence);
  HistoryTemplate View() const { return {words_.data(), size_}; }

 private:
  int FindCode(short code, int occurrence) const;
  bool Patch(short code, int occurrence, short value, int argument);
  std::array<short, CAPACITY> words_{};
  std::size_t size_ = 0;
};
