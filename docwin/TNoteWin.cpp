/*
 * Keeps a notebook's text, caption and document block in step with the window that owns it. The
 * text is saved inside the owner's document, so hiding the notebook marks the owner modified, and
 * the block functions work on the owner's open file.
 */
#include "docwin/TNoteWin.h"

#include "docwin/StringResource.h"
#include "resources/StringIds.h"

TNoteWin::TNoteWin(TFileMsgWin* owner, const std::string& title, const std::string& fileName,
                   const std::string& text, int32_t fontSlot)
    : TTextWin(owner, title, fileName, text, fontSlot), owner_(owner) {
  AssignMenu(MenuName{"NOTEMENU"});
  LoadAccelerators(AcceleratorName{"NOTEMENU"});
  SetStoredText(text);
}

void TNoteWin::HideWindow() {
  TTextWin::HideWindow();
  if (owner_ != nullptr) owner_->SetModified();
}

void TNoteWin::ClearNotebook() { SetNotebookText(""); }

void TNoteWin::SetNotebookText(const std::string& text) {
  SetStoredText(text);
  ShowTextBuffer();
  UpdateNoteCaption();
}

void TNoteWin::UpdateNoteCaption() {
  const std::string ownerTitle = owner_ != nullptr ? owner_->DocumentTitle() : std::string();
  SetTitle(StringResource(STR_NOTEBOOK) + " [" + ownerTitle + "]");
}

void TNoteWin::WriteNotebookBlock(BinWriter& out) {
  // Fetches what was typed into the edit field first; otherwise the block would hold the older
  // stored text.
  TakeEditedText();
  out.CountedString(StoredText());
  Edit().modified = false;
}

bool TNoteWin::ReadNotebookBlock(BinReader& in, std::string& text) {
  // The extra 1 is room for the terminator. The result goes to the caller's string only after the
  // check, so a damaged block leaves it unchanged.
  std::string read = in.CountedString(kNotebookCapacity + 1);
  if (!in.Ok()) return false;
  text = std::move(read);
  return true;
}
