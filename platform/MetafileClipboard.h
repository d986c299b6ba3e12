#pragma once
// Metafiles on the clipboard: the checked picture taken from it and the preview picture offered beside a metafile.
// No SVG is offered: a picture in an SVG wrapper would claim vectors it does not have.
#include "platform/Backend.h"
#include "platform/EmfReader.h"

#include <optional>
#include <string>
#include <vector>

enum class ClipboardPictureState { Found, None, Damaged };

struct ClipboardPicture {
  ClipboardPictureState state = ClipboardPictureState::None;
  std::optional<EmfPicture> picture;  // with Found
  std::string reason;                 // with Damaged: why the reader refused it (English, for logs)
};

// The clipboard's metafile, checked whole; a damaged one is never handed out.
ClipboardPicture TakeClipboardPicture(const Backend& backend);

// The picture drawn on white at the screen's pixels per inch, at most 4096 pixels a side (1 by 1 at least).
Bitmap MetafilePreview(const EmfPicture& picture, Backend& backend);

