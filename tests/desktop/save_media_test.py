"""A save of a course whose pictures are missing from its project folder, by real keys: the course
file is written all the same, and one message names the missing files."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import authoring  # noqa: E402
from kvdesktop import Desktop, wait_until  # noqa: E402


def pictures_under(folder):
    found = []
    for root, _, files in os.walk(folder):
        found += [os.path.join(root, f) for f in files if f.lower().endswith((".png", ".jpg", ".gif"))]
    return sorted(found)


def messages(d):
    """The texts of the program's messages so far, from its log ("Kestrova: text", lines after the
    first belonging to it until the next message or a line of the toolkit)."""
    with open(d.log_path, errors="replace") as f:
        log = f.read()
    return re.findall(r"^Kestrova: (.*?)(?=^\S+: |\Z)", log, re.M | re.S)


class SaveMediaTest(unittest.TestCase):
    def test_a_course_with_a_missing_picture_is_saved_and_the_file_named_once(self):
        with Desktop() as d:
            main = d.start()
            authoring.open_edit_view(d, main)
            authoring.add_screen(d, main)
            course = authoring.save_as(d, "lesson.ksv")
            pictures = pictures_under(os.path.join(d.work, "lesson", "Images"))
            self.assertTrue(pictures, "the template's screen brings a picture into the project folder")
            d.key("alt+F4")
            self.assertEqual(d.wait_exit(), 0)

            for picture in pictures:
                os.remove(picture)
            main = d.start(course, title=r"^lesson\.ksv - Kestrova$")
            authoring.open_edit_view(d, main)
            authoring.add_screen(d, main)
            wait_until("the title to mark the change", lambda: d.find_window(r"^lesson\.ksv\* - Kestrova$"))
            told = len(messages(d))
            since = os.stat(course).st_mtime_ns
            d.key("ctrl+s")
            box = wait_until("the message naming the missing pictures", lambda: authoring.message_box(d, main))
            d.activate(box)
            d.key("Return")
            d.wait_file(course, since=since)
            wait_until("the title to show it saved", lambda: d.find_window(r"^lesson\.ksv - Kestrova$"))
            d.wait_no_window_where(lambda w: w.id != main.id and w.name.startswith("Kestrova"))
            said = messages(d)[told:]
            self.assertEqual(len(said), 1, said)
            self.assertTrue(said[0].startswith("The course was saved to\n" + course), said[0])
            # The picture is named, not the resized copies made from it.
            originals = [p for p in pictures if os.sep + "Resized" + os.sep not in p]
            self.assertTrue(originals)
            for picture in originals:
                self.assertIn(picture, said[0])
            self.assertNotIn("Failed to copy file", said[0])
            # The course file opens with both screens.
            self.assertEqual(d.dump(course).count("screen: main "), 2)


if __name__ == "__main__":
    unittest.main()
