#!/usr/bin/env python3
"""Draws the installed themes' pictures and writes their button sets.

Every picture of data/Themes/<theme>/ is drawn here as SVG and rendered with rsvg-convert;
JPEG files go through cjpeg. The button-set files (buttons/<size>/buttons.xml) are written
from the same layout tables, so pictures and positions always agree. The style sheet,
description.txt and sundry_controls.xml are written by hand and are not touched.

    python3 scripts/make-theme-art.py [THEMES_FOLDER]      (default: data/Themes)
"""

import os
import struct
import subprocess
import sys
import tempfile
import zlib
from dataclasses import dataclass
from xml.sax.saxutils import escape

PAGE_W, PAGE_H = 1008, 680


@dataclass
class Palette:
    bar_top: str
    bar_bottom: str
    bar_rule: str
    bar_text: str
    page_top: str
    page_bottom: str
    page_pattern: str
    face_top: str
    face_bottom: str
    face_border: str
    icon: str
    over_top: str
    over_bottom: str
    over_icon: str
    off_top: str
    off_bottom: str
    off_icon: str
    label: str
    label_over: str
    label_off: str
    panel: str
    panel_border: str
    accent: str
    title_font: str
    label_font: str
    round: float  # corner radius as a share of the button height
    round_icons: bool  # icon buttons drawn as circles
    gloss: float = 0.22  # opacity of the white sheen over a button's upper half


THEMES = {
    "Classical": Palette(
        bar_top="#7A2433", bar_bottom="#4B1019", bar_rule="#C9A55A", bar_text="#F6EBD2",
        page_top="#FBF7EE", page_bottom="#EFE6D2", page_pattern="#E6D9BC",
        face_top="#FFF9EA", face_bottom="#E3CFA0", face_border="#8C6A2F", icon="#5A1420",
        over_top="#FFFDF6", over_bottom="#F2D27E", over_icon="#8A1E30",
        off_top="#EEEAE2", off_bottom="#CFC9BE", off_icon="#9A948A",
        label="#5A1420", label_over="#8A1E30", label_off="#8E887E",
        panel="#FFFDF7", panel_border="#B8975A", accent="#C9A55A",
        title_font="Liberation Serif", label_font="Liberation Sans", round=0.18, round_icons=False),
    "Harbour": Palette(
        bar_top="#1F6E9C", bar_bottom="#123F5E", bar_rule="#7FD3C6", bar_text="#FFFFFF",
        page_top="#F2F8FB", page_bottom="#DCEBF2", page_pattern="#CFE3EC",
        face_top="#17695F", face_bottom="#0E4A44", face_border="#0B3B36", icon="#FFFFFF",
        over_top="#F6D58A", over_bottom="#E3A948", over_icon="#3B2A08",
        off_top="#B9C8D0", off_bottom="#97A9B3", off_icon="#E8EEF1",
        label="#FFFFFF", label_over="#3B2A08", label_off="#C9D4DA",
        panel="#FFFFFF", panel_border="#7FB6CF", accent="#2A9D8F",
        title_font="Liberation Sans", label_font="Liberation Sans", round=0.5, round_icons=True, gloss=0.10),
}

# Button sizes: width and height of one state, caption font size and top offset.
SIZES = {
    "small": dict(w=48, h=36, font=9, text_top=24, icon=16, icon_top=4, bar_top=632, bar_h=48,
                  sundry_w=72, sundry_h=26, round_w=28, timer_font=14),
    "medium": dict(w=60, h=44, font=10, text_top=29, icon=20, icon_top=5, bar_top=626, bar_h=54,
                   sundry_w=84, sundry_h=30, round_w=34, timer_font=16),
    "regular": dict(w=72, h=52, font=11, text_top=35, icon=24, icon_top=6, bar_top=620, bar_h=60,
                    sundry_w=96, sundry_h=34, round_w=40, timer_font=18),
}

NAV_BUTTONS = ["next", "back", "quit", "menu", "glossary", "outline", "help", "shrink", "grow", "search"]
SUNDRY_BUTTONS = ["done", "play", "stop", "print"]
LABELS = {"next": "Next", "back": "Back", "quit": "Quit", "menu": "Menu", "glossary": "Glossary",
          "outline": "Outline", "help": "Help", "shrink": "Smaller", "grow": "Larger", "search": "Search",
          "done": "Done", "play": "Play", "stop": "Stop", "print": "Print"}

