"""The designs of built-in levels 1 to 3 and the victory level."""

from grid import Grid, SKY, CRATE, SPRING, GRASS, GROUND, EARTH
from levelfmt import EMPTY, HYDRANT, SMART, DUMB, LIFE


def clouds(g, spots):
    """Clouds: (x, y, length) strips of sky tiles."""
    for x, y, n in spots:
        g.fill(x, y, x + n - 1, y, SKY)


def trough(g, x, row, width=3):
    """A pit one row deep in a floor at `row`, from column x: gremlins pace in it."""
    g.fill(x, row, x + width - 1, row, EMPTY)


def level1():
    """A long walk over pits, troughs and hills: each thing met alone, no hydrant in the way, then together."""
    g = Grid(101, 16)
    clouds(g, [(5, 6, 3), (9, 2, 2), (18, 4, 3), (27, 7, 2), (33, 3, 4), (45, 5, 2),
               (66, 6, 3), (70, 2, 3), (79, 5, 2), (88, 7, 3), (95, 3, 2)])
    # Start field with a crate to learn the jump on, long enough to find one's
    # feet after the fall in; then a trough where a patroller paces, jumped
    # over like a pit, two patrollers pacing in it.
    g.land(0, 26, 11)
    g.put(5, 10, CRATE)
    trough(g, 15, 11)
    g.sprite(16, 11, DUMB)
    g.sprite(17, 11, DUMB)
    # A narrow pit, then a trough with two patrollers; every floor long
    # enough to land on without aiming.
    g.land(29, 44, 11)
    trough(g, 38, 11)
    g.sprite(38, 11, DUMB)
    g.sprite(40, 11, DUMB)
    # A wide pit, then a spring by the foot of a hill, up to a shelf with an
    # extra life; its hydrants stand on crates and shoot over the head of a
    # player on the shelf.
    g.land(48, 58, 11)
    g.put(58, 11, SPRING)                        # jumped over on the way onto the hill
    g.fill(59, 4, 66, 4, CRATE)
    g.sprite(63, 3, LIFE)
    for x in (65, 66):
        g.put(x, 3, CRATE)
        g.sprite(x, 2, HYDRANT)
    # A low hill, a trough down from it with a chaser penned in it, and the
    # last field with one more trough before the way out.
    g.land(59, 66, 10)
    g.land(67, 100, 11)
    trough(g, 67, 11)
    g.sprite(68, 11, SMART)
    trough(g, 78, 11)
    g.sprite(79, 11, DUMB)
    g.sprite(80, 11, SMART)                      # penned: chasers cannot climb out
    # Hydrants on floating crates, their drops flying over a running player's head.
    for x in (77, 84, 91):
        g.put(x, 6, CRATE)
        g.sprite(x, 5, HYDRANT)
    return g


