// The text window's printing, printer choice, font and clipboard commands.
#include "base/Paths.h"
#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "docwin/PrintJobRunner.h"
#include "docwin/TTextWin.h"
#include "docwin/TTextout.h"
#include "docwin/TextFile.h"
#include "platform/Backend.h"
#include "platform/FontDialog.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

#include <algorithm>


// Changes how the text looks without losing what was typed: the edited text goes into the stored
// text before the new font is set and the view is shown again.
void TTextWin::ApplyTextFont(const ::FontSlot& font) {
  TakeEditedText();
  textFont_ = font;
  ShowEditedText();
}

void TTextWin::CmFont() {
  FontDialogData data;
  data.font = textFont_.font;
  // The dialog counts in tenths of a point, so 12 points go in as 120, and 120 comes back as 12
  // below.
  data.pointSizeTenths = textFont_.pointSize * 10;
  data.color = textFont_.color;
  const char* caption = ResourceString(STR_TEXT_FONT_CAPTION);
  data.caption = caption != nullptr ? std::string(caption).substr(0, 255) : std::string();
  if (!RunFontDialog(this, data)) return;
  ::FontSlot chosen = textFont_;
  // Only the face record, size and colour come from the dialog; whatever else the slot holds stays
  // as it was, because chosen starts as a copy of textFont_.
  chosen.font = data.font;
  chosen.pointSize = data.pointSizeTenths / 10;
  chosen.color = data.color;
  ApplyTextFont(chosen);
}

void TTextWin::CmPrinterSetup() { RunPrintDialog(this, PrintDialogKind::Setup, printer_); }

void TTextWin::CmPrintText() {
  // The printout is built from stored_, so the latest typing has to be taken over first.
  TakeEditedText();
  // The cut comes after the conversion: code page 1250 has one byte a character, so 31 bytes
  // cannot end in the middle of one, as they could in UTF-8.
  const std::string title = Utf8ToCp1250(FileTitleOf(DocumentPath())).substr(0, 31);
  const PrintFormat& format = GetPrintFormat();
  TTextout printout(title, stored_, textFont_.font, textFont_.pointSize, format.leftOffset, format.topOffset);
  if (!printout.HasPage()) return;  // an empty text has no page
  const PrintResult result = RunPrintJob(
      printer_, printout.Title(),
      [&printout](DeviceContext& dc) {
        printout.PrintPage(dc);
        return true;
      },
      [&printout] { return printout.HasPage(); });
  // A job that never started is reported as a target that cannot be opened, any other failure as
  // one that cannot be written.
  if (result != PrintResult::Printed) {
    const std::string target = PrintTargetName(printer_);
    ErrorBox(result == PrintResult::NotStarted ? ERR_CANNOT_OPEN : ERR_CANNOT_SAVE,
             target.empty() ? nullptr : target.c_str());
  }
}

// The end is limited first because the start is then limited by it. In a text of 10 characters a
// selection from 12 to 15 becomes 10 to 10, and a start beyond the end collapses onto the end.
void TTextWin::ClampSelection() {
  edit_.selectionEnd = std::min(edit_.selectionEnd, edit_.text.size());
  edit_.selectionStart = std::min(edit_.selectionStart, edit_.selectionEnd);
}

void TTextWin::CmCopy() {
  ClampSelection();
  // With nothing selected the clipboard keeps what it had.
  if (edit_.selectionEnd == edit_.selectionStart) return;
  CurrentBackend().SetClipboardText(
      edit_.text.substr(edit_.selectionStart, edit_.selectionEnd - edit_.selectionStart));
}

void TTextWin::CmCut() {
  ClampSelection();
  if (edit_.selectionEnd == edit_.selectionStart) return;
  // Copying must come before the erase, since CmCopy reads the selection out of the edited text.
  CmCopy();
  edit_.text.erase(edit_.selectionStart, edit_.selectionEnd - edit_.selectionStart);
  edit_.selectionEnd = edit_.selectionStart;
  edit_.modified = true;
  TakeEditedText();
  ShowEditedText();
}

void TTextWin::CePaste(CommandState& state) const { state.enabled = CurrentBackend().ClipboardHasText(); }

void TTextWin::CmPaste() {
  if (!CurrentBackend().ClipboardHasText()) return;
  ClampSelection();
  // The pasted text replaces the selection; what does not fit into the window is left out where it is pasted. A
  // text ends at its first zero byte, as a text file read into the window does.
  const size_t kept = edit_.text.size() - (edit_.selectionEnd - edit_.selectionStart);
  // The test keeps the unsigned subtraction from wrapping round when the text already fills the
  // window. With a capacity of 64000 and 63990 characters of which 20 are selected, kept is 63970
  // and room is 30.
  const size_t room = Capacity() > kept ? Capacity() - kept : 0;
  const std::string pasted = BoundedText(CurrentBackend().ClipboardText(), room);
  edit_.text.replace(edit_.selectionStart, edit_.selectionEnd - edit_.selectionStart, pasted);
  // The caret ends up behind the inserted text with nothing selected, so a second paste follows
  // the first.
  edit_.selectionStart += pasted.size();
  edit_.selectionEnd = edit_.selectionStart;
  edit_.modified = true;
  TakeEditedText();
  ShowEditedText();
}
