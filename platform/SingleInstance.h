#pragma once
// One running instance per user: the first instance listens on a Unix-domain socket in the user's private runtime
// folder; a later start hands its file name over through it and ends. The channel carries one file name and
// nothing else: the receiver only opens it as a document, and accepts it from the same user only.
#include <functional>
#include <string>

// The socket's file name inside the runtime folder.
inline constexpr const char* kInstanceSocketName = "qlhrprev";

// The longest file name that is handed over: what the message's 2-byte length can carry. Names are never cut.
inline constexpr size_t kMaxHandOverLength = 65535;

// Sends the name to a running instance and waits until it has handled it. True when an instance took it; false
// when none runs (or it did not answer, or the name is too long to send), in which case the caller starts as the
// first instance.
bool HandOverToRunningInstance(const std::string& name);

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

  // The listening descriptor, for the event loop to watch.
  int Descriptor() const { return fd_; }

  // Serves every pending connection: a valid name from the same user goes to the handler, then the sender is
  // told that it was handled. Anything else is dropped.
  void ServePending(const std::function<void(const std::string&)>& handler);

 private:
  int fd_ = -1;
  std::string path_;
};
