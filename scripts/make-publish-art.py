#!/usr/bin/env python3
"""Draws the bitmaps of the Publish view as SVG and renders them with rsvg-convert.

    python3 scripts/make-publish-art.py [FOLDER]      (default: data/bitmaps)

Each picture is written as <id>.png:
  532-535, 596  64 x 48  the targets: LAN (532), LMS (533), standalone (534), web (535), app (596)
  384, 385      24 x 24  the preview button (normal, pressed)
  386, 387      24 x 24  the open-folder buttons (normal, pressed)
"""

import os
import subprocess
import sys
import tempfile

INK = "#1f3f6e"
ACCENT = "#e07b22"
SCREEN = "#d9e6f7"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def render(body, path, width, height):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg(width, height, body))
        name = f.name
    try:
        subprocess.run(["rsvg-convert", "-f", "png", "-w", str(width), "-h", str(height), "-o", path, name],
                       check=True)
    finally:
        os.unlink(name)


def monitor(x, y, w, h):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="2" fill="{SCREEN}" stroke="{INK}" stroke-width="2"/>'
            f'<rect x="{x + w / 2 - 4}" y="{y + h}" width="8" height="4" fill="{INK}"/>'
            f'<rect x="{x + w / 2 - 10}" y="{y + h + 4}" width="20" height="2" fill="{INK}"/>')


def database(cx, cy, r):
    return (f'<rect x="{cx - r}" y="{cy - 6}" width="{2 * r}" height="14" fill="{ACCENT}" stroke="{INK}"/>'
            f'<ellipse cx="{cx}" cy="{cy + 8}" rx="{r}" ry="3" fill="{ACCENT}" stroke="{INK}"/>'
            f'<ellipse cx="{cx}" cy="{cy - 6}" rx="{r}" ry="3" fill="#f5b77a" stroke="{INK}"/>')


def target(kind):
    body = ""
    if kind == "standalone":
        body = monitor(14, 6, 36, 26)
    elif kind == "lan":
        body = monitor(4, 8, 26, 20) + database(46, 20, 10) + \
            f'<path d="M30 18 H36" stroke="{INK}" stroke-width="2"/>'
    elif kind == "web":
        body = (monitor(4, 8, 26, 20) + database(48, 22, 9) +
                f'<circle cx="40" cy="12" r="8" fill="none" stroke="{INK}" stroke-width="1.5"/>'
                f'<path d="M32 12 H48 M40 4 V20" stroke="{INK}"/>')
    elif kind == "lms":
        body = (monitor(4, 8, 26, 20) +
                f'<rect x="36" y="8" width="22" height="28" fill="#fff" stroke="{INK}" stroke-width="2"/>'
                f'<path d="M40 16 H54 M40 22 H54 M40 28 H50" stroke="{ACCENT}" stroke-width="2"/>')
    elif kind == "app":
        body = (f'<rect x="22" y="4" width="20" height="38" rx="3" fill="{SCREEN}" stroke="{INK}" stroke-width="2"/>'
                f'<circle cx="32" cy="38" r="1.5" fill="{INK}"/>'
                f'<rect x="26" y="10" width="5" height="5" fill="{ACCENT}"/><rect x="33" y="10" width="5" height="5" fill="{ACCENT}"/>')
    return f'<rect width="64" height="48" fill="white"/>{body}'


def button(inner, pressed):
    face = "#c9d6e6" if pressed else "#eef2f7"
    return f'<rect x="0.5" y="0.5" width="23" height="23" rx="3" fill="{face}" stroke="#7f8c99"/>{inner}'


EYE = (f'<ellipse cx="12" cy="12" rx="8" ry="5" fill="white" stroke="{INK}" stroke-width="1.5"/>'
       f'<circle cx="12" cy="12" r="2.5" fill="{INK}"/>')
FOLDER = (f'<path d="M4 8 H10 L12 10 H20 V18 H4 Z" fill="#f5c46b" stroke="{INK}"/>'
          f'<path d="M4 11 H20" stroke="{INK}"/>')


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("data", "bitmaps")
    os.makedirs(folder, exist_ok=True)
    for pid, kind in ((532, "lan"), (533, "lms"), (534, "standalone"), (535, "web"), (596, "app")):
        render(target(kind), os.path.join(folder, f"{pid}.png"), 64, 48)
    for pid, inner, pressed in ((384, EYE, False), (385, EYE, True), (386, FOLDER, False), (387, FOLDER, True)):
        render(button(inner, pressed), os.path.join(folder, f"{pid}.png"), 24, 24)


if __name__ == "__main__":
    main()
