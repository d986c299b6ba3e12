/*
 * Drives the hand-over of a file name from a second program start to the running one, over a local
 * stream socket in the user's runtime folder. The first tests keep a headless frame in this
 * process and fork a child that runs OwlMain, while the parent goes on serving events as the
 * running instance. The InstanceServerTest cases leave the frame out and reach a bare server by
 * raw bytes or from a thread; it must listen and get its handler before the loop runs. The message
 * parser is also checked alone, without a socket.
 */
#include "FrameFixture.h"

#include "base/Paths.h"
#include "platform/SingleInstance.h"
#include "frame/ProgramEntry.h"
#include "space/TKestRMWin.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Starts a second instance of the program in a real child process. Its window back end must never be needed:
// the factory makes none, so a child that did not hand over ends with 1.
pid_t StartSecondInstance(const std::vector<std::string>& arguments, uid_t runAs = 0) {
  const pid_t child = ::fork();
  // Only the child goes on below. It leaves through _exit, so the test runner and the fixture's
  // destructors, copied by the fork, do not run a second time in it.
  if (child != 0) return child;
  // A runAs of 0 keeps the present user. Exit code 3 marks a failed setup, apart from 0 for a
  // hand-over and 1 for a start without a back end.
  if (runAs != 0 && ::setuid(runAs) != 0) ::_exit(3);
  std::vector<const char*> words{"quelmar"};
  for (const std::string& a : arguments) words.push_back(a.c_str());
  const int code = OwlMain(static_cast<int>(words.size()), words.data(), [] { return nullptr; });
  ::_exit(code);
}

// Serves the frame's events until the child ends; returns its exit code (-1 on a time-out).
int WaitServing(HeadlessBackend& backend, pid_t child) {
  int status = 0;
  // The running instance lives on this very thread, so a blocking waitpid would stop the loop that
  // has to serve the child. WNOHANG returns 0 while the child still runs, and the loop goes on.
  bool ended = backend.RunUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000);
  if (!ended) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return -1;
  }
  // A child ended by a signal has no exit code and gives -1 too.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Leaves a socket file behind, as an instance that was killed does.
void LeaveStaleSocket() {
  const std::string path = UserRuntimeDirectory() + kInstanceSocketName;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address starts zeroed and its last byte is never copied over, so the path stays
  // terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  // Closing a bound socket does not remove its file. The name stays in the folder with no listener
  // behind it, and a connect to it is refused.
  ASSERT_TRUE(std::filesystem::exists(path));
}

}  // namespace

TEST_F(FrameTest, SecondStartHandsItsFileToTheRunningInstanceAndEnds) {
  TKestFrame& frame = StartFrame();
  backend_.NativeOf(frame)->Minimize();
  // Creating and showing the frame may already have raised it, so only the growth of the count
  // matters.
  const int raisedBefore = backend_.NativeOf(frame)->RaiseCount();

  const pid_t child = StartSecondInstance({"/tmp/moji", "likovi.v1/kocka.ql3"});
  EXPECT_EQ(WaitServing(backend_, child), 0);

  EXPECT_FALSE(frame.IsMinimized());
  EXPECT_GT(backend_.NativeOf(frame)->RaiseCount(), raisedBefore);
  // The folder name holds a dot as well; the window kind has to come from the ending ".ql3", and
  // the two words have to arrive as one path.
  auto spaces = WindowsOf<TKestRMWin>();
  ASSERT_EQ(spaces.size(), 1u);
  EXPECT_EQ(spaces[0]->startupFileName, "/tmp/moji likovi.v1/kocka.ql3");
}

TEST_F(FrameTest, SecondStartHandsOverARelativeNameAsSeenFromItsOwnFolder) {
  StartFrame();
  const std::string docs = folders_.Dir().File("docs");
  std::filesystem::create_directories(docs);
  // Three names of 100 characters and two slashes make 302, so the relative name alone is past 255
  // bytes. Only docs is created on disk, because the child must enter it; the deeper folders are
  // just named.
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
  // With this process still in its old folder, the absolute name expected below can only have been
  // built from the child's folder.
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
  // DocumentTitles passes over the frame's hidden window, so an empty list means that no document
  // was opened.
  EXPECT_TRUE(DocumentTitles().empty());
}

