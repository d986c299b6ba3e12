#pragma once
// A device-independent picture in memory: width by height pixels of 24-bit colour, rows from the top. The picture
// layers, background pictures and clipboard pictures are bitmaps; a device context draws them and draws into them.
#include "platform/Color.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class Bitmap {
 public:
  Bitmap() = default;
  // A white picture; a negative size counts as 0.
  Bitmap(int width, int height)
      : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
        pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0xFFFFFFFFu) {}
  // A copy is a picture of its own: it gets a stamp of its own. A move takes the stamp along with the pixels.
  Bitmap(const Bitmap& other) : width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}
  Bitmap(Bitmap&& other) noexcept
      : width_(other.width_), height_(other.height_), pixels_(std::move(other.pixels_)), stamp_(other.stamp_),
        stampRead_(other.stampRead_) {
    other.Forget();
  }
  Bitmap& operator=(const Bitmap& other) {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;  // into the memory this picture has, when it is large enough
    Written();
    return *this;
  }
  Bitmap& operator=(Bitmap&& other) noexcept {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = std::move(other.pixels_);
    stamp_ = other.stamp_;
    stampRead_ = other.stampRead_;
    other.Forget();
    return *this;
  }
  ~Bitmap() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Outside the picture: kNoColor, and writing does nothing.
  ColorRef Pixel(int x, int y) const {
    return Contains(x, y) ? ColorFromArgb(pixels_[Index(x, y)]) : kNoColor;
  }
  void SetPixel(int x, int y, ColorRef color) {
    if (!Contains(x, y)) return;
    Written();
    pixels_[Index(x, y)] = ArgbFromColor(color);
  }
  void Fill(ColorRef color) {
    Written();
    pixels_.assign(pixels_.size(), ArgbFromColor(color));
  }

  // Rows of 0xFFRRGGBB words, for back ends that paint straight into the memory. Handing the memory out for
  // writing counts as a write (a device context made on the picture takes it once, when it is made).
  uint32_t* Data() {
    Written();
    return pixels_.data();
  }
  const uint32_t* Data() const { return pixels_.data(); }

  // Copies the rectangle from `left`, `top` up to, not including, `right`, `bottom` of a picture of the same size;
  // a rectangle beyond either picture is cut to it.
  void CopyArea(const Bitmap& from, int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min({right, width_, from.width_});
    bottom = std::min({bottom, height_, from.height_});
    if (left >= right || top >= bottom || from.width_ != width_) return;
    Written();
    for (int y = top; y < bottom; ++y) {
      std::copy(from.pixels_.begin() + static_cast<std::ptrdiff_t>(Index(left, y)),
                from.pixels_.begin() + static_cast<std::ptrdiff_t>(Index(right, y)),
                pixels_.begin() + static_cast<std::ptrdiff_t>(Index(left, y)));
    }
  }

  // Fills the rectangle from `left`, `top` up to, not including, `right`, `bottom` with `word` (a word as Data()
  // holds them); a rectangle beyond the picture is cut to it.
  void FillArea(uint32_t word, int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    if (left >= right || top >= bottom) return;
    Written();
    for (int y = top; y < bottom; ++y) {
      std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(left, y)),
                pixels_.begin() + static_cast<std::ptrdiff_t>(Index(right, y)), word);
    }
  }

  // The word every pixel holds when all hold the same one (a picture of one colour), else none: a picture copied
  // from such a one may be filled instead. Looked at once for each state of the picture (as its stamp tells), so
  // it must not be asked while a device context made on the picture before may still draw on it.
  std::optional<uint32_t> UniformWord() const {
    const uint64_t stamp = Stamp();
    if (uniformStamp_ != stamp) {
      uniformStamp_ = stamp;
      uniform_.reset();
      if (!pixels_.empty() &&
          std::all_of(pixels_.begin(), pixels_.end(), [first = pixels_.front()](uint32_t w) { return w == first; })) {
        uniform_ = pixels_.front();
      }
    }
    return uniform_;
  }

  // A number that no other picture's stamp has been and that changes at every write after it was read: a picture
  // whose stamp is still the one read holds the pixels it held then (so a layer need not be copied again).
  uint64_t Stamp() const {
    stampRead_ = true;
    return stamp_;
  }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }
  static uint64_t NextStamp() {
    static std::atomic<uint64_t> stamps{0};
    return stamps.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  // A new stamp only when the old one was read: a write of every pixel costs a test, not a count.
  void Written() {
    if (!stampRead_) return;
    stamp_ = NextStamp();
    stampRead_ = false;
  }
  void Forget() {
    width_ = height_ = 0;
    pixels_.clear();
    stamp_ = NextStamp();
    stampRead_ = false;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
  uint64_t stamp_ = NextStamp();
  mutable bool stampRead_ = false;
  // What UniformWord found, for the picture as it was at that stamp (0: never looked at; no stamp is 0).
  mutable uint64_t uniformStamp_ = 0;
  mutable std::optional<uint32_t> uniform_;
};

inline bool operator==(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  // The top byte of the words is not part of the colour.
  const size_t n = static_cast<size_t>(a.Width()) * static_cast<size_t>(a.Height());
  return std::equal(a.Data(), a.Data() + n, b.Data(),
                    [](uint32_t x, uint32_t y) { return ((x ^ y) & 0xFFFFFFu) == 0; });
}
