"""The screen preview in the program's own window, as a person uses it: a multiple-choice question
filled in its panel, previewed, answered by the keys and Done: the question's feedback shows, as
it does in the published course."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import authoring  # noqa: E402
from kvdesktop import Desktop, wait_until  # noqa: E402

# The multiple-choice panel's question, options A to C and the box marking A as correct.
QUESTION, OPTIONS, A_IS_CORRECT = 1209, (1210, 1212, 1213), 1211
PAGE = (1008, 680)  # the course page at the preview window's top left
# Tab goes through the navigation bar's three buttons (Next, Back, Quit), then the options.
NAVIGATION_BUTTONS = 3


def white(rgb):
    return rgb == (255, 255, 255)


class PreviewTest(unittest.TestCase):
    def test_done_in_the_preview_shows_the_questions_feedback(self):
        with Desktop() as d:
            main = d.start()
            authoring.open_edit_view(d, main)
            authoring.add_multiple_choice(d, main)
            for control, text in [(QUESTION, "Which river flows through Vienna?")] + list(
                    zip(OPTIONS, ["The Danube", "The Rhine", "The Thames"])):
                d.click(*d.control(id=control).center())
                d.wait_idle()
                d.type(text)
            d.click(*d.control(id=A_IS_CORRECT).center())
            d.wait_idle()

            d.click(*authoring.toolbar_button(d, "Preview").center())
            preview = d.wait_window("^Preview")
            page = (preview.x, preview.y, min(PAGE[0], preview.width), min(PAGE[1], preview.height))
            d.wait_idle(rect=page, timeout=60)
            d.activate(preview)
            before = d.screenshot().count(page, white)
            # The first option chosen by the keys, then Done.
            d.key(*["Tab"] * (NAVIGATION_BUTTONS + 1), "space", "Tab", "Return")
            # The feedback is a white box over the page.
            wait_until("the feedback over the previewed page",
                       lambda: d.screenshot().count(page, white) > before + 10000)


if __name__ == "__main__":
    unittest.main()
