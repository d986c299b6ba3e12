/*
 * Checks which letter of each menu bar title gets the ampersand that marks its mnemonic. Titles
 * are written in UTF-8; Shown turns them into code page 1250, passes the whole bar on in one call,
 * since the letters are shared out among all its titles, and turns the result back.
 */
#include "platform/Menu.h"
#include "resources/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Shown(const std::vector<std::string>& utf8Titles) {
  std::vector<std::string> titles;
  for (const std::string& title : utf8Titles) titles.push_back(Utf8ToCp1250(title));
  std::vector<std::string> shown;
  for (const std::string& title : MenuBarTitlesWithMnemonics(titles)) shown.push_back(Cp1250ToUtf8(title));
  return shown;
}

}  // namespace

TEST(MenuBarTitles, MarkTheFirstLetterUnlessTheTitleMarksOne) {
  struct Row {
    const char* name;
    std::string title;
    std::string expected;
  };
  // A doubled ampersand is a plain sign and no mark, so "&&Prozor" gets a third one before its P.
  const Row rows[] = {
      {"plain title", "Prozor", "&Prozor"},
      {"a letter of its own", "Po&moć", "Po&moć"},
      {"own letter after a plain ampersand", "A&&B &Crtaj", "A&&B &Crtaj"},
      {"only a plain ampersand", "&&Prozor", "&&&Prozor"},
      {"leading blanks and signs", "  -Pomoć", "  -&Pomoć"},
      {"a Croatian capital first", "Čarobnjak", "&Čarobnjak"},
      {"a digit first", "3D", "&3D"},
      {"nothing to mark", "...", "..."},
      {"empty", "", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(Shown({row.title}), std::vector<std::string>{row.expected}) << row.name;
}

// A title whose first letter is taken gets its next free one. "ŠŠ" has no other letter to offer,
// so it shares its first with "šara".
TEST(MenuBarTitles, TitlesSharingAFirstLetterGetLettersOfTheirOwn) {
  EXPECT_EQ(Shown({"Prozor", "Pomoć"}), (std::vector<std::string>{"&Prozor", "P&omoć"}));
  // A letter a later title marks itself is not given to an earlier one.
  EXPECT_EQ(Shown({"Prozor", "&Pomoć"}), (std::vector<std::string>{"P&rozor", "&Pomoć"}));
  // Case does not make a letter another one, in Croatian letters either.
  EXPECT_EQ(Shown({"šara", "Šuma", "ŠŠ"}), (std::vector<std::string>{"&šara", "Š&uma", "&ŠŠ"}));
  EXPECT_EQ(Shown({"Datoteka", "Datoteka"}), (std::vector<std::string>{"&Datoteka", "D&atoteka"}));
}
