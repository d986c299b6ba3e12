// The solid commands of the space document window run through its menu on the headless back end: the regular
// polygon standing in space and the sphere approximation of its modeless dialog, what they build and what they
// refuse with a message.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "commands/TDoUndoDlg.h"
#include "figure/StepCodes.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "space/TKestRMWin.h"
#include "tests/space/SolidChecks.h"
#include "tests/support/TempDir.h"

namespace {

class SpaceSolidCommands : public ::testing::Test {
 protected:
  SpaceSolidCommands() {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TKestRMWin>(nullptr, "prostor");
    window_->Create();
    window_->SetFrame({0, 0, 400, 400});
    window_->Show();
  }
  ~SpaceSolidCommands() override {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : backend_.MessageBoxes()) texts.push_back(Cp1250ToUtf8(box.text));
    return texts;
  }

  // The modeless dialog of a resource that is open now.
  HeadlessDialog* OpenDialog(const std::string& resource) const {
    for (HeadlessDialog* dialog : backend_.OpenDialogs()) {
      if (dialog->ResourceName() == resource) return dialog;
    }
    return nullptr;
  }

  bool AllPointsInView() const {
    const SpaceFigure& figure = window_->Space();
    for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
      int32_t x = 0, y = 0;
      window_->ProjectToPixel(figure.Position(i), x, y);
      if (x < 0 || y < 0 || x >= window_->GetView().PictureWidth() || y >= window_->GetView().PictureHeight()) {
        return false;
      }
    }
    return true;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestRMWin> window_;
};

TEST_F(SpaceSolidCommands, TheRegularPolygonOffersFiveToSevenSidesAndStandsInSpace) {
  backend_.QueueDialog(DialogScript("REGPOLY").Type(211, "6").Type(212, "2").Press(1));
  ASSERT_TRUE(window_->ExecuteCommand(CM_REGULAR_POLYGON));
  ASSERT_EQ(backend_.Dialogs().size(), 1u);
  const int offered = std::stoi(backend_.Dialogs()[0].shown.at(211).text);
  EXPECT_GE(offered, 5);
  EXPECT_LE(offered, 7);
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(212).text, "1.0");
  EXPECT_TRUE(Messages().empty());
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(window_->History().DoneList().size(), 1u);
  EXPECT_EQ(window_->History().DoneList()[0].code, STEP_REGULAR_POLYGON_3D);
  ASSERT_EQ(figure.Points().LastPoint(), 5);
  ASSERT_EQ(figure.LastFace(), 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(static_cast<double>(Length(figure.Position(i) - figure.Position((i + 1) % 6))), 2, 1e-15) << i;
    EXPECT_NEAR(static_cast<double>(Length(figure.Position(i) - figure.Position((i + 3) % 6))), 4, 1e-15) << i;
  }
  EXPECT_TRUE(AllPointsInView());

  struct Case {
    const char* sides;
    const char* message;
  };
  const Case refused[] = {{"2", "izvan def. raspona"}, {"25", "izvan def. raspona"}, {"x", "nerazumljivo"},
                          {"4.5", "nerazumljivo"}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.sides);
    backend_.QueueDialog(DialogScript("REGPOLY").Type(211, c.sides).Press(1));
    ASSERT_TRUE(window_->ExecuteCommand(CM_REGULAR_POLYGON));
    EXPECT_EQ(window_->History().DoneList().size(), 1u);
    EXPECT_EQ(figure.Points().LastPoint(), 5);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), c.message);
  }
  // A side that is no length: the step's own message, and nothing of it stays.
  backend_.QueueDialog(DialogScript("REGPOLY").Type(211, "5").Type(212, "0").Press(1));
  ASSERT_TRUE(window_->ExecuteCommand(CM_REGULAR_POLYGON));
  EXPECT_EQ(window_->History().DoneList().size(), 1u);
  EXPECT_EQ(figure.Points().LastPoint(), 5);
  EXPECT_EQ(Messages().back(), "pozitivna vrijednost?");
}

// The modeless sphere approximation builds on every "do", hides the labels of its points, fits the view, refuses
// zones below 2 and lunes below 3, and its "undo" takes its step back.
TEST_F(SpaceSolidCommands, TheSphereApproximationDialogBuildsAndTakesBack) {
  ASSERT_TRUE(window_->ExecuteCommand(CM_SPHERE_APPROXIMATION));
  HeadlessDialog* dialog = OpenDialog("SPHPOLY");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ControlText(211), "12");
  EXPECT_EQ(dialog->ControlText(212), "20");
  EXPECT_EQ(dialog->ControlText(213), "1.0");
  dialog->Press(CM_APPLY);
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(window_->History().DoneList().size(), 1u);
  EXPECT_EQ(figure.Points().LastPoint() + 1, 11 * 20 + 2);
  EXPECT_EQ(figure.LastFace() + 1, 240);
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
    EXPECT_EQ(figure.Points().LabelRecord(i).shown, 0) << i;
    EXPECT_EQ(figure.Points().LabelRecord(i).marker, 0) << i;
  }
  EXPECT_TRUE(AllPointsInView());
  // The same texts build another one beside it.
  dialog->Type(211, "3");
  dialog->Type(212, "4");
  dialog->Press(CM_APPLY);
  dialog->Press(CM_APPLY);
  ASSERT_EQ(window_->History().DoneList().size(), 3u);
  EXPECT_EQ(figure.Points().LastPoint() + 1, 222 + 10 + 10);
  EXPECT_TRUE(AllPointsInView());
  ExpectClosedSurface(FacesOf(figure, 240 + 12));
  EXPECT_TRUE(Messages().empty());

  struct Case {
    const char* zones;
    const char* lunes;
    const char* radius;
    const char* message;
  };
  const Case refused[] = {
      {"1", "20", "1", "izvan def. raspona"},   {"12", "2", "1", "izvan def. raspona"},
      {"50", "30", "1", "izvan def. raspona"},  {"z", "20", "1", "nerazumljivo"},
      {"3", "4", "-1", "pozitivna vrijednost?"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(testing::Message() << c.zones << " " << c.lunes << " " << c.radius);
    dialog->Type(211, c.zones);
    dialog->Type(212, c.lunes);
    dialog->Type(213, c.radius);
    dialog->Press(CM_APPLY);
    EXPECT_EQ(window_->History().DoneList().size(), 3u);
    EXPECT_EQ(figure.Points().LastPoint() + 1, 242);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), c.message);
  }
  dialog->Press(CM_UNDO);
  EXPECT_EQ(window_->History().DoneList().size(), 2u);
  EXPECT_EQ(figure.Points().LastPoint() + 1, 232);
}

}  // namespace
