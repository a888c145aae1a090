#!/usr/bin/env python3
"""Draws the placeholder pictures of the question editors as SVG and renders them with rsvg-convert.

    python3 scripts/make-qeditor-art.py [FOLDER]      (default: data/bitmaps)

Each picture is written as <id>.png:
  446   750 x 540   a question (title, question text, five options, two feedbacks), landscape pages
  580   540 x 750   the same for portrait pages
"""

import os
import subprocess
import sys
import tempfile

FONT = "DejaVu Sans, Liberation Sans, sans-serif"
INK = "#3a4a5c"
LINE = "#9aa8b8"
ACCENT = "#2f6fbf"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def box(x, y, w, h, fill="white"):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" stroke="{LINE}" stroke-width="2"/>'


def text_lines(x, y, w, count, step=18):
    return "".join(f'<rect x="{x}" y="{y + i * step}" width="{w - (i % 2) * w // 4}" height="6" fill="#c9d3de"/>'
                   for i in range(count))


def question(width, height):
    margin = width // 15
    inner = width - 2 * margin
    body = [f'<rect width="{width}" height="{height}" fill="#f4f6f9"/>',
            f'<text x="{width // 2}" y="{margin + 30}" text-anchor="middle" font-family="{FONT}" font-size="30" '
            f'font-weight="bold" fill="{INK}">Question</text>']
    y = margin + 60
    qh = height // 7
    body.append(box(margin, y, inner, qh))
    body.append(text_lines(margin + 14, y + 16, inner - 28, max(1, (qh - 20) // 18)))
    y += qh + height // 25
    row = height // 13
    for i in range(5):
        side = row * 3 // 5
        body.append(box(margin, y + (row - side) // 2, side, side))
        if i == 1:
            body.append(f'<path d="M{margin + side * 0.2} {y + row / 2} l{side * 0.25} {side * 0.25} '
                        f'l{side * 0.4} {-side * 0.5}" fill="none" stroke="{ACCENT}" stroke-width="5"/>')
        body.append(box(margin + side + 16, y + row // 6, inner - side - 16, row * 2 // 3))
        body.append(text_lines(margin + side + 30, y + row // 2 - 3, (inner - side) // 2, 1))
        y += row
    y += height // 30
    fw = (inner - 20) // 2
    fh = height - margin - y
    for x in (margin, margin + fw + 20):
        body.append(box(x, y, fw, fh, "#eef1f5"))
        body.append(text_lines(x + 12, y + 14, fw - 24, max(1, (fh - 16) // 18)))
    return svg(width, height, "".join(body))


def pictures():
    yield 446, question(750, 540)
    yield 580, question(540, 750)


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
