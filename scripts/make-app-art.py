#!/usr/bin/env python3
"""Draws the program's own pictures: splash, About, the toolbar strips, the icon and the
placeholder pictures of the screen layouts (data/tmp_small.png, tmp_medium.png, tmp_large.png).

Each picture is drawn here as SVG and rendered with rsvg-convert into data/art/ (the icon
also as data/kestrova.png). The strips keep the button order of the toolbar tables: one image
per button that is not a separator, left to right.

    python3 scripts/make-app-art.py [DATA_FOLDER]      (default: data)
"""

import os
import subprocess
import sys
import tempfile

INK = "#1f3f6e"
ACCENT = "#e07b22"
PAPER = "#ffffff"


def render_png(svg, path, width, height):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
        name = f.name
    try:
        subprocess.run(["rsvg-convert", "-f", "png", "-w", str(width), "-h", str(height), "-o", path, name],
                       check=True)
    finally:
        os.unlink(name)


def svg_doc(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def strip(cells, w, h, grey=False):
    """Places one drawing per cell side by side; grey draws them faded for disabled buttons."""
    body = []
    for i, cell in enumerate(cells):
        body.append(f'<g transform="translate({i * w},0)">{cell}</g>')
    group = "".join(body)
    if grey:
        group = f'<g opacity="0.35" filter="url(#g)">{group}</g>'
        group = ('<defs><filter id="g"><feColorMatrix type="saturate" values="0"/></filter></defs>' + group)
    return svg_doc(w * len(cells), h, group)


# ---- 16 by 15 glyphs -------------------------------------------------------------------

def page(extra=""):
    return (f'<path d="M3 1h7l3 3v10H3z" fill="{PAPER}" stroke="{INK}"/>'
            f'<path d="M10 1v3h3" fill="none" stroke="{INK}"/>{extra}')


def small(kind):
    s = {
        "new": page(f'<path d="M11 8v5M8.5 10.5h5" stroke="{ACCENT}" stroke-width="1.6"/>'),
        "open": f'<path d="M1 4h5l1 1h7v8H1z" fill="#f4c95d" stroke="{INK}"/>',
        "save": (f'<rect x="1.5" y="1.5" width="13" height="12" fill="{INK}"/>'
                 f'<rect x="4" y="2" width="8" height="4" fill="{PAPER}"/><rect x="4" y="9" width="8" height="4" '
                 f'fill="#9fb4d3"/>'),
        "cut": (f'<circle cx="4.5" cy="11" r="2.3" fill="none" stroke="{INK}" stroke-width="1.3"/>'
                f'<circle cx="11.5" cy="11" r="2.3" fill="none" stroke="{INK}" stroke-width="1.3"/>'
                f'<path d="M5.5 9L11 1M10.5 9L5 1" stroke="{INK}" stroke-width="1.2"/>'),
        "copy": (f'<rect x="1.5" y="1.5" width="8" height="9" fill="{PAPER}" stroke="{INK}"/>'
                 f'<rect x="6.5" y="4.5" width="8" height="9" fill="{PAPER}" stroke="{INK}"/>'),
        "paste": (f'<rect x="2.5" y="2.5" width="10" height="11" fill="#c89b5a" stroke="{INK}"/>'
                  f'<rect x="6.5" y="6.5" width="8" height="8" fill="{PAPER}" stroke="{INK}"/>'),
        "spell1": (f'<text x="1" y="8" font-family="Liberation Sans" font-size="7" font-weight="bold" '
                   f'fill="{INK}">abc</text><path d="M4 11l3 3 7-7" fill="none" stroke="#2e8b3e" '
                   f'stroke-width="1.6"/>'),
        "spell2": (f'<text x="1" y="8" font-family="Liberation Sans" font-size="7" font-weight="bold" '
                   f'fill="{ACCENT}">abc</text><path d="M4 11l3 3 7-7" fill="none" stroke="#2e8b3e" '
                   f'stroke-width="1.6"/>'),
        "textbox": (f'<rect x="1.5" y="2.5" width="13" height="10" fill="{PAPER}" stroke="{INK}"/>'
                    f'<text x="4" y="11" font-family="Liberation Serif" font-size="10" fill="{INK}">A</text>'),
        "bubble": (f'<path d="M2 2h12v8H7l-3 3v-3H2z" fill="{PAPER}" stroke="{INK}"/>'),
        "combo": f'<rect x="1.5" y="3.5" width="13" height="8" fill="{PAPER}" stroke="{INK}"/>',
        "bold": (f'<text x="3" y="13" font-family="Liberation Sans" font-size="13" font-weight="bold" '
                 f'fill="{INK}">B</text>'),
        "italic": (f'<text x="5" y="13" font-family="Liberation Serif" font-size="13" font-style="italic" '
                   f'fill="{INK}">I</text>'),
        "underline": (f'<text x="3" y="11" font-family="Liberation Sans" font-size="11" fill="{INK}">U</text>'
                      f'<path d="M3 13.5h10" stroke="{INK}"/>'),
        "strike": (f'<text x="3" y="12" font-family="Liberation Sans" font-size="11" fill="{INK}">S</text>'
                   f'<path d="M1 8h14" stroke="{ACCENT}" stroke-width="1.2"/>'),
        "colour": (f'<text x="3" y="10" font-family="Liberation Sans" font-size="10" fill="{INK}">A</text>'
                   f'<rect x="2" y="11" width="12" height="3" fill="#d22"/>'),
        "bullets": "".join(f'<circle cx="3" cy="{y}" r="1.4" fill="{INK}"/><path d="M6 {y}h8" stroke="{INK}"/>'
                           for y in (3.5, 7.5, 11.5)),
        "numbers": "".join(f'<text x="0.5" y="{y + 2}" font-family="Liberation Sans" font-size="5" '
                           f'fill="{INK}">{n}</text><path d="M6 {y}h8" stroke="{INK}"/>'
                           for n, y in ((1, 3.5), (2, 7.5), (3, 11.5))),
        "outdent": (f'<path d="M6 2h9M6 6h9M6 10h9M1 13.5h14" stroke="{INK}"/>'
                    f'<path d="M4 4v5L1 6.5z" fill="{ACCENT}"/>'),
        "indent": (f'<path d="M6 2h9M6 6h9M6 10h9M1 13.5h14" stroke="{INK}"/>'
                   f'<path d="M1 4v5l3-2.5z" fill="{ACCENT}"/>'),
        "left": f'<path d="M1 2.5h14M1 5.5h9M1 8.5h14M1 11.5h9" stroke="{INK}"/>',
        "centre": f'<path d="M1 2.5h14M4 5.5h8M1 8.5h14M4 11.5h8" stroke="{INK}"/>',
        "right": f'<path d="M1 2.5h14M6 5.5h9M1 8.5h14M6 11.5h9" stroke="{INK}"/>',
        "justify": f'<path d="M1 2.5h14M1 5.5h14M1 8.5h14M1 11.5h14" stroke="{INK}"/>',
        "line": f'<path d="M2 13L14 2" stroke="{INK}" stroke-width="1.6"/>',
        "rect": f'<rect x="2.5" y="3.5" width="11" height="8" fill="none" stroke="{INK}" stroke-width="1.4"/>',
        "circle": f'<ellipse cx="8" cy="7.5" rx="6" ry="5" fill="none" stroke="{INK}" stroke-width="1.4"/>',
        "fill": (f'<path d="M3 7l5-5 5 5-5 5z" fill="#8fc1e8" stroke="{INK}"/>'
                 f'<rect x="1" y="12.5" width="14" height="2.5" fill="#2a7fc9"/>'),
        "linecolour": (f'<path d="M2 10L12 1" stroke="{INK}" stroke-width="1.4"/>'
                       f'<rect x="1" y="12.5" width="14" height="2.5" fill="#d22"/>'),
        "linestyle": (f'<path d="M1 3h14" stroke="{INK}"/><path d="M1 7h14" stroke="{INK}" stroke-width="2"/>'
                      f'<path d="M1 12h14" stroke="{INK}" stroke-width="3"/>'),
        "mic": (f'<rect x="5.5" y="1" width="5" height="8" rx="2.5" fill="{INK}"/>'
                f'<path d="M3 7a5 5 0 0 0 10 0M8 12v2.5M5 14.5h6" fill="none" stroke="{INK}" stroke-width="1.2"/>'),
    }
    return s[kind]


def align(kind):
    boxes = {
        "lefts": [(2, 2, 8, 4), (2, 9, 12, 4)], "rights": [(6, 2, 8, 4), (2, 9, 12, 4)],
        "tops": [(2, 2, 4, 8), (9, 2, 4, 12)], "bottoms": [(2, 6, 4, 8), (9, 2, 4, 12)],
        "centers": [(4, 2, 8, 4), (2, 9, 12, 4)], "middles": [(2, 4, 4, 8), (9, 2, 4, 12)],
        "vcentre": [(5, 3, 6, 9)], "hcentre": [(3, 5, 10, 5)], "both": [(5, 5, 6, 5)],
    }[kind]
    body = "".join(f'<rect x="{x + .5}" y="{y + .5}" width="{w}" height="{h}" fill="#8fc1e8" stroke="{INK}"/>'
                   for x, y, w, h in boxes)
    guides = {"lefts": "M1.5 0v15", "rights": "M14.5 0v15", "tops": "M0 1.5h16", "bottoms": "M0 14.5h16",
              "centers": "M8 0v15", "middles": "M0 8h16", "vcentre": "M0 7.5h16", "hcentre": "M8 0v15",
              "both": "M8 0v15M0 7.5h16"}[kind]
    return body + f'<path d="{guides}" stroke="{ACCENT}" stroke-dasharray="2 1"/>'


# ---- 128 by 32 Edit toolbar: a 32 by 32 picture and its label -----------------------------

def large(kind):
    frame = f'<rect x="3" y="5" width="26" height="22" rx="2" fill="{PAPER}" stroke="{INK}" stroke-width="1.5"/>'
    plus = f'<circle cx="25" cy="25" r="6" fill="{ACCENT}"/><path d="M25 21.5v7M21.5 25h7" stroke="#fff" stroke-width="2"/>'
    s = {
        "screen": frame + f'<path d="M7 11h18M7 15h12" stroke="{INK}" stroke-width="1.5"/>' + plus,
        "question": frame + (f'<text x="10" y="22" font-family="Liberation Sans" font-size="15" font-weight="bold" '
                             f'fill="{INK}">?</text>') + plus,
        "activity": frame + "".join(f'<rect x="{x}" y="{y}" width="6" height="6" fill="#8fc1e8" stroke="{INK}"/>'
                                    for x, y in ((7, 9), (15, 9), (7, 17))) + plus,
        "table": frame + f'<path d="M3 12h26M3 19h26M12 5v22M21 5v22" stroke="{INK}"/>' + plus,
        "media": frame + f'<path d="M12 10v12l10-6z" fill="{INK}"/>' + plus,
        "graphic": frame + f'<path d="M5 24l8-9 6 6 4-4 5 7z" fill="#2e8b3e"/><circle cx="22" cy="11" r="3" fill="#f4c95d"/>',
        "link": (f'<rect x="3" y="12" width="14" height="8" rx="4" fill="none" stroke="{INK}" stroke-width="2.5"/>'
                 f'<rect x="15" y="12" width="14" height="8" rx="4" fill="none" stroke="{ACCENT}" stroke-width="2.5"/>'),
        "preview": (f'<path d="M2 16s6-9 14-9 14 9 14 9-6 9-14 9S2 16 2 16z" fill="{PAPER}" stroke="{INK}" '
                    f'stroke-width="1.5"/><circle cx="16" cy="16" r="5" fill="{INK}"/>'),
    }
    return s[kind]


# ---- 128 by 32 steps bar -----------------------------------------------------------------

def step(number, label, fill="#d9e6f7"):
    return (f'<rect x="1" y="1" width="126" height="30" rx="6" fill="{fill}" stroke="{INK}"/>'
            f'<circle cx="17" cy="16" r="11" fill="{INK}"/>'
            f'<text x="17" y="21" text-anchor="middle" font-family="Liberation Sans" font-size="14" '
            f'font-weight="bold" fill="#fff">{number}</text>'
            f'<text x="36" y="21" font-family="Liberation Sans" font-size="14" font-weight="bold" '
            f'fill="{INK}">{label}</text>')


def indicator(fill):
    return (f'<rect x="1" y="1" width="126" height="30" rx="6" fill="{fill}" stroke="{INK}"/>'
            f'<text x="64" y="21" text-anchor="middle" font-family="Liberation Sans" font-size="12" '
            f'fill="{INK}">Composition</text>')


def switch(on):
    knob = 98 if on else 74
    return (f'<rect x="1" y="1" width="126" height="30" rx="6" fill="{"#fbe3cc" if on else "#eeeeee"}" '
            f'stroke="{INK}"/><text x="8" y="21" font-family="Liberation Sans" font-size="12" fill="{INK}">'
            f'{"Edit" if on else "View"}</text><rect x="62" y="8" width="48" height="16" rx="8" '
            f'fill="{ACCENT if on else "#b8b8b8"}"/><circle cx="{knob}" cy="16" r="7" fill="#fff"/>')


def steps_cells():
    return [step(1, "Settings"), step(2, "Import"), step(3, "Edit"), step(4, "Publish"),
            indicator("#d9e6f7"), switch(False), indicator("#f0f0f0"), indicator("#cfd1d5"),
            indicator("#e4e6ea"), indicator("#d4dae9"), switch(False), switch(True)]


# ---- splash, About and icon -------------------------------------------------------------

def emblem(size):
    k = size / 48
    return (f'<g transform="scale({k})"><rect x="2" y="2" width="44" height="44" rx="9" fill="{INK}"/>'
            f'<path d="M14 10v28M14 24l16-14M14 24l16 14" stroke="#fff" stroke-width="6" '
            f'stroke-linecap="round" fill="none"/><circle cx="36" cy="36" r="5" fill="{ACCENT}"/></g>')


def banner(subtitle):
    return svg_doc(300, 282, (
        '<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/>'
        '<stop offset="1" stop-color="#d9e6f7"/></linearGradient></defs>'
        f'<rect width="300" height="282" fill="url(#bg)"/><rect x="0.5" y="0.5" width="299" height="281" '
        f'fill="none" stroke="{INK}"/><g transform="translate(118,40)">{emblem(64)}</g>'
        f'<text x="150" y="150" text-anchor="middle" font-family="Liberation Sans" font-size="34" '
        f'font-weight="bold" fill="{INK}">Kestrova</text>'
        f'<text x="150" y="178" text-anchor="middle" font-family="Liberation Sans" font-size="14" '
        f'fill="{INK}">e-learning course authoring</text>'
        f'<text x="150" y="250" text-anchor="middle" font-family="Liberation Sans" font-size="12" '
        f'fill="{ACCENT}">{subtitle}</text>'))


SMALL = {
    "standard.png": ["new", "open", "save", "cut", "copy", "paste", "spell1", "spell2"],
    "formatbar.png": ["textbox", "bubble", "combo", "combo", "bold", "italic", "underline", "strike", "colour",
                      "bullets", "numbers", "outdent", "indent", "left", "centre", "right", "justify", "line",
                      "rect", "circle", "fill", "linecolour", "linestyle", "mic"],
}
ALIGN = ["lefts", "rights", "tops", "bottoms", "centers", "middles", "vcentre", "hcentre", "both"]
LARGE = [("screen", "Add screen"), ("question", "Add question"), ("activity", "Add activity"),
         ("table", "Add table"), ("media", "Add media"), ("graphic", "Edit graphic"), ("link", "Add link"),
         ("preview", "Preview")]


def labelled(kind, label):
    return (large(kind) + f'<text x="36" y="21" font-family="Liberation Sans" font-size="12" '
            f'fill="{INK}">{label}</text>')


def placeholder_picture(width, height):
    """A grey frame with a mountain and a sun: the picture a screen layout shows until replaced."""
    m = min(width, height)
    return svg_doc(width, height,
                   f'<rect width="{width}" height="{height}" fill="#e4e9f0"/>'
                   f'<rect x="1" y="1" width="{width - 2}" height="{height - 2}" fill="none" '
                   f'stroke="#9aa6b8" stroke-width="2"/>'
                   f'<circle cx="{width * 0.72}" cy="{height * 0.3}" r="{m * 0.08}" fill="#f4c95d"/>'
                   f'<path d="M{width * 0.1} {height * 0.85}L{width * 0.38} {height * 0.45}L{width * 0.55} '
                   f'{height * 0.68}L{width * 0.68} {height * 0.55}L{width * 0.9} {height * 0.85}z" '
                   f'fill="#b6c2d4"/>')


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    art = os.path.join(data, "art")
    os.makedirs(art, exist_ok=True)
    for name, kinds in SMALL.items():
        render_png(strip([small(k) for k in kinds], 16, 15), os.path.join(art, name), 16 * len(kinds), 15)
    render_png(strip([align(k) for k in ALIGN], 16, 15), os.path.join(art, "alignbar.png"), 16 * len(ALIGN), 15)
    for grey, name in ((False, "editbar.png"), (True, "editbar_disabled.png")):
        render_png(strip([labelled(k, t) for k, t in LARGE], 128, 32, grey), os.path.join(art, name),
                   128 * len(LARGE), 32)
    cells = steps_cells()
    for grey, name in ((False, "stepsbar.png"), (True, "stepsbar_disabled.png")):
        render_png(strip(cells, 128, 32, grey), os.path.join(art, name), 128 * len(cells), 32)
    render_png(banner("Starting..."), os.path.join(art, "splash.png"), 300, 282)
    render_png(banner("Version information below"), os.path.join(art, "about.png"), 300, 282)
    render_png(svg_doc(48, 48, emblem(48)), os.path.join(data, "kestrova.png"), 48, 48)
    for name, width, height in (("tmp_small.png", 200, 150), ("tmp_medium.png", 320, 240),
                                ("tmp_large.png", 480, 360)):
        render_png(placeholder_picture(width, height), os.path.join(data, name), width, height)


if __name__ == "__main__":
    main()
