// The shared constructions that ask for typed labels or values in a modal dialog: triangle centres and circles,
// segments, lines and rays through listed points, perpendicular bisectors, centroids, triangles from data, the
// vector sum, the deletions of lines and the repetition of the last transformation.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "commands/SharedTypedRows.h"
#include "commands/TKest11Win.h"
#include "figwin/TypedTextDialog.h"
#include "figure/ObjectLookup.h"
#include "figure/TypedLabels.h"

namespace {

// Turns typed labels and numbers into construction steps and runs them on the figure. A label
// command proposes a text, asks for it in a modal dialog, parses it into groups of point numbers
// and fills ConstructionStep records from them. Commands that can run several steps use
// RunQuietStep and report once through FinishCommand, with the status and whether anything was
// made; single steps go through RunCreatingStep. A status above zero is a refusal, zero or less is
// success, and steps that ran before a refusal still count as made.
constexpr std::size_t kTriangleListLength = 40;
constexpr std::size_t kLabelListLength = 41;
constexpr std::size_t kVectorSumLength = 40;
constexpr std::size_t kDeleteListLength = 255;
constexpr int kLinePen = 3;
constexpr int kBisectorPen = 5;
constexpr int kKindPerpendicular = 3;
// A deletion step names at most 13 lines; a command at most 333.
constexpr int kDeletedPerStep = 13;
// With 13 lines to a step, 333 lines take 26 steps: 25 full ones for 325 lines and a last one for
// 8.
constexpr int kMostDeleted = 333;
// The vector sum names n vectors and the anchor in its 40 operands.
constexpr int kMostVectors = (STEP_OPERAND_COUNT - 2) / 2;

// The triangle dialogs' proposals: Euclidean, hyperbolic, spherical.
struct TriangleData {
  const TypedConstruction* row;
  // Indexed by geometry first, then by dialog field; the order of the geometries must match the
  // proposals number of the figure's kind.
  std::array<std::array<const char*, 3>, 3> values;
};
const TriangleData kTriangleData[] = {
    {&SharedTypedRows::kTriangleAAA,
     {{{"30.0", "40.0", "50.0"}, {"30.0", "40.0", "50.0"}, {"65.0", "70.0", "75.0"}}}},
    {&SharedTypedRows::kTriangleASA, {{{"45.0", "5.0", "60.0"}, {"45.0", "5.0", "60.0"}, {"45.0", "5.0", "60.0"}}}},
    {&SharedTypedRows::kTriangleSAS, {{{"5.0", "60.0", "8.0"}, {"1.0", "60.0", "1.6"}, {"0.785", "60.0", "1.047"}}}},
    {&SharedTypedRows::kTriangleSSS, {{{"4.0", "5.0", "6.0"}, {"1.0", "1.3", "1.6"}, {"0.7", "0.9", "1.1"}}}},
    {&SharedTypedRows::kTriangleHL, {{{"29.0", "1.0", "20.0"}, {"1.6", "1.0", "1.0"}, {"1.1", "1.0", "0.7"}}}},
};

}  // namespace

