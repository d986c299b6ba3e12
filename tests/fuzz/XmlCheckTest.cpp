// The well-formedness check the SVG harnesses judge their output by: it passes what the SVG writer writes and
// refuses each way an XML text can be broken.
#include <gtest/gtest.h>

#include <string>

#include "fuzz/support/XmlCheck.h"

namespace {

// XmlFault answers an empty string for a text without a fault. The three texts together cover both
// kinds of quotes, CRLF line ends, line breaks after the declaration and the root, an empty
// element, a doctype, a comment, multi-byte letters and a tab or a line break inside a tag.
TEST(XmlCheck, WellFormedTextsPass) {
  // The two numbered references name the same letter, once in hexadecimal and once in decimal:
  // 0x10D is 256 + 13 = 269.
  const char* const good[] = {
      ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<svg a=\"1\" b='2'>\r\n<title>x &amp; y &#x10D; &#269;</title>"
       "<g/></svg>\r\n"),
      "<!DOCTYPE svg><!-- a comment --><svg><text>\xC4\x8D\xC4\x87\xC5\xBE &lt;&gt;&quot;&apos;</text></svg>",
      "<r\tx=\"&lt;\"\n/>",
  };
  for (const char* text : good) EXPECT_EQ(XmlFault(text), "") << text;
}

// Each row breaks its text in one way and names the message expected for it, without the position.
// A new row needs the message's exact wording.
TEST(XmlCheck, EachWayOfBreakingATextIsFound) {
  const struct {
    std::string text;
    const char* fault;
  } bad[] = {
      {"<svg><title>\xE8</title></svg>", "not UTF-8"},                   // a code page 1250 letter
      {"<svg><title>\xC0\x80</title></svg>", "not UTF-8"},               // overlong
      {"<svg><title>\xED\xA0\x80</title></svg>", "not UTF-8"},           // a surrogate
      {"<svg><title>\xC4</title></svg>", "not UTF-8"},                   // cut short
      {std::string("<svg>\x01</svg>"), "a character XML does not allow"},
      {"<svg><g></svg></g>", "a closing tag out of order"},
      {"<svg><g></svg>", "a closing tag out of order"},
      {"<svg>", "an element left open"},
      {"<svg/><svg/>", "a second root element"},
      {"x<svg/>", "text outside the root element"},
      {"<svg a=1/>", "an unquoted value"},
      {"<svg a=\"1\" a=\"2\"/>", "an attribute twice"},
      {"<svg a=\"1\"b=\"2\"/>", "an attribute not set apart"},
      {"<svg a=\"<\"/>", "'<' in an attribute value"},
      {"<svg a=\"&\"/>", "a bad reference in an attribute"},
      {"<svg>& </svg>", "a bad reference"},
      {"<svg>&nbsp;</svg>", "a bad reference"},
      {"<svg>&#1;</svg>", "a bad reference"},
      {"<svg>&#xD800;</svg>", "a bad reference"},
      {"<svg><!-- open</svg>", "an unended declaration or comment"},
      {"<svg a=\"1\"", "an unended tag"},
      {"", "no root element"},
  };
  for (const auto& c : bad) {
    const std::string fault = XmlFault(c.text);
    // The message is cut before " at byte", so the rows need not count offsets. Where a message
    // has no position, find gives npos and substr keeps the whole text, so it is still compared in
    // full.
    EXPECT_EQ(fault.substr(0, fault.find(" at byte")), c.fault) << c.text;
  }
}

}  // namespace
