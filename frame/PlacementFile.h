#pragma once
// The main frame's placement file: where the frame stood and the two program-wide toggles (19 bytes).
#include "base/RecordFields.h"
#include "platform/Geometry.h"
#include "base/WindowPlacement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kPlacementFileName = "quelmar32.ini";
inline constexpr size_t kPlacementFileSize = 19;

struct FramePlacementRecord {
  WindowPlacement placement;
  uint8_t openLast = 0;
  uint8_t useSuggested = 1;
};

template <typename Fields, RecordOf<FramePlacementRecord> Record>
constexpr void DescribeFields(Fields& io, Record& record) {
  io.Field(record.placement);
  io.Field(record.openLast);
  io.Field(record.useSuggested);
}

// Nothing when the file is missing, unreadable or shorter than its 19 bytes.
std::optional<FramePlacementRecord> ReadPlacementFile(const std::string& path);
bool WritePlacementFile(const std::string& path, const FramePlacementRecord& record);

// The record from a file's bytes (nothing when fewer than 19), and its 19 bytes.
std::optional<FramePlacementRecord> DecodePlacementRecord(const std::vector<uint8_t>& data);
std::vector<uint8_t> EncodePlacementRecord(const FramePlacementRecord& record);

// A placement is kept when it lies wholly on the screen and is at least 120 by 72 pixels.
bool IsPlacementValid(const WindowPlacement& placement, ScreenSize screen);

// The small random placement that replaces an invalid one (draws two random numbers).
WindowPlacement FallbackPlacement();
