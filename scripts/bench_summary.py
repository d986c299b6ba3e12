#!/usr/bin/env python3
"""Summary of a scripts/bench.sh run: the median of every benchmark over the rounds (before and after when a
baseline was run), then the figures with targets. Exits 1 when a target is missed."""
import glob
import json
import os
import re
import statistics
import sys

UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

# Targets: the drag frame, and how much the replay's cost per step and the hull's time against qhull may be.
DRAG_TARGETS_MS = {1000: 4.0, 5000: 20.0}
FIRST_FRAME_LIMIT = 1.25
REPLAY_GROWTH_LIMIT = 1.3
HULL_QHULL_LIMIT = 5.0
HULL_CHECKED = ("cube-10000", "sphere-1000")
HULL_BENCHMARKS = {"cube": "BM_HullOfPointsInCube", "sphere": "BM_HullOfPointsOnSphere"}
# The Penrose window on a legal patch that fills its tables: a click with its repaint, and a whole repaint, within a
# frame at 60 Hz.
PENROSE_FRAME_MS = 1000 / 60
PENROSE_BENCHMARKS = {"BM_WindowAttachClick/real_time": "attach click and repaint",
                      "BM_WindowRepaintTiling/real_time": "whole tiling repainted"}
# The special windows' frames stay at display rate (60 frames a second).
DISPLAY_FRAME_MS = 1000.0 / 60
DISPLAY_RATE_FRAMES = {"BM_VoronoiPaint24/real_time": "Voronoi paint of 24 sites",
                       "BM_TilingPanFrame/real_time": "classical tiling pan frame"}
# No frame of a drag at 5,000 steps, the first ones included, longer than this many steady frames.
DRAG_STALL_LIMIT = 2.0
DRAG_STALL_CHECKED = ("BM_DragFrame/5000/real_time", "BM_DragWholeFigure/5000/real_time")
# Shaded polyhedra against the flat fill of the same faces on a plain QPainter (limit, or None: shown only).
SHADING_FLOORS = {"Cube": 5.0, "Star": None, "FortySolids": 20.0}
# The worst document of round surfaces, in every display mode.
SPHERES_LIMIT_MS = 500.0
DISPLAY_MODES = {0: "coloured", 1: "hidden dotted", 2: "hidden shown", 3: "shaded", 4: "coloured and dotted"}
# The evaluator against Python's eval on the same texts: at least this many times faster.
PYTHON_FACTOR = 3.0
EXPRESSIONS = {"arithmetic": "BM_ExprArithmetic", "trigonometry": "BM_ExprTrigonometry",
               "user-functions": "BM_ExprUserFunctions"}
PYTHON_UNIT_NS = {"n": 1.0, "u": 1e3, "m": 1e6}
# A window's repaint against the figure paint it shows (its figure and overlay on one picture), in the same run.
REPAINT_LIMIT = 1.5
SPACE_SCENES = {0: "cube", 1: "40 solids"}
REPAINTS = {**{f"BM_SpaceRepaint/{s}/{m}/real_time": (f"BM_SpaceFigurePaint/{s}/{m}/real_time",
                                                       f"space repaint, {SPACE_SCENES[s]}, {DISPLAY_MODES[m]}")
               for s in SPACE_SCENES for m in (0, 1, 3)},
            **{f"BM_SpaceTurnStep/{s}/3/real_time": (f"BM_SpaceFigurePaint/{s}/3/real_time",
                                                    f"turn step, {SPACE_SCENES[s]}, shaded") for s in SPACE_SCENES},
            "BM_PlaneRepaint/1000/real_time": ("BM_PlaneFigurePaint/1000/real_time", "plane repaint, 1000 steps"),
            "BM_PlaneRepaintAfterPan/1000/real_time": ("BM_PlaneFigurePaint/1000/real_time",
                                                       "plane repaint after a pan, 1000 steps")}


