#!/usr/bin/env python3
"""The browser page against lxt: headless Chromium loads the test page (the
page with the test's hook) from a loopback server with a level in the address
and a key script in the test query; the page runs the frames on the script's
virtual clock and sends back the canvas pixels of chosen frames, which must
equal `lxt run --png` frames of the same script and level byte for byte, the
message the page shows, and the verdict it shows on a play link's proof:
each built-in level's link from `lxt link` proved as lxt says, a link with a
byte changed or a script that does not finish not holding and still played.
Also reports how long the page took to check each proof (measured in the
page, reported, never bounded) and after the start of loading the game was
ready.

    browser_frames.py LXT TEST_SITE_DIR TESTS_DIR
"""
import base64
import hashlib
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import urllib.parse
import zlib

# An address longer than the page's stack: more than 1.31 million characters.
LONG = 1400000


def step_padded(tests):
    """step.lvl with LONG characters between its tiles and its first space,
    which the reader passes over: the same level in a long string."""
    text = open(os.path.join(tests, "search/step.lvl")).read().rstrip("\r\n")
    space = text.index(" ")
    return text[:space] + "9" * LONG + text[space:]


def cut_short(tests):
    """A long string with no space after its tiles: refused."""
    return "010010" + "9" * LONG


def read_fixture(tests, name):
    return open(os.path.join(tests, name)).read().rstrip("\r\n")


def link_fragment(level_text, proof):
    """The level as a play link writes it: `_` for a space, and `_ ~ %` and
    bytes outside printable ASCII as %XX; then `~` and the proof."""
    out = ""
    for byte in level_text.encode("latin-1"):
        ch = chr(byte)
        out += "_" if ch == " " else "%%%02X" % byte if ch in "_~%" or byte < 0x20 or byte > 0x7E else ch
    return out + "~" + proof


def level_of(fragment):
    """The level a play link's fragment carries."""
    level = fragment.split("~", 1)[0].replace("_", " ")
    return urllib.parse.unquote_to_bytes(level).decode("latin-1")


def with_checksum(level_text, script):
    """A proof whose checksum matches: only playing its script can fault it."""
    crc = zlib.crc32((level_text + "~" + script).encode("latin-1"))
    return "%s.%08x" % (script, crc)


class Links:
    """Each built-in level's link as `lxt link` makes it, with the verdict
    lxt gives it in the page's words."""

    def __init__(self, lxt):
        self.lxt, self.made = lxt, {}

    def builtin(self, n):
        if n not in self.made:
            done = subprocess.run([self.lxt, "link", "--builtin", str(n), "--states", "5000000", "--budget", "1e9"],
                                  check=True, capture_output=True, text=True)
            said = done.stderr.strip().split(", ")  # proved finishable, par P s, tightest jump N frames, C characters
            assert said[0] == "proved finishable", done.stderr
            verdict = " · ".join(["Proved finishable"] + [part for part in said[1:] if "characters" not in part])
            self.made[n] = (done.stdout.strip().split("#", 1)[1], verdict)
        return self.made[n]


def changed(fragment, at):
    """The fragment with the byte at `at` changed to another digit."""
    return fragment[:at] + ("0" if fragment[at] != "0" else "1") + fragment[at + 1:]


def old_link(level):
    """A link of the older form: the level, a function of the tests folder, %XX-escaped."""
    def address(tests, links):
        text = level(tests)
        return text, urllib.parse.quote(text, safe="")
    return address


def fixture(name):
    return lambda tests: read_fixture(tests, name)


def builtin_link(n, change=None):
    """Built-in level n's link, `change` (a function of the fragment) applied."""
    def address(tests, links):
        fragment = links.builtin(n)[0]
        fragment = change(fragment) if change else fragment
        return level_of(fragment), fragment
    return address


def step_link(proof):
    def address(tests, links):
        text = read_fixture(tests, "search/step.lvl")
        return text, link_fragment(text, proof(text))
    return address


def proved(n):
    return lambda links: links.builtin(n)[1]


def in_script(fragment):
    return changed(fragment, fragment.index("~") + 3)


def in_level(fragment):
    return changed(fragment, 9)


NOT_HOLD = "This link's proof does not hold"

# The route `lxt link` finds for step.lvl: no jump.
STEP_ROUTE = "R*116,-*49"

