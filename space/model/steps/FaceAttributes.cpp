// The steps that change the faces and round surfaces a space figure holds rather than build solids: adding or
// deleting a face, the colour of a face, the fill and trace colours of a round surface, all faces white or all
// transparent, the transparency of one face or surface, dividing a face into triangles, deleting points and every
// face. Records are never removed: deleting clears their exists byte, so indices stay.
#include <algorithm>
#include <string>

#include "base/PaletteSize.h"
#include "base/StatusCodes.h"
#include "figure/FaceRecord.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/PointTables.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "figure/TextBuffer.h"
#include "kernel/Vector3.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "space/model/RoundLines.h"
#include "space/model/RoundStepKit.h"
#include "space/model/SpaceSteps.h"

namespace {

namespace op = operands;
using round_steps::Fig;

constexpr int kFaceCountOperand = 39;
constexpr int kFaceColourOperand = 38;
constexpr int kDividedCountOperand = 38;
constexpr int kNoSnapOperand = 39;
constexpr int kSurfaceIdOperand = 9;

short Colour(int c) { return c < 0 || c >= kPaletteColorCount ? short{1} : static_cast<short>(c); }

// The face of exactly those n vertices: a live one first, else a deleted record (so that a face deleted, added
// again and deleted once more is found in its live record); -1 when none.
int FindFace(const SpaceFigure& figure, const short* vertices, int n) {
  if (n < FACE_MIN_VERTICES || n > FACE_MAX_VERTICES) return -1;
  int deleted = -1;
  for (int f = 0; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    if (face.vertexCount != n) continue;
    bool all = true;
    for (int k = 0; k < n && all; ++k) all = FindFaceVertex(face, vertices[k]) >= 0;
    if (!all) continue;
    if (face.exists != 0) return f;
    if (deleted < 0) deleted = f;
  }
  return deleted;
}

// The vertices of operands first.. (count in operand `counter`, at most 24); their number, 0 when unfit.
int FaceOperands(const ConstructionStep& step, int first, int counter, short* out) {
  const int n = step.operands[counter];
  if (n < FACE_MIN_VERTICES || n > FACE_MAX_VERTICES || first + n > STEP_OPERAND_COUNT) return 0;
  for (int k = 0; k < n; ++k) out[k] = step.operands[first + k];
  return n;
}

// Whether the step comes from a document older than the version.
bool OlderForm(StepRun& run, int version) {
  const int form = Fig(run).StepFormVersion();
  return form > 0 && form < version;
}

// A step of a document older than 16 names its face by the index in operand 0: the face's vertex list is written
// into the operands from `first`, its count into `counter` (none found: a count of 0).
void FaceIndexToVertices(StepRun& run, int first, int counter) {
  const SpaceFigure& figure = Fig(run);
  const int index = run.step.operands[0];
  const bool found = index >= 0 && index <= figure.LastFace();
  const Face& face = figure.FaceAt(found ? index : 0);
  const int n = found ? std::min<int>(face.vertexCount, FACE_MAX_VERTICES) : 0;
  for (int k = 0; k < n; ++k) run.step.operands[first + k] = face.vertices[k];
  run.step.operands[counter] = static_cast<short>(n);
}

// A step of a document older than 23 names its round surface by its index in operand 0 (before 16) or by its kind
// and defining points from operand `at`: the surface's id is written into operand `idOperand` (none found: -1).
void SurfaceToId(StepRun& run, int at, int idOperand) {
  const SpaceFigure& figure = Fig(run);
  const int index = OlderForm(run, STEP_FORM_FACE_VERTICES) ? run.step.operands[0]
                                                           : FindRoundSurfaceOfStep(figure, run.step, at);
  const bool found = index >= 0 && index <= figure.LastRoundSurface();
  run.step.operands[idOperand] = found ? static_cast<short>(RoundSurfaceId(figure.RoundSurfaceAt(index))) : short{-1};
}

void AppendFaceLabels(StepRun& run, const Face& face) {
  if (run.line != nullptr) Fig(run).Points().AppendFaceLabels(*run.line, face, 255);
}

short AddOrDeleteFace(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const ConstructionStep& step = run.step;
  short vertices[FACE_MAX_VERTICES + 1];
  int n = 0;
  if (step.variant != 0) {
    n = FaceOperands(step, 0, kFaceCountOperand, vertices);
    if (const short room = run.MakesFaces(0, 1); room != 0) return room;
    figure.AddFace(n, vertices, Colour(step.operands[kFaceColourOperand]));
  } else {
    std::string text(StepTextPiece(step, 0));
    n = figure.Points().ParseExistingPoints(text, vertices, FACE_MAX_VERTICES);
    const int face = FindFace(figure, vertices, n);
    if (face < 0) return ERR_NOT_FOUND;
    figure.FaceAt(face).exists = 0;
  }
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_ADD_OR_DELETE_FACE));
    if (step.variant != 0) tpl.SetWord(0, STR_ADD_WORD);
    tpl.SetWord(1, n < 3 ? STR_SEGMENT_WORD : STR_POLYHEDRON_FACE);
    figure.RenderHistory(run.line, tpl.View(), step);
  }
  return 0;
}

