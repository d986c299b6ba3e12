/*
 * Parses newline-separated options and looks them up by whole name, as bare flags, texts or
 * numbers with a fallback.
 */
#include "platform/ControlOptions.h"

#include <gtest/gtest.h>

TEST(ControlOptions, ReadsFlagsAndValuesLineByLine) {
  const ControlOptions options("width=30\npassword\nitems=1|2 i 3\nwidthx=9");
  EXPECT_TRUE(options.Has("password"));
  EXPECT_FALSE(options.Has("pass"));
  // A name with a value doesn't count as a flag.
  EXPECT_FALSE(options.Has("width"));
  EXPECT_EQ(options.Number("width", -1), 30);
  EXPECT_EQ(options.Value("items"), std::optional<std::string>("1|2 i 3"));
  EXPECT_EQ(options.Number("widthx", -1), 9);
  EXPECT_EQ(options.Number("items", -1), -1);  // not a number
  EXPECT_EQ(options.Number("height", 5), 5);
  // Null is accepted and holds no options.
  EXPECT_FALSE(ControlOptions(nullptr).Has("password"));
  EXPECT_EQ(ControlOptions("").Value("width"), std::nullopt);
}