def load(out):
    """side -> benchmark name -> list of (milliseconds, counters), one entry per round."""
    results = {}
    for path in sorted(glob.glob(os.path.join(out, "*.json"))):
        side = os.path.basename(path).split("-", 1)[0]
        # A program none of whose benchmarks matched the filter leaves an empty file.
        if os.path.getsize(path) == 0:
            continue
        with open(path) as f:
            data = json.load(f)
        for b in data.get("benchmarks", []):
            if b.get("run_type") == "aggregate":
                continue
            ms = b["real_time"] * UNIT_MS[b.get("time_unit", "ns")]
            counters = {k: v for k, v in b.items() if isinstance(v, (int, float)) and k not in
                        ("real_time", "cpu_time", "iterations", "repetitions", "repetition_index", "threads",
                         "family_index", "per_family_instance_index")}
            results.setdefault(side, {}).setdefault(b["name"], []).append((ms, counters))
    return results


def median_ms(runs):
    return statistics.median(ms for ms, _ in runs) if runs else None


def median_counter(runs, name):
    values = [c[name] for _, c in runs if name in c]
    return statistics.median(values) if values else None


def counter(runs, name):
    values = [c[name] for _, c in runs if name in c]
    return values[0] if values else None


def qhull(out, point_set):
    path = os.path.join(out, f"qhull-{point_set}.txt")
    if not os.path.exists(path):
        return None, None
    seconds, facets = [], None
    with open(path) as f:
        for line in f:
            word, value = line.split()
            if word == "seconds":
                seconds.append(float(value))
            else:
                facets = int(value)
    return (min(seconds) * 1e3 if seconds else None), facets


def python_ns(out, name):
    """The best of Python's timeit rounds on the named text, in ns per evaluation."""
    path = os.path.join(out, f"python-{name}.txt")
    if not os.path.exists(path):
        return None
    values = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2:
                values.append(float(parts[0]) * PYTHON_UNIT_NS[parts[1]])
    return min(values) if values else None


def fmt(value, digits=3):
    return "-" if value is None else f"{value:.{digits}f}"


