// Build-time resource compiler: reads the UTF-8 resource files and writes one C++ source holding every string,
// menu, accelerator table, dialog and named text as constant tables, with the texts in code page 1250.
//
//   rescomp <output.cpp> <file>...
//
// Beside the source it writes StringIds.h: one constant for every string that has a name (STR_...), so that code
// names strings instead of numbers and a missing string stops the build. The header is rewritten only when the names
// or ids change, so editing a text recompiles nothing but the tables.
//
// Files ending in .rsrc hold blocks of the resource language (see resources/README.md); any other file is a named
// text whose name is the file's stem.
#include "base/KeyCodes.h"
#include "base/TextEncoding.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Token {
  std::string text;
  bool quoted = false;
};

struct Failure {
  std::string message;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw Failure{where + ": " + what}; }

std::vector<Token> Tokenize(const std::string& line, const std::string& where) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token t;
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\') {
          if (i >= line.size()) Fail(where, "backslash at end of line");
          const char e = line[i++];
          switch (e) {
            case 'n': d = '\n'; break;
            case 'r': d = '\r'; break;
            case 't': d = '\t'; break;
            case '\\': d = '\\'; break;
            case '"': d = '"'; break;
            default: Fail(where, std::string("unknown escape \\") + e);
          }
        }
        t.text += d;
      }
      if (!closed) Fail(where, "unterminated text");
      tokens.push_back(t);
    } else {
      Token t;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"') {
        t.text += line[i++];
      }
      tokens.push_back(t);
    }
  }
  return tokens;
}

// Menus nest at most this deep: the compiler reads a popup by recursion.
constexpr int kMaxMenuDepth = 16;

std::string Identifier(const std::string& name) {
  std::string id;
  for (char c : name) id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return id;
}

int ParseInt(const Token& t, const std::string& where) {
  if (t.quoted || t.text.empty()) Fail(where, "number expected");
  size_t pos = 0;
  long value = 0;
  try {
    value = std::stol(t.text, &pos, 10);
  } catch (...) {
    Fail(where, "number expected, got '" + t.text + "'");
  }
  if (pos != t.text.size()) Fail(where, "number expected, got '" + t.text + "'");
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    Fail(where, "number out of range: " + t.text);
  }
  return static_cast<int>(value);
}

std::string ToCp1250(const std::string& utf8, const std::string& where) {
  bool lossless = true;
  std::string out = Utf8ToCp1250(utf8, &lossless);
  if (!lossless) Fail(where, "text has characters outside code page 1250");
  return out;
}

struct MenuItem {
  int depth;
  const char* kind;
  int id;
  std::string text;
  bool checked = false;
  bool grayed = false;
};
struct Accel {
  int key;
  int modifiers;
  int command;
};
struct Control {
  std::string kind;
  int id;
  std::string text;
  int row;
  std::string options;
};
struct Dialog {
  std::string caption;
  std::vector<Control> controls;
};

struct Tables {
  std::map<int, std::string> strings;
  std::map<std::string, int> stringNames;  // STR_... -> id
  std::map<std::string, std::vector<MenuItem>> menus;
  std::map<std::string, std::vector<Accel>> accelerators;
  std::map<std::string, Dialog> dialogs;
  std::map<std::string, std::string> texts;
};

const std::map<std::string, std::string>& ControlKinds() {
  static const std::map<std::string, std::string> kinds = {
      {"static", "Static"},     {"edit", "Edit"},         {"multiedit", "MultiEdit"}, {"button", "Button"},
      {"defbutton", "DefaultButton"}, {"check", "CheckBox"}, {"radio", "Radio"},       {"listbox", "ListBox"},
      {"combobox", "ComboBox"}, {"scrollbar", "ScrollBar"}, {"group", "GroupBox"},
  };
  return kinds;
}

class Parser {
 public:
  Parser(Tables& tables, std::string file) : tables_(tables), file_(std::move(file)) {}

