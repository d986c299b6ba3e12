// The space window's compression of a figure into its vertices and faces, the measurements dialog, the default
// view, the face colour switches and the assumed convexity, each through the menu of a real space window on the
// headless back end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "figure/StepCodes.h"
#include "figure/StepDispatcher.h"
#include "figure/StepExecutor.h"
#include "platform/Keys.h"
#include "resources/CommandIds.h"
#include "shell/MessageBoxes.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/EditFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class EditCommands : public SpaceMenuFixture {
 protected:
  bool Computes(StepCode code) const { return window_->Figure().Steps().Find(code) != nullptr; }
  std::vector<StepCode> Codes() const {
    std::vector<StepCode> codes;
    for (const ConstructionStep& step : window_->History().DoneList()) codes.push_back(step.code);
    return codes;
  }
};

TEST_F(EditCommands, TheMenuOffersEachCommand) {
  struct Row {
    std::vector<std::string> path;
    int command;
  };
  const Row rows[] = {
      {{"Mjere"}, CM_MEASUREMENTS},
      {{"Razno", "Euler ..."}, CM_EULER_COUNTS},
      {{"Razno", "Popisi", "Sažimanje ..."}, CM_COMPRESS_LISTS},
      {{"Razno", "Popisi", "Strana ..."}, CM_LIST_FACES},
      {{"Razno", "Popisi", "Oblih ploha ..."}, CM_LIST_SURFACES},
      {{"Razno", "Boja", "Prozirne strane"}, CM_TRANSPARENT_FACES},
      {{"Razno", "Boja", "Bijele strane"}, CM_WHITE_FACES},
      {{"Izgled", "Vrati"}, CM_RESTORE_WINDOW},
      {{"Izgled", "Pretpostavljena konveksnost"}, CM_ASSUMED_CONVEXITY},
      {{"Anim", "Jedinična rotacija"}, CM_UNIT_ROTATION},
  };
  for (const Row& row : rows) EXPECT_EQ(MenuCommand("KES3MENU", row.path), row.command) << row.path.back();
}

// Stand-ins for the face steps where the figure does not compute them yet: a face added from its operands, a face
// coloured, a face's transparency toggled, each face named by its index.
short AddFaceStandIn(StepRun& run) {
  const ConstructionStep& step = run.step;
  const int n = step.operands[TKestRMWin::kFaceCountOperand];
  if (n < FACE_MIN_VERTICES || n > FACE_MAX_VERTICES) return ERR_OUT_OF_RANGE;
  return run.As<SpaceFigure>().AddFace(n, step.operands, 1) >= 0 ? 0 : ERR_DOMAIN_EXHAUSTED;
}
short FaceColourStandIn(StepRun& run) {
  run.As<SpaceFigure>().FaceAt(run.step.operands[0]).fillColor = run.step.operands[1];
  return 0;
}
short OpaqueStandIn(StepRun& run) {
  Face& face = run.As<SpaceFigure>().FaceAt(run.step.operands[0]);
  face.flag = face.flag != 0 ? 0 : 1;
  return 0;
}
constexpr StepRow kFaceStandIns[] = {
    {.code = STEP_ADD_OR_DELETE_FACE, .history = HT_COUNT, .execute = AddFaceStandIn},
    {.code = STEP_FACE_COLOUR, .history = HT_COUNT, .execute = FaceColourStandIn},
    {.code = STEP_OPAQUE_FACES, .history = HT_COUNT, .execute = OpaqueStandIn},
};

