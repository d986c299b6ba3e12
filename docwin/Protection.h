#pragma once
// Figure protection: a password guards saving, the history and the notebook, and the author may attach data that
// others can view. The password itself is never stored: the window and the document file keep a salted one-way
// hash of it (the text that libsodium's crypto_pwhash_str makes), and a typed password is checked against it.
#include "base/RecordFields.h"

#include <cstddef>
#include <cstdint>
#include <string>

// ProtectionFlags bits.
inline constexpr int16_t kProtectSave = 1;
inline constexpr int16_t kProtectHistory = 2;
inline constexpr int16_t kProtectNotebook = 4;
inline constexpr int16_t kShowAuthorData = 1024;
// The permission mask of changing the protection itself.
inline constexpr int16_t kProtectionChangeMask = 1023;

// The author texts hold at most 100 characters (101-byte buffers with the terminator).
inline constexpr size_t kProtectionTextSize = 101;
// The stored password hash, terminator included (crypto_pwhash_STRBYTES).
inline constexpr size_t kPasswordHashSize = 128;

struct ProtectionTexts {
  std::string passwordHash;  // empty when no password was ever set
  std::string author;
  std::string date;
  std::string email;
  std::string homepage;
};

bool operator==(const ProtectionTexts& a, const ProtectionTexts& b);

// The ProtectionBlock of a document file: five counted strings, the password hash first, then author, date,
// e-mail and homepage.
template <typename Fields, RecordOf<ProtectionTexts> Texts>
constexpr void DescribeFields(Fields& io, Texts& texts) {
  io.Counted(texts.passwordHash, kPasswordHashSize);
  io.Counted(texts.author, kProtectionTextSize);
  io.Counted(texts.date, kProtectionTextSize);
  io.Counted(texts.email, kProtectionTextSize);
  io.Counted(texts.homepage, kProtectionTextSize);
}

// The cost of hashing a new password. Interactive is what the program uses; Minimal keeps tests fast.
struct PasswordHashLimits {
  unsigned long long opsLimit;
  size_t memLimit;

  static PasswordHashLimits Interactive();
  static PasswordHashLimits Minimal();
};

// The hash of a password (code page 1250 bytes); false when hashing failed (out of memory).
bool HashPassword(const std::string& password, const PasswordHashLimits& limits, std::string& hash);

// True when the typed text is not empty and is the password whose hash is given (case counts). A hash whose
// stated cost is beyond libsodium's moderate limits (more than this program ever writes) is refused unchecked.
bool PasswordMatches(const std::string& typed, const std::string& hash);

// Overwrites a typed password before its buffer is let go.
void WipeText(std::string& text);

void WriteProtectionBlock(BinWriter& out, const ProtectionTexts& texts);
// False, the reader failed and `texts` unchanged, when a string is missing, longer than its buffer or not
// positive in length.
bool ReadProtectionBlock(BinReader& in, ProtectionTexts& texts);