// Cuts each typed group into consecutive triples and runs one step per triple; a group of seven
// labels gives two triangles and its last label is ignored. penAt is the pen's place in the step,
// negative for a step without a pen. A cancelled dialog returns 0 without calling FinishCommand.
short TKest11Win::ConstructForTriangles(StringId caption, StepCode code, int penAt) {
  const PointTables& points = Points();
  if (points.LastPoint() < 2) return FinishCommand(ERR_TOO_FEW_VERTICES, false);
  std::string text = FirstPointLabels(points, 3);
  if (!AskTypedText(this, caption, STR_TRIANGLE_LIST, text, kTriangleListLength)) return 0;
  const LabelGroups groups = TypedLabelGroups(points, text);
  // Counts labels over all groups together, so a group of two and a group of one pass here
  // although they form no triple; the named flag catches that case after the loop.
  if (LabelCount(groups) < 3) return FinishCommand(ERR_UNINTELLIGIBLE, false);
  // These codes also need the three sides as existing segments, stored in operands 3 to 5 behind
  // the vertices.
  const bool sides = code == STEP_INCIRCLE || code == STEP_NINE_POINT_CIRCLE || code == STEP_EXCIRCLE;
  short status = 0;
  bool made = false;
  bool named = false;
  for (const std::vector<int>& group : groups) {
    for (std::size_t k = 0; k + 2 < group.size() && status <= 0; k += 3) {
      const int a = group[k];
      const int b = group[k + 1];
      const int c = group[k + 2];
      // A triple with an unknown label is passed over without setting a status, so the triples
      // after it still run.
      if (a < 0 || b < 0 || c < 0) continue;
      named = true;
      ConstructionStep step;
      NewConstructionStep(step, code, static_cast<short>(a), static_cast<short>(b), static_cast<short>(c));
      if (sides) {
        const int ab = FindSegment(Figure(), a, b);
        const int bc = FindSegment(Figure(), b, c);
        const int ca = FindSegment(Figure(), c, a);
        if (ab < 0 || bc < 0 || ca < 0) {
          status = ERR_NO_SUCH_LINE;
          break;
        }
        // The nine-point circle takes each side opposite its vertex: bc for a, ca for b, ab for c.
        // The other two codes take the sides in the order they are walked.
        const std::array<int, 3> order = code == STEP_NINE_POINT_CIRCLE ? std::array<int, 3>{bc, ca, ab}
                                                                        : std::array<int, 3>{ab, bc, ca};
        for (int s = 0; s < 3; ++s) step.operands[3 + s] = static_cast<short>(order[static_cast<std::size_t>(s)]);
      }
      if (penAt >= 0) StoreStepPen(step, penAt, Figure().CurrentPen());
      status = RunQuietStep(step);
      made = made || status <= 0;
    }
    if (status > 0) break;
  }
  // Labels were typed, but no three of them named points.
  if (!named && status <= 0) status = ERR_NOT_FOUND;
  // These codes add a circle, so open dialogs that list circles have to be refilled.
  if (made && (code == STEP_CIRCUMCIRCLE || sides)) RefreshDialogs();
  return FinishCommand(status, made);
}

// Joins neighbours along each group, so ABCD asks for AB, BC and CD. Unlike the triangle command,
// a refused pair does not stop the loop; later pairs are still tried.
short TKest11Win::AddLinesFromLabels(StepCode code) {
  const StringId caption = code == STEP_LINES ? STR_NEW_LINE : code == STEP_RAYS ? STR_NEW_RAY : STR_NEW_SEGMENT;
  const PointTables& points = Points();
  std::string text;
  // With fewer than two points there is nothing to propose, and the dialog opens with an empty
  // text.
  if (points.LastPoint() >= 1) {
    text = points.PointLabelText(points.LastPoint() - 1) + points.PointLabelText(points.LastPoint());
  }
  if (!AskTypedText(this, caption, STR_WRITE_LIST, text, kLabelListLength)) return 0;
  const LabelGroups groups = TypedLabelGroups(points, text);
  if (LabelCount(groups) < 2) return FinishCommand(ERR_UNINTELLIGIBLE, false);
  // This status survives when no group holds two labels, for example two groups of one label each.
  short status = ERR_UNINTELLIGIBLE;
  bool made = false;
  // Every pair of consecutive labels of a group; the last pair's status is the one shown.
  for (const std::vector<int>& group : groups) {
    // Written as k + 1 < size because size() - 1 would wrap around for an empty group.
    for (std::size_t k = 0; k + 1 < group.size(); ++k) {
      const int a = group[k];
      const int b = group[k + 1];
      if (a < 0 || b < 0) {
        status = ERR_NOT_FOUND;
      } else if (a == b) {
        status = ERR_LABEL_EXISTS;
      } else if (FindSegment(Figure(), a, b) >= 0) {
        // Steps run one at a time, so this also catches a line drawn earlier in the same list: in
        // ABA the pair BA finds the line AB just made.
        status = ERR_ALREADY_DRAWN;
      } else {
        ConstructionStep step;
        NewConstructionStep(step, code, static_cast<short>(a), static_cast<short>(b));
        StoreStepPen(step, kLinePen, Figure().CurrentPen());
        status = RunQuietStep(step);
        made = made || status <= 0;
      }
    }
  }
  return FinishCommand(status, made);
}