# name, what goes in the address (a function of the tests folder and the
# links, giving the level played, None for the built-in levels, and the part
# after '#'), whether lxt plays it, key script, frames, frames compared,
# words of the message the page must show (None: no message), the verdict
# shown on the proof ("": none; a function of the links: as lxt link says).
CASES = [
    ("level from the address", old_link(fixture("search/step.lvl")),
     True, "R*100,RU*20,L*60,UL*20,R*100", 300, [0, 150, 299], None, "Not proved"),
    ("welcome drifting", lambda tests, links: (None, None), False, "R*100,L*20", 120, [0, 60, 119], None, ""),
    ("infinite lives", old_link(fixture("search/caverns.lvl")), True, "R*30,!lives,R*50", 90, [85], None, "Not proved"),
    ("a level in a long address", old_link(step_padded),
     True, "R*100,RU*20", 120, [119], None, "Not proved"),
    ("a long address refused", old_link(cut_short), False, "R*40", 40, [39],
     "The level in the address cannot be played: no space follows the tiles", ""),
    ("a proof with a wrong checksum", step_link(lambda text: "R*100,RU*20.00000000"),
     True, "R*100,RU*20", 120, [0, 119], None, NOT_HOLD),
    ("a proof that stops short", step_link(lambda text: with_checksum(text, "R*10")),
     True, "R*40", 40, [39], None, NOT_HOLD),
    ("a link without proof", step_link(lambda text: ""), True, "R*40", 40, [39], None, "Not proved"),
    ("built-in level 1's link", builtin_link(1), True, "R*60,RU*4,R*30", 94, [0, 93], None, proved(1)),
    ("built-in level 2's link", builtin_link(2), True, "L*60", 60, [59], None, proved(2)),
    ("built-in level 3's link", builtin_link(3), True, "R*60", 60, [59], None, proved(3)),
    ("a byte of the script changed", builtin_link(1, in_script), True, "R*60", 60, [59], None, NOT_HOLD),
    ("a byte of the level changed", builtin_link(1, in_level), True, "R*60,RU*4", 64, [0, 63], None, NOT_HOLD),
    ("lives lost to Game Over", builtin_link(1), True, "R*300", 400, [399], None, proved(1)),
    ("a proved level finished", step_link(lambda text: with_checksum(text, STEP_ROUTE)),
     True, STEP_ROUTE, 170, [169], None, "Proved finishable · par 6.6 s"),
    ("a damaged best time", step_link(lambda text: with_checksum(text, STEP_ROUTE)),
     True, STEP_ROUTE, 170, [169], None, "Proved finishable · par 6.6 s"),
    ("a better best time kept", step_link(lambda text: with_checksum(text, STEP_ROUTE)),
     True, STEP_ROUTE, 170, [169], None, "Proved finishable · par 6.6 s"),
]

# Best times: what an earlier visit kept for the case's level (None: nothing)
# and what the page shows beside the par after the case's frames.
BEST = {
    "a proved level finished": (None, "your best 6.6 s"),
    "a damaged best time": ("{not a time", "your best 6.6 s"),
    "a better best time kept": ("3.2", "your best 3.2 s"),
    "built-in level 1's link": ("-4", ""),
}

# What a screen reader must hear, in this order, among what else it hears;
# the verdict, when there is one, it hears too.
SAID = {
    "welcome drifting": ["Welcome"],
    "level from the address": ["The level from the link", "Level finished in 6.6 s"],
    "a long address refused": ["Welcome"],
    "lives lost to Game Over": ["The level from the link", "A life lost. 1 life left.", "A life lost. 0 lives left.",
                                "Game Over"],
}


def best_key(level_text):
    """Where the page keeps a level's best time: its digest, as the desktop names a link's level."""
    return "brindlemark.best.link:" + hashlib.sha256(level_text.encode("latin-1")).hexdigest()[:32]


def in_order(wanted, said):
    heard = iter(said)
    return all(any(text == w for text in heard) for w in wanted)

# A safety net against a page that never answers, not a measure of speed.
ANSWER_LIMIT_S = 120


