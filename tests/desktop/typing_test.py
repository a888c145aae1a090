"""Typed text reaches the program's own text controls by real key presses, and is saved as typed:
AltGr letters, dead keys, compose sequences and the input method's hex entry and East Asian text,
in two text boxes, table cells (Tab and Shift+Tab going from cell to cell) and a multiple-choice
option."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import authoring  # noqa: E402
from kvdesktop import Desktop, wait_until  # noqa: E402

PHRASE = "Café naïve Straße – 日本"
ALTGR = "ISO_Level3_Shift"


def type_with_altgr(d):
    """The phrase by AltGr letters (é, ß) and an AltGr dead key (¨ then i)."""
    d.type("Caf")
    d.key(ALTGR + "+e")
    d.type(" na")
    d.key("shift+" + ALTGR + "+apostrophe", "i")
    d.type("ve Stra")
    d.key(ALTGR + "+s")
    d.type("e ")
    d.type_by_input_method("–")
    d.type(" ")
    d.type_by_input_method("日本")


def type_with_compose(d):
    """The phrase by an AltGr dead key (´ then e) and compose sequences (Compose " i, Compose s s)."""
    d.type("Caf")
    d.key(ALTGR + "+apostrophe", "e")
    d.type(" na")
    d.key("Multi_key", "shift+apostrophe", "i")
    d.type("ve Stra")
    d.key("Multi_key", "s", "s")
    d.type("e ")
    d.type_by_input_method("–")
    d.type(" ")
    d.type_by_input_method("日本")


def rtf_text(rtf):
    """The plain text of a small RTF document as the dump shows it (escaped once more)."""
    rtf = rtf.replace("\\\\", "\\")
    rtf = re.sub(r"\{\\(fonttbl|colortbl)[^{}]*(\{[^{}]*\}[^{}]*)*\}", "", rtf)
    out = []
    for m in re.finditer(r"\\'([0-9a-f]{2})|\\u(-?\d+)\??|\\[a-z]+-?\d* ?|[{}]|\\r\\n|(.)", rtf):
        if m.group(1):
            out.append(bytes([int(m.group(1), 16)]).decode("cp1252"))
        elif m.group(2):
            out.append(chr(int(m.group(2)) % 65536))
        elif m.group(3):
            out.append(m.group(3))
    return "".join(out).strip()


def composed_with_preedit(test, d, box, char):
    """Enters char by hex entry, checking that the text being composed shows inside box meanwhile."""
    d.key("ctrl+shift+u")
    d.type("%x" % ord(char))
    inside = (lambda w: box[0] <= w.x < box[0] + box[2] and box[1] <= w.y < box[1] + box[3]
              and w.height < 60)
    preedit = wait_until("the preedit at the caret", lambda: next(filter(inside, d.windows()), None))
    dark = d.screenshot().count((preedit.x, preedit.y, preedit.width, preedit.height), lambda p: max(p) < 96)
    test.assertGreater(dark, 20, "the preedit window shows no text")
    d.key("space")
    d.wait_no_window_where(inside)


class TypingTest(unittest.TestCase):
    def test_text_controls_take_typed_and_composed_text(self):
        with Desktop() as d:
            main = d.start()
            authoring.open_edit_view(d, main)
            authoring.add_screen(d, main)
            right = authoring.text_right(d)
            authoring.enter_text(d, right.center())
            type_with_altgr(d)
            composed_with_preedit(self, d, authoring.around(right), "!")
            below = authoring.text_below(d)
            authoring.enter_text(d, below.center())
            type_with_compose(d)
            # Key repeat: x held down until a run of x has appeared.
            line = authoring.first_line(below)
            before = d.screenshot()
            d.hold_key("x", lambda: d.changed_pixels(before, line) > 400, "repeated x to appear")
            # Add table's items are greyed while a text box is edited: a click on the screen's
            # thumbnail ends the editing.
            d.click(*authoring.thumbnail(d, 0))
            d.wait_idle()
            table = authoring.add_table(d, main)
            authoring.enter_text(d, authoring.first_cell(table))
            type_with_altgr(d)
            # Tab goes on to the next cell, Shift+Tab back: "2" lands in the second cell, then
            # "1" at the end of the first.
            d.key("Tab")
            d.type("2")
            d.key("shift+Tab", "End")
            d.type("1")
            # Add question is greyed while a table cell is edited: a click on the screen's
            # thumbnail ends the editing.
            d.click(*authoring.thumbnail(d, 0))
            d.wait_idle()
            authoring.add_multiple_choice(d, main)
            authoring.enter_text(d, authoring.option_a(d))
            type_with_compose(d)
            # Ctrl+S is not taken while a question panel has the focus: the thumbnail takes it.
            d.click(*authoring.thumbnail(d, 1))
            d.wait_idle()
            dump = d.dump(authoring.save_as(d, "typed.ksv"))

            boxes = [line.strip() for line in dump.splitlines() if "Click and add text." in line]
            self.assertEqual(len(boxes), 2, boxes)
            self.assertEqual(boxes[0], "text: Click and add text." + PHRASE + "!")
            self.assertRegex(boxes[1], "^text: Click and add text." + PHRASE + "xxx+$")
            cells = [line.strip() for line in dump.splitlines() if line.strip().startswith("text: \\r\\n")]
            self.assertEqual([c.split("\\r\\n")[1:3] for c in cells], [[PHRASE + "1", "2"]])
            option = re.search(r"^\s*option A: (.*)$", dump, re.M)
            self.assertIsNotNone(option, "no option A in the dump")
            self.assertEqual(rtf_text(option.group(1)), PHRASE)


if __name__ == "__main__":
    unittest.main()
