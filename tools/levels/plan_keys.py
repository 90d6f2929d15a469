#!/usr/bin/env python3
"""Finds key scripts that finish the built-in levels without losing a life,
and writes them to tests/levels/.

  plan_keys.py LXT [NAME...]  plan the scripts named (all of them when none is),
                              then check every stored script with lxt run
  plan_keys.py LXT --verify   only check the stored scripts: the model against
                              `lxt run --trace`, frame by frame, and the outcome

A beam search over the model of the frame loop: every few frames each kept
state tries each choice of keys; states whose player dies are dropped, and
the rest are ranked by their progress along the level's route (waypoints the
player must pass, from the designs).
"""
import json
import math
import os
import subprocess
import sys

import designs
import make_levels
import model

HERE = os.path.dirname(os.path.abspath(__file__))
KEYS_DIR = os.path.join(HERE, "..", "..", "tests", "levels")
CHOICES = ["R", "RU", "", "L", "LU", "U"]
FRAMES_AFTER = 20  # frames with no key after a script: the next level has begun


def level_strings():
    strings = {n: make_levels.build(n)[1] for n in make_levels.BUILDERS}
    levels = [designs.LEVEL0] + [strings[n] for n in (1, 2, 3)]
    return levels, strings[4]


class Node:
    __slots__ = ("game", "keys", "reached")

    def __init__(self, game, keys, reached):
        self.game, self.keys, self.reached = game, keys, reached

    def score(self, route):
        p = self.game.sp[0]
        if self.reached >= len(route) or self.game.frozen:  # frozen and alive: on the exit walk
            return 1e9 + p.x
        x, y = route[self.reached][:2]
        return self.reached * 1000 - math.hypot(p.x - x, p.y - y)

    def pass_waypoints(self, route):
        p = self.game.sp[0]
        while self.reached < len(route):
            x, y = route[self.reached][:2]
            near = route[self.reached][2] if len(route[self.reached]) > 2 else 0.7
            if abs(p.x - x) >= near or abs(p.y - y) >= near:
                break
            self.reached += 1


def plan_level(game, route, width=30, step=4, max_frames=6000, per_cell=2):
    """Plays on from `game` until the level is finished; returns (keys, game) or None."""
    finished = game.finished
    beam = [Node(game, [], 0)]
    for frame in range(0, max_frames, step):
        if frame % 500 == 0:
            best = beam[0].game.sp[0]
            print(f"  frame {frame}: waypoint {beam[0].reached}/{len(route)} at {best.x:.1f},{best.y:.1f}",
                  file=sys.stderr)
        ranked = {}
        for node in beam:
            for keys in CHOICES:
                g = model.clone(node.game)
                lives = g.lives
                dead = False
                for ran in range(1, step + 1):
                    g.run_frame(keys)
                    if g.finished > finished:
                        return node.keys + [keys] * ran, g
                    p = g.sp[0]
                    if p.deathStage != 0 or not p.alive or g.lives < lives:
                        dead = True
                        break
                if dead:
                    continue
                child = Node(g, node.keys + [keys] * step, node.reached)
                if not g.frozen:
                    child.pass_waypoints(route)
                p = g.sp[0]
                key = (round(p.x * 5), round(p.y * 5), round(p.vx), round(p.vy * 2), child.reached, g.frozen)
                s = child.score(route)
                if key not in ranked or ranked[key][0] < s:
                    ranked[key] = (s, child)
        beam, in_cell = [], {}
        for _, node in sorted(ranked.values(), key=lambda t: -t[0]):
            p = node.game.sp[0]
            cell = (int(p.x), int(p.y), node.reached)
            if in_cell.get(cell, 0) < per_cell:
                in_cell[cell] = in_cell.get(cell, 0) + 1
                beam.append(node)
                if len(beam) == width:
                    break
        if not beam:
            return None
    return None


def compress(frames):
    runs = []
    for k in frames:
        k = k or "-"
        if runs and runs[-1][0] == k:
            runs[-1][1] += 1
        else:
            runs.append([k, 1])
    entries = [f"{k}*{n}" if n > 1 else k for k, n in runs]
    return "\n".join(",".join(entries[i:i + 12]) for i in range(0, len(entries), 12)) + "\n"


def script_frames(text):
    return len(model.parse_script(text))


def lxt_run(lxt, start, path, frames, trace=False):
    args = [lxt, "run", "--builtin", str(start), "--keys", "@" + path, "--frames", str(frames)]
    out = subprocess.run(args + (["--trace"] if trace else []), capture_output=True, text=True, check=True)
    return [json.loads(line) for line in out.stdout.splitlines()]


def same_as_trace(game, keys, trace):
    for k, line in enumerate(trace):
        game.run_frame(keys[k] if k < len(keys) else "")
        theirs = [[int(v) if isinstance(v, bool) else model.f32(v) for v in s] for s in line["sprites"]]
        mine = [[int(v) if isinstance(v, bool) else v for v in s] for s in game.trace()]
        if mine != theirs or line["level"] != game.current or line["lives"] != game.lives:
            return f"frame {k}"
    return None


# name, level to start on, levels the script finishes
SCRIPTS = [("level0", 0, 1), ("level1", 1, 1), ("level2", 2, 1), ("level3", 3, 1), ("all-levels", 0, 4)]


def plan(start, count, levels, final):
    game = model.Game(levels, final, level=start)
    keys = []
    for n in range(start, start + count):
        found = plan_level(game, designs.ROUTES[n])
        if found is None:
            raise SystemExit(f"no way found through level {n}")
        more, game = found
        keys += more
        print(f"level {n}: {len(more)} frames", file=sys.stderr)
    return keys


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    lxt, verify_only = argv[1], "--verify" in argv[2:]
    names = [a for a in argv[2:] if not a.startswith("--")] or [s[0] for s in SCRIPTS]
    levels, final = level_strings()
    failed = False
    for name, start, count in SCRIPTS:
        path = os.path.join(KEYS_DIR, name + ".keys")
        if not verify_only and name in names:
            with open(path, "w") as f:
                f.write(compress(plan(start, count, levels, final)))
        text = open(path).read()
        frames = script_frames(text) + FRAMES_AFTER
        trace = lxt_run(lxt, start, path, frames, trace=True)
        differs = same_as_trace(model.Game(levels, final, level=start), model.parse_script(text), trace)
        summary = lxt_run(lxt, start, path, frames)[0]
        print(f"{name}: {frames} frames, model {'differs at ' + differs if differs else 'agrees'}, {summary}")
        failed |= bool(differs) or summary["levelsFinished"] != count or not summary["playerAlive"] \
            or summary["lives"] < 2
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
