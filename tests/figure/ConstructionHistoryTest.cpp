/*
 * Drives the undo and redo history with hand-made steps and checks what stays done, what can be
 * redone and what the host is told. A step is begun, filled and committed onto the done list;
 * UndoRedoStep then moves the last one to the redo list or back, returning 1, or 0 when it does
 * nothing. Its argument chooses the direction: 0 undoes, -1 redoes, and a step code undoes only on
 * a match. The host merely records the calls it receives.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "figure/ConstructionHistory.h"
#include "figure/StepCodes.h"

namespace {

// Answers permission requests from allow, but stores the mask first, so a test can see that
// permission was asked even when it was refused.
class RecordingHost : public HistoryHost {
 public:
  bool CheckPermission(int mask) override {
    masks.push_back(mask);
    return allow;
  }
  void RenameLabelInMeasureTexts(LabelCode from, LabelCode to) override { renames.emplace_back(from, to); }
  void RebuildFigure() override { ++rebuilds; }
  void AfterUndoRedo() override { ++repaints; }
  void SetModified() override { modified = true; }

  bool allow = true;
  bool modified = false;
  int rebuilds = 0;
  int repaints = 0;
  std::vector<int> masks;
  std::vector<std::pair<LabelCode, LabelCode>> renames;
};

class HistoryTest : public ::testing::Test {
 protected:
  // Operands are written through the reference BeginStep returns, so they must be set before
  // CommitStep. A failing ASSERT_TRUE leaves this helper only; the calling test runs on.
  void Commit(StepCode code, short a0 = -1, short a1 = -1, short a2 = -1) {
    ConstructionStep& step = history.BeginStep(code);
    step.operands[0] = a0;
    step.operands[1] = a1;
    step.operands[2] = a2;
    ASSERT_TRUE(history.CommitStep());
  }
  std::vector<int> Sequences(const StepList& list) {
    std::vector<int> out;
    for (const ConstructionStep& s : list) out.push_back(s.sequence);
    return out;
  }
  std::vector<int> Codes(const StepList& list) {
    std::vector<int> out;
    for (const ConstructionStep& s : list) out.push_back(s.code);
    return out;
  }

  // Must stay declared before history, which is constructed from it: members are initialised in
  // declaration order.
  RecordingHost host;
  ConstructionHistory history{host};
};

TEST_F(HistoryTest, CommitNumbersStepsInOrder) {
  Commit(STEP_FREE_POINT);
  Commit(STEP_FREE_POINT);
  Commit(STEP_SEGMENTS);
  EXPECT_EQ(Sequences(history.DoneList()), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(host.modified);
  EXPECT_FALSE(history.CommitStep());  // nothing begun
}

TEST_F(HistoryTest, StepZeroIsNeverUndone) {
  Commit(STEP_FREE_POINT);
  EXPECT_EQ(history.UndoRedoStep(0), 0);
  EXPECT_EQ(history.DoneList().size(), 1u);
  EXPECT_EQ(host.rebuilds, 0);
}

TEST_F(HistoryTest, EmptyListsDoNothing) {
  EXPECT_EQ(history.UndoRedoStep(0), 0);
  EXPECT_EQ(history.UndoRedoStep(-1), 0);
  Commit(STEP_FREE_POINT);
  Commit(STEP_FREE_POINT);
  EXPECT_EQ(history.UndoRedoStep(-1), 0);  // nothing to redo
  EXPECT_EQ(host.rebuilds, 0);
}

TEST_F(HistoryTest, UndoFilteredByCode) {
  Commit(STEP_FREE_POINT);
  Commit(STEP_SEGMENTS);
  EXPECT_EQ(history.UndoRedoStep(STEP_CIRCLE_CENTRE_POINT), 0);
  EXPECT_EQ(history.DoneList().size(), 2u);
  // The counts of one below cover both calls, so the refused undo above caused neither a rebuild
  // nor a repaint.
  EXPECT_EQ(history.UndoRedoStep(STEP_SEGMENTS), 1);
  EXPECT_EQ(Codes(history.DoneList()), (std::vector<int>{STEP_FREE_POINT}));
  EXPECT_EQ(host.rebuilds, 1);
  EXPECT_EQ(host.repaints, 1);
}

TEST_F(HistoryTest, UndoRedoRestoresSequenceNumbers) {
  // Operand 0 carries the loop index, so the check on step 3 further down proves that operands
  // survive the round trip, not just sequence numbers.
  for (int i = 0; i < 4; ++i) Commit(STEP_FREE_POINT, static_cast<short>(i));
  EXPECT_EQ(history.UndoRedoStep(0), 1);
  EXPECT_EQ(history.UndoRedoStep(0), 1);
  EXPECT_EQ(Sequences(history.DoneList()), (std::vector<int>{0, 1}));
  EXPECT_EQ(Sequences(history.RedoList()), (std::vector<int>{3, 2}));  // most recent undo last
  EXPECT_EQ(history.UndoRedoStep(-1), 1);
  EXPECT_EQ(history.UndoRedoStep(-1), 1);
  EXPECT_EQ(Sequences(history.DoneList()), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(history.DoneList()[3].operands[0], 3);
  EXPECT_TRUE(history.RedoList().empty());
  // Two undos and two redos, one rebuild each.
  EXPECT_EQ(host.rebuilds, 4);
}

TEST_F(HistoryTest, NewCommitClearsRedo) {
  Commit(STEP_FREE_POINT);
  Commit(STEP_FREE_POINT);
  Commit(STEP_FREE_POINT);
  ASSERT_EQ(history.UndoRedoStep(0), 1);
  ASSERT_EQ(history.RedoList().size(), 1u);
  // The undone step had number 2; the new one takes that number over, and the undone step is gone
  // for good.
  Commit(STEP_SEGMENTS);
  EXPECT_TRUE(history.RedoList().empty());
  EXPECT_EQ(history.UndoRedoStep(-1), 0);
  EXPECT_EQ(Sequences(history.DoneList()), (std::vector<int>{0, 1, 2}));
}

TEST_F(HistoryTest, ProtectedHistoryRefusesUndoAndRedo) {
  Commit(STEP_FREE_POINT);
  Commit(STEP_FREE_POINT);
  host.allow = false;
  // Committing raises this flag, so it is cleared to let the later check see the refused undo
  // alone.
  host.modified = false;
  EXPECT_EQ(history.UndoRedoStep(0), 0);
  EXPECT_EQ(history.DoneList().size(), 2u);
  EXPECT_EQ(host.rebuilds, 0);
  EXPECT_FALSE(host.modified);
  ASSERT_FALSE(host.masks.empty());
  EXPECT_EQ(host.masks.back(), HISTORY_PERMISSION_MASK);
  host.allow = true;
  // One permitted undo puts a step on the redo list; otherwise the refused redo would prove
  // nothing.
  ASSERT_EQ(history.UndoRedoStep(0), 1);
  host.allow = false;
  EXPECT_EQ(history.UndoRedoStep(-1), 0);
  EXPECT_EQ(history.RedoList().size(), 1u);
}

TEST_F(HistoryTest, FixedPrefixStopsUndo) {
  for (int i = 0; i < 6; ++i) Commit(STEP_FREE_POINT);
  // The argument is the last protected sequence number, not a count: with 4, steps 0 to 4 stay and
  // only step 5 can go.
  history.SetFixedPrefix(4);
  EXPECT_EQ(history.UndoRedoStep(0), 1);  // step 5
  EXPECT_EQ(history.UndoRedoStep(0), 0);  // step 4 belongs to the given figure
  EXPECT_EQ(history.DoneList().size(), 5u);
}

// The label mode is taken from the setting at the time of the redo, not of the commit: -1 when
// labels are kept, 1 when they are not.
TEST_F(HistoryTest, RedoWritesTheLabelMode) {
  Commit(STEP_FREE_POINT);
  Commit(STEP_TRANSLATION);
  ASSERT_EQ(history.UndoRedoStep(0), 1);
  history.SetKeepLabels(true);
  ASSERT_EQ(history.UndoRedoStep(-1), 1);
  EXPECT_EQ(history.DoneList().back().operands[STEP_LABEL_MODE_OPERAND], -1);
  ASSERT_EQ(history.UndoRedoStep(0), 1);
  history.SetKeepLabels(false);
  ASSERT_EQ(history.UndoRedoStep(-1), 1);
  EXPECT_EQ(history.DoneList().back().operands[STEP_LABEL_MODE_OPERAND], 1);
}

TEST_F(HistoryTest, RelabelRenamesMeasureTextsBothWays) {
  Commit(STEP_FREE_POINT);
  // Operand 1 holds the old label and operand 2 the new one, so undo renames 15 to 0 and redo 0 to
  // 15.
  Commit(STEP_RELABEL, 0, 0, 15);  // A becomes P
  ASSERT_EQ(history.UndoRedoStep(0), 1);
  ASSERT_EQ(history.UndoRedoStep(-1), 1);
  ASSERT_EQ(host.renames.size(), 2u);
  EXPECT_EQ(host.renames[0], std::make_pair(LabelCode{15}, LabelCode{0}));
  EXPECT_EQ(host.renames[1], std::make_pair(LabelCode{0}, LabelCode{15}));
}

TEST_F(HistoryTest, AgainFlagFollowsTheLastCommit) {
  Commit(STEP_FREE_POINT);
  EXPECT_FALSE(history.AgainFlag());
  Commit(STEP_REFLECTION);
  EXPECT_TRUE(history.AgainFlag());
  Commit(STEP_SEGMENTS);
  EXPECT_FALSE(history.AgainFlag());
  Commit(STEP_ROTATION_3D);
  EXPECT_TRUE(history.AgainFlag());
  // Removing the rotation leaves the segments step last, and the flag is down again as it was
  // after that commit.
  ASSERT_EQ(history.UndoRedoStep(0), 1);
  EXPECT_FALSE(history.AgainFlag());
}

TEST_F(HistoryTest, FailedStepLeavesEverythingAsItWas) {
  Commit(STEP_FREE_POINT);
  host.modified = false;
  ConstructionStep& step = history.BeginStep(STEP_SEGMENTS);
  EXPECT_EQ(history.CurrentStep(), &step);
  // A nonzero status drops the begun step without touching the done list or the modified flag;
  // zero, as below, commits it.
  EXPECT_FALSE(history.FinishStep(2));
  EXPECT_EQ(history.CurrentStep(), nullptr);
  EXPECT_EQ(history.DoneList().size(), 1u);
  EXPECT_FALSE(host.modified);
  history.BeginStep(STEP_SEGMENTS);
  EXPECT_TRUE(history.FinishStep(0));
  EXPECT_EQ(history.DoneList().size(), 2u);
}

TEST_F(HistoryTest, ReadHistoryRenumbers) {
  StepList steps(3);
  steps[0].sequence = 7;
  steps[2].sequence = -1;
  Commit(STEP_FREE_POINT);
  Commit(STEP_FREE_POINT);
  // Leaves a step on the redo list, so that the final check shows ReplaceDoneList emptying it.
  ASSERT_EQ(history.UndoRedoStep(0), 1);
  history.ReplaceDoneList(steps);
  EXPECT_EQ(Sequences(history.DoneList()), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(history.RedoList().empty());
}

}  // namespace
