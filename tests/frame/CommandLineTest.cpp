#include "shell/frame/ProgramEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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

TEST(JoinCommandLine, CutsTheNameToItsBuffer) {
  const std::string longWord(300, 'x');
  const std::string joined = Join({"quelmar", longWord.c_str()});
  EXPECT_EQ(joined.size(), kMaxFileNameLength);
}
