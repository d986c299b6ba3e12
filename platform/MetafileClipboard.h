#pragma once
// Metafiles on the clipboard: the checked picture taken from it, the preview picture offered beside a metafile,
// and the SVG form of that preview.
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

// An SVG 1.1 document of the given size that shows the PNG bytes.
std::string SvgShowingPng(const std::vector<uint8_t>& png, int width, int height);
std::string Base64(const std::vector<uint8_t>& bytes);
