#!/usr/bin/env python3
"""Draws the default icon and splash pictures of the app target (our own artwork) as SVG and
renders them with rsvg-convert into data/source/publishAsp/content/IconSplash/.

    python3 scripts/make-app-package-art.py [DATA_FOLDER]      (default: data)
"""

import importlib.util
import os
import sys

# The colours and the SVG renderer of the program's other pictures.
_spec = importlib.util.spec_from_file_location("app_art", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                       "make-app-art.py"))
_art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_art)
INK, ACCENT, PAPER, render_png = _art.INK, _art.ACCENT, _art.PAPER, _art.render_png


def open_book(cx, cy, size):
    """Two pages of an open book with a bookmark, centred on (cx, cy), size wide."""
    w = size / 2
    h = size * 0.62
    top = cy - h / 2
    return (
        f'<path d="M{cx} {top + h * 0.08} Q{cx - w * 0.5} {top - h * 0.06} {cx - w} {top + h * 0.04} '
        f'L{cx - w} {top + h} Q{cx - w * 0.5} {top + h * 0.9} {cx} {top + h * 1.04} Z" fill="{PAPER}"/>'
        f'<path d="M{cx} {top + h * 0.08} Q{cx + w * 0.5} {top - h * 0.06} {cx + w} {top + h * 0.04} '
        f'L{cx + w} {top + h} Q{cx + w * 0.5} {top + h * 0.9} {cx} {top + h * 1.04} Z" fill="{PAPER}" '
        f'opacity="0.85"/>'
        f'<path d="M{cx + w * 0.45} {top + h * 0.02} l0 {h * 0.5} l{w * 0.09} {-h * 0.08} '
        f'l{w * 0.09} {h * 0.08} l0 {-h * 0.52} Z" fill="{ACCENT}"/>'
    )


def icon():
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024" viewBox="0 0 1024 1024">'
            f'<rect x="32" y="32" width="960" height="960" rx="180" fill="{INK}"/>'
            f'{open_book(512, 520, 680)}</svg>')


def splash(width, height):
    size = min(width, height) * 0.55
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">'
            f'<rect width="{width}" height="{height}" fill="{INK}"/>'
            f'<rect y="{height * 0.86}" width="{width}" height="{height * 0.02}" fill="{ACCENT}"/>'
            f'{open_book(width / 2, height * 0.45, size)}</svg>')


def main(argv):
    data = argv[1] if len(argv) > 1 else "data"
    out = os.path.join(data, "source", "publishAsp", "content", "IconSplash")
    os.makedirs(out, exist_ok=True)
    render_png(icon(), os.path.join(out, "icon.png"), 1024, 1024)
    render_png(splash(1280, 800), os.path.join(out, "splash.png"), 1280, 800)
    render_png(splash(800, 1280), os.path.join(out, "splashport.png"), 800, 1280)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
