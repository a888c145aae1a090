#!/usr/bin/python3
# Writes the documents the office-suite check reads: Word documents made with python-docx and
# RTF written by hand, each on one subject. Run it from anywhere with Debian's python3 (the
# python3-docx package); it rewrites the files next to it, which are committed.
import os

import docx
from docx.enum.table import WD_TABLE_ALIGNMENT
from docx.enum.text import WD_BREAK, WD_TAB_ALIGNMENT
from docx.shared import Inches, Pt

HERE = os.path.dirname(os.path.abspath(__file__))


def save(document, name):
    # python-docx stamps the time into the core properties; a fixed one keeps the file stable
    import datetime
    fixed = datetime.datetime(2024, 1, 1)
    document.core_properties.created = fixed
    document.core_properties.modified = fixed
    document.core_properties.last_printed = fixed
    document.save(os.path.join(HERE, name))


def formats():
    d = docx.Document()
    p = d.add_paragraph("Water is H")
    r = p.add_run("2")
    r.font.subscript = True
    p.add_run("O and the area is x")
    r = p.add_run("2")
    r.font.superscript = True
    p.add_run(" square metres; the text after the scripts stays.")
    p = d.add_paragraph()
    p.add_run("Bold").bold = True
    p.add_run(" and ")
    p.add_run("italic").italic = True
    p.add_run(" and ")
    r = p.add_run("both")
    r.bold = r.italic = True
    p.add_run(" and ")
    p.add_run("underlined").underline = True
    p.add_run(".")
    p = d.add_paragraph()
    for size in (8, 11, 16, 24):
        r = p.add_run("Size %d " % size)
        r.font.size = Pt(size)
    p = d.add_paragraph()
    r = p.add_run("Courier words")
    r.font.name = "Courier New"
    p.add_run(" then Arial ")
    r = p.add_run("struck")
    r.font.strike = True
    save(d, "formats.docx")


def lists():
    d = docx.Document()
    d.add_paragraph("Shopping:")
    for item in ("Apples", "Pears", "Plums"):
        d.add_paragraph(item, style="List Bullet")
    d.add_paragraph("Inner bullet", style="List Bullet 2")
    d.add_paragraph("Back out", style="List Bullet")
    d.add_paragraph("Steps:")
    for item in ("First step", "Second step"):
        d.add_paragraph(item, style="List Number")
    d.add_paragraph("Third step", style="List Number")
    d.add_paragraph("Closing words.")
    save(d, "lists.docx")


def tabs_and_breaks():
    d = docx.Document()
    p = d.add_paragraph("Left\tCentre\tRight\t12.50")
    stops = p.paragraph_format.tab_stops
    stops.add_tab_stop(Inches(1.5), WD_TAB_ALIGNMENT.LEFT)
    stops.add_tab_stop(Inches(3), WD_TAB_ALIGNMENT.CENTER)
    stops.add_tab_stop(Inches(4.5), WD_TAB_ALIGNMENT.RIGHT)
    stops.add_tab_stop(Inches(5.5), WD_TAB_ALIGNMENT.DECIMAL)
    p = d.add_paragraph("Before the page break")
    p.add_run().add_break(WD_BREAK.PAGE)
    p.add_run("after the page break")
    d.add_paragraph("Last line.")
    save(d, "tabs-breaks.docx")


def tables():
    d = docx.Document()
    d.add_paragraph("A table with merged cells:")
    t = d.add_table(rows=3, cols=3)
    t.style = "Table Grid"
    t.alignment = WD_TABLE_ALIGNMENT.LEFT
    t.cell(0, 0).merge(t.cell(0, 1)).text = "Wide heading"
    t.cell(0, 2).text = "C1"
    t.cell(1, 0).merge(t.cell(2, 0)).text = "Tall"
    t.cell(1, 1).text = "B2"
    t.cell(1, 2).text = "C2"
    t.cell(2, 1).text = "B3"
    t.cell(2, 2).text = "C3"
    d.add_paragraph("After the table.")
    save(d, "tables.docx")


RTF_HEAD = (r"{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}"
            r"{\f1\fnil\fcharset2 Symbol;}{\f2\fnil\fcharset2 Wingdings;}{\f3\fmodern\fcharset0 Courier New;}"
            r"{\f4\fswiss\fcharset178 Arial;}}")


def write_rtf(name, body):
    with open(os.path.join(HERE, name), "w", newline="") as f:
        f.write(RTF_HEAD + body + "}\r\n")


def level(nfc, text, numbers, start=1, font=None, li=720):
    f = r"\f%d" % font if font is not None else ""
    return (r"{\listlevel\levelnfc%d\levelnfcn%d\leveljc0\levelfollow0\levelstartat%d"
            r"{\leveltext%s;}{\levelnumbers%s;}%s\fi-360\li%d}" % (nfc, nfc, start, text, numbers, f, li))


