"""Typed text reaches the program's own text controls by real key presses, and is saved as typed:
AltGr letters, dead keys, compose sequences and the input method's hex entry and East Asian text."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import authoring  # noqa: E402
from kvdesktop import Desktop  # noqa: E402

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


class TypingTest(unittest.TestCase):
    def test_text_boxes_take_typed_and_composed_text(self):
        with Desktop() as d:
            main = d.start()
            authoring.open_edit_view(d, main)
            authoring.add_screen(d, main)
            authoring.enter_text(d, main, authoring.TEXT_RIGHT)
            type_with_altgr(d)
            authoring.enter_text(d, main, authoring.TEXT_BELOW)
            type_with_compose(d)
            course = authoring.save_as(d, "typed.ksv")
            texts = [line.strip() for line in d.dump(course).splitlines() if "Click and add text." in line]
            self.assertEqual(texts, ["text: Click and add text." + PHRASE] * 2)


if __name__ == "__main__":
    unittest.main()
