#!/usr/bin/env python3
"""Draws the pictures of the Edit view's left pane as SVG and renders them with rsvg-convert.

    python3 scripts/make-tree-art.py [FOLDER]      (default: data/bitmaps)

Each picture is written as <id>.png:
  214 ... 600   18 x 16    the course tree's images, one per kind of screen and state
  280, 347      90 x 32    the "Container" and "Remediation" icons under the tree
  273           190 x 170  the large thumbnail shown until thumbnails are built (wide page)
  579           170 x 190  the same for a page higher than wide
"""

import os
import subprocess
import sys
import tempfile


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def folder(colour):
    return (f'<path d="M1 4 L6 4 L8 6 L16 6 L16 14 L1 14 Z" fill="{colour}" stroke="#6b5a1e" stroke-width="0.8"/>'
            f'<rect x="1" y="7" width="15" height="7" fill="{colour}" opacity="0.7"/>')


def page(colour="#ffffff", lines=True):
    body = f'<path d="M4 1 L12 1 L15 4 L15 15 L4 15 Z" fill="{colour}" stroke="#4d5966" stroke-width="0.8"/>'
    if lines:
        body += "".join(f'<rect x="6" y="{y}" width="7" height="1" fill="#8a96a3"/>' for y in (6, 8, 10, 12))
    return body


def badge(text, colour):
    return (f'<circle cx="12.5" cy="11.5" r="4" fill="{colour}" stroke="white" stroke-width="0.8"/>'
            f'<text x="12.5" y="13.6" font-family="sans-serif" font-size="6" font-weight="bold" '
            f'text-anchor="middle" fill="white">{text}</text>')


def warning():
    return ('<path d="M12.5 7 L17 15.5 L8 15.5 Z" fill="#e8a317" stroke="#7a4e00" stroke-width="0.6"/>'
            '<rect x="12" y="9.5" width="1" height="3.3" fill="black"/><rect x="12" y="13.6" width="1" height="1" fill="black"/>')


def key():
    return ('<circle cx="11" cy="12" r="2" fill="none" stroke="#b8860b" stroke-width="1.2"/>'
            '<path d="M13 12 L17 12 M15.5 12 L15.5 14 M17 12 L17 14" stroke="#b8860b" stroke-width="1.2"/>')


def tree_images():
    yield 214, folder("#f2d36b")                                      # 0 folder
    yield 215, folder("#8fc1f0")                                      # 1 container (topic)
    yield 216, page()                                                 # 2 document
    yield 217, page() + badge("?", "#2f7fd0")                          # 3 question
    yield 265, folder("#e6a3a3")                                      # 4 assessment folder
    yield 266, folder("#f0c8c8")                                      # 5 assessment container
    yield 267, page("#fde8e8")                                        # 6 assessment document
    yield 343, folder("#c8e6c0") + badge("P", "#4a9a3a")               # 7 popups folder
    yield 348, folder("#f7c98b") + badge("R", "#d07b10")               # 8 remediation
    yield 363, folder("#f2d36b") + badge("M", "#7a5ad0")               # 9 main menu
    yield 365, folder("#d8d0f0") + badge("G", "#5a4ab0")               # 10 glossary folder
    yield 437, page() + badge("A", "#1f9c8a")                          # 11 activity
    yield 421, page() + badge("?", "#2f7fd0") + warning()              # 12 incomplete question
    yield 436, page() + badge("A", "#1f9c8a") + warning()              # 13 incomplete activity
    yield 483, page("#dfe7f0", lines=False) + '<rect x="5" y="2" width="9" height="3" fill="#5b8fd1"/>'  # 14 background
    yield 592, page() + badge("B", "#b0306a")                          # 15 branching question
    yield 593, page() + badge("B", "#b0306a") + warning()              # 16 incomplete branching question
    yield 599, page() + key()                                         # 17 content with branching keywords
    yield 600, page() + badge("?", "#2f7fd0") + key()                  # 18 question with branching keywords


def icon(label, picture):
    return svg(90, 32, f'<rect x="0.5" y="0.5" width="89" height="31" rx="3" fill="#f7f9fc" stroke="#8a96a3"/>'
                       f'<g transform="translate(6 7) scale(1.1)">{picture}</g>'
                       f'<text x="28" y="20" font-family="sans-serif" font-size="11" fill="#1d2a36">{label}</text>')


def placeholder(width, height):
    return svg(width, height, f'<rect x="0.5" y="0.5" width="{width - 1}" height="{height - 1}" fill="white" '
                              f'stroke="#9aa3ad"/><rect x="10" y="10" width="{width - 20}" height="14" fill="#dfe7f0"/>'
                              + "".join(f'<rect x="10" y="{y}" width="{width - 20}" height="4" fill="#e9edf2"/>'
                                        for y in range(36, height - 14, 12)))


def pictures():
    for ident, body in tree_images():
        yield ident, svg(18, 16, body), False
    yield 280, icon("Container", folder("#8fc1f0")), True
    yield 347, icon("Remediation", folder("#f7c98b") + badge("R", "#d07b10")), True
    yield 273, placeholder(190, 170), True
    yield 579, placeholder(170, 190), True


def main():
    folder_out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "bitmaps")
    os.makedirs(folder_out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for ident, text, opaque in pictures():
            source = os.path.join(tmp, f"{ident}.svg")
            with open(source, "w", encoding="utf-8") as f:
                f.write(text)
            command = ["rsvg-convert", "-o", os.path.join(folder_out, f"{ident}.png"), source]
            if opaque:
                command[1:1] = ["-b", "white"]
            subprocess.run(command, check=True)


if __name__ == "__main__":
    main()
