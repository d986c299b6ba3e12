// The space document window's commands that build solids and faces from typed data beyond the dialogs of the
// regular solids: the random tetrahedron, the convex hull of listed points, regular polygons hinged on an edge,
// copies glued onto faces, faces and edges typed as label lists, the parallelepiped; and the modeless dialogs of
// the faces and of the volume and surface area of a hull.
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/FaceRecord.h"
#include "figure/LabelParser.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "kernel/ConvexHull3.h"
#include "platform/DialogOnFirstUse.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/TInpDlg.h"
#include "space/model/SpaceSteps.h"
#include "space/TFaceDlg.h"
#include "space/TKestRMWin.h"
#include "space/TPipedDlg.h"
#include "space/TVolSurfDlg.h"

namespace {

// Also the number of labels the hull dialog proposes, so that the proposal just meets the limit.
constexpr int kLeastHullPoints = 4;
// A typed list of edges and faces is read as at most 41 characters, a label list of one item as at most 99 labels.
constexpr std::size_t kSegmentsLength = 41;
constexpr int kMostItemLabels = 99;
// The highlight of a dotted typed edge adds this to its width.
constexpr int16_t kDottedHighlight = 1000;

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF, which a plain char above 127 may have. Typed labels pass through
// here before they are parsed.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The labels of the first three existing points joined, "" when there are fewer.
std::string FirstThreeLabels(const PointTables& points) {
  char labelsText[1024];
  TextBuffer labels(labelsText);
  if (!points.ListPointLabels(labels, 3)) return {};
  return std::string(labels.View());
}

}  // namespace

void TKestRMWin::CmRandomTetrahedron() {
  // The random pyramid over a triangle inscribed in a circle, without a dialog.
  InputArgs args;
  args.text[0] = "3";
  args.choice = 2;
  args.value = 1;
  const short status = Inputs().InputRandomPrismOrPyramid(args);
  if (status > 0) ShowStatus(status);
}

// Both limits are last indices, counted from 0: 2 means that the table has reached three points, 0
// that it has reached a first face. Entries up to there need not exist, so commands must still
// check the points they use.
void TKestRMWin::CeFaceAfterPoints(CommandState& state) const {
  state.enabled = Points().LastPoint() >= 2 && Space().LastFace() >= 0;
}

// Returns 0 once at least one face was added, otherwise the status for the caller to show. The
// point selection serves as the working set: the typed list is marked in it and read back in table
// order, so the typed order has no effect and a point named twice is taken once.
short TKestRMWin::ConvexHullOf(std::string labels) {
  std::string list = labels;
  Points().SelectPointsFromList(list);
  std::vector<Point3> chosen;
  std::vector<short> index;
  for (int i = 0; i <= Points().LastPoint(); ++i) {
    if (Points().PointExists(i) && Points().Selected(i) != 0) {
      chosen.push_back(Space().Position(i));
      index.push_back(static_cast<short>(i));
    }
  }
  if (static_cast<int>(chosen.size()) < kLeastHullPoints) return ERR_TOO_FEW_VERTICES;
  const std::vector<Face> hull = ConvexHull3(chosen.data(), static_cast<short>(chosen.size()), Figure().Random());
  if (hull.empty()) return ERR_CONTRADICTORY_DATA;
  int added = 0;
  // The hull lists its last face first: the faces are added in the order they were found.
  for (auto it = hull.rbegin(); it != hull.rend(); ++it) {
    Face face;
    short vertices[FACE_MAX_VERTICES];
    const int n = it->vertexCount;
    // The hull numbers its vertices within chosen, the figure within its point table; index leads
    // back. With points 0, 2, 5 and 7 chosen, hull vertex 2 is point 5.
    for (int k = 0; k < n; ++k) vertices[k] = index[static_cast<std::size_t>(it->vertices[k])];
    InitFaceFromList(face, n, vertices);
    // A face the figure already has is passed over without a step. If that holds for the whole
    // hull, added stays 0 and the result is ERR_NOTHING_TO_DO.
    if (FindEqualFace(&Space().FaceAt(0), Space().LastFace(), face) >= 0) continue;
    ConstructionStep step;
    NewConstructionStep(step, STEP_ADD_OR_DELETE_FACE);
    // The step code serves both adding and deleting; variant 1 adds.
    step.variant = 1;
    for (int k = 0; k < n; ++k) step.operands[k] = vertices[k];
    step.operands[kFaceCountOperand] = static_cast<short>(n);
    char textText[1024];
    TextBuffer text(textText);
    Points().AppendFaceLabels(text, face, 0);
    SetStepTextPiece(step, 0, std::string(text.View()));
    // Needs counts new points, faces and round surfaces, in that order: the hull uses points
    // already there, so each step asks room for one face only.
    const short status = RunCreatingStep(step, Needs(0, 1, 0), AfterStep::Repaint, false);
    if (status > 0) return status;
    ++added;
  }
  if (added == 0) return ERR_NOTHING_TO_DO;
  RefreshFaceDialog();
  FitViewToFigure(1);
  return 0;
}

