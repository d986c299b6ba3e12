// The space window's text lists of faces and round surfaces, its Euler counts, and the compression of a figure
// into the plain list of its vertices and faces.
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "docwin/Protection.h"
#include "figure/LabelCode.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "platform/MessageBox.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "space/model/ListedVertexLabels.h"
#include "space/model/SpaceLists.h"
#include "space/TKestRMWin.h"

namespace {

// The caption of the Euler counts is this followed by the word for data.
constexpr const char* kEulerCaption = "Euler ";

// The labels of a face as the face steps keep them: at most one text piece.
std::string FaceLabels(const PointTables& points, const Face& face) {
  char labelsText[1024];
  TextBuffer labels(labelsText);
  points.AppendFaceLabels(labels, face, STEP_TEXT_PIECE_LENGTH);
  return labels.Str();
}

bool HasExistingFace(const SpaceFigure& figure) {
  for (int f = 0; f <= figure.LastFace(); ++f) {
    if (figure.FaceAt(f).exists != 0) return true;
  }
  return false;
}

}  // namespace

void TKestRMWin::CmListFaces() {
  int count = 0;
  const std::string text = FaceListText(Space(), count);
  if (LinesWindow() == nullptr || count == 0) return;
  ShowObjectList(LinesWindow(), STR_POLYHEDRON_FACES, count, text);
}

void TKestRMWin::CmListSurfaces() {
  int count = 0;
  const std::string text = RoundSurfaceListText(Space(), count);
  if (CirclesWindow() == nullptr || count == 0) return;
  ShowObjectList(CirclesWindow(), STR_CURVES_AND_SURFACES, count, text);
}

void TKestRMWin::CmEulerCounts() {
  const EulerCounts counts = CountEuler(Space());
  std::string text = std::to_string(counts.vertices) + " " + ResourceStringOrEmpty(STR_VERTICES_PROMPT) + kLineEnd;
  text += std::to_string(counts.edges) + " " + ResourceStringOrEmpty(STR_EDGES_WORD) + kLineEnd;
  text += std::to_string(counts.faces) + " " + ResourceStringOrEmpty(STR_POLYHEDRON_FACES) + kLineEnd;
  MessageBox(this, text, std::string(kEulerCaption) + ResourceStringOrEmpty(STR_DATA_WINDOW), MessageBoxButtons::Ok);
}

void TKestRMWin::CmCompressLists() {
  // Nothing is asked when there is nothing to keep.
  if (!HasExistingFace(Space())) {
    ShowStatus(ERR_NOTHING_TO_DO);
    return;
  }
  if (!QuerySaveChanges()) return;
  CompressFigureLists(true, true);
}

bool TKestRMWin::RunCompressedStep(const ConstructionStep& step, int newFaces) {
  return RunCreatingStep(step, Needs(0, newFaces, 0), AfterStep::Repaint, true) <= 0;
}

bool TKestRMWin::RestoreLabels(const std::vector<PointLabelRecord>& labels) {
  PointTables& points = Points();
  for (int i = 0; i < static_cast<int>(labels.size()) && i <= points.LastPoint(); ++i) {
    const short wanted = labels[static_cast<std::size_t>(i)].code;
    const short current = points.LabelRecord(i).code;
    if (!IsLabelCode(wanted) || wanted == current) continue;
    // A label another listed vertex bears is swapped with it; a free one is simply taken.
    const short holder = points.PointOfLabel(wanted);
    ConstructionStep step;
    if (holder > i && points.PointExists(holder)) {
      NewConstructionStep(step, STEP_SWAP_LABELS, static_cast<short>(i), holder);
    } else {
      NewConstructionStep(step, STEP_RELABEL, current, static_cast<short>(i), wanted);
    }
    if (!RunCompressedStep(step, 0)) return false;
  }
  return true;
}

