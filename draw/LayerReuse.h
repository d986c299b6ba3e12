#pragma once
// Repaints one picture layer keeping the pixels of what did not change since the last paint. A layer is a base
// picture (the layer under it) with a paint over it; dragging a point repaints it every frame although most of
// its primitives stay as they were.
//
// Each repaint walks the paint once; the device canvas gives every primitive's fingerprint to a sieve, which lets
// through only the primitives that are not kept:
// - the leading primitives are kept as the base with them drawn on it (while the base is the same picture);
// - runs of primitives after them, up to the last ones, are kept as the pixels they cover. The walk puts a kept
//   run's pixels down when it gets past the run, so everything drawn after the run lies over it. Only primitives
//   that put down whole pixels of their own colours (no xor, nothing played on the device) are kept this way,
//   since only they give the same pixels over any picture.
// Before a paint is done whole, the walk over kept parts that did not match (or one that draws nothing) finds which
// primitives changed since the last paint; a paint kept in pieces needs no walk before the first paint after it,
// which checks the pieces on its way, and expects the next paint to change the same. The parts around the change
// are taken during the whole paint, on the way: the picture as it stands before the first changing primitive, and for each run the pixels drawn while it
// was being drawn (marked by the spare top byte of the picture's words, which every drawn pixel sets).
// So the layer comes out pixel for pixel as a whole paint would make it. The parts are kept for the next paints,
// which draw only what changed as long as the same parts change (a drag); when the kept primitives no longer
// match, the layer is painted whole again.
// A repaint copies only what it must: while the target still holds what the last paint left in it, the layer
// knows the rectangle its paints drew on since it was last a copy of the base, and puts back from the base (or
// the kept start) only that area, together with the area where the base itself changed, when the window says so
// (NoteBaseChange); a target that holds the start with the last paint's drawing over it gets back only that drawing,
// and only where the walk is about to draw something that does not cover its rectangle whole, or at its end, outside
// the rectangles put down whole by then (a picture put down where the last one was is not first copied back).
// After a paint of the same kept parts (a drag's frames), the kept runs already lie where this paint puts them
// again: only what the last paint's own primitives drew is put back, and only that and what this one draws changes.
// Each area is a RectList: strips along the lines and polygons drawn, rectangles round the other primitives, so
// that a figure moved a little copies little more than its lines.
// The area of the target that a paint changed is in its report, for the layer above it and the screen.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "draw/DeviceCanvas.h"
#include "platform/Bitmap.h"
#include "platform/RectList.h"

// The parts a whole paint takes on its way (LayerReuse.cpp).
class PartsOnTheWay;

class LayerReuse {
 public:
  using SetupFunction = std::function<void(DeviceContext&)>;
  using PaintFunction = std::function<void(Canvas&)>;

  // When a paint had to walk the pieces of the paint before it (they did not match: the first frame of a drag),
  // it takes the parts around what it found changed on its way (Now), or leaves them to the next paint, which is
  // expected to change the same (NextPaint): then that frame costs a walk and a paint, not also the parts, and the
  // layers over this one may take theirs in it.
  enum class PartsAfterWalk { Now, NextPaint };
  explicit LayerReuse(PartsAfterWalk partsAfterWalk = PartsAfterWalk::Now) : partsAfterWalk_(partsAfterWalk) {}

  // Paints `paint` over `base` into `target` (the same size), through device contexts that `maker` makes on
  // pictures. `baseVersion` changes whenever the base picture does; `setupKey` stands for what `setup` gives
  // every context before the paint.
  void Paint(DeviceContext& maker, const Bitmap& base, uint64_t baseVersion, Bitmap& target, const View& view,
             uint64_t setupKey, const SetupFunction& setup, const PaintFunction& paint);
  // The base of version `to` differs from the base of version `from` only inside `area`. Without a note (or with
  // one for other versions) a new base counts as changed everywhere.
  void NoteBaseChange(uint64_t from, uint64_t to, const RectList& area);
  // The next paint takes no parts around its change (the layer under it took its own in this frame): it still
  // tells what changed, so that the paint after it takes them. Two layers taking parts in one frame of a drag
  // would make that frame stall.
  void HoldOffParts() { holdOffParts_ = true; }

