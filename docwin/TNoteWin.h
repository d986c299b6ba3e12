#pragma once
// The notebook of a drawing window: free text kept inside the figure's document as one counted string, so it
// holds at most 32766 characters (a longer text read or pasted is cut where the user sees it, and a saved
// notebook always reads back).
#include "docwin/TTextWin.h"

#include "base/BinaryIo.h"

class TNoteWin : public TTextWin {
 public:
  TNoteWin(TFileMsgWin* owner, const std::string& title, const std::string& fileName, const std::string& text,
           int32_t fontSlot);

  size_t Capacity() const override { return kNotebookCapacity; }
  static constexpr size_t kNotebookCapacity = 32766;

  // Closing the notebook never asks; hiding it marks the owner's figure modified.
  bool CanClose() override { return true; }
  void HideWindow() override;

  void ClearNotebook();
  void SetNotebookText(const std::string& text);
  // Caption: "bilježnica [<owner's file title>]".
  void UpdateNoteCaption();

  // The notebook block of a document: the edited text as one counted string; writing marks the text unmodified.
  void WriteNotebookBlock(BinWriter& out);
  // Reads a block into `text`, without touching any notebook (a document takes its blocks over only when the
  // whole file was read); false when the block is damaged.
  static bool ReadNotebookBlock(BinReader& in, std::string& text);

 private:
  TFileMsgWin* owner_;
};
