/*
 * Pins down how key and modifier names turn into codes, and the rules the table of named keys must
 * keep so that one code stands for one key. The lookups are exact in spelling and letter case, and
 * an unknown name gives an empty optional instead of a code.
 */
#include "base/KeyCodes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct KeyNameCase {
  const char* name;
  std::optional<int> code;
};

TEST(KeyCodes, NamesGiveTheirCodes) {
  // A lone capital or digit is its own character code, so "F" gives 'F', while "F0" and "F25" lie
  // outside F1 to F24 and give nothing.
  const KeyNameCase cases[] = {
      {"Enter", kKeyEnter}, {"Escape", kKeyEscape}, {"PageDown", kKeyPageDown}, {"Plus", kKeyPlus},
      {"A", 'A'},           {"Z", 'Z'},             {"0", '0'},                 {"9", '9'},
      {"F1", kKeyF1},       {"F10", kKeyF10},       {"F12", kKeyF12},           {"F24", kKeyF24},
      {"a", std::nullopt},  {"", std::nullopt},     {"F", 'F'},                    {"F0", std::nullopt},
      {"F25", std::nullopt}, {"F100", std::nullopt}, {"F1x", std::nullopt},     {"enter", std::nullopt},
      {"Ctrl", std::nullopt}, {"AB", std::nullopt},
  };
  for (const KeyNameCase& c : cases) EXPECT_EQ(KeyCodeFromName(c.name), c.code) << c.name;
}

TEST(KeyCodes, NamedKeysAreDistinctAndNotLettersDigitsOrFunctionKeys) {
  std::set<std::string_view> names;
  std::set<int> codes;
  for (const NamedKey& key : kNamedKeys) {
    // The second member of insert's result is false for a value already in the set, so a duplicate
    // fails here.
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    EXPECT_TRUE(codes.insert(key.code).second) << key.name;
    const bool letterOrDigit = (key.code >= 'A' && key.code <= 'Z') || (key.code >= '0' && key.code <= '9');
    EXPECT_FALSE(letterOrDigit) << key.name;
    EXPECT_FALSE(key.code >= kKeyF1 && key.code <= kKeyF24) << key.name;
  }
}

TEST(KeyCodes, FunctionKeysRunInOrder) {
  // The codes must be consecutive: F10 is kKeyF1 + 10 - 1, nine above F1.
  for (int n = 1; n <= kFunctionKeyCount; ++n) {
    EXPECT_EQ(KeyCodeFromName("F" + std::to_string(n)), kKeyF1 + n - 1) << n;
  }
}

TEST(KeyCodes, ModifierNames) {
  EXPECT_EQ(ModifierFromName("Shift"), kModShift);
  EXPECT_EQ(ModifierFromName("Ctrl"), kModCtrl);
  EXPECT_EQ(ModifierFromName("Alt"), kModAlt);
  EXPECT_EQ(ModifierFromName("ctrl"), std::nullopt);
  EXPECT_EQ(ModifierFromName("Meta"), std::nullopt);
}

}  // namespace
