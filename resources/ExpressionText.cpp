#include "resources/ExpressionText.h"

#include "resources/TextEncoding.h"

#include <algorithm>

namespace {

struct SymbolMapping {
  unsigned char stored;
  const char* utf8;
};

// Symbols and the token bytes that stand for them.
constexpr SymbolMapping kSymbols[] = {
    {EXPR_BYTE_PI, "\u03C0"},           // π
    {EXPR_BYTE_PHI, "\u03C6"},          // φ
    {EXPR_BYTE_SQUARE_ROOT, "\u221A"},  // √
    {EXPR_BYTE_SQUARE, "\u00B2"},       // ²
    {EXPR_BYTE_DEGREE, "\u00B0"},       // °
};

// Letters whose code-page-1250 byte is a token byte, and the bytes (undefined in code page 1250) that keep them.
constexpr SymbolMapping kDisplacedLetters[] = {
    {0x81, "\u0103"},  // ă (227)
    {0x83, "\u010D"},  // č (232)
    {0x88, "\u0171"},  // ű (251)
    {0x90, "\u00FD"},  // ý (253)
    {0x98, "\u0159"},  // ř (248)
};

// Length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

bool IsExpressionSymbolByte(unsigned char byte) {
  return byte == EXPR_BYTE_PI || byte == EXPR_BYTE_PHI || byte == EXPR_BYTE_SQUARE_ROOT || byte == EXPR_BYTE_SQUARE;
}

std::string ExpressionTextFromUtf8(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    const std::string_view character = utf8.substr(i, length);
    bool mapped = false;
    for (const SymbolMapping& m : kSymbols) {
      if (character == m.utf8) {
        out += static_cast<char>(m.stored);
        mapped = true;
      }
    }
    for (const SymbolMapping& m : kDisplacedLetters) {
      if (character == m.utf8) {
        out += static_cast<char>(m.stored);
        mapped = true;
      }
    }
    if (!mapped) out += Utf8ToCp1250(character);
    i += length;
  }
  return out;
}

std::string ExpressionTextToUtf8(std::string_view stored) {
  std::string out;
  for (const char c : stored) {
    const auto byte = static_cast<unsigned char>(c);
    const char* replacement = nullptr;
    for (const SymbolMapping& m : kSymbols) {
      if (byte == m.stored) replacement = m.utf8;
    }
    for (const SymbolMapping& m : kDisplacedLetters) {
      if (byte == m.stored) replacement = m.utf8;
    }
    if (replacement != nullptr) out += replacement;
    else out += Cp1250ToUtf8(std::string_view(&c, 1));
  }
  return out;
}
