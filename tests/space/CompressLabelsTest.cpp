// The labels of the listed vertices that open a compressed figure, through a real space window on the headless back
// end: the compression's own, with room in the vertex step's record and past it; a vertex step of an older
// document, whose labels the document's point records hold; and the step with label steps after it. Each is
// checked after an undo and redo (a replay) and after saving and opening the file through the window's menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure/LabelCode.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "space/model/CreatingStep.h"
#include "space/model/ListedVertexLabels.h"
#include "tests/space/EditFixture.h"
#include "tests/space/OpenedWindows.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/WindowAnswers.h"

namespace {

class CompressLabels : public SpaceMenuFixture {
 protected:
  static std::vector<std::string> Labels(const TKestRMWin& window) {
    std::vector<std::string> labels;
    const SpaceFigure& figure = window.Space();
    for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
      if (figure.PointExists(i)) labels.push_back(figure.Points().PointLabelText(i));
    }
    return labels;
  }
  std::vector<StepCode> Codes(const TKestRMWin& window) const {
    std::vector<StepCode> codes;
    for (const ConstructionStep& step : window.History().DoneList()) codes.push_back(step.code);
    return codes;
  }
  void Compress() {
    window_->SetModified();
    backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::NO));
    ASSERT_TRUE(window_->ExecuteCommand(CM_COMPRESS_LISTS));
    ASSERT_TRUE(BoxTexts(backend_).empty()) << LastBoxText(backend_);
  }
  // One press of undo and one of redo: the figure is replayed from its history.
  void UndoRedo() {
    const std::size_t steps = window_->History().DoneList().size();
    ASSERT_TRUE(window_->ExecuteCommand(CM_UNDO));
    ASSERT_EQ(window_->History().DoneList().size(), steps - 1);
    ASSERT_TRUE(window_->ExecuteCommand(CM_REDO));
    ASSERT_EQ(window_->History().DoneList().size(), steps);
  }
  // Saved, then opened in a new window through "Datoteka > Otvori".
  TKestRMWin& Reopen(TKestRMWin& from, const std::string& name) {
    const std::string path = folders_.Dir().File(name);
    from.SetDocumentPath(path, true);
    EXPECT_TRUE(from.WriteDocument());
    return opened_.Open(backend_, path);
  }
  // Three boxes, their 24 corners labelled by pairs swapped (B A D C ...): no two neighbours in order, so the
  // vertex step's record cannot hold them all.
  void SwappedBoxes() {
    AddBox();
    AddBox();
    AddBox();
    for (int i = 0; i + 1 < 24; i += 2) {
      const std::string a = window_->Space().Points().PointLabelText(i);
      const std::string b = window_->Space().Points().PointLabelText(i + 1);
      ASSERT_EQ(window_->Figure().SwapOrRenameLabels(a, b), 0) << a << b;
    }
  }
  // The eight points of a cube as a listed-vertices step of the given form, and one face on them.
  void ListedCube(const ConstructionStep& vertices) {
    for (int i = 0; i < 8; ++i) window_->Space().SetPosition(i, {Real(i & 1), Real((i >> 1) & 1), Real(i >> 2)});
    ASSERT_EQ(window_->RunCreatingStep(vertices, Needs(8, 0, 0), AfterStep::FitView, true), 0);
    ConstructionStep face = MakeFigureStep(STEP_ADD_OR_DELETE_FACE, {0, 1, 3, 2});
    face.variant = 1;
    face.operands[TKestRMWin::kFaceCountOperand] = 4;
    ASSERT_EQ(window_->RunNewStep(face), 0);
  }
  // The labels the points bear now, as an older document's point records would hold them.
  void Relabel(const std::vector<short>& codes) {
    PointTables& points = window_->Space().Points();
    for (int code = 0; code < LABEL_CODE_COUNT; ++code) points.SetLabelMapEntry(code, -1);
    for (std::size_t i = 0; i < codes.size(); ++i) {
      points.LabelRecord(static_cast<int>(i)).code = codes[i];
      points.SetLabelMapEntry(codes[i], static_cast<short>(i));
    }
  }

  OpenedWindows opened_;
};

