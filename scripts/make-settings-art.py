#!/usr/bin/env python3
"""Draws the pictures of the Settings view as SVG and renders them with rsvg-convert.

    python3 scripts/make-settings-art.py [FOLDER]      (default: data/bitmaps)

Each picture is written as <id>.png:
  9620 ... 9647   32 x 32    the category tree's pictures, two a category in tree order
                             (normal, then selected)
  9650 ... 9665   200 x 136  the Templates page's sixteen layouts
  9670 ... 9679   16 x 16    the Interactivity page's toggle styles, off and on: Checkmark,
                             Letters, Tickmark, Aero, Numbers
  9680, 9681      16 x 16    the General page's metadata panel button: collapsed, expanded
"""

import os
import subprocess
import sys
import tempfile

CATEGORIES = [
    # caption, colour, glyph (SVG body drawn on a 32 x 32 tile)
    ("General", "#4a78b5", '<circle cx="16" cy="16" r="6" fill="none" stroke="white" stroke-width="3"/>'
                           '<rect x="14.5" y="5" width="3" height="5" fill="white"/><rect x="14.5" y="22" width="3" height="5" fill="white"/>'
                           '<rect x="5" y="14.5" width="5" height="3" fill="white"/><rect x="22" y="14.5" width="5" height="3" fill="white"/>'),
    ("Themes", "#a05bb0", '<circle cx="12" cy="13" r="3" fill="#ffd84a"/><circle cx="20" cy="12" r="3" fill="#6fd0ff"/>'
                          '<circle cx="13" cy="21" r="3" fill="#ff7a7a"/><circle cx="21" cy="20" r="3" fill="#8ee08e"/>'),
    ("Background", "#3d8f7d", '<rect x="7" y="8" width="18" height="16" fill="none" stroke="white" stroke-width="2"/>'
                              '<path d="M8 23 L14 15 L18 20 L21 17 L24 23 Z" fill="white"/>'),
    ("Templates", "#c2803a", '<rect x="7" y="7" width="8" height="8" fill="white"/><rect x="17" y="7" width="8" height="3" fill="white"/>'
                             '<rect x="17" y="12" width="8" height="3" fill="white"/><rect x="7" y="18" width="18" height="3" fill="white"/>'
                             '<rect x="7" y="23" width="12" height="2" fill="white"/>'),
    ("Fonts", "#b5484a", '<text x="16" y="23" font-family="serif" font-size="18" font-weight="bold" text-anchor="middle" fill="white">Aa</text>'),
    ("Graphics", "#3f7fbf", '<rect x="6" y="9" width="20" height="14" rx="2" fill="white"/>'
                            '<circle cx="16" cy="16" r="4.5" fill="#3f7fbf"/><rect x="20" y="6" width="5" height="3" fill="white"/>'),
    ("Buttons", "#5c6bc0", '<rect x="5" y="11" width="10" height="10" rx="3" fill="white"/>'
                           '<path d="M8 16 L12 13 L12 19 Z" fill="#5c6bc0"/><rect x="17" y="11" width="10" height="10" rx="3" fill="white"/>'
                           '<path d="M24 16 L20 13 L20 19 Z" fill="#5c6bc0"/>'),
    ("Interactivity", "#2f9e9e", '<path d="M11 6 L11 24 L15 20 L18 27 L21 26 L18 19 L23 19 Z" fill="white"/>'),
    ("Questions", "#d08a1f", '<text x="16" y="24" font-family="sans-serif" font-size="22" font-weight="bold" text-anchor="middle" fill="white">?</text>'),
    ("Assessment", "#6d8f2f", '<path d="M8 16 L14 22 L25 9" fill="none" stroke="white" stroke-width="3.5" stroke-linecap="round"/>'),
    ("Construction", "#8d6e63", '<path d="M7 22 L18 11 L21 14 L10 25 Z" fill="white"/><rect x="18" y="6" width="8" height="6" transform="rotate(45 22 9)" fill="white"/>'),
    ("Management", "#546e7a", '<rect x="7" y="7" width="18" height="5" rx="1" fill="white"/><rect x="7" y="14" width="18" height="5" rx="1" fill="white"/>'
                              '<rect x="7" y="21" width="18" height="5" rx="1" fill="white"/>'),
    ("Internationalization", "#2e7d32", '<circle cx="16" cy="16" r="9" fill="none" stroke="white" stroke-width="2"/>'
                                        '<ellipse cx="16" cy="16" rx="4" ry="9" fill="none" stroke="white" stroke-width="1.5"/>'
                                        '<rect x="7" y="15" width="18" height="1.8" fill="white"/>'),
    ("Accessibility", "#1565c0", '<circle cx="16" cy="8" r="2.5" fill="white"/><path d="M8 12 L24 12" stroke="white" stroke-width="2.5" stroke-linecap="round"/>'
                                 '<path d="M16 12 L16 19 L12 26 M16 19 L20 26" fill="none" stroke="white" stroke-width="2.5" stroke-linecap="round"/>'),
]

