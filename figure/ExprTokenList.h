#pragma once
// The token array of one evaluation: a fixed capacity, its storage grown as far as the longest list yet and
// reused, so that evaluations allocate nothing once the owner has seen its longest text. The window's resolvers work on it (replace label and object tokens by numbers,
// delete what they consumed, mark unary minus signs).
#include <vector>

#include "figure/ExprTypes.h"

class ExprTokenList {
 public:
  explicit ExprTokenList(int capacity) : capacity_(capacity) {}

  int Count() const { return count_; }
  int LastIndex() const { return count_ - 1; }
  int Capacity() const { return capacity_; }
  ExprToken& operator[](int i) { return tokens_[static_cast<std::size_t>(i)]; }
  const ExprToken& operator[](int i) const { return tokens_[static_cast<std::size_t>(i)]; }
  // The code of token i; tok::END outside the list.
  short Code(int i) const { return i >= 0 && i < count_ ? tokens_[static_cast<std::size_t>(i)].code : tok::END; }

  void Clear() { count_ = 0; }
  // The list becomes these tokens (at most Capacity()).
  void Assign(const ExprToken* tokens, int count);
  const ExprToken* begin() const { return tokens_.data(); }
  const ExprToken* end() const { return tokens_.data() + count_; }
  // False when the list is full.
  bool Append(short code);
  bool Insert(int at, short code);
  // Turns token i into a number token with this value and kind.
  void SetNumber(int i, const ExprValue& value, short kind);
  // Removes the tokens from .. to-1, moving the rest down.
  void DeleteTokens(int from, int to);
  // Every "-" at the start or after "(", "*", "+", "-", "/", ":" or a unary minus becomes a unary minus.
  void MarkUnaryMinus();

 private:
  std::vector<ExprToken> tokens_;
  int capacity_ = 0;
  int count_ = 0;
};
