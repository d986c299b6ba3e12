#pragma once
// One running instance per user: the first instance listens on a Unix-domain socket in the user's private runtime
// folder; a later start hands its file name over through it and ends. The channel carries one file name and
// nothing else: the receiver only opens it as a document, and accepts it from the same user only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The socket's file name inside the runtime folder.
inline constexpr const char* kInstanceSocketName = "qlhrprev";

// The longest file name that is handed over: what the message's 2-byte length can carry. Names are never cut.
inline constexpr size_t kMaxHandOverLength = 65535;

// Sends the name to a running instance and waits until it has taken it. True when an instance took it; false
// when none runs (or it did not answer, or the name is too long to send), in which case the caller starts as the
// first instance.
bool HandOverToRunningInstance(const std::string& name);

// The hand-over message: a 2-byte little-endian length, then that many bytes of the name (at most
// kMaxHandOverLength, no zero byte).
enum class HandOverMessage { Incomplete, Complete, Invalid };
// What the bytes received so far make: Complete fills `name`; Invalid also covers bytes past the message's end.
HandOverMessage ParseHandOverMessage(const std::vector<uint8_t>& received, std::string& name);
std::vector<uint8_t> MakeHandOverMessage(const std::string& name);

class InstanceServer {
 public:
  InstanceServer() = default;
  ~InstanceServer();
  InstanceServer(const InstanceServer&) = delete;
  InstanceServer& operator=(const InstanceServer&) = delete;

  // Starts listening. A socket left behind by an instance that was killed is replaced. False when another
  // instance is alive or the runtime folder is unusable; the program then simply runs without the hand-over.
  bool Listen();
  void Close();
  bool IsListening() const { return fd_ >= 0; }

  // The listening descriptor.
  int Descriptor() const { return fd_; }

  // Serves on the current back end's event loop: the sender of a valid name from the same user is told at once
  // that it was taken, then the name goes to the handler (which may show boxes that wait for the user); anything
  // else is dropped. Nothing here waits for a sender: every socket
  // is read only as far as it has bytes, and a sender whose whole message has not come within kSenderTimeLimitMs
  // of connecting (or one beyond the kMaxWaitingSenders most recent) is dropped at the next event.
  void ServeOnEventLoop(std::function<void(const std::string&)> handler);

  static constexpr int kSenderTimeLimitMs = 2000;
  static constexpr size_t kMaxWaitingSenders = 8;

  // How many senders are connected and not yet whole (for tests).
  size_t WaitingSenders() const { return senders_.size(); }

 private:
  struct Sender {
    int fd;
    std::vector<uint8_t> received;
    std::chrono::steady_clock::time_point deadline;
  };

  void AcceptPending();
  // Reads what the sender has sent so far; serves a whole message, drops a bad one.
  void ServeSender(int fd);
  void DropFinishedAndExpired();
  void Drop(int fd);

  int fd_ = -1;
  std::string path_;
  std::function<void(const std::string&)> handler_;
  std::vector<Sender> senders_;
};
