#include "base/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

// Paths keep their bytes on the way to the file system and are shown in code page 1250.
TEST(TextEncoding, PathsAreShownInCodePage1250AndOpenedAsTheyAre) {
  const std::string path = "/home/ana/crte\xC5\xBE 3.QL2";  // "crtež" in UTF-8
  EXPECT_EQ(PathToCp1250(path), "/home/ana/crte\x9E 3.QL2");
  EXPECT_EQ(Cp1250ToPath(PathToCp1250(path)), path);
  EXPECT_EQ(PathToCp1250("/tmp/\xCF\x80.QL2"), "/tmp/?.QL2");  // a name with pi shows a question mark
}

TEST(TextEncoding, EveryCodePage1250ByteSurvivesTheRoundTrip) {
  for (int byte = 1; byte < 256; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    if (Cp1250ToCodePoint(static_cast<unsigned char>(byte)) == 0xFFFD) continue;  // the five undefined bytes
    bool lossless = false;
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(text), &lossless), text) << byte;
    EXPECT_TRUE(lossless) << byte;
  }
}

}  // namespace
