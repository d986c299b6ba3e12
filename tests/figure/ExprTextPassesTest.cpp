// The pass that turns the object brackets and the two-character operators of an expression's text into their
// tokens: every pattern where it stands, several in one text, brackets that are no object's, and overlapping
// runs such as "<<<" and "<<->" taken from the left.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "figure/ExprTextPasses.h"
#include "figure/ExprTypes.h"

namespace {

std::string Replaced(const std::string& text) {
  char buffer[128] = {};
  std::memcpy(buffer, text.data(), text.size());
  int length = static_cast<int>(text.size());
  ReplaceObjectBrackets(buffer, length);
  EXPECT_EQ(buffer[length], '\0');
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::string Token(short code) { return std::string(1, static_cast<char>(static_cast<unsigned char>(code))); }

TEST(ReplaceObjectBrackets, EveryPatternBecomesItsToken) {
  const std::string angle = Token(tok::DOUBLE_ANGLE), arrow = Token(tok::ARROW);
  const struct {
    std::string text, expected;
  } cases[] = {
      {"2+3*A", "2+3*A"},
      {"[X](A)+[Y](B)", "(" + Token(tok::COORD_X) + "A)+(" + Token(tok::COORD_Y) + "B)"},
      {"[SVOL](K)-[VOL](K)", "(" + Token(tok::SVOL) + "K)-(" + Token(tok::VOL) + "K)"},
      {"[SECTOR](K)", "(" + Token(tok::PIE) + "K)"},
      {"[PIE](K)*[CIR](K)", "(" + Token(tok::PIE) + "K)*(" + Token(tok::CIR) + "K)"},
      {"[ANGP](A)", "(" + Token(tok::ANGP) + "A)"},
      {"[[Z](A)", "[(" + Token(tok::COORD_Z) + "A)"},
      {"[F](2)+[X]", "[F](2)+[X]"},
      {"<<ABC", angle + "ABC"},
      {"<<<ABC", angle + "<ABC"},
      {"A->B", "A" + arrow + "B"},
      {"<<->", angle + arrow},
      {"-<<>", "-" + angle + ">"},
      {"3-2", "3-2"},
      {"<", "<"},
      {"-", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(Replaced(c.text), c.expected) << c.text;
}

}  // namespace
