// The eye-point dialog of the space window (F12, "Izgled > Očište > Koordinate ..."): it shows the eye, follows
// every move of it, takes a typed eye or refuses it with its message, and goes with its window.
#include <gtest/gtest.h>

#include <string>

#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/TObsDlg.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class EyeDialog : public SpaceWindowFixture {
 protected:
  // Runs the menu command and then finds the dialog by its resource name; the closing test calls
  // it a second time to bring the hidden dialog back.
  HeadlessDialog& Open() {
    EXPECT_TRUE(window_->ExecuteCommand(CM_EYE_COORDINATES));
    HeadlessDialog* dialog = OpenDialog("OBSQL");
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }

  // Expected texts go through the window's own formatting, so the checks don't depend on how many
  // decimals it writes.
  std::string Measure(Real x) const {
    std::string text;
    window_->FormatMeasure(x, text);
    return text;
  }

  // Reads the camera afresh at each call, so it proves that dialog and camera agree, not where a
  // command moved the eye.
  void ExpectShowsEye(const HeadlessDialog& dialog) const {
    const Point3& eye = window_->Camera().eye;
    EXPECT_EQ(dialog.ControlText(OBSQL::COORDINATES.At(0)), Measure(eye.x));
    EXPECT_EQ(dialog.ControlText(OBSQL::COORDINATES.At(1)), Measure(eye.y));
    EXPECT_EQ(dialog.ControlText(OBSQL::COORDINATES.At(2)), Measure(eye.z));
  }
};

TEST_F(EyeDialog, ShowsTheEyeAndFollowsItsMoves) {
  HeadlessDialog& dialog = Open();
  EXPECT_EQ(dialog.ControlText(OBSQL::COORDINATES.At(0)), Measure(60));
  EXPECT_EQ(dialog.ControlText(OBSQL::COORDINATES.At(1)), Measure(80));
  EXPECT_EQ(dialog.ControlText(OBSQL::COORDINATES.At(2)), Measure(60));
  // The dialog stays open while the window runs each command, so its fields must be refreshed by
  // the move itself.
  for (int command : {CM_TURN_RIGHT, CM_TURN_UP, CM_EYE_FARTHER, CM_EYE_MUCH_FARTHER, CM_ISOMETRIC}) {
    SCOPED_TRACE(command);
    ASSERT_TRUE(window_->ExecuteCommand(command));
    ExpectShowsEye(dialog);
  }
}

TEST_F(EyeDialog, TakesATypedEyeOrRefusesIt) {
  HeadlessDialog& dialog = Open();
  dialog.Type(OBSQL::COORDINATES.At(0), "100");
  // A field takes an expression: -20*2 is evaluated to -40.
  dialog.Type(OBSQL::COORDINATES.At(1), "-20*2");
  dialog.Type(OBSQL::COORDINATES.At(2), "30");
  dialog.Press(OBSQL::APPLY);
  EXPECT_TRUE(BoxTexts(backend_).empty());
  // A copy, not a reference: the refusals below compare the camera with this eye, (100, -40, 30).
  const Point3 eye = window_->Camera().eye;
  EXPECT_EQ(eye.x, 100);
  EXPECT_EQ(eye.y, -40);
  EXPECT_EQ(eye.z, 30);
  EXPECT_TRUE(window_->IsModified());

  struct Case {
    const char* what;
    const char* x;
    const char* y;
    const char* z;
    const char* message;  // empty: the evaluator's own
  };
  const Case refused[] = {
      {"over the scene", "1", "1", "100", "preglednik previše zatvoren"},
      {"too far", "1000000000", "0", "0", "preveliko"},
      {"no number", "60", "(", "60", ""},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    // Boxes accumulate over the cases, so each refusal must add exactly one to the count taken
    // here.
    const std::size_t boxes = backend_.MessageBoxes().size();
    dialog.Type(OBSQL::COORDINATES.At(0), c.x);
    dialog.Type(OBSQL::COORDINATES.At(1), c.y);
    dialog.Type(OBSQL::COORDINATES.At(2), c.z);
    dialog.Press(OBSQL::APPLY);
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
    // For the unfinished expression "(" only the box count is checked, not its wording.
    if (*c.message != '\0') {
      EXPECT_EQ(LastBoxText(backend_), c.message);
    }
    EXPECT_EQ(window_->Camera().eye, eye);
    // The dialog keeps what was typed.
    EXPECT_EQ(dialog.ControlText(OBSQL::COORDINATES.At(0)), c.x);
  }
}

TEST_F(EyeDialog, ClosingHidesItAndTheWindowTakesItAlong) {
  HeadlessDialog& dialog = Open();
  dialog.Press(kCancelButton);
  // Cancel only hides the dialog: the window still holds it, and the next command shows it again.
  ASSERT_NE(window_->EyeDialog(), nullptr);
  EXPECT_TRUE(window_->EyeDialog()->IsHidden());
  Open();
  EXPECT_FALSE(window_->EyeDialog()->IsHidden());
  // Destroying the window must also remove the dialog that is open at this moment.
  window_->Destroy();
  EXPECT_EQ(OpenDialog("OBSQL"), nullptr);
  window_.reset();
}

}  // namespace
