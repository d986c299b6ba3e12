#pragma once
// Reading from a FIFO must never wait for a writer. A test runs the read on its own thread; a read that still
// waits after five seconds is released by opening the FIFO for writing, so that the test fails instead of
// hanging.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>

// True when `read` returned by itself; false when it had to be released.
inline bool ReturnsWithoutWaitingOnFifo(const std::string& fifo, const std::function<void()>& read) {
  auto result = std::async(std::launch::async, read);
  if (result.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
    result.get();
    return true;
  }
  // The waiting reader holds the FIFO open, so this open succeeds; closing it gives the reader its end of file.
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (writer >= 0) ::close(writer);
  result.get();
  return false;
}
