/*
 * Checks one document in two passes over the same text. The first decodes the whole text, so the
 * second can look for markup byte by byte: in valid UTF-8 no byte of a multi-byte character equals
 * an ASCII one. The second pass moves a shared position through text runs, skipped constructs and
 * tags, and keeps the names of the open elements on a stack that must be empty at the end. The
 * first fault ends the run and its message becomes the result.
 */
#include "fuzz/support/XmlCheck.h"

#include <cstdint>
#include <set>
#include <vector>

namespace {

// Decodes the UTF-8 character at `at`; false on a malformed, overlong or surrogate sequence.
bool NextCodePoint(std::string_view text, std::size_t& at, uint32_t& code) {
  // The cast matters where char is signed: a byte such as 0xE2 would otherwise come out negative
  // and match none of the lead ranges.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int extra = 0;
  if (lead < 0x80) {
    code = lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    code = lead & 0x1Fu;
    extra = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    code = lead & 0x0Fu;
    extra = 2;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    code = lead & 0x07u;
    extra = 3;
  } else {
    return false;
  }
  // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends as 0x20AC.
  for (int k = 1; k <= extra; ++k) {
    if (at + static_cast<std::size_t>(k) >= text.size()) return false;
    const unsigned char next = byte(at + static_cast<std::size_t>(k));
    if ((next & 0xC0u) != 0x80u) return false;
    code = (code << 6) | (next & 0x3Fu);
  }
  // Indexed by the number of continuation bytes, so a longer form than needed is caught: E0 80 AF
  // decodes to 0x2F, below the 0x800 that three bytes must reach.
  static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  at += static_cast<std::size_t>(extra) + 1;
  return true;
}

// Surrogates and values above 0x10FFFF pass here; both callers rule them out themselves.
bool XmlChar(uint32_t c) {
  if (c == 0x9 || c == 0xA || c == 0xD) return true;
  if (c < 0x20) return false;
  return c != 0xFFFE && c != 0xFFFF;
}

// ASCII only: a byte of 0x80 or more ends a name, or keeps it from starting.
bool NameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':'; }
bool NameChar(char c) { return NameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
bool Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Serves a single Run, since the position and the stack are not reset.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::string Run() {
    for (std::size_t at = 0; at < text_.size();) {
      uint32_t code = 0;
      if (!NextCodePoint(text_, at, code)) return Fault("not UTF-8");
      if (!XmlChar(code)) return Fault("a character XML does not allow");
    }
    bool rootSeen = false;
    while (at_ < text_.size()) {
      if (text_[at_] != '<') {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != '<') {
          // Reference stops at the ';', so the increment below steps past it and the entity's own
          // characters are not scanned again.
          if (text_[at_] == '&' && !Reference()) return Fault("a bad reference");
          if (text_[at_] == '>' && at_ >= 2 && text_.substr(at_ - 2, 3) == "]]>") return Fault("]]> in text");
          ++at_;
        }
        // Outside the root only literal white space passes; even "&#32;" is refused, as its '&' is
        // not a space.
        if (open_.empty()) {
          for (std::size_t i = start; i < at_; ++i) {
            if (!Space(text_[i])) return Fault("text outside the root element");
          }
        }
        continue;
      }
      // An unended construct also makes Skip return true, so the fault has to be looked at before
      // going on. The document type is accepted only ahead of the root.
      if (Skip("<?", "?>") || Skip("<!--", "-->") || (open_.empty() && !rootSeen && Skip("<!DOCTYPE", ">"))) {
        if (!fault_.empty()) return fault_;
        continue;
      }
      if (!fault_.empty()) return fault_;
      if (text_.substr(at_, 2) == "</") {
        at_ += 2;
        const std::string name = Name();
        // The empty test must come before back(), which is undefined on an empty stack.
        if (name.empty() || open_.empty() || open_.back() != name) return Fault("a closing tag out of order");
        open_.pop_back();
        SkipSpace();
        if (!Expect('>')) return Fault("an unended closing tag");
        continue;
      }
      ++at_;
      if (open_.empty() && rootSeen) return Fault("a second root element");
      // Any other "<!" construct ends here, because '!' cannot start a name.
      const std::string name = Name();
      if (name.empty()) return Fault("a tag without a name");
      std::set<std::string> attributes;
      for (;;) {
        // Space is needed only before an attribute: "<a/>" and "<a >" pass, while the second
        // attribute in <a b="1"c="2"> is refused.
        const bool spaced = SkipSpace();
        if (at_ >= text_.size()) return Fault("an unended tag");
        if (text_.substr(at_, 2) == "/>") {
          at_ += 2;
          // A self-closed element never goes on the stack, so a root such as "<a/>" has to be
          // recorded here.
          if (open_.empty()) rootSeen = true;
          break;
        }
        if (text_[at_] == '>') {
          ++at_;
          open_.push_back(name);
          rootSeen = true;
          break;
        }
        if (!spaced) return Fault("an attribute not set apart");
        const std::string attribute = Name();
        if (attribute.empty()) return Fault("an attribute without a name");
        if (!attributes.insert(attribute).second) return Fault("an attribute twice");
        SkipSpace();
        if (!Expect('=')) return Fault("an attribute without a value");
        SkipSpace();
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) return Fault("an unquoted value");
        const char quote = text_[at_++];
        while (at_ < text_.size() && text_[at_] != quote) {
          if (text_[at_] == '<') return Fault("'<' in an attribute value");
          if (text_[at_] == '&' && !Reference()) return Fault("a bad reference in an attribute");
          ++at_;
        }
        if (!Expect(quote)) return Fault("an unended attribute value");
      }
    }
    if (!open_.empty()) return Fault("an element left open");
    if (!rootSeen) return Fault("no root element");
    return {};
  }

 private:
  std::string Fault(const char* what) {
    fault_ = std::string(what) + " at byte " + std::to_string(at_);
    return fault_;
  }
  // Skips a construct from `begin` to `end` when one starts here; an unended one is a fault.
  bool Skip(std::string_view begin, std::string_view end) {
    if (text_.substr(at_, begin.size()) != begin) return false;
    const std::size_t stop = text_.find(end, at_ + begin.size());
    if (stop == std::string_view::npos) {
      Fault("an unended declaration or comment");
      return true;
    }
    at_ = stop + end.size();
    return true;
  }
  bool SkipSpace() {
    const std::size_t start = at_;
    while (at_ < text_.size() && Space(text_[at_])) ++at_;
    return at_ != start;
  }
  bool Expect(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  std::string Name() {
    const std::size_t start = at_;
    if (at_ >= text_.size() || !NameStart(text_[at_])) return {};
    while (at_ < text_.size() && NameChar(text_[at_])) ++at_;
    return std::string(text_.substr(start, at_ - start));
  }
  // At '&': a reference up to its ';', left at the ';'.
  bool Reference() {
    const std::size_t end = text_.find(';', at_);
    if (end == std::string_view::npos || end - at_ > 12) return false;
    const std::string_view body = text_.substr(at_ + 1, end - at_ - 1);
    // Moved before the body is judged, so a fault in the body is reported at the ';' and a missing
    // ';' at the '&'.
    at_ = end;
    for (const char* named : {"amp", "lt", "gt", "quot", "apos"}) {
      if (body == named) return true;
    }
    // The size test guards body[1]. Only a small 'x' means hexadecimal; "&#X41;" fails at the 'X'
    // as a bad decimal digit.
    if (body.size() < 2 || body[0] != '#') return false;
    const bool hex = body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) return false;
    uint32_t code = 0;
    for (const char d : digits) {
      uint32_t value = 0;
      if (d >= '0' && d <= '9') {
        value = static_cast<uint32_t>(d - '0');
      } else if (hex && d >= 'a' && d <= 'f') {
        value = static_cast<uint32_t>(d - 'a' + 10);
      } else if (hex && d >= 'A' && d <= 'F') {
        value = static_cast<uint32_t>(d - 'A' + 10);
      } else {
        return false;
      }
      code = code * (hex ? 16 : 10) + value;
      // Tested after each digit, so the next step cannot overflow: at most 0x10FFFF * 16 + 15,
      // which fits 32 bits. "&#x41;" goes 4, then 4 * 16 + 1 = 65.
      if (code > 0x10FFFF) return false;
    }
    return XmlChar(code) && !(code >= 0xD800 && code <= 0xDFFF);
  }

  // A view, not a copy: the caller's text must outlive the parser.
  std::string_view text_;
  std::size_t at_ = 0;
  // Names of the elements still open, innermost last; empty means the position is outside the
  // root.
  std::vector<std::string> open_;
  std::string fault_;
};

}  // namespace

// The parser lives only for this call; the message is returned as a string of its own.
std::string XmlFault(std::string_view text) { return Parser(text).Run(); }