class CompressCommand : public EditCommands {
 protected:
  // The face steps the compression is made of, computed by the figure or stood in for.
  void ComputeFaceSteps() {
    if (Computes(STEP_ADD_OR_DELETE_FACE) && Computes(STEP_FACE_COLOUR) && Computes(STEP_OPAQUE_FACES)) return;
    ASSERT_TRUE(window_->Space().BindSteps(MakeStepFamily("face stand-ins", kFaceStandIns)));
  }
  struct Shape {
    std::vector<Point3> positions;
    std::vector<std::string> labels;
    std::vector<std::vector<short>> faces;
    std::vector<short> colours;
    std::vector<unsigned char> flags;
    bool operator==(const Shape&) const = default;
  };
  // The existing points and faces, the points numbered as they come.
  Shape Take() const {
    const SpaceFigure& figure = window_->Space();
    Shape shape;
    std::vector<short> renumbered(static_cast<std::size_t>(figure.Points().LastPoint() + 1), -1);
    for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
      if (!figure.PointExists(i)) continue;
      renumbered[static_cast<std::size_t>(i)] = static_cast<short>(shape.positions.size());
      shape.positions.push_back(figure.Position(i));
      shape.labels.push_back(figure.Points().PointLabelText(i));
    }
    for (int f = 0; f <= figure.LastFace(); ++f) {
      const Face& face = figure.FaceAt(f);
      if (face.exists == 0) continue;
      std::vector<short> vertices;
      for (int k = 0; k < face.vertexCount; ++k) vertices.push_back(renumbered[static_cast<std::size_t>(face.vertices[k])]);
      shape.faces.push_back(vertices);
      shape.colours.push_back(face.fillColor);
      shape.flags.push_back(face.flag);
    }
    return shape;
  }
  void Compress() {
    window_->SetModified();
    // The changes are not saved ("ne"); the figure is compressed.
    backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::NO));
    ASSERT_TRUE(window_->ExecuteCommand(CM_COMPRESS_LISTS));
  }
};

// A box alone: the vertex list and one step per face, the corners one solid, the rotation offered.
TEST_F(CompressCommand, ABoxBecomesItsVerticesAndFaces) {
  ComputeFaceSteps();
  AddBox();
  const Shape box = Take();
  Compress();
  EXPECT_EQ(Codes(), (std::vector<StepCode>{STEP_LISTED_VERTICES, STEP_ADD_OR_DELETE_FACE, STEP_ADD_OR_DELETE_FACE,
                                             STEP_ADD_OR_DELETE_FACE, STEP_ADD_OR_DELETE_FACE, STEP_ADD_OR_DELETE_FACE,
                                             STEP_ADD_OR_DELETE_FACE}));
  EXPECT_EQ(Take(), box);
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(window_->Space().Points().Definition(i).group, 1) << i;
  EXPECT_TRUE(CommandEnabled(*window_, CM_UNIT_ROTATION));
}

