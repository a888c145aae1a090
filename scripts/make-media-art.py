#!/usr/bin/env python3
"""Draws the placeholder pictures of the media edit windows as SVG and renders them with
rsvg-convert.

    python3 scripts/make-media-art.py [FOLDER]      (default: data/bitmaps)

Each picture is written as <id>.png:
  218            48 x 48   a media file (film frame)
  294, 295       74 x 46   the audio pair's play and stop buttons
  316            50 x 50   the sound icon
  317, 318, 319  48 x 48   an animated GIF, a PDF document, a Flash movie
  346            50 x 50   an embedded video
  350, 464       26 x 35   a Flash video, a Silverlight package
  577            32 x 34   a slideshow
  583            48 x 48   a comments box
  585            32 x 32   an HTML5 activity (white is transparent)
"""

import os
import subprocess
import sys
import tempfile

INK = "#3d4650"
ACCENT = "#2f7bd6"
WARM = "#d65a2f"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def page(w, h, label, colour):
    fold = min(w, h) // 4
    return (f'<path d="M4 2 H{w - 4 - fold} L{w - 4} {2 + fold} V{h - 2} H4 Z" fill="white" stroke="{INK}" '
            f'stroke-width="2"/><path d="M{w - 4 - fold} 2 V{2 + fold} H{w - 4}" fill="none" stroke="{INK}" '
            f'stroke-width="2"/><rect x="8" y="{h // 2}" width="{w - 16}" height="{h // 4}" rx="2" fill="{colour}"/>'
            f'<text x="{w // 2}" y="{h // 2 + h // 4 - 3}" font-family="sans-serif" font-size="{h // 5}" '
            f'font-weight="bold" fill="white" text-anchor="middle">{label}</text>')


def film(w, h):
    holes = "".join(f'<rect x="{x}" y="6" width="4" height="4" fill="white"/>'
                    f'<rect x="{x}" y="{h - 10}" width="4" height="4" fill="white"/>' for x in range(6, w - 6, 8))
    return (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="3" fill="{INK}"/>{holes}'
            f'<rect x="6" y="13" width="{w - 12}" height="{h - 26}" fill="{ACCENT}"/>'
            f'<path d="M{w // 2 - 5} {h // 2 - 7} L{w // 2 + 7} {h // 2} L{w // 2 - 5} {h // 2 + 7} Z" fill="white"/>')


def button(w, h, kind):
    face = (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="8" fill="#eef2f6" stroke="{INK}" '
            f'stroke-width="2"/>')
    cx, cy = w // 2, h // 2
    if kind == "play":
        mark = f'<path d="M{cx - 8} {cy - 11} L{cx + 12} {cy} L{cx - 8} {cy + 11} Z" fill="{ACCENT}"/>'
    else:
        mark = f'<rect x="{cx - 10}" y="{cy - 10}" width="20" height="20" fill="{WARM}"/>'
    return face + mark


def speaker(w, h):
    return (f'<path d="M8 19 H18 L30 8 V42 L18 31 H8 Z" fill="{INK}"/>'
            f'<path d="M35 17 Q41 25 35 33 M39 12 Q48 25 39 38" fill="none" stroke="{ACCENT}" stroke-width="3"/>')


def screen_play(w, h):
    return (f'<rect x="3" y="8" width="{w - 6}" height="{h - 16}" rx="8" fill="{WARM}"/>'
            f'<path d="M{w // 2 - 7} {h // 2 - 9} L{w // 2 + 10} {h // 2} L{w // 2 - 7} {h // 2 + 9} Z" fill="white"/>')


def tall_badge(w, h, label, colour):
    return (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="3" fill="{colour}"/>'
            f'<text x="{w // 2}" y="{h // 2 + 5}" font-family="sans-serif" font-size="13" font-weight="bold" '
            f'fill="white" text-anchor="middle">{label}</text>')


def slides(w, h):
    return (f'<rect x="7" y="2" width="{w - 9}" height="{h - 12}" fill="#c9d6e6" stroke="{INK}"/>'
            f'<rect x="2" y="7" width="{w - 9}" height="{h - 12}" fill="white" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M5 {h - 8} L12 16 L18 {h - 12} L22 20 L{w - 9} {h - 8} Z" fill="{ACCENT}"/>')


def bubbles(w, h):
    return (f'<path d="M4 6 H34 V26 H16 L9 33 V26 H4 Z" fill="{ACCENT}"/>'
            f'<path d="M18 20 H44 V38 H40 V45 L33 38 H18 Z" fill="{INK}"/>'
            f'<rect x="9" y="12" width="20" height="3" fill="white"/><rect x="9" y="18" width="14" height="3" fill="white"/>')


def html5(w, h):
    return (f'<path d="M4 2 H28 L26 27 L16 30 L6 27 Z" fill="{WARM}"/>'
            f'<text x="16" y="21" font-family="sans-serif" font-size="13" font-weight="bold" fill="white" '
            f'text-anchor="middle">5</text>')


def pictures():
    yield 218, 48, 48, film(48, 48)
    yield 294, 74, 46, button(74, 46, "play")
    yield 295, 74, 46, button(74, 46, "stop")
    yield 316, 50, 50, speaker(50, 50)
    yield 317, 48, 48, page(48, 48, "GIF", "#3a9a4a")
    yield 318, 48, 48, page(48, 48, "PDF", "#c0392b")
    yield 319, 48, 48, page(48, 48, "SWF", WARM)
    yield 346, 50, 50, screen_play(50, 50)
    yield 350, 26, 35, tall_badge(26, 35, "FLV", WARM)
    yield 464, 26, 35, tall_badge(26, 35, "XAP", ACCENT)
    yield 577, 32, 34, slides(32, 34)
    yield 583, 48, 48, bubbles(48, 48)
    yield 585, 32, 32, html5(32, 32)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "bitmaps")
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for ident, w, h, body in pictures():
            source = os.path.join(tmp, f"{ident}.svg")
            with open(source, "w", encoding="utf-8") as f:
                f.write(svg(w, h, body))
            subprocess.run(["rsvg-convert", "-b", "white", "-o", os.path.join(folder, f"{ident}.png"), source],
                           check=True)


if __name__ == "__main__":
    main()
