/*
 * Rewrites a token list in place so that point labels and measured functions become plain numbers.
 * The walk gathers a run of labels and ranges into the shared list_, asks the subclass through
 * Measures, CountFits and Measure for its value, and shrinks the run to one number token.
 * Functions that take a value instead get parentheses round their argument and are left for
 * evaluation. Unary minus signs are marked last, and only when no step failed.
 */
#include "figure/ExprPointResolver.h"

#include "base/StatusCodes.h"
#include "figure/PointTables.h"

namespace {

bool IsLabel(short code) { return code >= tok::LABEL_BASE; }

}  // namespace

short ExprUnaryMinusResolver::ResolveObjectFunctions(ExprTokenList& tokens) {
  for (int i = 0; i < tokens.Count(); ++i) {
    const short code = tokens.Code(i);
    if ((code == tok::PIE || code == tok::CIR) && !EncloseFunctionArgument(tokens, i)) return ERR_EXPRESSION_TOO_LONG;
  }
  tokens.MarkUnaryMinus();
  return 0;
}

short ExprPointResolver::AddPointOfLabel(int labelCode, int& count) {
  const short point = points_.PointOfLabel(labelCode);
  if (!points_.PointExists(point)) return ERR_NOT_FOUND;
  if (count >= MAX_POINTS) return ERR_OUT_OF_RANGE;
  list_[count++] = point;
  return 0;
}

// Keeps going after a bad label or range, so that `end` lies behind the whole run and the caller
// can resume there. For A->D, A is already in list_, the arrow adds B and C, and the next round
// adds D; adjacent or descending ends add nothing in between.
short ExprPointResolver::CollectPoints(const ExprTokenList& tokens, int from, int& end, int& count) {
  count = 0;
  short status = 0;
  int i = from;
  for (; i < tokens.Count(); ++i) {
    const short code = tokens.Code(i);
    if (IsLabel(code)) {
      if (const short s = AddPointOfLabel(code - tok::LABEL_BASE, count)) status = s;
      continue;
    }
    if (code != tok::ARROW) break;
    // A range: the labels strictly between its two ends, in label order, before the second end itself.
    const short before = tokens.Code(i - 1);
    const short after = tokens.Code(i + 1);
    if (i == from || !IsLabel(before) || count == 0 || !IsLabel(after)) {
      status = ERR_CONTRADICTORY_DATA;
      continue;
    }
    const int first = before - tok::LABEL_BASE;
    const int last = after - tok::LABEL_BASE;
    // Room is needed for the labels in between and the second end: with A alone collected, A->D
    // asks for 1 + 2 + 1 = 4 places.
    if (last - first > 1 && count + (last - first - 1) + 1 > MAX_POINTS) {
      status = ERR_OUT_OF_RANGE;
      continue;
    }
    for (int label = first + 1; label < last; ++label) {
      if (const short s = AddPointOfLabel(label, count)) {
        status = s;
        break;
      }
    }
  }
  end = i;
  return status;
}

void ExprPointResolver::UnwrapPointList(ExprTokenList& tokens, int from) {
  while (tokens.Code(from) == tok::OPEN) {
    int j = from + 1;
    while (IsLabel(tokens.Code(j)) || tokens.Code(j) == tok::ARROW) ++j;
    if (j == from + 1 || tokens.Code(j) != tok::CLOSE) return;
    tokens.DeleteTokens(j, j + 1);
    tokens.DeleteTokens(from, from + 1);
  }
}

bool EncloseFunctionArgument(ExprTokenList& tokens, int function) {
  int close = tokens.Count();
  int depth = 0;
  for (int j = function + 1; j < tokens.Count(); ++j) {
    if (tokens.Code(j) == tok::OPEN) ++depth;
    if (tokens.Code(j) != tok::CLOSE) continue;
    if (depth == 0) {
      close = j;
      break;
    }
    --depth;
  }
  // The closing one goes in first, because inserting at function + 1 would shift `close`. If the
  // second insertion fails, the first is taken back and the list is as before.
  if (!tokens.Insert(close, tok::CLOSE)) return false;
  if (tokens.Insert(function + 1, tok::OPEN)) return true;
  tokens.DeleteTokens(close, close + 1);
  return false;
}

short ExprPointResolver::ResolveObjectFunctions(ExprTokenList& tokens) {
  short lastStatus = 0;
  int i = 0;
  while (i < tokens.Count()) {
    const short code = tokens.Code(i);
    const bool bareRun = IsLabel(code);
    if (!bareRun && !Measures(code)) {
      ++i;
      continue;
    }
    const int from = bareRun ? i : i + 1;
    if (!bareRun) UnwrapPointList(tokens, from);
    const short first = tokens.Code(from);
    const bool listFirst = IsLabel(first) || first == tok::ARROW;
    // A function that also takes a value, given anything but a list of points alone: it stays a function of its
    // whole argument, whose labels the walk resolves next.
    if (!bareRun && TakesValueArgument(code) && !listFirst && first != tok::CLOSE && first != tok::END) {
      if (!EncloseFunctionArgument(tokens, i)) lastStatus = ERR_EXPRESSION_TOO_LONG;
      ++i;
      continue;
    }
    int end = from;
    int count = 0;
    short status = CollectPoints(tokens, from, end, count);
    // Points followed by more, as in AB+1, are an expression and not a list: the function keeps
    // its argument, and the walk then measures AB as a bare run.
    if (status == 0 && !bareRun && TakesValueArgument(code) && count > 0 && tokens.Code(end) != tok::CLOSE &&
        tokens.Code(end) != tok::END) {
      if (!EncloseFunctionArgument(tokens, i)) lastStatus = ERR_EXPRESSION_TOO_LONG;
      ++i;
      continue;
    }
    ExprValue value;
    short kind = EXPR_NUMBER;
    if (status == 0 && (count == 0 || !CountFits(bareRun ? tok::END : code, count))) status = ERR_UNINTELLIGIBLE;
    if (status == 0) status = Measure(bareRun ? tok::END : code, list_, count, value, kind);
    if (status != 0) {
      lastStatus = status;
      i = end > i ? end : i + 1;
      continue;
    }
    // Token i is kept to carry the result: with the function at 2 and its points at 3 to 5, `end`
    // is 6, tokens 3 to 5 go and token 2 becomes the number.
    tokens.DeleteTokens(i + 1, end);
    tokens.SetNumber(i, value, kind);
    ++i;
  }
  if (lastStatus != 0) return lastStatus;
  tokens.MarkUnaryMinus();
  if (tokens.Count() == 3 && tokens.Code(0) == tok::OPEN && tokens.Code(1) == tok::NUMBER &&
      tokens.Code(2) == tok::CLOSE) {
    tokens.DeleteTokens(2, 3);
    tokens.DeleteTokens(0, 1);
  }
  return 0;
}
