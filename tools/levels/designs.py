"""The designs of built-in levels 1 to 3 and the victory level."""

from grid import Grid, SKY, CRATE, SPRING, GRASS, GROUND, EARTH
from levelfmt import EMPTY, HYDRANT, SMART, DUMB, LIFE


def clouds(g, spots):
    """Clouds: (x, y, length) strips of sky tiles."""
    for x, y, n in spots:
        g.fill(x, y, x + n - 1, y, SKY)


def level1():
    """A long walk over pits and hills: each thing met alone, no hydrant before the middle, then together."""
    g = Grid(101, 16)
    clouds(g, [(5, 6, 3), (9, 2, 2), (18, 4, 3), (27, 7, 2), (33, 3, 4), (45, 5, 2),
               (66, 6, 3), (70, 2, 3), (79, 5, 2), (88, 7, 3), (95, 3, 2)])
    # Start field with a crate to learn the jump on, long enough to find one's
    # feet after the fall in; then a narrow first pit with its landing at the
    # same height.
    g.land(0, 16, 11)
    g.put(5, 10, CRATE)
    # A flat island to practise the jump on.
    g.land(19, 26, 11)
    # A second pit with room to land, then a trough between crates where a
    # patroller paces, to be jumped over crates and all.
    g.land(29, 41, 11)
    g.put(33, 10, CRATE)
    g.put(38, 10, CRATE)                         # near enough to clear in one jump
    g.sprite(36, 10, DUMB)
    # Stepping crates over the wide pit, level with the ground: a crack to
    # walk over, then a pit to jump from the crates.
    g.fill(43, 11, 45, 11, CRATE)
    # A spring up to a shelf with an extra life.
    g.land(49, 58, 11)
    g.put(53, 11, SPRING)                        # beyond where the jump from the crates lands
    g.put(51, 10, CRATE)
    g.fill(54, 4, 61, 4, CRATE)
    g.put(58, 3, CRATE)                          # up out of the drops' way
    g.sprite(58, 2, LIFE)
    g.sprite(54, 3, HYDRANT)                     # the shelf is guarded at both ends
    g.sprite(56, 3, HYDRANT)
    g.sprite(61, 3, HYDRANT)
    # Hills down to a pit, a chaser waiting beyond it.
    g.land(59, 60, 10)
    g.land(61, 64, 9)
    g.sprite(62, 8, DUMB)                        # a patroller on the hill, under the shelf's hydrants
    g.land(65, 66, 11)
    g.land(70, 100, 11)
    g.sprite(71, 10, SMART)
    # A trough with two patrollers below a crate tower and its hydrant.
    g.put(74, 10, CRATE)
    g.fill(81, 9, 82, 10, CRATE)
    g.sprite(82, 8, HYDRANT)
    g.sprite(76, 10, DUMB)
    g.sprite(78, 10, DUMB)
    g.sprite(79, 10, DUMB)
    # A chaser penned between two crates, to be jumped over, then the way out.
    g.put(84, 10, CRATE)
    g.put(90, 10, CRATE)
    g.sprite(87, 10, SMART)
    # A hydrant on the ground by the way out, its drops short of the crate.
    g.sprite(98, 10, HYDRANT)
    return g


def level2():
    """Down a tall shaft floor by floor, across the bottom, and up a ladder of springs."""
    g = Grid(51, 101)
    g.fill(0, 0, 0, 100, GROUND)                 # the left cliff
    g.fill(23, 0, 24, 86, GROUND)                # the wall between the way down and the way up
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
    # Floating islands high over the way out.
    for x0, x1, top in [(29, 35, 20), (40, 47, 31), (27, 31, 42)]:
        g.land(x0, x1, top, top + 2)
    # The way down: floors eight rows apart, their gaps at alternate ends.
    for k in range(11):
        row = 6 + 8 * k
        x0, x1 = (1, 19) if k % 2 == 0 else (4, 22)
        g.land(x0, x1, row, row + 1)
    g.put(12, 5, CRATE)
    g.sprite(12, 13, DUMB)
    g.sprite(9, 21, HYDRANT)
    # Floor 3: a spring up to a shelf with an extra life, swept by a hydrant.
    g.put(10, 30, SPRING)
    g.fill(13, 26, 16, 26, CRATE)
    g.put(14, 25, CRATE)
    g.sprite(14, 24, LIFE)
    g.put(20, 26, CRATE)
    g.sprite(20, 25, HYDRANT)
    # Floor 4: a crate wall between two patrollers.
    g.fill(11, 36, 11, 37, CRATE)
    g.sprite(6, 37, DUMB)
    g.sprite(16, 37, DUMB)
    # Floor 5: a hydrant that covers the landing.
    g.sprite(14, 45, HYDRANT)
    # Floor 6: a crate stair and a patroller.
    g.fill(9, 52, 10, 53, CRATE)
    g.put(11, 53, CRATE)
    g.sprite(15, 53, DUMB)
    # Floor 7: two hydrants.
    g.sprite(8, 61, HYDRANT)
    g.sprite(16, 61, HYDRANT)
    # Floor 8: a hole down to floor 9, a patroller beyond it.
    g.fill(9, 70, 10, 71, EMPTY)
    g.sprite(4, 69, DUMB)
    g.sprite(12, 77, HYDRANT)
    g.sprite(10, 85, DUMB)
    # The bottom: a patroller between two hydrants on crates, before the first spring.
    g.put(12, 95, CRATE)
    g.sprite(12, 94, HYDRANT)
    g.sprite(28, 95, DUMB)
    g.put(33, 95, CRATE)
    g.sprite(33, 94, HYDRANT)
    g.put(37, 95, CRATE)
    g.put(40, 96, SPRING)
    # The way up: a ladder of springs, hydrants on brackets sweeping across it.
    ledges = [(89, 31, 37, 31), (82, 33, 39, 39), (75, 30, 36, 30), (68, 32, 39, 39), (61, 28, 35, 28)]
    for row, x0, x1, spring in ledges:
        g.fill(x0, row, x1, row, CRATE)
        g.put(spring, row, SPRING)
    g.put(25, 85, CRATE)
    g.sprite(25, 84, HYDRANT)
    g.put(41, 78, CRATE)
    g.sprite(41, 77, HYDRANT)
    g.put(31, 74, CRATE)
    g.sprite(34, 74, DUMB)
    g.put(25, 71, CRATE)
    g.sprite(25, 70, HYDRANT)
    g.put(41, 64, CRATE)
    g.sprite(41, 63, HYDRANT)
    g.sprite(26, 57, LIFE)
    g.put(26, 58, CRATE)
    g.sprite(36, 53, HYDRANT)
    return g