// Takes the labels in separate pairs across group borders, so ABCD gives the bisectors of AB and
// CD but not of BC; an odd last label is ignored. Each bisector is two steps, and the first
// failure ends the run.
void TKest11Win::CmPerpendicularBisectors() {
  std::string text;
  SuggestLineLabels(Figure(), 0, text, nullptr);
  if (!AskTypedText(this, STR_PERPENDICULAR_BISECTORS, STR_WRITE_LIST, text, kLabelListLength)) return;
  const std::vector<int> labels = Flatten(TypedLabelGroups(Points(), text));
  if (labels.size() < 2) {
    FinishCommand(ERR_UNINTELLIGIBLE, false);
    return;
  }
  short status = 0;
  bool made = false;
  for (std::size_t k = 0; k + 1 < labels.size() && status <= 0; k += 2) {
    const int a = labels[k];
    const int b = labels[k + 1];
    const int segment = FindSegment(Figure(), a, b);
    if (segment < 0) {
      status = ERR_UNINTELLIGIBLE;
      break;
    }
    // The midpoint first, then the perpendicular through it.
    ConstructionStep midpoint;
    NewConstructionStep(midpoint, STEP_POINT_ON_SEGMENT, static_cast<short>(a), static_cast<short>(b),
                        static_cast<short>(segment));
    // The position along the segment, as text: halfway between a and b.
    SetStepTextPiece(midpoint, 0, "0.5");
    status = RunQuietStep(midpoint);
    if (status > 0) break;
    // Set before the perpendicular is tried, because the midpoint has already been added even if
    // the second step fails.
    made = true;
    ConstructionStep bisector;
    // LastPoint() is read here as the midpoint just made, so nothing that adds a point may come
    // between the two steps.
    NewConstructionStep(bisector, STEP_PERPENDICULAR, static_cast<short>(Points().LastPoint()),
                        static_cast<short>(a), static_cast<short>(b), static_cast<short>(segment),
                        static_cast<short>(kKindPerpendicular));
    StoreStepPen(bisector, kBisectorPen, Figure().CurrentPen());
    SetStepTextPiece(bisector, 2, Points().PointLabelText(a) + Points().PointLabelText(b));
    status = RunQuietStep(bisector);
  }
  FinishCommand(status, made);
}

void TKest11Win::AskCentroid(bool region) {
  RunTypedConstruction(*this, region ? SharedTypedRows::kPolygonCentroid : SharedTypedRows::kVertexCentroid,
                       [this](const ConstructionStep& step) { return RunCreatingStep(step); });
}

// Finds the dialog row by step code and fills its fields with the proposals for the figure's
// geometry. In spherical geometry, two sides and an angle start as 0.785, 60.0 and 1.047. A code
// without a row returns ERR_NOTHING_TO_DO before any dialog opens.
short TKest11Win::ConstructTriangleFromData(StepCode code) {
  const TriangleData* data = nullptr;
  for (const TriangleData& row : kTriangleData) {
    if (row.row->code == code) data = &row;
  }
  if (data == nullptr) return ERR_NOTHING_TO_DO;
  // Used unchecked as an index into three geometries, so it must be 0, 1 or 2.
  const auto geometry = static_cast<std::size_t>(KindOfFigure().proposals);
  std::string texts[kTypedFieldsMax];
  for (std::size_t k = 0; k < 3; ++k) texts[k] = data->values[geometry][k];
  return RunTypedConstruction(*this, *data->row, texts,
                              [this](const ConstructionStep& step) { return RunCreatingStep(step); });
}

// The proposal AB CD; E parses to A B end C D end E end, entries 0 to 7. So last is 7, n is (7 -
// 1) / 3 = 2, and the recount must find 2 * 2 + 1 = 5 labels.
void TKest11Win::CmVectorSum() {
  std::string text = "AB CD; E";
  if (!AskTypedText(this, STR_VECTOR_SUM_CAPTION, STR_VECTOR_LIST, text, kVectorSumLength)) return;
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  // Each check is made; the last one that fails decides the message.
  short status = 0;
  if (text.find(';') == std::string::npos) status = ERR_NOT_FOUND;
  std::string parsed = text;
  std::vector<short> list(static_cast<std::size_t>(STEP_OPERAND_COUNT) * 2 + 1, LABEL_GROUP_END);
  const int last = Points().ParsePointList(parsed, list.data(), STEP_OPERAND_COUNT * 2);
  // An anchor alone gives last = 1 and n = 0, which passes the layout test below; this check is
  // what refuses it.
  if (last + 1 < 4) status = ERR_MISSING_DATA;
  const int n = (last - 1) / 3;
  // n vectors of two points each, then the anchor: every group in its place, every label a point.
  bool wellFormed = last >= 1 && last == 3 * n + 1 && n <= kMostVectors;
  for (int k = 0; wellFormed && k <= last; ++k) {
    const bool end = k % 3 == 2 || k == last;
    const short entry = list[static_cast<std::size_t>(k)];
    wellFormed = end ? entry == LABEL_GROUP_END : Points().PointExists(entry);
  }
  // The typed labels must all be there: a label that names no point is dropped by the parse.
  if (wellFormed && LabelCount(TypedLabelGroups(Points(), text)) != 2 * n + 1) wellFormed = false;
  if (!wellFormed) status = ERR_CONTRADICTORY_DATA;
  if (status > 0) {
    FinishCommand(status, false);
    return;
  }
  ConstructionStep step;
  NewConstructionStep(step, STEP_VECTOR_SUM, static_cast<short>(n));
  // Operand 0 holds n, vector k fills operands 1 + 2k and 2 + 2k, and the anchor follows at 1 +
  // 2n. With 19 vectors the anchor lands in operand 39, the last of the 40.
  for (int k = 0; k < n; ++k) {
    step.operands[1 + 2 * k] = list[static_cast<std::size_t>(3 * k)];
    step.operands[2 + 2 * k] = list[static_cast<std::size_t>(3 * k + 1)];
  }
  step.operands[1 + 2 * n] = list[static_cast<std::size_t>(3 * n)];
  SetStepTextPiece(step, 0, text);
  RunCreatingStep(step);
}

