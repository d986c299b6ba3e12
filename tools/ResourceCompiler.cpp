// Build-time resource compiler: reads the UTF-8 resource files and writes one C++ source holding every string,
// menu, accelerator table, dialog and named text as constant tables, with the texts in code page 1250.
//
//   rescomp <output.cpp> <file>...
//
// Beside the source it writes two headers, each rewritten only when its names or ids change (so editing a text
// recompiles nothing but the tables):
//   StringIds.h   one constant for every string that has a name (STR_...), so that code names strings instead of
//                 numbers and a missing string stops the build;
//   CommandIds.h  one constant for every command of the commands blocks (CM_...). Menus and accelerator tables name
//                 their commands, so every command id is typed once, and a menu label shows its shortcut through
//                 {key}, taken from the accelerator table of the menu's name.
//   ControlIds.h  one ControlId for every named dialog control and one ControlRun for every run of controls, in a
//                 namespace per dialog (or per group of dialogs that one class serves, and per controls block).
//
// Files ending in .rsrc hold blocks of the resource language (see resources/README.md); any other file is a named
// text whose name is the file's stem.
#include "base/FileIo.h"
#include "base/KeyCodes.h"
#include "base/TextEncoding.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Far above any resource or named text file: a larger one is no source of ours.
constexpr size_t kLargestSourceFile = size_t(16) << 20;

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

// A command named where an id is expected; resolved once every file has been read, since a menu may come before
// the commands block that defines its commands.
struct CommandRef {
  std::string name;   // empty: the id was written as a number
  std::string where;  // file and line
};

struct MenuItem {
  int depth;
  const char* kind;
  int id;
  std::string text;
  bool checked = false;
  bool grayed = false;
  CommandRef command;
};
struct Accel {
  int key;
  int modifiers;
  int command;
  CommandRef ref;
};
struct Control {
  std::string kind;
  int id;
  std::string text;
  int row;
  std::string options;
  CommandRef command;
  std::string name;  // empty: code does not reach the control by name
};
// Consecutive controls that code reaches by an index.
struct ControlRunSpec {
  std::string name;
  int first;
  int last;
  std::string where;
};
struct Dialog {
  std::string caption;
  std::vector<Control> controls;
  std::vector<ControlRunSpec> runs;
  std::string group;  // the namespace of its names: the dialog's own name unless its head says "names GROUP"
};
// The names of one namespace of ControlIds.h: a dialog's, those of a group of dialogs, or a controls block's.
struct ControlGroup {
  std::map<std::string, int> ids;                  // NAME -> id
  std::map<std::string, std::pair<int, int>> runs;  // NAME -> first and last id
  std::map<std::string, std::string> where;         // NAME -> where it was first named
};

