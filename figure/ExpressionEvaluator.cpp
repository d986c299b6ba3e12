/*
 * Turns a typed text into a value with a result kind, or formats that value for display. Evaluate
 * copies the text into the shared working buffer, and Compile looks that copy up among the kept
 * token lists or rewrites and tokenizes it. The tokens are then copied out, given the current
 * parameter values and handed to the two resolver hooks, after which BuildTree checks and builds
 * them or loads the tree kept for the same codes. The buffer, the token list and the tree belong
 * to the evaluator and are overwritten by the next evaluation, so one must finish before another
 * starts. The number and formatting methods are wrappers that interpret the status: positive for
 * failure, otherwise the negated kind.
 */
#include "figure/ExpressionEvaluator.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "figure/ExprGrammar.h"
#include "figure/ExprTextPasses.h"
#include "figure/LabelRename.h"
#include "figure/TextBuffer.h"
#include "kernel/Constants.h"
#include "base/NumberText.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "base/StatusCodes.h"

namespace {

constexpr int kWorkCapacity = ExpressionEvaluator::MAX_TEXT_LENGTH + 1;
// Every character is one token, and the sequence check adds at most one "*" after each.
constexpr int kTokenCapacity = 2 * kWorkCapacity;

// The compiled texts kept at most: so many texts, or texts of so many tokens in all.
constexpr std::size_t kMostCompiledTexts = 4096;
// This is 262,144 tokens. A single text gives at most about 4,000, so after the store is emptied
// the next text fits.
constexpr std::size_t kMostCompiledTokens = 1 << 18;

constexpr const char* kDegreeSign = "\xB0";  // code page 1250

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
// A text of digits, points, signs and blanks names nothing of the figure: it is worth the same every time.
constexpr std::size_t kLongestKeptText = 40;
constexpr std::size_t kMostKeptTexts = 2048;
// The test looks at characters only, so "1.2.3" or "+-" also passes. Such a text fails in
// evaluation, and EvaluateNumber keeps that status just like a value.
bool IsPlainNumberText(std::string_view text) {
  if (text.empty() || text.size() > kLongestKeptText) return false;
  for (char c : text) {
    if (!IsDigit(c) && c != '.' && c != ' ' && c != '+' && c != '-') return false;
  }
  return true;
}

bool IsLabelRunCharacter(char c) { return IsUpperLetter(c) || IsDigit(c) || c == '\'' || c == '"' || c == '_'; }

// The parameter that a token character names, or -1.
int ParameterOf(unsigned char c) {
  switch (c) {
    // Code 35 means the parameter "#" in the rewritten text but a number in the token list, so
    // this mapping holds only for characters, not for finished tokens.
    case tok::NUMBER: return PARAM_HASH;
    case tok::PARAM_DOLLAR: return PARAM_DOLLAR;
    case tok::PARAM_PERCENT: return PARAM_PERCENT;
    case tok::PARAM_AMPERSAND: return PARAM_AMPERSAND;
    case tok::PARAM_QUESTION: return PARAM_QUESTION;
    case tok::PARAM_AT: return PARAM_AT;
    case tok::TIME: return PARAM_TIME;
    default: return -1;
  }
}

// The decimal value of a run of digits with at most one point, rounded to the nearest extended real however
// long the run is; false for a run without digits or with two points.
bool DecimalValue(const char* run, int length, Real& value) {
  int points = 0;
  int digits = 0;
  for (int i = 0; i < length; ++i) {
    if (run[i] == '.') ++points;
    else ++digits;
  }
  // A lone "." is refused here because it has no digit, and "1.2.3" because it has two points. The
  // count treats whatever is not a point as a digit, so the caller must pass only digits and
  // points.
  if (points > 1 || digits == 0) return false;
  const char* const end = run + length;
  const auto result = std::from_chars(run, end, value, std::chars_format::fixed);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// The object codes that only a window's resolver gives a value; one left after the resolvers names something
// this window cannot measure.
bool IsObjectCode(short code) {
  switch (code) {
    case tok::SLICE:
    case tok::SVOL:
    case tok::CVOL:
    case tok::VOL:
    case tok::ANGP:
    case tok::COORD_X:
    case tok::COORD_Y:
    case tok::COORD_Z:
    case tok::PER:
    case tok::ARC:
    case tok::ARROW:
    case tok::DOUBLE_ANGLE: return true;
    default: return false;
  }
}

// After the resolvers: every number holds a finite value and no object is left unmeasured.
short CheckResolvedTokens(const ExprTokenList& tokens) {
  // The first offending token decides the status. Operators pass the finite test because their
  // value stays at its zero default unless something sets it.
  for (int i = 0; i < tokens.Count(); ++i) {
    const ExprToken& token = tokens[i];
    if (IsObjectCode(token.code)) return ERR_UNINTELLIGIBLE;
    const ExprValue& v = token.value;
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return ERR_EXPRESSION_DOMAIN;
  }
  return 0;
}

}  // namespace

ExpressionEvaluator::ExpressionEvaluator(int dimension)
    : dimension_(dimension),
      work_(new char[kWorkCapacity]),
      scratch_(new char[kWorkCapacity]),
      tokens_(kTokenCapacity),
      tree_(kTokenCapacity) {
  work_[0] = '\0';
}

ExpressionEvaluator::~ExpressionEvaluator() = default;

short ExpressionEvaluator::EvaluateExpression(std::string& text, ExprValue& out) {
  // Blanks are squeezed out in place: the write position never overtakes the read position, so "1
  // + 2" shrinks from five characters to "1+2". The caller's string stays changed even when
  // evaluation fails.
  std::size_t kept = 0;
  for (const char c : text) {
    if (c != ' ') text[kept++] = c;
  }
  text.resize(kept);
  return Evaluate(text, out);
}

short ExpressionEvaluator::EvaluateExpression(std::string_view text, ExprValue& out) { return Evaluate(text, out); }

short ExpressionEvaluator::Evaluate(std::string_view text, ExprValue& out) {
  out = ExprValue{};
  if (text.empty()) return ERR_EMPTY_EXPRESSION;
  // The raw text may have up to 8,000 characters, twice the working length. The copy is still
  // bound by the working capacity, and its status decides whether the text goes on.
  if (text.size() > static_cast<std::size_t>(MAX_TEXT_LENGTH) * 2) return ERR_EXPRESSION_TOO_LONG;
  short status = CopyTypedText(text.data(), static_cast<int>(text.size()), work_.get(), length_, kWorkCapacity);
  CompiledText* compiled = nullptr;
  if (status == 0) {
    // The pointer leads into the map of compiled texts and stays good until that map is cleared,
    // which only Compile does. A nested evaluation could therefore leave it dangling.
    compiled = &Compile();
    status = compiled->status;
  }
  if (status == 0) {
    tokens_.Assign(compiled->tokens.data(), static_cast<int>(compiled->tokens.size()));
    // The kept indices count the tokens as Tokenize left them, so the values must go in before a
    // resolver deletes or replaces anything. In "2*#" the parameter is token 2.
    for (const auto& [at, parameter] : compiled->parameters) tokens_[at].value.x = parameters_.Value(parameter);
    status = resolver_->ResolveSliceFunctions(tokens_);
  }
  if (status == 0) status = resolver_->ResolveObjectFunctions(tokens_);
  if (status == 0) status = BuildTree(*compiled);
  tokens_.Clear();
  if (status != 0) return status;
  ExprValue value;
  short kind = 0;
  if (!tree_.Evaluate(value, kind)) return ERR_EXPRESSION_DOMAIN;
  out = value;
  // A length (kind 1) returns -1 and a plain number returns 0, so callers test for failure with
  // status > 0.
  return static_cast<short>(-kind);
}

ExpressionEvaluator::CompiledText& ExpressionEvaluator::Compile() {
  // User functions are expanded into the tokens, so every kept text may be stale once the
  // library's revision moves.
  if (compiledRevision_ != functions_.Revision()) {
    compiled_.clear();
    compiledTokens_ = 0;
    compiledRevision_ = functions_.Revision();
  }
  // The key has to be taken before RewriteText, which changes the working buffer in place. It is
  // used again below to store the result.
  key_.assign(work_.get(), static_cast<std::size_t>(length_));
  const auto kept = compiled_.find(key_);
  if (kept != compiled_.end()) return kept->second;
  CompiledText made;
  // A failing status is stored too, with no tokens, so a bad text is not rewritten again at each
  // evaluation.
  made.status = RewriteText();
  if (made.status == 0) made.status = Tokenize();
  if (made.status == 0) {
    made.tokens.assign(tokens_.begin(), tokens_.end());
    made.parameters = parameterTokens_;
  }
  tokens_.Clear();
  // The whole store is dropped at either limit, and this happens before the insertion so that the
  // returned reference stays valid.
  if (compiled_.size() >= kMostCompiledTexts || compiledTokens_ + made.tokens.size() > kMostCompiledTokens) {
    compiled_.clear();
    compiledTokens_ = 0;
  }
  compiledTokens_ += made.tokens.size();
  return compiled_.emplace(key_, std::move(made)).first->second;
}

bool ExpressionEvaluator::CompiledText::Fits(const ExprTokenList& list) const {
  // The stored codes are those the resolvers left, before any "*" was inserted, so the list must
  // be compared at that same stage.
  if (!built || resolved.size() != static_cast<std::size_t>(list.Count())) return false;
  std::size_t i = 0;
  for (const ExprToken& token : list) {
    if (token.code != resolved[i++]) return false;
  }
  return true;
}

// The sequence check, the conversion and the build depend on the codes alone, the check of the resolved values
// on the values: a failure of the sequence check comes first, then one of the values, then one of the rest.
short ExpressionEvaluator::BuildTree(CompiledText& compiled) {
  if (compiled.Fits(tokens_)) {
    if (compiled.sequenceStatus != 0) return compiled.sequenceStatus;
    // Values can differ at each evaluation even when the codes agree, so this check is repeated on
    // the kept path.
    if (const short status = CheckResolvedTokens(tokens_)) return status;
    return tree_.Load(compiled.shape, tokens_);
  }
  compiled.built = false;
  compiled.resolved.clear();
  for (int i = 0; i < tokens_.Count(); ++i) {
    compiled.resolved.push_back(tokens_[i].code);
    // Sources are numbered before the sequence check inserts anything. For 2(3) the list becomes
    // 0, -1, 1, 2, 3, with -1 marking the added "*", and Load can later find each value by its
    // place in the resolved list.
    tokens_[i].source = i;
  }
  compiled.sequenceStatus = CheckTokenSequence(tokens_);
  compiled.built = true;
  if (compiled.sequenceStatus != 0) return compiled.sequenceStatus;
  // A bad value is noted but does not stop the build. The shape depends on codes alone, so it is
  // completed now and serves a later evaluation whose values are finite.
  const short values = CheckResolvedTokens(tokens_);
  compiled.shape.status = ConvertCommaFunctions(tokens_);
  // Build reports through the shape's status, which also holds a failed conversion. On success the
  // tree is ready to evaluate without a Load.
  if (compiled.shape.status == 0) tree_.Build(tokens_, &compiled.shape);
  return values != 0 ? values : compiled.shape.status;
}

short ExpressionEvaluator::RewriteText() {
  char* text = work_.get();
  // Upper case comes first because Tokenize starts a label only at A to Z. User functions are
  // expanded before brackets and function names are replaced, so their bodies go through those
  // steps as well.
  UpperCaseLetters(text, length_);
  short status = InsertSubscriptUnderscores(text, length_, kWorkCapacity);
  if (status == 0) {
    status = ExpandUserFunctions(text, length_, kWorkCapacity, USER_FUNCTION_LIMIT, functions_, scratch_.get());
  }
  if (status != 0) return status;
  ReplaceObjectBrackets(text, length_);
  StripOuterParentheses(text, length_);
  return ReplaceFunctionNames(text, length_, kWorkCapacity);
}

short ExpressionEvaluator::Tokenize() {
  const char* text = work_.get();
  tokens_.Clear();
  parameterTokens_.clear();
  // Evaluate refused an empty raw text, but this is the copied and rewritten one, so its length is
  // tested again.
  if (length_ == 0) return ERR_EMPTY_EXPRESSION;
  int depth = 0;
  for (int i = 0; i < length_; ++i) {
    // A space window measures the dihedral angle "ABC|DEF" between two planes.
    const bool bar = text[i] == '|' && dimension_ == 3;
    if (!bar && !IsAllowedCharacter(static_cast<unsigned char>(text[i]))) return ERR_UNINTELLIGIBLE;
  }
  for (int i = 0; i < length_; ++i) {
    // The running depth catches order as well as number: ")(" fails at its first character, while
    // "((" gets through the loop and fails on the final depth of 2.
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth < 0) return ERR_WRONG_MATCH;
  }
  if (depth != 0) return ERR_WRONG_MATCH;

