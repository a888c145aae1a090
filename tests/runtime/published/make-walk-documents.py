#!/usr/bin/python3
"""Writes first.docx and second.docx into the folder given (python3-docx): each holds headed text
screens and a multiple-choice question (styles stem, option, optionyes), for the import of a linear
course (the first alone) and of a menu course (both). Exit 77 without python3-docx."""
import sys
from pathlib import Path

try:
    from docx import Document
    from docx.enum.style import WD_STYLE_TYPE
except ImportError:
    print("python3-docx is missing")
    sys.exit(77)


def document(path, tag):
    doc = Document()
    for style in ("stem", "option", "optionyes"):
        doc.styles.add_style(style, WD_STYLE_TYPE.PARAGRAPH)
    for n in (1, 2):
        doc.add_heading("%s screen %d" % (tag, n), 1)
        doc.add_paragraph("The text of %s screen %d." % (tag, n))
    doc.add_paragraph("Which is a colour (%s)?" % tag, style="stem")
    doc.add_paragraph("Table", style="option")
    doc.add_paragraph("Blue", style="optionyes")
    doc.add_paragraph("Chair", style="option")
    doc.add_heading("%s closing screen" % tag, 1)
    doc.add_paragraph("The last text of %s." % tag)
    doc.save(path)


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    document(folder / "first.docx", "First")
    document(folder / "second.docx", "Second")


if __name__ == "__main__":
    main()
