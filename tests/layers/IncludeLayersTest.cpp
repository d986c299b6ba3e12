// The folders form layers: each may include and link only the folders below it, as the link graph in
// docs/architecture.md lists them. This test reads that table and checks every source file and CMakeLists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Bytes.h"

namespace {

namespace fs = std::filesystem;

// Turns a markdown table into Layer rows, then holds three things against it: the directory tree,
// the quoted includes of the sources and the quelmar_library calls. The fixture parses the table
// afresh before each test, and a row's position in layers_ serves as its height, with index_
// leading from a folder to that position. Rows hold direct uses only, so the include and link
// tests ask Reachable for everything further down. The parsing functions take plain strings, which
// lets the last test run them on small made-up samples.
struct Layer {
  std::string library;
  std::string folder;             // "space/solids" (no trailing slash)
  std::vector<std::string> uses;  // folders, direct uses only
};

// Starts at 1 because the caller passes rows that begin with a bar. A cell is stored when its
// closing bar is met, so text after the last bar is dropped. Cells keep their blanks: "| a | `z/`
// | |" gives " a ", " `z/` " and " ".
std::vector<std::string> SplitCells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  for (size_t i = 1; i < row.size(); ++i) {
    if (row[i] == '|') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += row[i];
    }
  }
  return cells;
}

// The backticked folder names (`name/`) of a table cell, without the slash.
std::vector<std::string> FoldersOfCell(const std::string& cell) {
  std::vector<std::string> folders;
  for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
    const size_t close = cell.find('`', open + 1);
    if (close == std::string::npos) break;
    const std::string quoted = cell.substr(open + 1, close - open - 1);
    // The trailing slash is what marks a folder: `base/` gives "base", while a quoted word without
    // it is ignored. The size test keeps a lone "/" from becoming an empty folder name.
    if (quoted.size() > 1 && quoted.back() == '/') folders.push_back(quoted.substr(0, quoted.size() - 1));
    // Moves to the closing backtick so that the next search starts after it; otherwise the text
    // between two quoted names would be read as a name.
    open = close;
  }
  return folders;
}

// The rows of the link-graph table, bottom first.
std::vector<Layer> ParseLinkGraph(const std::string& markdown) {
  std::vector<Layer> layers;
  std::istringstream lines(markdown);
  std::string line;
  bool inSection = false;
  while (std::getline(lines, line)) {
    // Each second-level heading decides anew, so the next one ends the section. A "### " heading
    // does not match and leaves the state as it is.
    if (line.rfind("## ", 0) == 0) inSection = line.rfind("## Link graph", 0) == 0;
    // A separator row such as "|---|---|" has no blank after its first bar and drops out here.
    if (!inSection || line.rfind("| ", 0) != 0) continue;
    const std::vector<std::string> cells = SplitCells(line);
    if (cells.size() < 3) continue;
    const std::vector<std::string> own = FoldersOfCell(cells[1]);
    if (own.size() != 1) continue;  // the header row
    std::string library = cells[0];
    library.erase(std::remove_if(library.begin(), library.end(), [](char c) { return c == ' ' || c == '`'; }),
                  library.end());
    // With blanks and backticks gone, "`quelmar` (executable)" has become "quelmar(executable)",
    // and the cut leaves "quelmar". A name without a parenthesis stays whole, since substr accepts
    // npos as the length. The link test looks libraries up by this exact spelling.
    library = library.substr(0, library.find('('));
    layers.push_back({library, own[0], FoldersOfCell(cells[2])});
  }
  return layers;
}

// The folder of an include written as "folder/File.h" ("space/solids/X.h" is in "space/solids"); "" for a bare
// file name, which means the including file's own folder.
std::string FolderOfInclude(const std::string& include) {
  const size_t slash = include.rfind('/');
  return slash == std::string::npos ? std::string() : include.substr(0, slash);
}

// Moves `at` forward in place and may leave it at text.size(), so callers check the bound before
// they index.
void SkipBlanks(const std::string& text, size_t& at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
}

