/*
 * Turns a token list into an operator tree and computes its value. CheckTokenSequence and
 * ConvertCommaFunctions work on the list beforehand; Make then copies it into nodes_, whose
 * entries keep their places, and slots_, which shrink as each operator absorbs its operands. Each
 * reduction appends the operator to order_, so operands come before the operators that use them
 * and Evaluate is one loop without recursion. Build can record the result in a Shape, from which
 * Load restores the tree with new values and no parsing.
 */
#include "figure/ExprTree.h"

#include <algorithm>

#include "figure/ExprArithmetic.h"
#include "figure/ExprGrammar.h"
#include "base/StatusCodes.h"

namespace {

bool IsNumberOrClose(short code) { return code == tok::NUMBER || code == tok::CLOSE; }

// Judges a token by its two neighbours alone, with tok::END for a missing one. In (2+) the plus
// fails because ")" starts no operand, and in () the opening one fails for the same reason.
bool MayStand(short code, short prev, short next) {
  const bool nextEndsOperand = next == tok::END || next == tok::CLOSE || IsBinaryOperator(next);
  if (code == tok::OPEN) return IsOperandStart(next) && (IsPrefixCode(prev) || MayPrecedeUnaryMinus(prev));
  if (code == tok::CLOSE) return IsNumberOrClose(prev) && nextEndsOperand;
  if (code == tok::NUMBER) return MayPrecedeUnaryMinus(prev) && nextEndsOperand;
  if (IsBinaryOperator(code)) return IsNumberOrClose(prev) && IsOperandStart(next);
  if (IsPrefixCode(code)) return (prev == tok::NUMBER || MayPrecedeUnaryMinus(prev)) && IsOperandStart(next);
  return false;  // labels nobody resolved, "<", "'" and the like
}

// The precedence classes of the passes.
enum class Pass { Functions, PowerAndNegate, Product, Sum, MaxMin };

bool InPass(Pass pass, short code) {
  switch (pass) {
    case Pass::Functions: return IsFunctionCode(code) && code != tok::NEGATE;
    // Functions appear here again for those whose operand was not ready in the first pass: SIN 2^2
    // is (SIN 2)^2, but in SIN -2 the minus has to be reduced before SIN can be.
    case Pass::PowerAndNegate: return code == tok::POW || code == tok::NEGATE || IsFunctionCode(code);
    case Pass::Product: return code == tok::MUL || code == tok::DIV || code == tok::COLON;
    case Pass::Sum: return code == tok::ADD || code == tok::SUB;
    case Pass::MaxMin: return code == tok::MAX_OP || code == tok::MIN_OP;
  }
  return false;
}

}  // namespace

short CheckTokenSequence(ExprTokenList& tokens) {
  if (tokens.Count() == 0) return ERR_NOTHING_TO_DO;
  for (int i = 0; i < tokens.Count(); ++i) {
    const short code = tokens.Code(i);
    short next = tokens.Code(i + 1);
    // Writes out an implied product: 2(3+4) becomes 2*(3+4). `next` is updated so that the current
    // token is judged against the new sign, which gets its own check in the next round.
    if (IsNumberOrClose(code) && (next == tok::NUMBER || next == tok::OPEN || IsPrefixCode(next))) {
      if (!tokens.Insert(i + 1, tok::MUL)) return ERR_EXPRESSION_TOO_LONG;
      next = tok::MUL;
    }
    if (!MayStand(code, tokens.Code(i - 1), next)) return ERR_EXPRESSION_SYNTAX;
  }
  return 0;
}

short ConvertCommaFunctions(ExprTokenList& tokens) {
  if (tokens.Count() == 0) return ERR_NOTHING_TO_DO;
  int lastOpen = -1;
  for (int i = 0; i < tokens.Count(); ++i) {
    const short code = tokens.Code(i);
    if (code == tok::OPEN) lastOpen = i;
    if (code != tok::COMMA) continue;
    if (lastOpen <= 0) return ERR_UNINTELLIGIBLE;
    short infix = 0;
    switch (tokens.Code(lastOpen - 1)) {
      case tok::SLOPE: infix = tok::SLOPE_OP; break;
      case tok::EQN: infix = tok::EQN_OP; break;
      case tok::MAX: infix = tok::MAX_OP; break;
      case tok::MIN: infix = tok::MIN_OP; break;
      default: return ERR_UNINTELLIGIBLE;
    }
    // MAX(1,2) becomes (1 MAX_OP 2): the comma turns into the operator and the name before the
    // parenthesis goes. That shifts the rest down by one, so lastOpen and i step back with it.
    tokens[i].code = infix;
    tokens.DeleteTokens(lastOpen - 1, lastOpen);
    --lastOpen;
    --i;
  }
  // A two-argument function that kept its name had no comma.
  for (int i = 0; i < tokens.Count(); ++i) {
    const short code = tokens.Code(i);
    if (code == tok::SLOPE || code == tok::EQN || code == tok::MAX || code == tok::MIN) return ERR_UNINTELLIGIBLE;
  }
  return 0;
}

