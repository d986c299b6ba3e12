/*
 * Keeps the list of user functions, stamps it with a fresh revision on each change, and rewrites
 * calls to them inside an expression's text buffer. Expansion walks the list backwards, wraps a
 * body in parentheses, lets XNameMasks hide the names containing X, builds the substituted result
 * in scratch, unmasks it and splices it over the call. Mask must run before Unmask on the same
 * object, and the library must stay unchanged in between, because the masks hold pointers into its
 * names.
 */
#include "figure/UserFunctions.h"

#include <atomic>
#include <cstring>

#include "figure/ExprGrammar.h"
#include "base/StatusCodes.h"

namespace {

// A built-in name containing X has to be listed here, or ExpandUserFunctions would replace the X
// inside it by the argument.
constexpr const char* kBuiltInXNames[] = {"EXP", "MAX"};

// The first occurrence of pattern in text[from, length), or -1.
int FindText(const char* text, int length, std::string_view pattern, int from = 0) {
  const int n = static_cast<int>(pattern.size());
  for (int i = from; i + n <= length; ++i) {
    if (text[i] == pattern[0] && std::memcmp(text + i, pattern.data(), static_cast<std::size_t>(n)) == 0) return i;
  }
  return -1;
}

}  // namespace

// One atomic counter serves all lists, starting at 1, so revisions stay distinct even when lists
// change on different threads.
uint64_t UserFunctionLibrary::NextRevision() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

UserFunctionLibrary::UserFunctionLibrary(UserFunctionLibrary&& other) noexcept
    : functions_(std::move(other.functions_)) {
  other.functions_.clear();
  other.Touch();
}

UserFunctionLibrary& UserFunctionLibrary::operator=(const UserFunctionLibrary& other) {
  functions_ = other.functions_;
  Touch();
  return *this;
}

UserFunctionLibrary& UserFunctionLibrary::operator=(UserFunctionLibrary&& other) noexcept {
  // Without this test a self-move would clear the very list being assigned.
  if (this != &other) {
    functions_ = std::move(other.functions_);
    other.functions_.clear();
    other.Touch();
  }
  Touch();
  return *this;
}

void UserFunctionLibrary::Append(std::string name, std::string body) {
  functions_.push_back({std::move(name), std::move(body)});
  Touch();
}

void UserFunctionLibrary::Replace(int i, std::string name, std::string body) {
  functions_[static_cast<std::size_t>(i)] = {std::move(name), std::move(body)};
  Touch();
}

void UserFunctionLibrary::Remove(int i) {
  functions_.erase(functions_.begin() + i);
  Touch();
}

void UserFunctionLibrary::Clear() {
  functions_.clear();
  Touch();
}

int UserFunctionLibrary::Find(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    if (At(i).name == name) return i;
  }
  return -1;
}

bool UserFunctionLibrary::IsFunctionNameUsed(std::string_view name) const {
  return LookupFunctionName(name) != 0 || Find(name) >= 0;
}

static_assert(FileSizeOf<UserFunction>() == USER_FUNCTION_RECORD_SIZE);

void UserFunctionLibrary::Write(BinWriter& out) const { WriteRecordList(out, functions_); }

bool UserFunctionLibrary::Read(BinReader& in) {
  const bool read = ReadRecordList(in, functions_);
  // Runs after a failed read too; the extra revision at most causes a needless recomputation.
  Touch();
  return read;
}

short XNameMasks::Mask(char* text, int length, const UserFunctionLibrary& library) {
  count_ = 0;
  auto add = [&](const char* name, int nameLength) {
    if (std::memchr(name, 'X', static_cast<std::size_t>(nameLength)) == nullptr) return true;
    if (count_ == kMaxMasks) return false;
    ++count_;
    names_[count_] = name;
    lengths_[count_] = nameLength;
    return true;
  };
  for (const char* name : kBuiltInXNames) {
    if (!add(name, static_cast<int>(std::strlen(name)))) return ERR_TOO_MANY_X_NAMES;
  }
  for (const UserFunction& f : library.All()) {
    if (!f.name.empty() && !add(f.name.c_str(), static_cast<int>(f.name.size()))) return ERR_TOO_MANY_X_NAMES;
  }
  // Masking writes one byte per character, so the length stays: with EXP as mask 1, EXP(X) becomes
  // three bytes of 1 followed by (X).
  for (int mask = 1; mask <= count_; ++mask) {
    const std::string_view name(names_[mask], static_cast<std::size_t>(lengths_[mask]));
    for (int at = FindText(text, length, name); at >= 0; at = FindText(text, length, name, at + lengths_[mask])) {
      std::memset(text + at, mask, name.size());
    }
  }
  return 0;
}

