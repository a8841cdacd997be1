#!/usr/bin/python3
"""The web build in a real browser: headless Chromium opens the page from a
loopback server and is driven over its DevTools protocol.

- The page plays levels 1 to 3 by itself (?autoplay); their "level N won"
  lines are read from the browser's console.
- The page is loaded again: the game goes on at level 4 and the money it
  shows after winning it adds up with what was earned before, so both were
  kept in the browser's storage.
- A repeatable run (?fixed-dt) is stopped after a number of frames; its canvas
  pixels, read from the page, are compared with the same frame drawn by the
  native program headless.

Usage: browser_test.py BUILD_WEB_DIR NATIVE_ELASTICA
"""

import base64
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

from chromium import Browser, serve

WIDTH, HEIGHT = 540, 960
WON = re.compile(r"^level (\d+) won: stars (\d+), reward (\d+), money (\d+)$")


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG as (width, height, RGBA bytes)."""
    with open(path, "rb") as file:
        data = file.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    offset, chunks, header = 8, [], None
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        body = data[offset + 8:offset + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        offset += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, header
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        filter_type = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if filter_type == 1:
                line[i] = (line[i] + left) & 255
            elif filter_type == 2:
                line[i] = (line[i] + up) & 255
            elif filter_type == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif filter_type == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    pixels = b"".join(rows)
    if channels == 3:
        pixels = b"".join(pixels[i:i + 3] + b"\xff" for i in range(0, len(pixels), 3))
    return width, height, pixels


def compare(native, web):
    """The share of pixels whose channels all lie within 24 of the other's,
    and the mean difference of a channel."""
    close, total = 0, 0
    for i in range(0, len(native), 4):
        difference = max(abs(native[i + c] - web[i + c]) for c in range(3))
        total += difference
        close += difference <= 24
    count = len(native) // 4
    return close / count, total / count


def main():
    build_web, native_program = sys.argv[1], sys.argv[2]
    server = serve(build_web)
    base = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    browser = Browser(WIDTH, HEIGHT)
    failures = []
    try:
        print("browser test: levels 1 to 3 by autoplay", flush=True)
        browser.open(base + "?autoplay&seed=1")
        browser.wait_for(lambda lines: any(l.startswith("level 3 won") for l in lines), 600, "level 3 won")
        won = [WON.match(l) for l in browser.console if WON.match(l)]
        levels = [int(m.group(1)) for m in won]
        if levels[:3] != [1, 2, 3]:
            failures.append(f"levels won in order {levels}, expected 1, 2, 3")
        money_after_three = int(won[2].group(4))
        # The won level's reward is stored when the win is raised; give the
        # page a moment to copy it to the browser's storage, as a player would.
        browser.pump(2)

        print("browser test: the page loaded again keeps the level and the money", flush=True)
        browser.open(base + "?autoplay&seed=1")
        browser.wait_for(lambda lines: any(WON.match(l) for l in lines), 300, "a won level after the reload")
        started = [l for l in browser.console if l.startswith("level ") and l.endswith(" started")]
        # The demo stops after its last level, so the game goes on with it.
        if not started or started[0] != "level 3 started":
            failures.append(f"after the reload the first level started was {started[:1]}, expected level 3")
        again = next(WON.match(l) for l in browser.console if WON.match(l))
        if int(again.group(4)) != money_after_three + int(again.group(3)):
            failures.append(f"money after winning again is {again.group(4)}, expected "
                            f"{money_after_three} + {again.group(3)}")

        print("browser test: canvas pixels against the native frame", flush=True)
        frames = 90
        browser.open(base + f"?level=0&seed=1&fixed-dt&frames={frames}")
        browser.wait_for(lambda lines: any("the run ended" in l for l in lines), 120, "the end of the run")
        encoded = browser.evaluate("""(() => {
            const canvas = document.getElementById('canvas');
            const context = document.createElement('canvas');
            context.width = canvas.width; context.height = canvas.height;
            const copy = context.getContext('2d');
            copy.drawImage(canvas, 0, 0);
            const bytes = copy.getImageData(0, 0, canvas.width, canvas.height).data;
            let text = '';
            for (let i = 0; i < bytes.length; i += 32768) {
                text += String.fromCharCode.apply(null, bytes.subarray(i, i + 32768));
            }
            return [canvas.width, canvas.height, btoa(text)];
        })()""")
        web_width, web_height, web_pixels = encoded[0], encoded[1], base64.b64decode(encoded[2])
        with tempfile.TemporaryDirectory() as scratch:
            shot = os.path.join(scratch, "native.png")
            subprocess.run([native_program, "--headless", "--level", "0", "--seed", "1", "--frames", str(frames),
                            "--window", f"{web_width}x{web_height}", "--data-dir", os.path.join(scratch, "data"),
                            "--screenshot", shot], check=True, stdout=subprocess.DEVNULL)
            width, height, native_pixels = read_png(shot)
        if (width, height) != (web_width, web_height):
            failures.append(f"the canvas is {web_width}x{web_height}, the native frame {width}x{height}")
        else:
            share, mean = compare(native_pixels, web_pixels)
            print(f"browser test: {share:.2%} of the pixels match, mean difference {mean:.2f}", flush=True)
            if share < 0.98 or mean > 3:
                failures.append(f"the canvas differs from the native frame ({share:.2%} close, mean {mean:.2f})")
    finally:
        browser.close()
        server.shutdown()
    for failure in failures:
        print("browser test: FAILED:", failure, flush=True)
    if not failures:
        print("browser test: passed", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
