#!/usr/bin/env python3
"""Draws the bitmaps of the option dialogs and the narration recorder as SVG and renders them
with rsvg-convert.

    python3 scripts/make-dialog-art.py [FOLDER]      (default: data/bitmaps)

Each picture is written as <id>.png:
  172-182, 243  146 x 118  previews of the twelve screen layouts of "New screen..."
  539-549       32 x 26    the recorder's pause, play, record and stop buttons
                           (normal, pressed and disabled faces)
  550-555       18 x 18    the feedback dialog's play and record buttons (the same faces)
"""

import os
import subprocess
import sys
import tempfile

W, H = 146, 118
TEXT = "#9aa3ad"
PICTURE = "#5b8fd1"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def lines(x, y, w, h):
    rows = []
    for i, yy in enumerate(range(y + 4, y + h - 2, 9)):
        width = w if i % 4 != 3 else w * 0.6
        rows.append(f'<rect x="{x}" y="{yy}" width="{width:.0f}" height="3" fill="{TEXT}"/>')
    return "".join(rows)


def picture(x, y, w, h):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{PICTURE}"/>'
            f'<path d="M{x + 4} {y + h - 4} L{x + w * 0.4:.0f} {y + h * 0.45:.0f} L{x + w * 0.6:.0f} {y + h * 0.7:.0f} '
            f'L{x + w * 0.75:.0f} {y + h * 0.55:.0f} L{x + w - 4} {y + h - 4} Z" fill="#e8f0fa"/>'
            f'<circle cx="{x + w * 0.75:.0f}" cy="{y + h * 0.28:.0f}" r="{min(w, h) * 0.1:.0f}" fill="#fff3b0"/>')


def page(body):
    return svg(W, H, f'<rect width="{W}" height="{H}" fill="white" stroke="#50575e" stroke-width="2"/>'
                     f'<rect x="6" y="6" width="{W - 12}" height="10" fill="#c9d6e6"/>{body}')


# Content area below the title bar.
X0, Y0, X1, Y1 = 8, 22, W - 8, H - 8
CW, CH = X1 - X0, Y1 - Y0


def layouts():
    half_w, half_h = CW // 2 - 3, CH // 2 - 3
    right = X0 + CW // 2 + 3
    lower = Y0 + CH // 2 + 3
    top_left = picture(X0, Y0, half_w, half_h) + lines(right, Y0, half_w, CH)
    yield 172, page(top_left)                                                          # graphic top left
    yield 181, page(lines(X0, Y0, half_w, CH) + picture(right, Y0, half_w, half_h))    # top right
    yield 180, page(picture(X0, lower, half_w, half_h) + lines(right, Y0, half_w, CH))  # bottom left
    yield 179, page(lines(X0, Y0, half_w, CH) + picture(right, lower, half_w, half_h))  # bottom right
    yield 178, page(picture(X0, Y0, half_w, half_h) + lines(right, Y0, half_w, half_h)
                    + lines(X0, lower, half_w, half_h) + picture(right, lower, half_w, half_h))  # two: tl, br
    yield 177, page(lines(X0, Y0, half_w, half_h) + picture(right, Y0, half_w, half_h)
                    + picture(X0, lower, half_w, half_h) + lines(right, lower, half_w, half_h))  # two: tr, bl
    yield 176, page(picture(X0, Y0, CW, half_h) + lines(X0, lower, CW, half_h))        # graphic top
    yield 175, page(picture(X0, Y0, half_w, CH) + lines(right, Y0, half_w, CH))        # graphic left
    yield 174, page(lines(X0, Y0, CW, half_h) + picture(X0, lower, CW, half_h))        # graphic bottom
    yield 182, page(lines(X0, Y0, half_w, CH) + picture(right, Y0, half_w, CH))        # graphic right
    yield 173, page(lines(X0, Y0, CW, CH))                                             # text only
    yield IDB_BLANK, page("")                                                          # blank


IDB_BLANK = 243

FACES = {
    # background, border, symbol colour
    "normal": ("#f4f4f4", "#8a8a8a", None),
    "pressed": ("#d6d6d6", "#5a5a5a", None),
    "disabled": ("#f4f4f4", "#c4c4c4", "#bdbdbd"),
}


def symbol(kind, w, h, colour):
    cx, cy, s = w / 2, h / 2, min(w, h) * 0.32
    if kind == "record":
        return f'<circle cx="{cx}" cy="{cy}" r="{s}" fill="{colour or "#d22"}"/>'
    if kind == "play":
        return (f'<path d="M{cx - s * 0.7:.1f} {cy - s:.1f} L{cx + s:.1f} {cy:.1f} L{cx - s * 0.7:.1f} {cy + s:.1f} Z" '
                f'fill="{colour or "#2a8a2a"}"/>')
    if kind == "pause":
        c = colour or "#333"
        return (f'<rect x="{cx - s * 0.8:.1f}" y="{cy - s:.1f}" width="{s * 0.55:.1f}" height="{2 * s:.1f}" fill="{c}"/>'
                f'<rect x="{cx + s * 0.25:.1f}" y="{cy - s:.1f}" width="{s * 0.55:.1f}" height="{2 * s:.1f}" fill="{c}"/>')
    return (f'<rect x="{cx - s * 0.85:.1f}" y="{cy - s * 0.85:.1f}" width="{1.7 * s:.1f}" height="{1.7 * s:.1f}" '
            f'fill="{colour or "#333"}"/>')


def button(kind, face, w, h):
    background, border, colour = FACES[face]
    offset = 1 if face == "pressed" else 0
    return svg(w, h, f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="3" fill="{background}" '
                     f'stroke="{border}"/><g transform="translate({offset} {offset})">{symbol(kind, w, h, colour)}</g>')


def buttons():
    # The recorder: pause 539-541, play 542-544, record 545-547, stop 548-549.
    for first, kind in ((539, "pause"), (542, "play"), (545, "record")):
        yield first, button(kind, "pressed", 32, 26)
        yield first + 1, button(kind, "disabled", 32, 26)
        yield first + 2, button(kind, "normal", 32, 26)
    yield 548, button("stop", "disabled", 32, 26)
    yield 549, button("stop", "normal", 32, 26)
    # The feedback dialog: play 550-552, record 553-555.
    for first, kind in ((550, "play"), (553, "record")):
        yield first, button(kind, "pressed", 18, 18)
        yield first + 1, button(kind, "disabled", 18, 18)
        yield first + 2, button(kind, "normal", 18, 18)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "bitmaps")
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for ident, text in list(layouts()) + list(buttons()):
            source = os.path.join(tmp, f"{ident}.svg")
            with open(source, "w", encoding="utf-8") as f:
                f.write(text)
            subprocess.run(["rsvg-convert", "-b", "white", "-o", os.path.join(folder, f"{ident}.png"), source], check=True)


if __name__ == "__main__":
    main()
