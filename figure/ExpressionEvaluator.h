#pragma once
// The evaluator of typed expressions that a figure window owns: measures, typed coordinates, lengths and angles
// of dialogs, slider bounds and the measure texts shown in the figure. A text is rewritten (blanks, upper case,
// subscripts, user functions, bracketed names to one-character tokens), tokenized, checked, built into a tree
// by precedence and evaluated in extended reals. What a point label or an object function is worth depends on
// the window's geometry: the window plugs that in through ExpressionResolver.
//
// A replay evaluates the same step texts frame after frame, so what depends on a text and the user functions
// alone is worked out once: the rewritten text's tokens (parameters are read afresh at every evaluation) and the
// tree built from the tokens the resolvers left (built again whenever they leave other codes). The kept work is
// dropped when a user function is added, changed or removed. EvaluateNumber also keeps the results of texts that
// are plain numbers. The working storage grows to the longest text met and is reused: once a text has been seen,
// evaluating it allocates nothing. Evaluations must not nest (a resolver may not evaluate another text of the
// same evaluator).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "figure/AnimationParameters.h"
#include "figure/ExprTokenList.h"
#include "figure/ExprTree.h"
#include "figure/ExprTypes.h"
#include "figure/UserFunctions.h"

class TextBuffer;

// The window's part of an evaluation. Both hooks run over the token array after labels and numbers are
// tokenized: an override replaces tokens by number tokens (ExprTokenList::SetNumber with the value and its
// kind), deletes what it consumed (DeleteTokens), ends with MarkUnaryMinus and returns 0 or a status.
class ExpressionResolver {
 public:
  virtual ~ExpressionResolver() = default;
  virtual short ResolveSliceFunctions(ExprTokenList& tokens) {
    (void)tokens;
    return 0;
  }
  virtual short ResolveObjectFunctions(ExprTokenList& tokens) {
    (void)tokens;
    return 0;
  }
};

class ExpressionEvaluator {
 public:
  static constexpr int MAX_TEXT_LENGTH = 4000;  // the working text
  static constexpr int USER_FUNCTION_LIMIT = 4000;

  // dimension: 2 in plane windows, 3 in space and spherical windows (points show three coordinates).
  explicit ExpressionEvaluator(int dimension = 2);
  ExpressionEvaluator(const ExpressionEvaluator&) = delete;
  ExpressionEvaluator& operator=(const ExpressionEvaluator&) = delete;
  ~ExpressionEvaluator();

  // Evaluates the text. Returns a positive status on failure, else the negated ExprResultKind (0 for a plain
  // number). out is zero unless evaluation succeeded. The string overload removes the blanks from the text.
  short EvaluateExpression(std::string_view text, ExprValue& out);
  short EvaluateExpression(std::string& text, ExprValue& out);
  // Evaluates and writes " = " and the value with its unit, " : " and the equation of a line, or " = "
  // "nedefinirana" for every failure. Returns what EvaluateExpression returned.
  short FormatExpressionValue(std::string_view text, TextBuffer& out);
  std::string FormatExpressionValue(std::string_view text);
  // The number of a typed text: x of the value, whatever its kind; 0 or the status.
  short EvaluateToNumber(std::string_view text, Real& out);
  // A typed value that must be a number, of any unit (a length, an angle, a plain number ...): 0 with the value,
  // the evaluator's status, or ERR_UNINTELLIGIBLE for a point or a line (out is then 0). A text of only digits,
  // points, signs and blanks is evaluated once: its result is kept (at most 2,048 texts).
  short EvaluateNumber(std::string_view text, Real& out);

  // The results kept for plain number texts are dropped: another resolver may read the same text otherwise (the
  // unary minus is the resolver's).
  void SetResolver(ExpressionResolver* resolver) {
    resolver_ = resolver != nullptr ? resolver : &noResolver_;
    plainNumbers_.clear();
  }
  UserFunctionLibrary& Functions() { return functions_; }
  const UserFunctionLibrary& Functions() const { return functions_; }
  AnimationParameters& Parameters() { return parameters_; }
  const AnimationParameters& Parameters() const { return parameters_; }

  int Dimension() const { return dimension_; }
  // Units after measures (the command CM_SHOW_UNITS toggles it).
  bool ShowUnits() const { return showUnits_; }
  void SetShowUnits(bool on) { showUnits_ = on; }
  void ToggleShowUnits() { showUnits_ = !showUnits_; }
  // The number format for values, used unless a window writes the numbers itself (SetNumberWriter).
  void SetNumberFormat(int fieldWidth, int decimals) {
    fieldWidth_ = fieldWidth;
    decimals_ = decimals;
  }
  // How the window shows a number (its own number format); an empty writer gives back the evaluator's format.
  using NumberWriter = std::function<void(Real, std::string&)>;
  void SetNumberWriter(NumberWriter writer) { numberWriter_ = std::move(writer); }

 private:
  // A text's work that does not depend on the figure: the status of rewriting and tokenizing it, its tokens and
  // the tokens that stand for parameters; then, for the codes the resolvers left the last time, the status of
  // the sequence check and the tree built (what they make depends on those codes alone).
  struct CompiledText {
    short status = 0;
    std::vector<ExprToken> tokens;
    std::vector<std::pair<int, int>> parameters;  // token index, parameter
    bool built = false;
    std::vector<short> resolved;
    short sequenceStatus = 0;
    ExprTree::Shape shape;

    // Whether the resolved tokens have the codes the tree was built for.
    bool Fits(const ExprTokenList& list) const;
  };

  short Evaluate(std::string_view text, ExprValue& out);
  // The compiled form of the working text, made now when it is not kept.
  CompiledText& Compile();
  // From the resolved tokens to the tree: checked, converted and built, or loaded from the text's tree.
  short BuildTree(CompiledText& compiled);
  short RewriteText();
  short Tokenize();

  int dimension_;
  UserFunctionLibrary functions_;
  AnimationParameters parameters_;
  ExpressionResolver noResolver_;
  ExpressionResolver* resolver_ = &noResolver_;
  bool showUnits_ = false;
  int fieldWidth_ = 7;
  int decimals_ = 5;
  NumberWriter numberWriter_;

  // Working storage of one evaluation.
  std::unique_ptr<char[]> work_;
  std::unique_ptr<char[]> scratch_;
  int length_ = 0;
  ExprTokenList tokens_;
  ExprTree tree_;

  std::unordered_map<std::string, CompiledText> compiled_;
  std::string key_;
  uint64_t compiledRevision_ = 0;
  std::size_t compiledTokens_ = 0;
  std::vector<std::pair<int, int>> parameterTokens_;  // of the last Tokenize

  struct KeptNumber {
    short status = 0;
    Real value = 0;
  };
  std::unordered_map<std::string, KeptNumber> plainNumbers_;
};
