#include "docwin/TextFile.h"

#include "base/FileIo.h"
#include "base/StatusCodes.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

std::string BoundedText(const std::string& text, size_t capacity) {
  return std::string(text.c_str(), strnlen(text.c_str(), std::min(text.size(), capacity)));
}

int16_t ReadTextFile(const std::string& path, std::string& text) {
  // Only the first 64000 bytes are read, however long the file is.
  std::ifstream in(path, std::ios::binary);
  if (!in) return ERR_CANNOT_OPEN;
  std::string bytes(kTextWindowCapacity, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  text = BoundedText(bytes, kTextWindowCapacity);
  return 0;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  const std::string body = BoundedText(text, SIZE_MAX);
  std::vector<uint8_t> bytes(body.begin(), body.end());
  bytes.push_back(0);
  return WriteFileAtomically(path, bytes);
}
