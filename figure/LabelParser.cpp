/*
 * Reads typed point labels and turns them into label codes. ParseLabelCodes cuts a list at each
 * "/" and gives the items to ParseLabelItem, which has IsValidLabelText normalise and check the
 * spelling before it computes codes. That order matters: the code computation expects primes right
 * after their letter and an underscore before each subscript. SplitLabelRuns produces such a "/"
 * list from free text, while ParseLabelPenSuffix separately takes labels with pen suffixes off the
 * front of an item.
 */
#include "figure/LabelParser.h"

#include <vector>

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPrime(char c) { return c == '\'' || c == '"'; }
// A double quote is the one-character form of two primes and must count as both against
// LABEL_MAX_PRIMES.
int PrimeWeight(char c) { return c == '"' ? 2 : 1; }

}  // namespace

bool IsLabelCharacter(char c) { return IsUpper(c) || IsPrime(c) || IsDigit(c) || c == '_'; }

bool IsLabelListCharacter(char c) { return IsLabelCharacter(c) || IsLower(c) || c == '-'; }

// Reads the label characters at the front, then the suffixes for colour, width and style, and
// moves item on to the next capital letter or to its end. "AB#12@3>CD" gives label "AB", colour
// 12, width 3 and style 1, and leaves "CD". A bad suffix only clears the result: reading goes on,
// so a nonempty item always gets shorter and a caller can loop over it.
int ParseLabelPenSuffix(std::string_view& item, std::string& label, PenSpec& pen) {
  SetPenSpec(pen, 0, 1, 0);
  label.clear();
  size_t i = 0;
  while (i < item.size() && IsLabelCharacter(item[i])) label += item[i++];
  bool valid = true;
  bool suffixSeen = false;
  while (i < item.size() && !IsUpper(item[i])) {
    const char c = item[i];
    if (c == '#') {
      ++i;
      int digits = 0, value = 0;
      // At most two digits belong to the colour; in "#123" the 3 is left over and makes the suffix
      // invalid below.
      while (digits < 2 && i < item.size() && IsDigit(item[i])) {
        value = value * 10 + (item[i++] - '0');
        ++digits;
      }
      // Colours run from 0 to 24; a refused number leaves the default colour in the pen.
      if (digits == 0 || value >= 25) valid = false;
      else pen.color = static_cast<short>(value);
      suffixSeen = true;
    } else if (c == '@') {
      ++i;
      if (i < item.size() && item[i] >= '1' && item[i] <= '9') pen.width = static_cast<short>(item[i++] - '0');
      else valid = false;
      suffixSeen = true;
    } else if (c == '>') {
      ++i;
      pen.style = 1;
      suffixSeen = true;
    } else if (suffixSeen && IsLabelCharacter(c)) {
      valid = false;
      ++i;
    } else {
      break;  // the first other character ends the suffixes
    }
  }
  while (i < item.size() && !IsUpper(item[i])) ++i;
  item.remove_prefix(i);
  return valid ? 1 : 0;
}

void InsertSubscriptUnderscores(std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  bool insideBrackets = false;
  char previous = '\0';
  for (const char c : text) {
    if (c == '[') insideBrackets = true;
    if (c == ']') insideBrackets = false;
    const bool afterLetterOrPrime = IsUpper(previous) || IsLower(previous) || IsPrime(previous);
    // Only the first digit after a letter or prime gets an underscore: "A12" becomes "A_12", and
    // "A_12" stays as it is. Digits inside square brackets are left alone.
    if (!insideBrackets && IsDigit(c) && afterLetterOrPrime) out += '_';
    out += c;
    previous = c;
  }
  text = out;
}