  int i = 0;
  while (i < length_) {
    // Function codes lie above 127. Without the unsigned type, the square root code 251 would
    // become -5 where char is signed.
    const auto c = static_cast<unsigned char>(text[i]);
    const int parameter = ParameterOf(c);
    if (parameter >= 0 || c == tok::PI || c == tok::PHI || c == tok::RAD) {
      ExprValue value;
      if (parameter >= 0) {
        value.x = parameters_.Value(parameter);
        // The pair is recorded before the token is appended, so the count is the index the token
        // is about to get. Constants are not recorded, as their value never changes.
        parameterTokens_.emplace_back(tokens_.Count(), parameter);
      }
      else value.x = c == tok::PI ? PI : (c == tok::PHI ? GOLDEN_RATIO : RADIANS_PER_DEGREE);
      tokens_.Append(tok::NUMBER);
      tokens_.SetNumber(tokens_.LastIndex(), value, EXPR_NUMBER);
      ++i;
    } else if (IsUpperLetter(text[i])) {
      // A run of labels: every label of the run becomes a token, or none when one of them is malformed.
      int runEnd = i;
      while (runEnd < length_ && IsLabelRunCharacter(text[runEnd])) ++runEnd;
      // The view begins at the start of the text, so positions in it are positions in the text,
      // and it ends with the run so that a label cannot read beyond it.
      const std::string_view run(text, static_cast<std::size_t>(runEnd));
      const int before = tokens_.Count();
      std::size_t at = static_cast<std::size_t>(i);
      while (at < static_cast<std::size_t>(runEnd)) {
        std::size_t end = at;
        // Each label must start with a letter and move end forward, or this loop would not finish.
        const int code = IsUpperLetter(run[at]) ? ReadLabelAt(run, at, end) : -1;
        if (code < 0) {
          // Labels already added from this run are taken back. Tokenizing goes on after the run
          // without reporting an error here.
          tokens_.DeleteTokens(before, tokens_.Count());
          break;
        }
        tokens_.Append(static_cast<short>(tok::LABEL_BASE + code));
        at = end;
      }
      i = runEnd;
    } else if (IsDigit(text[i]) || text[i] == '.') {
      int runEnd = i;
      while (runEnd < length_ && (IsDigit(text[runEnd]) || text[runEnd] == '.')) ++runEnd;
      ExprValue value;
      if (!DecimalValue(text + i, runEnd - i, value.x)) return ERR_UNINTELLIGIBLE;
      tokens_.Append(tok::NUMBER);
      tokens_.SetNumber(tokens_.LastIndex(), value, EXPR_NUMBER);
      i = runEnd;
    } else {
      tokens_.Append(static_cast<short>(c));
      ++i;
    }
  }
  return 0;
}