// Pairs of neighbouring labels that no line joins are skipped, so a chain may run across gaps. The
// line numbers are gathered before the first step and used by the later ones, which relies on a
// deletion leaving the other lines' numbers unchanged.
void TKest11Win::CmDeleteLines() {
  std::string text;
  SuggestLineLabels(Figure(), 0, text, nullptr);
  if (!AskTypedText(this, STR_DELETE_LINE_CAPTION, STR_WRITE_LIST, text, kDeleteListLength)) return;
  const LabelGroups groups = TypedLabelGroups(Points(), text);
  if (LabelCount(groups) < 2) {
    FinishCommand(ERR_UNINTELLIGIBLE, false);
    return;
  }
  // The joined pairs of consecutive labels, each line once.
  std::vector<std::array<int, 3>> triples;
  for (const std::vector<int>& group : groups) {
    for (std::size_t k = 0; k + 1 < group.size() && triples.size() < kMostDeleted; ++k) {
      const int line = FindSegment(Figure(), group[k], group[k + 1]);
      if (line < 0) continue;
      const bool listed = std::any_of(triples.begin(), triples.end(),
                                      [line](const std::array<int, 3>& t) { return t[2] == line; });
      // Compared by line number, not by labels: two pairs of points on the same line would
      // otherwise ask for its deletion twice.
      if (!listed) triples.push_back({group[k], group[k + 1], line});
    }
  }
  // Nothing typed names a line: say so, rather than deleting nothing in silence.
  if (triples.empty()) {
    FinishCommand(ERR_NO_SUCH_SEGMENT, false);
    return;
  }
  short status = 0;
  bool made = false;
  // Twenty lines make two steps, of 13 and 7. A full step fills operands 0 to 38 with triples of
  // two points and their line.
  for (std::size_t first = 0; first < triples.size() && status <= 0; first += kDeletedPerStep) {
    ConstructionStep step;
    NewConstructionStep(step, STEP_DELETE_LINE);
    const std::size_t count = std::min<std::size_t>(kDeletedPerStep, triples.size() - first);
    for (std::size_t k = 0; k < count; ++k) {
      for (std::size_t j = 0; j < 3; ++j) step.operands[3 * k + j] = static_cast<short>(triples[first + k][j]);
    }
    SetStepTextPiece(step, 0, text);
    status = RunQuietStep(step);
    made = made || status <= 0;
  }
  InvalidateLayer(kFigureLayer);
  FinishCommand(status, made);
}

void TKest11Win::CmDeleteAllLines() {
  ConstructionStep step;
  NewConstructionStep(step, STEP_DELETE_ALL_SEGMENTS);
  if (RunCreatingStep(step) <= 0) InvalidateLayer(kFigureLayer);
}

// Does nothing unless the newest step in the history is one of four transformations. The step is
// copied, so the recorded one stays as it was.
void TKest11Win::CmAgain() {
  const StepList& done = History().DoneList();
  if (done.empty()) return;
  const StepCode code = done.back().code;
  if (code != STEP_TRANSLATION && code != STEP_ROTATE_DILATE && code != STEP_REFLECTION &&
      code != STEP_GLIDE_REFLECTION) {
    return;
  }
  // The last transformation once more, on its own image; a repeat that fails commits nothing.
  ConstructionStep step = done.back();
  // The copy carries the sequence number of the step already done, which must not be used again
  // for the repeat.
  step.sequence = -1;
  step.variant = 1;
  if (RunCreatingStep(step) <= 0) TransformFills();
}
