#include "platform/SingleInstance.h"

#include "base/Paths.h"
#include "platform/Backend.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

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
  const std::vector<uint8_t> message = MakeHandOverMessage(name);
  bool handled = WriteAll(fd, message.data(), message.size());
  char answer = 0;
  handled = handled && ReadAll(fd, &answer, 1, kHandledTimeoutMs) && answer == 1;
  ::close(fd);
  return handled;
}

HandOverMessage ParseHandOverMessage(const std::vector<uint8_t>& received, std::string& name) {
  if (received.size() < 2) return HandOverMessage::Incomplete;
  const size_t length = received[0] | (static_cast<size_t>(received[1]) << 8);
  if (length > kMaxHandOverLength) return HandOverMessage::Invalid;
  if (received.size() < 2 + length) return HandOverMessage::Incomplete;
  if (received.size() > 2 + length) return HandOverMessage::Invalid;
  const auto begin = received.begin() + 2;
  if (std::find(begin, received.end(), 0) != received.end()) return HandOverMessage::Invalid;
  name.assign(begin, received.end());
  return HandOverMessage::Complete;
}

std::vector<uint8_t> MakeHandOverMessage(const std::string& name) {
  // The sender refuses a longer name rather than cut it; the cut here only keeps the length field true.
  const std::string sent = name.substr(0, std::min(name.find('\0'), kMaxHandOverLength));
  std::vector<uint8_t> message(2 + sent.size());
  message[0] = static_cast<uint8_t>(sent.size() & 0xFF);
  message[1] = static_cast<uint8_t>(sent.size() >> 8);
  std::copy(sent.begin(), sent.end(), message.begin() + 2);
  return message;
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
  while (!senders_.empty()) Drop(senders_.front().fd);
  if (fd_ < 0) return;
  if (handler_) CurrentBackend().StopWatching(fd_);
  handler_ = nullptr;
  ::close(fd_);
  fd_ = -1;
  ::unlink(path_.c_str());
  path_.clear();
}

void InstanceServer::ServeOnEventLoop(std::function<void(const std::string&)> handler) {
  if (fd_ < 0 || handler_) return;
  handler_ = std::move(handler);
  CurrentBackend().WatchReadable(fd_, [this] {
    AcceptPending();
    DropFinishedAndExpired();
  });
}

void InstanceServer::AcceptPending() {
  for (;;) {
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) {
      if (errno == EINTR) continue;
      return;  // nothing more pending
    }
    if (!PeerIsThisUser(client)) {
      ::close(client);
      continue;
    }
    // The oldest waiting sender makes room for the newest.
    if (senders_.size() >= kMaxWaitingSenders) Drop(senders_.front().fd);
    senders_.push_back({client, {}, std::chrono::steady_clock::now() + std::chrono::milliseconds(kSenderTimeLimitMs)});
    CurrentBackend().WatchReadable(client, [this, client] {
      ServeSender(client);
      DropFinishedAndExpired();
    });
    // Whatever came with the connection is read at once.
    ServeSender(client);
  }
}

void InstanceServer::ServeSender(int fd) {
  const auto it = std::find_if(senders_.begin(), senders_.end(), [fd](const Sender& s) { return s.fd == fd; });
  if (it == senders_.end()) return;
  std::vector<uint8_t>& received = it->received;
  std::string name;
  HandOverMessage state = HandOverMessage::Incomplete;
  while (state == HandOverMessage::Incomplete) {
    uint8_t buffer[512];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // the rest comes later, or never
    if (n <= 0) break;  // closed before the message was whole, or an error
    received.insert(received.end(), buffer, buffer + n);
    state = ParseHandOverMessage(received, name);
  }
  if (state != HandOverMessage::Complete) {
    Drop(fd);
    return;
  }
  // Out of the list before the handler runs: it may open windows, and with them a nested event loop.
  senders_.erase(it);
  CurrentBackend().StopWatching(fd);
  // The sender is answered before the name is handled: opening it may show a box that waits for the user, and
  // the second start must not wait with it. The answer is one byte into an empty socket, so it goes out at once.
  const char taken = 1;
  WriteAll(fd, &taken, 1);
  ::close(fd);
  handler_(name);
}

void InstanceServer::DropFinishedAndExpired() {
  const auto now = std::chrono::steady_clock::now();
  std::vector<int> expired;
  for (const Sender& sender : senders_) {
    if (sender.deadline <= now) expired.push_back(sender.fd);
  }
  for (int fd : expired) Drop(fd);
}

void InstanceServer::Drop(int fd) {
  const auto it = std::find_if(senders_.begin(), senders_.end(), [fd](const Sender& s) { return s.fd == fd; });
  if (it == senders_.end()) return;
  senders_.erase(it);
  CurrentBackend().StopWatching(fd);
  ::close(fd);
}
