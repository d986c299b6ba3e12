/*
 * Packs a label into one integer and unpacks it again, as a number with mixed bases: the letter is
 * the lowest place, the subscript the next and the primes the highest. MakeLabelCode and
 * SplitLabelCode must stay exact inverses. The text forms build on SplitLabelCode through
 * LabelParts, so the validity of a code is tested in one place.
 */
#include "figure/LabelCode.h"

#include "figure/TextBuffer.h"

int MakeLabelCode(int letter, int subscript, int primes) {
  if (letter < 0 || letter >= LABEL_LETTER_COUNT) return -1;
  if (subscript < -1 || subscript > LABEL_MAX_SUBSCRIPT) return -1;
  if (primes < 0 || primes > LABEL_MAX_PRIMES) return -1;
  // The subscript is shifted by one so that 0 can mean none. C'_7 gives 2 + 26 * 8 + 2626 = 2836.
  return letter + LABEL_LETTER_COUNT * (subscript + 1) + LABEL_CODES_PER_PRIME * primes;
}

bool SplitLabelCode(int code, int& letter, int& subscript, int& primes) {
  if (!IsLabelCode(code)) return false;
  primes = code / LABEL_CODES_PER_PRIME;
  const int rest = code % LABEL_CODES_PER_PRIME;
  // Undoes the shift: 2836 leaves the rest 210, and 210 / 26 - 1 is 7, with letter 2 as the
  // remainder.
  subscript = rest / LABEL_LETTER_COUNT - 1;
  letter = rest % LABEL_LETTER_COUNT;
  return true;
}

bool LabelParts(int code, std::string& letter, std::string& name, std::string& subscript) {
  // All three texts are cleared before the code is tested, so nothing from an earlier call
  // survives a failure.
  letter.clear();
  name.clear();
  subscript.clear();
  int l = 0, s = 0, p = 0;
  if (!SplitLabelCode(code, l, s, p)) return false;
  letter.assign(1, static_cast<char>('A' + l));
  name = letter;
  if (p == 1) name += '\'';
  if (p == 2) name += '"';
  if (s >= 0) subscript = std::to_string(s);
  return true;
}

int LabelName(int code, std::string& out) {
  std::string letter, subscript;
  // The caller's text receives the name with its primes directly, and the subscript is added
  // behind it.
  if (!LabelParts(code, letter, out, subscript)) return 0;
  if (!subscript.empty()) out += "_" + subscript;
  return 1;
}

int LabelNameTeX(int code, std::string& out) {
  std::string letter, subscript;
  if (!LabelParts(code, letter, out, subscript)) return 0;
  if (!subscript.empty()) out += "_{" + subscript + "}";
  return 1;
}

void AppendLabelName(TextBuffer& out, int code) {
  std::string name;
  if (LabelName(code, name)) out.Append(name);
}
