// The text windows' printing, printer choice, font and clipboard commands, on the headless back end.
#include "docwin/TNoteWin.h"
#include "docwin/TTextWin.h"
#include "resources/CommandIds.h"
#include "tests/docwin/TestDocWin.h"
#include "tests/support/Fifo.h"

#include <sys/stat.h>

namespace {

// Runs the text windows' commands and typing against the headless back end, which records print
// jobs, dialogs and message boxes for the checks. A test makes a document window, fills its text
// window through ListOf, queues the answer to any dialog, and only then executes the command. A
// text window has its text both as stored text and in its edit state, and many checks are that a
// command leaves the two equal. TextViewTest adds the native text view, which must show that same
// text.
class TextWindowCommandsTest : public DocWinTest {
 protected:
  // Stores the text first and then shows it, which brings it into the edit state the tests select
  // in. The window belongs to the document window, so a second call refills the same one.
  TTextWin& ListOf(TTestDocWin& window, const std::string& text) {
    TTextWin& list = *window.ListWindow();
    list.SetStoredText(text);
    list.ShowTextBuffer();
    return list;
  }
};

TEST_F(TextWindowCommandsTest, PrintTextPrintsItsPagesOnTheChosenPrinterWithoutADialog) {
  TTestDocWin& window = NewWindow();
  TTextWin& list = ListOf(window, "prva strana\r\n\fdruga strana");
  // With a printer already chosen, the command prints at once instead of asking.
  list.Printer().printerName = "ured";
  ASSERT_TRUE(list.ExecuteCommand(CM_PRINT_TEXT));
  EXPECT_TRUE(backend_.PrintDialogs().empty());
  ASSERT_EQ(backend_.PrintedJobs().size(), 1u);
  const auto& job = backend_.PrintedJobs()[0];
  EXPECT_TRUE(job.finished);
  EXPECT_EQ(job.settings.printerName, "ured");
  EXPECT_EQ(job.settings.documentName, "help.txt");
  ASSERT_EQ(job.pages.size(), 2u);
  std::vector<std::string> firstTexts;
  // Only the texts are gathered, as a page may hold other records too. The exact comparison below
  // also shows that no other text is printed on the second page.
  for (const DrawRecord& record : job.pages[1]) {
    if (record.kind == DrawKind::Text) firstTexts.push_back(record.text);
  }
  EXPECT_EQ(firstTexts, std::vector<std::string>{"druga strana"});
  // The text window's font: slot 2 of its owner, 10 points, i.e. 83 pixels at 600 ppi.
  for (const DrawRecord& record : job.pages[0]) {
    if (record.kind == DrawKind::Text) {
      // 10 x 600 / 72 is 83.3, cut to 83. A negative font height measures the characters
      // themselves, without the space above them.
      EXPECT_EQ(record.font.height, -83);
    }
  }
}

TEST_F(TextWindowCommandsTest, AnEmptyTextPrintsNothingAndAFailedPrinterIsReported) {
  TTestDocWin& window = NewWindow();
  TTextWin& list = ListOf(window, "");
  list.ExecuteCommand(CM_PRINT_TEXT);
  // An empty text is no error: neither a job nor a message.
  EXPECT_TRUE(backend_.PrintedJobs().empty());
  EXPECT_TRUE(backend_.MessageBoxes().empty());

  ListOf(window, "nesto");
  backend_.SetPrinterFails(true);
  list.Printer().printerName = "nestao";
  list.ExecuteCommand(CM_PRINT_TEXT);
  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
  // The message box carries the name of the printer that failed.
  EXPECT_EQ(backend_.MessageBoxes()[0].caption, "nestao");
}

TEST_F(TextWindowCommandsTest, PrinterSetUpKeepsTheChoiceForThePrintout) {
  TTestDocWin& window = NewWindow();
  TTextWin& list = ListOf(window, "a");
  HeadlessBackend::PrintDialogAnswer answer;
  answer.confirm = true;
  answer.settings.pdfPath = File("popis.pdf");
  // Queued before the command, because the dialog is answered while the command runs.
  backend_.QueuePrintDialogAnswer(answer);
  list.ExecuteCommand(CM_PRINTER_SETUP);
  ASSERT_EQ(backend_.PrintDialogs().size(), 1u);
  EXPECT_EQ(backend_.PrintDialogs()[0].kind, PrintDialogKind::Setup);
  list.ExecuteCommand(CM_PRINT_TEXT);
  ASSERT_EQ(backend_.PrintedJobs().size(), 1u);
  // The path came only from the set-up dialog, so finding it in the job shows that the choice was
  // kept.
  EXPECT_EQ(backend_.PrintedJobs()[0].settings.pdfPath, File("popis.pdf"));
}

TEST_F(TextWindowCommandsTest, TheFontCommandChangesTheFontAndKeepsTheEdits) {
  TTestDocWin& window = NewWindow();
  TTextWin& list = ListOf(window, "tekst");
  // Changes the edit state alone; the stored text is still "tekst" until a command takes the edits
  // over.
  list.Edit().text = "uredjeni tekst";
  list.Edit().modified = true;
  HeadlessBackend::FontDialogAnswer answer;
  answer.confirm = true;
  answer.data.font.SetFaceName("Times New Roman");
  // Tenths of a point: 140 becomes the 14 points checked below, and the 100 the dialog was opened
  // with are the 10 points from before.
  answer.data.pointSizeTenths = 140;
  backend_.QueueFontDialogAnswer(answer);
  ASSERT_TRUE(list.ExecuteCommand(CM_FONT_SLOT1));
  ASSERT_EQ(backend_.FontDialogs().size(), 1u);
  EXPECT_EQ(backend_.FontDialogs()[0].caption, "font tekstnog prozora");
  EXPECT_EQ(backend_.FontDialogs()[0].pointSizeTenths, 100);
  EXPECT_EQ(list.TextFont().pointSize, 14);
  EXPECT_EQ(list.TextFont().font.FaceName(), "Times New Roman");
  EXPECT_TRUE(list.Edit().modified);
  // The font change must first store what was edited; showing the old stored text again would lose
  // the edits.
  EXPECT_EQ(list.StoredText(), "uredjeni tekst");
  // Cancelled: nothing changes.
  backend_.QueueFontDialogAnswer({});
  list.ExecuteCommand(CM_FONT_SLOT1);
  EXPECT_EQ(list.TextFont().pointSize, 14);
}

TEST_F(TextWindowCommandsTest, CopyCutAndPasteWorkOnTheSelection) {
  TTestDocWin& window = NewWindow();
  TTextWin& list = ListOf(window, "jedan dva tri");
  CommandState state;
  ASSERT_TRUE(list.QueryCommand(CM_COPY, state));
  EXPECT_FALSE(state.enabled);  // nothing selected
  list.Edit().selectionStart = 6;
  // The end is exclusive: 6 to 9 covers "dva".
  list.Edit().selectionEnd = 9;
  list.ExecuteCommand(CM_COPY);
  EXPECT_EQ(backend_.ClipboardText(), "dva");
  list.ExecuteCommand(CM_CUT);
  // Two spaces remain, since the cut takes only the selected letters.
  EXPECT_EQ(list.StoredText(), "jedan  tri");
  EXPECT_TRUE(list.Edit().modified);
  list.Edit().selectionStart = 0;
  list.Edit().selectionEnd = 5;
  list.ExecuteCommand(CM_PASTE);
  EXPECT_EQ(list.StoredText(), "dva  tri");
  // The paste replaced "jedan", and the caret stands after the three pasted characters.
  EXPECT_EQ(list.Edit().selectionStart, 3u);
}

TEST_F(TextWindowCommandsTest, PastingIntoAFullNotebookKeepsItWithinItsCapacity) {
  TTestDocWin& owner = NewWindow();
  TNoteWin note(&owner, "title", "biljeznica.txt", "", 2);
  // Leaves room for two characters, fewer than the five on the clipboard.
  note.SetNotebookText(std::string(TNoteWin::kNotebookCapacity - 2, 'n'));
  note.Edit().selectionStart = note.Edit().selectionEnd = 1;
  backend_.SetClipboardText("12345");
  note.ExecuteCommand(CM_PASTE);
  EXPECT_EQ(note.StoredText().size(), TNoteWin::kNotebookCapacity);
  // The pasted text is shortened to "12" and the notebook's own characters after the caret all
  // stay.
  EXPECT_EQ(note.StoredText().substr(0, 4), "n12n");
}

// A pasted text stops at a zero byte, as a text file read into the window does: what the window shows is what it
// keeps and saves, and the caret stands after what was pasted.
TEST_F(TextWindowCommandsTest, APastedTextEndsAtItsFirstZeroByte) {
  TTestDocWin& window = NewWindow();
  TTextWin& list = ListOf(window, "jedan dva");
  list.Edit().selectionStart = list.Edit().selectionEnd = 5;
  // The length is given because the literal would otherwise end at its zero byte: 5 characters,
  // the zero and 9 more make 15.
  backend_.SetClipboardText(std::string(", tri\0sakriveno", 15));
  list.ExecuteCommand(CM_PASTE);
  EXPECT_EQ(list.Edit().text, "jedan, tri dva");
  EXPECT_EQ(list.StoredText(), list.Edit().text);
  // 5 for the old caret and 5 for ", tri"; the hidden part does not count.
  EXPECT_EQ(list.Edit().selectionStart, 10u);
  EXPECT_EQ(list.Edit().selectionEnd, 10u);
}

// A FIFO chosen in a text window's open dialog is refused at once with the message of a file that cannot be
// opened; the window keeps its text and its file.
TEST_F(TextWindowCommandsTest, AFifoChosenToOpenIsRefusedWithoutWaiting) {
  TTestDocWin& window = NewWindow();
  TTextWin& list = ListOf(window, "ostaje");
  const std::string pathBefore = list.DocumentPath();
  const std::string fifo = File("cijev.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  backend_.QueueFileDialogAnswer(fifo);
  bool handled = false;
  EXPECT_TRUE(ReturnsWithoutWaitingOnFifo(fifo, [&] { handled = list.ExecuteCommand(CM_OPEN); }));
  // The command counts as handled even though the file was refused.
  EXPECT_TRUE(handled);
  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend_.MessageBoxes()[0].text, "ne mogu otvoriti datoteku\n" + fifo);
  EXPECT_EQ(list.StoredText(), "ostaje");
  EXPECT_EQ(list.DocumentPath(), pathBefore);
}

}  // namespace

