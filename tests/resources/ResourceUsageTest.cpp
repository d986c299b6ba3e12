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

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cctype>
#include <set>
#include <type_traits>
#include <sstream>
#include <string>
#include <vector>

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

// Calls `visit(relative path, whole text)` for every source file of the code folders.
template <typename Visit>
void ForEachCodeFile(Visit visit) {
  const std::filesystem::path root = QUELMAR_SOURCE_DIR;
  for (const char* folder : {"base", "kernel", "resources", "platform", "shell", "docwin", "draw", "figure", "figwin",
                             "commands", "plane", "space", "sphere", "special", "frame", "app"}) {
    if (!std::filesystem::exists(root / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      visit(std::filesystem::relative(entry.path(), root).generic_string(), text.str());
    }
  }
}

std::vector<Use> ResourceUsesInCode() {
  std::vector<Use> uses;
  ForEachCodeFile([&](const std::string& file, const std::string& code) {
    for (const char* kind : {"MenuName", "DialogName", "AcceleratorName", "TextName"}) {
      Collect(file, code, kind, std::string(kind) + "{\"", false, uses);
    }
  });
  return uses;
}

bool Exists(const Use& use) {
  if (use.kind == "MenuName") return FindMenuResource(MenuName{use.name.c_str()}) != nullptr;
  if (use.kind == "DialogName") return FindDialogResource(DialogName{use.name.c_str()}) != nullptr;
  if (use.kind == "AcceleratorName") return FindAcceleratorResource(AcceleratorName{use.name.c_str()}) != nullptr;
  return FindTextResource(TextName{use.name.c_str()}) != nullptr;
}

// The files that turn a number into a string id: the type itself, the status messages (400 + code), the history
// templates (whose words name their strings by number) and the solids library (whose generated rows do).
const char* const kNumberedIdHomes[] = {"base/StringId.h", "base/StatusCodes.h", "figure/HistoryTemplate.cpp",
                                        "space/solids/PolyhedronTable.cpp"};

// The one file that implements the history templates, where a word is a number.
const char* const kHistoryWordHome = "figure/HistoryTemplate.cpp";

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

// The code with its comments and the insides of its string and character literals blanked out; lines stay where
// they were.
std::string CodeOnly(const std::string& text) {
  std::string code = text;
  const auto blank = [&code](size_t i) {
    if (code[i] != '\n') code[i] = ' ';
  };
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    const char next = i + 1 < code.size() ? code[i + 1] : '\0';
    if (c == '/' && next == '/') {
      while (i < code.size() && code[i] != '\n') blank(i++);
    } else if (c == '/' && next == '*') {
      for (; i < code.size() && !(code[i] == '*' && i + 1 < code.size() && code[i + 1] == '/'); ++i) blank(i);
      if (i < code.size()) {
        blank(i);
        blank(++i);
      }
    } else if (c == '"' || (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(code[i - 1]))))) {
      for (++i; i < code.size() && code[i] != c && code[i] != '\n'; ++i) {
        if (code[i] == '\\' && i + 1 < code.size()) blank(i++);
        blank(i);
      }
    }
  }
  return code;
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The arguments of the call whose opening parenthesis is at `open`, split at the commas of its own level and
// trimmed; none when the call is not closed.
std::vector<std::string> CallArguments(const std::string& code, size_t open) {
  std::vector<std::string> arguments;
  std::string current;
  int depth = 0;
  for (size_t i = open; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '(' || c == '[' || c == '{') {
      if (depth++ == 0) continue;
    } else if (c == ')' || c == ']' || c == '}') {
      if (--depth == 0) {
        arguments.push_back(current);
        for (std::string& a : arguments) {
          a.erase(0, a.find_first_not_of(" \t\n"));
          a.erase(a.find_last_not_of(" \t\n") + 1);
        }
        return arguments;
      }
    } else if (c == ',' && depth == 1) {
      arguments.push_back(current);
      current.clear();
      continue;
    }
    current += c;
  }
  return {};
}

