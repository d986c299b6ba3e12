// The readable notation of the history templates: what it compiles to, what it refuses, and that the string-table
// texts written beside the ids in the table are the table's own.
#include "figure/HistoryNotation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "figure/HistoryTemplateTable.h"
#include "resources/Resources.h"

namespace {

std::vector<short> Compiled(std::string_view notation) {
  const HistoryNotationResult counted = CompileHistoryNotation(notation, nullptr, 0);
  if (!counted.ok) return {};
  std::vector<short> words(counted.size);
  EXPECT_TRUE(CompileHistoryNotation(notation, words.data(), words.size()).ok) << notation;
  return words;
}

TEST(HistoryNotation, CompilesEachPlaceholder) {
  struct Case {
    const char* notation;
    std::vector<short> codes;
  };
  const Case cases[] = {
      {"", {-1}},
      {"AB = x", {65, 66, 32, 61, 32, 120, -1}},
      {"{t1}{t2}{t3}{t}", {1, 2, 3, 29, -1}},
      {"{last}{last-1}{last-2}{last-3}", {9, 8, 7, 16, -1}},
      {"{last 3}{new}{new, at most 12}", {4, 3, 4, 0, 25, 0, 12, -1}},
      {"{op0}{op5}", {10, 15, -1}},
      {"{point}{word}{n}", {6, -1, 5, 0, 23, 0, -1}},
      {"{pen 3}{real 2}", {30, 3, 31, 2, -1}},
      {"{colour}{line style}{circle}", {21, 0, 22, 0, 18, -1, -1}},
      {"{label range}{parameter}{coordinates}{plane equation}{new line}", {26, 24, 27, 28, 17, -1}},
      {"{851 KSK}({t1})", {5, 851, 40, 1, 41, -1}},
      {"{{(x)}}|", {123, 40, 120, 41, 125, 124, -1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Compiled(c.notation), c.codes) << c.notation;
}

TEST(HistoryNotation, RefusesWhatNoTemplateCanHold) {
  struct Case {
    const char* notation;
    std::size_t errorAt;
  };
  const Case cases[] = {
      {"{last", 0},          // unclosed
      {"AB}", 2},            // a lone closing brace
      {"{t4}", 0},           {"{op6}", 0},        {"{last 0}", 0},   {"{pen}", 0},
      {"{851}", 0},          // an id without its text
      {"{0 nothing}", 0},    // string 0 is the patched word
      {"{foo}", 0},          {"ab", 0},           // lower case other than x is no template character
      {"A?", 1},             {"A\xC5\xBE", 1},   // nor is any other byte
  };
  for (const Case& c : cases) {
    const HistoryNotationResult result = CompileHistoryNotation(c.notation, nullptr, 0);
    EXPECT_FALSE(result.ok) << c.notation;
    EXPECT_EQ(result.errorAt, c.errorAt) << c.notation;
  }
}

TEST(HistoryNotation, NeverWritesPastTheGivenCapacity) {
  short words[3] = {7, 7, 7};
  const HistoryNotationResult result = CompileHistoryNotation("ABC", words, 2);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.size, 4u);
  EXPECT_EQ(words[2], 7);
}

// Every {id text} of the table names the string the reader sees beside the id.
TEST(HistoryNotation, StringTextsOfTheTableAreTheStringTable) {
  int count = 0;
  const HistoryTemplateEntry* entries = AllHistoryTemplates(count);
  ASSERT_EQ(count, HT_COUNT);
  int checked = 0;
  for (int i = 0; i < count; ++i) {
    const HistoryTemplate tpl = GetHistoryTemplate(entries[i].id);
    ASSERT_NE(tpl.notation, nullptr) << "template " << i;
    EXPECT_EQ(Compiled(tpl.notation), std::vector<short>(tpl.words, tpl.words + tpl.size)) << tpl.notation;
    const std::string_view notation(tpl.notation);
    for (std::size_t open = notation.find('{'); open != std::string_view::npos; open = notation.find('{', open + 1)) {
      if (notation.compare(open, 2, "{{") == 0) {
        ++open;
        continue;
      }
      const std::size_t close = notation.find('}', open);
      const std::string_view inside = notation.substr(open + 1, close - open - 1);
      if (inside.empty() || inside[0] < '1' || inside[0] > '9') continue;
      const std::size_t blank = inside.find(' ');
      const int id = std::stoi(std::string(inside.substr(0, blank)));
      const char* text = ResourceString(StringId::FromTable(id));
      ASSERT_NE(text, nullptr) << "string " << id << " in " << tpl.notation;
      EXPECT_EQ(Utf8ToCp1250(inside.substr(blank + 1)), text) << "string " << id << " in " << tpl.notation;
      ++checked;
    }
  }
  EXPECT_GT(checked, 300);
}

}  // namespace
