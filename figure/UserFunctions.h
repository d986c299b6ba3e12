#pragma once
// The user-defined functions of a figure: named one-variable functions (the variable written X) that any
// expression calls as [NAME](argument). Calls are expanded as text before an expression is tokenized.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/RecordFields.h"

inline constexpr std::size_t USER_FUNCTION_BODY_MAX = 60;
inline constexpr std::size_t USER_FUNCTION_NAME_MAX = 9;
inline constexpr std::size_t USER_FUNCTION_RECORD_SIZE = 75;  // body 61, name 10, link 4

struct UserFunction {
  std::string name;  // upper case, 1..9 characters
  std::string body;  // upper case, at most 60 characters
};

// The file record: the body's and the name's text fields, then the link (written as 0, ignored when read).
template <typename Fields, RecordOf<UserFunction> Function>
constexpr void DescribeFields(Fields& io, Function& f) {
  io.TerminatedText(f.body, USER_FUNCTION_BODY_MAX + 1);
  io.TerminatedText(f.name, USER_FUNCTION_NAME_MAX + 1);
  io.Link(4);
}

class UserFunctionLibrary {
 public:
  UserFunctionLibrary() = default;
  // A copy or a move gets a revision of its own (and a moved-from list a new one).
  UserFunctionLibrary(const UserFunctionLibrary& other) : functions_(other.functions_) {}
  UserFunctionLibrary(UserFunctionLibrary&& other) noexcept;
  UserFunctionLibrary& operator=(const UserFunctionLibrary& other);
  UserFunctionLibrary& operator=(UserFunctionLibrary&& other) noexcept;

  // Different after every change of the list: what was worked out from the functions at one revision holds as
  // long as the revision is the same. No two lists, nor two states of one list, share a revision.
  uint64_t Revision() const { return revision_; }

  int Count() const { return static_cast<int>(functions_.size()); }
  bool Empty() const { return functions_.empty(); }
  const UserFunction& At(int i) const { return functions_[static_cast<std::size_t>(i)]; }
  const std::vector<UserFunction>& All() const { return functions_; }

  void Append(std::string name, std::string body);
  void Replace(int i, std::string name, std::string body);
  void Remove(int i);
  void Clear();
  // The index of the function with this name, or -1.
  int Find(std::string_view name) const;
  // A built-in function or a user function already has the name.
  bool IsFunctionNameUsed(std::string_view name) const;

  // The file block: int16 count, then one 75-byte record per function in list order (link written as 0).
  void Write(BinWriter& out) const;
  // Replaces the list by the block's functions; false (the list unchanged, the reader failed) when the block is
  // damaged: a negative count, a count beyond the bytes there, or a body or name without its terminating zero.
  bool Read(BinReader& in);

 private:
  static uint64_t NextRevision();
  void Touch() { revision_ = NextRevision(); }

  std::vector<UserFunction> functions_;
  uint64_t revision_ = NextRevision();
};

// The names that contain X ("EXP", "MAX" and those of the user functions) are hidden behind mask bytes while the
// variable X of a body is substituted, so that X inside them stays.
class XNameMasks {
 public:
  static constexpr int kMaxMasks = 19;
  // Overwrites every occurrence of every X name in text[0, length) with its mask byte (1, 2, ...). Returns 0,
  // or ERR_TOO_MANY_X_NAMES when more names contain X than there are mask bytes (the text is unchanged).
  short Mask(char* text, int length, const UserFunctionLibrary& library);
  // Writes the names back over their mask bytes.
  void Unmask(char* text, int length) const;

 private:
  const char* names_[kMaxMasks + 1] = {};
  int lengths_[kMaxMasks + 1] = {};
  int count_ = 0;
};

// Expands every call [NAME](argument) of a user function in text[0, length) (capacity bytes, limit characters
// at most), from the last function of the list to the first, each as "(" body ")" with X replaced by
// "(" argument ")". scratch needs capacity bytes. Returns 0, ERR_OUT_OF_RANGE when an expansion would pass the
// limit, or ERR_TOO_MANY_X_NAMES.
short ExpandUserFunctions(char* text, int& length, int capacity, int limit, const UserFunctionLibrary& library,
                          char* scratch);