  void Parse(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
      ++lineNo_;
      auto tokens = Tokenize(line, Where());
      if (tokens.empty()) continue;
      lines_.push_back({lineNo_, tokens});
    }
    size_t i = 0;
    while (i < lines_.size()) i = Block(i);
  }

 private:
  struct Line {
    int number;
    std::vector<Token> tokens;
  };

  std::string Where() const { return file_ + ":" + std::to_string(lineNo_); }
  std::string Where(const Line& l) const { return file_ + ":" + std::to_string(l.number); }

  static bool IsEnd(const Line& l) { return l.tokens.size() == 1 && !l.tokens[0].quoted && l.tokens[0].text == "end"; }

  size_t Block(size_t i) {
    const Line& head = lines_[i];
    const std::string& word = head.tokens[0].text;
    if (word == "strings") return Strings(i + 1);
    if (head.tokens.size() < 2) Fail(Where(head), "block name expected after '" + word + "'");
    const std::string name = head.tokens[1].text;
    if (word == "menu") CheckIdentifierFree(tables_.menus, name, head);
    if (word == "accelerators") CheckIdentifierFree(tables_.accelerators, name, head);
    if (word == "dialog") CheckIdentifierFree(tables_.dialogs, name, head);
    if (word == "menu") {
      if (tables_.menus.count(name)) Fail(Where(head), "menu " + name + " defined twice");
      auto& items = tables_.menus[name];
      return MenuItems(i + 1, 0, items);
    }
    if (word == "accelerators") {
      if (tables_.accelerators.count(name)) Fail(Where(head), "accelerators " + name + " defined twice");
      return Accelerators(i + 1, tables_.accelerators[name]);
    }
    if (word == "dialog") {
      if (tables_.dialogs.count(name)) Fail(Where(head), "dialog " + name + " defined twice");
      Dialog& d = tables_.dialogs[name];
      if (head.tokens.size() >= 3) d.caption = ToCp1250(head.tokens[2].text, Where(head));
      int row = 0;
      return Controls(i + 1, d, row, false);
    }
    Fail(Where(head), "unknown block '" + word + "'");
  }

  // Two names that differ only in characters an identifier cannot hold ("a-b" and "a_b") would give the
  // generated source one identifier twice.
  template <typename Table>
  void CheckIdentifierFree(const Table& table, const std::string& name, const Line& head) const {
    for (const auto& entry : table) {
      if (entry.first != name && Identifier(entry.first) == Identifier(name)) {
        Fail(Where(head), "name " + name + " differs from " + entry.first + " only in punctuation");
      }
    }
  }

  size_t Strings(size_t i) {
    for (; i < lines_.size(); ++i) {
      const Line& l = lines_[i];
      if (IsEnd(l)) return i + 1;
      const bool named = l.tokens.size() == 3 && !l.tokens[1].quoted;
      if ((l.tokens.size() != 2 && !named) || !l.tokens.back().quoted) {
        Fail(Where(l), "expected: <id> [STR_NAME] \"text\"");
      }
      const int id = ParseInt(l.tokens[0], Where(l));
      if (tables_.strings.count(id)) Fail(Where(l), "string " + std::to_string(id) + " defined twice");
      tables_.strings[id] = ToCp1250(l.tokens.back().text, Where(l));
      if (named) NameString(l.tokens[1].text, id, l);
    }
    Fail(file_, "strings block without end");
  }

  void NameString(const std::string& name, int id, const Line& l) {
    bool valid = name.size() > 4 && name.compare(0, 4, "STR_") == 0;
    for (char c : name) {
      valid = valid && (std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                        c == '_');
    }
    if (!valid) Fail(Where(l), "string name '" + name + "' is not STR_ followed by capitals, digits and _");
    if (tables_.stringNames.count(name)) Fail(Where(l), "string name " + name + " defined twice");
    tables_.stringNames[name] = id;
  }

  size_t MenuItems(size_t i, int depth, std::vector<MenuItem>& items) {
    for (; i < lines_.size(); ++i) {
      const Line& l = lines_[i];
      if (IsEnd(l)) return i + 1;
      const std::string& word = l.tokens[0].text;
      if (word == "separator") {
        items.push_back({depth, "Separator", 0, ""});
      } else if (word == "item") {
        if (l.tokens.size() < 3 || !l.tokens[1].quoted) Fail(Where(l), "expected: item \"text\" <id> [checked] [grayed]");
        MenuItem item{depth, "Command", ParseInt(l.tokens[2], Where(l)), ToCp1250(l.tokens[1].text, Where(l))};
        for (size_t k = 3; k < l.tokens.size(); ++k) {
          if (!l.tokens[k].quoted && l.tokens[k].text == "checked") item.checked = true;
          else if (!l.tokens[k].quoted && l.tokens[k].text == "grayed") item.grayed = true;
          else Fail(Where(l), "unknown menu item flag '" + l.tokens[k].text + "'");
        }
        items.push_back(item);
      } else if (word == "popup") {
        if (l.tokens.size() != 2 || !l.tokens[1].quoted) Fail(Where(l), "expected: popup \"text\"");
        if (depth + 1 > kMaxMenuDepth) Fail(Where(l), "popups nest deeper than " + std::to_string(kMaxMenuDepth));
        items.push_back({depth, "Popup", 0, ToCp1250(l.tokens[1].text, Where(l))});
        i = MenuItems(i + 1, depth + 1, items) - 1;
      } else {
        Fail(Where(l), "unknown menu line '" + word + "'");
      }
    }
    Fail(file_, "menu without end");
  }

  size_t Accelerators(size_t i, std::vector<Accel>& out) {
    for (; i < lines_.size(); ++i) {
      const Line& l = lines_[i];
      if (IsEnd(l)) return i + 1;
      if (l.tokens.size() != 2) Fail(Where(l), "expected: <key> <id>");
      std::string spec = l.tokens[0].text;
      int mods = 0;
      for (;;) {
        const size_t plus = spec.find('+');
        if (plus == std::string::npos || plus + 1 == spec.size()) break;
        const std::string mod = spec.substr(0, plus);
        const std::optional<AcceleratorModifier> modifier = ModifierFromName(mod);
        if (!modifier) Fail(Where(l), "unknown modifier '" + mod + "'");
        mods |= *modifier;
        spec = spec.substr(plus + 1);
      }
      const std::optional<int> key = KeyCodeFromName(spec);
      if (!key) Fail(Where(l), "unknown key '" + spec + "'");
      out.push_back({*key, mods, ParseInt(l.tokens[1], Where(l))});
    }
    Fail(file_, "accelerators without end");
  }

  size_t Controls(size_t i, Dialog& d, int& row, bool inRow) {
    for (; i < lines_.size(); ++i) {
      const Line& l = lines_[i];
      if (IsEnd(l)) {
        return i + 1;
      }
      const std::string& word = l.tokens[0].text;
      if (word == "row") {
        if (inRow) Fail(Where(l), "rows do not nest");
        i = Controls(i + 1, d, row, true) - 1;
        ++row;
        continue;
      }
      auto kind = ControlKinds().find(word);
      if (kind == ControlKinds().end()) Fail(Where(l), "unknown control '" + word + "'");
      if (l.tokens.size() < 2) Fail(Where(l), "control id expected");
      Control c{kind->second, ParseInt(l.tokens[1], Where(l)), "", row, ""};
      size_t k = 2;
      if (k < l.tokens.size() && l.tokens[k].quoted) c.text = ToCp1250(l.tokens[k++].text, Where(l));
      for (; k < l.tokens.size(); ++k) {
        std::string option = l.tokens[k].text;
        if (l.tokens[k].quoted) Fail(Where(l), "only one text per control");
        // key="a value with blanks"
        if (!option.empty() && option.back() == '=' && k + 1 < l.tokens.size() && l.tokens[k + 1].quoted) {
          option += ToCp1250(l.tokens[++k].text, Where(l));
        }
        if (option.find('\n') != std::string::npos) Fail(Where(l), "an option may not hold a line break");
        if (!c.options.empty()) c.options += '\n';
        c.options += option;
      }
      for (const Control& other : d.controls) {
        if (other.id == c.id && c.id > 2 && c.id != -1) Fail(Where(l), "control id " + std::to_string(c.id) + " used twice");
      }
      d.controls.push_back(c);
      if (!inRow) ++row;
    }
    Fail(file_, "dialog without end");
  }

  Tables& tables_;
  std::string file_;
  int lineNo_ = 0;
  std::vector<Line> lines_;
};