short FaceColour(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  if (OlderForm(run, STEP_FORM_FACE_VERTICES)) {
    // Its typed labels, or with none the index.
    std::string text(StepTextPiece(run.step, 0));
    short listed[FACE_MAX_VERTICES + 1];
    const int n = text.empty() ? 0 : figure.Points().ParseExistingPoints(text, listed, FACE_MAX_VERTICES);
    if (text.empty()) {
      FaceIndexToVertices(run, 2, kFaceCountOperand);
    } else {
      for (int k = 0; k < n; ++k) run.step.operands[2 + k] = listed[k];
      run.step.operands[kFaceCountOperand] = static_cast<short>(n);
    }
  }
  short vertices[FACE_MAX_VERTICES + 1];
  const int n = FaceOperands(run.step, 2, kFaceCountOperand, vertices);
  const int face = FindFace(figure, vertices, n);
  if (face < 0) return ERR_NOT_FOUND;
  const short colour = Colour(run.step.operands[1]);
  figure.FaceAt(face).fillColor = colour;
  SetStepTextPiece(run.step, 1, ResourceStringOrEmpty(STR_COLOUR_NAMES.At(colour)));
  run.Render();
  return 0;
}

// The round surface of the step's id at operand `at`, -1 when none.
int SurfaceOfStep(const StepRun& run, int at) {
  const short id = run.step.operands[at];
  return id > 0 ? Fig(const_cast<StepRun&>(run)).FindRoundSurfaceById(id) : -1;
}

short SurfaceColour(StepRun& run, bool fill) {
  SpaceFigure& figure = Fig(run);
  if (OlderForm(run, STEP_FORM_SURFACE_IDS)) SurfaceToId(run, 2, 2);
  const int index = SurfaceOfStep(run, 2);
  if (index < 0) return ERR_NOT_FOUND;
  const short colour = Colour(run.step.operands[1]);
  RoundSurface& s = figure.RoundSurfaceAt(index);
  if (fill) {
    s.fillColour = colour;
  } else {
    s.pen.color = colour;
  }
  if (run.line != nullptr) {
    round_steps::AppendDescription(run, index);
    PatchedTemplate tpl(GetHistoryTemplate(fill ? HT_FILL_COLOUR : HT_TRACE_COLOUR));
    tpl.SetArgument(HT_CODE_COLOUR, 0, colour);
    TextBuffer& line = *run.line;
    const std::string start = line.Str();
    figure.RenderHistory(run.line, tpl.View(), run.step);
    const std::string end = line.Str();
    line.Assign(start + end);
  }
  return 0;
}

short FillColour(StepRun& run) { return SurfaceColour(run, true); }
short TraceColour(StepRun& run) { return SurfaceColour(run, false); }

// The steps that change every face alike: `change` on each, then the row's line.
template <typename Change>
short ChangeEveryFace(StepRun& run, Change change) {
  SpaceFigure& figure = Fig(run);
  for (int f = 0; f <= figure.LastFace(); ++f) change(figure.FaceAt(f));
  run.Render();
  return 0;
}

