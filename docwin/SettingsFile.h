#pragma once
// The settings file of a window kind: a SettingsHeader followed by the IniSettingsBlock (1201 bytes): three
// areas of 21 int32 (A, B, C), three of 21 extended reals (D, E, F), three of 21 bytes (G, H, I) and the last
// document path in a 256-byte field. With the 858-byte header the file is 2059 bytes.
#include "base/Real.h"
#include "base/RecordFields.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kSettingsAreaSize = 21;
inline constexpr size_t kIniSettingsBlockSize = 1201;
inline constexpr size_t kSettingsFileSize = 2059;
inline constexpr size_t kPathFieldSize = 256;

// Area A holds the animation delay (A[0]), the number of colour-cycle entries (A[1]) and the entries (A[2] on);
// the concrete window kinds keep their own settings in B to I.
struct SettingsAreas {
  std::array<int32_t, kSettingsAreaSize> a{};
  std::array<int32_t, kSettingsAreaSize> b{};
  std::array<int32_t, kSettingsAreaSize> c{};
  std::array<Real, kSettingsAreaSize> d{};
  std::array<Real, kSettingsAreaSize> e{};
  std::array<Real, kSettingsAreaSize> f{};
  std::array<uint8_t, kSettingsAreaSize> g{};
  std::array<uint8_t, kSettingsAreaSize> h{};
  std::array<uint8_t, kSettingsAreaSize> i{};
};

// The block as the file holds it.
struct IniSettingsBlock {
  SettingsAreas areas;
  std::string lastPath;
};

template <typename Fields, RecordOf<IniSettingsBlock> Block>
constexpr void DescribeFields(Fields& io, Block& block) {
  io.Field(block.areas.a);
  io.Field(block.areas.b);
  io.Field(block.areas.c);
  io.Field(block.areas.d);
  io.Field(block.areas.e);
  io.Field(block.areas.f);
  io.Field(block.areas.g);
  io.Field(block.areas.h);
  io.Field(block.areas.i);
  io.UncutText(block.lastPath, kPathFieldSize);
}

// A path too long for its field is written as no path at all: cut, it would name another file.
void WriteIniSettingsBlock(BinWriter& out, const SettingsAreas& areas, const std::string& lastPath);

// False on a short read (the outputs are then left as they were). A path that fills its whole field without a
// terminating zero reads as no path.
bool ReadIniSettingsBlock(BinReader& in, SettingsAreas& areas, std::string& lastPath);