bool TKestRMWin::CompressFigureLists(bool keepLabels, bool keepAttributes) {
  if (!CheckPermission(kProtectHistory)) return false;
  SpaceFigure& figure = Space();
  PointTables& points = Points();
  // The faces in table order, and the points they use.
  std::vector<Face> faces;
  std::vector<short> renumbered(static_cast<std::size_t>(points.LastPoint() + 1), -1);
  for (int f = 0; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    if (face.exists == 0) continue;
    faces.push_back(face);
    for (int k = 0; k < face.vertexCount; ++k) {
      const short v = face.vertices[k];
      if (v >= 0 && v < static_cast<short>(renumbered.size())) renumbered[static_cast<std::size_t>(v)] = 0;
    }
  }
  if (faces.empty()) {
    ShowStatus(ERR_NOTHING_TO_DO);
    return false;
  }
  // The used points get the numbers 0..j in their order; their places and labels are kept.
  std::vector<Point3> positions;
  std::vector<PointLabelRecord> labels;
  for (std::size_t i = 0; i < renumbered.size(); ++i) {
    if (renumbered[i] < 0) continue;
    renumbered[i] = static_cast<short>(positions.size());
    positions.push_back(figure.Position(static_cast<int>(i)));
    labels.push_back(points.LabelRecord(static_cast<int>(i)));
  }
  for (Face& face : faces) {
    for (int k = 0; k < face.vertexCount; ++k) {
      short& v = face.vertices[k];
      v = v >= 0 && v < static_cast<short>(renumbered.size()) ? renumbered[static_cast<std::size_t>(v)] : short{-1};
    }
    face.vertices[face.vertexCount] = face.vertices[0];
  }

  // The figure as it is comes back whole should any step of the compressed one fail.
  SpaceDocument kept;
  CollectDocument(kept);
  const bool modified = IsModified();
  ClearDocument();
  if (!RebuildCompressed(positions, labels, faces, keepLabels, keepAttributes)) {
    ClearDocument();
    TakeOverDocument(kept);
    if (modified) SetModified();
    return false;
  }
  RefreshFaceDialog();
  FitViewToFigure(1);
  return true;
}

bool TKestRMWin::RebuildCompressed(const std::vector<Point3>& positions, const std::vector<PointLabelRecord>& labels,
                                   const std::vector<Face>& faces, bool keepLabels, bool keepAttributes) {
  SpaceFigure& figure = Space();
  PointTables& points = Points();
  const int last = static_cast<int>(positions.size()) - 1;
  std::vector<short> codes;
  for (int i = 0; i <= last; ++i) {
    figure.SetPosition(i, positions[static_cast<std::size_t>(i)]);
    points.LabelRecord(i) = labels[static_cast<std::size_t>(i)];
    codes.push_back(keepLabels ? labels[static_cast<std::size_t>(i)].code : static_cast<short>(i));
  }
  // The vertex step carries the labels; those its record has no room for come back through label steps.
  ConstructionStep vertices;
  NewConstructionStep(vertices, STEP_LISTED_VERTICES, static_cast<short>(last));
  PackListedLabels(vertices, codes);
  if (RunCreatingStep(vertices, Needs(last + 1, 0, 0), AfterStep::Repaint, true) > 0) return false;
  if (keepLabels && !RestoreLabels(labels)) return false;

  for (const Face& face : faces) {
    const std::string faceLabels = FaceLabels(points, face);
    ConstructionStep add;
    NewConstructionStep(add, STEP_ADD_OR_DELETE_FACE);
    add.variant = 1;
    for (int k = 0; k < face.vertexCount; ++k) add.operands[k] = face.vertices[k];
    add.operands[kFaceCountOperand] = face.vertexCount;
    SetStepTextPiece(add, 0, faceLabels);
    if (!RunCompressedStep(add, 1)) return false;
    if (!keepAttributes) continue;
    const short index = static_cast<short>(figure.LastFace());
    if (face.fillColor != 1) {
      ConstructionStep colour;
      NewConstructionStep(colour, STEP_FACE_COLOUR, index, face.fillColor);
      for (int k = 0; k < face.vertexCount && 2 + k < kFaceCountOperand; ++k) colour.operands[2 + k] = face.vertices[k];
      colour.operands[kFaceCountOperand] = face.vertexCount;
      SetStepTextPiece(colour, 0, faceLabels);
      SetStepTextPiece(colour, 1, ColorName(face.fillColor));
      if (!RunCompressedStep(colour, 0)) return false;
    }
    if (face.flag != 0) {
      ConstructionStep opaque;
      NewConstructionStep(opaque, STEP_OPAQUE_FACES, index);
      for (int k = 0; k < face.vertexCount && 1 + k < kFaceCountOperand; ++k) opaque.operands[1 + k] = face.vertices[k];
      opaque.operands[kFaceCountOperand] = face.vertexCount;
      SetStepTextPiece(opaque, 0, faceLabels);
      if (!RunCompressedStep(opaque, 0)) return false;
    }
  }
  return true;
}
