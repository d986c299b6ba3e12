/*
 * Turns a list of 16-bit codes into one line of history text. RenderHistoryTemplate builds the
 * line in a local work buffer, where a Renderer walks the codes from left to right and takes
 * labels, texts, operands and reals from the caller's context, then copies the result over the
 * caller's line. PatchedTemplate works before that step: it copies a constant template, finds the
 * n-th use of a code and overwrites its argument, and its View is what gets rendered. Render and
 * HistoryCodeArgumentCount have to agree on how many words follow each code, since FindCode relies
 * on the latter to step from code to code.
 */
#include "figure/HistoryTemplate.h"

#include <limits>
#include <string>

#include "base/PaletteSize.h"
#include "figure/ConstructionStep.h"
#include "figure/PointTables.h"
#include "figure/TextBuffer.h"
#include "base/RealText.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

constexpr std::size_t kMaxStringLength = 255;  // a string-table text inserted by code 5

// Stands in when a context brings no hooks, so the Renderer can call hooks_ without a null check;
// it has static lifetime because the Renderer keeps a reference to it.
const HistoryRenderHooks kDefaultHooks;

void AppendString(TextBuffer& out, StringId id) {
  const char* text = ResourceString(id);
  if (!text) return;
  const std::string_view view(text);
  out.Append(view.substr(0, kMaxStringLength));
}

// The line-style names run from style 0 (solid) to 4; an invisible line is stored as -1 (or 5) and has a name of
// its own.
void AppendLineStyleName(TextBuffer& out, int style) {
  // The looked-up name is replaced for -1 and 5. Pen passes the stored style plus one, so a stored
  // 4 arrives here as 5 and is named as invisible.
  StringId id = STR_LINE_STYLE_NAMES.At(style);
  if (style == -1 || style == 5) id = STR_LINE_STYLE_INVISIBLE;
  const char* text = ResourceString(id);
  if (text) out.Append(std::string_view(text).substr(0, 40));
}

void AppendColourName(TextBuffer& out, int colour) {
  // A colour outside the palette leaves its place in the line empty; the rest of the line still
  // renders.
  if (colour < 0 || colour >= kPaletteColorCount) return;
  AppendString(out, STR_COLOUR_NAMES.At(colour));
}

class Renderer {
 public:
  Renderer(TextBuffer& out, const Real* reals, int realCount, const HistoryRenderContext& context)
      : out_(out), reals_(reals), realCount_(realCount), context_(context),
        hooks_(context.hooks ? *context.hooks : kDefaultHooks) {}

  // An argument is consumed with its code, so a negative argument such as the -1 of an unpatched
  // {point} is not taken for the end. A template that stops between a code and its argument ends
  // the line there.
  void Render(HistoryTemplate tpl) {
    std::size_t i = 0;
    auto argument = [&](short& value) {
      if (i >= tpl.size) return false;
      value = tpl.words[i++];
      return true;
    };
    while (i < tpl.size) {
      const short code = tpl.words[i++];
      if (code <= 0) return;
      short a = 0, b = 0;
      switch (code) {
        case 1: case 2: case 3:
          if (context_.step) out_.Append(StepTextPiece(*context_.step, code - 1));
          break;
        case HT_CODE_RECENT_LABELS:
          if (!argument(a)) return;
          if (context_.points) context_.points->AppendRecentPointLabels(out_, a, LAST_POINT_SLOT);
          break;
        case HT_CODE_STRING:
          if (!argument(a)) return;
          AppendString(out_, StringId::FromTable(a));  // the template names its string by number
          break;
        case HT_CODE_POINT_LABEL:
          if (!argument(a)) return;
          Label(a);
          break;
        case 7: LabelFromLast(2); break;
        case 8: LabelFromLast(1); break;
        case 9: LabelFromLast(0); break;
        case 16: LabelFromLast(3); break;
        case 10: case 11: case 12: case 13: case 14: case 15:
          // Code 13, for example, names the point whose index is stored in operands[3].
          if (context_.step) Label(context_.step->operands[code - 10]);
          break;
        case HT_CODE_NEW_LINE:
          out_.Append("\r\n");
          break;
        case HT_CODE_CIRCLE:
          if (!argument(a)) return;
          hooks_.AppendCircleDescription(out_, a);
          break;
        case HT_CODE_COLOUR:
          if (!argument(a)) return;
          AppendColourName(out_, a);
          break;
        case HT_CODE_LINE_STYLE:
          if (!argument(a)) return;
          AppendLineStyleName(out_, a);
          break;
        case HT_CODE_NUMBER:
          if (!argument(a)) return;
          out_.AppendNumber(a);
          break;
        case HT_CODE_PARAMETER:
          if (context_.points && context_.points->LastPoint() >= 0)
            hooks_.AppendReal(out_, context_.points->Definition(context_.points->LastPoint()).parameter);
          break;
        case HT_CODE_RECENT_LABELS_MAX:
          if (!argument(a) || !argument(b)) return;
          if (context_.points) context_.points->AppendRecentPointLabels(out_, a, b);
          break;
        case HT_CODE_LABEL_RANGE:
          if (context_.points) context_.points->LabelRangeText(out_);
          break;
        case HT_CODE_COORDINATES:
          hooks_.AppendLastPointCoordinates(out_);
          break;
        case HT_CODE_PLANE_EQUATION:
          PlaneEquation();
          break;
        case HT_CODE_WHOLE_TEXT:
          if (context_.step) out_.Append(GetStepText(*context_.step));
          break;
        case HT_CODE_PEN:
          if (!argument(a)) return;
          Pen(a);
          break;
        case HT_CODE_REAL:
          if (!argument(a)) return;
          // An index outside the caller's array prints nothing, which also covers a caller that
          // passes no reals.
          if (reals_ && a >= 0 && a < realCount_) hooks_.AppendReal(out_, reals_[a]);
          break;
        default:
          if (IsHistoryCharacterCode(code)) out_.Append(static_cast<char>(code));
          break;  // codes without a meaning take no argument and append nothing
      }
    }
  }

