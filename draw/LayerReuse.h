#pragma once
// Repaints one picture layer keeping the pixels of what did not change since the last paint. A layer is a base
// picture (the layer under it) with a paint over it; dragging a point repaints it every frame although most of
// its primitives stay as they were.
//
// Every repaint first walks the paint without drawing and takes the fingerprints of its device primitives. When
// the primitives at the start and at the end are the ones kept from an earlier paint, only those between are
// drawn:
// - the leading ones are kept as the base with them drawn on it (valid while the base is the same picture);
// - the trailing ones are kept as two pictures of just them, one drawn over black and one over white: a pixel
//   that came out the same in both is one they cover, and it is copied over the layer. Only primitives that put
//   down whole pixels of their own colours (no xor, nothing played on the device) are kept this way, since only
//   they give the same pixels over any picture.
// So the layer comes out pixel for pixel as a whole paint would make it. When the kept primitives no longer
// match, the layer is painted whole and the parts to keep are found by comparing with the paint before.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "draw/DeviceCanvas.h"
#include "platform/Bitmap.h"

class LayerReuse {
 public:
  using SetupFunction = std::function<void(DeviceContext&)>;
  using PaintFunction = std::function<void(Canvas&)>;

  // Paints `paint` over `base` into `target` (the same size), through device contexts that `maker` makes on
  // pictures. `baseVersion` changes whenever the base picture does; `setupKey` stands for what `setup` gives
  // every context before the paint.
  void Paint(DeviceContext& maker, const Bitmap& base, uint64_t baseVersion, Bitmap& target, const View& view,
             uint64_t setupKey, const SetupFunction& setup, const PaintFunction& paint);
  // Drops the kept pictures.
  void Forget();

  // What the last paint did: its device primitives, how many of them were drawn on the layer, and whether kept
  // pictures stood in for the others.
  struct Report {
    std::size_t primitives = 0;
    std::size_t drawn = 0;
    bool reused = false;
  };
  const Report& LastPaint() const { return report_; }

 private:
  struct Entry {
    uint64_t fingerprint = 0;
    bool replaces = false;
  };
  // One walk of the paint onto `onto` drawing the primitives from `from` up to, not including, `to`; takes down
  // their fingerprints in `prints`. False when the leading ones are not the `expected` ones.
  bool Walk(DeviceContext& maker, Bitmap& onto, const View& view, const SetupFunction& setup,
            const PaintFunction& paint, std::size_t from, std::size_t to, const std::vector<uint64_t>* expected,
            std::vector<Entry>* prints);
  void PutKeptEndOver(Bitmap& target) const;

  uint64_t key_ = 0;
  // The last paint's primitives and the version of the base it was made on.
  std::vector<Entry> last_;
  uint64_t lastBase_ = 0;
  // How many primitives at the start and at the end the last whole paint had in common with the paint before it,
  // when it differed from it.
  struct Change {
    std::size_t start = 0;
    std::size_t end = 0;
  };
  std::optional<Change> lastChange_;
  // The base with the leading primitives drawn on it.
  Bitmap start_;
  std::vector<uint64_t> startPrints_;
  uint64_t startBase_ = 0;
  // The trailing primitives over black and over white.
  Bitmap endOverBlack_;
  Bitmap endOverWhite_;
  std::vector<uint64_t> endPrints_;
  Report report_;
};