void TKestRMWin::CmConvexHull() {
  char firstText[1024];
  TextBuffer first(firstText);
  // The result is not tested: with fewer than four points the dialog still opens, and ConvexHullOf
  // refuses the list afterwards.
  Points().ListPointLabels(first, kLeastHullPoints);
  std::string labels(first.View());
  TInpDlg dialog(this, ResourceStringOrEmpty(STR_VOLUME), ResourceStringOrEmpty(STR_VERTICES_PROMPT), &labels,
                 STEP_TEXT_MAX_LENGTH);
  if (dialog.Execute() != kIdOk) return;
  const short status = ConvexHullOf(Upper(labels));
  if (status > 0) ShowStatus(status);
}

void TKestRMWin::CmAttachPolygonInSpace() {
  const std::string three = FirstThreeLabels(Points());
  if (three.empty()) return;
  // The cast drops the fraction, so a draw of 1.7 proposes 4 sides; draws below 3 give 3 to 5.
  const int sides = 3 + static_cast<int>(Figure().Random().RandomReal(0, 3));
  ShowInputDialog(InputDialogId::Hinge, {std::to_string(sides), three, "90.0", "", ""});
}

void TKestRMWin::CmGlueInSpace() {
  const std::string three = FirstThreeLabels(Points());
  if (three.empty()) return;
  char rangeText[1024];
  TextBuffer range(rangeText);
  Points().LabelRangeText(range);
  ShowInputDialog(InputDialogId::GlueInSpace, {std::string(range.View()), three, three, "", ""});
}

