"""A model of the game's frame loop, fast enough to search for key scripts.

It follows the game's rules step by step in single precision, so that a
script found here plays the same in the game; plan_keys.py --verify compares
it with `lxt run --trace` frame by frame, and the tests run the scripts
through lxt itself.
"""
import math
import struct

import levelfmt

_pack = struct.Struct("f")


def f32(x):
    return _pack.unpack(_pack.pack(x))[0]


JUMP = f32(5.1)
DEAD_ZONE = f32(0.1)
# collides gravity touch behaviour hasChild speed health width height
DEFS = [
    (1, 1, 1, 0, 0, 4.0, 1, 1.0, 1.0),
    (1, 0, 1, 1, 1, 0.0, 255, 1.0, 1.0),
    (0, 0, 2, 0, 0, 3.0, 1, 0.25, 0.25),
    (1, 1, 9, 2, 0, 3.0, 1, 1.0, f32(0.96)),
    (1, 1, 9, 3, 0, 2.5, 1, 1.0, f32(0.98)),
    (1, 0, 1, 4, 0, 0.0, 1, 1.0, 1.0),
]
SOLID = {1: 1, 2: 5, 3: 1, 4: 1}


class Sprite:
    __slots__ = ("collides", "gravity", "alive", "x", "y", "w", "h", "vx", "vy", "hurtUntil",
                 "deathTime", "deathStage", "d", "facingRight", "health", "contacts", "nextShot", "child")

    def __init__(self, d, x, y):
        df = DEFS[d]
        self.collides, self.gravity, self.alive = df[0], df[1], True
        self.x, self.y, self.w, self.h = f32(x), f32(y), df[7], df[8]
        self.vx = self.vy = self.hurtUntil = self.deathTime = self.nextShot = 0.0
        self.deathStage, self.d, self.facingRight, self.health, self.contacts = 0, d, 0, df[6], 0
        self.child = -1


def nearbyint(x):
    return int(round(x))  # Python rounds halves to even


