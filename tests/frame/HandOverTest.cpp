#include "FrameFixture.h"

#include "platform/Paths.h"
#include "platform/SingleInstance.h"
#include "shell/frame/ProgramEntry.h"
#include "space/TKestRMWin.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {

// Starts a second instance of the program in a real child process. Its window back end must never be needed:
// the factory makes none, so a child that did not hand over ends with 1.
pid_t StartSecondInstance(const std::vector<std::string>& arguments, uid_t runAs = 0) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  if (runAs != 0 && ::setuid(runAs) != 0) ::_exit(3);
  std::vector<const char*> words{"quelmar"};
  for (const std::string& a : arguments) words.push_back(a.c_str());
  const int code = OwlMain(static_cast<int>(words.size()), words.data(), [] { return nullptr; });
  ::_exit(code);
}

// Serves the frame's events until the child ends; returns its exit code (-1 on a time-out).
int WaitServing(HeadlessBackend& backend, pid_t child) {
  int status = 0;
  bool ended = backend.RunUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000);
  if (!ended) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Leaves a socket file behind, as an instance that was killed does.
void LeaveStaleSocket() {
  const std::string path = UserRuntimeDirectory() + kInstanceSocketName;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  ASSERT_TRUE(std::filesystem::exists(path));
}

}  // namespace

TEST_F(FrameTest, SecondStartHandsItsFileToTheRunningInstanceAndEnds) {
  TKestFrame& frame = StartFrame();
  backend_.NativeOf(frame)->Minimize();
  const int raisedBefore = backend_.NativeOf(frame)->RaiseCount();

  const pid_t child = StartSecondInstance({"/tmp/moji", "likovi.v1/kocka.ql3"});
  EXPECT_EQ(WaitServing(backend_, child), 0);

  EXPECT_FALSE(frame.IsMinimized());
  EXPECT_GT(backend_.NativeOf(frame)->RaiseCount(), raisedBefore);
  auto spaces = WindowsOf<TKestRMWin>();
  ASSERT_EQ(spaces.size(), 1u);
  EXPECT_EQ(spaces[0]->startupFileName, "/tmp/moji likovi.v1/kocka.ql3");
}

TEST_F(FrameTest, SecondStartHandsOverARelativeNameAsSeenFromItsOwnFolder) {
  StartFrame();
  const std::string docs = folders_.Dir().File("docs");
  std::filesystem::create_directories(docs);
  const std::string deep = std::string(100, 'd') + "/" + std::string(100, 'e') + "/" + std::string(100, 'f');
  const std::string longFolder = docs + "/" + deep;
  const std::string before = std::filesystem::current_path().string();
  // The child changes its folder; the running instance (this process) stays where it is.
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(docs.c_str()) != 0) ::_exit(3);
    const std::string relative = deep + "/treci.ql3";
    const char* words[] = {"quelmar", relative.c_str()};
    ::_exit(OwlMain(2, words, [] { return nullptr; }));
  }
  EXPECT_EQ(WaitServing(backend_, child), 0);
  EXPECT_EQ(std::filesystem::current_path().string(), before);
  auto spaces = WindowsOf<TKestRMWin>();
  ASSERT_EQ(spaces.size(), 1u);
  EXPECT_EQ(spaces[0]->startupFileName, longFolder + "/treci.ql3");  // whole, absolute, past 255 bytes
}

TEST_F(FrameTest, SecondStartWithAOneCharacterNameOnlyRestoresTheFrame) {
  TKestFrame& frame = StartFrame();
  backend_.NativeOf(frame)->Minimize();
  EXPECT_EQ(WaitServing(backend_, StartSecondInstance({"x"})), 0);
  EXPECT_FALSE(frame.IsMinimized());
  EXPECT_TRUE(DocumentTitles().empty());
}

TEST_F(FrameTest, SecondStartWithoutFileOpensNothing) {
  StartFrame();
  EXPECT_EQ(WaitServing(backend_, StartSecondInstance({})), 0);
  EXPECT_TRUE(DocumentTitles().empty());
}

TEST_F(FrameTest, StaleSocketOfAKilledInstanceDoesNotStopTheNextStart) {
  LeaveStaleSocket();
  // Nobody answers on the stale socket: a start hands nothing over.
  EXPECT_FALSE(HandOverToRunningInstance("/tmp/a.ql3"));
  StartFrame();
  EXPECT_EQ(WaitServing(backend_, StartSecondInstance({"/tmp/a.ql3"})), 0);
  EXPECT_EQ(DocumentTitles(), (std::vector<std::string>{"bezimena1.ql3"}));
}

TEST_F(FrameTest, AfterTheFrameIsGoneAStartRunsAsTheFirstInstance) {
  StartFrame();
  frame_->Destroy();
  EXPECT_FALSE(HandOverToRunningInstance("/tmp/a.ql2"));
  const pid_t child = StartSecondInstance({"/tmp/a.ql2"});
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 1);  // it tried to make its own window back end
}

TEST_F(FrameTest, AnotherUserCannotHandAFileOver) {
  if (::getuid() != 0) GTEST_SKIP() << "needs root to run a process as another user";
  StartFrame();
  const pid_t child = StartSecondInstance({"/tmp/fremd.ql2"}, 65534);
  const int code = WaitServing(backend_, child);
  EXPECT_NE(code, 0);
  EXPECT_TRUE(DocumentTitles().empty());
}

TEST(InstanceServer, DropsOversizedAndMalformedMessages) {
  IsolatedProgramFolders folders;
  InstanceServer server;
  ASSERT_TRUE(server.Listen());
  std::vector<std::string> received;
  auto send = [](const std::vector<uint8_t>& bytes) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = UserRuntimeDirectory() + kInstanceSocketName;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
    (void)!::write(fd, bytes.data(), bytes.size());
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
  };
  send({0x00, 0x10});                  // claims 4096 bytes: longer than a file name may be
  send({0x05, 0x00, 'a', 'b'});        // claims 5 bytes, sends 2
  send({0x03, 0x00, 'a', 0, 'b'});     // an embedded zero byte
  send({0x05, 0x00, 'a', '.', 'q', 'l', '2'});
  server.ServePending([&](const std::string& name) { received.push_back(name); });
  EXPECT_EQ(received, (std::vector<std::string>{"a.ql2"}));
}
