#pragma once
// An editable plain text that a window shows in place of its picture (the text windows: lists, help texts, the
// notebook). The window keeps the text; the back end shows it and reports what the user changed.
//
// Texts are code page 1250 and positions are byte offsets into them. A text may end its lines with CR LF or a
// lone LF; a view that knows only LF shows a CR LF as one line break (the conversions below).
#include "platform/LogicalFont.h"

#include <cstddef>
#include <string>

struct TextViewState {
  std::string text;
  size_t selectionStart = 0;  // the caret is at the end; start == end: nothing selected
  size_t selectionEnd = 0;
  size_t firstVisibleLine = 0;  // counted in line ends of the text
  LogFontRecord font;           // the face and height the text is shown in
};

// The text with every CR LF as a lone LF, and a position of the text at the same place in that form (a position
// between CR and LF goes before the pair).
std::string TextWithLineFeeds(const std::string& text);
size_t PositionWithLineFeeds(const std::string& text, size_t position);

// Back from a view that knows only LF: the edited text with CR LF line ends when `crLf`, and a position of the
// LF form at the same place there.
std::string TextWithLineEnds(const std::string& edited, bool crLf);
size_t PositionWithLineEnds(const std::string& edited, size_t position, bool crLf);

// Whether the text ends any line with CR LF.
bool UsesCrLf(const std::string& text);