// Rewrites each label as letter, primes, underscore, subscript, so "A7'", "A'7" and "A'_7" all end
// as "A'_7". On failure the text keeps its old content.
int NormaliseLabelPrimes(std::string& text) {
  std::string out;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const char c = text[i];
    if (IsPrime(c)) return 0;  // a prime that follows no letter
    if (!IsUpper(c)) {
      out += c;
      ++i;
      continue;
    }
    std::string primes;
    int weight = 0;
    size_t j = i + 1;
    while (j < n && IsPrime(text[j])) {
      primes += text[j];
      weight += PrimeWeight(text[j++]);
    }
    size_t digitsStart = j;
    // A typed underscore is skipped here and written again below, which gives "A7" and "A_7" the
    // same form.
    if (digitsStart < n && text[digitsStart] == '_') ++digitsStart;
    size_t digitsEnd = digitsStart;
    while (digitsEnd < n && IsDigit(text[digitsEnd])) ++digitsEnd;
    const size_t digitCount = digitsEnd - digitsStart;
    // Longer runs of digits are not taken as a subscript here; they are copied on, and
    // ParseLabelItem refuses them by their count.
    if (digitCount >= 1 && digitCount <= 2) {
      // Primes written after the subscript belong in front of it.
      size_t k = digitsEnd;
      while (k < n && IsPrime(text[k])) {
        primes += text[k];
        weight += PrimeWeight(text[k++]);
      }
      // The primes on both sides of the subscript count together: "A'7'" has two and passes,
      // "A'7\"" has three and is refused.
      if (weight > LABEL_MAX_PRIMES) return 0;
      out += c;
      out += primes;
      out += '_';
      out.append(text, digitsStart, digitCount);
      i = k;
    } else {
      if (weight > LABEL_MAX_PRIMES) return 0;
      out += c;
      out += primes;
      i = j;
    }
  }
  InsertSubscriptUnderscores(out);
  text = out;
  return 1;
}

// After normalising, checks each character only against the kind of the one before it. The text is
// changed in place, and a refusal at this stage leaves it normalised.
int IsValidLabelText(std::string& text) {
  if (!NormaliseLabelPrimes(text)) return 0;
  enum Kind { NONE, LETTER, PRIME, HYPHEN, UNDERSCORE, DIGIT };
  Kind previous = NONE;
  for (const char c : text) {
    Kind kind;
    if (IsUpper(c)) kind = LETTER;
    else if (IsPrime(c)) kind = PRIME;
    else if (c == '-') kind = HYPHEN;
    else if (c == '_') kind = UNDERSCORE;
    else if (IsDigit(c)) kind = DIGIT;
    else return 0;
    switch (kind) {
      case LETTER:
        if (previous == UNDERSCORE) return 0;
        break;
      case HYPHEN:
        // A range needs a label before it.
        if (previous == NONE || previous == HYPHEN || previous == UNDERSCORE) return 0;
        break;
      case UNDERSCORE:
        if (previous == NONE || previous == HYPHEN || previous == UNDERSCORE || previous == DIGIT) return 0;
        break;
      case DIGIT:
        if (previous == NONE || previous == LETTER || previous == PRIME || previous == HYPHEN) return 0;
        break;
      default:
        break;
    }
    previous = kind;
  }
  // A hyphen or underscore at the end still waits for a label or a subscript.
  if (previous == HYPHEN || previous == UNDERSCORE) return 0;
  return 1;
}

// Turns each run of list characters into one item closed by "/", whatever number of other
// characters lies between: "AB, (C)" becomes "AB/C/".
std::string SplitLabelRuns(std::string_view text) {
  std::string out;
  bool inRun = false;
  for (const char c : text) {
    if (IsLabelListCharacter(c)) {
      out += c;
      inRun = true;
    } else if (inRun) {
      out += '/';
      inRun = false;
    }
  }
  if (inRun) out += '/';
  return out;
}