TEST_F(FrameTest, StaleSocketOfAKilledInstanceDoesNotStopTheNextStart) {
  // The stale file has to be there before the frame starts, as the frame must then listen at the
  // same path.
  LeaveStaleSocket();
  // Nobody answers on the stale socket: a start hands nothing over.
  EXPECT_FALSE(HandOverToRunningInstance("/tmp/a.ql3"));
  StartFrame();
  EXPECT_EQ(WaitServing(backend_, StartSecondInstance({"/tmp/a.ql3"})), 0);
  // One title only: the attempt made before the frame existed left nothing behind to be opened
  // later.
  EXPECT_EQ(DocumentTitles(), (std::vector<std::string>{"bezimena1.ql3"}));
}

TEST_F(FrameTest, AfterTheFrameIsGoneAStartRunsAsTheFirstInstance) {
  StartFrame();
  // Destroy alone must end the serving, for the frame object itself lives on until the fixture
  // goes.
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

namespace {

// A connected sender socket, or -1.
int ConnectToInstance() {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = UserRuntimeDirectory() + kInstanceSocketName;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  // A connect to a listening local socket succeeds once the connection is queued, before the
  // server accepts it. That lets a test connect and write on the thread that later runs the
  // server's loop.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The server on a headless event loop of its own.
class InstanceServerTest : public ::testing::Test {
 protected:
  InstanceServerTest() { SetCurrentBackend(&backend_); }
  ~InstanceServerTest() override {
    // The members are destroyed only after this body, when no back end is current any more, so the
    // server is closed while its back end is still set.
    server_.Close();
    SetCurrentBackend(nullptr);
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_{ScreenSize{1280, 1024}};
  InstanceServer server_;
};

}  // namespace

TEST_F(InstanceServerTest, DropsOversizedAndMalformedMessages) {
  InstanceServer& server = server_;
  ASSERT_TRUE(server.Listen());
  std::vector<std::string> received;
  server.ServeOnEventLoop([&](const std::string& name) { received.push_back(name); });
  // Shutting down the writing side gives the server an end of stream, which tells a message cut
  // short from one still on its way.
  auto send = [](const std::vector<uint8_t>& bytes) {
    const int fd = ConnectToInstance();
    if (fd < 0) return;
    (void)!::write(fd, bytes.data(), bytes.size());
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
  };
  // The length comes first in two bytes, low byte first: 0x00, 0x10 is 0x1000, or 4096.
  send({0x00, 0x10});                  // claims 4096 bytes and sends none
  send({0x05, 0x00, 'a', 'b'});        // claims 5 bytes, sends 2
  send({0x03, 0x00, 'a', 0, 'b'});     // an embedded zero byte
  send({0x05, 0x00, 'a', '.', 'q', 'l', '2'});
  // Waiting for the good name alone could end the loop with a bad sender still open; no sender may
  // be left before the names are compared.
  backend_.RunUntil([&] { return !received.empty() && server.WaitingSenders() == 0; }, 5000);
  EXPECT_EQ(received, (std::vector<std::string>{"a.ql2"}));
}

TEST_F(InstanceServerTest, ASlowSenderNeverHoldsUpTheEventLoop) {
  ASSERT_TRUE(server_.Listen());
  std::vector<std::string> received;
  server_.ServeOnEventLoop([&](const std::string& name) { received.push_back(name); });
  // A sender that drips its message: one byte now, the rest never.
  const int slow = ConnectToInstance();
  ASSERT_GE(slow, 0);
  // This is the low byte of the length only, so the message stays incomplete.
  ASSERT_EQ(::write(slow, "\x05", 1), 1);
  const auto start = std::chrono::steady_clock::now();
  backend_.RunUntil([&] { return server_.WaitingSenders() == 1; }, 2000);
  EXPECT_EQ(server_.WaitingSenders(), 1u);
  // Meanwhile a whole message is served at once.
  const int quick = ConnectToInstance();
  ASSERT_GE(quick, 0);
  const std::vector<uint8_t> message = MakeHandOverMessage("b.ql2");
  // The quick sender does not shut down its side: the length alone must show that the message is
  // whole.
  ASSERT_EQ(::write(quick, message.data(), message.size()), static_cast<ssize_t>(message.size()));
  backend_.RunUntil([&] { return !received.empty(); }, 2000);
  EXPECT_EQ(received, (std::vector<std::string>{"b.ql2"}));
  // Within the limit the slow sender cannot have been dropped yet, so the quick one was really
  // served beside it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(InstanceServer::kSenderTimeLimitMs));
  char answer = 0;
  EXPECT_EQ(::read(quick, &answer, 1), 1);
  EXPECT_EQ(answer, 1);
  ::close(quick);
  // Past its time limit the slow sender is dropped at the next event, though it is still connected.
  std::this_thread::sleep_for(std::chrono::milliseconds(InstanceServer::kSenderTimeLimitMs + 100));
  // The byte wakes the server and completes a length of 5, but no name follows. The message is
  // still incomplete, so the time limit is what ends it.
  ASSERT_EQ(::write(slow, "\x00", 1), 1);
  backend_.RunUntil([&] { return server_.WaitingSenders() == 0; }, 2000);
  EXPECT_EQ(server_.WaitingSenders(), 0u);
  EXPECT_EQ(::read(slow, &answer, 1), 0);  // closed without an answer
  ::close(slow);
  EXPECT_EQ(received.size(), 1u);
}

TEST(HandOverMessage, ParsesOnlyAWholeValidMessage) {
  struct Row {
    const char* name;
    std::vector<uint8_t> bytes;
    HandOverMessage state;
    std::string text;
  };
  const Row rows[] = {
      {"nothing yet", {}, HandOverMessage::Incomplete, ""},
      {"half a length", {0x03}, HandOverMessage::Incomplete, ""},
      {"part of the name", {0x03, 0x00, 'a'}, HandOverMessage::Incomplete, ""},
      {"whole", {0x03, 0x00, 'a', 'b', 'c'}, HandOverMessage::Complete, "abc"},
      {"empty name", {0x00, 0x00}, HandOverMessage::Complete, ""},
      {"a name of 255 bytes to come", {0xFF, 0x00}, HandOverMessage::Incomplete, ""},
      {"the longest name to come", {0xFF, 0xFF}, HandOverMessage::Incomplete, ""},
      {"bytes after the message", {0x01, 0x00, 'a', 'b'}, HandOverMessage::Invalid, ""},
      {"zero byte inside", {0x02, 0x00, 'a', 0}, HandOverMessage::Invalid, ""},
  };
  for (const Row& row : rows) {
    std::string name;
    EXPECT_EQ(ParseHandOverMessage(row.bytes, name), row.state) << row.name;
    // The name starts empty in each row and must stay so unless the message is complete.
    EXPECT_EQ(name, row.text) << row.name;
  }
  std::string name;
  // A length of 300 is 0x012C and needs both length bytes; read from the low byte alone it would
  // be 44.
  EXPECT_EQ(ParseHandOverMessage(MakeHandOverMessage(std::string(300, 'x')), name), HandOverMessage::Complete);
  EXPECT_EQ(name, std::string(300, 'x'));
  std::vector<uint8_t> longest = MakeHandOverMessage(std::string(kMaxHandOverLength, 'y'));
  EXPECT_EQ(ParseHandOverMessage(longest, name), HandOverMessage::Complete);
  longest.push_back('y');
  // One byte beyond the stated length makes the whole message invalid; it is not cut to fit.
  EXPECT_EQ(ParseHandOverMessage(longest, name), HandOverMessage::Invalid);
}

TEST_F(InstanceServerTest, TheSecondStartIsAnsweredBeforeTheNameIsHandled) {
  ASSERT_TRUE(server_.Listen());
  // The second start runs on a thread of its own; the handler stands for an error box that waits for the user.
  std::atomic<int> senderResult{-1};
  std::thread sender;
  bool answeredWhileHandling = false;
  server_.ServeOnEventLoop([&](const std::string& name) {
    EXPECT_EQ(name, "/nowhere/kocka.ql3");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The handler blocks the loop here, so an answer can only be seen if it was sent before the
    // call. The three seconds turn a late answer into a failed check instead of a hang.
    while (senderResult.load() < 0 && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The result is -1 while the sender still waits, 0 for a refused hand-over and 1 for an
    // accepted one.
    answeredWhileHandling = senderResult.load() == 1;
  });
  // The thread starts only after the server listens, or its connect could find nobody and report
  // 0.
  sender = std::thread([&] { senderResult = HandOverToRunningInstance("/nowhere/kocka.ql3") ? 1 : 0; });
  backend_.RunUntil([&] { return senderResult.load() >= 0; }, 10000);
  sender.join();
  EXPECT_TRUE(answeredWhileHandling) << "the second start waited for the first instance's box";
  EXPECT_EQ(senderResult.load(), 1);
}