# Labelled pictures the publisher chooses by the author's button labels (mc/Buttons/<size>).
MC_PICTURES = [
    ("nav_next", "next", ["Next", "", "Forward", "Continue", "Advance"]),
    ("nav_back", "back", ["Back", "", "Previous", "Last", "Backward"]),
    ("nav_menu", "menu", ["Menu", "", "Home"]),
    ("nav_quit", "quit", ["Quit", "", "Exit", "Finished", "End"]),
    ("btn_done", "done", ["Done", "", "Finish", "Submit", "Check", "Evaluate"]),
    ("btn_play", "play", ["Play", "", "Start"]),
    ("btn_stop", "stop", ["Stop", "", "Pause"]),
]

# Icons in a 24 x 24 box, drawn with the current colour.
ICONS = {
    "next": '<path d="M8 4 L17 12 L8 20" fill="none" stroke="{c}" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>',
    "back": '<path d="M16 4 L7 12 L16 20" fill="none" stroke="{c}" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>',
    "quit": '<path d="M12 3 V11" stroke="{c}" stroke-width="2.8" stroke-linecap="round"/>'
            '<path d="M7.2 6.6 A7.6 7.6 0 1 0 16.8 6.6" fill="none" stroke="{c}" stroke-width="2.6" stroke-linecap="round"/>',
    "menu": '<path d="M3.5 12 L12 4 L20.5 12" fill="none" stroke="{c}" stroke-width="2.6" stroke-linejoin="round" stroke-linecap="round"/>'
            '<path d="M6.5 11 V20 H10.5 V15 H13.5 V20 H17.5 V11" fill="none" stroke="{c}" stroke-width="2.4" stroke-linejoin="round"/>',
    "glossary": '<path d="M4 5 Q8 3.5 12 6 Q16 3.5 20 5 V19 Q16 17.5 12 20 Q8 17.5 4 19 Z" fill="none" stroke="{c}" stroke-width="2.2" stroke-linejoin="round"/>'
                '<path d="M12 6 V20" stroke="{c}" stroke-width="2"/>',
    "outline": '<circle cx="5" cy="6" r="1.8" fill="{c}"/><circle cx="5" cy="12" r="1.8" fill="{c}"/><circle cx="5" cy="18" r="1.8" fill="{c}"/>'
               '<path d="M9 6 H20 M9 12 H20 M9 18 H20" stroke="{c}" stroke-width="2.4" stroke-linecap="round"/>',
    "help": '<path d="M8.6 8.8 A3.6 3.6 0 1 1 13.6 12.2 Q12 13 12 15" fill="none" stroke="{c}" stroke-width="2.8" stroke-linecap="round"/>'
            '<circle cx="12" cy="19.2" r="1.8" fill="{c}"/>',
    "shrink": '<text x="9" y="18" font-family="Liberation Serif" font-weight="bold" font-size="17" text-anchor="middle" fill="{c}">A</text>'
              '<path d="M15 11 H22" stroke="{c}" stroke-width="2.4" stroke-linecap="round"/>',
    "grow": '<text x="9" y="18" font-family="Liberation Serif" font-weight="bold" font-size="17" text-anchor="middle" fill="{c}">A</text>'
            '<path d="M15 11 H22 M18.5 7.5 V14.5" stroke="{c}" stroke-width="2.4" stroke-linecap="round"/>',
    "search": '<circle cx="10" cy="10" r="6" fill="none" stroke="{c}" stroke-width="2.8"/>'
              '<path d="M14.5 14.5 L20.5 20.5" stroke="{c}" stroke-width="3.2" stroke-linecap="round"/>',
    "done": '<path d="M4.5 12.5 L10 18 L19.5 6.5" fill="none" stroke="{c}" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>',
    "play": '<path d="M8 5 L19 12 L8 19 Z" fill="{c}" stroke="{c}" stroke-width="1.5" stroke-linejoin="round"/>',
    "stop": '<rect x="6.5" y="6.5" width="11" height="11" rx="1.5" fill="{c}"/>',
    "print": '<path d="M7 9 V3.5 H17 V9" fill="none" stroke="{c}" stroke-width="2"/>'
             '<rect x="3.5" y="9" width="17" height="8" rx="2" fill="none" stroke="{c}" stroke-width="2.2"/>'
             '<rect x="7" y="14" width="10" height="6.5" fill="{c}"/>',
    "close": '<path d="M6 6 L18 18 M18 6 L6 18" stroke="{c}" stroke-width="3.2" stroke-linecap="round"/>',
}


