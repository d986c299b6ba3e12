#pragma once
// From the checked token array to a value: the sequence check (with implicit multiplication), the conversion of
// two-argument functions to infix operators, the precedence passes that build the tree, and its evaluation.
// The node storage grows with the longest list yet and is reused by every evaluation. What a build makes of a
// list depends on the codes of its tokens alone: a Shape keeps it, so that a list of the same codes is loaded
// into the tree instead of built again.
#include <vector>

#include "figure/ExprTokenList.h"

// Inserts "*" where a number or ")" is followed by a number, "(" or a function, and checks that every token may
// stand between its neighbours. 0, ERR_NOTHING_TO_DO for no tokens, ERR_EXPRESSION_SYNTAX for a misplaced token,
// ERR_EXPRESSION_TOO_LONG when the array is full.
short CheckTokenSequence(ExprTokenList& tokens);

// "[MAX](a,b)" becomes "(a MAX b)", and so for MIN, SLOPE and EQN. A comma anywhere else, and any of these
// functions without its two arguments, is ERR_UNINTELLIGIBLE.
short ConvertCommaFunctions(ExprTokenList& tokens);

class ExprTree {
 public:
  // What Build made of a list: its status and, when it succeeded, every node's code, the token its value comes
  // from (ExprToken::source, or -1 for an inserted "*"), its children, and the order in which the operators are
  // worked out.
  struct Shape {
    short status = 0;
    std::vector<short> codes;
    std::vector<int> sources;
    std::vector<int> left;
    std::vector<int> right;
    std::vector<int> order;
    int root = -1;
  };

  explicit ExprTree(int capacity);

  // Builds the tree from the tokens (which it consumes). 0, or ERR_EXPRESSION_SYNTAX when an operator or
  // function has no operand where it needs one. With a shape, also keeps there what it made.
  short Build(ExprTokenList& tokens, Shape* shape = nullptr);
  // The tree Build made into the shape, with the values of these tokens (the list as the sources count it, which
  // it consumes): returns what Build returned.
  short Load(const Shape& shape, ExprTokenList& tokens);
  // Evaluates the built tree; false on overflow, a domain error or a misused vector.
  bool Evaluate(ExprValue& value, short& kind);

 private:
  struct Node {
    ExprValue value;
    short code = 0;
    short kind = 0;
    int left = -1;
    int right = -1;
  };

  // The token list while the tree is built: a code and the token's node (small, so that removing is cheap).
  struct Slot {
    short code;
    int node;
  };
  short Code(int i) const { return i >= 0 && i < count_ ? slots_[static_cast<std::size_t>(i)].code : short{0}; }
  void Remove(int from, int to);
  short ReduceRange(int start, int& end);
  void Reduce(int i, bool binary, int& end);

  short Make(ExprTokenList& tokens);
  // Room for count nodes and slots (within the capacity).
  void Reserve(int count);

  int capacity_ = 0;
  std::vector<Slot> slots_;
  int count_ = 0;
  std::vector<Node> nodes_;
  std::vector<int> order_;  // operator nodes in the order they were made: children always come first
  int orderCount_ = 0;
  int root_ = -1;
};
