#pragma once
// The forcing rules of the attaching engine: after a tile is attached with forced tiling on, the tiles its
// neighbourhood forces are attached too, each of them with its own forcing. The rules run depth first on an
// explicit stack of frames, one frame per running rule, so a long chain of forced tiles costs heap, not the
// program's stack; the stack is bounded by the table capacity.
#include <array>
#include <cstdint>
#include <vector>

#include "special/penrose/PenroseTiling.h"

class PenroseForcing {
 public:
  PenroseForcing(PenroseTiling& tiling, TileColours colours) : tiling_(tiling), colours_(colours) {}

  // Attaches a tile of `kind` (0 wide, 1 narrow) on side `side` of `edge`, then, when forced tiling is on, runs
  // the rules. 0 or kSideOccupied when it all went through; else the first refusal's code, the tables left as
  // they stand for the caller to roll back.
  int16_t Attach(int edge, int side, int kind);

 private:
  enum class Rule : uint8_t {
    AfterKite,
    AfterDart,
    SunAtTip,
    StarAtNose,
    DartsAtTails,
    KitesInNotch,
    AlongLongEdge,
    SunFromDart,
    AroundThick,
    AroundThin,
  };

  struct Frame {
    Rule rule;
    int16_t tile = -1;  // the tile the rule is about
    int16_t edge = -1;  // the edge that tile was attached to
    int16_t vertex = -1;
    int step = 0;
    int16_t lastEdge = -1;  // the edge of the frame's last attachment
    int16_t a = -1;         // tiles the rule has named so far
    int16_t b = -1;
    int m = 0;
    std::array<int16_t, 5> found{};
    int foundCount = 0;
  };

  // What a frame asks the loop to do next.
  struct Request {
    enum Kind : uint8_t { Done, Fail, AttachAt, Call } kind = Done;
    int16_t code = 0;        // Fail: the code
    int tileKind = 0;        // AttachAt: 0 wide, 1 narrow
    int16_t from = -1;       // AttachAt: the edge from `from` to `to`, searched in that orientation
    int16_t to = -1;
    int side = 0;
    int16_t failAs = 0;      // AttachAt: a refusal reported as this code (0: as it is)
    Frame child{};           // Call
  };

  static Request Done() { return {}; }
  static Request Fail(int16_t code);
  static Request AttachAt(int tileKind, int16_t from, int16_t to, int side, int16_t failAs = 0);
  static Request Call(Rule rule, int16_t tile, int16_t edge, int16_t vertex);

  int16_t AttachOne(int edge, int side, int kind);
  Request Step(Frame& frame);
  Request StepAfterTile(Frame& frame);
  Request StepCrowd(Frame& frame);
  Request StepDartsAtTails(Frame& frame);
  Request StepAlongLongEdge(Frame& frame);
  Request StepSunFromDart(Frame& frame);
  Request StepAroundThick(Frame& frame);
  Request StepAroundThin(Frame& frame);

  const PlacedTile& TileOf(int16_t tile) const { return tiling_.Tiles()[tile]; }
  bool IsKind(int16_t tile, int kind) const;
  int16_t EdgeTile(int16_t from, int16_t to, int side) const;
  int16_t EdgeSideTile(int16_t edge, int side) const;

  PenroseTiling& tiling_;
  TileColours colours_;
  std::vector<Frame> stack_;
};