namespace {

class TextViewTest : public TextWindowCommandsTest {
 protected:
  HeadlessWindow& NativeOf(Window& window) { return *backend_.NativeOf(window); }
};

TEST_F(TextViewTest, ATextWindowShowsItsTextAndTakesWhatIsTyped) {
  TTestDocWin& window = NewWindow();
  TTextWin& list = ListOf(window, "prva crta\r\ndruga crta\r\ntreća");
  HeadlessWindow& view = NativeOf(list);
  ASSERT_TRUE(view.HasTextView());
  EXPECT_EQ(view.TextView().text, "prva crta\r\ndruga crta\r\ntreća");
  EXPECT_EQ(view.TextView().font, list.TextFont().font);
  // A search shows its find in the view.
  ASSERT_TRUE(list.FindText("DRUGA"));
  // "prva crta" and its CR LF take 11 characters, so "druga" covers 11 to 16. The search ignores
  // case.
  EXPECT_EQ(view.TextView().selectionStart, 11u);
  EXPECT_EQ(view.TextView().selectionEnd, 16u);
  // Typing replaces the selection; the window's text follows and is modified.
  view.TypeIntoTextView("nova");
  EXPECT_EQ(list.Edit().text, "prva crta\r\nnova crta\r\ntreća");
  // The four typed letters replace the five selected ones from 11 on, which puts the caret at 15.
  EXPECT_EQ(list.Edit().selectionStart, 15u);
  EXPECT_TRUE(list.Edit().modified);
  // The window's commands work on what was typed.
  list.ExecuteCommand(CM_SELECT_ALL);
  EXPECT_EQ(view.TextView().selectionEnd, list.Edit().text.size());
  list.ExecuteCommand(CM_COPY);
  EXPECT_EQ(backend_.ClipboardText(), "prva crta\r\nnova crta\r\ntreća");
}

TEST_F(TextViewTest, TypingIntoAFullNotebookIsCutWhereTheUserSeesIt) {
  TTestDocWin& owner = NewWindow();
  TNoteWin note(&owner, "title", "biljeznica.txt", "", 2);
  // Needed here, as only a created window has a native view to type into.
  note.Create();
  note.SetNotebookText(std::string(TNoteWin::kNotebookCapacity - 2, 'n'));
  HeadlessWindow& view = NativeOf(note);
  view.TypeIntoTextView("12345");
  EXPECT_EQ(note.Edit().text.size(), TNoteWin::kNotebookCapacity);
  // Of the five typed characters two fit. The view must be set back to the shortened text, or it
  // would show three that are never saved.
  EXPECT_EQ(view.TextView().text, note.Edit().text) << "the view shows the text the notebook keeps";
  EXPECT_TRUE(note.Edit().modified);
  // The fixture destroys only the windows made by NewWindow, so this one is destroyed by hand.
  note.Destroy();
}

TEST_F(TextViewTest, HelpOpensTheHelpWindowWithTheTextAndNoMessageBox) {
  TTestDocWin& window = NewWindow();
  window.ShowHelpText(TextName{"PROGHELP"}, nullptr);
  TTextWin& help = *window.HelpWindow();
  EXPECT_TRUE(help.IsVisible());
  ASSERT_TRUE(NativeOf(help).HasTextView());
  EXPECT_EQ(NativeOf(help).TextView().text, help.StoredText());
  // Without this the comparison above would also pass with two empty texts.
  EXPECT_FALSE(help.StoredText().empty());
  EXPECT_TRUE(backend_.MessageBoxes().empty());
}

}  // namespace
