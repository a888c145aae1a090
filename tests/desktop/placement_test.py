"""New and pasted objects under a person's mouse and keys: a picture added from the library is
selected at once, its handles drawn over the pictures beneath it, and a copy pasted by Ctrl+C and
Ctrl+V goes beside it, selected in its turn, as the saved course shows."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import authoring  # noqa: E402
from kvdesktop import Desktop, wait_until  # noqa: E402

LIBRARY = "^Add graphic from library$"
SEARCH, RESULTS, INSERT = 1297, 1298, 1302  # the library dialog's controls


def pictures(d):
    return d.controls(cls="^CStatic$", text="^picture$")


def new_picture(d, before):
    """The picture window that was not there before."""
    known = {(c.x, c.y, c.width, c.height) for c in before}
    return wait_until("a new picture", lambda: next(
        (c for c in pictures(d) if (c.x, c.y, c.width, c.height) not in known), None))


def dark(rgb):
    return max(rgb) < 80


def left_band(picture):
    """The strip just left of the picture, where its tracker's hatched border lies."""
    return (picture.x - 4, picture.y + 20, 3, picture.height - 40)


def add_library_picture(d):
    authoring.choose_from_button_menu(d, "Edit graphic", ["Down", "Down"])  # Add graphic from library...
    d.wait_window(LIBRARY)
    d.click(*d.control(id=SEARCH, top=LIBRARY).center())
    results = d.control(id=RESULTS, top=LIBRARY)
    d.click(results.x + 40, results.y + 40)  # the first picture found
    d.click(*d.control(id=INSERT, top=LIBRARY).center())
    d.wait_no_window(LIBRARY)


class PlacementTest(unittest.TestCase):
    def test_a_library_picture_is_selected_over_the_others_and_its_copy_pasted_beside_it(self):
        with Desktop() as d:
            main = d.start()
            authoring.open_edit_view(d, main)
            authoring.add_screen(d, main)
            placeholder = next(iter(pictures(d)))
            before = pictures(d)
            add_library_picture(d)
            added = new_picture(d, before)
            # It lies over the layout's picture placeholder; its tracker is drawn over that window.
            band = left_band(added)
            self.assertGreaterEqual(band[0], placeholder.x)
            self.assertLessEqual(band[0] + band[2], placeholder.x + placeholder.width)
            d.wait_pixels("the new picture's tracker over the picture beneath", band, dark, minimum=8)

            # Copied and pasted: beside the original, selected (its tracker drawn), the original not.
            d.key("ctrl+c")
            d.key("ctrl+v")
            pasted = new_picture(d, before + [added])
            self.assertEqual((pasted.x - added.x, pasted.y - added.y), (10, 10))
            self.assertEqual((pasted.width, pasted.height), (added.width, added.height))
            d.wait_pixels("the pasted picture's tracker", left_band(pasted), dark, minimum=8)
            # Pasted again: beside the first copy, not onto it.
            d.key("ctrl+v")
            again = new_picture(d, before + [added, pasted])
            self.assertEqual((again.x - added.x, again.y - added.y), (20, 20))

            # The course keeps the three where they were shown: 10 pixels apart, of one size.
            dump = d.dump(authoring.save_as(d, "pasted.ksv"))
            found = {}
            for rect, name in re.findall(r"rect: \((-?\d+,-?\d+\)-\(-?\d+,-?\d+)\)\n\s*file: (.+)", dump):
                found.setdefault(name, []).append([int(v) for v in re.findall(r"-?\d+", rect)])
            copies = next(rects for rects in found.values() if len(rects) == 3)
            left, top, right, bottom = copies[0]
            self.assertEqual(copies, [[left + k, top + k, right + k, bottom + k] for k in (0, 10, 20)])


if __name__ == "__main__":
    unittest.main()
