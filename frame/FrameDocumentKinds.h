#pragma once
// The document kinds that the frame numbers while untitled and opens by the extension of a file: one row each.
#include "frame/TKestFrame.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TOAKWin;
class Window;

struct NumberedDocumentKind {
  TKestFrame::Counter counter;
  const char* extension;          // ".ql2": ends the untitled title, and files with it open in this kind
  std::optional<bool> notebook;   // what the frame sets; empty keeps the window's own choice
  bool settingsUnlessSuggested;   // reads its settings file unless "use suggested" is on; false: never
  std::unique_ptr<TOAKWin> (*make)(Window* parent, const std::string& title);
};

const NumberedDocumentKind& NumberedDocumentKindOf(TKestFrame::Counter counter);
// The kind that opens files ending in `extension` (".QL2", any case); null when none does.
const NumberedDocumentKind* NumberedDocumentKindOfExtension(std::string_view extension);