# The sixteen layouts: pictures (p) and text boxes (t) as (kind, x, y, w, h) on a 100 x 68 page,
# or a "random" marker with the layouts it mixes.
LAYOUTS = [
    [("p", 5, 5, 42, 30), ("t", 53, 5, 42, 30), ("t", 5, 40, 90, 23)],
    [("t", 5, 5, 42, 30), ("p", 53, 5, 42, 30), ("t", 5, 40, 90, 23)],
    [("t", 5, 5, 90, 23), ("p", 5, 33, 42, 30), ("t", 53, 33, 42, 30)],
    [("t", 5, 5, 90, 23), ("t", 5, 33, 42, 30), ("p", 53, 33, 42, 30)],
    [("p", 5, 5, 42, 28), ("t", 53, 5, 42, 28), ("t", 5, 36, 42, 27), ("p", 53, 36, 42, 27)],
    [("t", 5, 5, 42, 28), ("p", 53, 5, 42, 28), ("p", 5, 36, 42, 27), ("t", 53, 36, 42, 27)],
    [("p", 28, 5, 44, 30), ("t", 5, 40, 90, 23)],
    [("p", 5, 5, 40, 58), ("t", 51, 5, 44, 58)],
    [("t", 5, 5, 90, 23), ("p", 28, 33, 44, 30)],
    [("t", 5, 5, 44, 58), ("p", 55, 5, 40, 58)],
    ("random", "1-10"),
    ("random", "1-6"),
    ("random", "1-4"),
    ("random", "5-6"),
    ("random", "7-10"),
    [("t", 5, 5, 90, 58)],
]


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def category_picture(colour, glyph, selected):
    ring = '<rect x="1" y="1" width="30" height="30" rx="6" fill="none" stroke="#ffb300" stroke-width="2"/>' if selected else ""
    tile = f'<rect x="2" y="2" width="28" height="28" rx="5" fill="{colour}"/>'
    shade = '<rect x="2" y="2" width="28" height="14" rx="5" fill="white" opacity="0.15"/>'
    return svg(32, 32, f'<rect width="32" height="32" fill="white"/>{tile}{shade}{glyph}{ring}')