// Works in two passes: the first collects the complete codes and notes which ones end a range, the
// second writes them out with the ranges filled in. The result is the index of the last code
// written, not a count: "A-D" writes 0, 1, 2, 3 and returns 3. When the buffer is full, the codes
// that fitted are kept and the rest are dropped.
int ParseLabelItem(std::string_view item, short* codes, int max) {
  if (item.empty()) return LABEL_ITEM_EMPTY;
  std::string text(item);
  if (!IsValidLabelText(text)) return LABEL_ITEM_INVALID;

  // Complete codes in order; a code marked as a range end is reached from the code before it.
  struct Mark {
    int code;
    bool rangeEnd;
  };
  std::vector<Mark> marks;
  bool pendingRange = false;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (IsUpper(c)) {
      int primes = 0;
      size_t j = i + 1;
      while (j < text.size() && IsPrime(text[j])) primes += PrimeWeight(text[j++]);
      if (primes > LABEL_MAX_PRIMES) return LABEL_ITEM_INVALID;
      // The code starts without a subscript, because the underscore that may follow adds its share
      // to this last mark.
      marks.push_back({(c - 'A') + LABEL_CODES_PER_PRIME * primes, pendingRange});
      pendingRange = false;
      i = j;
    } else if (c == '_') {
      size_t j = i + 1;
      int value = 0, digits = 0;
      // Only the first three digits go into the value: a subscript has at most two, and a third already
      // refuses the item, so no run of digits can overflow it.
      while (j < text.size() && IsDigit(text[j])) {
        if (digits < 3) value = value * 10 + (text[j] - '0');
        ++j;
        ++digits;
      }
      if (digits < 1 || digits > 2 || marks.empty()) return LABEL_ITEM_INVALID;
      // Adds one more than the value, as in MakeLabelCode: "A_0" becomes 26 and remains distinct
      // from plain "A", which is 0.
      marks.back().code += LABEL_LETTER_COUNT * (value + 1);
      i = j;
    } else if (c == '-') {
      // The hyphen writes nothing itself; it marks the next letter as the end of a range.
      pendingRange = true;
      ++i;
    } else {
      return LABEL_ITEM_INVALID;
    }
  }
  if (pendingRange || marks.empty()) return LABEL_ITEM_INVALID;

  int last = -1;
  auto put = [&](int code) {
    if (last + 1 >= max) return false;
    codes[++last] = static_cast<short>(code);
    return true;
  };
  for (size_t k = 0; k < marks.size(); ++k) {
    if (marks[k].rangeEnd && k > 0) {
      const int from = marks[k - 1].code;
      const int to = marks[k].code;
      const int step = to >= from ? 1 : -1;
      // The start of the range was already written by its own mark, so the walk begins one step
      // past it. "D-A" runs downwards and adds 2, 1, 0 after the 3, and "A-A" adds nothing.
      for (int code = from + step; code != to + step; code += step) {
        if (!put(code)) return last;
      }
    } else if (!put(marks[k].code)) {
      return last;
    }
  }
  return last;
}

// Collects the codes of all items in one array, each group closed by LABEL_GROUP_END: "AB/C" gives
// 0, 1, 10000, 2, 10000 and returns 4, the index of the last entry. The result is -1 when no item
// gave a code.
int ParseLabelCodes(std::string_view text, short* codes, int max) {
  int last = -1;
  size_t start = 0;
  while (start <= text.size() && last + 1 < max) {
    size_t end = text.find('/', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view item = text.substr(start, end - start);
    // Leave room for the group separator.
    const int room = max - (last + 1) - 1;
    if (room > 0) {
      const int itemLast = ParseLabelItem(item, codes + last + 1, room);
      // An item with a negative result leaves no codes and no separator, so the reader never meets
      // an empty group.
      if (itemLast >= 0) {
        // itemLast counts from the item's own start: with last at -1 and itemLast at 1, last moves
        // to 1 and the separator goes to index 2.
        last += itemLast + 1;
        codes[++last] = LABEL_GROUP_END;
      }
    }
    // Leaves once the item that reaches the end of the text is done; stepping past a "/" would
    // otherwise be assumed where there is none.
    if (end >= text.size()) break;
    start = end + 1;
  }
  return last;
}
