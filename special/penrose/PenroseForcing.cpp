/*
 * Attaches one tile and then the tiles that its neighbourhood forces, by running small rules as
 * resumable state machines. Step advances the top frame and returns a request; the loop in Attach
 * carries it out by attaching a tile or pushing a child frame. A tile newly attached under forced
 * tiling pushes its own rule, which runs to its end before the frame below resumes. Rules
 * therefore keep what they need later as indices in their frame. A refusal empties the stack and
 * leaves the tables half grown for the caller to restore.
 */
#include "special/penrose/PenroseForcing.h"

#include <cstddef>
#include <utility>

#include "base/StatusCodes.h"

namespace {

constexpr int kWide = 0;
constexpr int kNarrow = 1;

// More frames than this cannot be live: every frame but the first belongs to an attached tile or to a rule of
// one, and the tile table holds kPenroseCapacity tiles.
constexpr size_t kMostFrames = 4 * kPenroseCapacity + 8;

}  // namespace

PenroseForcing::Request PenroseForcing::Fail(int16_t code) {
  Request request;
  request.kind = Request::Fail;
  request.code = code;
  return request;
}

PenroseForcing::Request PenroseForcing::AttachAt(int tileKind, int16_t from, int16_t to, int side, int16_t failAs) {
  Request request;
  request.kind = Request::AttachAt;
  request.tileKind = tileKind;
  request.from = from;
  request.to = to;
  request.side = side;
  request.failAs = failAs;
  return request;
}

PenroseForcing::Request PenroseForcing::Call(Rule rule, int16_t tile, int16_t edge, int16_t vertex) {
  Request request;
  request.kind = Request::Call;
  request.child.rule = rule;
  request.child.tile = tile;
  request.child.edge = edge;
  request.child.vertex = vertex;
  return request;
}

// False for -1 as well, so an empty neighbour counts as neither kind and the rules need no
// separate test for it.
bool PenroseForcing::IsKind(int16_t tile, int kind) const {
  return tile >= 0 && tile < static_cast<int>(tiling_.Tiles().size()) && tiling_.Tiles()[tile].kind == kind;
}

int16_t PenroseForcing::EdgeSideTile(int16_t edge, int side) const {
  if (edge < 0 || edge >= static_cast<int>(tiling_.Edges().size())) return -1;
  return tiling_.Edges()[edge].Tile(side);
}

int16_t PenroseForcing::EdgeTile(int16_t from, int16_t to, int side) const {
  bool same = false;
  return EdgeSideTile(tiling_.FindEdge(from, to, same), side);
}

int16_t PenroseForcing::AttachOne(int edge, int side, int kind) {
  if (tiling_.Tiles().size() >= static_cast<size_t>(kPenroseCapacity)) return ERR_DOMAIN_EXHAUSTED;
  const int16_t code = tiling_.AttachTileToEdge(edge, side, kind, kind == kWide ? colours_.wide : colours_.narrow);
  // An occupied side also returns here, so a tile that was already there does not get its rule
  // started again.
  if (code != ERR_OK || !tiling_.forcedTiling) return code;
  if (stack_.size() >= kMostFrames) return ERR_DOMAIN_EXHAUSTED;
  Frame after;
  after.tile = static_cast<int16_t>(tiling_.Tiles().size() - 1);
  after.edge = static_cast<int16_t>(edge);
  if (tiling_.Mode() == 0) {
    after.rule = kind == kWide ? Rule::AfterKite : Rule::AfterDart;
  } else {
    after.rule = kind == kWide ? Rule::AroundThick : Rule::AroundThin;
  }
  stack_.push_back(after);
  return ERR_OK;
}

int16_t PenroseForcing::Attach(int edge, int side, int kind) {
  stack_.clear();
  const int16_t first = AttachOne(edge, side, kind);
  if (first != ERR_OK) return first;
  while (!stack_.empty()) {
    // Step may change its frame in place, and its request is carried out only after it returns,
    // because pushing can move the frames in memory. For the same reason the loop holds an index
    // and not a reference.
    const size_t top = stack_.size() - 1;
    const Request request = Step(stack_[top]);
    switch (request.kind) {
      case Request::Done:
        stack_.pop_back();
        break;
      case Request::Fail:
        stack_.clear();
        return request.code;
      case Request::Call:
        if (stack_.size() >= kMostFrames) {
          stack_.clear();
          return ERR_DOMAIN_EXHAUSTED;
        }
        stack_.push_back(request.child);
        break;
      case Request::AttachAt: {
        bool same = false;
        // Rules name an edge in the orientation that their tile's edge table gives it. An edge
        // stored the other way round is a refusal, not a match, because its sides would be
        // swapped.
        const int16_t found = tiling_.FindEdge(request.from, request.to, same);
        int16_t code = ERR_OK;
        if (found < 0) {
          code = ERR_CONTRADICTORY_DATA;
        } else if (!same) {
          code = ERR_SEGMENTS_NOT_CONGRUENT;
        } else {
          // Noted before the attachment and kept even if the side turns out to be occupied, so the
          // rule's next step can look across this edge and find the tile, old or new.
          stack_[top].lastEdge = found;
          code = AttachOne(found, request.side, request.tileKind);
        }
        // Only positive codes end the run. Rules routinely ask for tiles that are already there,
        // and kSideOccupied has to pass as success for them.
        if (code > 0) {
          stack_.clear();
          return request.failAs != 0 ? request.failAs : code;
        }
        break;
      }
    }
  }
  return ERR_OK;
}