def level2():
    """Down a tall shaft floor by floor and step by step, across the bottom, and up a ladder of springs."""
    g = Grid(51, 101)
    g.fill(0, 0, 0, 100, GROUND)                 # the left cliff
    g.fill(23, 0, 24, 92, GROUND)                # the wall between the way down and the way up
    g.fill(42, 55, 50, 100, GROUND)              # the right cliff, topped by the way out
    g.fill(31, 54, 50, 54, GRASS)
    g.land(1, 41, 96)                            # the bottom
    # Veins of earth in the rock, for the look of it.
    for x0, y0, x1, y1 in [(3, 98, 6, 99), (12, 97, 15, 98), (21, 99, 25, 99), (30, 97, 33, 98),
                           (38, 98, 41, 100), (46, 97, 48, 99)]:
        g.fill(x0, y0, x1, y1, EARTH)
    for y in range(57, 95):
        x = 45 + (y // 3) % 3 - (1 if y % 7 == 0 else 0)
        g.fill(x, y, x + 1 + (y % 2), y, EARTH)
    clouds(g, [(4, 1, 3), (14, 3, 2), (28, 2, 4), (38, 5, 3), (30, 9, 2), (45, 3, 3),
               (33, 14, 3), (44, 20, 2), (27, 27, 3), (39, 33, 4), (30, 41, 2), (46, 46, 3),
               (26, 18, 2), (48, 12, 2), (35, 24, 2), (47, 30, 3), (28, 36, 3), (41, 43, 2),
               (36, 48, 3), (26, 50, 2), (4, 10, 2), (15, 18, 3), (6, 33, 2), (17, 42, 2),
               (3, 58, 3), (14, 66, 2), (7, 81, 3), (18, 90, 4), (27, 92, 2), (34, 86, 2)])
    # Floating islands high over the way out, hydrants on guard on them.
    # Their drops fly through rock, so each stands more than a shot's reach
    # from the way down.
    for x0, x1, top in [(37, 42, 12), (29, 35, 20), (40, 47, 31), (33, 38, 42)]:
        g.land(x0, x1, top, top + 2)
    for x, y in [(38, 11), (40, 11), (42, 11), (31, 19), (33, 19), (35, 19), (41, 30), (43, 30), (45, 30), (47, 30),
                 (34, 41), (36, 41), (38, 41)]:
        g.sprite(x, y, HYDRANT)
    # The way down: floors eight rows apart, their gaps at alternate ends, and
    # half way down each gap a shelf reaching in under the floor above, so
    # that every landing shows before it is reached.
    for k in range(11):
        row = 6 + 8 * k
        x0, x1 = (1, 19) if k % 2 == 0 else (4, 22)
        g.land(x0, x1, row, row + 1)
        shelf = (13, 22) if k % 2 == 0 else (1, 10)
        g.fill(shelf[0], row + 4, shelf[1], row + 4, CRATE)
    g.fill(3, 93, 24, 93, CRATE)                 # and a second shelf below the last, under the wall's foot
    g.sprite(12, 13, DUMB)
    g.sprite(8, 21, DUMB)
    # Floor 3: a spring up to a shelf with an extra life.
    g.put(10, 30, SPRING)
    g.fill(13, 26, 16, 26, CRATE)
    g.put(14, 25, CRATE)
    g.sprite(14, 24, LIFE)
    g.sprite(12, 61, DUMB)
    g.sprite(12, 45, DUMB)
    g.sprite(15, 53, DUMB)
    g.sprite(4, 69, DUMB)
    g.sprite(10, 85, DUMB)
    g.put(40, 96, SPRING)
    # The way up: a ladder of springs.
    ledges = [(89, 31, 37, 31), (82, 33, 39, 39), (75, 30, 36, 30), (68, 32, 39, 39), (61, 28, 35, 28)]
    for row, x0, x1, spring in ledges:
        g.fill(x0, row, x1, row, CRATE)
        g.put(spring, row, SPRING)
    g.put(31, 74, CRATE)
    g.sprite(34, 74, DUMB)
    g.sprite(26, 57, LIFE)
    g.put(26, 58, CRATE)
    g.fill(27, 59, 27, 60, CRATE)                # a post beside the last spring: a jump onto it lands on it
    return g


def level3():
    """Down a grass slope, under the wall through caverns of earth, and out over a trough of gremlins."""
    g = Grid(101, 31)
    clouds(g, [(6, 1, 3), (20, 3, 2), (33, 1, 4), (47, 4, 3), (63, 2, 2), (75, 5, 3), (88, 2, 4), (96, 7, 2)])
    # The slope: grass over ground, a step down every six columns; a wall cuts
    # it off, hydrants stacked on its top.
    steps = [(0, 9, 6), (10, 15, 7), (16, 21, 8), (22, 27, 9), (28, 33, 10), (34, 39, 11), (40, 100, 12)]
    for x0, x1, top in steps:
        g.land(x0, x1, top)
    g.fill(57, 2, 58, 11, CRATE)
    g.sprite(57, 1, HYDRANT, 18)
    g.sprite(58, 1, HYDRANT, 9)
    # Caverns of earth, walled and floored with crates.
    g.fill(36, 13, 58, 20, CRATE)                # cavern A under the slope
    g.fill(37, 13, 56, 19, EARTH)
    g.fill(44, 12, 45, 12, EARTH)                # the way in
    g.fill(38, 16, 50, 16, CRATE)                # a shelf under it, half way down
    g.fill(30, 20, 89, 30, CRATE)                # cavern B along the bottom
    g.fill(31, 21, 56, 29, EARTH)
    g.fill(54, 20, 55, 20, EARTH)                # the way down from A
    g.fill(57, 23, 88, 29, EARTH)
    g.fill(50, 25, 59, 25, CRATE)                # a shelf under it, half way down
    g.fill(70, 30, 71, 30, EMPTY)                # a pit out of the world
    g.put(84, 30, SPRING)
    g.fill(59, 13, 89, 22, CRATE)                # cavern C under the far side
    g.fill(60, 14, 88, 21, EARTH)
    g.fill(82, 22, 86, 22, EARTH)                # the spring's way up
    g.fill(64, 12, 66, 13, EARTH)                # the way out
    # Two wide steps of a single row up to a spring under the way out,
    # nothing behind them to fall into.
    g.fill(60, 14, 63, 21, CRATE)
    g.fill(72, 21, 78, 21, CRATE)
    g.fill(64, 20, 71, 21, CRATE)
    g.put(64, 20, SPRING)
    g.sprite(71, 19, LIFE)
    # Cavern A: chasers and patrollers behind a post, an extra life beyond them.
    g.put(47, 19, CRATE)
    g.sprite(38, 19, LIFE)
    g.sprite(40, 19, SMART)
    g.sprite(42, 19, SMART)
    g.sprite(44, 19, DUMB)
    g.sprite(46, 19, DUMB)
    g.put(39, 19, CRATE)
    g.sprite(39, 18, HYDRANT, 2)
    # Cavern B: behind a post, stacked hydrants and chasers guard an extra life.
    g.fill(47, 28, 47, 29, CRATE)
    for x, n in ((34, 10), (38, 12)):
        g.put(x, 29, CRATE)
        g.sprite(x, 28, HYDRANT, n)
    g.sprite(32, 29, LIFE)
    g.sprite(35, 29, SMART)
    g.sprite(41, 29, SMART)
    g.sprite(43, 29, DUMB)
    g.sprite(45, 29, DUMB)
    # The way out: a trough of gremlins to jump, hydrants on floating crates
    # shooting over a running player's head.
    trough(g, 80, 12)
    g.sprite(80, 12, DUMB)
    g.sprite(82, 12, SMART)
    for x in (72, 76, 80, 84, 88):
        g.put(x, 7, CRATE)
        g.sprite(x, 6, HYDRANT)
    return g


# The victory string writes its records 102 and 103 with no space between them.
VICTORY_GLUED_AFTER = 101


def victory():
    """A closed pen of crates packed with gremlins, two hydrants on guard on its roof."""
    g = Grid(29, 17)
    clouds(g, [(2, 1, 3), (9, 2, 2), (15, 1, 4), (23, 3, 3), (5, 5, 2), (0, 3, 1), (12, 0, 2), (19, 3, 2),
               (26, 0, 2), (7, 8, 2), (3, 7, 1)])
    g.land(0, 28, 14)
    for x0, y0, x1 in [(2, 15, 4), (8, 16, 10), (13, 15, 15), (18, 16, 19), (22, 15, 24), (26, 16, 27)]:
        g.fill(x0, y0, x1, y0, EARTH)
    g.fill(0, 10, 0, 13, CRATE)                  # the player's corner ends at a crate post
    g.fill(10, 6, 27, 13, CRATE)                 # the pen
    g.fill(11, 7, 26, 12, EMPTY)
    g.sprite(14, 5, HYDRANT)
    g.sprite(23, 5, HYDRANT)
    # The gremlins stand in stacks on the pen's floor, chasers and patrollers mixed.
    stacks = [12, 14, 15, 13, 19, 14, 12, 15, 16, 13, 14, 12, 15, 13, 14, 12]
    smart_left = 105
    for i, n in enumerate(stacks):
        x = 11 + i
        smart = min(smart_left, n // 2 + (i % 2))
        smart_left -= smart
        g.sprite(x, 12, SMART, smart)
        g.sprite(x, 12, DUMB, n - smart)
    return g

