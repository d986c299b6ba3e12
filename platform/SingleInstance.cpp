#include "platform/SingleInstance.h"

#include "platform/Paths.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr int kReadTimeoutMs = 2000;       // a connected sender has this long to send its name
constexpr int kHandledTimeoutMs = 120000;  // the sender waits this long for the running instance

std::string SocketPath() {
  const std::string dir = UserRuntimeDirectory();
  if (dir.empty()) return {};
  return dir + kInstanceSocketName;
}

bool FillAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

int ConnectTo(const std::string& path) {
  sockaddr_un address;
  if (!FillAddress(path, address)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Reads exactly `size` bytes, waiting at most `timeoutMs` for each piece.
bool ReadAll(int fd, void* data, size_t size, int timeoutMs) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    pollfd waiting{fd, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, timeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = ::recv(fd, p, size, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool PeerIsThisUser(int fd) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
  return credentials.uid == ::getuid();
}

}  // namespace

bool HandOverToRunningInstance(const std::string& name) {
  if (name.size() > kMaxHandOverLength) return false;
  const int fd = ConnectTo(SocketPath());
  if (fd < 0) return false;
  const unsigned char header[2] = {static_cast<unsigned char>(name.size() & 0xFF),
                                   static_cast<unsigned char>(name.size() >> 8)};
  bool handled = WriteAll(fd, header, 2) && WriteAll(fd, name.data(), name.size());
  char answer = 0;
  handled = handled && ReadAll(fd, &answer, 1, kHandledTimeoutMs) && answer == 1;
  ::close(fd);
  return handled;
}

InstanceServer::~InstanceServer() { Close(); }

bool InstanceServer::Listen() {
  Close();
  const std::string path = SocketPath();
  sockaddr_un address;
  if (!FillAddress(path, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      if (::listen(fd, 8) != 0) break;
      fd_ = fd;
      path_ = path;
      return true;
    }
    if (errno != EADDRINUSE || attempt > 0) break;
    // Something is in the way: a live instance answers; a socket left by a killed instance does not.
    const int probe = ConnectTo(path);
    if (probe >= 0) {
      ::close(probe);
      break;
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) break;
    ::unlink(path.c_str());
  }
  ::close(fd);
  return false;
}

void InstanceServer::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(path_.c_str());
  path_.clear();
}

void InstanceServer::ServePending(const std::function<void(const std::string&)>& handler) {
  if (fd_ < 0) return;
  for (;;) {
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (errno == EINTR) continue;
      return;  // nothing more pending
    }
    // The accepted socket must block for the bounded reads below.
    const int flags = ::fcntl(client, F_GETFL);
    if (flags >= 0) ::fcntl(client, F_SETFL, flags & ~O_NONBLOCK);
    unsigned char header[2];
    if (PeerIsThisUser(client) && ReadAll(client, header, 2, kReadTimeoutMs)) {
      const size_t length = header[0] | (static_cast<size_t>(header[1]) << 8);
      std::string name(length, '\0');
      if (length <= kMaxHandOverLength && (length == 0 || ReadAll(client, name.data(), length, kReadTimeoutMs)) &&
          name.find('\0') == std::string::npos) {
        handler(name);
        const char handled = 1;
        WriteAll(client, &handled, 1);
      }
    }
    ::close(client);
  }
}