PenroseForcing::Request PenroseForcing::Step(Frame& frame) {
  switch (frame.rule) {
    case Rule::AfterKite:
    case Rule::AfterDart:
      return StepAfterTile(frame);
    case Rule::SunAtTip:
    case Rule::StarAtNose:
      return StepCrowd(frame);
    case Rule::DartsAtTails:
      return StepDartsAtTails(frame);
    case Rule::KitesInNotch: {
      // The two kites that fill a dart's notch.
      const PlacedTile& dart = TileOf(frame.tile);
      const int step = frame.step++;
      if (step == 0) return AttachAt(kWide, dart.c[0], dart.c[1], 1);
      if (step == 1) return AttachAt(kWide, dart.c[2], dart.c[1], 0);
      return Done();
    }
    case Rule::AlongLongEdge:
      return StepAlongLongEdge(frame);
    case Rule::SunFromDart:
      return StepSunFromDart(frame);
    case Rule::AroundThick:
      return StepAroundThick(frame);
    case Rule::AroundThin:
      return StepAroundThin(frame);
  }
  return Done();
}

// A kite: the sun at its tip, the darts at its tail, the long edge it came by. A dart: the kites in its notch,
// the star at its nose, the long edge it came by.
PenroseForcing::Request PenroseForcing::StepAfterTile(Frame& frame) {
  const PlacedTile& tile = TileOf(frame.tile);
  const bool kite = frame.rule == Rule::AfterKite;
  // The counter moves on before the request goes out, so the frame resumes at the next step once
  // everything forced by that request is finished.
  const int step = frame.step++;
  switch (step) {
    case 0:
      return kite ? Call(Rule::SunAtTip, -1, -1, tile.c[2]) : Call(Rule::KitesInNotch, frame.tile, -1, -1);
    case 1:
      return kite ? Call(Rule::DartsAtTails, -1, -1, tile.c[0]) : Call(Rule::StarAtNose, -1, -1, tile.c[3]);
    case 2:
      return Call(Rule::AlongLongEdge, -1, frame.edge, -1);
    default:
      return Done();
  }
}

// Three kites tip to tip force the five-kite sun; four darts nose to nose force the five-dart star. Each
// collected tile gets its two neighbours about the vertex.
PenroseForcing::Request PenroseForcing::StepCrowd(Frame& frame) {
  const bool sun = frame.rule == Rule::SunAtTip;
  const int corner = sun ? 2 : 3;
  const int kind = sun ? kWide : kNarrow;
  if (frame.step == 0) {
    // The scan runs once, on the frame's first step. Its cap of 5 matches the size of found and
    // the number of 72-degree corners that fit about a vertex. Tiles the rule adds later are not
    // collected.
    for (size_t t = 0; t < tiling_.Tiles().size() && frame.foundCount < 5; ++t) {
      const PlacedTile& tile = tiling_.Tiles()[t];
      if (tile.kind == kind && tile.c[corner] == frame.vertex) frame.found[frame.foundCount++] = static_cast<int16_t>(t);
    }
    if (frame.foundCount < (sun ? 3 : 4)) return Done();
  }
  const int step = frame.step++;
  // Two requests per collected tile: with three kites, steps 0 to 5 ask for six neighbours and
  // step 6 ends the rule.
  const int index = step / 2;
  if (index >= frame.foundCount) return Done();
  const PlacedTile& tile = TileOf(frame.found[index]);
  if (sun) {
    return step % 2 == 0 ? AttachAt(kWide, tile.c[2], tile.c[1], 0) : AttachAt(kWide, tile.c[2], tile.c[3], 1);
  }
  return step % 2 == 0 ? AttachAt(kNarrow, tile.c[0], tile.c[3], 0) : AttachAt(kNarrow, tile.c[2], tile.c[3], 1);
}