// The names of the #include "..." lines (not the <...> ones).
std::vector<std::string> QuotedIncludes(const std::string& code) {
  std::vector<std::string> includes;
  std::istringstream lines(code);
  std::string line;
  while (std::getline(lines, line)) {
    size_t at = 0;
    SkipBlanks(line, at);
    // The first character that is not blank must be '#', so an #include inside a string literal
    // further along a line is not taken.
    if (at >= line.size() || line[at] != '#') continue;
    SkipBlanks(line, ++at);
    if (line.compare(at, 7, "include") != 0) continue;
    at += 7;
    SkipBlanks(line, at);
    if (at >= line.size() || line[at] != '"') continue;
    const size_t close = line.find('"', at + 1);
    if (close != std::string::npos) includes.push_back(line.substr(at + 1, close - at - 1));
  }
  return includes;
}

// The words of a CMake call `name(...)`: every call of `function` in the text, split at blanks.
std::vector<std::vector<std::string>> CMakeCalls(const std::string& text, const std::string& function) {
  std::vector<std::vector<std::string>> calls;
  for (size_t at = text.find(function + "("); at != std::string::npos; at = text.find(function + "(", at + 1)) {
    const size_t open = at + function.size() + 1;
    // The call ends at the first closing parenthesis, so its arguments must contain none. Line
    // breaks separate words just as blanks do.
    const size_t close = text.find(')', open);
    if (close == std::string::npos) break;
    std::istringstream words(text.substr(open, close - open));
    std::vector<std::string> call;
    for (std::string word; words >> word;) call.push_back(word);
    calls.push_back(call);
  }
  return calls;
}

class IncludeLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    layers_ = ParseLinkGraph(ReadFileText(root_ / "docs" / "architecture.md"));
    for (size_t i = 0; i < layers_.size(); ++i) index_[layers_[i].folder] = i;
  }

  // The folder itself and everything below it, following the uses.
  std::set<std::string> Reachable(const std::string& folder) const {
    std::set<std::string> seen;
    std::vector<std::string> open{folder};
    while (!open.empty()) {
      const std::string next = open.back();
      open.pop_back();
      if (!seen.insert(next).second) continue;
      const auto found = index_.find(next);
      if (found == index_.end()) continue;
      for (const std::string& used : layers_[found->second].uses) open.push_back(used);
    }
    return seen;
  }

  const fs::path root_ = QUELMAR_SOURCE_DIR;
  std::vector<Layer> layers_;
  // Holds positions in layers_, so it must be rebuilt whenever the rows change or move.
  std::map<std::string, size_t> index_;
};

TEST_F(IncludeLayers, TableListsTheKnownFoldersBottomFirst) {
  // Stops the test before front() is called on an empty vector.
  ASSERT_GE(layers_.size(), 10u);
  EXPECT_EQ(layers_.front().folder, "base");
  EXPECT_TRUE(layers_.front().uses.empty());
  for (size_t i = 0; i < layers_.size(); ++i) {
    for (const std::string& used : layers_[i].uses) {
      const auto found = index_.find(used);
      ASSERT_NE(found, index_.end()) << layers_[i].folder << " uses " << used << ", which the table does not list";
      // A use must have a smaller index than its user. This also rules out cycles and a folder
      // that uses itself.
      EXPECT_LT(found->second, i) << layers_[i].folder << " uses " << used << ", which is listed above it";
    }
  }
}

TEST_F(IncludeLayers, EveryCodeFolderIsInTheTable) {
  const std::set<std::string> outside{"tests", "bench", "fuzz", "build", "cmake", "docs", "scripts"};
  for (auto it = fs::recursive_directory_iterator(root_); it != fs::recursive_directory_iterator(); ++it) {
    const std::string relative = fs::relative(it->path(), root_).generic_string();
    if (it->is_directory()) {
      const std::string top = relative.substr(0, relative.find('/'));
      // Only the first path component is tested, so "space/solids" is judged by "space". The
      // prefix test also covers build folders with a suffix, such as "build-debug". Recursion has
      // to be switched off before the iterator advances, or the folder would be entered.
      if (top.empty() || top[0] == '.' || outside.count(top) || top.rfind("build", 0) == 0) it.disable_recursion_pending();
      continue;
    }
    const std::string ext = it->path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string folder = fs::relative(it->path().parent_path(), root_).generic_string();
    // The lookup is exact: a row for "space" does not cover "space/solids". A source directly in
    // the root has the folder "." and fails unless the table lists that.
    EXPECT_TRUE(index_.count(folder)) << relative << " lies in " << folder << "/, which the link graph does not list";
  }
}

