#include "docwin/Protection.h"

#include <sodium.h>

static_assert(kPasswordHashSize == crypto_pwhash_STRBYTES, "the stored hash must fit libsodium's hash text");

namespace {

bool SodiumReady() {
  // sodium_init may be called any number of times; it returns 1 once it has already been done.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

bool operator==(const ProtectionTexts& a, const ProtectionTexts& b) {
  return a.passwordHash == b.passwordHash && a.author == b.author && a.date == b.date && a.email == b.email &&
         a.homepage == b.homepage;
}

PasswordHashLimits PasswordHashLimits::Interactive() {
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHashLimits PasswordHashLimits::Minimal() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

bool HashPassword(const std::string& password, const PasswordHashLimits& limits, std::string& hash) {
  if (!SodiumReady()) return false;
  char text[crypto_pwhash_STRBYTES] = {};
  if (crypto_pwhash_str(text, password.data(), password.size(), limits.opsLimit, limits.memLimit) != 0) return false;
  hash = text;
  return true;
}

bool PasswordMatches(const std::string& typed, const std::string& hash) {
  if (typed.empty() || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES || !SodiumReady()) return false;
  char text[crypto_pwhash_STRBYTES] = {};
  hash.copy(text, hash.size());
  return crypto_pwhash_str_verify(text, typed.data(), typed.size()) == 0;
}

void WipeText(std::string& text) {
  if (!text.empty()) sodium_memzero(text.data(), text.size());
  text.clear();
}

void WriteProtectionBlock(BinWriter& out, const ProtectionTexts& texts) {
  out.CountedString(texts.passwordHash);
  out.CountedString(texts.author);
  out.CountedString(texts.date);
  out.CountedString(texts.email);
  out.CountedString(texts.homepage);
}

bool ReadProtectionBlock(BinReader& in, ProtectionTexts& texts) {
  texts.passwordHash = in.CountedString(kPasswordHashSize);
  texts.author = in.CountedString(kProtectionTextSize);
  texts.date = in.CountedString(kProtectionTextSize);
  texts.email = in.CountedString(kProtectionTextSize);
  texts.homepage = in.CountedString(kProtectionTextSize);
  return in.Ok();
}