// Two kites tail to tail force the darts on their outer short edges.
PenroseForcing::Request PenroseForcing::StepDartsAtTails(Frame& frame) {
  const int step = frame.step++;
  if (step == 0) {
    for (size_t t = 0; t < tiling_.Tiles().size() && frame.foundCount < 2; ++t) {
      const PlacedTile& tile = tiling_.Tiles()[t];
      if (tile.kind == kWide && tile.c[0] == frame.vertex) frame.found[frame.foundCount++] = static_cast<int16_t>(t);
    }
    if (frame.foundCount < 2) return Done();
    frame.a = frame.found[0];
    frame.b = frame.found[1];
    // If the kites share the edge from the vertex to a's c3, that edge is an inner one, and the
    // swap makes a's c3 and b's c1 the outer corners. The two tails fill 2 * 144 = 288 degrees,
    // and the darts' 36-degree wings take the other 72.
    if (TileOf(frame.a).c[3] == TileOf(frame.b).c[1]) std::swap(frame.a, frame.b);
    return AttachAt(kNarrow, frame.vertex, TileOf(frame.a).c[3], 0);
  }
  if (step == 1) return AttachAt(kNarrow, frame.vertex, TileOf(frame.b).c[1], 1);
  return Done();
}

// A long edge between a kite and a dart forces the sun about the dart's wing and the tiles along the kite.
PenroseForcing::Request PenroseForcing::StepAlongLongEdge(Frame& frame) {
  const int step = frame.step++;
  switch (step) {
    case 0: {
      if (frame.edge < 0 || frame.edge >= static_cast<int>(tiling_.Edges().size())) return Done();
      const TileEdge& edge = tiling_.Edges()[frame.edge];
      if (edge.type != 1 || edge.leftTile < 0 || edge.rightTile < 0) return Done();
      if (IsKind(edge.leftTile, kWide) && IsKind(edge.rightTile, kNarrow)) {
        frame.a = edge.leftTile;
        frame.b = edge.rightTile;
        // m is the corner at the end of the kite's other long edge, and m / 2 is the free side of
        // that edge. A kite on the left shares its c2 to c3 edge, leaving c2 to c1 with side 0
        // free; one on the right leaves c2 to c3 with side 1 free, as 3 / 2 gives 1.
        frame.m = 1;
      } else if (IsKind(edge.rightTile, kWide) && IsKind(edge.leftTile, kNarrow)) {
        frame.a = edge.rightTile;
        frame.b = edge.leftTile;
        frame.m = 3;
      } else {
        return Done();
      }
      return Call(Rule::SunFromDart, frame.b, -1, -1);
    }
    case 1: {
      const PlacedTile& kite = TileOf(frame.a);
      return AttachAt(kWide, kite.c[2], kite.c[frame.m], frame.m / 2);
    }
    case 2: {
      // The tile across the edge just used is taken as the next kite, whether this rule placed it
      // or it was there before. It replaces frame.a, so steps 2 and 3 work from it.
      const int16_t next = tiling_.OtherTile(frame.lastEdge, frame.a);
      if (next < 0) return Fail(ERR_CONTRADICTORY_DATA);
      frame.a = next;
      const PlacedTile& kite = TileOf(next);
      return AttachAt(kNarrow, kite.c[2], kite.c[frame.m], frame.m / 2);
    }
    case 3: {
      const PlacedTile& kite = TileOf(frame.a);
      // 4 - m picks the corner that the two kites share, so this is the short edge from the new
      // kite's tail to that corner.
      return AttachAt(kNarrow, kite.c[0], kite.c[4 - frame.m], frame.m / 2);
    }
    case 4: {
      const int16_t dart = tiling_.OtherTile(frame.lastEdge, frame.a);
      if (dart < 0) return Fail(ERR_CONTRADICTORY_DATA);
      frame.b = dart;
      return AttachAt(kNarrow, TileOf(dart).c[0], TileOf(dart).c[3], 0);
    }
    case 5:
      return AttachAt(kNarrow, TileOf(frame.b).c[2], TileOf(frame.b).c[3], 1);
    default:
      return Done();
  }
}

// The kite on a dart's short edge and four more kites round their common tip.
PenroseForcing::Request PenroseForcing::StepSunFromDart(Frame& frame) {
  const int step = frame.step++;
  if (step == 0) return AttachAt(kWide, TileOf(frame.tile).c[0], TileOf(frame.tile).c[1], 1);
  if (step > 4) return Done();
  // The first kite went on side 1 of the dart's edge, the following ones on side 0 of a kite's c2
  // to c1 edge, so each step picks up the tile placed just before. Steps 1 to 4 add four kites to
  // the first, and 5 * 72 degrees close the sun.
  const int16_t kite = EdgeSideTile(frame.lastEdge, step == 1 ? 1 : 0);
  if (kite < 0) return Fail(ERR_CONTRADICTORY_DATA);
  return AttachAt(kWide, TileOf(kite).c[2], TileOf(kite).c[1], 0);
}