  // The pen template: (boja <colour>, debljina <width>, stil <style>), from the stored pen (each value minus
  // one) of operands k..k+2. An operand index beyond the step is not read.
  void Pen(int k) {
    if (!context_.step || k < 0 || k + 2 >= STEP_OPERAND_COUNT) return;
    const short* op = context_.step->operands;
    const short words[] = {40, 5, 146, 32, 21, static_cast<short>(op[k] + 1), 44, 32, 5, 230, 32, 23,
                           static_cast<short>(op[k + 1] + 1), 44, 32, 5, 231, 32, 22,
                           static_cast<short>(op[k + 2] + 1), 41, HT_CODE_END};
    // The nested Render has its own position, so the outer template continues after its pen code.
    // The list holds no code 30, so the nesting stops at one level.
    Render({words, sizeof words / sizeof words[0]});
  }

 private:
  void Label(int point) {
    if (context_.points) context_.points->AppendPointLabel(out_, point);
  }

  void LabelFromLast(int back) {
    if (context_.points) Label(context_.points->LastPoint() - back);
  }

  // The first four comma parts of the step's text are a, b, c, d as the user typed them (numbers or
  // expressions). The cut command ends each part with a comma, and the solid's labels follow in the third
  // piece; only a text without the fourth comma has its last part cut where the number ends, so that the labels
  // do not run into d.
  void PlaneEquation() {
    if (!context_.step) return;
    // With the text "1,2,3,4,ABC" the loop fills 1, 2 and 3 and leaves i just after the third
    // comma; the fourth comma then bounds 4, giving "1x + 2y + 3z = 4". With fewer than three
    // commas the parts not reached stay empty.
    const std::string text = GetStepText(*context_.step);
    std::string parts[4];
    int part = 0;
    std::size_t i = 0;
    for (; i < text.size() && part < 3; ++i) {
      if (text[i] == ',') ++part;
      else parts[part] += text[i];
    }
    const std::size_t comma = text.find(',', i);
    if (part == 3 && comma != std::string::npos) {
      parts[3] = text.substr(i, comma - i);
    } else if (part == 3) {
      // For "1,2,3,4ABC" this keeps "4" and stops at A; a letter inside an expression ends d in
      // the same way.
      for (; i < text.size(); ++i) {
        const char c = text[i];
        const bool numeric = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == ' ';
        if (!numeric) break;
        parts[3] += c;
      }
    }
    out_.Append(parts[0]);
    out_.Append("x + ");
    out_.Append(parts[1]);
    out_.Append("y + ");
    out_.Append(parts[2]);
    out_.Append("z = ");
    out_.Append(parts[3]);
  }

  TextBuffer& out_;
  const Real* reals_;
  int realCount_;
  const HistoryRenderContext& context_;
  const HistoryRenderHooks& hooks_;
};

}  // namespace

