// Dialog controls are named once, in their dialog's resource; code and tests reach them by the generated names
// (resources/ControlIds.h). A ControlId is a type of its own, so a number handed to a dialog function does not
// compile; what remains to check here is that nothing makes a control id from a number, or turns one back into a
// number, outside the few places that read ids from the resource tables.
#include "base/ControlId.h"
#include "platform/Dialog.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The places that turn numbers into control ids and back: the type itself, the dialog and its back ends (which read
// the ids of the resource tables and name their widgets by number), the dialogs that code builds as resource rows, a dialog
// that ends with the id of the button pressed, and the tests of the type, of the compiler and of the back ends
// (whose dialogs are described in the tests themselves).
const char* const kNumberHomes[] = {
    "base/ControlId.h",        "resources/Resources.cpp", "platform/Dialog.cpp", "platform/headless/", "platform/qt/", "figwin/InputDialogs.cpp",
    "draw/TMetaDlg.cpp",       "tests/resources/",   "tests/platform/",   "tests/gui/",
};

bool IsHome(const std::string& file) {
  for (const char* home : kNumberHomes) {
    if (file.rfind(home, 0) == 0) return true;
  }
  return false;
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether `word` stands in `code` at `at` on its own (no identifier character before or after it).
bool WordAt(const std::string& code, size_t at, const std::string& word) {
  if (code.compare(at, word.size(), word) != 0) return false;
  if (at > 0 && IsIdentifierChar(code[at - 1])) return false;
  const size_t end = at + word.size();
  return end >= code.size() || !IsIdentifierChar(code[end]);
}

// Whether a line of code (comments and texts already blanked) makes a control id from something other than a
// generated name, or turns a control id into a number: `ControlId{211}`, `ControlId(n)`,
// `static_cast<ControlId>(n)`, `ControlRun{...}`, `ControlNumber(id)`, or names a control by a constant of its
// own in the old form (`IDC_...`). `ControlId{}` (no control) and a variable of the type (`ControlId id(...)`) do
// not count.
bool MakesOrReadsAControlNumber(const std::string& code) {
  for (size_t at = 0; at < code.size(); ++at) {
    if (code.compare(at, 4, "IDC_") == 0 && (at == 0 || !IsIdentifierChar(code[at - 1]))) return true;
    if (WordAt(code, at, "ControlNumber")) {
      size_t p = at + 13;
      while (p < code.size() && code[p] == ' ') ++p;
      if (p < code.size() && code[p] == '(') return true;
    }
    for (const std::string type : {"ControlId", "ControlRun"}) {
      if (!WordAt(code, at, type)) continue;
      if (at >= 12 && code.compare(at - 12, 12, "static_cast<") == 0) return true;
      size_t p = at + type.size();
      while (p < code.size() && code[p] == ' ') ++p;
      if (p >= code.size()) continue;
      if (code[p] == '(') return true;
      // A constant of the type given its own value, `ControlId kApply{91}`, is a control named by hand.
      if (IsIdentifierChar(code[p])) {
        while (p < code.size() && IsIdentifierChar(code[p])) ++p;
        while (p < code.size() && code[p] == ' ') ++p;
        if (p >= code.size() || code[p] != '{') continue;
      }
      if (code[p] == '{') {
        size_t q = p + 1;
        while (q < code.size() && code[q] == ' ') ++q;
        if (q < code.size() && code[q] != '}') return true;
      }
    }
  }
  return false;
}

// The text with its comments and the insides of its string and character literals blanked out; lines stay.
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

// Whether a test's dialog script or a dialog of the test back end lets a number stand for a button.
template <typename Actor>
constexpr bool PressesANumber = requires(Actor& actor) { actor.Press(211); };

struct Finding {
  std::string file;
  int line;
  std::string text;
};

// Every line of the product's code, the tests, the benchmarks and the fuzz harnesses that makes or reads a control
// number outside the homes.
std::vector<Finding> ControlNumbersOutsideTheHomes() {
  std::vector<Finding> found;
  const std::filesystem::path root = QUELMAR_SOURCE_DIR;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
    if (relative.empty() || relative[0] == '.' || relative.rfind("build", 0) == 0) continue;
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    if (IsHome(relative)) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    std::istringstream lines(CodeOnly(text.str()));
    std::istringstream shown(text.str());
    std::string line;
    std::string original;
    for (int number = 1; std::getline(lines, line); ++number) {
      std::getline(shown, original);
      if (MakesOrReadsAControlNumber(line)) found.push_back({relative, number, original});
    }
  }
  return found;
}

}  // namespace

