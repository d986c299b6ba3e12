/*
 * Checks how the words of a program start become one file name: JoinCommandLine puts the words
 * after the program name together, and AbsoluteFileName sets a folder before a relative result.
 * Both are run on plain values, so no frame or file is needed.
 */
#include "frame/ProgramEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Size and data stand for argc and argv, so the first word must be the program name, which the
// result leaves out.
std::string Join(std::vector<const char*> words) {
  return JoinCommandLine(static_cast<int>(words.size()), words.data());
}

}  // namespace

TEST(JoinCommandLine, JoinsTheWordsAfterTheProgramNameWithSingleBlanks) {
  struct Row {
    const char* name;
    std::vector<const char*> words;
    std::string expected;
  };
  const Row rows[] = {
      {"no words", {"quelmar"}, ""},
      {"one file", {"quelmar", "/home/ana/lik.ql2"}, "/home/ana/lik.ql2"},
      {"path with one blank split by the shell", {"quelmar", "/home/ana/moji", "likovi/a.ql2"},
       "/home/ana/moji likovi/a.ql2"},
      {"two blanks in a row arrive as one", {"quelmar", "a", "b.ql2"}, "a b.ql2"},
      {"empty word keeps its blank", {"quelmar", "a", "", "b"}, "a  b"},
  };
  for (const Row& row : rows) EXPECT_EQ(Join(row.words), row.expected) << row.name;
}

TEST(JoinCommandLine, KeepsLongNamesWhole) {
  // Far beyond any 255- or 256-byte buffer: the extension at the end must survive.
  const std::string folder(300, 'x');
  // The temporary path string lives until the whole statement ends, so its c_str() stays valid
  // during the call.
  const std::string joined = Join({"quelmar", ("/tmp/" + folder + "/moj").c_str(), "lik.ql2"});
  EXPECT_EQ(joined, "/tmp/" + folder + "/moj lik.ql2");
}

TEST(AbsoluteFileName, RelativeNamesGetTheCurrentFolder) {
  struct Row {
    const char* name;
    std::string given;
    std::string expected;
  };
  const Row rows[] = {
      {"a bare file name", "treci.ql2", "/home/ana/docs/treci.ql2"},
      {"a relative folder", "likovi/treci.ql2", "/home/ana/docs/likovi/treci.ql2"},
      {"dot segments stay for the file system", "../treci.ql2", "/home/ana/docs/../treci.ql2"},
      {"an absolute name", "/tmp/treci.ql2", "/tmp/treci.ql2"},
      {"nothing named", "", ""},
  };
  for (const Row& row : rows) {
    // The folder ends in a slash and is simply set before the name; an empty name stays empty.
    EXPECT_EQ(AbsoluteFileName(row.given, "/home/ana/docs/"), row.expected) << row.name;
  }
}