// A free point before a box, a coloured and a transparent face, a round surface: compressed, the free point and
// the surface are gone, the corners are points 0..7 with their places and labels, and the faces keep their
// colour and transparency; a replay and a reload give the same figure.
TEST_F(CompressCommand, TheFacesKeepTheirCornersLabelsAndLooks) {
  ComputeFaceSteps();
  AddScenePoint(*window_, {9, 9, 9});
  AddBox();
  backend_.QueueDialog(DialogScript("CYLI").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_CYLINDER));
  SpaceFigure& figure = window_->Space();
  // As the faces dialog leaves them.
  figure.FaceAt(1).fillColor = 5;
  figure.FaceAt(4).flag = 1;
  Shape expected;
  for (int i = 1; i <= 8; ++i) {
    expected.positions.push_back(figure.Position(i));
    expected.labels.push_back(figure.Points().PointLabelText(i));
  }
  ASSERT_EQ(expected.labels.front(), "B");
  for (int f = 0; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    std::vector<short> vertices;
    // Every corner one lower: the free point before them is gone.
    for (int k = 0; k < face.vertexCount; ++k) vertices.push_back(static_cast<short>(face.vertices[k] - 1));
    expected.faces.push_back(vertices);
    expected.colours.push_back(face.fillColor);
    expected.flags.push_back(face.flag);
  }
  Compress();
  EXPECT_TRUE(BoxTexts(backend_).empty()) << LastBoxText(backend_);
  EXPECT_EQ(Take(), expected);
  EXPECT_EQ(figure.LastRoundSurface(), -1);
  // The history: the vertices, the steps that give the labels back, then the faces with their looks.
  const std::vector<StepCode> codes = Codes();
  ASSERT_GE(codes.size(), 9u);
  EXPECT_EQ(codes[0], STEP_LISTED_VERTICES);
  std::size_t at = 1;
  while (at < codes.size() && (codes[at] == STEP_RELABEL || codes[at] == STEP_SWAP_LABELS)) ++at;
  EXPECT_EQ(std::vector<StepCode>(codes.begin() + static_cast<std::ptrdiff_t>(at), codes.end()),
            (std::vector<StepCode>{STEP_ADD_OR_DELETE_FACE, STEP_ADD_OR_DELETE_FACE, STEP_FACE_COLOUR,
                                   STEP_ADD_OR_DELETE_FACE, STEP_ADD_OR_DELETE_FACE, STEP_ADD_OR_DELETE_FACE,
                                   STEP_OPAQUE_FACES, STEP_ADD_OR_DELETE_FACE}));

  // A replay (as every undo and redo makes one) and a reload keep the labels.
  window_->Figure().RebuildFigure(nullptr);
  EXPECT_EQ(Take(), expected);
  DocumentBytes();
  const std::string path = folders_.Dir().File("snapshot.ql3");
  TKestRMWin reloaded(nullptr, "prostor");
  reloaded.Create();
  if (reloaded.Figure().Steps().Find(STEP_ADD_OR_DELETE_FACE) == nullptr) {
    ASSERT_TRUE(reloaded.Space().BindSteps(MakeStepFamily("face stand-ins", kFaceStandIns)));
  }
  reloaded.SetDocumentPath(path, true);
  ASSERT_EQ(reloaded.ReadDocument(), 0);
  const SpaceFigure& again = reloaded.Space();
  ASSERT_EQ(again.Points().LastPoint(), 7);
  for (int i = 0; i <= 7; ++i) {
    EXPECT_EQ(again.Position(i), expected.positions[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(again.Points().PointLabelText(i), expected.labels[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_EQ(again.LastFace(), 5);
  reloaded.Destroy();
}

// A figure that cannot build a step of the compressed figure (here the transparency of a face, which comes after
// the vertex step and five face steps were made) keeps the figure it had: the message of the step, and the same
// document and history as before.
short NotComputed(StepRun&) { return ERR_NO_EXECUTOR; }
constexpr StepRow kOpacityNotComputed[] = {
    {.code = STEP_OPAQUE_FACES, .history = HT_COUNT, .execute = NotComputed},
};

TEST_F(CompressCommand, NothingIsDroppedWhenTheCompressedFigureCannotBeBuilt) {
  AddScenePoint(*window_, {9, 9, 9});
  AddBox();
  window_->Space().FaceAt(4).flag = 1;
  window_->Space().FaceAt(2).fillColor = 6;
  // The registry is the figure's own; the test stands in for a figure without that step.
  ASSERT_TRUE(const_cast<StepRegistry&>(window_->Figure().Steps()).Rebind(
      MakeStepFamily("opacity not computed", kOpacityNotComputed)));
  const Shape before = Take();
  const StepList history = window_->History().DoneList();
  const std::vector<uint8_t> bytes = DocumentBytes();
  Compress();
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NO_EXECUTOR));
  EXPECT_EQ(window_->History().DoneList(), history);
  EXPECT_EQ(DocumentBytes(), bytes);
  // The figure itself, not only its file: the replay of the history it got back.
  Shape after = Take();
  EXPECT_EQ(after.positions, before.positions);
  EXPECT_EQ(after.labels, before.labels);
  EXPECT_EQ(after.faces, before.faces);
  EXPECT_EQ(window_->Space().LastRoundSurface(), -1);
}

// Nothing to keep: refused before anything is asked. Cancel at the save question: nothing changes.
TEST_F(EditCommands, CompressingRefusesWithoutFacesAndStopsOnCancel) {
  AddScenePoint(*window_, {1, 2, 3});
  const std::size_t boxes = backend_.MessageBoxes().size();
  ASSERT_TRUE(window_->ExecuteCommand(CM_COMPRESS_LISTS));
  ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOTHING_TO_DO));
  EXPECT_EQ(window_->History().DoneList().size(), 1u);

  AddBox();
  window_->SetModified();
  const std::vector<uint8_t> before = DocumentBytes();
  window_->SetModified();
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(kCancelButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_COMPRESS_LISTS));
  EXPECT_EQ(backend_.Dialogs().back().resource, "YNCMBOX");
  EXPECT_EQ(DocumentBytes(), before);
}

