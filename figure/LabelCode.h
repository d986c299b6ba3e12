#pragma once
// The integer form of a point label. A label is a letter A..Z, up to two primes and an optional subscript
// 0..99: code = letter + 26 (subscript + 1, or 0 without subscript) + 2626 primes, so 0..7877 name labels
// and every other value names none. Two primes are shown as one double-quote character.
#include <string>

class TextBuffer;

using LabelCode = short;

inline constexpr int LABEL_CODE_COUNT = 7878;
inline constexpr int LABEL_LETTER_COUNT = 26;
inline constexpr int LABEL_CODES_PER_PRIME = 2626;  // 26 letters x 101 subscript states
inline constexpr int LABEL_MAX_SUBSCRIPT = 99;
inline constexpr int LABEL_MAX_PRIMES = 2;
// Separator written after every group of a parsed label list (one item between two "/").
inline constexpr short LABEL_GROUP_END = 10000;

inline bool IsLabelCode(int code) { return code >= 0 && code < LABEL_CODE_COUNT; }

// The code of letter (0..25), subscript (-1 for none, else 0..99) and prime count (0..2); -1 when a part is
// out of range.
int MakeLabelCode(int letter, int subscript, int primes);

// The parts of a code: the letter 0..25, the subscript (-1 for none) and the prime count. False for a code
// that names no label.
bool SplitLabelCode(int code, int& letter, int& subscript, int& primes);

// letter: "A".."Z"; name: the letter with "'" for one prime or "\"" for two; subscript: its decimal digits, empty
// without one. False, with name empty, for a code outside 0..7877.
bool LabelParts(int code, std::string& letter, std::string& name, std::string& subscript);

// The display form (A, A', A'_7, Z_0); 0 and an empty text for an invalid code, 1 otherwise.
int LabelName(int code, std::string& out);
// The TeX form: the subscript in braces (A'_{7}).
int LabelNameTeX(int code, std::string& out);

// Appends the display form; nothing for an invalid code.
void AppendLabelName(TextBuffer& out, int code);
