#!/usr/bin/env python3
"""Draws the placeholder pictures of the activity editors as SVG and renders them with rsvg-convert.

    python3 scripts/make-activity-art.py [FOLDER]      (default: data/bitmaps)

Each picture is written as <id>.png: a golden cog wheel with a running figure inside, on white.
  457   988 x 540   landscape pages
  581   540 x 750   portrait pages
"""

import math
import os
import subprocess
import sys
import tempfile

GOLD = "#d9a521"
GOLD_DARK = "#a8770f"
GOLD_LIGHT = "#f3cf5a"
FIGURE = "#3a4a5c"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def cog(cx, cy, radius, teeth=12):
    """The wheel's outline: teeth around a rim, as one path."""
    inner = radius * 0.84
    points = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step
        for angle, r in ((a - step * 0.30, inner), (a - step * 0.18, radius), (a + step * 0.18, radius),
                         (a + step * 0.30, inner)):
            points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"
    return (f'<defs><radialGradient id="g" cx="40%" cy="35%" r="70%"><stop offset="0" stop-color="{GOLD_LIGHT}"/>'
            f'<stop offset="1" stop-color="{GOLD}"/></radialGradient></defs>'
            f'<path d="{d}" fill="url(#g)" stroke="{GOLD_DARK}" stroke-width="{radius * 0.03:.1f}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{radius * 0.62:.1f}" fill="white" stroke="{GOLD_DARK}" '
            f'stroke-width="{radius * 0.03:.1f}"/>')


def runner(cx, cy, size):
    """A running figure drawn with round strokes, about size high, centred on (cx, cy)."""
    s = size / 100.0

    def p(x, y):
        return f"{cx + x * s:.1f} {cy + y * s:.1f}"

    w = 9 * s
    limbs = [
        (p(4, -22), p(-4, 8)),                      # body
        (p(2, -14), p(16, -2)), (p(16, -2), p(26, -12)),   # front arm
        (p(2, -14), p(-12, -8)), (p(-12, -8), p(-20, 4)),  # back arm
        (p(-4, 8), p(12, 22)), (p(12, 22), p(8, 44)),      # front leg
        (p(-4, 8), p(-16, 24)), (p(-16, 24), p(-34, 30)),  # back leg
    ]
    body = "".join(f'<path d="M{a} L{b}" stroke="{FIGURE}" stroke-width="{w:.1f}" stroke-linecap="round"/>'
                   for a, b in limbs)
    return body + f'<circle cx="{cx + 8 * s:.1f}" cy="{cy - 36 * s:.1f}" r="{10 * s:.1f}" fill="{FIGURE}"/>'


def picture(width, height):
    radius = min(width, height) * 0.36
    cx, cy = width / 2, height / 2
    body = f'<rect width="{width}" height="{height}" fill="white"/>' + cog(cx, cy, radius) + runner(cx, cy + radius * 0.05, radius * 1.0)
    return svg(width, height, body)


def pictures():
    yield 457, picture(988, 540)
    yield 581, picture(540, 750)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "bitmaps")
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for ident, text in pictures():
            source = os.path.join(tmp, f"{ident}.svg")
            with open(source, "w", encoding="utf-8") as f:
                f.write(text)
            subprocess.run(["rsvg-convert", "-b", "white", "-o", os.path.join(folder, f"{ident}.png"), source], check=True)


if __name__ == "__main__":
    main()
