#include "base/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace {

// Opens the file for reading only when it is a regular file. The open itself does not block (a FIFO would wait
// for a writer for ever); the descriptor is made blocking again once fstat has shown a regular file. -1 when
// refused; `size` is the file's size.
int OpenRegularFile(const std::string& path, uint64_t& size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info {};
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 || flags < 0 ||
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  size = static_cast<uint64_t>(info.st_size);
  return fd;
}

// Reads until `out` holds `limit` bytes or the file ends; false on a read error.
bool ReadUpTo(int fd, std::vector<uint8_t>& out, size_t limit) {
  uint8_t buffer[65536];
  while (out.size() < limit) {
    const size_t want = std::min(sizeof buffer, limit - out.size());
    const ssize_t n = ::read(fd, buffer, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  return true;
}

}  // namespace

bool ReadAdmittedFile(const std::string& path, const FileAdmission& admission, std::vector<uint8_t>& out) {
  uint64_t size = 0;
  const int fd = OpenRegularFile(path, size);
  if (fd < 0) return false;
  std::vector<uint8_t> data;
  bool ok = size >= admission.minSize && size <= admission.maxSize && size >= admission.prefix.size() &&
            ReadUpTo(fd, data, admission.prefix.size()) &&
            std::equal(admission.prefix.begin(), admission.prefix.end(), data.begin(), data.end());
  // The file may grow while it is read: one byte past the limit tells that it became too large.
  if (ok) ok = ReadUpTo(fd, data, admission.maxSize == SIZE_MAX ? SIZE_MAX : admission.maxSize + 1);
  ::close(fd);
  if (!ok || data.size() > admission.maxSize || data.size() < admission.minSize) return false;
  out.swap(data);
  return true;
}

bool ReadFileStart(const std::string& path, size_t limit, std::vector<uint8_t>& out) {
  uint64_t size = 0;
  const int fd = OpenRegularFile(path, size);
  if (fd < 0) return false;
  std::vector<uint8_t> data;
  const bool ok = ReadUpTo(fd, data, limit);
  ::close(fd);
  if (!ok) return false;
  out.swap(data);
  return true;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t maxSize) {
  FileAdmission admission;
  admission.maxSize = maxSize;
  return ReadAdmittedFile(path, admission, out);
}

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& data) {
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = true;
  size_t written = 0;
  while (ok && written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else written += static_cast<size_t>(n);
  }
  // Keep the permissions the old file had, or the usual ones for a new file.
  struct stat old {};
  if (ok) ok = ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}
