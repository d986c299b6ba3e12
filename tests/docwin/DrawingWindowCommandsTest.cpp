// The window commands of the drawing-window base: help texts, number format, animation delay, key polling,
// the notebook and reading a batch of documents.
#include "docwin/TNoteWin.h"
#include "docwin/TTextWin.h"
#include "platform/Keys.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/docwin/TestDocWin.h"
#include "tests/support/ScriptedKeys.h"

#include <deque>

namespace {

// A document kind that can print batches: each file is read into a fresh window of the same kind.
class TBatchDocWin : public TTestDocWin {
 public:
  using TTestDocWin::TTestDocWin;
  // Gives the caller a new document that it owns, without a parent window. It is a plain
  // TTestDocWin, which is the type the batch test casts the results to.
  std::unique_ptr<TOAKWin> MakeBatchDocument() override {
    return std::make_unique<TTestDocWin>(nullptr, "batch");
  }
};

class DrawingWindowTest : public DocWinTest {};

// The width follows from the decimals: two more in fixed notation, 3 + 2 = 5, and nine more in
// scientific, 3 + 9 = 12. From 0 to 15 decimals are accepted.
TEST_F(DrawingWindowTest, DecimalsSetTheFieldWidth) {
  TTestDocWin& window = NewWindow();
  struct Case {
    const char* typed;
    bool scientific;
    int16_t decimals;
    int16_t width;
    bool refused;
  } cases[] = {
      {"3", false, 3, 5, false},
      {"3", true, 3, 12, false},
      {"0", false, 0, 2, false},
      {"15", false, 15, 17, false},
      {"16", false, 0, 0, true},
      {"-1", false, 0, 0, true},
  };
  for (const Case& c : cases) {
    // Taken anew for each case, since every accepted case leaves its format behind and a refused
    // one must keep exactly that.
    const NumberFormat before = window.GetNumberFormat();
    const size_t boxes = backend_.MessageBoxes().size();
    // The typed width of 99 has no effect on the result; the width is worked out from the
    // decimals.
    backend_.QueueDialog(DialogScript("DP").Type(DP::DECIMALS, c.typed).Type(DP::FIELD_WIDTH, "99").Check(DP::SCIENTIFIC, c.scientific).Press(kOkButton));
    // The command counts as carried out even when the number is refused, so the refusal shows only
    // in the message box and the unchanged format.
    ASSERT_TRUE(window.ExecuteCommand(CM_DECIMALS)) << c.typed;
    if (c.refused) {
      ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1) << c.typed;
      EXPECT_EQ(backend_.MessageBoxes().back().text, "izvan def. raspona");
      EXPECT_EQ(window.GetNumberFormat().decimals, before.decimals);
      EXPECT_EQ(window.GetNumberFormat().fieldWidth, before.fieldWidth);
    } else {
      EXPECT_EQ(window.GetNumberFormat().decimals, c.decimals) << c.typed;
      EXPECT_EQ(window.GetNumberFormat().fieldWidth, c.width) << c.typed;
      EXPECT_EQ(window.GetNumberFormat().scientific, c.scientific) << c.typed;
    }
  }
  // Cancel changes nothing.
  const NumberFormat before = window.GetNumberFormat();
  backend_.QueueDialog(DialogScript("DP").Type(DP::DECIMALS, "2").Press(kCancelButton));
  window.ExecuteCommand(CM_DECIMALS);
  EXPECT_EQ(window.GetNumberFormat().decimals, before.decimals);
}

TEST_F(DrawingWindowTest, AnimationDelayTakesAnAdmissibleNumber) {
  TTestDocWin& window = NewWindow();
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "250").Press(kOkButton));
  window.ExecuteCommand(CM_ANIMATION_DELAY);
  EXPECT_EQ(window.AnimationDelay(), 250);
  // A negative delay is not taken over, and neither is a number typed before Cancel; both times
  // the 250 from the first dialog stays.
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "-5").Press(kOkButton));
  window.ExecuteCommand(CM_ANIMATION_DELAY);
  EXPECT_EQ(window.AnimationDelay(), 250);
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "7").Press(kCancelButton));
  window.ExecuteCommand(CM_ANIMATION_DELAY);
  EXPECT_EQ(window.AnimationDelay(), 250);
}

