// The highlighted-segments dialog ("Izgled > Deblj ..."), through the space window: the list newest first, the
// refusals that add nothing, deleting selected lines and the whole list, and the document marked changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/THLDlg.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class HighlightDialog : public SpaceWindowFixture {
 protected:
  // Five points A..E and the dialog open.
  HeadlessDialog* Open() {
    for (int k = 0; k < 5; ++k) AddScenePoint(*window_, {static_cast<Real>(k), 0, 0});
    EXPECT_TRUE(window_->ExecuteCommand(CM_HIGHLIGHT_SEGMENTS));
    return OpenDialog("HLSEGS");
  }
  void Add(HeadlessDialog* dialog, const std::string& segment, const std::string& thickness, bool vector) {
    dialog->Type(HLSEGS::SEGMENT, segment);
    dialog->Type(HLSEGS::THICKNESS, thickness);
    dialog->Check(HLSEGS::VECTOR, vector);
    dialog->Press(HLSEGS::APPLY);
  }
  std::vector<std::string> Lines(HeadlessDialog* dialog) const {
    std::vector<std::string> lines;
    for (int k = 0; k < dialog->ListCount(HLSEGS::SEGMENTS); ++k) lines.push_back(Cp1250ToUtf8(dialog->ListItem(HLSEGS::SEGMENTS, k)));
    return lines;
  }
};

TEST_F(HighlightDialog, OfferedOnlyWithTwoPointsAndOpensWithItsDefaults) {
  AddScenePoint(*window_, {0, 0, 0});
  EXPECT_FALSE(window_->ExecuteCommand(CM_HIGHLIGHT_SEGMENTS));
  AddScenePoint(*window_, {1, 0, 0});
  ASSERT_TRUE(window_->ExecuteCommand(CM_HIGHLIGHT_SEGMENTS));
  HeadlessDialog* dialog = OpenDialog("HLSEGS");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Cp1250ToUtf8(dialog->Title()), "izgled");
  EXPECT_EQ(dialog->ControlText(HLSEGS::SEGMENT), "AB");
  EXPECT_EQ(dialog->ControlText(HLSEGS::THICKNESS), "2");
  EXPECT_FALSE(dialog->IsChecked(HLSEGS::VECTOR));
  EXPECT_EQ(dialog->ListCount(HLSEGS::SEGMENTS), 0);
  // "zatvori" hides it; the command shows the same dialog again.
  dialog->Press(kCancelButton);
  EXPECT_FALSE(dialog->IsVisible());
  ASSERT_TRUE(window_->ExecuteCommand(CM_HIGHLIGHT_SEGMENTS));
  EXPECT_EQ(OpenDialog("HLSEGS"), dialog);
  EXPECT_TRUE(dialog->IsVisible());
}

// A vector of thickness 3 has the code 1003 and the dialog's colour (red at first); its line names both; the
// newest entry is the first line and the first segment drawn; the document counts as changed.
TEST_F(HighlightDialog, AddedEntriesGoFirst) {
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  window_->ClearModified();
  Add(dialog, "ab", "3", true);
  EXPECT_TRUE(window_->IsModified());
  ASSERT_EQ(window_->Highlights().size(), 1u);
  const HighlightSegment first = window_->Highlights()[0];
  EXPECT_EQ(first.from, 0);
  EXPECT_EQ(first.to, 1);
  EXPECT_EQ(first.widthCode, 1003);
  EXPECT_EQ(first.colour, 4);
  Add(dialog, "CE", "0", false);
  EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"CE: crvena, debljina 0", "AB: crvena vektor, debljina 3"}));
  EXPECT_EQ(window_->Highlights()[0].widthCode, 0);
  EXPECT_EQ(window_->Highlights()[1], first);
  EXPECT_TRUE(BoxTexts(backend_).empty());
}