  // What the last paint did: its device primitives, how many of them were drawn on the layer, whether kept
  // pictures stood in for the others, and whether the layer was left as it was (the same primitives over the same
  // base, and the layer still held the picture they make: nothing copied, nothing drawn).
  struct Report {
    std::size_t primitives = 0;
    std::size_t drawn = 0;
    bool reused = false;
    bool unchanged = false;
    // The rectangle of the target whose pixels may differ from what the last paint left there: the whole
    // picture when that is not known.
    DeviceRect changed;
    // The same area more closely, as rectangles inside `changed` (none when nothing changed).
    RectList changedParts{};
    // The pieces this paint was kept in, for a drag that may follow it.
    std::size_t piecesTaken = 0;
    // Whether it took the parts around its change on its way (the start of a drag).
    bool tookParts = false;
  };
  const Report& LastPaint() const { return report_; }

  struct Entry {
    uint64_t fingerprint = 0;
    bool replaces = false;
  };
  // A run of primitives kept as the pixels it covers, in one of two forms: runs of the picture's pixels (offset,
  // count) and their colours one after the other; or, for a run that covers much of its rows (a dense figure's
  // pixels come in spans of a few pixels), those whole rows (`rows`) as they were with the run's pixels marked
  // (their top byte 0xFF, the others' 0), put back by a select that needs no test per span.
  struct KeptRun {
    std::size_t from = 0;  // the number of its first primitive (not used for the last run)
    std::vector<uint64_t> prints;
    std::vector<std::pair<uint32_t, uint32_t>> spans;
    std::vector<uint32_t> pixels;
    DeviceRect rows;  // whole rows of the picture, in the second form; empty in the first
    DeviceRect area;  // holds every pixel of the run
  };
  // Pictures and runs no longer kept, whose memory the next parts are taken into: fresh memory costs a page
  // fault per page on its first use, which the first frame of a drag should not pay.
  class SparePictures {
   public:
    void Give(KeptRun&& run);
    void Give(Bitmap&& picture);  // kept when it is larger than the spare picture
    // An empty run: the one with the most room, or for a small part (a piece of a paint) the one with the least,
    // so that the runs made ready for a drag's first frame stay ready.
    KeptRun TakeRun(bool small = false);
    Bitmap TakePicture();
    // At least `runs` spare runs with room for a whole picture of `width` by `height`, and such a picture, all
    // written once.
    void Prepare(int width, int height, std::size_t runs);

   private:
    std::vector<KeptRun> runs_;
    Bitmap picture_;
  };
  // Where a paint had the same primitives as the one before it: at the start, in runs, at the end.
  struct Change {
    bool same = false;  // the same primitives as before, all of them
    std::size_t start = 0;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::size_t end = 0;
    bool operator==(const Change&) const = default;
  };

