// The space window's face commands as a user reaches them through the menu: every face transparent or white,
// deleting points (refused while a face or a round surface needs them) and deleting every face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class FaceAttributeCommands : public SpaceWindowFixture {
 protected:
  // Runs the menu item, answering a typed-text question with `text` when one is given.
  void Run(const std::vector<std::string>& path, const char* text = nullptr) {
    const int command = MenuCommand("KES3MENU", path);
    ASSERT_GT(command, 0);
    if (text != nullptr) backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, text).Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(command));
  }
  void AddCube() {
    backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  }
  int LiveFaces() const {
    int n = 0;
    for (int f = 0; f <= window_->Space().LastFace(); ++f) n += window_->Space().FaceAt(f).exists != 0 ? 1 : 0;
    return n;
  }
  StepCode LastCode() const { return window_->History().DoneList().back().code; }
};

TEST_F(FaceAttributeCommands, EveryFaceTransparentThenWhite) {
  EXPECT_EQ(MenuCommand("KES3MENU", {"Razno", "Boja", "Prozirne strane"}), CM_TRANSPARENT_FACES);
  EXPECT_EQ(MenuCommand("KES3MENU", {"Razno", "Boja", "Bijele strane"}), CM_WHITE_FACES);
  // Nothing to colour without faces.
  EXPECT_FALSE(CommandEnabled(*window_, CM_TRANSPARENT_FACES));
  EXPECT_FALSE(CommandEnabled(*window_, CM_WHITE_FACES));
  AddCube();
  SpaceFigure& figure = window_->Space();
  ASSERT_EQ(figure.LastFace(), 5);
  ASSERT_TRUE(CommandEnabled(*window_, CM_WHITE_FACES));
  Run({"Razno", "Boja", "Prozirne strane"});
  EXPECT_EQ(LastCode(), STEP_ALL_FACES_VISIBLE);
  for (int f = 0; f <= figure.LastFace(); ++f) EXPECT_EQ(figure.FaceAt(f).flag, 1) << f;
  EXPECT_TRUE(window_->IsModified());
  Run({"Razno", "Boja", "Bijele strane"});
  EXPECT_EQ(LastCode(), STEP_WHITE_FACES);
  // A replay applies both again, in order.
  window_->RebuildAndRepaint();
  for (int f = 0; f <= figure.LastFace(); ++f) {
    EXPECT_EQ(figure.FaceAt(f).fillColor, 1) << f;
    EXPECT_EQ(figure.FaceAt(f).flag, 0) << f;
  }
  EXPECT_TRUE(BoxTexts(backend_).empty());
}

// A point that a live face or round surface needs is kept with its reason; a free one is deleted; a face deleted
// frees its vertices.
TEST_F(FaceAttributeCommands, DeletingPointsKeepsThoseTheFigureNeeds) {
  AddScenePoint(*window_, {0, 0, 0});   // A
  AddScenePoint(*window_, {0, 0, 2});   // B
  AddScenePoint(*window_, {20, 0, 0});  // C: needed by nothing
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  AddCube();  // D..K
  SpaceFigure& figure = window_->Space();
  const int steps = static_cast<int>(window_->History().DoneList().size());
  const short D = static_cast<short>(figure.Points().FindPointByLabel("D"));
  ASSERT_GE(D, 0);
  ASSERT_EQ(MenuCommand("KES3MENU", {"Uredi", "Briši", "Točke ..."}), CM_DELETE_POINTS);
  struct Case {
    const char* typed;
    int point;
    bool deleted;
    const char* message;
  };
  const Case cases[] = {
      {"A", 0, false, "potrebno za kružnicu"},
      {"B", 1, false, "potrebno za kružnicu"},
      {"D", D, false, "potrebno za dužinu"},
      {"C", 2, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::size_t shown = BoxTexts(backend_).size();
    Run({"Uredi", "Briši", "Točke ..."}, c.typed);
    EXPECT_EQ(figure.PointExists(c.point), !c.deleted);
    if (c.deleted) {
      EXPECT_EQ(BoxTexts(backend_).size(), shown);
    } else {
      EXPECT_EQ(LastBoxText(backend_), c.message);
    }
  }
  EXPECT_EQ(static_cast<int>(window_->History().DoneList().size()), steps + 1);
  EXPECT_EQ(LastCode(), STEP_DELETE_POINT);
  // Its label is free again, and a replay keeps it deleted.
  EXPECT_LT(figure.Points().FindPointByLabel("C"), 0);
  window_->RebuildAndRepaint();
  EXPECT_FALSE(figure.PointExists(2));
  // The sphere deleted, its centre may go.
  ASSERT_TRUE(window_->DeleteRoundSurface(0));
  Run({"Uredi", "Briši", "Točke ..."}, "A");
  EXPECT_FALSE(figure.PointExists(0));
  // Every face deleted, the cube's points may go too.
  ASSERT_EQ(MenuCommand("KES3MENU", {"Uredi", "Briši", "Sve pravce"}), CM_DELETE_ALL_LINES);
  ASSERT_TRUE(CommandEnabled(*window_, CM_DELETE_ALL_LINES));
  Run({"Uredi", "Briši", "Sve pravce"});
  EXPECT_EQ(LastCode(), STEP_DELETE_ALL_SEGMENTS);
  EXPECT_EQ(LiveFaces(), 0);
  EXPECT_EQ(figure.LastFace(), 5);  // the records stay
  Run({"Uredi", "Briši", "Točke ..."}, "D");
  EXPECT_FALSE(figure.PointExists(D));
}

}  // namespace