class Game:
    def __init__(self, levels, final, level=0, step=0.04, clock=1000.0):
        self.levels, self.final = levels, final
        self.t, self.step = clock, step
        self.lives, self.infinite, self.frozen, self.gameOver, self.congrats = 2, False, False, False, False
        self.current = level
        self.finished = 0
        self.cam = [0.0] * 4
        self.reset(False)
        self.factor = 0.0
        self.lastReading = self.clock()
        self.frame = 0

    def clock(self):
        return f32(self.t)

    def load(self, s):
        grid, recs = levelfmt.game_read(s)
        self.grid = grid
        self.maxRow, self.maxCol = len(grid) - 1, len(grid[0]) - 1
        self.sp = []
        self.create(0, 3, 3)
        for x, y, d in recs:
            self.create(d, x, y)

    def create(self, d, x, y):
        if d > 5:
            return
        self.sp.append(Sprite(d, x, y))
        slot = len(self.sp) - 1
        if DEFS[d][4]:
            self.create(d + 1, x, y)
            self.sp[slot].child = slot + 1

    def reset(self, next_level):
        if self.current < 4 and next_level:
            self.current += 1
            self.finished += 1
        if self.current >= 4:
            if self.current == 4:
                self.current = 5
                self.load(self.final)
            self.congrats = True
            self.sp[0].vx = self.sp[0].vy = 0.0
            return
        self.cam = [0.0] * 4
        self.load(self.levels[self.current])
        self.frozen = False

    # --- frame steps -------------------------------------------------------
    def keyboard(self, keys):
        if self.frozen:
            return
        p = self.sp[0]
        left, up, right = "L" in keys, "U" in keys, "R" in keys
        if not left and not right:
            p.vx = 0.0
        elif left and not right:
            p.vx, p.facingRight = -4.0, 0
        elif right and not left:
            p.vx, p.facingRight = 4.0, 1
        if up and p.contacts & 8:
            p.vy = -JUMP

    def ai(self):
        sp, p = self.sp, self.sp[0]
        for s in sp[:]:
            if s.deathStage != 0 or not s.alive:
                continue
            b = DEFS[s.d][3]
            if b == 1:
                c = self.clock()
                if c > s.nextShot:
                    ch = sp[s.child]
                    ch.x = f32(s.x + (s.w / 2 - ch.w))
                    ch.y = f32(s.y + (s.h / 2 - ch.h))
                    ch.vx = DEFS[ch.d][5]
                    if p.x < ch.x:
                        ch.vx = -ch.vx
                    s.nextShot = f32(self.clock() + 2.5)
            elif b == 2:
                dx, dy = p.x - s.x, p.y - s.y
                if f32(abs(dx)) > DEAD_ZONE:
                    if f32(abs(dx)) < 6 and f32(abs(dy)) < 4:
                        s.vx = f32(DEFS[s.d][5] * dx / abs(dx))
                else:
                    s.vx = 0.0
            elif b == 3:
                if s.vx == 0:
                    s.vx = DEFS[s.d][5]
                if s.contacts & 1 and s.vx < 0:
                    s.vx = -s.vx
                if s.contacts & 2 and s.vx > 0:
                    s.vx = -s.vx
                if not s.contacts & 8:
                    s.vx = -s.vx
                    s.x = f32(s.x + s.vx * 0.1)

    def tile(self, s, col, row):
        if col < 0 or row < 0 or col > self.maxCol or row > self.maxRow:
            return
        v = self.grid[row][col]
        fl = SOLID.get(v, 0)
        if not fl & 1:
            return
        dy, dx = row - s.y, col - s.x
        if f32(abs(dy)) > f32(abs(dx)):
            s.contacts |= 8 if f32(dy) > 0 else 4
            if fl & 4:
                s.vy = f32(-2.0 * JUMP)
                s.contacts &= ~4
        else:
            s.contacts |= 2 if f32(dx) > 0 else 1

    def touch(self, s, o):
        if o.deathStage != 0 or not o.alive:
            return
        tf = DEFS[o.d][2]
        if tf == 0:
            return
        if o.x > f32(s.x + s.w) or s.x > f32(o.x + o.w) or o.y > f32(s.y + s.h) or s.y > f32(o.y + o.h):
            return
        scx, scy = f32(s.x + s.w / 2), f32(s.y + s.h / 2)
        ocx, ocy = f32(o.x + o.w / 2), f32(o.y + o.h / 2)
        if tf & 1:
            if f32(abs(scy - ocy)) > f32(abs(scx - ocx)):
                s.contacts |= 4 if scy > ocy else 8
            else:
                s.contacts |= 1 if scx > ocx else 2
        if tf & 2:
            self.hurt(s)
        if tf & 8 and s.d == 0:
            self.hurt(s)
        if DEFS[o.d][3] == 4 and s.d == 0:
            self.lives += 1
            o.alive = False

    def hurt(self, s):
        if not s.hurtUntil < self.clock():
            return
        if s.health not in (255, 0):
            s.health -= 1
            s.hurtUntil = f32(self.clock() + 2.5)

    def physics(self, factor):
        sp = self.sp
        buckets = {}
        for j, o in enumerate(sp):
            if o.alive and o.deathStage == 0 and DEFS[o.d][2]:
                buckets.setdefault(math.floor(o.x), []).append(j)
        for i in range(len(sp)):
            s = sp[i]
            if not s.alive:
                continue
            s.contacts = 0
            if DEFS[s.d][0]:
                self.tile(s, math.floor(s.x + s.w), nearbyint(s.y))
                self.tile(s, math.floor(s.x), nearbyint(s.y))
                self.tile(s, nearbyint(s.x), math.floor(s.y + s.h))
                self.tile(s, nearbyint(s.x), math.floor(s.y))
                c = math.floor(s.x)
                near = []
                for k in range(c - 2, c + 3):
                    near += buckets.get(k, ())
                near.sort()
                for j in near:
                    if j != i:
                        self.touch(s, sp[j])
            if s.gravity:
                s.vy = f32(s.vy + 6 * factor)
            if s.vy > DEFS[s.d][5]:
                s.vy = DEFS[s.d][5]
            if not s.collides:
                continue
            if s.vy > 0 and s.contacts & 8:
                s.vy = 0.0
                s.y = f32(math.floor(s.y + s.h) - s.h)
            if s.vy < 0 and s.contacts & 4:
                s.vy = 0.0
            if s.vx > 0 and s.contacts & 2:
                s.vx = 0.0
            if s.vx < 0 and s.contacts & 1:
                s.vx = 0.0

    def movement(self, factor):
        for s in self.sp:
            if not s.alive:
                continue
            if s.vx != 0:
                s.facingRight = 1 if s.vx > 0 else 0
            s.x = f32(s.x + s.vx * factor)
            s.y = f32(s.y + s.vy * factor)
        p, c = self.sp[0], self.cam
        if p.deathStage == 0:
            c[2] = f32(p.x - 8 + p.vx * 0.2)
            c[3] = f32(p.y - 5 + p.vy * 0.2 + 0.5)
        if c[2] <= 0:
            c[2] = 0.0
        if c[2] + 16 > self.maxCol:
            c[2] = float(self.maxCol - 16)
        if c[3] <= 0:
            c[3] = 0.0
        if c[3] + 5 > self.maxRow:
            c[3] = float(self.maxRow - 5)
        c[0] = f32(c[0] + (c[2] - c[0]) * 0.2)
        c[1] = f32(c[1] + (c[3] - c[1]) * 0.2)

    def winloss(self):
        p = self.sp[0]
        if p.y > self.maxRow:
            self.lose()
        if p.health == 0:
            self.lose()
        if p.x > self.maxCol - 8:
            if p.x < self.maxCol:
                self.frozen = True
                p.vx = 4.0
            else:
                self.reset(True)
                self.frozen = False

    def lose(self):
        p = self.sp[0]
        p.health = 255
        self.frozen = True
        if p.deathStage != 0:
            return
        p.deathStage = 2
        if not self.infinite:
            self.lives -= 1

    def checks(self):
        last = len(self.sp) - 1
        for i in range(last + 1):
            s = self.sp[i]
            if s.y > self.maxRow:
                s.health = 0
            if s.x < -10 or s.x > self.maxCol + 40:
                s.health = 0
            if s.health == 0:
                if s.deathStage == 0:
                    s.deathStage = 1
                s.health = 255
            self.death(i)

    def death(self, i):
        s = self.sp[i]
        if i > 0 and s.deathTime > self.clock():
            return
        if s.deathStage == 1:
            s.vx = 0.0
            s.deathTime = f32(self.clock() + 1)
            s.deathStage, s.health = 2, 255
        elif s.deathStage == 2:
            s.vx = 0.0
            s.collides = 0
            s.vy = f32((-1.5 if i == 0 else -0.5) * JUMP)
            s.deathStage = 3
            s.deathTime = f32(self.clock() + 3)
        elif s.deathStage == 3:
            s.alive = False
            if i == 0:
                if self.lives <= 0 and not self.gameOver:
                    self.gameOver = True
                if self.lives > 0:
                    self.reset(False)

    def run_frame(self, keys):
        self.keyboard(keys)
        self.ai()
        self.physics(self.factor)
        self.movement(self.factor)
        self.winloss()
        self.checks()
        reading = self.clock()
        self.factor = min(f32(reading - self.lastReading), 0.25)
        self.t += self.step
        self.lastReading = reading
        self.frame += 1

    def trace(self):
        return [[s.alive, s.d, s.x, s.y, s.vx, s.vy, s.contacts, s.health, s.deathStage, s.collides,
                 s.facingRight, s.hurtUntil, s.deathTime, s.nextShot] for s in self.sp]


def parse_script(script):
    frames = []
    for entry in script.replace("\n", ",").replace(" ", ",").split(","):
        if not entry or entry.startswith("!"):
            continue
        keys, _, n = entry.partition("*")
        frames += [keys.replace("-", "")] * (int(n) if n else 1)
    return frames


def clone(g):
    n = Game.__new__(Game)
    n.__dict__.update(g.__dict__)
    n.cam = list(g.cam)
    sp = []
    for s in g.sp:
        c = Sprite.__new__(Sprite)
        for a in Sprite.__slots__:
            setattr(c, a, getattr(s, a))
        sp.append(c)
    n.sp = sp
    return n