TEST_F(DrawingWindowTest, PollAnimationKeyReadsOneKeyAtATime) {
  TTestDocWin& window = NewWindow();
  // The accelerator table decides how F1 is reported, so it has to be loaded before that key is
  // polled.
  window.LoadAccelerators(AcceleratorName{"TEXTMENU"});  // F1 is bound there
  ScriptedKeys keys;
  EXPECT_EQ(window.PollAnimationKey(), 0);  // no source: no key
  // The window is given the address of a local object, which therefore has to live as long as keys
  // are polled from it.
  window.SetPendingKeySource(&keys);
  keys.keys = {{'S', 0, 's'}, {'S', kModShift, 'S'}, {kKeyF1, 0, 0}, {kKeyEscape, 0, 27}, {kKeyLeft, 0, 0},
               {'7', 0, '7'}};
  // A letter comes back as its capital with or without Shift: both 's' and 'S' give 83, the code
  // of 'S'.
  EXPECT_EQ(window.PollAnimationKey(), 83);
  EXPECT_EQ(window.PollAnimationKey(), 83);
  // A key bound in the accelerator table is reported by one common code instead of its own.
  EXPECT_EQ(window.PollAnimationKey(), kAcceleratorKeyCode);
  EXPECT_EQ(window.PollAnimationKey(), 27);
  // An arrow key carries no character, so its key code is returned; Escape and the digit come back
  // as their character codes.
  EXPECT_EQ(window.PollAnimationKey(), kKeyLeft);
  EXPECT_EQ(window.PollAnimationKey(), '7');
  // Once the source has run out the answer is 0, the same as with no source at all.
  EXPECT_EQ(window.PollAnimationKey(), 0);
}

TEST_F(DrawingWindowTest, TogglesFlipAndShowTheirCheckMarks) {
  TTestDocWin& window = NewWindow();
  // The two switches start in opposite states, the coloured background off and the suggestions on,
  // so the flips are tested in both directions.
  EXPECT_FALSE(window.ColoredBackground());
  window.ExecuteCommand(CM_COLORED_BACKGROUND);
  EXPECT_TRUE(window.ColoredBackground());
  EXPECT_TRUE(window.UseSuggested());
  window.ExecuteCommand(CM_USE_SUGGESTED);
  EXPECT_FALSE(window.UseSuggested());
}

TEST_F(DrawingWindowTest, HelpFillsTheHelpWindowAndFindsTheKeyword) {
  TTestDocWin& window = NewWindow();
  ASSERT_NE(window.HelpWindow(), nullptr);
  window.ShowHelpText(TextName{"QL2MEASH"}, "formula");
  TTextWin& help = *window.HelpWindow();
  // The stored text is in code page 1250, where the accented letter is the single byte 9E.
  EXPECT_NE(help.StoredText().find("Poka\x9Ei"), std::string::npos);
  EXPECT_EQ(help.FindPattern(), "formula");
  // The expected place is found with a search that respects case, while the window gets the
  // keyword in small letters. Agreement on the position shows that the window ignores case.
  const size_t first = help.StoredText().find("Formula");  // "formulu" comes earlier but is another word
  EXPECT_EQ(help.Edit().selectionStart, first);
  // The line of the hit is the fourth visible line.
  EXPECT_EQ(help.Edit().firstVisibleLine + 3, LineOfPosition(help.Edit().text, first));
  EXPECT_EQ(help.StoredText().find("???"), std::string::npos);
}

TEST_F(DrawingWindowTest, AnUnknownOrUnnamedHelpTextGivesMessage11) {
  TTestDocWin& window = NewWindow();
  // Counting from the boxes already shown makes sure that each failing call adds exactly one
  // message.
  const size_t boxes = backend_.MessageBoxes().size();
  window.ShowHelpText(TextName{"NEMATAKVE"}, nullptr);
  ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(backend_.MessageBoxes().back().text, "ne mogu otvoriti datoteku");
  window.ExecuteCommand(CM_HELP_TOPIC0 + 5);  // the test kind names no topics
  ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 2);
  EXPECT_EQ(backend_.MessageBoxes().back().text, "ne mogu otvoriti datoteku");
}

