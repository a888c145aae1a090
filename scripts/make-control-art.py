#!/usr/bin/env python3
"""Draws the bitmaps of the editor's custom controls as SVG and renders them with rsvg-convert.

    python3 scripts/make-control-art.py [FOLDER]      (default: data/bitmaps)

Each picture is written as <id>.png:
  169       16 x 16   the font picture of the font combo box
  367       16 x 16   the "?" of the help buttons
  396-407   29 x 47   the pan markers 1 to 12 (white shows the picture through: drawn with AND)
  408, 410  111 x 111 the Ken Burns corner badge and the mask shared by all badges
  467, 588  111 x 111 the flip-card and magnifier badges
Badges are white outside their corner triangle, and the mask is black inside it, so that the
mask (merged with NOT source OR) clears the corner and the badge (AND) shows there.
"""

import os
import subprocess
import sys
import tempfile

FONT = "DejaVu Sans, Liberation Sans, sans-serif"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def font_picture():
    return svg(16, 16, '<rect width="16" height="16" fill="white"/>'
               f'<text x="1" y="13" font-family="{FONT}" font-size="13" font-weight="bold" fill="#1f4e9a">T</text>'
               f'<text x="8" y="14" font-family="{FONT}" font-size="9" fill="#7a2a2a">T</text>')


def help_picture():
    return svg(16, 16, '<rect width="16" height="16" fill="white"/>'
               '<circle cx="8" cy="8" r="7" fill="#2f6fbf"/>'
               f'<text x="8" y="12.5" text-anchor="middle" font-family="{FONT}" font-size="11" '
               'font-weight="bold" fill="white">?</text>')


def marker(number):
    return svg(29, 47, '<rect width="29" height="47" fill="white"/>'
               '<path d="M14.5 46 L4 24 A12 12 0 1 1 25 24 Z" fill="#d33" stroke="#600" stroke-width="1"/>'
               '<circle cx="14.5" cy="14" r="9" fill="#fff4c0"/>'
               f'<text x="14.5" y="18.5" text-anchor="middle" font-family="{FONT}" font-size="12" '
               f'font-weight="bold" fill="black">{number}</text>')


TRIANGLE = "M111 0 L111 111 L0 111 Z"


def badge(lines):
    texts = "".join(
        f'<text x="104" y="{86 + 13 * i - 13 * (len(lines) - 1)}" text-anchor="end" font-family="{FONT}" '
        f'font-size="12" font-weight="bold" fill="#202020">{line}</text>'
        for i, line in enumerate(lines))
    return svg(111, 111, f'<rect width="111" height="111" fill="white"/><path d="{TRIANGLE}" fill="#b8b8b8"/>{texts}')


def mask():
    return svg(111, 111, f'<rect width="111" height="111" fill="white"/><path d="{TRIANGLE}" fill="black"/>')


def pictures():
    yield 169, font_picture()
    yield 367, help_picture()
    for n in range(1, 13):
        yield 395 + n, marker(n)
    yield 408, badge(["Ken Burns", "effect"])
    yield 410, mask()
    yield 467, badge(["Flipcard"])
    yield 588, badge(["Magnifier"])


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
