// Counted strings and fixed-width text fields: what the reader accepts, the writer writes back unchanged.
#include "base/BinaryIo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes the 16-bit length as given, without checking it against the body, so a row can claim a
// length the data doesn't have: stored 9 over a body of 3 bytes, or -3.
std::vector<uint8_t> CountedBytes(int16_t stored, const std::string& body) {
  BinWriter out;
  out.I16(stored);
  out.Bytes(body.data(), body.size());
  return out.Data();
}

TEST(CountedString, NeedsItsTerminatorInsideTheStoredLength) {
  struct Row {
    const char* name;
    // Counts the terminator too: "abc" is stored as 4.
    int16_t stored;
    std::string body;
    // The reader's buffer in bytes, terminator included: at 5, "abcd" and its zero just fit, while
    // a stored length of 6 is refused.
    size_t capacity;
    bool accepted;
    std::string text;
  };
  // Bodies with zeros pass their length to std::string, because a plain literal would end at the
  // first zero.
  const Row rows[] = {
      {"text with its terminator", 4, std::string("abc\0", 4), 101, true, "abc"},
      {"fills the buffer with its terminator", 5, std::string("abcd\0", 5), 5, true, "abcd"},
      {"fills the buffer without a terminator", 5, "abcde", 5, false, ""},
      {"one byte without a terminator", 1, "x", 101, false, ""},
      {"zero inside ends the text", 5, std::string("ab\0cd", 5), 5, true, "ab"},
      {"empty text", 1, std::string("\0", 1), 1, true, ""},
      {"longer than the buffer", 6, std::string("abcde\0", 6), 5, false, ""},
      {"zero length", 0, "", 5, false, ""},
      {"negative length", -3, "abc", 5, false, ""},
      {"length past the data", 9, std::string("ab\0", 3), 101, false, ""},
  };
  for (const Row& row : rows) {
    const std::vector<uint8_t> bytes = CountedBytes(row.stored, row.body);
    BinReader in(bytes);
    EXPECT_EQ(in.CountedString(row.capacity), row.text) << row.name;
    EXPECT_EQ(in.Ok(), row.accepted) << row.name;
    // A refused read gives empty text, so there is nothing to write back.
    if (!row.accepted) continue;
    // Written back with the same capacity, it reads again as the same text.
    BinWriter out;
    out.CountedString(row.text, row.capacity);
    BinReader again(out.Data());
    EXPECT_EQ(again.CountedString(row.capacity), row.text) << row.name;
    EXPECT_TRUE(again.Ok()) << row.name;
  }
}

TEST(CountedString, WriterCutsToTheReadersBuffer) {
  BinWriter out;
  // One letter too many: of the 101 bytes, 100 hold letters and the last is the terminator.
  out.CountedString(std::string(101, 'h'), 101);
  BinReader in(out.Data());
  EXPECT_EQ(in.CountedString(101), std::string(100, 'h'));
  EXPECT_TRUE(in.Ok());
  // Nothing is left over, so the stored length covers exactly the bytes the writer put out.
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(FixedText, ReadsAndWritesTheSameWidth) {
  struct Row {
    const char* name;
    std::string field;  // exactly 8 bytes
    std::string text;
  };
  // The last byte is kept for a terminator, so eight letters read as seven. That row therefore
  // can't come back byte for byte, and the loop compares texts instead.
  const Row rows[] = {
      {"short text", std::string("abc\0\0\0\0\0", 8), "abc"},
      {"fills all but the last byte", std::string("abcdefg\0", 8), "abcdefg"},
      {"fills every byte", "abcdefgh", "abcdefg"},
      {"empty", std::string(8, '\0'), ""},
  };
  for (const Row& row : rows) {
    BinReader in(reinterpret_cast<const uint8_t*>(row.field.data()), row.field.size());
    const std::string text = in.FixedText(8);
    EXPECT_EQ(text, row.text) << row.name;
    EXPECT_TRUE(in.Ok()) << row.name;
    BinWriter out;
    out.FixedText(text, 8);
    ASSERT_EQ(out.Size(), 8u) << row.name;
    BinReader again(out.Data());
    EXPECT_EQ(again.FixedText(8), text) << row.name;
  }
}

}  // namespace