TEST_F(IncludeLayers, SourcesIncludeOnlyFoldersBelowThem) {
  for (const Layer& layer : layers_) {
    const std::set<std::string> allowed = Reachable(layer.folder);
    const fs::path folder = root_ / layer.folder;
    ASSERT_TRUE(fs::is_directory(folder)) << layer.folder;
    // Not recursive, because each subfolder with sources needs a row of its own and is checked
    // there with its own allowed set.
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      for (const std::string& include : QuotedIncludes(ReadFileText(entry.path()))) {
        const std::string used = FolderOfInclude(include);
        if (used.empty()) continue;
        // The layer's own folder is in the set, so including a neighbour by its full path passes.
        // A folder that no row reaches, listed or not, fails.
        EXPECT_TRUE(allowed.count(used)) << layer.folder << "/" << entry.path().filename().string() << " includes "
                                         << include << ", but " << used << "/ is not below " << layer.folder << "/";
      }
    }
  }
}

TEST_F(IncludeLayers, LibrariesLinkOnlyFoldersBelowThem) {
  std::map<std::string, std::string> folderOfLibrary;
  // CMake names libraries while Reachable returns folders; this map joins the two.
  for (const Layer& layer : layers_) folderOfLibrary[layer.library] = layer.folder;
  size_t checked = 0;
  for (const Layer& layer : layers_) {
    const fs::path lists = root_ / layer.folder / "CMakeLists.txt";
    if (!fs::exists(lists)) continue;
    const std::string text = ReadFileText(lists);
    const std::set<std::string> allowed = Reachable(layer.folder);
    for (const std::vector<std::string>& call : CMakeCalls(text, "quelmar_library")) {
      // An assertion rather than an expectation, since call[1] is read next. The words are the
      // library, its folder, and then the rest, among which the links are sought.
      ASSERT_GE(call.size(), 2u) << lists;
      EXPECT_EQ(call[1], layer.folder) << lists;
      for (size_t i = 2; i < call.size(); ++i) {
        // Words without the prefix, such as source files or outside libraries, are not looked up.
        if (call[i].rfind("quelmar_", 0) != 0) continue;
        const auto found = folderOfLibrary.find(call[i]);
        ASSERT_NE(found, folderOfLibrary.end()) << call[i] << " in " << lists << " is not in the link graph";
        EXPECT_TRUE(allowed.count(found->second))
            << call[0] << " links " << call[i] << ", but " << found->second << "/ is not below " << layer.folder << "/";
      }
      ++checked;
    }
  }
  // Folders without a CMakeLists.txt are skipped, so without this lower bound the test would pass
  // even if no call had been found.
  EXPECT_GE(checked, 10u);
}

// The checks themselves: a table with a wrong-way use and an include of a folder above.
TEST(IncludeLayerParsing, ReadsTheTableAndTheIncludes) {
  // The rows "not here" and "a" stand before and after the section and must not be read, which
  // leaves three layers. "std only" and "Qt 6" have no backticks and so add no uses.
  const std::string markdown =
      "# Title\n| library | folder | uses |\n|---|---|---|\n| not here | `x/` | `y/` |\n"
      "## Link graph (bottom to top)\n| library | folder | uses |\n|---|---|---|\n"
      "| quelmar_base | `base/` (low things) | std only |\n| quelmar_solids | `space/solids/` | `base/`, Qt 6 |\n"
      "| `quelmar` (executable) | `app/` | `space/solids/` |\n## Next\n| a | `z/` | |\n";
  const std::vector<Layer> layers = ParseLinkGraph(markdown);
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0].library, "quelmar_base");
  EXPECT_TRUE(layers[0].uses.empty());
  EXPECT_EQ(layers[1].folder, "space/solids");
  EXPECT_EQ(layers[1].uses, std::vector<std::string>{"base"});
  EXPECT_EQ(layers[2].library, "quelmar");

  // Covers a plain include, one with blanks around the '#', an angle-bracket one and one inside a
  // string literal; only the first two may be returned.
  const std::string code = "#include \"space/solids/PolyhedronTable.h\"\n  #  include \"Local.h\"\n#include <vector>\n"
                           "out << \"#include \\\"resources/Resources.h\\\"\";\n";
  const std::vector<std::string> includes = QuotedIncludes(code);
  EXPECT_EQ(includes, (std::vector<std::string>{"space/solids/PolyhedronTable.h", "Local.h"}));
  EXPECT_EQ(FolderOfInclude(includes[0]), "space/solids");
  EXPECT_EQ(FolderOfInclude(includes[1]), "");
}

}  // namespace
