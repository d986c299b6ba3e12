#pragma once
// Enhanced metafiles from outside (documents, the clipboard, files) are checked whole before anything uses them:
// the header's type, size, signature and byte count; every record at least 8 bytes, a multiple of 4 and inside
// the data, with the fixed fields its type needs and its point counts within it; every object index below the
// header's handle count; the number of records equal to the header's; the EOF record last. A metafile that
// passes is an EmfPicture, which is what the player draws and what documents keep.
#include "platform/EmfRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Larger metafiles are refused wherever they come from.
inline constexpr size_t kMaxMetafileBytes = size_t(64) << 20;

class EmfPicture {
 public:
  // The checked picture, or nothing with the reason in `why` (English, for logs and tests).
  static std::optional<EmfPicture> FromBytes(std::vector<uint8_t> bytes, std::string* why = nullptr);

  const emf::Header& Header() const { return header_; }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

  // The frame's size on a screen with the given pixels and millimetres (0 when the screen gives no size).
  int FrameWidthPixels(int horzRes, int horzSizeMm) const;
  int FrameHeightPixels(int vertRes, int vertSizeMm) const;

 private:
  EmfPicture(std::vector<uint8_t> bytes, emf::Header header) : bytes_(std::move(bytes)), header_(std::move(header)) {}

  std::vector<uint8_t> bytes_;
  emf::Header header_;
};

inline bool operator==(const EmfPicture& a, const EmfPicture& b) { return a.Bytes() == b.Bytes(); }

// The checks alone: empty when the bytes are a sound metafile, else the reason.
std::string CheckMetafile(const std::vector<uint8_t>& bytes, emf::Header* header = nullptr);

// The minimum size of a record of this type that the player reads (8 for the types it does not read).
size_t MinimumRecordSize(uint32_t type);