 private:
  // `lastKept`: the last paint was one of these.
  bool PaintWithKeptParts(DeviceContext& maker, const Bitmap& base, uint64_t baseVersion, Bitmap& target,
                          const View& view, const SetupFunction& setup, const PaintFunction& paint,
                          std::vector<Entry>& now, bool lastKept);
  Change Compare(const std::vector<Entry>& now, bool sameKey, bool sameBase) const;
  // Keeps the parts around `change`, taken on the way of the whole paint `now`.
  void KeepParts(DeviceContext& maker, const Bitmap& like, const View& view, const SetupFunction& setup,
                 const PaintFunction& paint, const std::vector<Entry>& now, const Change& change,
                 PartsOnTheWay& parts);
  void DropKeptParts();
  // Makes the target a copy of `source`, which is the base of version `baseVersion` with `sourceArea` drawn on it:
  // only the rectangle where the two may differ, when the target holds what the last paint left. With
  // `onlyParts`, only those are copied (and the base's change): the target is left with the kept runs of the last
  // paint, inside `keptParts`, over the source elsewhere, where this paint puts them again.
  void TakeSource(Bitmap& target, const Bitmap& source, const DeviceRect& sourceArea, uint64_t baseVersion,
                  const RectList* onlyParts = nullptr, const RectList* keptParts = nullptr);
  // The target was drawn on inside `area`, and inside `parts` when they are given (all inside `area`).
  void Drew(const Bitmap& target, const DeviceRect& area, const RectList* parts = nullptr);
  // The target was drawn on by primitives inside `own` and by kept runs inside `runs` (both in the picture); the
  // runs changed nothing when they went down where they were.
  void DrewOwnAndRuns(const RectList& own, const RectList& runs, bool runsWhereTheyWere);
  // The kept pieces whose primitives `now` has unchanged, where it has them, none with any of `boundaries` inside
  // it; the others are dropped. Without `now`, the pieces where they were, to be checked on the way of the paint.
  std::vector<KeptRun> UsablePieces(const std::vector<Entry>* now, const std::vector<std::size_t>& boundaries);

  PartsAfterWalk partsAfterWalk_;
  uint64_t key_ = 0;
  int width_ = 0;
  int height_ = 0;
  // The last paint's primitives and the version of the base it was made on.
  std::vector<Entry> last_;
  uint64_t lastBase_ = 0;
  std::optional<Change> lastChange_;
  // The base with the leading primitives drawn on it.
  Bitmap start_;
  DeviceRect startArea_;  // where the start differs from its base
  std::vector<uint64_t> startPrints_;
  uint64_t startBase_ = 0;
  std::vector<KeptRun> runs_;  // in paint order, by their numbers
  KeptRun end_;                // the last primitives, counted from the end
  // A paint done whole on a new view, kept in pieces, in paint order (those since changed are dropped), and the
  // number of primitives of the paint they were last put down in.
  std::vector<KeptRun> pieces_;
  std::size_t piecesCount_ = 0;
  // Whether the last paint changed everything (nothing of the paint before it stayed) and was large enough to be
  // kept in pieces. A paint like that after another one (a pan, a turn, a figure moved as a whole, again and
  // again) is not kept in pieces: a drag is not likely to follow it, and taking them costs more than the paint.
  bool lastChangedAll_ = false;
  // Whether the next paint finds what changed before it is done, rather than checking the pieces on its way.
  bool findFirst_ = false;
  SparePictures spare_;
  bool holdOffParts_ = false;  // HoldOffParts
  // Whether the last paint left the target holding the start's picture, and the target's stamp then.
  bool leftStart_ = false;
  uint64_t leftStamp_ = 0;
  // Whether the last paint was one of the kept parts (PaintWithKeptParts), of which version (keptVersion_ counts
  // every change of the start, the runs and the end), on which base, from the start or not; what its primitives
  // drew, and the rectangles of the runs (and the end) it put down.
  uint64_t keptVersion_ = 0;
  bool lastKeptPaint_ = false;
  uint64_t lastKeptVersion_ = 0;
  uint64_t lastKeptBase_ = 0;
  bool lastKeptStart_ = false;
  RectList lastOwnParts_;
  RectList lastRunParts_;
  // Whether the last paint left the target holding the start (on the base of version overStartBase_) with only
  // overStartParts_ drawn over it.
  bool overStart_ = false;
  uint64_t overStartBase_ = 0;
  RectList overStartParts_;
  // What the target holds, while it is known: the base of version heldBase_ with heldArea_ drawn on it.
  bool held_ = false;
  uint64_t heldBase_ = 0;
  DeviceRect heldArea_;
  RectList heldParts_;  // the same area more closely
  // The window's note of where the base changed (NoteBaseChange).
  uint64_t changeFrom_ = 0;
  uint64_t changeTo_ = 0;
  RectList changeArea_;
  DeviceRect changed_;  // what this paint changed in the target so far
  RectList changedParts_;
  Report report_;
};