short ExpressionEvaluator::EvaluateToNumber(std::string_view text, Real& out) {
  ExprValue value;
  const short status = EvaluateExpression(text, value);
  // For a point (3,4) this gives 3 and status 0, where EvaluateNumber reports ERR_UNINTELLIGIBLE.
  out = value.x;
  return status > 0 ? status : short{0};
}

short ExpressionEvaluator::EvaluateNumber(std::string_view text, Real& out) {
  const bool plain = IsPlainNumberText(text);
  if (plain) {
    // The key is the text as typed, blanks included, so "1 2" and "12" are separate entries.
    const auto kept = plainNumbers_.find(std::string(text));
    if (kept != plainNumbers_.end()) {
      out = kept->second.value;
      return kept->second.status;
    }
  }
  ExprValue value;
  short status = EvaluateExpression(text, value);
  out = 0;
  if (status <= 0) {
    if (IsNumberKind(static_cast<short>(-status))) {
      out = value.x;
      status = 0;
    } else {
      status = ERR_UNINTELLIGIBLE;
    }
  }
  if (plain) {
    if (plainNumbers_.size() >= kMostKeptTexts) plainNumbers_.clear();
    plainNumbers_.emplace(std::string(text), KeptNumber{status, out});
  }
  return status;
}

short ExpressionEvaluator::FormatExpressionValue(std::string_view text, TextBuffer& out) {
  ExprValue value;
  const short status = EvaluateExpression(text, value);
  // Failure gets kind -1, which matches no result kind. An undefined slope is a successful
  // evaluation with status -10, yet it is shown with the same word as a failure.
  const int kind = status > 0 ? -1 : -status;
  out.Clear();
  if (status > 0 || kind == EXPR_UNDEFINED_SLOPE) {
    out.Append(" = ");
    out.Append(ResourceString(STR_UNDEFINED));
    return status;
  }
  std::string number;
  auto append = [&](Real x) {
    // The string is shared by all numbers of one result and still holds the previous one, so a
    // writer must replace its contents rather than add to them.
    if (numberWriter_) numberWriter_(x, number);
    else FormatShownReal(x, fieldWidth_, decimals_, number);
    out.Append(number);
  };
  out.Append(kind == EXPR_LINE || kind == EXPR_VERTICAL_LINE ? " : " : " = ");
  switch (kind) {
    case EXPR_POINT:
      out.Append('(');
      append(value.x);
      out.Append(',');
      append(value.y);
      if (dimension_ == 3) {
        out.Append(',');
        append(value.z);
      }
      out.Append(')');
      break;
    case EXPR_LINE:
      out.Append("y = ");
      // For a line, x holds the slope and y the intercept. A slope within EPS_ZERO of zero leaves
      // only the intercept, as in "y = 3".
      if (std::fabs(value.x) < EPS_ZERO) {
        append(value.y);
      } else {
        append(value.x);
        out.Append('x');
        if (std::fabs(value.y) > EPS_ZERO) {
          // The sign is written apart from the magnitude: slope 2 and intercept -3 read "y = 2x-
          // 3", number format aside. An intercept within EPS_ZERO of zero is left out.
          out.Append(value.y < 0 ? "- " : "+ ");
          append(std::fabs(value.y));
        }
      }
      break;
    case EXPR_VERTICAL_LINE:
      out.Append("x = ");
      append(value.x);
      break;
    default:
      append(value.x);
      // Volumes and mixed units get no suffix even with units switched on, because none of the
      // branches below names them.
      if (!showUnits_) break;
      if (kind == EXPR_LENGTH || kind == EXPR_AREA) {
        out.Append(" [");
        out.Append(ResourceString(kind == EXPR_LENGTH ? STR_LENGTH : STR_AREA));
        out.Append(']');
      } else if (kind == EXPR_ANGLE || kind == EXPR_DIHEDRAL_ANGLE) {
        out.Append(kDegreeSign);
        if (kind == EXPR_DIHEDRAL_ANGLE) {
          out.Append(" [");
          out.Append(ResourceString(STR_DIHEDRAL));
          out.Append(']');
        }
      } else if (kind == EXPR_SOLID_ANGLE) {
        out.Append(" sr");
      }
      break;
  }
  return status;
}

std::string ExpressionEvaluator::FormatExpressionValue(std::string_view text) {
  char buffer[256];
  TextBuffer out(buffer);
  FormatExpressionValue(text, out);
  // The result owns its characters, so the local buffer may go. The status is dropped here, and a
  // failure shows only in the text.
  return out.Str();
}
