#!/usr/bin/env python3
"""The browser page against lxt: headless Chromium loads the test page (the
page with the test's hook) from a loopback server with a level in the address
and a key script in the test query; the page runs the frames on the script's
virtual clock and sends back the canvas pixels of chosen frames, which must
equal `lxt run --png` frames of the same script and level byte for byte, and
the message the page shows. Also reports how long after the start of loading
the game was ready.

    browser_frames.py LXT TEST_SITE_DIR TESTS_DIR
"""
import base64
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


# name, the level in the address (a function of the tests folder, or None:
# the built-in levels) and whether lxt plays it, key script, frames, frames
# compared, words of the message the page must show (None: no message).
CASES = [
    ("level from the address", lambda tests: open(os.path.join(tests, "search/step.lvl")).read().rstrip("\r\n"),
     True, "R*100,RU*20,L*60,UL*20,R*100", 300, [0, 150, 299], None),
    ("welcome drifting", None, False, "R*100,L*20", 120, [0, 60, 119], None),
    ("infinite lives", lambda tests: open(os.path.join(tests, "search/caverns.lvl")).read().rstrip("\r\n"),
     True, "R*30,!lives,R*50", 90, [85], None),
    ("a level in a long address", step_padded, True, "R*100,RU*20", 120, [119], None),
    ("a long address refused", cut_short, False, "R*40", 40, [39],
     "The level in the address cannot be played: no space follows the tiles"),
    ("a link with a proof", lambda tests: open(os.path.join(tests, "search/step.lvl")).read().rstrip("\r\n"),
     True, "R*100,RU*20", 120, [0, 119], None),
]

# Cases whose address is the level written as a play link with a proof.
LINKED = {"a link with a proof": "R*100,RU*20.00000000"}


def link_fragment(level_text, proof):
    """The level as a play link writes it: `_` for a space, and `_ ~ %` and
    bytes outside printable ASCII as %XX; then `~` and the proof."""
    out = ""
    for byte in level_text.encode("latin-1"):
        ch = chr(byte)
        out += "_" if ch == " " else "%%%02X" % byte if ch in "_~%" or byte < 0x20 or byte > 0x7E else ch
    return out + "~" + proof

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


def page_frames(site, level_text, keys, frames, captures, scratch, proof=None):
    server = Server(("127.0.0.1", 0), handler(site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    query = urllib.parse.urlencode({"test": keys, "frames": frames, "capture": ",".join(map(str, captures))})
    server.address = "index.html?" + query
    if level_text is not None and proof is not None:
        server.address += "#" + link_fragment(level_text, proof)
    elif level_text is not None:
        server.address += "#" + urllib.parse.quote(level_text, safe="")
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
    return got, lines.get("message", ""), float(lines["interactive-ms"])


def main():
    lxt, site, tests = sys.argv[1:4]
    if not shutil.which("chromium"):
        print("SKIP: no chromium")
        return 0
    failed = False
    for name, level, plays, keys, frames, captures, words in CASES:
        scratch = tempfile.mkdtemp(prefix="browser-frames-")
        try:
            level_text = level(tests) if level else None
            got, message, ready_ms = page_frames(site, level_text, keys, frames, captures, scratch, LINKED.get(name))
            if (words or "") not in message or (message and not words):
                print("FAIL %s: the page said %r" % (name, message[:200]))
                failed = True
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
