// The resource compiler itself: what it accepts and the messages with which it stops the build.
#include "base/ControlId.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>

namespace {

// Runs the resource compiler as a separate program on small sources and checks what it writes and
// what it refuses. A test passes its source to Compile, which puts it in a temporary folder,
// starts the compiler through the shell and hands back exit code, messages and generated C++
// together. Accepting tests look for exact pieces of the generated tables and of the id headers
// beside them; refusing tests go through rows of faulty sources and look for the message with its
// line. The last test needs no compiler: it checks the control id types that the generated header
// uses.
struct CompilerRun {
  // -1 when the compiler could not be started or did not exit by itself, for instance when a
  // signal ended it. A refusal is 1, so the tests can tell a refusal from a crash.
  int exitCode;
  // Standard output and standard error together, in the order in which they came through the pipe.
  std::string messages;
  std::string output;
};

// Only out.cpp is cleared and read back here. The id headers land in the same folder and a test
// reads them itself, so a test that does so should compile once in a fresh TempDir, or it may see
// the header of an earlier run.
CompilerRun Compile(const TempDir& dir, const std::string& source) {
  const std::string input = dir.File("test.rsrc");
  const std::string output = dir.File("out.cpp");
  // Tests that loop over rows use one folder for all of them. Without this, the output of an
  // earlier successful run would pass for the output of a run that was refused.
  std::remove(output.c_str());
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the compiler opens the file. Binary mode keeps the line ends as the test wrote them.
  std::ofstream(input, std::ios::binary) << source;
  // The quotes keep a path with spaces in one piece for the shell. popen reads only standard
  // output, so 2>&1 is what brings error messages into the run.
  const std::string command = std::string("'") + RESCOMP_PATH + "' '" + output + "' '" + input + "' 2>&1";
  CompilerRun run{-1, {}, {}};
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.messages += buffer;
    const int status = ::pclose(pipe);
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED is asked first.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  run.output = ReadFileText(output);
  return run;
}

}  // namespace