struct Tables {
  std::map<int, std::string> strings;
  std::map<std::string, int> stringNames;  // STR_... -> id
  struct Run {
    int first;
    int last;
    std::string where;
  };
  std::map<std::string, Run> stringRuns;  // STR_... -> consecutive ids that code walks by index
  std::map<std::string, int> commandNames;  // CM_... -> id
  std::map<int, std::string> commandIds;    // id -> CM_...
  std::map<std::string, std::vector<MenuItem>> menus;
  std::map<std::string, std::vector<Accel>> accelerators;
  std::map<std::string, Dialog> dialogs;
  // The controls blocks: ids that a class serving many dialogs gives a meaning in each of them.
  struct ControlBlock {
    struct Named {
      std::string name;
      int id;
      std::string where;
    };
    std::vector<Named> ids;
    std::vector<ControlRunSpec> runs;
  };
  std::map<std::string, ControlBlock> controlBlocks;
  std::map<std::string, ControlGroup> controlGroups;  // filled by Resolve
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
    if (word == "commands") return Commands(i + 1);
    if (word == "controls") return ControlsBlock(i);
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
      DialogHead(head, d);
      int row = 0;
      return Controls(i + 1, d, row, false);
    }
    Fail(Where(head), "unknown block '" + word + "'");
  }

  // "dialog NAME ["caption"] [names GROUP]": without a group the names of its controls live under the dialog's
  // own name.
  void DialogHead(const Line& head, Dialog& d) {
    size_t k = 2;
    if (k < head.tokens.size() && head.tokens[k].quoted) d.caption = ToCp1250(head.tokens[k++].text, Where(head));
    d.group = head.tokens[1].text;
    if (k == head.tokens.size()) return;
    if (head.tokens.size() != k + 2 || head.tokens[k].quoted || head.tokens[k].text != "names" ||
        head.tokens[k + 1].quoted) {
      Fail(Where(head), "expected: dialog NAME [\"caption\"] [names GROUP]");
    }
    d.group = head.tokens[k + 1].text;
    if (!IsGroupName(d.group)) Fail(Where(head), "group name '" + d.group + "' is not capitals, digits and _");
  }

  // "controls GROUP" ... "end": names of ids that a class serving many dialogs reaches in each of them ("NAME id"
  // and runs), and of the controls of dialogs that code builds itself.
  size_t ControlsBlock(size_t i) {
    const Line& head = lines_[i];
    if (head.tokens.size() != 2 || head.tokens[1].quoted) Fail(Where(head), "expected: controls GROUP");
    const std::string& group = head.tokens[1].text;
    if (!IsGroupName(group)) Fail(Where(head), "group name '" + group + "' is not capitals, digits and _");
    if (tables_.controlBlocks.count(group)) Fail(Where(head), "controls " + group + " defined twice");
    Tables::ControlBlock& block = tables_.controlBlocks[group];
    for (++i; i < lines_.size(); ++i) {
      const Line& l = lines_[i];
      if (IsEnd(l)) return i + 1;
      if (!l.tokens[0].quoted && l.tokens[0].text == "run") {
        block.runs.push_back(ControlRunLine(l));
        continue;
      }
      if (l.tokens.size() != 2 || l.tokens[0].quoted || !IsControlName(l.tokens[0].text)) {
        Fail(Where(l), "expected: NAME <id> or run NAME <first id> <last id>");
      }
      const int id = ParseInt(l.tokens[1], Where(l));
      if (id <= 0) Fail(Where(l), "control " + l.tokens[0].text + " has no control id");
      block.ids.push_back({l.tokens[0].text, id, Where(l)});
    }
    Fail(file_, "controls block without end");
  }

  // "run NAME <first id> <last id>" inside a dialog or a controls block.
  ControlRunSpec ControlRunLine(const Line& l) const {
    if (l.tokens.size() != 4 || l.tokens[1].quoted) Fail(Where(l), "expected: run NAME <first id> <last id>");
    ControlRunSpec run{l.tokens[1].text, ParseInt(l.tokens[2], Where(l)), ParseInt(l.tokens[3], Where(l)), Where(l)};
    if (!IsControlName(run.name)) Fail(Where(l), "control name '" + run.name + "' is not capitals, digits and _");
    if (run.last < run.first) Fail(Where(l), "run " + run.name + " ends before it begins");
    if (run.first <= 0) Fail(Where(l), "run " + run.name + " starts at no control id");
    return run;
  }

  // A namespace of ControlIds.h: capitals, digits and _, beginning with a capital.
  static bool IsGroupName(const std::string& name) {
    bool valid = !name.empty() && std::isupper(static_cast<unsigned char>(name[0]));
    for (char c : name) {
      valid = valid && (std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                        c == '_');
    }
    return valid;
  }

  // A control's name: as a group's, and never a command's or a string's.
  static bool IsControlName(const std::string& name) {
    return IsGroupName(name) && name.rfind("CM_", 0) != 0 && name.rfind("STR_", 0) != 0;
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
      if (!l.tokens[0].quoted && l.tokens[0].text == "run") {
        StringRun(l);
        continue;
      }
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

  // "run STR_NAME <first id> <last id>": strings that code reaches by an index (the colour names by palette
  // index, the tips); every id of the run must be a string of the table.
  void StringRun(const Line& l) {
    if (l.tokens.size() != 4 || l.tokens[1].quoted) Fail(Where(l), "expected: run STR_NAME <first id> <last id>");
    const std::string& name = l.tokens[1].text;
    const int first = ParseInt(l.tokens[2], Where(l));
    const int last = ParseInt(l.tokens[3], Where(l));
    if (last < first) Fail(Where(l), "run " + name + " ends before it begins");
    if (tables_.stringNames.count(name) || tables_.stringRuns.count(name)) {
      Fail(Where(l), "string name " + name + " defined twice");
    }
    if (!IsConstantName(name, "STR_")) Fail(Where(l), "string name '" + name + "' is not STR_ followed by capitals, digits and _");
    tables_.stringRuns[name] = {first, last, Where(l)};
  }

  // "CM_NAME <id>", or a run of consecutive ids "CM_SLOT0..CM_SLOT9 <first id>".
  size_t Commands(size_t i) {
    for (; i < lines_.size(); ++i) {
      const Line& l = lines_[i];
      if (IsEnd(l)) return i + 1;
      if (l.tokens.size() != 2 || l.tokens[0].quoted) Fail(Where(l), "expected: CM_NAME <id> or CM_A0..CM_A9 <id>");
      const std::string& names = l.tokens[0].text;
      const int id = ParseInt(l.tokens[1], Where(l));
      const size_t dots = names.find("..");
      if (dots == std::string::npos) {
        NameCommand(names, id, l);
        continue;
      }
      const auto [stem, first] = SplitNumber(names.substr(0, dots), l);
      const auto [lastStem, last] = SplitNumber(names.substr(dots + 2), l);
      if (stem != lastStem || last <= first || last - first > 999) {
        Fail(Where(l), "a run is CM_NAME<first>..CM_NAME<last> with last above first");
      }
      if (id > std::numeric_limits<int>::max() - (last - first)) Fail(Where(l), "number out of range: run too long");
      for (int k = first; k <= last; ++k) NameCommand(stem + std::to_string(k), id + k - first, l);
    }
    Fail(file_, "commands block without end");
  }

  // "CM_SLOT12" -> {"CM_SLOT", 12}.
  std::pair<std::string, int> SplitNumber(const std::string& name, const Line& l) const {
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    if (digits == name.size() || name.size() - digits > 3) Fail(Where(l), "'" + name + "' does not end in a number");
    return {name.substr(0, digits), std::stoi(name.substr(digits))};
  }

  void NameCommand(const std::string& name, int id, const Line& l) {
    if (!IsConstantName(name, "CM_")) Fail(Where(l), "command name '" + name + "' is not CM_ followed by capitals, digits and _");
    if (tables_.commandNames.count(name)) Fail(Where(l), "command " + name + " defined twice");
    const auto other = tables_.commandIds.find(id);
    if (other != tables_.commandIds.end()) {
      Fail(Where(l), "command id " + std::to_string(id) + " of " + name + " is already " + other->second);
    }
    tables_.commandNames[name] = id;
    tables_.commandIds[id] = name;
  }

  // An id where a command is meant: a command's name in menus and accelerator tables, a command's name or a
  // number for dialog controls.
  int CommandOrNumber(const Token& t, const Line& l, bool numberAllowed, CommandRef& ref) {
    ref.where = Where(l);
    if (!t.quoted && !t.text.empty() && (std::isalpha(static_cast<unsigned char>(t.text[0])) || t.text[0] == '_')) {
      ref.name = t.text;
      return 0;
    }
    const int id = ParseInt(t, Where(l));
    if (!numberAllowed) Fail(Where(l), "command " + t.text + " is written as a number: name it (CM_...) in a commands block");
    return id;
  }

  static bool IsConstantName(const std::string& name, const std::string& prefix) {
    bool valid = name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
    for (char c : name) {
      valid = valid && (std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                        c == '_');
    }
    return valid;
  }

  void NameString(const std::string& name, int id, const Line& l) {
    if (!IsConstantName(name, "STR_")) Fail(Where(l), "string name '" + name + "' is not STR_ followed by capitals, digits and _");
    if (tables_.stringNames.count(name) || tables_.stringRuns.count(name)) {
      Fail(Where(l), "string name " + name + " defined twice");
    }
    tables_.stringNames[name] = id;
  }

  size_t MenuItems(size_t i, int depth, std::vector<MenuItem>& items) {
    for (; i < lines_.size(); ++i) {
      const Line& l = lines_[i];
      if (IsEnd(l)) return i + 1;
      const std::string& word = l.tokens[0].text;
      if (word == "separator") {
        items.push_back({depth, "Separator", 0, "", false, false, {}});
      } else if (word == "item") {
        if (l.tokens.size() < 3 || !l.tokens[1].quoted) {
          Fail(Where(l), "expected: item \"text\" CM_NAME [checked] [grayed]");
        }
        MenuItem item{depth, "Command", 0, ToCp1250(l.tokens[1].text, Where(l)), false, false, {}};
        item.id = CommandOrNumber(l.tokens[2], l, false, item.command);
        for (size_t k = 3; k < l.tokens.size(); ++k) {
          if (!l.tokens[k].quoted && l.tokens[k].text == "checked") item.checked = true;
          else if (!l.tokens[k].quoted && l.tokens[k].text == "grayed") item.grayed = true;
          else Fail(Where(l), "unknown menu item flag '" + l.tokens[k].text + "'");
        }
        items.push_back(item);
      } else if (word == "popup") {
        if (l.tokens.size() != 2 || !l.tokens[1].quoted) Fail(Where(l), "expected: popup \"text\"");
        if (depth + 1 > kMaxMenuDepth) Fail(Where(l), "popups nest deeper than " + std::to_string(kMaxMenuDepth));
        items.push_back({depth, "Popup", 0, ToCp1250(l.tokens[1].text, Where(l)), false, false, {}});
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
      if (l.tokens.size() != 2) Fail(Where(l), "expected: <key> CM_NAME");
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
      Accel accel{*key, mods, 0, {}};
      accel.command = CommandOrNumber(l.tokens[1], l, false, accel.ref);
      out.push_back(accel);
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
      if (word == "run") {
        d.runs.push_back(ControlRunLine(l));
        continue;
      }
      auto kind = ControlKinds().find(word);
      if (kind == ControlKinds().end()) Fail(Where(l), "unknown control '" + word + "'");
      if (l.tokens.size() < 2) Fail(Where(l), "control id expected");
      Control c{kind->second, 0, "", row, "", {}, {}};
      size_t k = 1;
      // "kind NAME id ...": a name is capitals before the id (a number or a command's name).
      if (l.tokens.size() >= 3 && !l.tokens[1].quoted && !l.tokens[2].quoted && IsControlName(l.tokens[1].text)) {
        c.name = l.tokens[k++].text;
      }
      c.id = CommandOrNumber(l.tokens[k++], l, true, c.command);
      if (c.command.name.empty() && c.id == 0) Fail(Where(l), "control id 0 stands for no control");
      if (!c.name.empty() && c.command.name.empty() && (c.id == 1 || c.id == 2)) {
        Fail(Where(l), "button " + std::to_string(c.id) + " is kOkButton or kCancelButton in every dialog: no name");
      }
      if (k < l.tokens.size() && l.tokens[k].quoted) c.text = ToCp1250(l.tokens[k++].text, Where(l));
      for (; k < l.tokens.size(); ++k) {
        std::string option = l.tokens[k].text;
        if (l.tokens[k].quoted) Fail(Where(l), "only one text per control");
        if (IsControlName(option)) Fail(Where(l), "'" + option + "' stands after the id: a name goes before it");
        // key="a value with blanks"
        if (!option.empty() && option.back() == '=' && k + 1 < l.tokens.size() && l.tokens[k + 1].quoted) {
          option += ToCp1250(l.tokens[++k].text, Where(l));
        }
        if (option.find('\n') != std::string::npos) Fail(Where(l), "an option may not hold a line break");
        if (!c.options.empty()) c.options += '\n';
        c.options += option;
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

// The text a menu shows for a key: "Ctrl+Shift+S", "PgDn", "F2".
std::string KeyText(const Accel& accel) {
  std::string text;
  for (const NamedModifier& modifier : kNamedModifiers) {
    if ((accel.modifiers & modifier.modifier) != 0) text += std::string(modifier.name) + "+";
  }
  return text + std::string(KeyLabel(accel.key));
}

int ResolveCommand(const Tables& t, const CommandRef& ref) {
  const auto found = t.commandNames.find(ref.name);
  if (found == t.commandNames.end()) Fail(ref.where, "unknown command " + ref.name);
  return found->second;
}

// Gives a name of a group its id, or fails when the group already gives it another.
void NameControl(ControlGroup& group, const std::string& groupName, const std::string& name, int id,
                 const std::string& where) {
  if (group.runs.count(name)) Fail(where, "control name " + name + " of " + groupName + " is already a run");
  const auto known = group.ids.find(name);
  if (known != group.ids.end() && known->second != id) {
    Fail(where, "control name " + groupName + "::" + name + " is " + std::to_string(known->second) + " at " +
                    group.where[name] + ", not " + std::to_string(id));
  }
  group.ids[name] = id;
  group.where.emplace(name, where);
}

void NameControlRun(ControlGroup& group, const std::string& groupName, const ControlRunSpec& run) {
  if (group.ids.count(run.name)) Fail(run.where, "run " + run.name + " of " + groupName + " is already a control");
  const auto known = group.runs.find(run.name);
  if (known != group.runs.end() && known->second != std::make_pair(run.first, run.last)) {
    Fail(run.where, "run " + groupName + "::" + run.name + " is " + std::to_string(known->second.first) + " to " +
                        std::to_string(known->second.second) + " at " + group.where[run.name]);
  }
  group.runs[run.name] = {run.first, run.last};
  group.where.emplace(run.name, run.where);
}

// A dialog whose name is no identifier keeps the names of its controls under a group of its head.
void RequireGroupName(const Dialog& d, const std::string& name, const std::string& where) {
  if (Identifier(d.group) != d.group || std::isdigit(static_cast<unsigned char>(d.group[0]))) {
    Fail(where, "dialog " + name + " names controls: give it a group (names GROUP)");
  }
}

// Collects the named controls and runs of every dialog and controls block into their groups: within a group a
// name has one id, whichever dialog names it, and every id of a dialog's run is a control of that dialog.
void ResolveControlNames(Tables& t) {
  for (const auto& [group, block] : t.controlBlocks) {
    std::set<std::string> named;
    for (const auto& control : block.ids) {
      if (!named.insert(control.name).second) {
        Fail(control.where, "control name " + control.name + " used twice in controls " + group);
      }
      NameControl(t.controlGroups[group], group, control.name, control.id, control.where);
    }
    for (const ControlRunSpec& run : block.runs) {
      if (!named.insert(run.name).second) {
        Fail(run.where, "control name " + run.name + " used twice in controls " + group);
      }
      NameControlRun(t.controlGroups[group], group, run);
    }
  }
  for (const auto& [name, d] : t.dialogs) {
    std::set<std::string> named;
    for (const Control& control : d.controls) {
      if (control.name.empty()) continue;
      if (!named.insert(control.name).second) {
        Fail(control.command.where, "control name " + control.name + " used twice in dialog " + name);
      }
      RequireGroupName(d, name, control.command.where);
      NameControl(t.controlGroups[d.group], d.group, control.name, control.id, control.command.where);
    }
    for (const ControlRunSpec& run : d.runs) {
      if (!named.insert(run.name).second) Fail(run.where, "control name " + run.name + " used twice in dialog " + name);
      RequireGroupName(d, name, run.where);
      for (int id = run.first; id <= run.last; ++id) {
        bool found = false;
        for (const Control& control : d.controls) found = found || control.id == id;
        if (!found) Fail(run.where, "run " + run.name + " lacks control " + std::to_string(id));
      }
      NameControlRun(t.controlGroups[d.group], d.group, run);
    }
  }
}

// Fills in the ids of named commands and the shortcut texts of menu labels; checks that every run of strings is
// whole.
void Resolve(Tables& t) {
  for (const auto& [name, run] : t.stringRuns) {
    for (int id = run.first; id <= run.last; ++id) {
      if (!t.strings.count(id)) Fail(run.where, "run " + name + " lacks string " + std::to_string(id));
    }
  }
  for (auto& [name, entries] : t.accelerators) {
    for (Accel& accel : entries) {
      if (!accel.ref.name.empty()) accel.command = ResolveCommand(t, accel.ref);
    }
  }
  for (auto& [name, d] : t.dialogs) {
    for (Control& control : d.controls) {
      if (!control.command.name.empty()) control.id = ResolveCommand(t, control.command);
    }
    for (size_t i = 0; i < d.controls.size(); ++i) {
      for (size_t k = 0; k < i; ++k) {
        if (d.controls[i].id == d.controls[k].id && d.controls[i].id > 2) {
          Fail(d.controls[i].command.where, "control id " + std::to_string(d.controls[i].id) + " used twice");
        }
      }
    }
  }
  ResolveControlNames(t);
  static const std::string kKeyMark = "{key}";
  for (auto& [name, items] : t.menus) {
    const auto keys = t.accelerators.find(name);
    for (MenuItem& item : items) {
      if (item.command.name.empty()) continue;
      item.id = ResolveCommand(t, item.command);
      const Accel* accel = nullptr;
      if (keys != t.accelerators.end()) {
        for (const Accel& entry : keys->second) {
          if (entry.command == item.id) {
            accel = &entry;
            break;
          }
        }
      }
      const size_t mark = item.text.find(kKeyMark);
      if (accel != nullptr && item.text.find("[" + KeyText(*accel) + "]") != std::string::npos) {
        Fail(item.command.where, "the shortcut of " + item.command.name + " is typed into its label: write {key}");
      }
      if (mark == std::string::npos) continue;
      if (accel == nullptr) Fail(item.command.where, "{key}: accelerators " + name + " give " + item.command.name + " no key");
      item.text.replace(mark, kKeyMark.size(), KeyText(*accel));
    }
  }
}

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
  out << "#include \"base/StringId.h\"\n\n";
  for (const auto& [name, id] : t.stringNames) {
    out << "inline constexpr StringId " << name << " = StringId::FromTable(" << id << ");\n";
  }
  for (const auto& [name, run] : t.stringRuns) {
    out << "inline constexpr StringRun " << name << "{StringId::FromTable(" << run.first << "), StringId::FromTable("
        << run.last << ")};\n";
  }
  return out.str();
}

std::string CommandIdsHeader(const Tables& t) {
  std::ostringstream out;
  out << "// Generated by the resource compiler from the commands blocks of resources/. Do not edit.\n";
  out << "// The command ids of menus, accelerators and dialog buttons, by id.\n#pragma once\n\n";
  for (const auto& [id, name] : t.commandIds) out << "inline constexpr int " << name << " = " << id << ";\n";
  return out.str();
}

std::string ControlIdsHeader(const Tables& t) {
  std::ostringstream out;
  out << "// Generated by the resource compiler from the dialogs and controls blocks of resources/. Do not edit.\n";
  out << "// The named controls of every dialog, by dialog (or group of dialogs) and name.\n#pragma once\n\n";
  out << "#include \"base/ControlId.h\"\n";
  for (const auto& [group, names] : t.controlGroups) {
    out << "\nnamespace " << group << " {\n";
    for (const auto& [name, id] : names.ids) out << "inline constexpr ControlId " << name << "{" << id << "};\n";
    for (const auto& [name, run] : names.runs) {
      out << "inline constexpr ControlRun " << name << "{ControlId{" << run.first << "}, ControlId{" << run.second
          << "}};\n";
    }
    out << "}  // namespace " << group << "\n";
  }
  return out.str();
}

// Writes `text` through a temporary file and a rename. With keepSame a file that already holds the text is left
// untouched, so that what includes it is not rebuilt.
bool WriteText(const std::string& path, const std::string& text, bool keepSame) {
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  if (keepSame) {
    std::vector<uint8_t> current;
    if (ReadWholeFile(path, current) && current == bytes) return true;
  }
  return WriteFileAtomically(path, bytes);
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
      std::vector<uint8_t> bytes;
      if (!ReadWholeFile(path.string(), bytes, kLargestSourceFile)) Fail(path.string(), "cannot be read");
      const std::string text(bytes.begin(), bytes.end());
      if (path.extension() == ".rsrc") {
        std::istringstream in(text);
        Parser(tables, path.string()).Parse(in);
      } else {
        const std::string name = path.stem().string();
        if (tables.texts.count(name)) Fail(path.string(), "text " + name + " defined twice");
        tables.texts[name] = ToCp1250(text, path.string());
      }
    }
    Resolve(tables);
  } catch (const Failure& f) {
    std::cerr << "rescomp: " << f.message << "\n";
    return 1;
  }
  const std::filesystem::path output = argv[1];
  std::ostringstream source;
  Write(tables, source);
  const std::string ids = (output.parent_path() / "StringIds.h").string();
  const std::string commands = (output.parent_path() / "CommandIds.h").string();
  const std::string controls = (output.parent_path() / "ControlIds.h").string();
  if (!WriteText(output.string(), source.str(), false) || !WriteText(ids, StringIdsHeader(tables), true) ||
      !WriteText(commands, CommandIdsHeader(tables), true) || !WriteText(controls, ControlIdsHeader(tables), true)) {
    std::cerr << "rescomp: cannot write " << output.parent_path().string() << "\n";
    return 1;
  }
  return 0;
}
