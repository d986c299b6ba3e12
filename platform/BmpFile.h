#pragma once
// Windows .bmp pictures: decoding the uncompressed kinds (1, 4, 8, 24 and 32 bits per pixel, bottom-up or
// top-down) and encoding a bitmap as a bottom-up 24-bit picture.
#include "platform/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

// The largest side and pixel count a picture may have; larger ones are refused before anything is allocated.
inline constexpr int kMaxBmpSide = 32768;
inline constexpr int64_t kMaxBmpPixels = int64_t(1) << 26;

// False for anything but a whole, supported picture; `out` is untouched then.
bool DecodeBmp(const std::vector<uint8_t>& bytes, Bitmap& out);
std::vector<uint8_t> EncodeBmp(const Bitmap& bitmap);

// The whole file, read or written (the write is atomic).
bool LoadBmpFile(const std::string& path, Bitmap& out);
bool SaveBmpFile(const std::string& path, const Bitmap& bitmap);
