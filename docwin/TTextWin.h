#pragma once
// A plain-text window of a drawing window: lists, help texts and the notebook. It keeps the text that it shows
// (at most 64000 characters) apart from what the user edits, searches it without regard to case, replaces minus
// signs for other programs and reads and writes plain text files.
//
// The edited text, its selection and its modified flag are the window's own; the back end shows them.
#include "docwin/FontSlot.h"
#include "docwin/TFileMsgWin.h"
#include "platform/Printer.h"

#include <cstddef>
#include <string>

// The text the user edits in a text window, with its selection and modified flag.
struct TextEditState {
  std::string text;
  size_t selectionStart = 0;
  size_t selectionEnd = 0;
  size_t firstVisibleLine = 0;
  bool modified = false;
};

class TTextWin : public CommandLayer<TTextWin, TFileMsgWin> {
 public:
  // The text is cut to the window's capacity.
  TTextWin(Window* parent, const std::string& title, const std::string& fileName, const std::string& text,
           int32_t fontSlot);

  // Puts the stored text into the edited text: unmodified, scrolled to the top, caret at the start, and the next
  // search from the start.
  virtual void ShowTextBuffer();
  // Finds `pattern` after the selection (or from the start when the search starts there), selects it and scrolls
  // it to the fourth visible line. Not found: nothing selected and the next search from the start.
  bool FindText(const std::string& pattern);
  // Scrolls so that the selection's line is the n-th visible line, when the text has at least n lines.
  void ScrollCaretIntoView(int n);

  // The most characters the window holds.
  virtual size_t Capacity() const { return kTextCapacity; }
  static constexpr size_t kTextCapacity = 64000;

  const std::string& StoredText() const { return stored_; }
  void SetStoredText(const std::string& text);
  // Takes the edited text into the stored text.
  void TakeEditedText();
  TextEditState& Edit() { return edit_; }
  const TextEditState& Edit() const { return edit_; }
  const std::string& FindPattern() const { return findText_; }
  void SetFindPattern(const std::string& pattern) { findText_ = pattern.substr(0, 255); }
  int32_t FontSlot() const { return fontSlot_; }
  // The font the text is shown and printed in: at set-up the owner's font of the window's slot (the default
  // font of that slot when the owner has no fonts).
  const ::FontSlot& TextFont() const { return textFont_; }
  // A new font for the text (ApplyTextFont): the edited text, its selection and modified flag stay.
  void ApplyTextFont(const ::FontSlot& font);
  // The printer the text is printed on (the default printer until the user picks one).
  PrinterSettings& Printer() { return printer_; }

  bool CanClose() override;
  // What the user typed or selected in the window's text view.
  void OnTextViewEdited(const TextViewState& state) override;
  int16_t ReadDocument() override;
  bool WriteDocument() override;
  bool NeedsSaving() const override { return edit_.modified; }
  bool CanSaveAs() const override { return IsCreated(); }
  // A file that cannot be read leaves the text as it was.
  int16_t LoadDocument() override;

  static CommandTable<TTextWin> Commands();

 protected:
  void SetupWindow() override;

 private:
  void CmFind();
  void CmAgain();
  void CmBackToTop();
  void CmMinusSign();
  void CmSelectAll();
  void CmTextHelp();
  void CmPrintText();
  void CmPrinterSetup();
  void CmFont();
  void CmCopy();
  void CmCut();
  void CmPaste();
  void CeAgain(CommandState& state) const { state.enabled = !findText_.empty(); }
  void CeSelection(CommandState& state) const { state.enabled = edit_.selectionEnd > edit_.selectionStart; }
  void CePaste(CommandState& state) const;
  // The selection, kept inside the edited text.
  void ClampSelection();
  // Shows the edited text, its selection, scroll line and font in the window's text view.
  void ShowEditedText();


  std::string findText_;
  std::string title_;
  int32_t fontSlot_;
  std::string stored_;
  TextEditState edit_;
  bool searchFromStart_ = true;
  ::FontSlot textFont_;
  PrinterSettings printer_;
};

// The line of the text that holds `position` (lines end with a line feed).
size_t LineOfPosition(const std::string& text, size_t position);
size_t LineCount(const std::string& text);
