// The guessing exercise on the headless back end: a new example, attempts counted in the caption in Croatian, a
// transformation that maps the red triangle onto the blue one in order succeeds, the hidden steps are one field
// read by the label proposal, the history text and the undo floor, the hint, the kinds dialog and the menu.
#include <gtest/gtest.h>

#include <string>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "special/guessing/TKestGWin.h"
#include "tests/special/SpecialMenus.h"
#include "tests/special/SpecialWindowsFixture.h"
#include "tests/support/RecordedCanvas.h"
#include "tests/support/WindowAnswers.h"

namespace {

class GuessWindow : public SpecialWindowsTest {
 protected:
  // A window whose examples are of the one kind.
  TKestGWin& Window(int kind) {
    TKestGWin& window = Shown<TKestGWin>("guess");
    GuessKinds kinds{};
    kinds[static_cast<std::size_t>(kind)] = true;
    window.SetAllowedKinds(kinds);
    EXPECT_TRUE(window.ExecuteCommand(CM_NEW_EXAMPLE));
    return window;
  }

  static std::string Label(TKestGWin& window, int point) { return window.Points().PointLabelText(point); }
  static std::string Caption(const TKestGWin& window) { return Cp1250ToUtf8(window.Title()); }

  // A translation of the listed vertices by the vector between two points, through the VECBOX dialog.
  void Translate(TKestGWin& window, const std::string& vector, const std::string& vertices) {
    backend_.QueueDialog(DialogScript("VECBOX").Type(VECBOX::MULTIPLE, "1").Type(VECBOX::VECTOR, vector).Type(VECBOX::VERTICES, vertices).Press(kOkButton));
    ASSERT_TRUE(window.ExecuteCommand(CM_TRANSLATE));
  }
};

}  // namespace

TEST_F(GuessWindow, ANewExampleIsAHiddenPrefixOfTheHistory) {
  TKestGWin& window = Window(GUESS_ROTATION);
  EXPECT_EQ(Caption(window), "promijeni crvenu u plavu");
  EXPECT_EQ(window.Points().LastPoint(), 5);
  EXPECT_EQ(window.Figure().Objects().segments.Last(), 5);
  ASSERT_EQ(window.Fills().size(), 2u);
  EXPECT_EQ(window.Fills()[0].color, 4);
  EXPECT_EQ(window.Fills()[1].color, 6);
  EXPECT_EQ(Label(window, 0), "A");
  for (int i = 3; i < 6; ++i) {
    const std::string label = Label(window, i);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_GE(label[0], 'G');
    EXPECT_LE(label[0], 'Z');
  }
  // One field says which steps are hidden: the undo stops there, the history text leaves them out, and the
  // transformation dialogs propose "ABC".
  const std::size_t steps = window.History().DoneList().size();
  EXPECT_EQ(window.History().FixedPrefix(), window.History().DoneList().back().sequence);
  EXPECT_EQ(window.UndoRedoStep(0), 0);
  EXPECT_EQ(window.History().DoneList().size(), steps);
  EXPECT_TRUE(window.Figure().HistoryText().empty()) << window.Figure().HistoryText();
  EXPECT_EQ(window.DefaultVertexText(), "ABC");
  EXPECT_EQ(window.EditPointCoordinates(0), ERR_CANNOT_EDIT);
  EXPECT_EQ(window.EditPointCoordinates(5), ERR_CANNOT_EDIT);
}

TEST_F(GuessWindow, AttemptsAreCountedInCorrectCroatian) {
  const struct {
    int attempts;
    const char* caption;
  } cases[] = {{1, " (1 pokušaj)"},   {2, " (2 pokušaja)"},   {4, " (4 pokušaja)"}, {5, " (5 pokušaja)"},
               {11, " (11 pokušaja)"}, {21, " (21 pokušaj)"}, {22, " (22 pokušaja)"}, {111, " (111 pokušaja)"}};
  for (const auto& c : cases) EXPECT_EQ(Cp1250ToUtf8(TKestGWin::AttemptCaption(c.attempts)), c.caption);

  TKestGWin& window = Window(GUESS_ROTATION);
  // A translation never solves a rotation example.
  Translate(window, Label(window, 0) + Label(window, 1), "ABC");
  EXPECT_EQ(Caption(window), "promijeni crvenu u plavu (1 pokušaj)");
  Translate(window, Label(window, 1) + Label(window, 0), "ABC");
  EXPECT_EQ(Caption(window), "promijeni crvenu u plavu (2 pokušaja)");
  EXPECT_FALSE(window.Solved());
  // A new example starts the count again and drops what was built.
  ASSERT_TRUE(window.ExecuteCommand(CM_NEW_EXAMPLE));
  EXPECT_EQ(window.AttemptCount(), 0);
  EXPECT_EQ(window.Points().LastPoint(), 5);
}

TEST_F(GuessWindow, ATranslationOntoTheBlueTriangleSucceedsAndTurnsItRed) {
  TKestGWin& window = Window(GUESS_TRANSLATION);
  // The wrong vector is no success, and the attempt can be undone.
  Translate(window, Label(window, 0) + Label(window, 4), "ABC");
  EXPECT_FALSE(window.Solved());
  ASSERT_EQ(window.UndoRedoStep(0), 1);
  Translate(window, Label(window, 0) + Label(window, 3), "ABC");
  EXPECT_TRUE(window.Solved());
  EXPECT_EQ(Caption(window), "promijeni crvenu u plavu : uspjeh");
  EXPECT_EQ(window.Fills()[1].color, 4);
}

