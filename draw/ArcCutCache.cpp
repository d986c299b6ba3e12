#include "draw/ArcCutCache.h"

#include <cstring>
#include <limits>

namespace {

// The significant bits of `v`: for the x87 extended format its 64-bit mantissa and its 16 bits of sign and
// exponent (the rest of the type is padding).
void Bits(Real v, uint64_t& mantissa, uint16_t& exponent) {
  if constexpr (std::numeric_limits<Real>::digits == 64) {
    unsigned char bytes[sizeof(Real)];
    std::memcpy(bytes, &v, sizeof v);
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    std::memcpy(&exponent, bytes + sizeof mantissa, sizeof exponent);
  } else {
    const double d = static_cast<double>(v);
    std::memcpy(&mantissa, &d, sizeof mantissa);
    exponent = 0;
  }
}

uint64_t Mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

ArcCutCache::Key ArcCutCache::KeyOf(const View& view, Point2 Z, Point2 S, Real angle) {
  const WorldRect& c = view.Corners();
  const Real values[9] = {c.xmin, c.xmax, c.ymin, c.ymax, Z.x, Z.y, S.x, S.y, angle};
  Key key;
  for (std::size_t i = 0; i < 9; ++i) Bits(values[i], key.mantissas[i], key.exponents[i]);
  return key;
}

std::size_t ArcCutCache::KeyHash::operator()(const Key& key) const {
  uint64_t h = 0;
  for (std::size_t i = 0; i < key.mantissas.size(); ++i) {
    h = Mix(h * 0x9E3779B97F4A7C15ull + key.mantissas[i] + (uint64_t{key.exponents[i]} << 48));
  }
  return static_cast<std::size_t>(h);
}

ArcInView ArcCutCache::Cut(const View& view, Point2 Z, Point2 S, Real angle) {
  Key key = KeyOf(view, Z, S, angle);
  if (const auto found = arcs_.find(key); found != arcs_.end()) return found->second;
  ArcInView arc = CutArcToView(view, Z, S, angle);
  if (arcs_.size() >= kMostArcs) arcs_.clear();
  arcs_.emplace(std::move(key), arc);
  return arc;
}
