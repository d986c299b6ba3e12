/*
 * Runs a private Xvfb server and an openbox window manager as child processes and offers them to
 * the tests as one shared object. The first Shared() call runs Start(), which finds the programs,
 * starts the server, reads its display number from a pipe and then starts the manager on that
 * display. If Start() fails, the destructor ends whatever was already running, and the null result
 * is kept, so later calls do not try again.
 */
#include "XDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

std::string missingReason;

bool IsInstalled(const char* program) {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "/usr/bin:/bin";
  size_t start = 0;
  // With "/usr/bin:/bin" the first colon is at 8, so "/usr/bin" is tried and the search goes on at
  // 9 with "/bin", which ends it. Empty entries are skipped.
  while (start <= folders.size()) {
    const size_t colon = folders.find(':', start);
    const std::string folder = folders.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return false;
}

// Starts the program with its output thrown away; `keepFd` stays open in it. Returns the process id or -1.
int Spawn(const std::vector<std::string>& words, const std::string& display, int keepFd = -1) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives the test program, even one that crashed
  const int quiet = ::open("/dev/null", O_RDWR);
  if (quiet >= 0) {
    ::dup2(quiet, 0);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
  }
  // The child inherits the pipe's read end and whatever else the test has open; only the
  // descriptor the server writes its number to may stay.
  for (int fd = 3; fd < 1024; ++fd) {
    if (fd != keepFd) ::close(fd);
  }
  if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

void Stop(int pid) {
  // kill() with 0 or -1 would signal a whole group of processes, so a child that was never started
  // must stop here.
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  // Up to 100 waits of 20 ms give the child about two seconds to end by itself before SIGKILL. The
  // waitpid calls also reap it, so no zombie stays.
  for (int i = 0; i < 100; ++i) {
    if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

}  // namespace

const XDisplay* XDisplay::Shared() {
  static std::unique_ptr<XDisplay> display = [] {
    std::unique_ptr<XDisplay> made(new XDisplay);
    if (!made->Start()) made.reset();
    return made;
  }();
  return display.get();
}

const std::string& XDisplay::WhyMissing() { return missingReason; }

bool XDisplay::Start() {
  if (!IsInstalled("Xvfb") || !IsInstalled("openbox")) {
    missingReason = "Xvfb and openbox are needed (scripts/install-deps.sh installs them)";
    return false;
  }
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return false;
  serverPid_ = Spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1280x1024x24", "-nolisten",
                      "tcp", "-noreset"},
                     "", pipeFds[1]);
  ::close(pipeFds[1]);
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  // The 15 seconds count anew for each character. If the server dies, read() returns 0 and the
  // loop ends, but only because this process has closed its own write end above.
  pollfd waiting{pipeFds[0], POLLIN, 0};
  while (::poll(&waiting, 1, 15000) > 0) {
    char c = 0;
    if (::read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  ::close(pipeFds[0]);
  if (number.empty()) {
    missingReason = "Xvfb did not start";
    return false;
  }
  name_ = ":" + number;
  managerPid_ = Spawn({"openbox", "--sm-disable"}, name_);
  if (managerPid_ < 0) {
    missingReason = "openbox did not start";
    return false;
  }
  return true;
}

XDisplay::~XDisplay() {
  // The manager goes first, while the server it is connected to still runs.
  Stop(managerPid_);
  Stop(serverPid_);
}

void XDisplay::UseForQt() const {
  ::setenv("DISPLAY", name_.c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
}

bool XDisplay::XdoTool(const std::vector<std::string>& arguments) const {
  if (!IsInstalled("xdotool")) return false;
  std::vector<std::string> words{"xdotool"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  const int pid = Spawn(words, name_);
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
