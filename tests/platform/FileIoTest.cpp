// Reading files from outside: only regular files, never waiting on a FIFO, and a file's kind and size checked
// before its body is read.
#include "base/FileIo.h"

#include "tests/support/Fifo.h"
#include "tests/support/TempDir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(FileIo, AFifoIsRefusedWithoutWaitingForAWriter) {
  TempDir dir;
  const std::string fifo = dir.File("cijev.ql2");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  bool read = true;
  EXPECT_TRUE(ReturnsWithoutWaitingOnFifo(fifo, [&] {
    std::vector<uint8_t> data;
    read = ReadWholeFile(fifo, data);
  }));
  EXPECT_FALSE(read);
  std::vector<uint8_t> data;
  EXPECT_FALSE(ReadWholeFile(dir.Path(), data));  // a folder
}

TEST(FileIo, KindAndSizeAreCheckedBeforeTheBody) {
  TempDir dir;
  const std::string path = dir.File("veliki.ql2");
  // A sparse file of 1 GiB that starts with the expected bytes: refused by its size, unread.
  {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "KIND", 4), 4);
    ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
    ::close(fd);
  }
  FileAdmission admission;
  admission.prefix = {'K', 'I', 'N', 'D'};
  admission.minSize = 6;
  admission.maxSize = 1 << 20;
  std::vector<uint8_t> data{1, 2, 3};
  EXPECT_FALSE(ReadAdmittedFile(path, admission, data));
  EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 3}));  // untouched

  struct Row {
    const char* name;
    std::string bytes;
    bool accepted;
  };
  const Row rows[] = {
      {"right kind", "KIND--", true},
      {"other kind", "KINE--", false},
      {"shorter than the least size", "KIND-", false},
      {"shorter than the kind", "KI", false},
      {"empty", "", false},
  };
  for (const Row& row : rows) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, row.bytes.data(), row.bytes.size()), static_cast<ssize_t>(row.bytes.size()));
    ::close(fd);
    EXPECT_EQ(ReadAdmittedFile(path, admission, data), row.accepted) << row.name;
    if (row.accepted) {
      EXPECT_EQ(std::string(data.begin(), data.end()), row.bytes) << row.name;
    }
  }
}

// The start of a file: a longer file is cut at the limit, not refused; what is not a regular file is refused.
TEST(FileIo, TheStartOfAFileIsReadUpToTheLimit) {
  TempDir dir;
  struct Row {
    const char* name;
    std::string bytes;
    size_t limit;
    std::string read;
  };
  const Row rows[] = {
      {"shorter than the limit", "abc", 10, "abc"},
      {"exactly the limit", "abcdef", 6, "abcdef"},
      {"longer than the limit", "abcdefgh", 5, "abcde"},
      {"empty file", "", 4, ""},
      {"limit of nothing", "abc", 0, ""},
  };
  const std::string path = dir.File("pocetak.txt");
  for (const Row& row : rows) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, row.bytes.data(), row.bytes.size()), static_cast<ssize_t>(row.bytes.size()));
    ::close(fd);
    std::vector<uint8_t> data{9};
    ASSERT_TRUE(ReadFileStart(path, row.limit, data)) << row.name;
    EXPECT_EQ(std::string(data.begin(), data.end()), row.read) << row.name;
  }
  const std::string fifo = dir.File("cijev.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& refused : {fifo, dir.Path(), dir.File("nema.txt")}) {
    std::vector<uint8_t> data{9};
    bool read = true;
    EXPECT_TRUE(ReturnsWithoutWaitingOnFifo(fifo, [&] { read = ReadFileStart(refused, 100, data); })) << refused;
    EXPECT_FALSE(read) << refused;
    EXPECT_EQ(data, std::vector<uint8_t>{9}) << refused;  // untouched
  }
}

}  // namespace
