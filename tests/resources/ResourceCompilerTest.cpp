// The resource compiler itself: what it accepts and the messages with which it stops the build.
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct CompilerRun {
  int exitCode;
  std::string messages;
  std::string output;
};

CompilerRun Compile(const TempDir& dir, const std::string& source) {
  const std::string input = dir.File("test.rsrc");
  const std::string output = dir.File("out.cpp");
  std::remove(output.c_str());
  std::ofstream(input, std::ios::binary) << source;
  const std::string command = std::string("'") + RESCOMP_PATH + "' '" + output + "' '" + input + "' 2>&1";
  CompilerRun run{-1, {}, {}};
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.messages += buffer;
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::ifstream in(output, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  run.output = text.str();
  return run;
}

}  // namespace

TEST(ResourceCompiler, CompilesEveryKindOfBlock) {
  TempDir dir;
  const CompilerRun run = Compile(dir, R"(# a comment
strings
  7 "čćž \"navodnici\"\n"
end
menu M
  popup "Prozor"
    item "Prvi" 10 checked
    separator
    popup "Dalje"
      item "Drugi" 11 grayed
    end
  end
end
accelerators M
  Ctrl+Shift+F5 10
end
dialog D "Naslov"
  static -1 "oznaka"
  edit 211 "1.0" width=12
  check 271 "da" checked
  combobox 295 items="1|2 i 3"
  row
    button 1 "u redu"
    button 2 "odustani"
  end
end
)");
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  EXPECT_NE(run.output.find(R"({7, "\xe8\xe6\x9e \"navodnici\"\x0a"})"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(R"({1, MenuItemKind::Command, 10, "Prvi", true, false})"), std::string::npos);
  EXPECT_NE(run.output.find(R"({2, MenuItemKind::Command, 11, "Drugi", false, true})"), std::string::npos);
  EXPECT_NE(run.output.find("{116, 3, 10}"), std::string::npos);  // F5 with Shift and Ctrl
  EXPECT_NE(run.output.find(R"("items=1|2 i 3")"), std::string::npos);
  EXPECT_NE(run.output.find(R"({ControlKind::Button, 2, "odustani", 4, ""})"), std::string::npos);
}

TEST(ResourceCompiler, StopsWithFileAndLineOnEveryFault) {
  struct Row {
    const char* name;
    const char* source;
    const char* message;
  };
  const Row rows[] = {
      {"duplicate string", "strings\n 1 \"a\"\n 1 \"b\"\nend\n", ":3: string 1 defined twice"},
      {"character outside code page 1250", "strings\n 1 \"π\"\nend\n", ":2: text has characters outside"},
      {"unterminated text", "strings\n 1 \"abc\nend\n", ":2: unterminated text"},
      {"unknown escape", "strings\n 1 \"a\\q\"\nend\n", ":2: unknown escape"},
      {"block without end", "menu M\n popup \"P\"\n  item \"a\" 1\n end\n", "menu without end"},
      {"unknown menu flag", "menu M\n item \"a\" 1 bold\nend\n", ":2: unknown menu item flag"},
      {"unknown key", "accelerators A\n Hyper+Q 1\nend\n", ":2: unknown modifier"},
      {"unknown control", "dialog D \"\"\n slider 5\nend\n", ":2: unknown control"},
      {"control id twice", "dialog D \"\"\n edit 211\n edit 211\nend\n", ":3: control id 211 used twice"},
      {"id that is no number", "strings\n x1 \"a\"\nend\n", ":2: number expected"},
      {"unknown block", "icons X\nend\n", ":1: unknown block"},
      {"string name twice", "strings\n 1 STR_A \"a\"\n 2 STR_A \"b\"\nend\n", ":3: string name STR_A defined twice"},
      {"string name without STR_", "strings\n 1 UNTITLED \"a\"\nend\n", ":2: string name 'UNTITLED' is not STR_"},
      {"string name in small letters", "strings\n 1 STR_a \"a\"\nend\n", ":2: string name 'STR_a' is not STR_"},
      {"quoted string name", "strings\n 1 \"STR_A\" \"a\"\nend\n", ":2: expected: <id> [STR_NAME]"},
      {"names that differ only in punctuation", "menu a-b\nend\nmenu a_b\nend\n", ":3: name a_b differs from a-b"},
      {"dialog names alike", "dialog D.1 \"\"\nend\ndialog D_1 \"\"\nend\n", ":3: name D_1 differs"},
      {"function key past any int", "accelerators A\n F8888888883 1\nend\n", ":2: unknown key"},
      {"function key 25", "accelerators A\n F25 1\nend\n", ":2: unknown key"},
      {"id past the int range", "strings\n 4294967297 \"a\"\nend\n", ":2: number out of range"},
      {"negative id past the int range", "menu M\n item \"a\" -2147483649\nend\n", ":2: number out of range"},
  };
  TempDir dir;
  for (const Row& row : rows) {
    const CompilerRun run = Compile(dir, row.source);
    EXPECT_EQ(run.exitCode, 1) << row.name;
    EXPECT_NE(run.messages.find(row.message), std::string::npos) << row.name << ": " << run.messages;
    EXPECT_TRUE(run.output.empty()) << row.name;  // nothing half-written is left for the build
  }
}

TEST(ResourceCompiler, WritesANamedConstantForEveryNamedStringOnly) {
  TempDir dir;
  const CompilerRun run = Compile(dir, "strings\n  29 STR_UNTITLED \"bezimena\"\n  30 \"bez imena\"\n"
                                       "  7 STR_SEVEN \"sedam\"\nend\n");
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  EXPECT_NE(run.output.find(R"({30, "bez imena"})"), std::string::npos);  // an unnamed string is compiled too
  std::ifstream in(dir.File("StringIds.h"), std::ios::binary);
  std::stringstream ids;
  ids << in.rdbuf();
  EXPECT_NE(ids.str().find("inline constexpr int STR_UNTITLED = 29;"), std::string::npos) << ids.str();
  EXPECT_NE(ids.str().find("inline constexpr int STR_SEVEN = 7;"), std::string::npos);
  EXPECT_EQ(ids.str().find("= 30;"), std::string::npos);
}

TEST(ResourceCompiler, PopupsNestOnlySoDeep) {
  TempDir dir;
  auto nested = [](int depth) {
    std::string source = "menu M\n";
    for (int i = 0; i < depth; ++i) source += "popup \"p\"\n";
    source += "item \"a\" 1\n";
    for (int i = 0; i <= depth; ++i) source += "end\n";
    return source;
  };
  EXPECT_EQ(Compile(dir, nested(16)).exitCode, 0);
  const CompilerRun deep = Compile(dir, nested(17));
  EXPECT_EQ(deep.exitCode, 1);
  EXPECT_NE(deep.messages.find(":18: popups nest deeper than 16"), std::string::npos) << deep.messages;
  // Far deeper than any stack would hold by recursion: refused at the same line.
  const CompilerRun deeper = Compile(dir, nested(200000));
  EXPECT_EQ(deeper.exitCode, 1);
  EXPECT_NE(deeper.messages.find(":18: popups nest deeper"), std::string::npos);
}