def layout_part(kind, x, y, w, h):
    if kind == "p":
        return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#cfe3f5" stroke="#4a78b5" stroke-width="0.6"/>'
                f'<path d="M{x + 2} {y + h - 2} L{x + w * 0.4} {y + h * 0.45} L{x + w * 0.6} {y + h * 0.7} '
                f'L{x + w * 0.75} {y + h * 0.55} L{x + w - 2} {y + h - 2} Z" fill="#6d9f4f"/>'
                f'<circle cx="{x + w * 0.78}" cy="{y + h * 0.28}" r="{min(w, h) * 0.1}" fill="#ffc93c"/>')
    lines = "".join(f'<rect x="{x + 2}" y="{y + 2.5 + i * 3.2:.1f}" width="{w - 4 - (i % 3) * 3}" height="1.4" fill="#8a96a3"/>'
                    for i in range(int((h - 3) // 3.2)))
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="white" stroke="#8a96a3" stroke-width="0.6"/>{lines}'


def layout_picture(layout):
    page = '<rect x="0.5" y="0.5" width="99" height="67" fill="#f4f6f8" stroke="#4d5966" stroke-width="0.8"/>'
    if isinstance(layout, tuple):
        body = (f'{layout_part("p", 8, 8, 22, 16)}{layout_part("t", 34, 8, 22, 16)}{layout_part("p", 60, 8, 22, 16)}'
                f'<text x="50" y="46" font-family="sans-serif" font-size="13" font-weight="bold" text-anchor="middle" '
                f'fill="#4a78b5">?</text><text x="50" y="60" font-family="sans-serif" font-size="8" text-anchor="middle" '
                f'fill="#4d5966">{layout[1]}</text>')
    else:
        body = "".join(layout_part(*part) for part in layout)
    return svg(200, 136, f'<g transform="scale(2)">{page}{body}</g>')


def toggle(style, on):
    if style == "checkmark":
        body = '<rect x="2" y="2" width="12" height="12" fill="white" stroke="#4d5966"/>'
        if on:
            body += '<path d="M2 2 L14 14 L2 14 Z" fill="#4a78b5"/>'
    elif style in ("letters", "numbers"):
        face = "#c9d3de" if on else "#f4f6f8"
        edge = ("#4d5966", "#ffffff") if on else ("#ffffff", "#4d5966")
        glyph = "A" if style == "letters" else "1"
        body = (f'<rect x="1" y="1" width="14" height="14" rx="2" fill="{face}"/>'
                f'<path d="M1.5 14.5 L1.5 1.5 L14.5 1.5" fill="none" stroke="{edge[0]}"/>'
                f'<path d="M14.5 1.5 L14.5 14.5 L1.5 14.5" fill="none" stroke="{edge[1]}"/>'
                f'<text x="8" y="12" font-family="sans-serif" font-size="10" font-weight="bold" '
                f'text-anchor="middle" fill="#1f2a36">{glyph}</text>')
    elif style == "tickmark":
        body = '<rect x="2" y="2" width="12" height="12" fill="white" stroke="#4d5966"/>'
        if on:
            body += '<path d="M4 8 L7 11 L12 4" fill="none" stroke="#2e7d32" stroke-width="2"/>'
    else:  # aero
        fill = "#3f7fbf" if on else "#eef2f6"
        body = (f'<rect x="1.5" y="1.5" width="13" height="13" rx="3" fill="{fill}" stroke="#6b7f93"/>'
                f'<rect x="2.5" y="2.5" width="11" height="5" rx="2" fill="white" opacity="0.55"/>')
        if on:
            body += '<path d="M4 8 L7 11 L12 4" fill="none" stroke="white" stroke-width="2"/>'
    return svg(16, 16, body)


TOGGLE_STYLES = ["checkmark", "letters", "tickmark", "aero", "numbers"]


def panel_button(expanded):
    arrow = "M4 6 L8 10.5 L12 6" if expanded else "M6 4 L10.5 8 L6 12"
    return svg(16, 16, '<rect x="1.5" y="1.5" width="13" height="13" rx="2" fill="#eef2f6" stroke="#6b7f93"/>'
                       f'<path d="{arrow}" fill="none" stroke="#1f2a36" stroke-width="2" stroke-linejoin="round"/>')


def pictures():
    for k, (_, colour, glyph) in enumerate(CATEGORIES):
        yield 9620 + 2 * k, category_picture(colour, glyph, False)
        yield 9621 + 2 * k, category_picture(colour, glyph, True)
    for k, layout in enumerate(LAYOUTS):
        yield 9650 + k, layout_picture(layout)
    for k, style in enumerate(TOGGLE_STYLES):
        yield 9670 + 2 * k, toggle(style, False)
        yield 9671 + 2 * k, toggle(style, True)
    yield 9680, panel_button(False)
    yield 9681, panel_button(True)


def main():
    folder_out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "bitmaps")
    os.makedirs(folder_out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for ident, text in pictures():
            source = os.path.join(tmp, f"{ident}.svg")
            with open(source, "w", encoding="utf-8") as f:
                f.write(text)
            subprocess.run(["rsvg-convert", "-b", "white", "-o", os.path.join(folder_out, f"{ident}.png"), source],
                           check=True)


if __name__ == "__main__":
    main()
