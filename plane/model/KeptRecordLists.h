#pragma once
// Lists of a plane figure that are no construction steps: the marks on segments and angles (plane/Marks.h) and
// the three conic lists. Each block is an int16 count followed by that many fixed-size records. A
// reader checks the count against the bytes there and every record's fields, and keeps the records exactly as
// they were stored (link bytes included), so that a save writes the block back unchanged.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/BinaryIo.h"

// What one kind of kept list looks like in a file: the size of a record and the check of one record's bytes.
struct KeptRecordFormat {
  std::size_t recordSize;
  bool (*recordIsSound)(const uint8_t* record);
};

// The mark list: 14-byte marks (points A and B, the third point or the segment, kind and size step, count and
// colour, link).
extern const KeptRecordFormat kMarkListFormat;
// Conic lists A (two foci and an eccentricity) and B (three points) in their current form: 65-byte nodes.
extern const KeptRecordFormat kConicListAFormat;
extern const KeptRecordFormat kConicListBFormat;
// Conic list C (conics through five points): nodes of CONIC5_NODE_FILE_SIZE (270) bytes.
extern const KeptRecordFormat kConicListCFormat;

inline constexpr std::size_t kMarkRecordSize = 14;
inline constexpr std::size_t kConicNodeSize = 65;

class KeptRecordList {
 public:
  explicit KeptRecordList(const KeptRecordFormat& format) : format_(&format) {}

  int Count() const { return static_cast<int>(bytes_.size() / format_->recordSize); }
  bool Empty() const { return bytes_.empty(); }
  // The stored records one after the other, as the file held them.
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  void Clear() { bytes_.clear(); }
  // Record i (0 the first) as stored.
  const uint8_t* Record(int i) const { return bytes_.data() + static_cast<std::size_t>(i) * format_->recordSize; }
  // Record i to change in place (what a conic keeps of its curve when it is worked out again).
  uint8_t* MutableRecord(int i) { return bytes_.data() + static_cast<std::size_t>(i) * format_->recordSize; }
  // A new record before the first (the lists run from the newest record to the oldest).
  void Prepend(const uint8_t* record);
  // Removes record i; nothing for an index outside the list.
  void Remove(int i);

  // The block: the int16 count, then the records.
  void Write(BinWriter& out) const;
  // Reads a block. A negative count, a count beyond the bytes there or an unsound record fails the reader and
  // leaves the list as it was.
  bool Read(BinReader& in);

 private:
  const KeptRecordFormat* format_;
  std::vector<uint8_t> bytes_;
};

// The marks and conics of a plane figure, kept as read (or made) so that a save writes them back byte for byte.
struct KeptPlaneLists {
  KeptRecordList marks{kMarkListFormat};
  KeptRecordList conicsB{kConicListBFormat};
  KeptRecordList conicsC{kConicListCFormat};
  KeptRecordList conicsA{kConicListAFormat};

  void Clear() {
    marks.Clear();
    conicsB.Clear();
    conicsC.Clear();
    conicsA.Clear();
  }
};