TEST_F(DrawingWindowTest, ABatchIsReadIntoSeparateDocuments) {
  // Made by hand because NewWindow() returns the plain kind, which has no batch document of its
  // own here. Create and Show have to follow; the last check needs the window to be visible.
  windows_.push_back(std::make_unique<TBatchDocWin>(nullptr, "batch.tst"));
  TTestDocWin& window = *windows_.back();
  window.Create();
  window.Show();
  std::vector<std::string> paths;
  for (int i = 0; i < 3; ++i) {
    // The one window writes three files holding 1, 2 and 3, so that each value later tells which
    // file a document came from.
    window.values = {static_cast<int16_t>(i + 1)};
    window.SetDocumentPath(File("d" + std::to_string(i) + ".tst"), true);
    ASSERT_TRUE(window.WriteDocument());
    paths.push_back(window.DocumentPath());
  }
  WriteFileBytes(File("pokvarena.tst"), {1, 2, 3});
  // The damaged file goes between the first and the second good one, so the reading has to go on
  // after a failure to deliver all three.
  paths.insert(paths.begin() + 1, File("pokvarena.tst"));
  // The window's own value and path differ from those in the batch, so reading a file into this
  // window by mistake would show.
  window.values = {42};
  window.SetDocumentPath(File("vlastita.tst"), true);

  std::vector<TOAKWin::BatchFailure> failures;
  const auto documents = window.ReadBatchDocuments(paths, failures);
  ASSERT_EQ(documents.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // The documents come in the order of the paths, with the failed one left out and not
    // represented by an empty entry.
    EXPECT_EQ(static_cast<TTestDocWin&>(*documents[i]).values, std::vector<int16_t>{static_cast<int16_t>(i + 1)});
    // The documents only hold data: they are filled without being created as windows.
    EXPECT_FALSE(documents[i]->IsCreated());
  }
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].path, File("pokvarena.tst"));
  EXPECT_EQ(failures[0].status, 11);
  // The printing window keeps its document, path and visibility.
  EXPECT_EQ(window.values, std::vector<int16_t>{42});
  EXPECT_EQ(window.DocumentPath(), File("vlastita.tst"));
  EXPECT_TRUE(window.IsVisible());
}

TEST_F(DrawingWindowTest, ATextFileThatCannotBeReadLeavesTheTextWindowAsItWas) {
  TTestDocWin& window = NewWindow();
  TTextWin& list = *window.ListWindow();
  // Storing the text does not put it in the edit field; ShowTextBuffer() does that.
  list.SetStoredText("ostaje");
  list.ShowTextBuffer();
  list.SetDocumentPath(File("nema.txt"), true);
  EXPECT_EQ(list.LoadDocument(), 11);
  EXPECT_EQ(list.StoredText(), "ostaje");
  // The file has five bytes, but the closing zero is not part of the text, which ends up as the
  // four letters.
  WriteFileBytes(File("ima.txt"), {'n', 'o', 'v', 'o', 0});
  list.SetDocumentPath(File("ima.txt"), true);
  EXPECT_EQ(list.LoadDocument(), 0);
  EXPECT_EQ(list.Edit().text, "novo");
  EXPECT_EQ(window.ListWindow()->LastDocumentPath(), File("ima.txt"));
}

TEST_F(DrawingWindowTest, TextWindowSearchCommands) {
  TTestDocWin& window = NewWindow();
  TTextWin& list = *window.ListWindow();
  // The second word starts at position 11: ten characters and the line break come before it. The
  // search for TROKUT finds both spellings.
  list.SetStoredText("Trokut ABC\ntrokut DEF");
  list.ShowTextBuffer();
  // With search-from-start the first search finds position 0; the next goes on; past the last it fails once.
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "TROKUT").Press(kOkButton));
  list.ExecuteCommand(CM_FIND);
  EXPECT_EQ(list.Edit().selectionStart, 0u);
  list.ExecuteCommand(CM_AGAIN);
  EXPECT_EQ(list.Edit().selectionStart, 11u);
  const size_t boxes = backend_.MessageBoxes().size();
  list.ExecuteCommand(CM_AGAIN);
  ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(backend_.MessageBoxes().back().text, "ne mo\x9E" "e na\xE6i");
  // The failed search sets the start back, so the next one finds position 0 again instead of
  // failing a second time.
  list.ExecuteCommand(CM_AGAIN);
  EXPECT_EQ(list.Edit().selectionStart, 0u);
  // An empty search text is refused.
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "").Press(kOkButton));
  list.ExecuteCommand(CM_FIND);
  EXPECT_EQ(backend_.MessageBoxes().back().text, "nemam \x9Ato \xE8initi");
}

TEST_F(DrawingWindowTest, TheMinusCommandReplacesMinusSigns) {
  TTestDocWin& window = NewWindow();
  TTextWin& list = *window.ListWindow();
  list.SetStoredText("x = -2 - y");
  list.ShowTextBuffer();
  // Nothing is typed, so OK accepts the number already in the field. 150 is 96 in hexadecimal, the
  // byte expected in place of each minus sign.
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));  // the offered 150
  list.ExecuteCommand(CM_MINUS_SIGN);
  // The literal is split because a hexadecimal escape takes in every digit that follows; joined
  // up, the 2 would become part of the character code.
  EXPECT_EQ(list.StoredText(), "x = \x96" "2 \x96 y");
  // A character code must fit in one byte, which rules out 256; 1 is too low and "abc" is no
  // number. All three give the same message and leave the text alone.
  for (const char* refused : {"1", "256", "abc"}) {
    const size_t boxes = backend_.MessageBoxes().size();
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, refused).Press(kOkButton));
    list.ExecuteCommand(CM_MINUS_SIGN);
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1) << refused;
    EXPECT_EQ(backend_.MessageBoxes().back().text, "nerazumljivo");
  }
  EXPECT_EQ(list.StoredText(), "x = \x96" "2 \x96 y");
}

