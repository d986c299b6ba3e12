#pragma once
// The extents of texts in fonts as one kind of device measured them, kept across paints. A figure's labels are
// measured on every repaint (three texts per label), and while a point is dragged the same few fonts and names
// come back frame after frame; asking the device each time costs a font change and a state save and restore.
// The cache belongs to a window and serves the canvases of its screen pictures: it forgets everything when it is
// used with a device of another kind or resolution, and when it grows past its bounds.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/DeviceContext.h"

class TextExtentCache {
 public:
  // The cache answers for devices like `device` from here on (it is emptied when they differ from the last ones).
  void MeasureOn(const DeviceCaps& device);

  // The extent of `text` in `font`, measured by `measure` (which must be a device like the one given to MeasureOn)
  // the first time it is asked for.
  DeviceSize Extent(DeviceContext& measure, const LogFontRecord& font, std::string_view text);

  std::size_t Size() const;
  void Clear() { fonts_.clear(); }

  static constexpr std::size_t kMaxFonts = 16;
  static constexpr std::size_t kMaxTextsPerFont = 4096;

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  struct FontTexts {
    LogFontRecord font;
    std::unordered_map<std::string, DeviceSize, TextHash, std::equal_to<>> extents;
  };

  DeviceTechnology technology_ = DeviceTechnology::RasterDisplay;
  int pixelsX_ = 0;
  int pixelsY_ = 0;
  std::vector<FontTexts> fonts_;
  std::size_t lastFont_ = 0;
};
