/*
 * Turns texts typed in a dialog into one construction step, guided by a table row whose fields say
 * what to propose and which part of the step each text fills. The window route proposes texts,
 * shows the dialog, builds the step and hands it to the run callback; RunTypedTexts starts from
 * given texts and shows nothing. A step reaches the callback only when BuildTypedStep returned 0.
 * A cancelled dialog also returns 0, so that result does not prove that a step was run.
 */
#include "figwin/TypedConstruction.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/BaseFigure.h"
#include "figure/ImageSteps.h"
#include "figure/TypedLabels.h"
#include "figwin/TKest10Win.h"
#include "resources/Resources.h"
#include "shell/TGenDlg.h"
#include "shell/TInpDlg.h"

namespace {

// The point a typed label names: 0, or the reading's status when it names none.
short ReadLabel(const PointTables& points, const std::string& text, LabelReading reading, short& point) {
  // This reading parses the text and needs exactly one label from it; otherwise the whole text is
  // looked up as one label. The statuses differ too: unintelligible here, not found below. The
  // point is written only on success.
  if (reading == LabelReading::Typed) {
    const std::vector<int> labels = Flatten(TypedLabelGroups(points, text));
    if (labels.size() != 1 || labels[0] < 0) return ERR_UNINTELLIGIBLE;
    point = static_cast<short>(labels[0]);
    return 0;
  }
  const int found = points.FindPointByLabel(text);
  if (!points.PointExists(found)) return ERR_NOT_FOUND;
  point = static_cast<short>(found);
  return 0;
}

// The points a text's labels name into the destination's operands: 0, or ERR_UNINTELLIGIBLE when it names fewer.
short ReadLabels(const PointTables& points, const std::string& text, const Destination& to, ConstructionStep& step) {
  const int count = std::min<int>(to.count, kTypedPointsMax);
  // The parser works on a copy, so the caller's text stays as typed.
  std::string parsed = text;
  short found[kTypedPointsMax + 1];
  if (points.ParseExistingPoints(parsed, found, count) != count) return ERR_UNINTELLIGIBLE;
  for (int i = 0; i < count; ++i) step.operands[to.index + i] = found[i];
  return 0;
}

// Exactly `count` different existing points named by the text into the destination's operands: 0, or
// ERR_UNINTELLIGIBLE.
short ReadDistinctLabels(const PointTables& points, const std::string& text, const Destination& to,
                         ConstructionStep& step) {
  const int count = std::min<int>(to.count, kTypedPointsMax);
  std::string parsed = text;
  short found[kTypedPointsMax + 2];
  // Asks for one point more than wanted so that a surplus shows: with a count of 3, a text naming
  // four points gives 4 and is refused.
  if (points.ParseExistingPoints(parsed, found, count + 1) != count) return ERR_UNINTELLIGIBLE;
  for (int i = 0; i < count; ++i) {
    // The search covers only the points before this one. For 4, 7, 4 it finds the first 4 at i = 2
    // and refuses; the two operands already written do not matter, since the caller gives up the
    // step.
    if (std::find(found, found + i, found[i]) != found + i) return ERR_UNINTELLIGIBLE;
    step.operands[to.index + i] = found[i];
  }
  return 0;
}

// Shows the row's dialog over `texts`: false when the user cancelled.
bool AskTypedTexts(TKest10Win& window, const TypedConstruction& row, std::string* texts, bool& checked) {
  // The row's own question comes first, then the plain input line for texts[0] when no dialog is
  // named, then the named dialog.
  if (row.ask != nullptr) return row.ask(window, texts);
  const int n = row.AskedCount();
  if (row.dialog == nullptr) {
    TInpDlg dialog(&window, ResourceStringOrEmpty(row.caption), ResourceStringOrEmpty(row.prompt), &texts[0],
                   row.length);
    return dialog.Execute() == kIdOk;
  }
  std::vector<std::string*> buffers;
  // The dialog gets pointers into the caller's array, so answers land there directly. Fields past
  // the asked ones keep their proposals.
  for (int k = 0; k < n; ++k) buffers.push_back(&texts[k]);
  if (row.checkSetsVariant) {
    TGenBoolDlg dialog(&window, DialogName{row.dialog}, &checked, nullptr, row.length, buffers);
    return dialog.Execute() == kIdOk;
  }
  TGenDlg dialog(&window, DialogName{row.dialog}, row.length, buffers);
  return dialog.Execute() == kIdOk;
}

}  // namespace

// The first field with destination Nothing ends the list, so a field after it is not seen.
int TypedConstruction::FieldCount() const {
  int n = 0;
  while (n < kTypedFieldsMax && fields[n].to.kind != Destination::Nothing) ++n;
  return n;
}

// Limits the row's number to the fields it has: 5 asked of 3 fields gives 3, and a negative number
// gives 0.
int TypedConstruction::AskedCount() const { return std::clamp(asked, 0, FieldCount()); }

int TypedConstruction::FieldTo(Destination::Kind kind) const {
  for (int k = 0; k < FieldCount(); ++k) {
    if (fields[k].to.kind == kind) return k;
  }
  return -1;
}

short ReadTypedWhole(ExpressionEvaluator& evaluator, const std::string& text, int& n) {
  Real value = 0;
  // The value may miss a whole number by up to 1e-9 and must lie within 32767 either way, so that
  // it fits a short operand: 2.9999999999 gives 3, while 2.5 and 40000 are refused. The finite
  // test is needed because both comparisons after it are false for a NaN. On refusal n is left
  // alone.
  if (evaluator.EvaluateNumber(std::string_view(text), value) != 0 || !std::isfinite(value) ||
      std::fabs(value - std::round(value)) > 1e-9L || std::fabs(value) > 32767) {
    return ERR_UNINTELLIGIBLE;
  }
  n = static_cast<int>(std::lround(value));
  return 0;
}

