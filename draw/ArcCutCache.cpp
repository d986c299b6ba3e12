/*
 * Remembers cut arcs under the exact bits of their input and calls CutArcToView only for a new
 * key. Callers get copies, so clearing the map cannot disturb them.
 */
#include "draw/ArcCutCache.h"

#include <utility>

#include "draw/PrimitiveFingerprint.h"

ArcCutCache::Key ArcCutCache::KeyOf(const View& view, Point2 Z, Point2 S, Real angle) {
  const WorldRect& c = view.Corners();
  const Real values[9] = {c.xmin, c.xmax, c.ymin, c.ymax, Z.x, Z.y, S.x, S.y, angle};
  Key key;
  for (std::size_t i = 0; i < 9; ++i) PrimitiveFingerprint::RealBits(values[i], key.mantissas[i], key.exponents[i]);
  return key;
}

std::size_t ArcCutCache::KeyHash::operator()(const Key& key) const {
  // One word a value: the exponent goes into the mantissa's top bits (the key's equality tells the rest apart).
  PrimitiveFingerprint f(PrimitiveKind::Arc);
  // The shift binds tighter than the xor, so the exponent is moved up before it is mixed in.
  for (std::size_t i = 0; i < key.mantissas.size(); ++i) f << (key.mantissas[i] ^ uint64_t{key.exponents[i]} << 48);
  return static_cast<std::size_t>(f.Value());
}

ArcInView ArcCutCache::Cut(const View& view, Point2 Z, Point2 S, Real angle) {
  Key key = KeyOf(view, Z, S, angle);
  if (const auto found = arcs_.find(key); found != arcs_.end()) return found->second;
  ArcInView arc = CutArcToView(view, Z, S, angle);
  // Emptied before the insertion, so the map never holds more than 4096 arcs.
  if (arcs_.size() >= kMostArcs) arcs_.clear();
  arcs_.emplace(std::move(key), arc);
  return arc;
}