// Nothing is added, and nothing said, for a thickness outside 0..100, a text that names fewer than two points or
// the same point twice.
TEST_F(HighlightDialog, RefusedEntriesAddNothingAndSayNothing) {
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Add(dialog, "AB", "100", false);
  ASSERT_EQ(window_->Highlights().size(), 1u);
  window_->ClearModified();
  struct Case {
    const char* segment;
    const char* thickness;
  };
  for (const Case& c : {Case{"AB", "101"}, Case{"AB", "-1"}, Case{"AQ", "2"}, Case{"A", "2"}, Case{"AA", "2"},
                        Case{"", "2"}}) {
    Add(dialog, c.segment, c.thickness, false);
    EXPECT_EQ(window_->Highlights().size(), 1u) << c.segment << " " << c.thickness;
  }
  EXPECT_EQ(dialog->ListCount(HLSEGS::SEGMENTS), 1);
  EXPECT_FALSE(window_->IsModified());
  EXPECT_TRUE(BoxTexts(backend_).empty());
}

// Lines 1 and 3 of five selected: entries 0, 2 and 4 stay in their order. No line selected: "odaberi".
TEST_F(HighlightDialog, DeletingTheSelectedLines) {
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  for (const char* segment : {"AE", "AD", "AC", "AB", "BC"}) Add(dialog, segment, "2", false);
  const std::vector<HighlightSegment> five = window_->Highlights();
  ASSERT_EQ(five.size(), 5u);

  dialog->Press(HLSEGS::DELETE);
  EXPECT_EQ(LastBoxText(backend_), "odaberi");
  EXPECT_EQ(window_->Highlights(), five);

  window_->ClearModified();
  dialog->Select(HLSEGS::SEGMENTS, 1);
  dialog->SelectAlso(HLSEGS::SEGMENTS, 3);
  dialog->Press(HLSEGS::DELETE);
  EXPECT_EQ(window_->Highlights(), (std::vector<HighlightSegment>{five[0], five[2], five[4]}));
  EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"BC: crvena, debljina 2", "AC: crvena, debljina 2",
                                                     "AE: crvena, debljina 2"}));
  EXPECT_TRUE(window_->IsModified());
}

// "briši sve" asks first ("brisati sve stavke?", "pažljivo!"): "ne" keeps the list, "da" empties it.
TEST_F(HighlightDialog, DeletingEverythingAsksFirst) {
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Add(dialog, "AB", "2", false);
  Add(dialog, "CD", "4", true);
  backend_.QueueDialog(DialogScript("YNMBOX").Press(MESSAGE_BOX::NO));
  dialog->Press(HLSEGS::DELETE_ALL);
  ASSERT_FALSE(backend_.Dialogs().empty());
  EXPECT_EQ(Cp1250ToUtf8(backend_.Dialogs().back().title), "pažljivo!");
  EXPECT_EQ(Cp1250ToUtf8(backend_.Dialogs().back().shown.at(MESSAGE_BOX::TEXT).text), "brisati sve stavke?");
  EXPECT_EQ(window_->Highlights().size(), 2u);
  window_->ClearModified();
  backend_.QueueDialog(DialogScript("YNMBOX").Press(MESSAGE_BOX::YES));
  dialog->Press(HLSEGS::DELETE_ALL);
  EXPECT_TRUE(window_->Highlights().empty());
  EXPECT_EQ(dialog->ListCount(HLSEGS::SEGMENTS), 0);
  EXPECT_TRUE(window_->IsModified());
}

// The entries made in the dialog are saved with the document in the order of the list and read back in it.
TEST_F(HighlightDialog, TheListIsSavedInItsOrder) {
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Add(dialog, "AB", "2", false);
  Add(dialog, "DE", "5", true);
  const std::vector<HighlightSegment> saved = window_->Highlights();
  DocumentBytes();
  window_->ClearDocument();
  ASSERT_TRUE(window_->Highlights().empty());
  ASSERT_EQ(window_->ReadDocument(), 0);
  EXPECT_EQ(window_->Highlights(), saved);
}

}  // namespace
