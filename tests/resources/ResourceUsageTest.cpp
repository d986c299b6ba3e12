// Every resource that the code names must exist, and the compiled tables must hold what the files say. Strings are
// named (STR_..., generated from the string table) and ResourceString takes a StringId, which no number converts
// to, so a missing or numbered string already stops the build; what remains to check here is that no code makes a
// string id from a number outside the few places that read ids from tables, and that the ids the code computes all
// exist.
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "base/StatusCodes.h"
#include "base/TextEncoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <set>
#include <type_traits>
#include <sstream>
#include <string>

namespace {

struct Use {
  std::string file;
  std::string kind;
  std::string name;
};

// Finds `prefix` followed by a literal: a quoted name for the wrappers, a decimal number for strings.
void Collect(const std::string& file, const std::string& code, const std::string& kind, const std::string& prefix,
             bool number, std::vector<Use>& uses) {
  for (size_t at = code.find(prefix); at != std::string::npos; at = code.find(prefix, at + 1)) {
    if (at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_')) continue;
    size_t p = at + prefix.size();
    std::string literal;
    if (number) {
      while (p < code.size() && code[p] == ' ') ++p;
      while (p < code.size() && std::isdigit(static_cast<unsigned char>(code[p]))) literal += code[p++];
      while (p < code.size() && code[p] == ' ') ++p;
      if (literal.empty() || p >= code.size() || code[p] != ')') continue;  // not a literal id
    } else {
      const size_t close = code.find('"', p);
      if (close == std::string::npos || close + 1 >= code.size() || code[close + 1] != '}') continue;
      literal = code.substr(p, close - p);
    }
    uses.push_back({file, kind, literal});
  }
}

std::vector<Use> ResourceUsesInCode() {
  const std::filesystem::path root = QUELMAR_SOURCE_DIR;
  std::vector<Use> uses;
  for (const char* folder : {"kernel", "platform", "shell", "docwin", "draw", "figure", "commands", "plane", "space",
                             "sphere", "special", "app"}) {
    if (!std::filesystem::exists(root / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string code = text.str();
      const std::string file = entry.path().string();
      for (const char* kind : {"MenuName", "DialogName", "AcceleratorName", "TextName"}) {
        Collect(file, code, kind, std::string(kind) + "{\"", false, uses);
      }
    }
  }
  return uses;
}

bool Exists(const Use& use) {
  if (use.kind == "MenuName") return FindMenuResource(MenuName{use.name.c_str()}) != nullptr;
  if (use.kind == "DialogName") return FindDialogResource(DialogName{use.name.c_str()}) != nullptr;
  if (use.kind == "AcceleratorName") return FindAcceleratorResource(AcceleratorName{use.name.c_str()}) != nullptr;
  return FindTextResource(TextName{use.name.c_str()}) != nullptr;
}

// The files that turn a number into a string id: the type itself, the status messages (400 + code) and the history
// templates (whose words name their strings by number).
const char* const kNumberedIdHomes[] = {"base/StringId.h", "base/StatusCodes.h", "figure/HistoryTemplate.cpp"};

struct Finding {
  std::string file;
  int line;
  std::string text;
};

// Whether a line of code makes a string id from a number (outside the homes above) or keeps a string id constant of
// its own.
bool MakesAStringId(const std::string& line, bool home) {
  const std::string code = line.substr(0, line.find("//"));
  const bool fromNumber = code.find("StringId::FromTable(") != std::string::npos && !home;
  bool ownConstant = code.find("StringId k") != std::string::npos || code.find("StringRun k") != std::string::npos;
  for (const char* type : {"int STR_", "short STR_", "StringId STR_", "StringRun STR_", "auto STR_"}) {
    ownConstant = ownConstant || code.find(type) != std::string::npos;
  }
  return fromNumber || ownConstant;
}

// A string id made from a number, or a string id constant of a file's own, in the code folders.
std::vector<Finding> StringIdsMadeOutsideTheTable() {
  const std::filesystem::path root = QUELMAR_SOURCE_DIR;
  std::vector<Finding> found;
  for (const char* folder : {"base", "kernel", "resources", "platform", "shell", "docwin", "draw", "figure", "figwin",
                             "commands", "plane", "space", "sphere", "special", "app"}) {
    if (!std::filesystem::exists(root / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
      bool home = false;
      for (const char* h : kNumberedIdHomes) home = home || relative == h;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        if (MakesAStringId(line, home)) found.push_back({relative, number, line});
      }
    }
  }
  return found;
}

}  // namespace

TEST(ResourceUse, EveryResourceTheCodeNamesExists) {
  const std::vector<Use> uses = ResourceUsesInCode();
  ASSERT_FALSE(uses.empty());
  for (const Use& use : uses) {
    EXPECT_TRUE(Exists(use)) << use.kind << " " << use.name << " used in " << use.file;
  }
}

// A number is no string id: neither ResourceString nor anything else that takes a StringId accepts one.
TEST(ResourceUse, NumbersAreNoStringIds) {
  static_assert(!std::is_convertible_v<int, StringId>);
  static_assert(!std::is_constructible_v<StringId, int>);
  static_assert(!std::is_invocable_v<decltype(&ResourceString), int>);
  static_assert(!std::is_invocable_v<decltype(&ResourceStringOrEmpty), int>);
  static_assert(std::is_invocable_v<decltype(&ResourceString), StringId>);
  const std::vector<Finding> found = StringIdsMadeOutsideTheTable();
  std::ostringstream where;
  for (const Finding& f : found) where << "\n  " << f.file << ":" << f.line << ": " << f.text;
  EXPECT_TRUE(found.empty()) << "name these strings in their string table (STR_...) and use the generated name:"
                             << where.str();
}

TEST(ResourceUse, TheLineTestFindsTheFormsItGuardsAgainst) {
  struct Row {
    const char* text;
    bool home;
    bool found;
  };
  const Row rows[] = {
      {"  text = ResourceString(StringId::FromTable(64));", false, true},
      {"  AppendString(out_, StringId::FromTable(a));", true, false},
      {"constexpr StringId kInputCaption = STR_INPUT_CAPTION;", false, true},
      {"static constexpr StringRun kColours{STR_COLOUR_NAMES};", false, true},
      {"constexpr int STR_UNDEFINED = 85;", false, true},
      {"constexpr StringId STR_LENGTH = StringId::FromTable(163);", true, true},
      {"  TInpDlg dialog(this, StringResource(STR_INPUT_CAPTION), StringResource(prompt), &text, 22);", false, false},
      {"bool AskShortValue(int16_t& variable, StringId prompt);", false, false},
      {"// a string id is never made with FromTable(5) here", false, false},
      {"LibrarySolid SolidFromTable(const PolyhedronTable& table, Real edge);", false, false},
  };
  for (const Row& row : rows) EXPECT_EQ(MakesAStringId(row.text, row.home), row.found) << row.text;
}

// Runs hand out their strings by index and nothing past their ends.
TEST(ResourceUse, RunsReachTheirStringsByIndex) {
  struct Row {
    const char* name;
    StringRun run;
    int count;
    const char* first;
    const char* last;
  };
  const Row rows[] = {
      {"colour names", STR_COLOUR_NAMES, 25, "crno", "burgundac"},
      {"line styles", STR_LINE_STYLE_NAMES, 5, "ispunjeno", "crtica-povlaka-crtica"},
      {"Platonic solids", STR_PLATONIC_NAMES, 5, "pravilan tetraedar", nullptr},
      {"Johnson solids", STR_JOHNSON_NAMES, 92, "kvadratska piramida", nullptr},
      {"tips", STR_TIPS, 54, nullptr, nullptr},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.run.Count(), row.count) << row.name;
    for (int i = 0; i < row.run.Count(); ++i) EXPECT_NE(ResourceString(row.run.At(i)), nullptr) << row.name << " " << i;
    if (row.first != nullptr) {
      EXPECT_EQ(Cp1250ToUtf8(ResourceString(row.run.At(0))), row.first) << row.name;
    }
    if (row.last != nullptr) {
      EXPECT_EQ(Cp1250ToUtf8(ResourceString(row.run.At(row.count - 1))), row.last) << row.name;
    }
    EXPECT_EQ(ResourceString(row.run.At(-1)), nullptr) << row.name;
    EXPECT_EQ(ResourceString(row.run.At(row.count)), nullptr) << row.name;
  }
  EXPECT_EQ(ResourceString(StringId()), nullptr);
}

// The codes' messages are found by computation (400 + code): every code in the one list of status codes has one.
TEST(ResourceUse, EveryStatusCodeHasItsMessage) {
  const std::filesystem::path header = std::filesystem::path(QUELMAR_SOURCE_DIR) / "base" / "StatusCodes.h";
  std::ifstream in(header);
  std::string line;
  int codes = 0;
  while (std::getline(in, line)) {
    const size_t equals = line.find(" = ");
    if (line.rfind("inline constexpr short ERR_", 0) != 0 || equals == std::string::npos) continue;
    const std::string value = line.substr(equals + 3, line.find(';') - equals - 3);
    if (value.empty() || !std::isdigit(static_cast<unsigned char>(value[0]))) continue;  // a second name
    const int code = std::stoi(value);
    ++codes;
    if (code != ERR_OK) {
      EXPECT_NE(ResourceString(StatusMessageId(code)), nullptr) << line;
    }
  }
  EXPECT_GT(codes, 60);
}

TEST(ResourceUse, RangesTheCodeWalksExist) {
  EXPECT_EQ(STR_ABOUT_LINES.At(0), STR_ABOUT_FIRST_LINE);
  EXPECT_EQ(STR_ABOUT_LINES.At(STR_ABOUT_LINES.Count() - 1), STR_ABOUT_LAST_LINE);
  EXPECT_EQ(STR_ABOUT_NOTE_LINES.At(0), STR_ABOUT_NOTES);
}

TEST(ResourceTables, StringsAreSortedAndInCodePage1250) {
  const ResourceTables& all = AllResources();
  for (int i = 1; i < all.stringCount; ++i) EXPECT_LT(all.strings[i - 1].id, all.strings[i].id);
  EXPECT_STREQ(ResourceString(STR_UNTITLED), "bezimena");
  EXPECT_EQ(ResourceString(StringId::FromTable(-12345)), nullptr);
}

TEST(ResourceTables, FrameMenuKeepsItsOrderNestingAndIds) {
  const MenuResource* menu = FindMenuResource(MenuName{"KESTMENU"});
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> flat;
  for (int i = 0; i < menu->count; ++i) {
    const MenuItemResource& item = menu->items[i];
    std::string line = std::string(item.depth * 2, ' ');
    if (item.kind == MenuItemKind::Separator) line += "-";
    else line += Cp1250ToUtf8(item.text) + (item.kind == MenuItemKind::Command ? " " + std::to_string(item.id) : "");
    flat.push_back(line);
  }
  const std::vector<std::string> expected = {
      "Prozor", "  2-dim [F2] 402", "  3-dim [F3] 403", "  -", "  Hiperbolna 410", "  Sferna 412", "  -",
      "  Voronoi 404", "  Pogodi 405", "  Opločenja", "    Klasična 406", "    Zmajevi i koplja 407",
      "    Rombovi 408", "    Hiperbolna 411", "    Sferna 413", "  DoZeVu demo 409", "  -",
      "  Otvori posljednju 48", "  Upotrijebi predloženo 49", "  -", "  Iziđi 24310",
      "Pomoć", "  Pomoć ... 354", "  Natuknice ... 80", "  O programu ... 355"};
  EXPECT_EQ(flat, expected);
  const AcceleratorResource* keys = FindAcceleratorResource(AcceleratorName{"KESTMENU"});
  ASSERT_NE(keys, nullptr);
  ASSERT_EQ(keys->count, 2);
  EXPECT_EQ(keys->entries[0].key, 0x71);
  EXPECT_EQ(keys->entries[0].command, 402);
}

TEST(TextEncoding, CroatianLettersRoundTripAndTheRestIsMarked) {
  const std::string croatian = "čćđšž ČĆĐŠŽ – „navodnici“";
  bool lossless = false;
  const std::string bytes = Utf8ToCp1250(croatian, &lossless);
  EXPECT_TRUE(lossless);
  EXPECT_EQ(bytes.size(), 25u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xE8);  // č
  EXPECT_EQ(static_cast<unsigned char>(bytes[12]), 0x96);  // en dash, the workbench's minus byte 150
  EXPECT_EQ(Cp1250ToUtf8(bytes), croatian);
  EXPECT_EQ(Utf8ToCp1250("π", &lossless), "?");
  EXPECT_FALSE(lossless);
  EXPECT_EQ(Utf8ToCp1250("a\xC3"), "a?");  // a cut sequence
}

TEST(TextEncoding, MalformedFormsAreMarkedNotDecoded) {
  struct Row {
    const char* name;
    const char* utf8;
    const char* cp1250;
  };
  const Row rows[] = {
      {"overlong control character", "a\xC0\x87z", "a?z"},
      {"overlong slash in three bytes", "\xE0\x80\xAF", "?"},
      {"overlong letter in four bytes", "\xF0\x80\x81\x81", "?"},
      {"high surrogate", "\xED\xA0\x80", "?"},
      {"low surrogate", "\xED\xBF\xBF", "?"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "?"},
      {"lead byte F8", "\xF8\x88\x80\x80\x80", "?????"},
      {"stray continuation byte", "\x80", "?"},
  };
  for (const Row& row : rows) {
    bool lossless = true;
    EXPECT_EQ(Utf8ToCp1250(row.utf8, &lossless), row.cp1250) << row.name;
    EXPECT_FALSE(lossless) << row.name;
  }
  // The smallest value of each length still decodes (U+0080 has no place in code page 1250).
  bool lossless = false;
  EXPECT_EQ(Utf8ToCp1250("\xC2\xA0\xE2\x82\xAC", &lossless), "\xA0\x80");  // no-break space, euro sign
  EXPECT_TRUE(lossless);
}