def svg_doc(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{defs}</defs>{body}</svg>')


def gradient(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def state_colours(p, state):
    return {"normal": (p.face_top, p.face_bottom, p.icon),
            "over": (p.over_top, p.over_bottom, p.over_icon),
            "off": (p.off_top, p.off_bottom, p.off_icon)}[state]


def button_face(p, x, y, w, h, state, gid, circle=False):
    top, bottom, _ = state_colours(p, state)
    defs = gradient(gid, top, bottom)
    if circle:
        r = min(w, h) / 2 - 1
        body = (f'<circle cx="{x + w / 2}" cy="{y + h / 2}" r="{r}" fill="url(#{gid})" stroke="{p.face_border}" stroke-width="1"/>'
                f'<path d="M{x + w / 2 - r * 0.62} {y + h / 2 - r * 0.45} A{r * 0.8} {r * 0.8} 0 0 1 {x + w / 2 + r * 0.62} {y + h / 2 - r * 0.45}" '
                f'fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="1.2"/>')
    else:
        rad = max(2.0, p.round * h)
        body = (f'<rect x="{x + 0.5}" y="{y + 0.5}" width="{w - 1}" height="{h - 1}" rx="{rad}" fill="url(#{gid})" '
                f'stroke="{p.face_border}" stroke-width="1"/>'
                f'<rect x="{x + 2}" y="{y + 2}" width="{w - 4}" height="{(h - 4) / 2}" rx="{max(1.0, rad - 2)}" '
                f'fill="#FFFFFF" fill-opacity="{p.gloss}"/>')
    return defs, body


def icon(name, colour, x, y, size):
    scale = size / 24.0
    return f'<g transform="translate({x} {y}) scale({scale})">{ICONS[name].format(c=colour)}</g>'


def label_text(p, text, x, y, size, colour, anchor="middle"):
    return (f'<text x="{x}" y="{y}" font-family="{p.label_font}" font-weight="bold" font-size="{size}" '
            f'text-anchor="{anchor}" fill="{colour}">{escape(text)}</text>')


def nav_state(p, s, name, state, y0, k):
    """One state of a navigation button: face and icon; the program draws the caption."""
    w, h = s["w"], s["h"]
    defs, body = button_face(p, 0, y0, w, h, state, f"g{k}")
    _, _, ic = state_colours(p, state)
    size = s["icon"]
    body += icon(name, ic, (w - size) / 2, y0 + s["icon_top"], size)
    return defs, body


def stacked(draw_state, w, h):
    defs, body = "", ""
    for k, state in enumerate(["normal", "over", "off"]):
        d, b = draw_state(state, k * h, k)
        defs += d
        body += b
    return svg_doc(w, 3 * h, body, defs)


def nav_picture(p, s, name):
    return stacked(lambda st, y0, k: nav_state(p, s, name, st, y0, k), s["w"], s["h"])


def sundry_picture(p, s, name):
    if name in ("play", "stop"):
        w = h = s["round_w"]

        def draw(state, y0, k):
            defs, body = button_face(p, 0, y0, w, h, state, f"g{k}", circle=True)
            _, _, ic = state_colours(p, state)
            size = w * 0.55
            return defs, body + icon(name, ic, (w - size) / 2, y0 + (h - size) / 2, size)
        return stacked(draw, w, h)
    w, h = s["sundry_w"], s["sundry_h"]

    def draw(state, y0, k):
        defs, body = button_face(p, 0, y0, w, h, state, f"g{k}")
        if name == "print":
            _, _, ic = state_colours(p, state)
            size = h * 0.62
            body += icon("print", ic, 6, y0 + (h - size) / 2, size)
        return defs, body
    return stacked(draw, w, h)


def mc_picture(p, s, kind, text):
    """A button with its label drawn in: icon only when the label is empty."""
    if kind in ("play", "stop") and not text:
        return sundry_picture(p, s, kind)
    h = s["sundry_h"] if kind in ("done", "play", "stop") else s["h"] - 12
    font = s["font"] + 1
    w = max(s["w"], int(len(text) * font * 0.62) + h + 14) if text else h + 8

    def draw(state, y0, k):
        defs, body = button_face(p, 0, y0, w, h, state, f"g{k}")
        _, _, ic = state_colours(p, state)
        size = h * 0.58
        if text:
            body += icon(kind, ic, 7, y0 + (h - size) / 2, size)
            body += label_text(p, text, 7 + size + (w - 7 - size) / 2, y0 + h / 2 + font * 0.36, font, ic)
        else:
            body += icon(kind, ic, (w - size) / 2, y0 + (h - size) / 2, size)
        return defs, body
    return stacked(draw, w, h)


def popup_picture(p, s):
    w = h = s["round_w"] - 8

    def draw(state, y0, k):
        defs, body = button_face(p, 0, y0, w, h, state, f"g{k}", circle=True)
        _, _, ic = state_colours(p, state)
        size = w * 0.5
        return defs, body + icon("close", ic, (w - size) / 2, y0 + (h - size) / 2, size)
    return stacked(draw, w, h)


def bar(p, w, h, rule_at_bottom):
    rule_y = h - 3 if rule_at_bottom else 0
    body = (f'<rect width="{w}" height="{h}" fill="url(#bar)"/>'
            f'<rect y="{rule_y}" width="{w}" height="3" fill="{p.bar_rule}"/>'
            f'<rect y="{1 if rule_at_bottom else 4}" width="{w}" height="1" fill="#FFFFFF" fill-opacity="0.18"/>')
    return svg_doc(w, h, body, gradient("bar", p.bar_top, p.bar_bottom))


def page_background(p, name):
    if name == "Classical":
        pattern = "".join(f'<path d="M0 {y} H{PAGE_W}" stroke="{p.page_pattern}" stroke-width="1" stroke-opacity="0.5"/>'
                          for y in range(96, PAGE_H - 60, 24))
        pattern += (f'<rect x="24" y="84" width="{PAGE_W - 48}" height="{PAGE_H - 168}" fill="none" '
                    f'stroke="{p.accent}" stroke-width="1.5" stroke-opacity="0.55"/>')
    else:
        pattern = "".join(f'<path d="M0 {PAGE_H - 60 - y} Q {PAGE_W / 4} {PAGE_H - 90 - y} {PAGE_W / 2} {PAGE_H - 60 - y} '
                          f'T {PAGE_W} {PAGE_H - 60 - y}" fill="none" stroke="{p.page_pattern}" stroke-width="2"/>'
                          for y in range(20, 200, 28))
    body = f'<rect width="{PAGE_W}" height="{PAGE_H}" fill="url(#page)"/>{pattern}'
    return svg_doc(PAGE_W, PAGE_H, body, gradient("page", p.page_top, p.page_bottom))


def timer_picture(p):
    w, h = 84, 30
    body = (f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="6" fill="{p.panel}" stroke="{p.panel_border}"/>'
            f'{icon("play", p.accent, 6, 7, 16)}')
    return svg_doc(w, h, body)


def text_panel(p):
    w, h = 420, 300
    body = (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="14" fill="{p.panel}" fill-opacity="0.88" '
            f'stroke="{p.panel_border}" stroke-width="2"/>'
            f'<rect x="16" y="16" width="{w - 32}" height="4" rx="2" fill="{p.accent}"/>')
    return svg_doc(w, h, body)


def topic_complete(p):
    w = h = 32
    body = (f'<rect width="{w}" height="{h}" fill="{p.page_top}"/>'
            f'<circle cx="16" cy="16" r="13" fill="{p.accent}" stroke="{p.face_border}"/>'
            f'{icon("done", "#FFFFFF", 5, 5, 22)}')
    return svg_doc(w, h, body)


def panel_line(p, w, h, k):
    body = (f'<rect width="{w}" height="{h}" fill="url(#pl)"/>'
            f'<rect y="{h - 2}" width="{w}" height="2" fill="{p.panel_border}"/>')
    top = p.panel if k != 1 else p.page_pattern
    return svg_doc(w, h, body, gradient("pl", top, p.page_bottom))


# Button positions on the base page (1008 x 680).
def nav_layout(size):
    s = SIZES[size]
    w, gap = s["w"], 4
    top = s["bar_top"] + (s["bar_h"] - s["h"]) // 2
    left = {}
    x = 8
    for name in ["quit", "menu", "glossary", "outline", "help", "search", "shrink", "grow"]:
        left[name] = x
        x += w + gap
    left["next"] = PAGE_W - 8 - w
    left["back"] = left["next"] - gap - w
    return {name: (left[name], top, w, s["h"]) for name in NAV_BUTTONS}


def sundry_layout(size):
    s = SIZES[size]
    done = (967 - 8 - s["sundry_w"], 579 - 8 - s["sundry_h"], s["sundry_w"], s["sundry_h"])
    print_ = (done[0] - 10 - s["sundry_w"], done[1], s["sundry_w"], s["sundry_h"])
    return {"done": done, "print": print_,
            "play": (0, 0, s["round_w"], s["round_w"]), "stop": (0, 0, s["round_w"], s["round_w"])}


def buttons_xml(p, size):
    s = SIZES[size]
    fam = ", Helvetica, sans-serif"

    def font(kind, normal, over, off, yoff, align):
        return (f'\t<font type="{kind}">\n'
                f'\t\t<name>Arial</name>\n\t\t<family>{fam}</family>\n\t\t<size>{s["font"]}</size>\n'
                f'\t\t<weight>bold</weight>\n\t\t<styled>no</styled>\n\t\t<smallcaps>no</smallcaps>\n'
                f'\t\t<antialias>yes</antialias>\n\t\t<alignment>{align}</alignment>\n'
                f'\t\t<xoffset>0</xoffset>\n\t\t<yoffset>{yoff}</yoffset>\n'
                f'\t\t<colours>\n\t\t\t<normal>{normal}</normal>\n\t\t\t<over>{over}</over>\n'
                f'\t\t\t<inactive>{off}</inactive>\n\t\t</colours>\n\t</font>\n')
    out = '<?xml version="1.0" encoding="utf-8"?>\n<buttons>\n'
    out += font("nav", p.label, p.label_over, p.label_off, s["text_top"], "center")
    out += font("sundry", p.label, p.label_over, p.label_off, (s["sundry_h"] - s["font"]) // 2 - 1, "center")
    layout = dict(nav_layout(size))
    layout.update(sundry_layout(size))
    for name in NAV_BUTTONS[:9] + SUNDRY_BUTTONS + ["search"]:
        l, t, w, h = layout[name]
        out += (f'\t<button type="{name}" left="{l}" top="{t}" width="{w}" height="{h}" '
                f'label="{LABELS[name]}"/>\n')
    return out + '</buttons>\n'


def screendump(p, name):
    """The theme's look at a quarter of the base page."""
    s = SIZES["regular"]
    defs = gradient("page", p.page_top, p.page_bottom) + gradient("bar", p.bar_top, p.bar_bottom)
    body = f'<rect width="{PAGE_W}" height="{PAGE_H}" fill="url(#page)"/>'
    body += f'<rect width="{PAGE_W}" height="60" fill="url(#bar)"/><rect y="57" width="{PAGE_W}" height="3" fill="{p.bar_rule}"/>'
    body += (f'<text x="{PAGE_W / 2}" y="40" font-family="{p.title_font}" font-weight="bold" font-size="30" '
             f'text-anchor="middle" fill="{p.bar_text}">Course Name</text>')
    body += (f'<rect x="39" y="100" width="928" height="38" rx="4" fill="{p.accent}"/>'
             f'<text x="56" y="126" font-family="{p.label_font}" font-weight="bold" font-size="20" fill="#FFFFFF">Question 1</text>'
             f'<rect x="39" y="150" width="928" height="420" rx="6" fill="{p.panel}" stroke="{p.panel_border}" stroke-width="2"/>')
    for i in range(4):
        y = 200 + i * 70
        body += (f'<circle cx="90" cy="{y}" r="12" fill="none" stroke="{p.panel_border}" stroke-width="3"/>'
                 f'<rect x="120" y="{y - 9}" width="{520 - i * 60}" height="18" rx="9" fill="{p.page_pattern}"/>')
    body += f'<rect y="620" width="{PAGE_W}" height="60" fill="url(#bar)"/><rect y="620" width="{PAGE_W}" height="3" fill="{p.bar_rule}"/>'
    for k, (b, (l, t, w, h)) in enumerate(nav_layout("regular").items()):
        d, g = nav_state(p, s, b, "normal", 0, 10 + k)
        defs += d
        body += f'<g transform="translate({l} {t})">{g}{label_text(p, LABELS[b], w / 2, s["text_top"] + s["font"], s["font"], p.label)}</g>'
    return svg_doc(PAGE_W, PAGE_H, body, defs)


# ---- output -------------------------------------------------------------------------------

def render_png(svg, path, width=None, height=None):
    cmd = ["rsvg-convert", "-f", "png", "-o", path]
    if width:
        cmd += ["-w", str(width), "-h", str(height)]
    subprocess.run(cmd, input=svg.encode("utf-8"), check=True)


def png_to_ppm(png_path, ppm_path):
    """Decodes an 8-bit RGB or RGBA PNG (as rsvg-convert writes them), flattened on white."""
    data = open(png_path, "rb").read()
    pos, idat, width, height, colour = 8, b"", 0, 0, 6
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            assert depth == 8 and colour in (2, 6)
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    bpp = 4 if colour == 6 else 3
    raw, stride = zlib.decompress(idat), width * bpp
    prev, rows, i = bytearray(stride), [], 0
    for _ in range(height):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    out = bytearray(f"P6 {width} {height} 255\n".encode())
    for line in rows:
        for x in range(width):
            px = line[x * bpp:x * bpp + bpp]
            alpha = px[3] if bpp == 4 else 255
            out += bytes((v * alpha + 255 * (255 - alpha)) // 255 for v in px[:3])
    open(ppm_path, "wb").write(out)


def render_jpeg(svg, path, width=None, height=None):
    with tempfile.TemporaryDirectory() as tmp:
        png, ppm = os.path.join(tmp, "a.png"), os.path.join(tmp, "a.ppm")
        render_png(svg, png, width, height)
        png_to_ppm(png, ppm)
        with open(path, "wb") as out:
            subprocess.run(["cjpeg", "-quality", "90", "-optimize", ppm], stdout=out, check=True)


def write_text(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def make_theme(root, name, p):
    folder = os.path.join(root, name)
    os.makedirs(folder, exist_ok=True)
    render_png(bar(p, PAGE_W, 60, True), os.path.join(folder, "top.png"))
    render_png(bar(p, PAGE_W, 60, False), os.path.join(folder, "nav.png"))
    render_jpeg(page_background(p, name), os.path.join(folder, "bg.jpg"))
    render_png(timer_picture(p), os.path.join(folder, "timer.png"))
    render_png(text_panel(p), os.path.join(folder, "kv_text.png"))
    render_jpeg(topic_complete(p), os.path.join(folder, "topic_complete.jpg"))
    for k, (w, h) in enumerate([(928, 38), (928, 104), (928, 317)], start=1):
        render_png(panel_line(p, w, h, k), os.path.join(folder, f"qpan_line{k}.png"))
    render_jpeg(screendump(p, name), os.path.join(folder, "screendump.jpg"), PAGE_W // 4, PAGE_H // 4)
    for size, s in SIZES.items():
        bfolder = os.path.join(folder, "buttons", size)
        os.makedirs(bfolder, exist_ok=True)
        for b in NAV_BUTTONS:
            render_png(nav_picture(p, s, b), os.path.join(bfolder, f"nav_{b}.png"))
        for b in SUNDRY_BUTTONS:
            render_png(sundry_picture(p, s, b), os.path.join(bfolder, f"btn_{b}.png"))
        write_text(os.path.join(bfolder, "buttons.xml"), buttons_xml(p, size))
        mfolder = os.path.join(folder, "mc", "Buttons", size)
        os.makedirs(mfolder, exist_ok=True)
        for base, kind, texts in MC_PICTURES:
            for k, text in enumerate(texts):
                suffix = "" if k == 0 else f"{k:02d}"
                render_png(mc_picture(p, s, kind, text), os.path.join(mfolder, f"{base}{suffix}.png"))
        render_png(popup_picture(p, s), os.path.join(mfolder, "btn_popup.png"))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "Themes")
    for name, palette in THEMES.items():
        make_theme(root, name, palette)
        print(f"{name}: done")


if __name__ == "__main__":
    main()
