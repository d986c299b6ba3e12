/*
 * Starts a child with fork and exec and gathers its standard output and error through two pipes
 * until both reach their end or the time is up, then reaps it. If the pipes cannot be made, the
 * result comes back untouched, with exit code -1 and no text. The other function makes zero or one
 * entry in the form the environment list takes.
 */
#include "ProcessRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

ProcessOutput RunProcess(const std::vector<std::string>& words, const std::vector<std::string>& environment,
                         const std::string& folder, int timeoutMs) {
  ProcessOutput result;
  int outPipe[2], errPipe[2];
  // Close-on-exec drops the original pipe ends in the new program; the copies dup2 makes as 1 and
  // 2 lack the flag and stay open.
  if (::pipe2(outPipe, O_CLOEXEC) != 0) return result;
  if (::pipe2(errPipe, O_CLOEXEC) != 0) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return result;
  }
  // These arrays only point into the caller's strings and need the closing null that exec looks
  // for.
  std::vector<char*> argv, envp;
  for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  std::string path;
  for (const std::string& e : environment) {
    if (e.rfind("PATH=", 0) == 0) path = e.substr(5);
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(outPipe[1], 1);
    ::dup2(errPipe[1], 2);
    // A program that reads its input gets end of file at once instead of waiting on the test's
    // terminal.
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (nothing >= 0) ::dup2(nothing, 0);
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
    if (!path.empty()) ::setenv("PATH", path.c_str(), 1);  // execvpe looks the program up in the caller's PATH
    ::execvpe(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  // One deadline for the whole run: output that keeps coming does not extend it.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  bool outOpen = true, errOpen = true;
  while (outOpen || errOpen) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd fds[2] = {{outPipe[0], static_cast<short>(outOpen ? POLLIN : 0), 0},
                     {errPipe[0], static_cast<short>(errOpen ? POLLIN : 0), 0}};
    // A timeout or an interrupting signal leads back to the deadline check above.
    if (::poll(fds, 2, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    // A writer that closes with nothing left to read may raise POLLHUP alone; the read then
    // returns 0 and ends the stream.
    if (outOpen && (fds[0].revents & (POLLIN | POLLHUP)) != 0) {
      const ssize_t n = ::read(outPipe[0], buffer, sizeof buffer);
      if (n > 0) result.out.append(buffer, static_cast<size_t>(n));
      else outOpen = false;
    }
    if (errOpen && (fds[1].revents & (POLLIN | POLLHUP)) != 0) {
      const ssize_t n = ::read(errPipe[0], buffer, sizeof buffer);
      if (n > 0) result.err.append(buffer, static_cast<size_t>(n));
      else errOpen = false;
    }
  }
  ::close(outPipe[0]);
  ::close(errPipe[0]);
  int status = 0;
  // A stream still open here means the deadline passed: what was read so far is returned, with the
  // exit code left at -1.
  if (outOpen || errOpen) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return result;
  }
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

std::vector<std::string> InheritedVariable(const char* name) {
  const char* value = std::getenv(name);
  // Set but empty is not the same as unset: it gives "NAME=", not an empty list.
  if (value == nullptr) return {};
  return {std::string(name) + "=" + value};
}
