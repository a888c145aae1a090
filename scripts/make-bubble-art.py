#!/usr/bin/env python3
"""Draws the speech-bubble shape picker and the graphic dialogs' border samples as SVG and renders
them with rsvg-convert.

    python3 scripts/make-bubble-art.py [FOLDER]      (default: data/bitmaps)

Each picture is written as <id>.png:
  561       212 x 176  a face with eight small bubbles around it, none highlighted
  562-570   212 x 176  the same with one bubble highlighted (569 is not used)
  170, 171  100 x 67   a sample photo with a black border, with a bevelled border
"""

import os
import subprocess
import sys
import tempfile

LINE = "#3b4552"
SKIN = "#f2c9a0"
BUBBLE = "#ffffff"
HIGHLIGHT = "#ffcf3f"

# Bubble rectangles (inclusive) of shapes 0 to 7 and the picture that highlights each.
BUBBLES = [
    ((118, 8, 150, 30), 563), ((58, 8, 90, 30), 562), ((14, 102, 46, 124), 567), ((14, 56, 46, 78), 566),
    ((165, 102, 197, 124), 565), ((165, 56, 197, 78), 564), ((118, 144, 150, 166), 568),
    ((58, 144, 90, 166), 570),
]


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><rect width="{width}" height="{height}" fill="white"/>{body}</svg>')


def face():
    body = f'<circle cx="106" cy="88" r="42" fill="{SKIN}" stroke="{LINE}" stroke-width="2"/>'
    body += f'<circle cx="92" cy="78" r="4" fill="{LINE}"/><circle cx="120" cy="78" r="4" fill="{LINE}"/>'
    body += f'<path d="M88 102 Q106 116 124 102" fill="none" stroke="{LINE}" stroke-width="3"/>'
    return body


def bubble(rect, lit):
    left, top, right, bottom = rect
    fill = HIGHLIGHT if lit else BUBBLE
    return (f'<rect x="{left + 0.5}" y="{top + 0.5}" width="{right - left}" height="{bottom - top}" rx="8" '
            f'fill="{fill}" stroke="{LINE}" stroke-width="1.5"/>')


def picker(lit):
    return svg(212, 176, face() + "".join(bubble(rect, number == lit) for rect, number in BUBBLES))


def sample(bevelled):
    photo = ('<rect x="6" y="6" width="88" height="55" fill="#7fb2e5"/>'
             '<path d="M6 61 L36 30 L58 50 L72 38 L94 61 Z" fill="#4f8a3c"/>'
             '<circle cx="76" cy="20" r="7" fill="#ffe066"/>')
    if bevelled:
        frame = ('<path d="M0 0 H100 L94 6 H6 V61 L0 67 Z" fill="#e8e8e8"/>'
                 '<path d="M100 0 V67 H0 L6 61 H94 V6 Z" fill="#6b6b6b"/>')
    else:
        frame = '<rect x="0" y="0" width="100" height="67" fill="black"/>'
    return svg(100, 67, frame + photo)


def pictures():
    yield 561, picker(None)
    for _, number in BUBBLES:
        yield number, picker(number)
    yield 170, sample(False)
    yield 171, sample(True)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "bitmaps")
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for number, image in pictures():
            source = os.path.join(tmp, f"{number}.svg")
            with open(source, "w", encoding="utf-8") as f:
                f.write(image)
            subprocess.run(["rsvg-convert", "-o", os.path.join(folder, f"{number}.png"), source], check=True)


if __name__ == "__main__":
    main()