def level3():
    """Down a grass slope, under the wall through caverns of earth, and out over a gauntlet."""
    g = Grid(101, 31)
    clouds(g, [(6, 1, 3), (20, 3, 2), (33, 1, 4), (47, 4, 3), (63, 2, 2), (75, 5, 3), (88, 2, 4), (96, 7, 2)])
    # The slope: grass over ground, a step down every six columns; a wall cuts it off.
    steps = [(0, 9, 6), (10, 15, 7), (16, 21, 8), (22, 27, 9), (28, 33, 10), (34, 39, 11), (40, 100, 12)]
    for x0, x1, top in steps:
        g.land(x0, x1, top)
    g.fill(57, 2, 58, 11, CRATE)
    # Caverns of earth, walled and floored with crates.
    g.fill(36, 13, 58, 20, CRATE)                # cavern A under the slope
    g.fill(37, 13, 56, 19, EARTH)
    g.fill(44, 12, 45, 12, EARTH)                # the way in
    g.fill(51, 20, 52, 20, EARTH)                # the way down
    g.fill(30, 20, 89, 30, CRATE)                # cavern B along the bottom
    g.fill(31, 21, 56, 29, EARTH)
    g.fill(51, 20, 52, 20, EARTH)
    g.fill(57, 23, 88, 29, EARTH)
    g.fill(66, 30, 68, 30, EMPTY)                # a pit out of the world
    g.put(84, 30, SPRING)
    g.fill(59, 13, 89, 22, CRATE)                # cavern C under the far side
    g.fill(60, 13, 88, 21, EARTH)
    g.fill(82, 22, 86, 22, EARTH)                # the spring's way up
    g.fill(67, 12, 68, 12, EARTH)                # the way out
    for x0, top in [(76, 20), (73, 18), (70, 16), (67, 14)]:
        g.fill(x0, top, x0 + 2, 21, CRATE)       # a stair up to it, no gap between its steps
    g.fill(60, 13, 66, 21, CRATE)                # and nothing behind it to fall into
    g.fill(79, 16, 80, 16, CRATE)
    # The slope.
    g.sprite(14, 6, HYDRANT)
    g.sprite(26, 8, HYDRANT)
    g.sprite(37, 10, HYDRANT)
    g.sprite(19, 7, DUMB)
    g.sprite(31, 9, SMART)
    g.sprite(50, 11, HYDRANT, 6)
    # Cavern A: a chaser to lure into the drops, an extra life behind it.
    g.sprite(55, 19, HYDRANT, 18)
    g.sprite(40, 19, SMART)
    g.sprite(38, 19, LIFE)
    # Cavern B: hydrants on crates shoot over the gremlins' heads; a chaser
    # guards an extra life, another waits to be led into the pit.
    for x in (40, 56, 75):
        g.put(x, 29, CRATE)
    g.put(82, 29, CRATE)
    g.sprite(32, 29, LIFE)
    g.sprite(35, 29, SMART)
    g.sprite(40, 28, HYDRANT)
    g.sprite(45, 29, DUMB)
    g.sprite(56, 28, HYDRANT)
    g.sprite(62, 29, SMART)
    g.sprite(75, 28, HYDRANT, 12)
    g.sprite(79, 29, DUMB)
    # Cavern C.
    g.put(87, 21, CRATE)
    g.sprite(87, 20, HYDRANT, 10)
    g.sprite(79, 21, DUMB)
    g.sprite(71, 15, SMART)
    g.sprite(80, 15, LIFE)
    # The gauntlet to the way out.
    g.fill(74, 10, 74, 11, CRATE)
    g.fill(86, 10, 86, 11, CRATE)
    for x, y in [(70, 11), (74, 9), (78, 11), (82, 11), (86, 9)]:
        g.sprite(x, y, HYDRANT)
    g.put(91, 11, CRATE)
    g.sprite(89, 11, DUMB)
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