// A free point before a box: the corners keep B..I, carried by the vertex step alone (no label step follows it),
// through a replay and a reopening.
TEST_F(CompressLabels, TheVertexStepCarriesTheLabels) {
  AddPoints({{9, 9, 9}});
  AddBox();
  Compress();
  const std::vector<std::string> expected{"B", "C", "D", "E", "F", "G", "H", "I"};
  EXPECT_EQ(Labels(*window_), expected);
  EXPECT_EQ(Codes(*window_), (std::vector<StepCode>{STEP_LISTED_VERTICES, STEP_ADD_OR_DELETE_FACE,
                                                     STEP_ADD_OR_DELETE_FACE, STEP_ADD_OR_DELETE_FACE,
                                                     STEP_ADD_OR_DELETE_FACE, STEP_ADD_OR_DELETE_FACE,
                                                     STEP_ADD_OR_DELETE_FACE}));
  UndoRedo();
  EXPECT_EQ(Labels(*window_), expected);
  TKestRMWin& reopened = Reopen(*window_, "kvadar.ql3");
  EXPECT_EQ(Labels(reopened), expected);
  EXPECT_EQ(reopened.History().DoneList().size(), 7u);
}

// More runs of labels than the record holds: the rest come back through label steps, and all 24 stay.
TEST_F(CompressLabels, LabelsPastTheRecordsRoomComeBackByLabelSteps) {
  SwappedBoxes();
  const std::vector<std::string> expected = Labels(*window_);
  ASSERT_EQ(expected.size(), 24u);
  ASSERT_EQ(expected[0], "B");
  ASSERT_EQ(expected[1], "A");
  Compress();
  EXPECT_EQ(Labels(*window_), expected);
  const std::vector<StepCode> codes = Codes(*window_);
  ASSERT_GT(codes.size(), 2u);
  EXPECT_EQ(codes[0], STEP_LISTED_VERTICES);
  EXPECT_TRUE(codes[1] == STEP_SWAP_LABELS || codes[1] == STEP_RELABEL);
  UndoRedo();
  EXPECT_EQ(Labels(*window_), expected);
  EXPECT_EQ(Labels(Reopen(*window_, "kvadri.ql3")), expected);
}

// A vertex step built by something other than the compression keeps the labels it carries on every replay.
TEST_F(CompressLabels, AnyVertexStepKeepsItsCarriedLabels) {
  ConstructionStep vertices = MakeFigureStep(STEP_LISTED_VERTICES, {7});
  // P Q R S, then A B C D.
  ASSERT_EQ(PackListedLabels(vertices, {15, 16, 17, 18, 0, 1, 2, 3}), 8);
  ListedCube(vertices);
  const std::vector<std::string> expected{"P", "Q", "R", "S", "A", "B", "C", "D"};
  EXPECT_EQ(Labels(*window_), expected);
  UndoRedo();
  EXPECT_EQ(Labels(*window_), expected);
  EXPECT_EQ(Labels(Reopen(*window_, "popis.ql3")), expected);
}

// An older document: its vertex step carries nothing and its point records hold the labels. Opened, replayed,
// saved and opened again, the labels stay; the saved vertex step carries them.
TEST_F(CompressLabels, AnOlderDocumentsVertexStepTakesTheStoredLabels) {
  ListedCube(MakeFigureStep(STEP_LISTED_VERTICES, {7}));
  // K L M N X Y Z W as the older program left them in the records.
  const std::vector<short> stored{10, 11, 12, 13, 23, 24, 25, 22};
  Relabel(stored);
  TKestRMWin& opened = Reopen(*window_, "stari.ql3");
  const std::vector<std::string> expected{"K", "L", "M", "N", "X", "Y", "Z", "W"};
  EXPECT_EQ(Labels(opened), expected);
  opened.Figure().RebuildFigure(nullptr);
  EXPECT_EQ(Labels(opened), expected);
  TKestRMWin& again = Reopen(opened, "stari2.ql3");
  EXPECT_EQ(Labels(again), expected);
  const ConstructionStep& first = again.History().DoneList().front();
  EXPECT_EQ(first.variant, kListedLabelsCarried);
  EXPECT_EQ(ListedLabels(first, 7), stored);
}

// The form the compression wrote before the labels travelled with the step: the lowest labels, put right by the
// label steps after it. Opened, it gives the labels those steps give, not the records' twice over.
TEST_F(CompressLabels, AVertexStepFollowedByLabelStepsKeepsItsLowestLabels) {
  ListedCube(MakeFigureStep(STEP_LISTED_VERTICES, {7}));
  ASSERT_EQ(Labels(*window_), (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H"}));
  // The swap right after the vertex step, as that compression wrote it.
  StepList history = window_->History().DoneList();
  ConstructionStep swap;
  NewConstructionStep(swap, STEP_SWAP_LABELS, 0, 1);
  history.insert(history.begin() + 1, swap);
  window_->History().ReplaceDoneList(std::move(history));
  window_->Figure().RebuildFigure(nullptr);
  const std::vector<std::string> expected{"B", "A", "C", "D", "E", "F", "G", "H"};
  ASSERT_EQ(Labels(*window_), expected);
  EXPECT_EQ(Labels(Reopen(*window_, "sazeto.ql3")), expected);
}

}  // namespace
