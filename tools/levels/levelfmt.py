"""Level strings for the level generator: tile runs, records, and the game's reader.

A grid is a list of rows, each a list of tile values (0-7, 255 empty).
"""

EMPTY = 255
HYDRANT, DROP, SMART, DUMB, LIFE = 1, 2, 3, 4, 5


def runs(grid):
    """Row-major runs of equal values, each at most 26 long: [(value, length)]."""
    out = []
    for row in grid:
        for v in row:
            if out and out[-1][0] == v and out[-1][1] < 26:
                out[-1][1] += 1
            else:
                out.append([v, 1])
    return [tuple(r) for r in out]


def token(value, length, letter_for_one=False):
    digit = "8" if value == EMPTY else str(value)
    if length == 1:
        return ("A" if letter_for_one else "") + digit
    return chr(64 + length) + digit


def tile_section(grid, wanted=None):
    """The tile tokens of a grid, padded to exactly `wanted` characters.

    Padding first splits runs (a run of n becomes n-1 and 1: one or two more
    characters), then writes single cells with "A" (one more character).
    """
    rs = [list(r) for r in runs(grid)]
    plain = "".join(token(v, n) for v, n in rs)
    if wanted is None or len(plain) == wanted:
        return plain
    if len(plain) > wanted:
        raise ValueError(f"tile section is {len(plain)} characters, more than {wanted}")
    extra = wanted - len(plain)
    # Split runs spread over the whole grid: a run of n (3 or more) becomes
    # n-1 and a single cell written "A" + digit, two characters more; an odd
    # character left over goes to a single cell written with "A".
    pieces = [[v, n, False] for v, n in rs]
    long_runs = [i for i, p in enumerate(pieces) if p[1] >= 3]
    splits = min(extra // 2, len(long_runs))
    chosen = {long_runs[k * len(long_runs) // splits] for k in range(splits)} if splits else set()
    out = []
    for i, (v, n, _) in enumerate(pieces):
        if i in chosen:
            out += [[v, n - 1, False], [v, 1, True]]
        else:
            out.append([v, n, False])
    extra -= 2 * splits
    for p in out:
        if extra == 0:
            break
        if p[1] == 1 and not p[2]:
            p[2] = True
            extra -= 1
    if extra:
        raise ValueError("cannot pad the tile section")
    pieces = out
    text = "".join(token(v, n, a) for v, n, a in pieces)
    assert len(text) == wanted
    return text


def record(x, y, t):
    return f"{x:03d}{y:03d}{t}"


def level_string(grid, records, tiles_length=None, glued_after=None):
    """Header, tiles, the separator space, then " XXXYYYT" per record.

    glued_after: index of a record written without the space before the next one.
    """
    h, w = len(grid), len(grid[0])
    s = f"{w:03d}{h:03d}" + tile_section(grid, tiles_length) + " "
    for i, r in enumerate(records):
        if glued_after is None or i != glued_after + 1:
            s += " "
        s += record(*r)
    return s


def game_read(s):
    """Decodes a level string the way the game does: (grid, records)."""
    def field(p, n):
        v = 0
        for c in s[p:p + n]:
            if c == " ":
                continue
            if not c.isdigit():
                break
            v = v * 10 + int(c)
        return v

    w, h = field(0, 3), field(3, 3)
    p, r, v = 6, 0, 0
    cells = []
    for _ in range(w * h):
        if r > 0:
            cells.append(v)
            r -= 1
            continue
        while True:
            c = s[p]
            p += 1
            if p >= len(s):
                raise ValueError("tile decoding takes the last character")
            if c.isdigit():
                break
            r = ord(c) - 65 if "A" <= c <= "Z" else 63
        v = int(c)
        v = EMPTY if v > 7 else v
        cells.append(v)
    while s[p] != " ":
        p += 1
    while p < len(s) and s[p] == " ":
        p += 1
    recs = []
    while p < len(s) - 1:
        recs.append((field(p, 3), field(p + 3, 3), field(p + 6, 1)))
        p += 7
        while p < len(s) and s[p] == " ":
            p += 1
    grid = [cells[r * w:(r + 1) * w] for r in range(h)]
    return grid, recs