void XNameMasks::Unmask(char* text, int length) const {
  int i = 0;
  while (i < length) {
    const int mask = static_cast<unsigned char>(text[i]);
    if (mask >= 1 && mask <= count_ && i + lengths_[mask] <= length) {
      std::memcpy(text + i, names_[mask], static_cast<std::size_t>(lengths_[mask]));
      // Stepping over the whole name keeps repeats apart: six bytes of mask 1 give EXPEXP.
      i += lengths_[mask];
    } else {
      ++i;
    }
  }
}

short ExpandUserFunctions(char* text, int& length, int capacity, int limit, const UserFunctionLibrary& library,
                          char* scratch) {
  if (library.Empty()) return 0;
  // Leaves room for the terminating zero written after each splice.
  if (limit > capacity - 1) limit = capacity - 1;
  char call[USER_FUNCTION_NAME_MAX + 3];
  // Going backwards lets a body call functions earlier in the list, whose turn is still to come; a
  // call to a later one stays in the text.
  for (int f = library.Count() - 1; f >= 0; --f) {
    const UserFunction& function = library.At(f);
    const int callLength = static_cast<int>(function.name.size()) + 2;
    call[0] = '[';
    std::memcpy(call + 1, function.name.data(), function.name.size());
    call[callLength - 1] = ']';
    const std::string_view callText(call, static_cast<std::size_t>(callLength));
    for (;;) {
      if (length >= limit) return 0;
      // Searching from the start each time also finds calls that were copied in with an argument.
      const int at = FindText(text, length, callText);
      const int open = at + callLength;
      if (at < 0 || open >= length || text[open] != '(') break;
      int depth = 0;
      int close = open;
      for (; close < length; ++close) {
        if (text[close] == '(') ++depth;
        if (text[close] == ')' && --depth == 0) break;
      }
      if (close >= length) break;

      // "(" body ")" with the X names masked, then X replaced by "(" argument ")".
      const int bodyLength = static_cast<int>(function.body.size());
      char body[USER_FUNCTION_BODY_MAX + 3];
      body[0] = '(';
      std::memcpy(body + 1, function.body.data(), function.body.size());
      body[bodyLength + 1] = ')';
      const int wrappedLength = bodyLength + 2;
      XNameMasks masks;
      if (const short status = masks.Mask(body, wrappedLength, library)) return status;
      const char* argument = text + open;  // with its parentheses
      const int argumentLength = close - open + 1;
      int expanded = 0;
      bool fits = true;
      for (int i = 0; i < wrappedLength && fits; ++i) {
        const bool variable = body[i] == 'X' && (i + 1 >= wrappedLength || body[i + 1] != ']');
        const int need = variable ? argumentLength : 1;
        if (expanded + need > limit) {
          fits = false;
          break;
        }
        if (variable) std::memcpy(scratch + expanded, argument, static_cast<std::size_t>(argumentLength));
        else scratch[expanded] = body[i];
        expanded += need;
      }
      // Here length still counts the call, so the test is stricter than the final size: 2+[F](A+1)
      // with body X*X has length 10 and expanded 13, needing a limit of 23, while the result
      // 2+((A+1)*(A+1)) has 15 characters.
      if (!fits || length + expanded > limit) return ERR_OUT_OF_RANGE;
      masks.Unmask(scratch, expanded);

      // Replace the call [NAME](...) by the expansion.
      const int tail = length - (close + 1);
      // The tail moves first because a longer expansion would overwrite it, and by memmove because
      // the two ranges may overlap.
      std::memmove(text + at + expanded, text + close + 1, static_cast<std::size_t>(tail));
      std::memcpy(text + at, scratch, static_cast<std::size_t>(expanded));
      length = at + expanded + tail;
      text[length] = '\0';
    }
  }
  return 0;
}
