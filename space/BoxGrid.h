#pragma once
// Boxes of the picture plane filed under the cells of a square grid over their common box, so that a point is
// tested only against the items whose box may hold it. A grid of n boxes has about two boxes across a cell: 2
// sqrt(n) cells a side, at least 1 and at most 64.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

struct FlatBox {
  double left = 0, right = 0, bottom = 0, top = 0;
};

class BoxGrid {
 public:
  struct Entry {
    int item = 0;
    FlatBox box;
  };

  // Files each entry's item under every cell its box meets (in the order of the entries); no grid when there are
  // none or their common box is not finite.
  void Build(std::span<const Entry> entries) {
    side_ = 0;
    start_.clear();
    items_.clear();
    if (entries.empty()) return;
    FlatBox all = entries.front().box;
    for (const Entry& entry : entries) {
      all.left = std::fmin(all.left, entry.box.left);
      all.right = std::fmax(all.right, entry.box.right);
      all.bottom = std::fmin(all.bottom, entry.box.bottom);
      all.top = std::fmax(all.top, entry.box.top);
    }
    if (!std::isfinite(all.left) || !std::isfinite(all.right) || !std::isfinite(all.bottom) ||
        !std::isfinite(all.top)) {
      return;
    }
    const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(entries.size())) * 2), 1, 64);
    side_ = side;
    left_ = all.left;
    bottom_ = all.bottom;
    cellWidth_ = all.right > all.left ? (all.right - all.left) / side : 1;
    cellHeight_ = all.top > all.bottom ? (all.top - all.bottom) / side : 1;
    const auto column = [&](double x) {
      return std::clamp(static_cast<int>(std::floor((x - left_) / cellWidth_)), 0, side - 1);
    };
    const auto row = [&](double y) {
      return std::clamp(static_cast<int>(std::floor((y - bottom_) / cellHeight_)), 0, side - 1);
    };
    // Counts the items of each cell, then files them.
    start_.assign(static_cast<std::size_t>(side * side + 1), 0);
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<int> next;
      if (pass == 1) {
        for (std::size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
        items_.resize(static_cast<std::size_t>(start_.back()));
        next.assign(start_.begin(), start_.end() - 1);
      }
      for (const Entry& entry : entries) {
        for (int r = row(entry.box.bottom); r <= row(entry.box.top); ++r) {
          for (int c = column(entry.box.left); c <= column(entry.box.right); ++c) {
            const std::size_t cell = static_cast<std::size_t>(r * side + c);
            if (pass == 0) {
              ++start_[cell + 1];
            } else {
              items_[static_cast<std::size_t>(next[cell]++)] = entry.item;
            }
          }
        }
      }
    }
  }

  // The items filed under the cell of (x, y); none outside the grid (no box there holds the point).
  std::span<const int> ItemsAt(double x, double y) const {
    if (side_ == 0) return {};
    const double cx = std::floor((x - left_) / cellWidth_);
    const double cy = std::floor((y - bottom_) / cellHeight_);
    if (!(cx >= 0 && cx < side_ && cy >= 0 && cy < side_)) return {};
    const std::size_t cell = static_cast<std::size_t>(static_cast<int>(cy) * side_ + static_cast<int>(cx));
    return std::span<const int>(items_).subspan(static_cast<std::size_t>(start_[cell]),
                                                static_cast<std::size_t>(start_[cell + 1] - start_[cell]));
  }

  void Clear() { Build({}); }

 private:
  // Cell k's items are items_[start_[k] .. start_[k + 1]).
  std::vector<int> start_;
  std::vector<int> items_;
  double left_ = 0, bottom_ = 0, cellWidth_ = 1, cellHeight_ = 1;
  int side_ = 0;
};