// A number is no control: no dialog function and no test action takes one.
TEST(ControlIds, NumbersAreNoControls) {
  static_assert(!std::is_convertible_v<int, ControlId>);
  static_assert(!std::is_invocable_v<decltype(&Dialog::ControlText), const Dialog&, int>);
  static_assert(std::is_invocable_v<decltype(&Dialog::ControlText), const Dialog&, ControlId>);
  static_assert(!std::is_invocable_v<decltype(&Dialog::SetChecked), Dialog&, int, bool>);
  static_assert(!PressesANumber<DialogScript>);
  static_assert(!PressesANumber<HeadlessDialog>);
  const std::vector<Finding> found = ControlNumbersOutsideTheHomes();
  std::ostringstream where;
  for (const Finding& f : found) where << "\n  " << f.file << ":" << f.line << ": " << f.text;
  EXPECT_TRUE(found.empty()) << "name these controls in their dialog's resource and use the generated names "
                                "(resources/ControlIds.h):"
                             << where.str();
}

TEST(ControlIds, TheLineTestFindsTheFormsItGuardsAgainst) {
  struct Row {
    const char* code;
    bool found;
  };
  const Row rows[] = {
      {"  static constexpr ControlId kApply{91};", true},
      {"  SetChecked(ControlId{251 + mode}, true);", true},
      {"  const ControlId id = static_cast<ControlId>(n);", true},
      {"  Press(ControlId(2));", true},
      {"  constexpr ControlRun kRadios{ControlId{251}, ControlId{253}};", true},
      {"  if (ControlNumber(id) == 91) Apply();", true},
      {"  if (ControlNumber (id) == 91) Apply();", true},
      {"  SetChecked(PICTEX::MODES.At(mode), true);", false},
      {"  ControlId chosen{};", false},
      {"  const ControlId first{PICTEX::WIDTH};", true},
      {"  ControlId FirstEdit() const;", false},
      {"  ControlId edit = kNoControl;", false},
      {"  std::string Typed(ControlId id) const;", false},
      {"  for (const ControlId id : {SETPW::PASSWORD, SETPW::AGAIN}) SetTextLimit(id, 40);", false},
      {"  const ControlRun& run = EQUATION::EDITS;", false},
      {"  int MyControlNumber(int n);", false},
      {"inline constexpr int IDC_RGB_RED = 211;", true},
      {"  dialog.Type(IDC_RGB_RED, \"12\");", true},
      {"  const int XIDC_COUNT = 3;", false},
  };
  for (const Row& row : rows) EXPECT_EQ(MakesOrReadsAControlNumber(row.code), row.found) << row.code;
}

// The generated names stand for the controls of the dialogs that code and tests reach: a name is the id of the
// control its dialog's resource gives it, and a run hands out the dialog's own controls.
TEST(ControlIds, NamesAreTheIdsOfTheirDialogsControls) {
  struct Row {
    const char* dialog;
    ControlId control;
    ControlKind kind;
  };
  const Row rows[] = {
      {"LINEATT", ATTRIBUTES::THICKNESS, ControlKind::Edit}, {"CIRCATT", ATTRIBUTES::THICKNESS, ControlKind::Edit},
      {"CIRCATT", ATTRIBUTES::CIRCLES, ControlKind::ListBox}, {"SETGRID", GRID::QUADRANTS.At(3), ControlKind::CheckBox},
      {"PICTEX", PICTEX::MODES.At(0), ControlKind::Radio},     {"METADLG", METADLG::CUT, ControlKind::Button},
      {"YNCMBOX", MESSAGE_BOX::NO, ControlKind::Button},        {"FRUS", FRUS::TOP_RADIUS, ControlKind::Edit},
  };
  for (const Row& row : rows) {
    const DialogResource* dialog = FindDialogResource(DialogName{row.dialog});
    ASSERT_NE(dialog, nullptr) << row.dialog;
    const DialogControlResource* control = nullptr;
    for (int i = 0; i < dialog->count; ++i) {
      if (dialog->controls[i].id == ControlNumber(row.control)) control = &dialog->controls[i];
    }
    ASSERT_NE(control, nullptr) << row.dialog << " " << ControlNumber(row.control);
    EXPECT_EQ(control->kind, row.kind) << row.dialog << " " << ControlNumber(row.control);
  }
}
