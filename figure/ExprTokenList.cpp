/*
 * Edits a token list in place by shifting its elements. count_ alone says how many are valid;
 * deleted tokens may stay in the storage behind it, out of reach of Code() and end().
 */
#include "figure/ExprTokenList.h"

bool ExprTokenList::Append(short code) { return Insert(count_, code); }

bool ExprTokenList::Insert(int at, short code) {
  if (count_ >= Capacity() || at < 0 || at > count_) return false;
  // Storage left over from a longer list is reused; it grows only when count_ has reached its
  // size.
  if (tokens_.size() <= static_cast<std::size_t>(count_)) tokens_.resize(static_cast<std::size_t>(count_) + 1);
  for (int i = count_; i > at; --i) (*this)[i] = (*this)[i - 1];
  ExprToken& token = (*this)[at];
  token = ExprToken{};
  token.code = code;
  ++count_;
  return true;
}

void ExprTokenList::Assign(const ExprToken* tokens, int count) {
  if (count > capacity_) count = capacity_;
  count_ = count < 0 ? 0 : count;
  tokens_.assign(tokens, tokens + count_);
}

void ExprTokenList::SetNumber(int i, const ExprValue& value, short kind) {
  ExprToken& token = (*this)[i];
  token.code = tok::NUMBER;
  token.value = value;
  token.kind = kind;
}

void ExprTokenList::DeleteTokens(int from, int to) {
  if (from < 0) from = 0;
  if (to > count_) to = count_;
  if (to <= from) return;
  const int removed = to - from;
  for (int i = from; i + removed < count_; ++i) (*this)[i] = (*this)[i + removed];
  count_ -= removed;
}

void ExprTokenList::MarkUnaryMinus() {
  // Going left to right lets a fresh mark count for the next sign: in 3--2 the first minus stays a
  // subtraction and the second becomes unary, while in --2 both become unary.
  for (int i = 0; i < count_; ++i) {
    if (Code(i) != tok::SUB) continue;
    const short prev = Code(i - 1);
    if (i == 0 || prev == tok::OPEN || prev == tok::MUL || prev == tok::ADD || prev == tok::SUB ||
        prev == tok::DIV || prev == tok::COLON || prev == tok::NEGATE) {
      (*this)[i].code = tok::NEGATE;
    }
  }
}