// A thick rhomb beside a thin one forces the thick rhomb and the thin one that complete their corner.
PenroseForcing::Request PenroseForcing::StepAroundThick(Frame& frame) {
  const PlacedTile tile = TileOf(frame.tile);
  for (;;) {
    switch (frame.step++) {
      case 0:
        if (IsKind(EdgeTile(tile.c[0], tile.c[1], 1), kNarrow)) return AttachAt(kWide, tile.c[2], tile.c[1], 0);
        // Jumping to 2 skips step 1, which needs the lastEdge that step 0's attachment leaves
        // behind. The loop then goes on at once, without a request.
        frame.step = 2;
        continue;
      case 1: {
        const int16_t x = EdgeSideTile(frame.lastEdge, 0);
        if (x < 0) return Fail(ERR_CONTRADICTORY_DATA);
        return AttachAt(kNarrow, TileOf(x).c[0], TileOf(x).c[3], 0);
      }
      case 2:
        if (IsKind(EdgeTile(tile.c[0], tile.c[3], 0), kNarrow)) {
          // Unlike its counterpart in step 0, a refusal here is reported as ERR_CONTRADICTORY_DATA
          // whatever its own code.
          return AttachAt(kWide, tile.c[2], tile.c[3], 1, ERR_CONTRADICTORY_DATA);
        }
        return Done();
      case 3: {
        const int16_t y = EdgeSideTile(frame.lastEdge, 1);
        if (y < 0) return Fail(ERR_CONTRADICTORY_DATA);
        return AttachAt(kNarrow, TileOf(y).c[0], TileOf(y).c[1], 1);
      }
      default:
        return Done();
    }
  }
}

// A thin rhomb: thick rhombs on its two far edges, then whatever its neighbours on the near edges force.
PenroseForcing::Request PenroseForcing::StepAroundThin(Frame& frame) {
  const PlacedTile tile = TileOf(frame.tile);
  for (;;) {
    switch (frame.step++) {
      case 0:
        return AttachAt(kWide, tile.c[1], tile.c[2], 1);
      case 1:
        return AttachAt(kWide, tile.c[3], tile.c[2], 0);
      case 2:
        // The near edges are read only now, because the thick rhombs on the far edges and all they
        // forced may have filled them. -1 stands for an empty side.
        frame.a = EdgeTile(tile.c[0], tile.c[1], 1);
        frame.b = EdgeTile(tile.c[0], tile.c[3], 0);
        if (IsKind(frame.a, kNarrow)) return AttachAt(kWide, tile.c[0], tile.c[3], 0);
        frame.step = 4;
        continue;
      case 3:
        // Step 2 has just seen to the side across c0 to c3, so b is read again before steps 4, 8
        // and 10 rely on it. Step 5 does the same for a.
        frame.b = EdgeTile(tile.c[0], tile.c[3], 0);
        continue;
      case 4:
        if (IsKind(frame.b, kNarrow)) return AttachAt(kWide, tile.c[0], tile.c[1], 1);
        frame.step = 6;
        continue;
      case 5:
        frame.a = EdgeTile(tile.c[0], tile.c[1], 1);
        continue;
      case 6:
        if (IsKind(frame.a, kWide)) return AttachAt(kWide, TileOf(frame.a).c[2], TileOf(frame.a).c[3], 1);
        frame.step = 8;
        continue;
      case 7: {
        const int16_t y = EdgeSideTile(frame.lastEdge, 1);
        if (y < 0) return Fail(ERR_CONTRADICTORY_DATA);
        return AttachAt(kNarrow, TileOf(y).c[0], TileOf(y).c[1], 1);
      }
      case 8:
        if (IsKind(frame.b, kWide)) return AttachAt(kWide, TileOf(frame.b).c[2], TileOf(frame.b).c[1], 0);
        frame.step = 10;
        continue;
      case 9: {
        const int16_t y = EdgeSideTile(frame.lastEdge, 0);
        if (y < 0) return Fail(ERR_CONTRADICTORY_DATA);
        return AttachAt(kNarrow, TileOf(y).c[0], TileOf(y).c[3], 0);
      }
      case 10:
        // Both indices are still valid after all the nested forcing, since tiles are only appended
        // during a run.
        if (IsKind(frame.a, kWide) && IsKind(frame.b, kWide)) {
          return AttachAt(kWide, TileOf(frame.a).c[0], TileOf(frame.a).c[1], 1);
        }
        return Done();
      default:
        return Done();
    }
  }
}