short WhiteFaces(StepRun& run) {
  return ChangeEveryFace(run, [](Face& face) {
    face.fillColor = 1;
    face.flag = 0;
  });
}

short AllFacesVisible(StepRun& run) {
  return ChangeEveryFace(run, [](Face& face) { face.flag = 1; });
}

short OpaqueFaces(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  bool nowTransparent = false;
  int surface = -1, face = -1;
  if (run.step.variant != 0) {
    if (OlderForm(run, STEP_FORM_SURFACE_IDS)) SurfaceToId(run, 1, kSurfaceIdOperand);
    surface = SurfaceOfStep(run, kSurfaceIdOperand);
    if (surface < 0) return ERR_NOT_FOUND;
    RoundSurface& s = figure.RoundSurfaceAt(surface);
    s.transparent = s.transparent != 0 ? 0 : 1;
    nowTransparent = s.transparent != 0;
  } else {
    if (OlderForm(run, STEP_FORM_FACE_VERTICES)) FaceIndexToVertices(run, 1, kFaceCountOperand);
    short vertices[FACE_MAX_VERTICES + 1];
    face = FindFace(figure, vertices, FaceOperands(run.step, 1, kFaceCountOperand, vertices));
    if (face < 0) return ERR_NOT_FOUND;
    Face& f = figure.FaceAt(face);
    f.flag = f.flag != 0 ? 0 : 1;
    nowTransparent = f.flag != 0;
  }
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_OPAQUE_FACES));
    if (nowTransparent) tpl.SetWord(0, STR_TRANSPARENT);
    figure.RenderHistory(run.line, tpl.View(), run.step);
    run.line->Append(" ");
    if (surface >= 0) {
      round_steps::AppendDescription(run, surface);
    } else {
      AppendFaceLabels(run, figure.FaceAt(face));
    }
  }
  return 0;
}

short DividedFace(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  PointTables& points = figure.Points();
  if (OlderForm(run, STEP_FORM_FACE_VERTICES)) FaceIndexToVertices(run, 1, kDividedCountOperand);
  short q[FACE_MAX_VERTICES + 1];
  const int n = FaceOperands(run.step, 1, kDividedCountOperand, q);
  const int index = FindFace(figure, q, n);
  if (index < 0 || n < 3) return ERR_NOT_FOUND;
  const bool atCentre = run.step.variant != 0;
  if (const short room = run.MakesFaces(atCentre ? 1 : n, atCentre ? n : n + 1); room != 0) return room;
  const Face original = figure.FaceAt(index);
  for (int k = 0; k < n; ++k) q[k] = original.vertices[k];
  q[n] = q[0];
  const bool snap = run.step.operands[kNoSnapOperand] < 0;
  const short group = points.Definition(q[0]).group;
  std::string used;
  // The point at p: with snapping an existing point there, else a new one.
  const auto pointAt = [&](const Point3& p) -> short {
    int found = snap ? points.FindPointNear3(p, figure.CoincidenceTolerance()) : -1;
    if (found < 0) {
      points.AddSpacePoint(p, group, -1);
      found = points.LastPoint();
    }
    used += points.PointLabelText(found);
    return static_cast<short>(found);
  };
  figure.FaceAt(index).exists = 0;
  const short colour = original.fillColor;
  if (atCentre) {
    const short c = pointAt(ComputeFaceCentroid(figure, original));
    for (int k = 0; k < n; ++k) {
      const short triangle[3] = {c, q[k], q[k + 1]};
      figure.AddFace(3, triangle, colour);
    }
  } else {
    short m[FACE_MAX_VERTICES];
    for (int k = 0; k < n; ++k) m[k] = pointAt((figure.Position(q[k]) + figure.Position(q[k + 1])) * 0.5L);
    const int inner = figure.AddFace(n, m, colour);
    if (inner >= 0) {
      figure.FaceAt(inner).pen = original.pen;
      figure.FaceAt(inner).flag = original.flag;
    }
    for (int k = 0; k < n; ++k) {
      const short triangle[3] = {m[k], m[(k + 1) % n], q[k + 1]};
      figure.AddFace(3, triangle, colour);
    }
  }
  SetStepTextPiece(run.step, 1, used.substr(0, STEP_TEXT_PIECE_LENGTH));
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_DIVIDED_FACE));
    if (!atCentre) tpl.SetWord(1, STR_MIDPOINTS_WORD);
    figure.RenderHistory(run.line, tpl.View(), run.step);
  }
  return 0;
}

