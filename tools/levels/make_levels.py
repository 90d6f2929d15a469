#!/usr/bin/env python3
"""Builds the built-in level strings from the designs, checks every figure, and
writes them as the pieces of game/core/levels.cpp.

  make_levels.py > game/core/levels.cpp
  make_levels.py --art N      the design of level N (1-3, 4 the victory level) as text
  make_levels.py --string N   the whole level string
"""
import sys

import designs
from levelfmt import HYDRANT, SMART, DUMB, LIFE, game_read, level_string


# What each string must be: size, counts by type, length, pieces.
FIGURES = {
    1: dict(size=(101, 16), hydrant=5, smart=2, dumb=5, life=1, length=525, pieces=[525]),
    2: dict(size=(51, 101), hydrant=13, smart=0, dumb=8, life=2, length=1770, pieces=[738, 629, 403]),
    3: dict(size=(101, 31), hydrant=56, smart=5, dumb=5, life=3, length=1375, pieces=[822, 553]),
    4: dict(size=(29, 17), hydrant=2, smart=105, dumb=118, life=0, length=2007, pieces=[425, 599, 448, 535]),
}
BUILDERS = {1: designs.level1, 2: designs.level2, 3: designs.level3, 4: designs.victory}


def records_length(figures):
    return 8 * sum(figures[k] for k in ("hydrant", "smart", "dumb", "life"))


def build(n):
    f = FIGURES[n]
    g = BUILDERS[n]()
    glued = None
    gap = f["length"] - 7 - records_length(f)
    if n == 4:
        glued = designs.VICTORY_GLUED_AFTER
        gap += 1
    return g, level_string(g.cells, g.records, tiles_length=gap, glued_after=glued)


def split(n, s):
    pieces, p = [], 0
    for size in FIGURES[n]["pieces"]:
        pieces.append(s[p:p + size])
        p += size
    return pieces


def check(n, g, s):
    f = FIGURES[n]
    grid, recs = game_read(s)
    assert (len(grid[0]), len(grid)) == f["size"], (n, "size")
    assert grid == g.cells, (n, "grid does not read back")
    assert recs == g.records, (n, "records do not read back")
    for kind, name in ((HYDRANT, "hydrant"), (SMART, "smart"), (DUMB, "dumb"), (LIFE, "life")):
        got = sum(1 for r in recs if r[2] == kind)
        assert got == f[name], (n, name, got, f[name])
    assert len(s) == f["length"], (n, "length", len(s))
    pieces = split(n, s)
    assert [len(p) for p in pieces] == f["pieces"], (n, "pieces")
    for x, y, _ in recs:
        assert 0 <= x < f["size"][0] and 0 <= y < f["size"][1], (n, "record outside", x, y)
    if n == 3:  # the tiles in the first piece, the separator and the records in the second
        assert " " not in pieces[0] and pieces[1].startswith("  ") and pieces[1][2] != " ", (n, "pieces")
    if n == 4:  # two records meet with no space where the second piece ends
        end = pieces[1][-8:]
        assert end[0] == " " and end[1:].isdigit() and pieces[2][:7].isdigit(), (n, "glued records")


HEADER = """\
// The built-in levels, each put together from its pieces. Level 0, the
// welcome field, is written by hand; levels 1 to 3 and the victory scene are
// made by tools/levels/make_levels.py from the designs beside it: change the
// designs and run it again rather than editing the strings here.
#include "game/core/levels.h"

#include <array>
#include <string>

namespace game {
namespace {

// The welcome field: grass over ground with one spring, two rows of crates
// above with a few clouds, two gremlins and a hydrant.
constexpr std::string_view kLevel0[] = {
    "026011D80V81D8181D81C81C80E8F18F10Z8Z8K8J32O3Z4Z4Z4Z4Z4  0030013 0100014 0170001",
};
"""

FOOTER = """\
constexpr std::array<std::span<const std::string_view>, 5> kPieces = {kLevel0, kLevel1, kLevel2, kLevel3, kVictory};

}  // namespace

std::span<const std::string_view> BuiltinLevelPieces(int n) { return kPieces.at(static_cast<std::size_t>(n)); }

std::string BuiltinLevel(int n) {
  std::string level;
  for (std::string_view piece : BuiltinLevelPieces(n)) level += piece;
  return level;
}

}  // namespace game
"""

NAMES = {1: "kLevel1", 2: "kLevel2", 3: "kLevel3", 4: "kVictory"}


def cpp_array(n, pieces, doc):
    lines = [f"// {doc}", f"constexpr std::string_view {NAMES[n]}[] = {{"]
    for p in pieces:
        chunks = [p[i:i + 96] for i in range(0, len(p), 96)]
        for k, c in enumerate(chunks):
            lines.append(f'    "{c}"' + ("," if k == len(chunks) - 1 else ""))
    lines.append("};")
    return "\n".join(lines) + "\n"


def cpp_file():
    parts = [HEADER]
    for n in sorted(BUILDERS):
        g, s = build(n)
        check(n, g, s)
        parts.append("\n" + cpp_array(n, split(n, s), BUILDERS[n].__doc__))
    parts.append("\n" + FOOTER)
    return "".join(parts)


def main(argv):
    if len(argv) == 3 and argv[1] in ("--art", "--string"):
        n = int(argv[2])
        g, s = build(n)
        check(n, g, s)
        print(g.art() if argv[1] == "--art" else s)
        return 0
    sys.stdout.write(cpp_file())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