std::string CLiteral(const std::string& bytes) {
  std::string out = "\"";
  char buf[8];
  bool lastWasHex = false;
  for (unsigned char c : bytes) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
      lastWasHex = false;
    } else if (c >= 0x20 && c < 0x7F && !(lastWasHex && std::isxdigit(c))) {
      out += static_cast<char>(c);
      lastWasHex = false;
    } else {
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
      lastWasHex = true;
    }
  }
  return out + "\"";
}

void Write(const Tables& t, std::ostream& out) {
  out << "// Generated by the resource compiler from resources/. Do not edit.\n";
  out << "#include \"resources/Resources.h\"\n\nnamespace {\n\n";
  out << "const StringEntry kStrings[] = {\n";
  for (const auto& [id, text] : t.strings) out << "    {" << id << ", " << CLiteral(text) << "},\n";
  if (t.strings.empty()) out << "    {0, nullptr},\n";
  out << "};\n\n";

  for (const auto& [name, items] : t.menus) {
    out << "const MenuItemResource kMenu_" << Identifier(name) << "[] = {\n";
    for (const MenuItem& m : items) {
      out << "    {" << m.depth << ", MenuItemKind::" << m.kind << ", " << m.id << ", " << CLiteral(m.text) << ", "
          << (m.checked ? "true" : "false") << ", " << (m.grayed ? "true" : "false") << "},\n";
    }
    out << "};\n";
  }
  out << "const MenuResource kMenus[] = {\n";
  for (const auto& [name, items] : t.menus) {
    out << "    {" << CLiteral(name) << ", kMenu_" << Identifier(name) << ", " << items.size() << "},\n";
  }
  if (t.menus.empty()) out << "    {\"\", nullptr, 0},\n";
  out << "};\n\n";

  for (const auto& [name, entries] : t.accelerators) {
    out << "const AcceleratorEntry kAccel_" << Identifier(name) << "[] = {\n";
    for (const Accel& a : entries) out << "    {" << a.key << ", " << a.modifiers << ", " << a.command << "},\n";
    out << "};\n";
  }
  out << "const AcceleratorResource kAccelerators[] = {\n";
  for (const auto& [name, entries] : t.accelerators) {
    out << "    {" << CLiteral(name) << ", kAccel_" << Identifier(name) << ", " << entries.size() << "},\n";
  }
  if (t.accelerators.empty()) out << "    {\"\", nullptr, 0},\n";
  out << "};\n\n";

  for (const auto& [name, d] : t.dialogs) {
    out << "const DialogControlResource kDialog_" << Identifier(name) << "[] = {\n";
    for (const Control& c : d.controls) {
      out << "    {ControlKind::" << c.kind << ", " << c.id << ", " << CLiteral(c.text) << ", " << c.row << ", "
          << CLiteral(c.options) << "},\n";
    }
    if (d.controls.empty()) out << "    {ControlKind::Static, -1, \"\", 0, \"\"},\n";
    out << "};\n";
  }
  out << "const DialogResource kDialogs[] = {\n";
  for (const auto& [name, d] : t.dialogs) {
    out << "    {" << CLiteral(name) << ", " << CLiteral(d.caption) << ", kDialog_" << Identifier(name) << ", "
        << d.controls.size() << "},\n";
  }
  if (t.dialogs.empty()) out << "    {\"\", \"\", nullptr, 0},\n";
  out << "};\n\n";

  out << "const TextResource kTexts[] = {\n";
  for (const auto& [name, text] : t.texts) out << "    {" << CLiteral(name) << ", " << CLiteral(text) << "},\n";
  if (t.texts.empty()) out << "    {\"\", \"\"},\n";
  out << "};\n\n}  // namespace\n\n";

  out << "const ResourceTables& AllResources() {\n  static const ResourceTables tables{\n";
  out << "      kStrings, " << t.strings.size() << ",\n";
  out << "      kMenus, " << t.menus.size() << ",\n";
  out << "      kAccelerators, " << t.accelerators.size() << ",\n";
  out << "      kDialogs, " << t.dialogs.size() << ",\n";
  out << "      kTexts, " << t.texts.size() << "};\n  return tables;\n}\n";
}