ExprTree::ExprTree(int capacity) : capacity_(capacity) {}

void ExprTree::Reserve(int count) {
  const auto size = static_cast<std::size_t>(count);
  if (nodes_.size() >= size) return;
  slots_.resize(size);
  nodes_.resize(size);
  order_.resize(size);
}

// Only slots move; the node indices held in slots, child links and order_ stay valid.
void ExprTree::Remove(int from, int to) {
  const int removed = to - from;
  for (int i = from; i + removed < count_; ++i) slots_[static_cast<std::size_t>(i)] = slots_[static_cast<std::size_t>(i + removed)];
  count_ -= removed;
}

void ExprTree::Reduce(int i, bool binary, int& end) {
  Slot& slot = slots_[static_cast<std::size_t>(i)];
  Node& node = nodes_[static_cast<std::size_t>(slot.node)];
  node.right = slots_[static_cast<std::size_t>(i + 1)].node;
  slot.code = tok::NUMBER;
  order_[static_cast<std::size_t>(orderCount_++)] = slot.node;
  // The right operand goes before the left one, so that i still names the operator when i - 1 is
  // read. After a binary reduction the result stands at i - 1.
  Remove(i + 1, i + 2);
  --end;
  if (binary) {
    node.left = slots_[static_cast<std::size_t>(i - 1)].node;
    Remove(i - 1, i);
    --end;
  }
}

short ExprTree::ReduceRange(int start, int& end) {
  static constexpr Pass kPasses[] = {Pass::Functions, Pass::PowerAndNegate, Pass::Product, Pass::Sum, Pass::MaxMin};
  for (const Pass pass : kPasses) {
    // Prefix operators and powers reduce from the right (2^3^2 is 2^(3^2)); the others from the left. An
    // operator is taken once its operands are values.
    const bool fromRight = pass == Pass::Functions || pass == Pass::PowerAndNegate;
    // Each reduction shifts slots and can make another operator ready, so the search starts over.
    // For 2+3*4 the product pass leaves two values and a plus, which the sum pass finishes.
    for (;;) {
      int found = -1;
      bool binary = false;
      for (int k = 0; k <= end - start; ++k) {
        const int i = fromRight ? end - k : start + k;
        const short code = Code(i);
        if (!InPass(pass, code)) continue;
        const bool isBinary = IsBinaryOperator(code);
        const bool rightReady = i + 1 <= end && Code(i + 1) == tok::NUMBER;
        const bool leftReady = !isBinary || (i - 1 >= start && Code(i - 1) == tok::NUMBER);
        if (rightReady && leftReady) {
          found = i;
          binary = isBinary;
          break;
        }
      }
      if (found < 0) break;
      Reduce(found, binary, end);
    }
  }
  // More than one slot left means that some token could not be absorbed.
  return end == start ? short{0} : ERR_EXPRESSION_SYNTAX;
}

short ExprTree::Build(ExprTokenList& tokens, Shape* shape) {
  const int count = tokens.Count();
  // Make clears the list when it copies it, so codes and sources have to be recorded now.
  if (shape != nullptr) {
    shape->codes.clear();
    shape->sources.clear();
    for (const ExprToken& token : tokens) {
      shape->codes.push_back(token.code);
      shape->sources.push_back(token.source);
    }
  }
  const short status = Make(tokens);
  if (shape != nullptr) {
    shape->status = status;
    shape->root = root_;
    shape->left.clear();
    shape->right.clear();
    shape->order.clear();
    if (status == 0) {
      for (int i = 0; i < count; ++i) {
        shape->left.push_back(nodes_[static_cast<std::size_t>(i)].left);
        shape->right.push_back(nodes_[static_cast<std::size_t>(i)].right);
      }
      shape->order.assign(order_.begin(), order_.begin() + orderCount_);
    }
  }
  return status;
}

