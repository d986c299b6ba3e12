#pragma once
// The standard message boxes of the workbench.
#include <string>

class Window;

// The text of a status code: string-table text 400 + code, at most 255 characters ("" when it has none).
std::string StatusText(int code);

// An OK box with the status code's text, titled with the caption or, without one, "hmm ...".
int ErrorBox(Window* parent, int code, const char* caption = nullptr);

// The status code's text about a file, followed on its own line by the file's path (shown in code page 1250), so
// that the user knows which file it was.
std::string FileStatusText(int code, const std::string& path);
int FileErrorBox(Window* parent, int code, const std::string& path);

// A question on OKMBOX (kind 0), YNMBOX (kind 1) or YNCMBOX (kind 2) with the text and the caption as title.
// Returns 6 for "da", 7 for "ne", 2 for cancel, 1 for button 1.
int AskBox(Window* parent, const std::string& caption, const std::string& text, int kind);