// Whether an argument spells a number: a decimal literal outside a name. The index of a run (`.At(...)`) and the
// condition of a choice (`n < 3 ? ... : ...`) are no string ids and do not count.
bool SpellsANumber(const std::string& argument) {
  std::string text = argument;
  std::vector<size_t> segment{0};  // where the current operand of each nesting level starts
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') {
      segment.push_back(i + 1);
    } else if (c == ')' && segment.size() > 1) {
      segment.pop_back();
    } else if (c == ':' || c == ',') {
      segment.back() = i + 1;
    } else if (c == '?') {
      for (size_t k = segment.back(); k < i; ++k) text[k] = ' ';
      segment.back() = i + 1;
    }
  }
  for (size_t at = text.find(".At("); at != std::string::npos; at = text.find(".At(", at + 1)) {
    int depth = 0;
    for (size_t i = at + 3; i < text.size(); ++i) {
      if (text[i] == '(') ++depth;
      if (text[i] == ')' && --depth == 0) break;
      if (depth > 0 && i > at + 3) text[i] = ' ';
    }
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
    if (i > 0 && IsIdentifierChar(text[i - 1])) continue;
    return true;
  }
  return false;
}

// Whether a line keeps a history word number of its own: `k...Word = <n>`, `k...Words = <n>` or `kWord... = <n>`.
bool KeepsAWordNumber(const std::string& line) {
  for (size_t at = line.find(" k"); at != std::string::npos; at = line.find(" k", at + 1)) {
    size_t end = at + 1;
    while (end < line.size() && IsIdentifierChar(line[end])) ++end;
    const std::string name = line.substr(at + 1, end - at - 1);
    const bool endsInWord = name.size() > 5 && (name.ends_with("Word") || name.ends_with("Words"));
    const bool startsWithWord =
        name.size() > 5 && name.starts_with("kWord") && std::isupper(static_cast<unsigned char>(name[5]));
    const bool wordName = endsInWord || startsWithWord;
    if (!wordName) continue;
    size_t p = end;
    while (p < line.size() && line[p] == ' ') ++p;
    if (p >= line.size() || line[p] != '=' || (p + 1 < line.size() && line[p + 1] == '=')) continue;
    ++p;
    while (p < line.size() && (line[p] == ' ' || line[p] == '(' || line[p] == '-' || line[p] == '+')) ++p;
    if (p < line.size() && std::isdigit(static_cast<unsigned char>(line[p]))) return true;
  }
  return false;
}

// The lines (from 1) of a file's code that give a history line a word by number rather than by name: a word
// number kept as a constant, a string code patched through SetArgument (words go through SetWord), a number handed
// to SetWord or RenderWithWord. The file that implements the templates may patch string codes itself.
std::vector<int> NumberedHistoryWords(const std::string& text, bool home) {
  const std::string code = CodeOnly(text);
  std::vector<int> lines;
  const auto lineOf = [&code](size_t at) {
    return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  };
  std::istringstream in(code);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (KeepsAWordNumber(line)) lines.push_back(number);
  }
  struct Call {
    const char* name;
    size_t word;  // the argument that holds the word
  };
  for (const Call call : {Call{"SetArgument(", 0}, Call{"SetWord(", 1}, Call{"RenderWithWord(", 0}}) {
    const std::string name = call.name;
    for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
      if (at > 0 && IsIdentifierChar(code[at - 1])) continue;
      const std::vector<std::string> arguments = CallArguments(code, at + name.size() - 1);
      if (arguments.size() <= call.word) continue;
      const std::string& word = arguments[call.word];
      const bool found = name == "SetArgument(" ? !home && (word == "HT_CODE_STRING" || word == "5")
                                                 : SpellsANumber(word);
      if (found) lines.push_back(lineOf(at));
    }
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// A string id made from a number, or a string id constant of a file's own, in the code folders.
std::vector<Finding> StringIdsMadeOutsideTheTable() {
  std::vector<Finding> found;
  ForEachCodeFile([&](const std::string& relative, const std::string& code) {
    bool home = false;
    for (const char* h : kNumberedIdHomes) home = home || relative == h;
    std::istringstream lines(code);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      if (MakesAStringId(line, home)) found.push_back({relative, number, line});
    }
  });
  return found;
}

