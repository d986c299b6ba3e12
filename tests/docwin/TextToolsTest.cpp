// The pure pieces of the text windows: search, plain text files and pagination.
#include "docwin/TextFile.h"
#include "docwin/TextPagination.h"
#include "docwin/TextSearch.h"
#include "base/TextUtilities.h"
#include "tests/support/Bytes.h"
#include "tests/support/Fifo.h"
#include "tests/support/TempDir.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Tests the text helpers as plain functions, without a window or a back end. The search test walks
// a table of the cases below, and the file tests write real files into a TempDir and read them
// back through ReadTextFile. The zero byte is the rule the file and page tests share: a text ends
// there, whatever bytes follow. The pagination tests split strings into pages of lines, and the
// last test derives the number of lines on a page from a printer's measures.
struct SearchCase {
  const char* name;
  std::string text;
  std::string pattern;
  // The caret. Unless fromStart is set, the search begins one character after it, so a search
  // repeated from a hit moves on: from 6 the next "dva" is at 14.
  size_t selectionStart;
  bool fromStart;
  bool found;
  // Looked at only when a hit is expected; the zeros in the rows without a hit mean nothing.
  size_t position;
};

TEST(FindTextFrom, FindsHitsWrapsAndWholeTexts) {
  const SearchCase cases[] = {
      {"hit after the caret", "jedan dva tri dva", "dva", 0, false, true, 6},
      {"next hit after a hit", "jedan dva tri dva", "dva", 6, false, true, 14},
      {"no later hit", "jedan dva tri dva", "dva", 14, false, false, 0},
      {"from the start finds position 0", "dva tri", "dva", 0, true, true, 0},
      {"caret at 0 skips position 0", "dva tri dva", "dva", 0, false, true, 8},
      {"match that ends the text", "abc xyz", "xyz", 0, false, true, 4},
      {"match that fills the whole text", "Trokut", "trokut", 0, true, true, 0},
      {"upper case text, lower case pattern", "KRUG I TOCKA", "tocka", 0, false, true, 7},
      {"pattern longer than the text", "ab", "abc", 0, true, false, 0},
      {"empty pattern", "abc", "", 0, true, false, 0},
      {"not in the text", "abc", "x", 0, true, false, 0},
  };
  for (const SearchCase& c : cases) {
    size_t position = 0;
    const bool found = FindTextFrom(c.text, c.pattern, c.selectionStart, c.fromStart, position);
    EXPECT_EQ(found, c.found) << c.name;
    // A wrong result is already reported above, so the position is compared only when both sides
    // have a hit.
    if (found && c.found) {
      EXPECT_EQ(position, c.position) << c.name;
    }
  }
}

TEST(FindTextFrom, IgnoresTheCaseOfCodePage1250Letters) {
  // "ŠĐČĆŽ" and "šđčćž" in code page 1250.
  const std::string upper = "\x8A\xD0\xC8\xC6\x8E";
  // The same letters in the same order, one byte each, so the hit after "x " must be at 2.
  const std::string lower = "\x9A\xF0\xE8\xE6\x9E";
  size_t position = 0;
  EXPECT_TRUE(FindTextFrom("x " + upper, lower, 0, false, position));
  EXPECT_EQ(position, 2u);
  // 0xD7 stands among the capital letters of the code page; adding the usual 0x20 to it would give
  // 0xF7, the division sign.
  EXPECT_EQ(LowerCase1250('\xD7'), '\xD7');  // the multiplication sign has no lower case
}

TEST(TextFile, ReadsAtMost64000CharactersUpToTheZeroByte) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
    size_t length;
  } cases[] = {
      {"short text with its zero", std::string("red\r\nred") + '\0', 8},
      {"bytes after the zero are not text", std::string("ab\0cd", 5), 2},
      {"70000 bytes", std::string(70000, 'x'), 64000},
      {"empty file", "", 0},
  };
  for (const Case& c : cases) {
    const std::string path = dir.File("t.txt");
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before it is read. Binary mode keeps each carriage return and zero as given.
    std::ofstream(path, std::ios::binary).write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
    // Filled beforehand, so that a read which appended, or left the text alone for an empty file,
    // would give a wrong length.
    std::string text = "staro";
    ASSERT_EQ(ReadTextFile(path, text), 0) << c.name;
    EXPECT_EQ(text.size(), c.length) << c.name;
  }
  std::string kept = "ostaje";
  EXPECT_EQ(ReadTextFile(dir.File("nema.txt"), kept), 11);
  EXPECT_EQ(kept, "ostaje");
}

// A FIFO or a folder is no text file: refused at once, the text left as it was.
TEST(TextFile, AFifoOrAFolderIsRefusedWithoutWaiting) {
  TempDir dir;
  // Opening a FIFO for reading normally waits for a writer, and none comes here, so a plain open
  // would hang the test.
  const std::string fifo = dir.File("cijev.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, dir.Path()}) {
    std::string text = "ostaje";
    // Starts as the success value, so a call that never sets it fails the check below.
    int16_t status = 0;
    EXPECT_TRUE(ReturnsWithoutWaitingOnFifo(fifo, [&] { status = ReadTextFile(path, text); })) << path;
    EXPECT_EQ(status, 11) << path;
    EXPECT_EQ(text, "ostaje") << path;
  }
}