// A code that gains an argument in Render must be added here too; otherwise FindCode would read
// the argument as a code and patches would land in the wrong place.
int HistoryCodeArgumentCount(short code) {
  switch (code) {
    case HT_CODE_RECENT_LABELS: case HT_CODE_STRING: case HT_CODE_POINT_LABEL: case HT_CODE_CIRCLE:
    case HT_CODE_COLOUR: case HT_CODE_LINE_STYLE: case HT_CODE_NUMBER: case HT_CODE_PEN: case HT_CODE_REAL:
      return 1;
    case HT_CODE_RECENT_LABELS_MAX:
      return 2;
    default:
      return 0;
  }
}

void HistoryRenderHooks::AppendCircleDescription(TextBuffer&, int) const {}

void HistoryRenderHooks::AppendLastPointCoordinates(TextBuffer&) const {}

void HistoryRenderHooks::AppendReal(TextBuffer& out, Real value) const {
  char text[64];
  FormatReal(value, 7, 5, text);
  out.Append(text);
}

void RenderHistoryTemplate(TextBuffer* line, HistoryTemplate tpl, std::size_t limit, const Real* reals,
                           int realCount, const HistoryRenderContext& context) {
  if (!line) return;
  char work[HISTORY_WORK_SIZE];
  TextBuffer buffer(work);
  Renderer(buffer, reals, realCount, context).Render(tpl);
  // A line of exactly limit characters is already too long: with a limit of 80, 79 characters pass
  // and 80 are replaced by the message.
  if (limit != 0 && buffer.Size() >= limit) {
    line->Assign(std::string_view(ResourceStringOrEmpty(STR_DOMAIN_EXHAUSTED)).substr(0, limit));
    return;
  }
  line->Assign(buffer.View());
}

void AppendPenText(TextBuffer& line, int k, const HistoryRenderContext& context) {
  Renderer(line, nullptr, 0, context).Pen(k);
}

PatchedTemplate::PatchedTemplate(HistoryTemplate source) {
  // One slot is kept for the end code. A source of 96 codes is cut to 95 plus the end; a shorter
  // one simply ends twice, and an empty one becomes a lone end code.
  size_ = source.size < CAPACITY ? source.size : CAPACITY - 1;
  for (std::size_t i = 0; i < size_; ++i) words_[i] = source.words[i];
  words_[size_] = HT_CODE_END;  // a template cut to the capacity still ends
  ++size_;
}

// Steps over arguments, so the 3 in "30, 3" is not mistaken for text piece 3. Uses are counted
// from 0 over the whole template, fixed ones included: a {word} behind one fixed text is
// occurrence 1.
int PatchedTemplate::FindCode(short code, int occurrence) const {
  std::size_t i = 0;
  int seen = 0;
  while (i < size_) {
    const short c = words_[i];
    if (c <= 0) return -1;
    if (c == code && seen++ == occurrence) return static_cast<int>(i);
    i += 1 + static_cast<std::size_t>(HistoryCodeArgumentCount(c));
  }
  return -1;
}

bool PatchedTemplate::SetArgument(short code, int occurrence, short value, int argument) {
  if (code == HT_CODE_STRING) return false;  // a word is a named string: SetWord
  return Patch(code, occurrence, value, argument);
}

bool PatchedTemplate::SetWord(int occurrence, StringId word) {
  const int id = word.Number();
  // The id has to fit the 16-bit word of the template; an id outside -1..32767 is refused before
  // the cast could change it.
  if (id < -1 || id > std::numeric_limits<short>::max()) return false;
  return Patch(HT_CODE_STRING, occurrence, static_cast<short>(id), 0);
}

bool PatchedTemplate::Patch(short code, int occurrence, short value, int argument) {
  const int at = FindCode(code, occurrence);
  if (at < 0 || argument < 0 || argument >= HistoryCodeArgumentCount(code)) return false;
  const std::size_t index = static_cast<std::size_t>(at + 1 + argument);
  if (index >= size_) return false;
  words_[index] = value;
  return true;
}

// Only the code word is overwritten. What follows stays in the array but is out of reach for
// Render and FindCode, so a later patch behind the cut returns false.
bool PatchedTemplate::EndBefore(short code, int occurrence) {
  const int at = FindCode(code, occurrence);
  if (at < 0) return false;
  words_[static_cast<std::size_t>(at)] = HT_CODE_END;
  return true;
}
