"""A small drawing surface for level designs: tiles by name, sprites by type."""

from levelfmt import EMPTY, HYDRANT, SMART, DUMB, LIFE

SKY, CRATE, SPRING, GRASS, GROUND, EARTH = 0, 1, 2, 3, 4, 5
CHARS = {EMPTY: ".", SKY: "c", CRATE: "#", SPRING: "^", GRASS: '"', GROUND: "=", EARTH: "%"}
SPRITE_CHARS = {HYDRANT: "H", SMART: "S", DUMB: "D", LIFE: "L"}


class Grid:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.cells = [[EMPTY] * width for _ in range(height)]
        self.records = []

    def fill(self, x0, y0, x1, y1, value):
        """Fills the cells of columns x0..x1 and rows y0..y1 (inclusive)."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.cells[y][x] = value

    def land(self, x0, x1, top, bottom=None, surface=GRASS, below=GROUND):
        """Land from column x0 to x1: a surface row at `top`, filling below it."""
        bottom = self.h - 1 if bottom is None else bottom
        self.fill(x0, top, x1, top, surface)
        if bottom > top:
            self.fill(x0, top + 1, x1, bottom, below)

    def put(self, x, y, value):
        self.cells[y][x] = value

    def sprite(self, x, y, kind, count=1):
        self.records += [(x, y, kind)] * count

    def art(self):
        """The design as text, sprites drawn over their cells (for review)."""
        rows = [[CHARS[v] for v in row] for row in self.cells]
        for x, y, t in self.records:
            rows[y][x] = SPRITE_CHARS[t]
        ruler = "".join(str(x // 10 % 10) if x % 10 == 0 else " " for x in range(self.w))
        return "\n".join(["    " + ruler] + [f"{y:3d} " + "".join(r) for y, r in enumerate(rows)])
