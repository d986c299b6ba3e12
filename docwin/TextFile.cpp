#include "docwin/TextFile.h"

#include "base/FileIo.h"
#include "base/StatusCodes.h"

#include <algorithm>
#include <cstring>
#include <vector>

std::string BoundedText(const std::string& text, size_t capacity) {
  return std::string(text.c_str(), strnlen(text.c_str(), std::min(text.size(), capacity)));
}

int16_t ReadTextFile(const std::string& path, std::string& text) {
  // Only the first 64000 bytes are read, however long the file is; a FIFO, a device or a folder is refused
  // without waiting on it.
  std::vector<uint8_t> bytes;
  if (!ReadFileStart(path, kTextWindowCapacity, bytes)) return ERR_CANNOT_OPEN;
  text = BoundedText(std::string(bytes.begin(), bytes.end()), kTextWindowCapacity);
  return 0;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  const std::string body = BoundedText(text, SIZE_MAX);
  std::vector<uint8_t> bytes(body.begin(), body.end());
  bytes.push_back(0);
  return WriteFileAtomically(path, bytes);
}
