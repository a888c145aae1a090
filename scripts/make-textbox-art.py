#!/usr/bin/env python3
"""Draws the pictures of the text box format and table dialogs as SVG and renders them with
rsvg-convert.

    python3 scripts/make-textbox-art.py [FOLDER]      (default: data/bitmaps)

Each picture is written as <id>.png:
  573-575  90 x 42  a text box with its margins, its borders and its rounded corners
  375-378  60 x 42  a 3 x 3 table without header cells, with a left column, both, a top row
"""

import os
import subprocess
import sys
import tempfile

BOX = "#50575e"
MARK = "#d1495b"
TEXT = "#9aa3ad"
HEADER = "#9cc3e6"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><rect width="{width}" height="{height}" fill="white"/>{body}</svg>')


def text_lines(x, y, w, h):
    return "".join(f'<rect x="{x}" y="{yy}" width="{w if i % 3 != 2 else w * 0.6:.0f}" height="2" fill="{TEXT}"/>'
                   for i, yy in enumerate(range(y, y + h - 1, 5)))


def margins():
    body = f'<rect x="10" y="6" width="70" height="30" fill="none" stroke="{BOX}" stroke-width="2"/>'
    body += f'<rect x="18" y="12" width="54" height="18" fill="none" stroke="{MARK}" stroke-dasharray="2 2"/>'
    return svg(90, 42, body + text_lines(20, 14, 50, 15))


def borders():
    body = f'<rect x="10" y="6" width="70" height="30" fill="none" stroke="{MARK}" stroke-width="4"/>'
    return svg(90, 42, body + text_lines(18, 13, 54, 16))


def corners():
    body = f'<rect x="10" y="6" width="70" height="30" rx="9" fill="none" stroke="{BOX}" stroke-width="2"/>'
    body += "".join(f'<circle cx="{x}" cy="{y}" r="2.5" fill="{MARK}"/>' for x, y in ((12, 8), (78, 8), (12, 34), (78, 34)))
    return svg(90, 42, body + text_lines(20, 13, 50, 16))


def table(left, top):
    cells = []
    for r in range(3):
        for c in range(3):
            header = (left and c == 0) or (top and r == 0)
            fill = HEADER if header else "white"
            cells.append(f'<rect x="{6 + c * 16}" y="{5 + r * 11}" width="16" height="11" fill="{fill}" '
                         f'stroke="{BOX}"/>')
    return svg(60, 42, "".join(cells))


def pictures():
    yield 573, margins()
    yield 574, borders()
    yield 575, corners()
    yield 375, table(False, False)
    yield 376, table(True, False)
    yield 377, table(True, True)
    yield 378, table(False, True)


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
