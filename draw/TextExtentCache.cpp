/*
 * Remembers measured text sizes per font, so that the device is asked once for each pair until the
 * store is emptied. MeasureOn has to come before Extent whenever the device may have changed.
 */
#include "draw/TextExtentCache.h"

void TextExtentCache::MeasureOn(const DeviceCaps& device) {
  if (device.technology != technology_ || device.logPixelsX != pixelsX_ || device.logPixelsY != pixelsY_) {
    fonts_.clear();
    technology_ = device.technology;
    pixelsX_ = device.logPixelsX;
    pixelsY_ = device.logPixelsY;
  }
}

// Emptying fonts_ does not reset lastFont_, so its range is tested before it is used as an index.
DeviceSize TextExtentCache::Extent(DeviceContext& measure, const LogFontRecord& font, std::string_view text) {
  // Labels alternate between two or three fonts: the last one found is tried first.
  if (lastFont_ >= fonts_.size() || !(fonts_[lastFont_].font == font)) {
    // The size of the list stands for "not found" and is also the index the new entry will get.
    lastFont_ = fonts_.size();
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
      if (fonts_[i].font == font) {
        lastFont_ = i;
        break;
      }
    }
    if (lastFont_ == fonts_.size()) {
      if (fonts_.size() >= kMaxFonts) {
        fonts_.clear();
        lastFont_ = 0;
      }
      fonts_.push_back({font, {}});
    }
  }
  auto& extents = fonts_[lastFont_].extents;
  if (const auto found = extents.find(text); found != extents.end()) return found->second;
  measure.SaveState();
  measure.SetFont(font);
  const DeviceSize extent = measure.TextExtent(text);
  measure.RestoreState();
  // Emptied before the insertion, so the new extent survives and the map never exceeds its bound.
  if (extents.size() >= kMaxTextsPerFont) extents.clear();
  extents.emplace(std::string(text), extent);
  return extent;
}

std::size_t TextExtentCache::Size() const {
  std::size_t size = 0;
  for (const FontTexts& texts : fonts_) size += texts.extents.size();
  return size;
}
