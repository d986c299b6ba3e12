#pragma once
// The token array of one evaluation: fixed capacity, allocated once by its owner and reused, so that an
// evaluation allocates nothing. The window's resolvers work on it (replace label and object tokens by numbers,
// delete what they consumed, mark unary minus signs).
#include <vector>

#include "figure/ExprTypes.h"

class ExprTokenList {
 public:
  explicit ExprTokenList(int capacity) : tokens_(static_cast<std::size_t>(capacity)) {}

  int Count() const { return count_; }
  int LastIndex() const { return count_ - 1; }
  int Capacity() const { return static_cast<int>(tokens_.size()); }
  ExprToken& operator[](int i) { return tokens_[static_cast<std::size_t>(i)]; }
  const ExprToken& operator[](int i) const { return tokens_[static_cast<std::size_t>(i)]; }
  // The code of token i; tok::END outside the list.
  short Code(int i) const { return i >= 0 && i < count_ ? tokens_[static_cast<std::size_t>(i)].code : tok::END; }

  void Clear() { count_ = 0; }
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
  int count_ = 0;
};