// While the measurements dialog is open every label is shown; afterwards each is as it was.
TEST_F(EditCommands, MeasurementsShowTheLabelsOnlyWhileOpen) {
  AddBox();
  PointTables& points = window_->Space().Points();
  points.LabelRecord(2).shown = 0;
  points.LabelRecord(5).shown = 0;
  ASSERT_TRUE(CommandEnabled(*window_, CM_MEASUREMENTS));
  backend_.QueueDialog(DialogScript("MEAS").Press(kCancelButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_MEASUREMENTS));
  ASSERT_FALSE(backend_.Dialogs().empty());
  EXPECT_EQ(backend_.Dialogs().back().resource, "MEAS");
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(points.LabelRecord(i).shown, i == 2 || i == 5 ? 0 : 1) << i;
}

// Ctrl+W brings every point back into the picture after the view was moved away from them.
TEST_F(EditCommands, DefaultViewFitsTheFigureAgain) {
  AddBox();
  ASSERT_TRUE(AllPointsInView());
  window_->SetViewCentre(1000, 1000, 1);
  window_->ProjectAllPoints(-1);
  ASSERT_FALSE(AllPointsInView());
  ASSERT_TRUE(window_->TranslateAccelerator('W', kModCtrl));
  EXPECT_TRUE(AllPointsInView());
}

// The two colour switches each add one step that whitens every face or makes every face transparent.
TEST_F(EditCommands, FaceColourSwitches) {
  EXPECT_FALSE(CommandEnabled(*window_, CM_WHITE_FACES));
  EXPECT_FALSE(CommandEnabled(*window_, CM_TRANSPARENT_FACES));
  AddBox();
  SpaceFigure& figure = window_->Space();
  figure.FaceAt(0).fillColor = 4;
  struct Case {
    int command;
    StepCode code;
  };
  for (const Case c : {Case{CM_WHITE_FACES, STEP_WHITE_FACES}, Case{CM_TRANSPARENT_FACES, STEP_ALL_FACES_VISIBLE}}) {
    ASSERT_TRUE(CommandEnabled(*window_, c.command));
    const std::size_t steps = window_->History().DoneList().size();
    ASSERT_TRUE(window_->ExecuteCommand(c.command));
    if (!Computes(c.code)) {
      EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NO_EXECUTOR));
      EXPECT_EQ(window_->History().DoneList().size(), steps);
      continue;
    }
    ASSERT_EQ(window_->History().DoneList().size(), steps + 1);
    EXPECT_EQ(window_->History().DoneList().back().code, c.code);
    for (int f = 0; f <= figure.LastFace(); ++f) {
      if (c.code == STEP_WHITE_FACES) {
        EXPECT_EQ(figure.FaceAt(f).fillColor, 1);
      } else {
        EXPECT_NE(figure.FaceAt(f).flag, 0);
      }
    }
  }
}

// The convexity switch flips the painting's assumption and its check mark.
TEST_F(EditCommands, ConvexitySwitch) {
  const bool first = window_->RenderSettings().assumedConvexity;
  for (int k = 1; k <= 2; ++k) {
    ASSERT_TRUE(window_->ExecuteCommand(CM_ASSUMED_CONVEXITY));
    const bool now = k % 2 == 1 ? !first : first;
    EXPECT_EQ(window_->RenderSettings().assumedConvexity, now);
    EXPECT_EQ(window_->GetMenu().IsChecked(CM_ASSUMED_CONVEXITY), now);
  }
}

}  // namespace