TEST(ResourceCompiler, CompilesEveryKindOfBlock) {
  TempDir dir;
  // The commands block stands after the menu and accelerators that use its names, so this also
  // checks that a name may be used before it is defined.
  const CompilerRun run = Compile(dir, R"(# a comment
strings
  7 "čćž \"navodnici\"\n"
end
menu M
  popup "Prozor"
    item "Prvi" CM_FIRST checked
    separator
    popup "Dalje"
      item "Drugi" CM_SECOND grayed
    end
  end
end
accelerators M
  Ctrl+Shift+F5 CM_FIRST
end
commands
  CM_FIRST 10
  CM_SECOND 11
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
  // The expected text is a raw literal: it spells the escapes as they stand in the generated C++.
  // The letters čćž come out as their code page 1250 bytes E8, E6 and 9E, and the line feed as
  // \x0a.
  EXPECT_NE(run.output.find(R"({7, "\xe8\xe6\x9e \"navodnici\"\x0a"})"), std::string::npos) << run.output;
  // The first number is the nesting depth: "Prvi" lies in one popup and has 1, "Drugi" below lies
  // in two and has 2. The last two values are the checked and grayed flags, and 10 is the number
  // the commands block gives CM_FIRST.
  EXPECT_NE(run.output.find(R"({1, MenuItemKind::Command, 10, "Prvi", true, false})"), std::string::npos);
  EXPECT_NE(run.output.find(R"({2, MenuItemKind::Command, 11, "Drugi", false, true})"), std::string::npos);
  EXPECT_NE(run.output.find("{116, 3, 10}"), std::string::npos);  // F5 with Shift and Ctrl
  EXPECT_NE(run.output.find(R"("items=1|2 i 3")"), std::string::npos);
  // The fourth value is the row of the dialog, counted from 0. The static, edit, check and
  // combobox take rows 0 to 3, and both buttons share row 4 because they stand between row and
  // end.
  EXPECT_NE(run.output.find(R"({ControlKind::Button, 2, "odustani", 4, ""})"), std::string::npos);
}

TEST(ResourceCompiler, StopsWithFileAndLineOnEveryFault) {
  struct Row {
    const char* name;
    const char* source;
    // A fragment, sought anywhere in the messages. It mostly starts at the colon before the line
    // number, which leaves out the path of the temporary folder.
    const char* message;
  };
  const Row rows[] = {
      {"duplicate string", "strings\n 1 \"a\"\n 1 \"b\"\nend\n", ":3: string 1 defined twice"},
      {"character outside code page 1250", "strings\n 1 \"π\"\nend\n", ":2: text has characters outside"},
      {"unterminated text", "strings\n 1 \"abc\nend\n", ":2: unterminated text"},
      {"unknown escape", "strings\n 1 \"a\\q\"\nend\n", ":2: unknown escape"},
      {"block without end", "menu M\n popup \"P\"\n  item \"a\" CM_A\n end\n", "menu without end"},
      {"unknown menu flag", "menu M\n item \"a\" CM_A bold\nend\n", ":2: unknown menu item flag"},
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
      {"run with a gap", "strings\n 30 \"a\"\n 32 \"c\"\n run STR_R 30 32\nend\n", ":4: run STR_R lacks string 31"},
      {"run backwards", "strings\n 30 \"a\"\n run STR_R 31 30\nend\n", ":3: run STR_R ends before it begins"},
      {"run named like a string", "strings\n 30 STR_R \"a\"\n run STR_R 30 30\nend\n", ":3: string name STR_R defined twice"},
      {"run without its last id", "strings\n 30 \"a\"\n run STR_R 30\nend\n", ":3: expected: run STR_NAME"},
  };
  TempDir dir;
  for (const Row& row : rows) {
    const CompilerRun run = Compile(dir, row.source);
    // Exactly 1, not merely nonzero: a compiler that crashed on the faulty source would give
    // another value and fail the row.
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
  const std::string ids = ReadFileText(dir.File("StringIds.h"));
  EXPECT_NE(ids.find("inline constexpr StringId STR_UNTITLED = StringId::FromTable(29);"), std::string::npos)
      << ids;
  EXPECT_NE(ids.find("inline constexpr StringId STR_SEVEN = StringId::FromTable(7);"), std::string::npos);
  // String 30 has no name, so its number must not appear in a FromTable call of the header.
  EXPECT_EQ(ids.find("(30)"), std::string::npos);
}

TEST(ResourceCompiler, WritesARunOfConsecutiveStrings) {
  TempDir dir;
  // None of the three strings has a name of its own; a run needs only that every id from its first
  // to its last is in the table.
  const CompilerRun run =
      Compile(dir, "strings\n  30 \"crna\"\n  31 \"plava\"\n  32 \"zelena\"\n  run STR_COLOURS 30 32\nend\n");
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  const std::string ids = ReadFileText(dir.File("StringIds.h"));
  // Both ids belong to the run: 30 to 32 is three strings, not two.
  EXPECT_NE(ids.find("inline constexpr StringRun STR_COLOURS{StringId::FromTable(30), StringId::FromTable(32)};"),
            std::string::npos)
      << ids;
}

TEST(ResourceCompiler, PopupsNestOnlySoDeep) {
  TempDir dir;
  // Builds a menu with `depth` popups inside one another and one item in the innermost. The menu
  // needs an end too, so the second loop writes depth + 1 of them. CM_A is defined so that depth
  // is the only thing that can be refused.
  auto nested = [](int depth) {
    std::string source = "menu M\n";
    for (int i = 0; i < depth; ++i) source += "popup \"p\"\n";
    source += "item \"a\" CM_A\n";
    for (int i = 0; i <= depth; ++i) source += "end\n";
    return source + "commands\n CM_A 1\nend\n";
  };
  // 16 is the deepest nesting accepted, and 17 the first refused; the two calls hold the limit
  // from both sides.
  EXPECT_EQ(Compile(dir, nested(16)).exitCode, 0);
  const CompilerRun deep = Compile(dir, nested(17));
  EXPECT_EQ(deep.exitCode, 1);
  EXPECT_NE(deep.messages.find(":18: popups nest deeper than 16"), std::string::npos) << deep.messages;
  // Far deeper than any stack would hold by recursion: refused at the same line.
  const CompilerRun deeper = Compile(dir, nested(200000));
  EXPECT_EQ(deeper.exitCode, 1);
  EXPECT_NE(deeper.messages.find(":18: popups nest deeper"), std::string::npos);
}

// Commands are named once, in a commands block; menus, accelerators and dialog buttons use the names, and a menu
// label shows its key through {key}.
TEST(ResourceCompiler, ResolvesCommandNamesAndShortcutTexts) {
  TempDir dir;
  // CM_UNDO has two keys, Ctrl+Z and later Alt+F4, to show which of them {key} takes. "Spremi kao"
  // has a key but no {key} in its label.
  const CompilerRun run = Compile(dir, R"(menu M
  item "Poništi  [{key}]" CM_UNDO
  item "Umanji [{key}]" CM_ZOOM_OUT
  item "Spremi kao" CM_SAVE_AS
  item "Boja 2 ..." CM_SLOT2
end
accelerators M
  Ctrl+Z CM_UNDO
  PageDown CM_ZOOM_OUT
  Ctrl+Shift+S CM_SAVE_AS
  Alt+F4 CM_UNDO
end
dialog D ""
  button CM_SLOT0 "nula"
  button 7 "sedam"
end
commands
  CM_UNDO 98
  CM_ZOOM_OUT 106
  CM_SAVE_AS 58
  CM_SLOT0..CM_SLOT14 200
end
)");
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  // The label gets the first key listed for the command, not Alt+F4. The letter š becomes the byte
  // 9A of code page 1250.
  EXPECT_NE(run.output.find(R"({0, MenuItemKind::Command, 98, "Poni\x9ati  [Ctrl+Z]", false, false})"), std::string::npos)
      << run.output;
  // The label shows the short form PgDn, though the accelerators block spells the key PageDown.
  EXPECT_NE(run.output.find(R"({0, MenuItemKind::Command, 106, "Umanji [PgDn]", false, false})"), std::string::npos);
  EXPECT_NE(run.output.find(R"({0, MenuItemKind::Command, 58, "Spremi kao", false, false})"), std::string::npos);
  // A run numbers its names upwards from the given id: CM_SLOT0 is 200, so CM_SLOT2 is 202.
  EXPECT_NE(run.output.find(R"({0, MenuItemKind::Command, 202, "Boja 2 ...", false, false})"), std::string::npos);
  EXPECT_NE(run.output.find("{90, 2, 98}"), std::string::npos);  // Ctrl+Z
  EXPECT_NE(run.output.find("{34, 0, 106}"), std::string::npos);  // PageDown
  EXPECT_NE(run.output.find("{83, 3, 58}"), std::string::npos);   // Ctrl+Shift+S
  EXPECT_NE(run.output.find(R"({ControlKind::Button, 200, "nula", 0, ""})"), std::string::npos);
  // A dialog button may still be given by plain number; in menus and accelerators that is refused.
  EXPECT_NE(run.output.find(R"({ControlKind::Button, 7, "sedam", 1, ""})"), std::string::npos);

  const std::string ids = ReadFileText(dir.File("CommandIds.h"));
  const std::string header = ids;
  for (const char* line : {"inline constexpr int CM_SAVE_AS = 58;\n", "inline constexpr int CM_UNDO = 98;\n",
                           "inline constexpr int CM_SLOT0 = 200;\n", "inline constexpr int CM_SLOT14 = 214;\n"}) {
    EXPECT_NE(header.find(line), std::string::npos) << line << header;
  }
  // CM_SLOT0..CM_SLOT14 is fifteen names, 200 to 214, with the last one included.
  EXPECT_EQ(header.find("CM_SLOT15"), std::string::npos);
  EXPECT_LT(header.find("CM_SAVE_AS"), header.find("CM_UNDO"));  // ordered by id
}

TEST(ResourceCompiler, RefusesCommandsThatAreNotNamedOnce) {
  struct Row {
    const char* name;
    const char* source;
    const char* message;
  };
  // Two rows rest on arithmetic. CM_S0..CM_S4 from 1 gives CM_S2 the id 3, which CM_A already has.
  // CM_A0..CM_A9 from 2147483640 still fits at CM_A7, which is 2147483647, and passes the int
  // range at CM_A8. In the last row the clash shows only once CM_A is known to be 9, yet the
  // message names the line of the second button.
  const Row rows[] = {
      {"number in a menu", "menu M\n item \"a\" 57\nend\n", ":2: command 57 is written as a number"},
      {"number in accelerators", "accelerators M\n Ctrl+S 57\nend\n", ":2: command 57 is written as a number"},
      {"unknown name", "menu M\n item \"a\" CM_NOWHERE\nend\n", ":2: unknown command CM_NOWHERE"},
      {"unknown name in a dialog", "dialog D \"\"\n button CM_NOWHERE \"x\"\nend\n", ":2: unknown command"},
      {"name defined twice", "commands\n CM_A 1\n CM_A 2\nend\n", ":3: command CM_A defined twice"},
      {"id named twice", "commands\n CM_A 1\n CM_B 1\nend\n", ":3: command id 1 of CM_B is already CM_A"},
      {"run overlapping a name", "commands\n CM_A 3\n CM_S0..CM_S4 1\nend\n", ":3: command id 3 of CM_S2 is already"},
      {"name without CM_", "commands\n SAVE 1\nend\n", ":2: command name 'SAVE' is not CM_"},
      {"run of two stems", "commands\n CM_A0..CM_B4 1\nend\n", ":2: a run is CM_NAME<first>..CM_NAME<last>"},
      {"run backwards", "commands\n CM_A4..CM_A0 1\nend\n", ":2: a run is"},
      {"run end without number", "commands\n CM_A0..CM_A 1\nend\n", ":2: 'CM_A' does not end in a number"},
      {"run past the int range", "commands\n CM_A0..CM_A9 2147483640\nend\n", ":2: number out of range"},
      {"{key} without a key", "menu M\n item \"a [{key}]\" CM_A\nend\ncommands\n CM_A 1\nend\n",
       ":2: {key}: accelerators M give CM_A no key"},
      {"shortcut typed by hand",
       "menu M\n item \"a [Ctrl+A]\" CM_A\nend\naccelerators M\n Ctrl+A CM_A\nend\ncommands\n CM_A 1\nend\n",
       ":2: the shortcut of CM_A is typed into its label: write {key}"},
      {"one button twice by name and number",
       "dialog D \"\"\n button CM_A \"x\"\n button 9 \"y\"\nend\ncommands\n CM_A 9\nend\n", ":3: control id 9 used twice"},
  };
  TempDir dir;
  for (const Row& row : rows) {
    const CompilerRun run = Compile(dir, row.source);
    EXPECT_EQ(run.exitCode, 1) << row.name;
    EXPECT_NE(run.messages.find(row.message), std::string::npos) << row.name << ": " << run.messages;
    EXPECT_TRUE(run.output.empty()) << row.name;
  }
}

// Controls are named in their dialog; ControlIds.h holds one ControlId per name and one ControlRun per run, in a
// namespace per dialog, per group of dialogs ("names GROUP") and per controls block.
TEST(ResourceCompiler, WritesANamedIdForEveryNamedControl) {
  TempDir dir;
  // LINEATT and CIRCATT share the group ATTRIBUTES, and both call 211 THICKNESS, which is allowed
  // because the id is the same. GRID names no group and gets a namespace of its own name. The run
  // in GENERIC covers ids that no dialog here has, as a controls block does not ask for the
  // controls themselves.
  const CompilerRun run = Compile(dir, R"(dialog LINEATT "linije" names ATTRIBUTES
  static 231 "debljina"
  edit THICKNESS 211 width=5
  listbox LINES 212
  button UNDO CM_UNDO "poništi"
  defbutton 1 "u redu"
end
dialog CIRCATT "kružnice" names ATTRIBUTES
  edit THICKNESS 211
  listbox CIRCLES 293
end
dialog GRID ""
  row
    check AXES 271 "osi" checked
    radio Q1 282
    radio 283
    radio 284
  end
  run QUADRANTS 282 284
end
controls GENERIC
  run EDITS 211 217
  DO 91
end
commands
  CM_UNDO 98
end
)");
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  // The name changes nothing in the tables.
  EXPECT_NE(run.output.find(R"({ControlKind::Edit, 211, "", 1, "width=5"})"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(R"({ControlKind::CheckBox, 271, "osi", 0, "checked"})"), std::string::npos);
  const std::string ids = ReadFileText(dir.File("ControlIds.h"));
  // UNDO gets 98 from the commands block, so a button's own name and its command name lead to the
  // same id. QUADRANTS includes 283 and 284, which have no names.
  for (const char* line :
       {"#include \"base/ControlId.h\"\n", "namespace ATTRIBUTES {\n", "inline constexpr ControlId THICKNESS{211};\n",
        "inline constexpr ControlId LINES{212};\n", "inline constexpr ControlId CIRCLES{293};\n",
        "inline constexpr ControlId UNDO{98};\n", "namespace GRID {\n", "inline constexpr ControlId AXES{271};\n",
        "inline constexpr ControlId Q1{282};\n",
        "inline constexpr ControlRun QUADRANTS{ControlId{282}, ControlId{284}};\n", "namespace GENERIC {\n",
        "inline constexpr ControlRun EDITS{ControlId{211}, ControlId{217}};\n", "inline constexpr ControlId DO{91};\n"}) {
    EXPECT_NE(ids.find(line), std::string::npos) << line << ids;
  }
  // The second search starts one character past the first hit, so finding nothing means the name
  // occurs exactly once.
  EXPECT_EQ(ids.find("THICKNESS", ids.find("THICKNESS") + 1), std::string::npos);  // once for both dialogs
  // The group's namespace stands in place of the dialog's own.
  EXPECT_EQ(ids.find("namespace LINEATT"), std::string::npos);
  EXPECT_EQ(ids.find("{231}"), std::string::npos);  // an unnamed control has no name
}

TEST(ResourceCompiler, RefusesControlNamesThatAreNotOneIdEach) {
  struct Row {
    const char* name;
    const char* source;
    const char* message;
  };
  const Row rows[] = {
      {"one name twice in a dialog", "dialog D \"\"\n edit A 211\n edit A 212\nend\n",
       ":3: control name A used twice in dialog D"},
      {"a group giving one name two ids",
       "dialog D \"\" names G\n edit A 211\nend\ndialog E \"\" names G\n edit A 212\nend\n",
       ":5: control name G::A is 211 at"},
      {"a name after the id", "dialog D \"\"\n edit 211 WIDTH\nend\n", ":2: 'WIDTH' stands after the id"},
      {"a name for OK", "dialog D \"\"\n defbutton OK 1 \"u redu\"\nend\n", ":2: button 1 is kOkButton"},
      {"a name for cancel", "dialog D \"\"\n button CANCEL 2 \"odustani\"\nend\n", ":2: button 2 is kOkButton"},
      {"control 0", "dialog D \"\"\n edit 0\nend\n", ":2: control id 0 stands for no control"},
      {"a named control in a dialog without a group name", "dialog D-1 \"\"\n edit A 211\nend\n",
       ":2: dialog D-1 names controls: give it a group"},
      {"a group in small letters", "dialog D \"\" names g\nend\n", ":1: group name 'g' is not capitals"},
      {"a head with more after the group", "dialog D \"\" names G H\nend\n", ":1: expected: dialog NAME"},
      {"a run with a gap", "dialog D \"\"\n radio 251\n radio 253\n run R 251 253\nend\n",
       ":4: run R lacks control 252"},
      {"a run backwards", "dialog D \"\"\n radio 251\n run R 251 250\nend\n", ":3: run R ends before it begins"},
      {"a run named like a control", "dialog D \"\"\n radio R 251\n run R 251 251\nend\n",
       ":3: control name R used twice"},
      {"a run at no control", "controls G\n run R 0 3\nend\n", ":2: run R starts at no control id"},
      {"a controls block with a control", "controls G\n edit A 211\nend\n", ":2: expected: NAME <id> or run"},
      {"a controls block naming no id", "controls G\n A 0\nend\n", ":2: control A has no control id"},
      {"a controls block naming twice", "controls G\n A 3\n run A 4 5\nend\n", ":3: control name A used twice"},
      {"a controls block twice", "controls G\nend\ncontrols G\nend\n", ":3: controls G defined twice"},
      {"a block's run another length in a dialog",
       "controls G\n run R 211 213\nend\ndialog D \"\" names G\n edit 211\n edit 212\n run R 211 212\nend\n",
       ":7: run G::R is 211 to 213"},
  };
  TempDir dir;
  for (const Row& row : rows) {
    const CompilerRun run = Compile(dir, row.source);
    EXPECT_EQ(run.exitCode, 1) << row.name;
    EXPECT_NE(run.messages.find(row.message), std::string::npos) << row.name << ": " << run.messages;
    EXPECT_TRUE(run.output.empty()) << row.name;
  }
}

// Apart from the run itself, everything here is a static_assert, so a broken rule stops the build
// of the tests instead of failing when they run.
TEST(ControlId, RunsHandOutTheirControlsByIndexAndNothingPastTheirEnds) {
  constexpr ControlRun run{ControlId{282}, ControlId{285}};
  // The last control counts: 285 - 282 + 1 = 4.
  static_assert(run.Count() == 4);
  static_assert(run.At(0) == ControlId{282} && run.At(3) == ControlId{285});
  // An index on either side of the run gives kNoControl rather than the id of some neighbouring
  // control.
  static_assert(run.At(-1) == kNoControl && run.At(4) == kNoControl);
  // IndexOf is the reverse of At: 284 - 282 = 2, and an id just outside either end gives -1.
  static_assert(run.IndexOf(ControlId{284}) == 2 && run.IndexOf(ControlId{286}) == -1);
  static_assert(run.IndexOf(ControlId{281}) == -1);
  // A plain number does not turn into a ControlId by itself; the caller has to write
  // ControlId{...}.
  static_assert(!std::is_convertible_v<int, ControlId>);
}
