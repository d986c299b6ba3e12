#pragma once
// Whole-file reading and safe saving.
#include <cstdint>
#include <string>
#include <vector>

// Reads the whole file; false when it cannot be opened or read, is not a regular file (a FIFO or a device is
// refused without waiting on it), or is larger than `maxSize`.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t maxSize = size_t(1) << 30);

// What a file must look like before more than its first bytes are read.
struct FileAdmission {
  std::vector<uint8_t> prefix;  // the bytes the file must start with
  size_t minSize = 0;
  size_t maxSize = size_t(1) << 30;
};

// ReadWholeFile for a file whose kind is known: the size and the first bytes are checked before the rest is
// read, so a large file of another kind costs nothing.
bool ReadAdmittedFile(const std::string& path, const FileAdmission& admission, std::vector<uint8_t>& out);

// The first `limit` bytes of a regular file (all of a shorter one; a longer one is cut, not refused). False, and
// `out` untouched, under the same conditions as ReadWholeFile but for the size.
bool ReadFileStart(const std::string& path, size_t limit, std::vector<uint8_t>& out);

// Writes the data to a temporary file beside the target, flushes it to disk and renames it over the target, so a
// failure at any point leaves the previous file whole. False on any failure (the temporary file is removed).
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& data);

bool FileExists(const std::string& path);