std::string StringIdsHeader(const Tables& t) {
  std::ostringstream out;
  out << "// Generated by the resource compiler from resources/. Do not edit.\n";
  out << "// The named strings of the string table; pass them to ResourceString.\n#pragma once\n\n";
  for (const auto& [name, id] : t.stringNames) out << "inline constexpr int " << name << " = " << id << ";\n";
  return out.str();
}

// Writes `text` through a temporary file and a rename. With keepSame a file that already holds the text is left
// untouched, so that what includes it is not rebuilt.
bool WriteText(const std::string& path, const std::string& text, bool keepSame) {
  if (keepSame) {
    std::ifstream old(path, std::ios::binary);
    std::stringstream current;
    current << old.rdbuf();
    if (old && current.str() == text) return true;
  }
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: rescomp <output.cpp> <file>...\n";
    return 2;
  }
  Tables tables;
  try {
    for (int i = 2; i < argc; ++i) {
      const std::filesystem::path path = argv[i];
      std::ifstream in(path, std::ios::binary);
      if (!in) Fail(path.string(), "cannot be read");
      if (path.extension() == ".rsrc") {
        Parser(tables, path.string()).Parse(in);
      } else {
        std::stringstream text;
        text << in.rdbuf();
        const std::string name = path.stem().string();
        if (tables.texts.count(name)) Fail(path.string(), "text " + name + " defined twice");
        tables.texts[name] = ToCp1250(text.str(), path.string());
      }
    }
  } catch (const Failure& f) {
    std::cerr << "rescomp: " << f.message << "\n";
    return 1;
  }
  const std::filesystem::path output = argv[1];
  std::ostringstream source;
  Write(tables, source);
  const std::string ids = (output.parent_path() / "StringIds.h").string();
  if (!WriteText(output.string(), source.str(), false) || !WriteText(ids, StringIdsHeader(tables), true)) {
    std::cerr << "rescomp: cannot write " << output.parent_path().string() << "\n";
    return 1;
  }
  return 0;
}