void ProposeTypedTexts(const BaseFigure& figure, const TypedConstruction& row, std::string* texts) {
  const PointTables& points = figure.Points();
  for (int k = 0; k < row.FieldCount(); ++k) {
    const Proposal& p = row.fields[k].proposal;
    switch (p.kind) {
      case Proposal::Text:
        texts[k] = p.text;
        break;
      case Proposal::LabelFromLast: {
        // Counts back from the last point: with last point 9 and n = 2 this is point 7. If that
        // point does not exist, the proposal is empty.
        const int point = points.LastPoint() - p.n;
        texts[k] = points.PointExists(point) ? points.PointLabelText(point) : std::string();
        break;
      }
      case Proposal::SlotLabelFromLast:
        // Unlike the case above, the label is taken without asking whether the point exists.
        texts[k] = points.PointLabelText(points.LastPoint() - p.n);
        break;
      case Proposal::FirstLabels:
        texts[k] = FirstPointLabels(points, p.n);
        break;
    }
  }
}

short BuildTypedStep(BaseFigure& figure, const TypedConstruction& row, const std::string* texts,
                     unsigned char variant, ConstructionStep& step) {
  NewConstructionStep(step, row.code);
  // Fixed operands go in before the fields, so a field aimed at the same operand wins. A negative
  // operand number marks an unused entry.
  for (const FixedOperand& fixed : row.fixed) {
    if (fixed.operand >= 0) step.operands[fixed.operand] = fixed.value;
  }
  step.variant = variant;
  const PointTables& points = figure.Points();
  std::string joined;
  for (int k = 0; k < row.FieldCount(); ++k) {
    const Destination& to = row.fields[k].to;
    short status = 0;
    switch (to.kind) {
      case Destination::Nothing:
      // Not read here; row.complete receives all the texts at the end.
      case Destination::Completion:
        break;
      case Destination::Piece:
        SetStepTextPiece(step, to.index, texts[k]);
        break;
      case Destination::LabelsPiece:
        SetStepTextPiece(step, to.index, image_steps::UpperCaseLabels(texts[k]));
        break;
      case Destination::Joined:
        // Each text is followed by a comma, the last one too: "a" and "b" make "a,b,".
        joined += texts[k] + ",";
        break;
      case Destination::Whole: {
        int n = 0;
        status = ReadTypedWhole(figure.Evaluator(), texts[k], n);
        step.operands[to.index] = static_cast<short>(n);
        break;
      }
      case Destination::Points:
        status = ReadLabels(points, texts[k], to, step);
        break;
      case Destination::DistinctPoints:
        status = ReadDistinctLabels(points, texts[k], to, step);
        break;
      case Destination::Point: {
        short point = -1;
        status = ReadLabel(points, texts[k], row.reading, point);
        // After a failed reading this stores -1, but the status then ends the build and the step
        // is not run.
        step.operands[to.index] = point;
        break;
      }
    }
    if (status == 0) continue;
    const bool labels = to.kind == Destination::Point || to.kind == Destination::Points ||
                        to.kind == Destination::DistinctPoints;
    // The first failure ends the build. The row's own status replaces that of a label field only;
    // a bad number keeps its own.
    return labels && row.refused != 0 ? row.refused : status;
  }
  // A Joined field adds at least its comma, so an empty string means the row has no such field.
  if (!joined.empty()) SetStepText(step, joined);
  // The figure's pen at this moment goes into the step; a negative penAt means the row stores
  // none.
  if (row.penAt >= 0) StoreStepPen(step, row.penAt, figure.CurrentPen());
  // Runs last, so it sees the step with fields and pen in place, and it can still refuse by
  // returning a status.
  return row.complete != nullptr ? row.complete(figure, texts, step) : 0;
}

short RunTypedTexts(BaseFigure& figure, const TypedConstruction& row, const std::string* texts,
                    const TypedStepRun& run) {
  ConstructionStep step;
  // With no dialog there is no check box, so the row's own variant applies. A refusal is returned
  // without an error box.
  const short status = BuildTypedStep(figure, row, texts, row.variant, step);
  return status != 0 ? status : run(step);
}

short RunTypedConstruction(TKest10Win& window, const TypedConstruction& row, const TypedStepRun& run) {
  std::string texts[kTypedFieldsMax];
  ProposeTypedTexts(window.Figure(), row, texts);
  return RunTypedConstruction(window, row, texts, run);
}

short RunTypedConstruction(TKest10Win& window, const TypedConstruction& row, std::string* texts,
                           const TypedStepRun& run) {
  bool checked = false;
  if (!AskTypedTexts(window, row, texts, checked)) return 0;
  ConstructionStep step;
  // When the row lets the check box decide, its own variant is ignored: checked gives 1, unchecked
  // 0.
  const unsigned char variant = row.checkSetsVariant ? (checked ? 1 : 0) : row.variant;
  const short status = BuildTypedStep(window.Figure(), row, texts, variant, step);
  if (status != 0) {
    // This status suppresses only the error box; the caller still receives it and the step is not
    // run.
    if (status != kRefusedQuietly) window.ErrorBox(status);
    return status;
  }
  return run(step);
}