// The points of the operands up to the first negative one stop existing and free their labels; their faces,
// coordinates and definitions stay. 2 when none of them existed (nothing deleted).
short DeletePoints(StepRun& run) {
  PointTables& points = Fig(run).Points();
  int deleted = 0;
  for (int k = 0; k < STEP_OPERAND_COUNT && run.Operand(k) >= 0; ++k) {
    if (points.DeletePoint(run.Operand(k))) ++deleted;
  }
  if (deleted == 0) return ERR_NOT_FOUND;
  run.Render();
  return 0;
}

// The segments of a space figure are its faces of two vertices: deleting all segments deletes every face.
short DeleteAllFaces(StepRun& run) {
  return ChangeEveryFace(run, [](Face& face) { face.exists = 0; });
}

constexpr StepRow kDeletionRows[] = {
    {.code = STEP_DELETE_POINT, .operands = Operands(op::Value(0), op::Text(0)), .history = HT_DELETE_POINT,
     .reserves = MakesNothing(), .execute = DeletePoints},
    {.code = STEP_DELETE_ALL_SEGMENTS, .operands = Operands(), .history = HT_DELETE_ALL_SEGMENTS,
     .reserves = MakesNothing(), .execute = DeleteAllFaces},
};

// The attributes change what is there; a face added or a face divided states its share through the run (a failed
// one keeps nothing).
constexpr StepRow kFaceRows[] = {
    // A face added (variant 1) by its vertices in operands 0.., as many as operand 39 says (2..24, else 17); a face
    // deleted by the labels of text 0.
    {.code = STEP_ADD_OR_DELETE_FACE,
     .operands = Operands(op::Text(0),
                          op::Count(kFaceCountOperand, FACE_MIN_VERTICES, FACE_MAX_VERTICES)
                              .Refusing(ERR_OUT_OF_RANGE)
                              .Unless(0),
                          op::Counted(OperandKind::Point, 0, kFaceCountOperand, FACE_MAX_VERTICES).Unless(0)),
     .reserves = MakesNothing(), .execute = AddOrDeleteFace},
    {.code = STEP_FACE_COLOUR, .operands = Operands(op::Text(0), op::LineText(1)), .history = HT_FACE_COLOUR,
     .reserves = MakesNothing(), .execute = FaceColour},
    {.code = STEP_FILL_COLOUR, .operands = Operands(op::Value(1), op::Value(2)), .reserves = MakesNothing(),
     .execute = FillColour},
    {.code = STEP_TRACE_COLOUR, .operands = Operands(op::Value(1), op::Value(2)), .reserves = MakesNothing(),
     .execute = TraceColour},
    {.code = STEP_WHITE_FACES, .operands = Operands(), .history = HT_WHITE_FACES, .reserves = MakesNothing(),
     .execute = WhiteFaces},
    {.code = STEP_ALL_FACES_VISIBLE, .operands = Operands(), .history = HT_ALL_FACES_VISIBLE,
     .reserves = MakesNothing(), .execute = AllFacesVisible},
    {.code = STEP_OPAQUE_FACES, .operands = Operands(op::Value(kSurfaceIdOperand)), .reserves = MakesNothing(),
     .execute = OpaqueFaces},
    {.code = STEP_DIVIDED_FACE, .operands = Operands(op::Text(0), op::LineText(1)), .reserves = MakesNothing(),
     .execute = DividedFace},
};

}  // namespace

StepFamily SpaceFaceAttributeSteps() { return MakeStepFamily("space face attributes", kFaceRows); }
StepFamily SpaceDeletionSteps() { return MakeStepFamily("space deletions", kDeletionRows); }
