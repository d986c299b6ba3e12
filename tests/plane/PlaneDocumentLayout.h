#pragma once
// Where the blocks of a plane document start, worked out by hand from the block sizes: the 858-byte settings
// header, the shorts (60), the flags (30), the view reals (200), the special characters (60), the measurements
// dialog (8), the mark sizes (8), 8 reserved bytes, seven parameters (280), the temporary trace and the two macro
// lists (42 each), the title (60), the picture's name (256), then the point tables (57 bytes a point).
#include <cstddef>

#include "docwin/SettingsHeader.h"

namespace plane_layout {

constexpr std::size_t kShorts = 858;
constexpr std::size_t kFlags = kShorts + 60;
constexpr std::size_t kReals = kFlags + 30;
constexpr std::size_t kCharacters = kReals + 200;
constexpr std::size_t kMeasureDialog = kCharacters + 60;
constexpr std::size_t kMarkSizes = kMeasureDialog + 8;
constexpr std::size_t kParameters = kMarkSizes + 8 + 8;
constexpr std::size_t kTemporaryTrace = kParameters + 280;
constexpr std::size_t kMacroLists = kTemporaryTrace + 42;
constexpr std::size_t kTitle = kMacroLists + 84;
constexpr std::size_t kPictureName = kTitle + 60;
constexpr std::size_t kPointTables = kPictureName + 256;
constexpr std::size_t kVersion = 4;
static_assert(kPointTables == kSettingsHeaderSize + 1096);

constexpr std::size_t ShortAt(int k) { return kShorts + 2 * static_cast<std::size_t>(k); }
constexpr std::size_t FlagAt(int k) { return kFlags + static_cast<std::size_t>(k); }
constexpr std::size_t RealAt(int k) { return kReals + 10 * static_cast<std::size_t>(k); }
constexpr std::size_t CharacterAt(int k) { return kCharacters + 2 * static_cast<std::size_t>(k); }
constexpr std::size_t kLastPoint = ShortAt(6);
// Where the history starts in a file of points 0..last without a protection block.
constexpr std::size_t HistoryAt(int last) { return kPointTables + 57 * static_cast<std::size_t>(last + 1); }

}  // namespace plane_layout
