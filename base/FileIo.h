#pragma once
// Whole-file reading and safe saving.
#include <cstdint>
#include <string>
#include <vector>

// Reads the whole file; false when it cannot be opened or read, or is larger than `maxSize`.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t maxSize = size_t(1) << 30);

// Writes the data to a temporary file beside the target, flushes it to disk and renames it over the target, so a
// failure at any point leaves the previous file whole. False on any failure (the temporary file is removed).
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& data);

bool FileExists(const std::string& path);