def png_rgb(path):
    """The pixels of an 8-bit, non-interlaced RGB or RGBA PNG as RGB bytes."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, (path, depth, colour)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    bpp = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if bpp == 3 else bytes(v for i, v in enumerate(line) if i % 4 != 3))
        prev = line
    return b"".join(rows)


class Server(http.server.ThreadingHTTPServer):
    def __init__(self, *args):
        super().__init__(*args)
        self.answer = None
        self.answered = threading.Event()

    # The browser is stopped once it has answered: a request it leaves half
    # done (the page's icon) is no fault.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


def handler(site):
    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=site, **kwargs)

        # An address far longer than a command line may hold: the browser
        # starts here and is sent on.
        def do_GET(self):
            if self.path != "/start":
                return super().do_GET()
            body = ("<script>location.replace(%s)</script>" % json.dumps(self.server.address)).encode()
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_POST(self):
            body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
            self.send_response(204)
            self.end_headers()
            self.server.answer = body.decode()
            self.server.answered.set()

        def log_message(self, *args):
            pass
    return Handler


def page_frames(site, fragment, keys, frames, captures, scratch, stored=()):
    server = Server(("127.0.0.1", 0), handler(site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    query = urllib.parse.urlencode([("test", keys), ("frames", frames), ("capture", ",".join(map(str, captures)))] +
                                   [("store", entry) for entry in stored])
    server.address = "index.html?" + query
    if fragment is not None:
        server.address += "#" + fragment
    browser = subprocess.Popen(
        ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
         "--user-data-dir=" + os.path.join(scratch, "profile"), "--window-size=1920,1080",
         "http://127.0.0.1:%d/start" % server.server_address[1]],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not server.answered.wait(ANSWER_LIMIT_S):
            raise SystemExit("FAIL: the page sent no frames")
    finally:
        browser.kill()
        browser.wait()
        server.shutdown()
    lines = dict(line.split(" ", 1) if " " in line else (line, "") for line in server.answer.splitlines())
    if "refused" in lines:
        raise SystemExit("FAIL: the page refused the script: " + lines["refused"])
    got = {}
    for line in server.answer.splitlines():
        if line.startswith("frame "):
            _, n, pixels = line.split(" ", 2)
            got[int(n)] = base64.b64decode(pixels)
    return got, lines, float(lines["interactive-ms"])


def main():
    lxt, site, tests = sys.argv[1:4]
    if not shutil.which("chromium"):
        print("SKIP: no chromium")
        return 0
    failed = False
    links = Links(lxt)
    for name, address, plays, keys, frames, captures, words, verdict in CASES:
        scratch = tempfile.mkdtemp(prefix="browser-frames-")
        try:
            level_text, fragment = address(tests, links)
            kept, best = BEST.get(name, (None, ""))
            stored = [best_key(level_text) + "=" + kept] if kept is not None else []
            got, lines, ready_ms = page_frames(site, fragment, keys, frames, captures, scratch, stored)
            if lines.get("best", "") != best:
                print("FAIL %s: beside the par %r, not %r" % (name, lines.get("best", ""), best))
                failed = True
            message = lines.get("message", "")
            said = json.loads(lines.get("said", "[]"))
            if not in_order(SAID.get(name, []), said):
                print("FAIL %s: the live region said %r, not %r in that order" % (name, said, SAID[name]))
                failed = True
            if (words or "") not in message or (message and not words):
                print("FAIL %s: the page said %r" % (name, message[:200]))
                failed = True
            if callable(verdict):
                verdict = verdict(links)
            if verdict and verdict not in said:
                print("FAIL %s: the live region never said the verdict" % name)
                failed = True
            if lines.get("verdict", "") != verdict:
                print("FAIL %s: the verdict is %r, not %r" % (name, lines.get("verdict", ""), verdict))
                failed = True
            if verdict:
                print("%s: %r; verdict in %s ms, %s ms with the tightest jump measured"
                      % (name, verdict, lines.get("verify-ms"), lines.get("jump-ms")))
            args = [lxt, "run", "--keys", keys, "--frames", str(frames), "--png", os.path.join(scratch, "png")]
            if plays:
                level_file = os.path.join(scratch, "level.lxt")
                open(level_file, "w").write(level_text)
                args += ["--level", level_file]
            subprocess.run(args, check=True, stdout=subprocess.DEVNULL)
            for n in captures:
                want = png_rgb(os.path.join(scratch, "png", "frame-%05d.png" % n))
                rgba = got.get(n, b"")
                rgb = bytes(v for i, v in enumerate(rgba) if i % 4 != 3)
                if len(rgba) != 320 * 200 * 4 or rgba[3::4] != b"\xff" * (320 * 200) or rgb != want:
                    first = next((i // 3 for i in range(min(len(rgb), len(want))) if rgb[i] != want[i]), -1)
                    print("FAIL %s: frame %d differs from lxt's (first at pixel %d)" % (name, n, first))
                    if os.environ.get("KEEP_FRAMES"):
                        open("%s/page-%d.rgb" % (os.environ["KEEP_FRAMES"], n), "wb").write(rgb)
                        open("%s/lxt-%d.rgb" % (os.environ["KEEP_FRAMES"], n), "wb").write(want)
                    failed = True
            print("%s: %d frames compared, ready %.0f ms after the start of loading" % (name, len(captures), ready_ms))
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
