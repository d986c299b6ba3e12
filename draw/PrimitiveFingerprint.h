#pragma once
// Fingerprints of drawing primitives: a 64-bit digest of the values that decide a primitive's pixels, each value
// stirred in with a strong mixer, so that two different primitives share a fingerprint with a chance of about
// 2^-64. The device canvas gives them to its sieve; the layer reuse compares them between paints.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "kernel/Point.h"
#include "platform/DeviceContext.h"

// The kinds of primitive, first in their fingerprints.
enum class PrimitiveKind : uint64_t {
  Line = 1,
  PolylinePiece,
  Arc,
  Arrowhead,
  Marker,
  FillPolygon,
  FillDisc,
  Text,
  View,
  Pixels,
};

class PrimitiveFingerprint {
 public:
  explicit PrimitiveFingerprint(PrimitiveKind kind) : h_(Mix(static_cast<uint64_t>(kind))) {}

  PrimitiveFingerprint& operator<<(uint64_t v) {
    h_ = Mix(h_ * 0x9E3779B97F4A7C15ull + v);
    return *this;
  }
  PrimitiveFingerprint& operator<<(int v) { return *this << static_cast<uint64_t>(static_cast<int64_t>(v)); }
  PrimitiveFingerprint& operator<<(bool v) { return *this << uint64_t{v ? 1u : 0u}; }
  PrimitiveFingerprint& operator<<(Real v) {
    if (v == 0) return *this << uint64_t{0};  // both zeros draw alike
    uint64_t mantissa = 0;
    uint16_t signExponent = 0;
    RealBits(v, mantissa, signExponent);
    if constexpr (std::numeric_limits<Real>::digits == 64) return *this << mantissa << uint64_t{signExponent};
    return *this << mantissa;
  }
  // The bits that make up a real: in the x87 extended format its 64 bits of mantissa and 16 of sign and exponent
  // (the rest of the type is padding); where a real is a double, its bits and 0.
  static void RealBits(Real v, uint64_t& mantissa, uint16_t& signExponent) {
    if constexpr (std::numeric_limits<Real>::digits == 64) {
      unsigned char bytes[sizeof(Real)];
      std::memcpy(bytes, &v, sizeof v);
      std::memcpy(&mantissa, bytes, sizeof mantissa);
      std::memcpy(&signExponent, bytes + sizeof mantissa, sizeof signExponent);
    } else {
      const double d = static_cast<double>(v);
      std::memcpy(&mantissa, &d, sizeof mantissa);
      signExponent = 0;
    }
  }
  PrimitiveFingerprint& operator<<(Point2 p) { return *this << p.x << p.y; }
  // Two 32-bit values go in as one word.
  static uint64_t Pair(int32_t low, int32_t high) {
    return uint64_t{static_cast<uint32_t>(low)} | uint64_t{static_cast<uint32_t>(high)} << 32;
  }
  PrimitiveFingerprint& operator<<(DevicePoint p) { return *this << Pair(p.x, p.y); }
  PrimitiveFingerprint& operator<<(const DevicePen& pen) {
    return *this << Pair(static_cast<int32_t>(pen.style), pen.width) << uint64_t{pen.color};
  }
  PrimitiveFingerprint& operator<<(const DeviceBrush& brush) {
    const int32_t hatch = brush.style == BrushStyle::Hatched ? static_cast<int32_t>(brush.hatch) : 0;
    return *this << Pair(static_cast<int32_t>(brush.style), hatch) << uint64_t{brush.color};
  }
  PrimitiveFingerprint& operator<<(std::string_view text) {
    *this << static_cast<uint64_t>(text.size());
    for (std::size_t i = 0; i < text.size(); i += 8) {
      uint64_t word = 0;
      std::memcpy(&word, text.data() + i, std::min<std::size_t>(8, text.size() - i));
      *this << word;
    }
    return *this;
  }
  // Every text of a paint stirs in its font: the fields go in packed four words to the text, not one by one.
  PrimitiveFingerprint& operator<<(const LogFontRecord& f) {
    *this << Pair(f.height, f.width) << Pair(f.escapement, f.orientation)
          << (Pair(f.weight, 0) | uint64_t{f.italic} << 32 | uint64_t{f.underline} << 40 |
              uint64_t{f.strikeOut} << 48 | uint64_t{f.charSet} << 56)
          << (uint64_t{f.outPrecision} | uint64_t{f.clipPrecision} << 8 | uint64_t{f.quality} << 16 |
              uint64_t{f.pitchAndFamily} << 24);
    return *this << std::string_view(f.faceName.data(), strnlen(f.faceName.data(), f.faceName.size()));
  }

  uint64_t Value() const { return h_; }

 private:
  static uint64_t Mix(uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  uint64_t h_;
};