short ExprTree::Load(const Shape& shape, ExprTokenList& tokens) {
  root_ = -1;
  orderCount_ = 0;
  // A recorded failure is given again without rebuilding.
  if (shape.status != 0) {
    tokens.Clear();
    return shape.status;
  }
  const int count = static_cast<int>(shape.codes.size());
  Reserve(count);
  static const ExprToken kInserted{};
  for (int i = 0; i < count; ++i) {
    // `source` is a place in the list now passed in, so one shape can take new numbers: the shape
    // of 2*3 loaded with 4*5 evaluates to 20. Tokens without a valid source get the default value
    // and kind.
    const int source = shape.sources[static_cast<std::size_t>(i)];
    const ExprToken& token = source >= 0 && source < tokens.Count() ? tokens[source] : kInserted;
    Node& node = nodes_[static_cast<std::size_t>(i)];
    node.code = shape.codes[static_cast<std::size_t>(i)];
    node.value = token.value;
    node.kind = token.kind;
    node.left = shape.left[static_cast<std::size_t>(i)];
    node.right = shape.right[static_cast<std::size_t>(i)];
  }
  tokens.Clear();
  count_ = 1;  // the root's slot, as a build leaves it
  std::copy(shape.order.begin(), shape.order.end(), order_.begin());
  orderCount_ = static_cast<int>(shape.order.size());
  root_ = shape.root;
  return 0;
}

short ExprTree::Make(ExprTokenList& tokens) {
  if (tokens.Count() > capacity_) return ERR_EXPRESSION_TOO_LONG;
  Reserve(tokens.Count());
  orderCount_ = 0;
  count_ = tokens.Count();
  for (int i = 0; i < count_; ++i) {
    Node& node = nodes_[static_cast<std::size_t>(i)];
    node.code = tokens[i].code;
    node.value = tokens[i].value;
    node.kind = tokens[i].kind;
    node.left = node.right = -1;
    slots_[static_cast<std::size_t>(i)] = {tokens[i].code, i};
  }
  tokens.Clear();
  root_ = -1;
  int close = 0;
  // For 2*(3+4), close is 6 and open is 2; slots 3 to 5 reduce to one, both parentheses go, and
  // the sum stands at index 2 as the right operand of the product.
  for (;;) {
    // The first ")" and the last "(" before it: the innermost group.
    while (close < count_ && Code(close) != tok::CLOSE) ++close;
    if (close >= count_) break;
    int open = close - 1;
    while (open >= 0 && Code(open) != tok::OPEN) --open;
    if (open < 0) return ERR_WRONG_MATCH;
    int end = close - 1;
    if (end < open + 1) return ERR_EXPRESSION_SYNTAX;
    if (const short status = ReduceRange(open + 1, end)) return status;
    Remove(end + 1, end + 2);  // ")"
    Remove(open, open + 1);    // "("
    close = open;              // no ")" stands before the reduced group
  }
  int end = count_ - 1;
  if (end < 0) return ERR_NOTHING_TO_DO;
  if (const short status = ReduceRange(0, end)) return status;
  // A single token passes ReduceRange whatever it is, so a lone "(" is only caught here.
  if (Code(0) != tok::NUMBER) return ERR_EXPRESSION_SYNTAX;
  root_ = slots_[0].node;
  return 0;
}

bool ExprTree::Evaluate(ExprValue& value, short& kind) {
  if (root_ < 0) return false;
  static const Node kAbsent{};
  for (int k = 0; k < orderCount_; ++k) {
    Node& node = nodes_[static_cast<std::size_t>(order_[static_cast<std::size_t>(k)])];
    const Node& left = node.left >= 0 ? nodes_[static_cast<std::size_t>(node.left)] : kAbsent;
    const Node& right = node.right >= 0 ? nodes_[static_cast<std::size_t>(node.right)] : kAbsent;
    ExprValue result;
    short resultKind = 0;
    if (!ApplyExprOperator(node.code, left.value, left.kind, right.value, right.kind, node.kind, result, resultKind)) {
      return false;
    }
    // The result replaces the operator's own value and kind, where its parent reads it as an
    // operand later in the loop.
    node.value = result;
    node.kind = resultKind;
  }
  // For a lone number order_ is empty, and its own value is the result.
  value = nodes_[static_cast<std::size_t>(root_)].value;
  kind = nodes_[static_cast<std::size_t>(root_)].kind;
  return true;
}