def main(out):
    results = load(out)
    current = results.get("current", {})
    base = results.get("base", {})
    if not current and not base:
        print("No benchmark results: no benchmark matched the filter.")
        return 1
    failures = []

    print(f"\n{'benchmark':44} {'before ms':>12} {'after ms':>12} {'after/before':>13}")
    for name in sorted(set(current) | set(base)):
        before, after = median_ms(base.get(name, [])), median_ms(current.get(name, []))
        ratio = after / before if before and after else None
        print(f"{name:44} {fmt(before):>12} {fmt(after):>12} {fmt(ratio, 2):>13}")

    def both(name):
        return median_ms(base.get(name, [])), median_ms(current.get(name, []))

    print("\nDrag frame (move a free point, replay, repaint the stale layers):")
    for steps, target in DRAG_TARGETS_MS.items():
        before, after = both(f"BM_DragFrame/{steps}/real_time")
        if after is None:
            continue
        ok = after <= target
        print(f"  {steps:5} steps: before {fmt(before)} ms, after {fmt(after)} ms (target <= {target} ms) "
              f"{'ok' if ok else 'MISSED'}")
        if not ok:
            failures.append(f"drag frame at {steps} steps")
    before, after = both("BM_FullPaint/1000/real_time")
    if after is not None:
        print(f"  full paint, 1000 steps: before {fmt(before)} ms, after {fmt(after)} ms")
    # The first frames of a drag paint whole and take the parts to keep: none should cost much more than a paint.
    full = after
    for steps in DRAG_TARGETS_MS:
        name = f"BM_DragFrame/{steps}/real_time"
        first = [median_counter(runs, "slowest_first_frame_ms") for runs in (base.get(name, []), current.get(name, []))]
        total = [median_counter(runs, "first_frames_ms") for runs in (base.get(name, []), current.get(name, []))]
        if total[1] is None:
            continue
        line = (f"  first {steps:5}-step frames: before {fmt(total[0])} ms, after {fmt(total[1])} ms in all, "
                f"slowest after {fmt(first[1])} ms")
        if steps == 1000 and full and first[1] is not None:
            ok = first[1] <= FIRST_FRAME_LIMIT * full
            line += f" = x{first[1] / full:.2f} a full paint (limit x{FIRST_FRAME_LIMIT}) {'ok' if ok else 'SLOW'}"
            if not ok:
                failures.append("the first frames of a drag")
        print(line)

    # A drag's first frames against its steady frame.
    for name in DRAG_STALL_CHECKED:
        runs = current.get(name, [])
        steady = median_ms(runs)
        first = median_counter(runs, "slowest_first_frame_ms")
        if steady is None or first is None:
            continue
        before_first = median_counter(base.get(name, []), "slowest_first_frame_ms")
        ratio = first / steady
        ok = ratio <= DRAG_STALL_LIMIT
        print(f"  {name.split('/')[0]} at 5000 steps: slowest first frame before {fmt(before_first)} ms, after "
              f"{fmt(first)} ms = x{ratio:.2f} the steady frame {fmt(steady)} ms (limit x{DRAG_STALL_LIMIT}) "
              f"{'ok' if ok else 'STALLS'}")
        if not ok:
            failures.append(f"first frames of {name.split('/')[0]} at 5000 steps")

    print("\nShaded polyhedra against the flat fill of the same faces (one plain QPainter, same run):")
    for scene, limit in SHADING_FLOORS.items():
        before, after = both(f"BM_Shaded{scene}")
        floor = median_ms(current.get(f"BM_FlatFill{scene}", []))
        if after is None or floor is None:
            continue
        faces = counter(current.get(f"BM_Shaded{scene}", []), "faces")
        ratio = after / floor
        line = (f"  {scene:12} ({fmt(faces, 0)} faces): before {fmt(before)} ms, after {fmt(after)} ms, flat fill "
                f"{fmt(floor)} ms, after/floor x{ratio:.1f}")
        if before is not None:
            line += f" (before x{before / floor:.1f})"
        if limit is not None:
            ok = ratio <= limit
            line += f" (limit x{limit}) {'ok' if ok else 'MISSED'}"
            if not ok:
                failures.append(f"shaded {scene} against its flat fill")
        print(line)

    print(f"\n299 spheres, every display mode (target <= {SPHERES_LIMIT_MS:.0f} ms):")
    for mode, what in DISPLAY_MODES.items():
        before, after = both(f"BM_Spheres299/{mode}")
        if after is None:
            continue
        ok = after <= SPHERES_LIMIT_MS
        print(f"  {what:20} before {fmt(before)} ms, after {fmt(after)} ms {'ok' if ok else 'MISSED'}")
        if not ok:
            failures.append(f"299 spheres {what}")

    print(f"\nExpressions against Python's eval on the same texts (at least x{PYTHON_FACTOR} faster):")
    for name, bench in EXPRESSIONS.items():
        before, after = both(bench)
        py = python_ns(out, name)
        if after is None or py is None:
            continue
        after_ns, before_ns = after * 1e6, (before * 1e6 if before is not None else None)
        factor = py / after_ns
        ok = factor >= PYTHON_FACTOR
        print(f"  {name:15} before {fmt(before_ns, 0)} ns, after {fmt(after_ns, 0)} ns, Python {fmt(py, 0)} ns: "
              f"x{factor:.1f} faster {'ok' if ok else 'MISSED'}")
        if not ok:
            failures.append(f"expressions ({name}) against Python")

    print(f"\nRepaints against the figure paint they show (same run, limit x{REPAINT_LIMIT}):")
    for name, (floor_name, what) in REPAINTS.items():
        before, after = both(name)
        floor = median_ms(current.get(floor_name, []))
        if after is None or floor is None:
            continue
        ratio = after / floor
        ok = ratio <= REPAINT_LIMIT
        line = f"  {what:38} before {fmt(before)} ms, after {fmt(after)} ms, figure paint {fmt(floor)} ms: x{ratio:.2f}"
        before_floor = median_ms(base.get(floor_name, []))
        if before is not None and before_floor:
            line += f" (before x{before / before_floor:.2f})"
        print(f"{line} {'ok' if ok else 'MISSED'}")
        if not ok:
            failures.append(what)

    print("\nSpecial windows at display rate:")
    for name, what in DISPLAY_RATE_FRAMES.items():
        before, after = both(name)
        if after is None:
            continue
        ok = after <= DISPLAY_FRAME_MS
        print(f"  {what}: before {fmt(before)} ms, after {fmt(after)} ms (target <= {DISPLAY_FRAME_MS:.1f} ms) "
              f"{'ok' if ok else 'MISSED'}")
        if not ok:
            failures.append(what)

    print("\nReplay per step:")
    for side, runs in (("before", base), ("after", current)):
        per_step = {}
        for points in (1000, 7800):
            name_runs = runs.get(f"BM_ReplayFigure/{points}", [])
            steps = counter(name_runs, "steps")
            if name_runs and steps:
                per_step[points] = median_ms(name_runs) * 1e6 / steps
        if len(per_step) == 2:
            growth = per_step[7800] / per_step[1000]
            ok = growth <= REPLAY_GROWTH_LIMIT
            print(f"  {side:6}: {per_step[1000]:.1f} ns at 1000 points, {per_step[7800]:.1f} ns at 7800 points, "
                  f"grows x{growth:.2f} (limit x{REPLAY_GROWTH_LIMIT}) {'ok' if ok else 'GROWS'}")
            if side == "after" and not ok:
                failures.append("replay cost per step grows")

    print("\nConvex hull against qhull on the same points (qhull: its own CPU time after input, best run):")
    for point_set in ("cube-1000", "cube-10000", "sphere-1000", "sphere-4000"):
        kind, n = point_set.split("-")
        name = f"{HULL_BENCHMARKS[kind]}/{n}"
        before, after = both(name)
        q_ms, q_facets = qhull(out, point_set)
        faces = counter(current.get(name, []), "faces")
        if after is None:
            continue
        ratio = after / q_ms if q_ms else None
        line = f"  {point_set:12} before {fmt(before)} ms, after {fmt(after)} ms, qhull {fmt(q_ms)} ms"
        if ratio is not None:
            line += f", after/qhull x{ratio:.1f}"
        if q_facets is not None and faces is not None:
            same = int(faces) == q_facets
            line += f", faces {int(faces)} (qhull {q_facets}) {'same' if same else 'DIFFERENT'}"
            if not same:
                failures.append(f"hull face count on {point_set}")
        if point_set in HULL_CHECKED and ratio is not None:
            ok = ratio <= HULL_QHULL_LIMIT
            line += f" (limit x{HULL_QHULL_LIMIT}) {'ok' if ok else 'MISSED'}"
            if not ok:
                failures.append(f"hull against qhull on {point_set}")
        print(line)

    print("\nPenrose window, a legal patch filling the tables:")
    for name, label in PENROSE_BENCHMARKS.items():
        before, after = both(name)
        if after is None:
            continue
        tiles = counter(current.get(name, []), "tiles")
        ok = after <= PENROSE_FRAME_MS
        print(f"  {label:26} ({fmt(tiles, 0)} tiles): before {fmt(before)} ms, after {fmt(after)} ms "
              f"(target <= {PENROSE_FRAME_MS:.1f} ms) {'ok' if ok else 'MISSED'}")
        if not ok:
            failures.append(f"Penrose window: {label}")

    if failures:
        print("\nMISSED: " + "; ".join(failures))
        return 1
    print("\nEvery target met.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "build/bench/results"))