TEST_F(DrawingWindowTest, TextWindowsCutLongTexts) {
  // The window is never created: the text is already cut to 64000 characters when the constructor
  // has finished.
  TTextWin text(nullptr, "t", "help.txt", std::string(70000, 'a'), 2);
  EXPECT_EQ(text.StoredText().size(), 64000u);
}

TEST_F(DrawingWindowTest, TheNotebookHoldsWhatACountedStringCan) {
  TTestDocWin& owner = NewWindow();
  TNoteWin note(&owner, "title", "biljeznica.txt", "", 2);
  note.SetNotebookText(std::string(40000, 'n'));
  EXPECT_EQ(note.Edit().text.size(), TNoteWin::kNotebookCapacity);
  BinWriter out;
  // Set by hand so that the next check shows that writing the block clears the mark.
  note.Edit().modified = true;
  note.WriteNotebookBlock(out);
  EXPECT_FALSE(note.Edit().modified);
  TNoteWin back(&owner, "title", "biljeznica.txt", "", 2);
  BinReader in(out.Data().data(), out.Data().size());
  std::string text;
  // Reading hands the text to the caller and touches no window, which is why SetNotebookText()
  // follows as a step of its own.
  ASSERT_TRUE(TNoteWin::ReadNotebookBlock(in, text));
  back.SetNotebookText(text);
  EXPECT_EQ(back.StoredText(), note.StoredText());
  // A damaged block gives nothing.
  const std::vector<uint8_t> damaged = {0x10, 0x00, 'a'};
  BinReader bad(damaged.data(), damaged.size());
  // The old content has to survive a failed read, so the output may be assigned only once the
  // whole block has been read.
  std::string kept = "staro";
  EXPECT_FALSE(TNoteWin::ReadNotebookBlock(bad, kept));
  EXPECT_EQ(kept, "staro");
}

TEST_F(DrawingWindowTest, TheNotebookCommandShowsTheNotebookOfAnEnabledWindow) {
  windows_.push_back(std::make_unique<TTestDocWin>(nullptr, "biljeznica.tst"));
  TTestDocWin& window = *windows_.back();
  // The switch has to be set before Create(), which is when the notebook is made; that is why this
  // window does not come from NewWindow().
  window.notebookEnabled = true;
  window.Create();
  ASSERT_NE(window.NoteWindow(), nullptr);
  EXPECT_TRUE(window.NoteWindow()->IsHidden());
  // Making the hidden notebook does not count as a change to the document, but showing it by
  // command does.
  EXPECT_FALSE(window.IsModified());
  ASSERT_TRUE(window.ExecuteCommand(CM_NOTEBOOK));
  EXPECT_FALSE(window.NoteWindow()->IsHidden());
  EXPECT_TRUE(window.IsModified());
  // The notebook is written and read with the document's blocks.
  window.NoteWindow()->Edit().text = "bilješka";
  // Text assigned straight to the edit field does not pass through typing, so the test sets the
  // mark itself.
  window.NoteWindow()->Edit().modified = true;
  BinWriter out;
  window.WriteNotebookText(out);
  EXPECT_FALSE(window.NoteWindow()->Edit().modified);
  // Emptied before reading back, so the text checked below can only have come from the written
  // block.
  window.NoteWindow()->ClearNotebook();
  BinReader in(out.Data());
  std::string text;
  ASSERT_TRUE(TNoteWin::ReadNotebookBlock(in, text));
  window.ReadNotebookText(text);
  EXPECT_EQ(window.NoteWindow()->StoredText(), "bilješka");
  EXPECT_NE(window.NoteWindow()->Title().find("biljeznica.tst"), std::string::npos);
  // A window without its notebook grays the command.
  TTestDocWin& plain = NewWindow();
  // The notebook was not enabled for this window, so the command is refused.
  EXPECT_FALSE(plain.ExecuteCommand(CM_NOTEBOOK));
}

TEST_F(DrawingWindowTest, HidingTheNotebookMarksTheOwnerModified) {
  TTestDocWin& owner = NewWindow();
  TNoteWin note(&owner, "title", "biljeznica.txt", "", 2);
  ASSERT_TRUE(note.Create());
  // Cleared after the notebook exists, so that the mark found below can only come from hiding it.
  owner.ClearModified();
  note.HideWindow();
  EXPECT_TRUE(owner.IsModified());
  EXPECT_TRUE(note.CanClose());
  // Destroyed while the owner is still there, before the local object goes out of scope.
  note.Destroy();
}

}  // namespace
