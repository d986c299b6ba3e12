// The enlarged copy of the space window ("Konstrukcije > Ponovno nacrtaj ..."), run through its copy dialog on
// the headless back end on the cube of edge 2 on the origin: the copy is similar to the cube by the typed factor
// (checked by its edges and diagonals), has faces of its own, stays where it was put on a replay, and "poništi"
// takes it back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "commands/TConstructionDlgs.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SolidChecks.h"
#include "tests/space/TransformCubeWindow.h"
#include "tests/support/WindowAnswers.h"

namespace {

class TransformCopyCommands : public CubeSpaceWindow {
 protected:
  HeadlessDialog& Copy(const std::string& vertices, const std::string& factor, bool turn) {
    EXPECT_TRUE(window_->ExecuteCommand(CM_COPY));
    HeadlessDialog& d = *backend_.NativeOf(*window_->CopyDialog());
    d.Type(COPY::VERTICES, vertices);
    d.Type(COPY::FACTOR, factor);
    d.Check(COPY::ROTATE, turn);
    d.Press(COPY::COPY);
    return d;
  }

  Real Distance(int a, int b) { return Length(Figure().Position(a) - Figure().Position(b)); }
};

TEST_F(TransformCopyCommands, TheCopyIsTheCubeEnlargedByTheFactor) {
  struct Case {
    const char* factor;
    Real k;
    bool turn;
  };
  const Case cases[] = {{"2", 2, false}, {"1.5", 1.5L, true}, {"-0.5", 0.5L, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.factor) + (c.turn ? " turned" : ""));
    const int faces = Figure().LastFace();
    const int last = Figure().Points().LastPoint();
    HeadlessDialog& d = Copy("a-h", c.factor, c.turn);
    ASSERT_EQ(window_->History().DoneList().back().code, STEP_SCALED_COPY_3D);
    ASSERT_EQ(Figure().Points().LastPoint(), last + 8);
    EXPECT_EQ(Figure().LastFace(), faces + 6);
    // Point i of the cube has its copy at last + 1 + i: every distance is k times the cube's.
    for (int i = 0; i < 8; ++i) {
      for (int j = i + 1; j < 8; ++j) {
        EXPECT_NEAR(static_cast<double>(Distance(last + 1 + i, last + 1 + j)),
                    static_cast<double>(c.k * Distance(i, j)), 1e-12)
            << i << " " << j;
      }
    }
    if (!c.turn) {
      // Not turned: the copy is a translate of the cube enlarged about the origin.
      const Point3 shift = Figure().Position(last + 1) - Figure().Position(0) * c.k;
      for (int i = 0; i < 8; ++i) ExpectPoint(Figure().Position(last + 1 + i), Figure().Position(i) * c.k + shift, 1e-12);
    }
    // A replay makes the same copy in the same place.
    Point3 before[8];
    for (int i = 0; i < 8; ++i) before[i] = Figure().Position(last + 1 + i);
    Figure().RebuildFigure(nullptr);
    ASSERT_EQ(Figure().Points().LastPoint(), last + 8);
    for (int i = 0; i < 8; ++i) ExpectPoint(Figure().Position(last + 1 + i), before[i], 1e-15);
    // "poništi" takes the copy back.
    d.Press(COPY::UNDO);
    EXPECT_EQ(Figure().Points().LastPoint(), last);
    EXPECT_EQ(Figure().LastFace(), faces);
  }
  EXPECT_TRUE(BoxTexts(backend_).empty());
}

TEST_F(TransformCopyCommands, AFactorOfNoSizeIsRefused) {
  const std::size_t steps = window_->History().DoneList().size();
  Copy("A-H", "0", false);
  EXPECT_EQ(LastBoxText(backend_), "pozitivna vrijednost?");
  EXPECT_EQ(window_->History().DoneList().size(), steps);
  EXPECT_EQ(Figure().Points().LastPoint(), 7);
}

}  // namespace