TEST_F(GuessWindow, SuccessReadsTheMapOfTheTransformationJustApplied) {
  TKestGWin& window = Window(GUESS_TRANSLATION);
  // The right vector, but only A is moved: its map names no images for B and C, whatever an earlier map held.
  Translate(window, Label(window, 0) + Label(window, 3), "ABC");
  ASSERT_TRUE(window.Solved());
  ASSERT_TRUE(window.ExecuteCommand(CM_NEW_EXAMPLE));
  Translate(window, Label(window, 0) + Label(window, 3), "A");
  EXPECT_FALSE(window.Solved());
  EXPECT_EQ(Caption(window), "promijeni crvenu u plavu (1 pokušaj)");
}

TEST_F(GuessWindow, TheHintShowsTheCentreOrSaysItIsOffTheWindow) {
  TKestGWin& window = Window(GUESS_ROTATION);
  const std::string word = "rotiraj";
  const std::string away = "središte nije na prozoru ... pritisni PgDn";
  // The hint's texts among those the overlay draws (the labels are there too), and the discs it draws.
  struct Overlay {
    bool word = false;
    bool away = false;
    std::size_t discs = 0;
  };
  const auto paint = [&] {
    RecordedCanvas recorded(window.GetView());
    window.PaintOverlay(recorded.canvas, -1);
    Overlay overlay;
    for (const DrawRecord& r : recorded.dc.RecordsOf(DrawKind::Text)) {
      overlay.word = overlay.word || Cp1250ToUtf8(r.text) == word;
      overlay.away = overlay.away || Cp1250ToUtf8(r.text) == away;
    }
    overlay.discs = recorded.dc.RecordsOf(DrawKind::Ellipse).size();
    return overlay;
  };
  const Overlay before = paint();
  EXPECT_FALSE(before.word);
  ASSERT_TRUE(window.ExecuteCommand(CM_GUESS_HINT));
  // Far from the centre the window says where it is not.
  window.GetView().SetViewCentre(1000, 1000, 1);
  window.RecomputeView();
  const Overlay far = paint();
  EXPECT_TRUE(far.word);
  EXPECT_TRUE(far.away);
  // The hint shows once: the next paint draws none.
  EXPECT_FALSE(paint().word);
  // Zoomed out far enough, the centre is a dot.
  ASSERT_TRUE(window.ExecuteCommand(CM_GUESS_HINT));
  window.GetView().SetViewCentre(0, 0, 1e4L);
  window.RecomputeView();
  const Overlay wide = paint();
  EXPECT_TRUE(wide.word);
  EXPECT_FALSE(wide.away);
  EXPECT_GT(wide.discs, before.discs);
}

TEST_F(GuessWindow, TheKindsDialogNeedsAtLeastOneKind) {
  TKestGWin& window = Window(GUESS_TRANSLATION);
  backend_.QueueDialog(DialogScript("GUESS").Check(GUESS::KINDS.At(0), false).Press(kOkButton).Check(GUESS::KINDS.At(3)).Check(GUESS::KINDS.At(5)).Press(kOkButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_GUESS_KINDS));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NEED_AT_LEAST_ONE));
  EXPECT_EQ(window.AllowedKinds(), (GuessKinds{false, false, false, true, false, true}));
  // Cancelled, the kinds stay.
  backend_.QueueDialog(DialogScript("GUESS").Check(GUESS::KINDS.At(0)).Press(kCancelButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_GUESS_KINDS));
  EXPECT_EQ(window.AllowedKinds(), (GuessKinds{false, false, false, true, false, true}));
}

TEST_F(GuessWindow, TheMenuAndKeysReachTheExercise) {
  TKestGWin& window = Window(GUESS_TRANSLATION);
  const MenuPathCase items[] = {
      {{"Datoteka", "Nov primjer"}, CM_NEW_EXAMPLE},
      {{"Pogađanje", "Nagovještaj rješenja"}, CM_GUESS_HINT},
      {{"Pogađanje", "Vrste ..."}, CM_GUESS_KINDS},
      {{"Transf", "Translatiraj ..."}, CM_TRANSLATE},
      {{"Transf", "Zrcalo ..."}, CM_MIRROR},
      {{"Transf", "Rotiraj ..."}, CM_ROTATE},
      {{"Transf", "Rastegni ..."}, CM_STRETCH},
      {{"Transf", "Klizno zrcaljenje ..."}, CM_GLIDE_REFLECTION},
  };
  ExpectMenuItems(window, "GUESSMENU", items);
  ExpectAccelerator("GUESSMENU", kKeyF2, 0, CM_NEW_EXAMPLE);
  ExpectAccelerator("GUESSMENU", kKeyF5, 0, CM_GUESS_HINT);
  ExpectAccelerator("GUESSMENU", kKeyF6, 0, CM_GUESS_KINDS);
  EXPECT_TRUE(window.CanClose());
  EXPECT_TRUE(backend_.MessageBoxes().empty());
}
