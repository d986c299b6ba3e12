#pragma once
// The last word on the metafiles the tests write: programs nobody here wrote open them. Each check skips the
// test with a message when its program is not installed (scripts/install-deps.sh installs them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace emftest {

inline bool ToolInstalled(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the three readers on `emfPath` (a path the test made itself) and expects each to accept it.
inline void ExpectOutsideReadersOpen(const std::string& emfPath) {
  const std::filesystem::path emf(emfPath);
  const std::string base = (emf.parent_path() / emf.stem()).string();
  bool ranAny = false;
  if (ToolInstalled("emf2svg-conv")) {
    ranAny = true;
    const std::string svg = base + ".conv.svg";
    EXPECT_EQ(std::system(("emf2svg-conv -i '" + emfPath + "' -o '" + svg + "' >/dev/null 2>&1").c_str()), 0)
        << emfPath;
    EXPECT_NE(ReadText(svg).find("</svg>"), std::string::npos) << "emf2svg-conv wrote no whole SVG for " << emfPath;
  }
  if (ToolInstalled("printemf")) {
    ranAny = true;
    const std::string listing = base + ".listing.txt";
    std::system(("printemf '" + emfPath + "' >'" + listing + "' 2>/dev/null").c_str());
    std::string text = ReadText(listing);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    EXPECT_TRUE(text.size() >= 5 && text.compare(text.size() - 5, 5, "*EOF*") == 0)
        << "printemf did not reach the EOF record of " << emfPath;
  }
  if (ToolInstalled("inkscape")) {
    ranAny = true;
    const std::string png = base + ".png";
    const std::string home = base + ".home";
    std::filesystem::create_directories(home);
    std::filesystem::remove(png);
    std::system(("HOME='" + home + "' timeout 300 inkscape --export-type=png --export-filename='" + png + "' '" +
                 emfPath + "' >/dev/null 2>&1")
                    .c_str());
    EXPECT_TRUE(std::filesystem::exists(png) && std::filesystem::file_size(png) > 0)
        << "inkscape made no picture of " << emfPath;
  }
  if (!ranAny) GTEST_SKIP() << "none of emf2svg-conv, printemf and inkscape is installed (scripts/install-deps.sh)";
}

}  // namespace emftest
