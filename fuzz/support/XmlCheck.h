#pragma once
// A strict check that a text is a well-formed XML 1.0 document in UTF-8, for the harnesses of the SVG export:
// valid UTF-8 with no character XML forbids, one root element, every tag closed in order, attributes quoted and
// unique per element, no '<' in an attribute value, and every '&' starting one of the five named or a numeric
// character reference. Comments, processing instructions and a document type declaration are skipped.
#include <string>
#include <string_view>

// Empty when the text is well-formed; else what is wrong and where.
std::string XmlFault(std::string_view text);