def rtf_lists():
    # list 1: decimal, then lower letters with ")", then lower roman; list 2: bullets of
    # Symbol, Courier "o", Wingdings square and arrow, a Unicode check mark; list 3 starts at 5
    # with upper roman; lists 4 and 5 are interleaved.
    l1 = (r"{\list\listtemplateid1" + level(0, r"\'02\'00.", r"\'01")
          + level(4, r"\'02\'01)", r"\'01", li=1440) + level(2, r"\'02\'02.", r"\'01", li=2160)
          + r"\listid1}")
    l2 = (r"{\list\listtemplateid2" + level(23, r"\'01\u-3913 ?", "", font=1)
          + level(23, r"\'01o", "", font=3, li=1440) + level(23, r"\'01\u-3929 ?", "", font=2, li=2160)
          + level(23, r"\'01\u-3880 ?", "", font=2, li=2880) + level(23, r"\'01\u10003 ?", "", li=3600)
          + r"\listid2}")
    l3 = r"{\list\listtemplateid3" + level(1, r"\'02\'00.", r"\'01", start=5) + r"\listid3}"
    l4 = r"{\list\listtemplateid4" + level(0, r"\'02\'00.", r"\'01") + r"\listid4}"
    l5 = r"{\list\listtemplateid5" + level(3, r"\'02\'00.", r"\'01") + r"\listid5}"
    tables = (r"{\*\listtable" + l1 + l2 + l3 + l4 + l5 + r"}{\*\listoverridetable"
              + "".join(r"{\listoverride\listid%d\listoverridecount0\ls%d}" % (i, i) for i in range(1, 6))
              + "}")

    def item(ls, lvl, text):
        return r"\pard\ls%d\ilvl%d\fi-360\li%d %s\par" % (ls, lvl, 720 * (lvl + 1), text) + "\r\n"

    body = tables + "\r\n" + r"\pard\plain\f0\fs22 Nested:\par" + "\r\n"
    body += item(1, 0, "Outer one") + item(1, 1, "Inner a") + item(1, 1, "Inner b")
    body += item(1, 2, "Deep i") + item(1, 2, "Deep ii") + item(1, 0, "Outer two")
    body += r"\pard Bullets:\par" + "\r\n"
    for lvl, text in enumerate(("Symbol dot", "Courier circle", "Wingdings square", "Wingdings arrow",
                                "Check mark")):
        body += item(2, lvl, text)
    body += r"\pard Roman from five:\par" + "\r\n" + item(3, 0, "Fifth") + item(3, 0, "Sixth")
    body += r"\pard Interleaved:\par" + "\r\n"
    body += item(4, 0, "Alpha") + item(5, 0, "Letter A") + item(4, 0, "Beta") + item(5, 0, "Letter B")
    body += item(4, 0, "Gamma")
    write_rtf("list-forms.rtf", body)


def rtf_misc():
    body = (r"\pard\plain\f0\fs24 Break\page before here and a section\sect\sectd after it.\par"
            "\r\n"
            r"\pard\tqr\tx4000\tqc\tx6000\tqdec\tx8000 Name\tab Right\tab Centre\tab 3.25\par" "\r\n"
            r"\pard Footnoted{\super\chftn}{\*\footnote\pard\plain\f0\fs20{\super\chftn} The note.} "
            r"sentence.\par" "\r\n"
            r"\pard\rtlpar\qr{\f4\fs24 \u1605?\u1585?\u1581?\u1576?\u1575? Hello \u1593?\u1575?\u1604?\u1605?}\par"
            "\r\n"
            r"\pard\ltrpar Out of range {\uc1\u70000 X} fallback.\par" "\r\n"
            r"\trowd\trgaph108\clmgf\cellx2000\clmrg\cellx4000\cellx6000"
            r"\pard\intbl Span two\cell\cell Third\cell\row" "\r\n"
            r"\trowd\trgaph108\clvmgf\cellx2000\cellx4000\cellx6000"
            r"\pard\intbl Down\cell Middle\cell Right\cell\row" "\r\n"
            r"\trowd\trgaph108\clvmrg\cellx2000\cellx4000\cellx6000"
            r"\pard\intbl\cell Lower\cell Last\cell\row" "\r\n"
            r"\pard Superscript x{\super 2} and the rest.\par" "\r\n")
    write_rtf("misc.rtf", body)


if __name__ == "__main__":
    formats()
    lists()
    tabs_and_breaks()
    tables()
    rtf_lists()
    rtf_misc()
