#include "docwin/Protection.h"

#include <sodium.h>

#include <cstdint>
#include <string>

static_assert(kPasswordHashSize == crypto_pwhash_STRBYTES, "the stored hash must fit libsodium's hash text");

namespace {

// Reads the decimal number at `at` up to `end` (at most ten digits, so that it fits 64 bits); false without one.
bool ReadCost(const std::string& hash, size_t& at, char end, uint64_t& value) {
  value = 0;
  size_t digits = 0;
  while (at < hash.size() && hash[at] >= '0' && hash[at] <= '9' && digits < 10) {
    value = value * 10 + static_cast<uint64_t>(hash[at] - '0');
    ++at;
    ++digits;
  }
  if (digits == 0 || at >= hash.size() || hash[at] != end) return false;
  ++at;
  return true;
}

// The hash text names the cost of checking a password against it: "$argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$".
// A document file could name a cost that keeps the program busy for hours or asks for terabytes, so a hash
// costlier than the moderate limits (beyond anything this program writes) is refused without being checked.
bool HashCostAcceptable(const std::string& hash) {
  size_t at = 0;
  for (const char* prefix : {"$argon2id$v=19$m=", "$argon2i$v=19$m="}) {
    if (hash.rfind(prefix, 0) == 0) at = std::char_traits<char>::length(prefix);
  }
  if (at == 0) return false;
  uint64_t memoryKiB = 0;
  uint64_t passes = 0;
  uint64_t lanes = 0;
  if (!ReadCost(hash, at, ',', memoryKiB) || hash.compare(at, 2, "t=") != 0) return false;
  at += 2;
  if (!ReadCost(hash, at, ',', passes) || hash.compare(at, 2, "p=") != 0) return false;
  at += 2;
  if (!ReadCost(hash, at, '$', lanes)) return false;
  return passes <= crypto_pwhash_OPSLIMIT_MODERATE && memoryKiB <= crypto_pwhash_MEMLIMIT_MODERATE / 1024 &&
         lanes == 1;
}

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
  if (typed.empty() || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES || !HashCostAcceptable(hash) ||
      !SodiumReady()) {
    return false;
  }
  char text[crypto_pwhash_STRBYTES] = {};
  hash.copy(text, hash.size());
  return crypto_pwhash_str_verify(text, typed.data(), typed.size()) == 0;
}

void WipeText(std::string& text) {
  if (!text.empty()) sodium_memzero(text.data(), text.size());
  text.clear();
}

void WriteProtectionBlock(BinWriter& out, const ProtectionTexts& texts) { WriteRecord(out, texts); }

bool ReadProtectionBlock(BinReader& in, ProtectionTexts& texts) { return ReadRecord(in, texts); }