TEST(TextFile, AWrittenFileEndsWithOneZeroByteAndReadsBack) {
  TempDir dir;
  const std::string path = dir.File("spremljeno.txt");
  const std::string text = "prvi red\r\ndrugi red";
  ASSERT_TRUE(WriteTextFile(path, text));
  // The zero byte is in the file only: reading drops it again, and the text comes back with its
  // old length.
  EXPECT_EQ(ReadFileText(path), text + '\0');
  std::string back;
  ASSERT_EQ(ReadTextFile(path, back), 0);
  EXPECT_EQ(back, text);
  // The folder "nema" does not exist, and writing fails instead of creating it.
  EXPECT_FALSE(WriteTextFile(dir.File("nema/mape.txt"), text));
}

TEST(MinusSigns, Code150GivesTheEnDashOfCodePage1250) {
  std::string text = "a-b = -3";
  ReplaceMinusSigns(text, static_cast<char>(150));
  // The literal is split because a hex escape takes in every hex digit after it: "\x96b" would be
  // read as one number.
  EXPECT_EQ(text, "a\x96" "b = \x96" "3");
}

TEST(Pagination, LinesEndAtCarriageReturnsLineFeedsAndFormFeeds) {
  // With 60 lines to a page only the form feed can start the second one. CR LF counts as one line
  // end, and the form feed ends "drugi" without adding an empty line.
  const auto pages = PaginateText("prvi\r\ndrugi\fnova strana\r\nkraj", 60);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], (std::vector<std::string>{"prvi", "drugi"}));
  EXPECT_EQ(pages[1], (std::vector<std::string>{"nova strana", "kraj"}));
}

TEST(Pagination, APageEndsAfterItsLinesAndTheTextAtItsZeroByte) {
  const std::string text = std::string("1\r\n2\r\n3\r\n4\r\n5") + '\0' + "nije tekst";
  const auto pages = PaginateText(text, 2);
  // Five lines at two a page give 2, 2 and 1.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[2], std::vector<std::string>{"5"});
  EXPECT_TRUE(PaginateText("", 10).empty());
  // At the zero byte nothing remains to print, so no further page is begun for what follows it.
  EXPECT_FALSE(TextRemains(text, text.find('\0')));
}

TEST(Pagination, ALongLineContinuesOnTheNextPrintedLine) {
  const std::string line(600, 'w');
  const auto pages = PaginateText(line + "\r\nkraj", 100);
  ASSERT_EQ(pages.size(), 1u);
  // Two full lines, the rest of the long line and "kraj". Four lines come out only while the
  // capacity is at least 200 and below 300.
  ASSERT_EQ(pages[0].size(), 4u);
  EXPECT_EQ(pages[0][0].size(), kPrintedLineCapacity);
  EXPECT_EQ(pages[0][2].size(), 600 - 2 * kPrintedLineCapacity);
  EXPECT_EQ(pages[0][3], "kraj");
  // A line of exactly the capacity followed by its end gives no empty line.
  const auto exact = PaginateText(std::string(kPrintedLineCapacity, 'e') + "\r\nx", 100);
  EXPECT_EQ(exact[0].size(), 2u);
}

// A printer of 600 ppi whose printable area starts `offset` pixels in, on a page `widthMm` wide.
DeviceCaps Printer(int offset, int widthMm) {
  DeviceCaps caps;
  caps.technology = DeviceTechnology::Printer;
  caps.logPixelsX = 600;
  caps.logPixelsY = 600;
  caps.physicalOffsetX = offset;
  caps.physicalOffsetY = offset;
  // The only paper size given; the tests tell portrait (210) from landscape (297) by it.
  caps.horzSizeMm = widthMm;
  return caps;
}

TEST(Pagination, PageLayoutFromThePrinterAndTheMargins) {
  // A portrait A4 page at 600 ppi with an offset of 100 pixels; one inch margins; lines of 100 pixels.
  const DeviceCaps portrait = Printer(100, 210);
  TextPageLayout layout = LayoutTextPage(portrait, 1.0L, 1.0L, 100);
  // One inch is 600 pixels, less the 100 by which the printable area already starts inside the
  // page.
  EXPECT_EQ(layout.x, 500);
  EXPECT_EQ(layout.y, 500);
  EXPECT_EQ(layout.linesPerPage, 54);  // 600 x (10 - 1) / 100
  const DeviceCaps landscape = Printer(0, 297);
  EXPECT_EQ(LayoutTextPage(landscape, 1.0L, 1.0L, 100).linesPerPage, 39);  // 600 x 6.5 / 100
  // A line height of 0 counts as 1 pixel: 600 x 6.5 / 1.
  EXPECT_EQ(LayoutTextPage(landscape, 1.0L, 1.0L, 0).linesPerPage, 3900);  // no division by zero
  // The margin of 9 inches exceeds the 7.5 that the landscape count starts from, yet a page keeps
  // at least one line.
  EXPECT_GE(LayoutTextPage(landscape, 1.0L, 9.0L, 100).linesPerPage, 1);
}

}  // namespace