// History words given by number, in the code folders.
std::vector<Finding> HistoryWordsByNumber() {
  std::vector<Finding> found;
  ForEachCodeFile([&](const std::string& relative, const std::string& code) {
    for (const int line : NumberedHistoryWords(code, relative == kHistoryWordHome)) {
      std::istringstream lines(code);
      std::string shown;
      for (int k = 0; k < line; ++k) std::getline(lines, shown);
      found.push_back({relative, line, shown});
    }
  });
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

// The words of the history lines are named strings too: no executor keeps a word number or hands one over.
TEST(ResourceUse, HistoryWordsAreNamedStrings) {
  const std::vector<Finding> found = HistoryWordsByNumber();
  std::ostringstream where;
  for (const Finding& f : found) where << "\n  " << f.file << ":" << f.line << ": " << f.text;
  EXPECT_TRUE(found.empty()) << "give these words a name in the string table (STR_...) and pass it to SetWord or "
                                "RenderWithWord:"
                             << where.str();
}

TEST(ResourceUse, TheWordScanFindsTheFormsItGuardsAgainst) {
  struct Row {
    const char* text;
    bool home;
    std::vector<int> lines;
  };
  const Row rows[] = {
      {"constexpr short kTangentWord = 215;  // \"tangenta na\"", false, {1}},
      {"constexpr short kTriangleCaseWords = 800;", false, {1}},
      {"constexpr short kWordParallel = 209;", false, {1}},
      {"namespace {\n\n    constexpr short kLeftHandedWord = 809;\n}", false, {3}},
      {"constexpr int kConicWordOccurrence = 1;", false, {}},
      {"constexpr auto kDeleteWord = CompileHistoryTemplate<\"{754 briši}\">();", false, {}},
      {"if (kWordCount == 3) return;", false, {}},
      {"  tpl.SetArgument(HT_CODE_STRING, 0, kTangentWord);", false, {1}},
      {"  tpl.SetArgument(HT_CODE_STRING, 0, kTangentWord);", true, {}},
      {"  tpl.SetArgument(5, 0, 852);", false, {1}},
      {"  tpl.SetArgument(HT_CODE_NUMBER, 0, 6);", false, {}},
      {"  tpl.SetArgument(HT_CODE_POINT_LABEL, 1, static_cast<short>(first + 1));", false, {}},
      {"  tpl.SetWord(0, STR_TANGENT_TO);", false, {}},
      {"  tpl.SetWord(1, n < 3 ? STR_SEGMENT_WORD : STR_POLYHEDRON_FACE);", false, {}},
      {"  tpl.SetWord(0, on ? 205 : 206);", false, {1}},
      {"  run.RenderWithWord(kind == 0 ? STR_VERTEX_CENTROID : (kind == 2 ? 783 : STR_CONIC));", false, {1}},
      {"  run.RenderWithWord(f(kind == 0) ? STR_VERTEX_CENTROID : STR_POLYGON_CENTROID);", false, {}},
      {"  tpl.SetWord(1, STR_TILING_33336_LEFT);", false, {}},
      {"  tpl.SetWord(0, STR_CIRCLE_RING_WORDS.At(mode));", false, {}},
      {"  run.RenderWithWord(STR_TRIANGLE_CASE_WORDS.At(code - 50));", false, {}},
      {"  tpl.SetWord(0, StringId::FromTable(852));", false, {1}},
      {"int a;\n  tpl.SetWord(kConicWordOccurrence,\n              260);", false, {2}},
      {"  run.RenderWithWord(static_cast<short>(800 + step.code));", false, {1}},
      {"  run.RenderWithWord(TriangleCaseWord(step.code));", false, {}},
      {"  // tpl.SetWord(0, 852) would not compile\n  const char* s = \"SetWord(0, 852)//\";", false, {}},
      {"  bool SetWord(int occurrence, StringId word);\n  void RenderWithWord(int word) const = delete;", false, {}},
  };
  for (const Row& row : rows) EXPECT_EQ(NumberedHistoryWords(row.text, row.home), row.lines) << row.text;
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
