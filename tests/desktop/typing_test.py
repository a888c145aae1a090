"""Typed text reaches the program's own text boxes by real key presses, and is saved as typed."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import authoring  # noqa: E402
from kvdesktop import Desktop  # noqa: E402

PHRASE = "Typed text, 42!"


class TypingTest(unittest.TestCase):
    def test_text_boxes_take_typed_and_composed_text(self):
        with Desktop() as d:
            main = d.start()
            authoring.open_edit_view(d, main)
            authoring.add_screen(d, main)
            authoring.enter_text(d, main, authoring.TEXT_RIGHT)
            d.type(PHRASE)
            authoring.enter_text(d, main, authoring.TEXT_BELOW)
            # Dead keys and the compose key, as a keyboard without those letters enters them.
            d.key("dead_acute", "e", "dead_diaeresis", "u", "Multi_key", "s", "s", "dead_tilde", "n")
            course = os.path.join(d.work, "typed.ksv")
            authoring.save_as(d, course)
            dump = d.dump(course)
            self.assertIn("Click and add text." + PHRASE, dump)
            self.assertIn("Click and add text.éüßñ", dump)


if __name__ == "__main__":
    unittest.main()
