#pragma once
// Arcs cut to a view, kept from paint to paint. While one point of a figure moves, most of its circles stay where
// they were, and cutting one to the view costs a turn of its start (a sine and a cosine) and its meetings with the
// view's edges, all in extended precision. An arc is found again only when its centre, start, angle and the view's
// corners are the same to the last bit; the pieces are then the very ones CutArcToView gave.
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "draw/ArcClip.h"

class ArcCutCache {
 public:
  ArcInView Cut(const View& view, Point2 Z, Point2 S, Real angle);

  std::size_t Size() const { return arcs_.size(); }
  // More arcs than this and the cache starts again.
  static constexpr std::size_t kMostArcs = 4096;

 private:
  // The bits of the nine values an arc's pieces depend on.
  struct Key {
    std::array<uint64_t, 9> mantissas{};
    std::array<uint16_t, 9> exponents{};
    bool operator==(const Key& other) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  static Key KeyOf(const View& view, Point2 Z, Point2 S, Real angle);

  std::unordered_map<Key, ArcInView, KeyHash> arcs_;
};