// The checks are chained through status: the first failure is the one shown and returned, and no
// step is built after it.
short TKestRMWin::InputHingePolygon(const InputTexts& input) {
  int sides = 0;
  short status = ReadWholeNumber(input.text[0], sides);
  if (status == 0 && (sides < SOLID_MIN_SIDES || sides > SOLID_MAX_SIDES)) status = ERR_OUT_OF_RANGE;
  short edge[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  std::string points = Upper(input.text[1]);
  if (status == 0 && Points().ParseExistingPoints(points, edge, 3) < 3) status = ERR_NOT_FOUND;
  if (status != 0) {
    ShowStatus(status);
    return status;
  }
  ConstructionStep step;
  NewConstructionStep(step, STEP_REGULAR_POLYGON_ON_EDGE_3D, edge[0], edge[1], edge[2], static_cast<short>(sides),
                      SolidColour());
  SetStepTextPiece(step, 0, input.text[2]);
  // The polygon shares the two ends of the edge, so it needs two points fewer than it has sides: a
  // hexagon makes 4 new points and one face.
  return RunCreatingStep(step, Needs(sides - 2, 1, 0), AfterStep::FitView, true);
}

// Text 1 names the three target points, text 2 one or more source triples parted by slashes, and
// text 0 goes into each step. Each triple becomes a step of its own.
short TKestRMWin::InputGluePolygon(const InputTexts& input) {
  short target[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  std::string targetText = Upper(input.text[1]);
  std::vector<std::string> sources;
  const std::string all = Upper(input.text[2]);
  // "ABC/DEF" gives ABC, then from is 4 and gives DEF, then from is 8, past the size of 7, and the
  // loop ends. Because the test is <=, an empty text or a trailing slash yields an empty source,
  // which is then refused as not found.
  for (std::size_t from = 0; from <= all.size();) {
    const std::size_t slash = all.find('/', from);
    const std::size_t end = slash == std::string::npos ? all.size() : slash;
    sources.push_back(all.substr(from, end - from));
    from = end + 1;
  }
  // Every triple is parsed before the first step runs, so a mistake in the last one leaves the
  // figure untouched.
  bool found = Points().ParseExistingPoints(targetText, target, 3) == 3;
  std::vector<std::array<short, 3>> triples;
  for (std::string& source : sources) {
    short three[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    if (Points().ParseExistingPoints(source, three, 3) != 3) found = false;
    triples.push_back({three[0], three[1], three[2]});
  }
  if (!found) {
    ShowStatus(ERR_NOT_FOUND);
    return ERR_NOT_FOUND;
  }
  const bool removeCommonFace = input.choice < 2;
  short status = 0;
  int built = 0;
  for (const auto& three : triples) {
    ConstructionStep step;
    NewConstructionStep(step, STEP_ATTACH_POLYGON_3D, target[0], target[1], target[2], three[0], three[1], three[2]);
    // Looked up anew for each triple, as the step before may have changed the face table. With
    // choice 2 or more the operand is -1 and no face is looked up.
    step.operands[6] = static_cast<short>(
        removeCommonFace ? FindFaceByVertices(&Space().FaceAt(0), Space().LastFace(), three.data(), 0) : -1);
    SetStepTextPiece(step, 0, Upper(input.text[0]));
    status = RunCreatingStep(step, Needs(0, 0, 0), AfterStep::Repaint, true);
    if (status > 0) break;
    ++built;
  }
  // A failing triple ends the loop but the copies built before it stay, so dialog and view are
  // brought up to date even when an error is returned.
  if (built > 0) {
    RefreshFaceDialog();
    FitViewToFigure(1);
  }
  return status;
}

// Reads the items one after another, each a label list with an optional pen suffix. An item that
// is invalid or names fewer than two existing points is skipped and the rest are still read; an
// error comes back only when nothing at all was added.
short TKestRMWin::EnterSegmentsText(const std::string& typed) {
  const std::string text = Upper(typed.substr(0, kSegmentsLength));
  std::string_view rest(text);
  int added = 0;
  bool highlighted = false;
  while (!rest.empty()) {
    const std::size_t before = rest.size();
    std::string label;
    PenSpec pen{0, 1, 0};
    const int valid = ParseLabelPenSuffix(rest, label, pen);
    // The parser shortens rest; if it took nothing, going on would loop forever.
    if (rest.size() == before) break;
    short list[kMostItemLabels + 1];
    const int n = valid != 0 ? Points().ParseExistingPoints(label, list, kMostItemLabels) : 0;
    if (n < 2) continue;
    Face face;
    InitFaceFromList(face, std::min(n, FACE_MAX_VERTICES), list);
    // A face already present is not added twice, but the pen below still applies, so an existing
    // edge can be highlighted by typing it again.
    if (FindEqualFace(&Space().FaceAt(0), Space().LastFace(), face) < 0) {
      char labelsText[1024];
      TextBuffer labels(labelsText);
      Points().AppendFaceLabels(labels, face, 0);
      if (AddOrDeleteFace(-1, std::string(labels.View())) == 0) ++added;
    }
    const bool dotted = pen.style != 0;
    if (n == 2 && (pen.color != 0 || pen.width > 1 || dotted)) {
      HighlightSegment segment;
      segment.from = list[0];
      segment.to = list[1];
      segment.colour = pen.color;
      // A dotted pen of width 2 is stored as 1002, a solid one as 2.
      segment.widthCode = static_cast<int16_t>(pen.width + (dotted ? kDottedHighlight : 0));
      Highlights().insert(Highlights().begin(), segment);
      highlighted = true;
      ++added;
    }
  }
  if (added == 0) return ERR_CONTRADICTORY_DATA;
  RefreshFaceDialog();
  // The highlight goes straight into its list without a construction step, so the figure layer has
  // to be marked stale here.
  if (highlighted) {
    InvalidateLayer(kFigureLayer);
    Invalidate();
  }
  return 0;
}

void TKestRMWin::CmEnterSegments() {
  std::string text;
  TInpDlg dialog(this, ResourceStringOrEmpty(STR_NEW_POLYGON_OR_SEGMENT), ResourceStringOrEmpty(STR_WRITE_LIST),
                 &text, kSegmentsLength + 2);
  if (dialog.Execute() != kIdOk) return;
  const short status = EnterSegmentsText(text);
  if (status > 0) ShowStatus(status);
}

void TKestRMWin::CmParallelepiped() { ShowDialogOnFirstUse(pipedDlg_, *this); }

void TKestRMWin::CmEditFaces() {
  // Must be read before DialogOnFirstUse, which fills the pointer; only a dialog left from an
  // earlier call is refreshed.
  const bool kept = faceDlg_ != nullptr;
  if (DialogOnFirstUse(faceDlg_, *this) == nullptr) return;
  if (kept) faceDlg_->Refresh();
  faceDlg_->ShowDialog();
  InvalidateLayer(kFigureLayer);
  Invalidate();
}

void TKestRMWin::OpenHullMeasure(bool volume) {
  // Volume and area each keep their own dialog, so the flag given when one is made stays right for
  // it.
  std::unique_ptr<TVolSurfDlg>& dialog = volume ? volumeDlg_ : areaDlg_;
  ShowDialogOnFirstUse(dialog, *this, volume);
}

void TKestRMWin::RefreshFaceDialog() {
  if (faceDlg_ != nullptr) faceDlg_->Refresh();
}

// The pointer outlives the shown window, so being made is not enough: the dialog must also be
// created and not hidden.
bool TKestRMWin::FaceDialogShown() const { return faceDlg_ != nullptr && faceDlg_->IsCreated() && !faceDlg_->IsHidden(); }

// Any further dialog kept by these commands has to be added to this list.
void TKestRMWin::DestroySolidDialogs() {
  DestroyKeptDialogs(faceDlg_, volumeDlg_, areaDlg_, pipedDlg_);
}
