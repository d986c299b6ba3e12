/*
 * Replaces point labels in typed texts with one left-to-right pass that builds a new string. At
 * each capital letter outside brackets the label reader gives the label's code and its end, and a
 * small function passed in by the caller picks the replacement code. New names go only to the
 * output and are not scanned again, so a swap cannot undo itself. The overloads that take label
 * texts convert them to codes first and then share the same path.
 */
#include "figure/LabelRename.h"

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPrime(char c) { return c == '\'' || c == '"'; }

// Rewrites text with map(code) for every whole label; map returns the replacement code or -1 to keep it.
template <typename Map>
RenameResult RewriteLabels(std::string& text, size_t maxLength, Map map) {
  std::string out;
  out.reserve(text.size() + 8);
  bool changed = false;
  bool insideBrackets = false;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '[') insideBrackets = true;
    if (c == ']') insideBrackets = false;
    if (insideBrackets || !IsUpper(c)) {
      out += c;
      ++i;
      continue;
    }
    size_t end = i;
    const int code = ReadLabelAt(text, i, end);
    const int replacement = code >= 0 ? map(code) : -1;
    std::string name;
    if (replacement >= 0 && LabelName(replacement, name)) {
      out += name;
      changed = true;
    } else {
      // A kept label or an invalid run is copied as typed, so A1 does not turn into its display
      // form.
      out.append(text, i, end - i);
    }
    i = end;
  }
  // This comes before the length check, so a text already over the limit stays as it is when
  // nothing was replaced.
  if (!changed) return RenameResult::Unchanged;
  if (out.size() > maxLength) {
    text = MEASURE_TEXT_TOO_LONG;
    return RenameResult::TooLong;
  }
  text = out;
  return RenameResult::Renamed;
}

}  // namespace

// The caller must make sure that i is inside the text and text[i] is A to Z, since neither is
// checked here. Primes on both sides of the subscript add up: A'_1' has two.
int ReadLabelAt(std::string_view text, size_t i, size_t& end) {
  const size_t n = text.size();
  int primes = 0;
  size_t j = i + 1;
  while (j < n && IsPrime(text[j])) primes += text[j++] == '"' ? 2 : 1;
  int subscript = -1;
  size_t k = j;
  const bool underscore = k < n && text[k] == '_';
  if (underscore) ++k;
  size_t d = k;
  while (d < n && IsDigit(text[d])) ++d;
  bool valid = true;
  if (d > k) {
    // Too many digits only clear the flag. The scan still runs to the end of the run, so the
    // caller copies A_123 whole.
    if (d - k > 2) valid = false;
    else subscript = (d - k == 1) ? text[k] - '0' : (text[k] - '0') * 10 + (text[k + 1] - '0');
    j = d;
    while (j < n && IsPrime(text[j])) primes += text[j++] == '"' ? 2 : 1;
  } else if (underscore) {
    valid = false;
    j = k;
  }
  end = j;
  if (!valid) return -1;
  return MakeLabelCode(text[i] - 'A', subscript, primes);
}

RenameResult RenameLabelInText(std::string& text, LabelCode from, LabelCode to, size_t maxLength) {
  if (!IsLabelCode(from) || !IsLabelCode(to) || from == to) return RenameResult::Unchanged;
  return RewriteLabels(text, maxLength, [&](int code) { return code == from ? int{to} : -1; });
}

RenameResult SwapLabelsInText(std::string& text, LabelCode a, LabelCode b, size_t maxLength) {
  if (!IsLabelCode(a) || !IsLabelCode(b) || a == b) return RenameResult::Unchanged;
  return RewriteLabels(text, maxLength, [&](int code) {
    if (code == a) return int{b};
    if (code == b) return int{a};
    return -1;
  });
}

namespace {

// The code of a text that is exactly one label, or -1.
int WholeLabelCode(std::string_view text) {
  if (text.empty() || text[0] < 'A' || text[0] > 'Z') return -1;
  size_t end = 0;
  const int code = ReadLabelAt(text, 0, end);
  // Trailing characters disqualify the text: in A1B the label ends at 2 but the size is 3.
  return end == text.size() ? code : -1;
}

}  // namespace

int ReplaceInMeasureTexts(std::vector<std::string>& texts, std::string_view oldLabel, std::string_view newLabel) {
  const int from = WholeLabelCode(oldLabel);
  const int to = WholeLabelCode(newLabel);
  if (from < 0 || to < 0) return 0;
  return ReplaceInMeasureTexts(texts, static_cast<LabelCode>(from), static_cast<LabelCode>(to));
}

int ReplaceInMeasureTexts(std::vector<std::string>& texts, LabelCode from, LabelCode to) {
  int tooLong = 0;
  for (std::string& text : texts) {
    if (RenameLabelInText(text, from, to) == RenameResult::TooLong) ++tooLong;
  }
  return tooLong;
}
