#pragma once
// A device-independent picture in memory: width by height pixels of 24-bit colour, rows from the top. The picture
// layers, background pictures and clipboard pictures are bitmaps; a device context draws them and draws into them.
#include "platform/Color.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class Bitmap {
 public:
  Bitmap() = default;
  // A white picture; a negative size counts as 0.
  Bitmap(int width, int height)
      : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
        pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0xFFFFFFFFu) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Outside the picture: kNoColor, and writing does nothing.
  ColorRef Pixel(int x, int y) const {
    return Contains(x, y) ? ColorFromArgb(pixels_[Index(x, y)]) : kNoColor;
  }
  void SetPixel(int x, int y, ColorRef color) {
    if (Contains(x, y)) pixels_[Index(x, y)] = ArgbFromColor(color);
  }
  void Fill(ColorRef color) { pixels_.assign(pixels_.size(), ArgbFromColor(color)); }

  // Rows of 0xFFRRGGBB words, for back ends that paint straight into the memory.
  uint32_t* Data() { return pixels_.data(); }
  const uint32_t* Data() const { return pixels_.data(); }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

inline bool operator==(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  // The top byte of the words is not part of the colour.
  const size_t n = static_cast<size_t>(a.Width()) * static_cast<size_t>(a.Height());
  return std::equal(a.Data(), a.Data() + n, b.Data(),
                    [](uint32_t x, uint32_t y) { return ((x ^ y) & 0xFFFFFFu) == 0; });
}
