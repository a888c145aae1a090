"""The whole road of a new author, by keys and clicks only: a new course, a theme chosen in the
Settings view, three screens with a heading, a bulleted paragraph and a picture from a file, a
multiple-choice question, a fill-in-the-blanks question and a crossword, then the SCORM 2004 package
of the Publish view, which Chromium shows under a test LMS."""

import json
import os
import re
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import authoring  # noqa: E402
from kvdesktop import Desktop, wait_until  # noqa: E402

# Points of the main window's client area. The Settings view: its page list, the Themes page's list,
# the Management page's LMS tab and its version.
THEMES_PAGE = (70, 143)
SECOND_THEME = (220, 191)         # "Harbour", below "Classical"
MANAGEMENT_PAGE = (82, 483)
LMS_TAB = (493, 330)
SCORM_2004 = (377, 457)
# The Edit view: the text toolbar's "Bulleting", the picture placeholder of a new screen, the
# "Edit graphic" button and its menu's "Replace graphic from file...".
BULLETING = (628, 57)
PICTURE = (435, 330)
EDIT_GRAPHIC = (737, 823)
REPLACE_FROM_FILE_ITEM = (793, 708)
# Question panels: the multiple-choice panel's question, options and first "Correct" box; the
# fill-in-the-blanks panel's question text and its "Word 1"; "Add activity" and its "Crossword
# puzzle"; the crossword's answer and clue columns, its first row and the row height.
MC_QUESTION = (600, 172)
MC_OPTIONS = [(600, 271), (600, 323), (600, 375)]
MC_CORRECT_A = (244, 271)
FILL_IN_BLANKS_ITEM = (219, 628)
BLANKS_QUESTION = (600, 260)
BLANKS_WORD_1 = (500, 337)
ADD_ACTIVITY = (347, 823)
CROSSWORD_ITEM = (357, 683)
CROSSWORD_ANSWER_X, CROSSWORD_CLUE_X, CROSSWORD_ROW_1, CROSSWORD_ROW = 312, 550, 231, 17
# The Publish view's step button and the LMS row's "Publish now".
PUBLISH_STEP = (470, 22)
PUBLISH_LMS = (504, 423)

HEADING = "Rivers of Europe"
BULLET = "The Danube flows east"
LATER = "From the Black Forest to the Black Sea"
QUESTION = "Which river flows through Vienna?"
OPTIONS = ["The Danube", "The Rhine", "The Thames"]
BLANKS = "The **** is the longest river of the Alps."
NODE = shutil.which("node")
BROWSER_CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "published_course.js")
CROSSWORD = [("DANUBE", "Flows through Vienna"), ("RHINE", "Flows through Basel")]


def replace_picture(d, main, path):
    """Replace graphic from file... of the "Edit graphic" button for the picture at PICTURE, the file
    named in the dialog's location field."""
    d.click(*main.at(*PICTURE))
    d.wait_idle()
    d.click(*main.at(*EDIT_GRAPHIC))
    d.wait_idle()
    d.click(*main.at(*REPLACE_FROM_FILE_ITEM))
    d.wait_window("^Replace graphic from file$")
    d.key("ctrl+a")
    d.type(path)
    d.key("Return")
    d.wait_no_window("^Replace graphic from file$")
    d.wait_idle()


class NewAuthorTest(unittest.TestCase):
    def test_a_course_from_a_new_start_to_its_package_in_a_browser(self):
        with Desktop() as d:
            main = d.start()
            picture = os.path.join(d.work, "river.png")
            subprocess.run(["convert", "-size", "120x80", "xc:#d04020", picture], check=True)

            # Settings: the second theme, and SCORM 2004 for the LMS package.
            for point in (THEMES_PAGE, SECOND_THEME, MANAGEMENT_PAGE, LMS_TAB, SCORM_2004):
                d.click(*main.at(*point))
                d.wait_idle()
            wait_until("the title to mark the change", lambda: d.find_window(r"^Untitled\* - Kestrova$"))

            # Three screens; on the first, a heading in bold and a bulleted paragraph.
            authoring.open_edit_view(d, main)
            for _ in range(3):
                authoring.add_screen(d, main)
            d.click(*authoring.thumbnail(d, 0))
            d.wait_idle()
            authoring.enter_text(d, authoring.text_right(d).center())
            d.key("ctrl+a")
            d.type(HEADING)
            d.key("shift+Home", "ctrl+b", "End", "Return", "ctrl+b")
            d.click(*main.at(*BULLETING))
            d.wait_idle()
            d.type(BULLET)
            d.key("Escape")
            d.wait_idle()

            # The picture placeholder takes a picture from a file.
            replace_picture(d, main, picture)

            # A multiple-choice question filled in its panel, the first option right.
            authoring.add_multiple_choice(d, main)
            for point, text in [(MC_QUESTION, QUESTION)] + list(zip(MC_OPTIONS, OPTIONS)):
                d.click(*main.at(*point))
                d.wait_idle()
                d.type(text)
            d.click(*main.at(*MC_CORRECT_A))
            d.wait_idle()

            # A fill-in-the-blanks question: a text with a blank and its word.
            d.click(*authoring.toolbar_button(d, "Add question").center())
            d.wait_idle()
            d.click(*main.at(*FILL_IN_BLANKS_ITEM))
            d.wait_idle()
            for point, text in ((BLANKS_QUESTION, BLANKS), (BLANKS_WORD_1, "Rhine")):
                d.click(*main.at(*point))
                d.wait_idle()
                d.type(text)

            # A crossword of two crossing words, typed into its list's in-place editors.
            d.click(*main.at(*ADD_ACTIVITY))
            d.wait_idle()
            d.click(*main.at(*CROSSWORD_ITEM))
            d.wait_idle()
            for row, (answer, clue) in enumerate(CROSSWORD):
                y = CROSSWORD_ROW_1 + row * CROSSWORD_ROW
                for x, text in ((CROSSWORD_ANSWER_X, answer), (CROSSWORD_CLUE_X, clue)):
                    d.click(*main.at(x, y))
                    d.wait_idle()
                    d.type(text)
                    d.key("Return")
            d.wait_idle()

            course = authoring.save_as(d, "road.ksv")
            dump = d.dump(course)
            for text in ("Harbour", "text: %s\\r\\n%s" % (HEADING, BULLET), "file: river.png", QUESTION,
                         *OPTIONS, BLANKS, "word 1: Rhine", "row 1 answer: DANUBE", "row 1 clue: Flows through Vienna",
                         "row 2 answer: RHINE", "row 2 clue: Flows through Basel"):
                self.assertIn(text, dump)
            self.assertEqual(len(re.findall(r"^screen: main ", dump, re.M)), 6, dump)

            # A text typed after the save is a change the title marks; publishing saves it first.
            d.click(*authoring.thumbnail(d, 0))
            d.wait_idle()
            authoring.enter_text(d, authoring.text_below(d).center())
            d.key("ctrl+a")
            d.type(LATER)
            d.key("Escape")
            wait_until("the title to mark the change", lambda: d.find_window(r"^road\.ksv\* - Kestrova$"))
            # So is a picture replaced after a save.
            d.key("ctrl+s")
            wait_until("the title to show it saved", lambda: d.find_window(r"^road\.ksv - Kestrova$"))
            replace_picture(d, main, picture)
            wait_until("the title to mark the change", lambda: d.find_window(r"^road\.ksv\* - Kestrova$"))

            # The Publish view's LMS package: done when the program says so.
            d.click(*main.at(*PUBLISH_STEP))
            d.wait_idle()
            d.click(*main.at(*PUBLISH_LMS))
            done = wait_until("the message that publishing is done",
                              lambda: authoring.message_box(d, main), timeout=180)
            d.activate(done)
            d.key("Return")
            self.assertIn("text: " + LATER, d.dump(course))
            package = os.path.join(d.work, "road Published files", "LMS")
            with open(os.path.join(package, "imsmanifest.xml")) as f:
                self.assertIn("<schemaversion>2004", f.read())
            self.check_in_browser(d, package)

    def check_in_browser(self, d, package):
        """The package under the test LMS in Chromium: the first screen with the heading in bold, the
        bullet and the picture; the questions with their fields; the crossword's ten letter boxes with its clues."""
        screens = [
            {"texts": [HEADING, BULLET, LATER], "picture": "river.png",
             "selector": '#main li:has-text("%s"), #main span[style*="bold"]:has-text("%s")' % (BULLET, HEADING),
             "count": 2},
            {"texts": [QUESTION, *OPTIONS], "selector": "#main input[id^=mcOption]", "count": 3},
            {"texts": ["is the longest river of the Alps."], "selector": "#fbBlank0"},
            {"texts": [clue for _, clue in CROSSWORD], "selector": "#main input", "count": 10},
        ]
        r = subprocess.run([NODE, BROWSER_CHECK, package, os.path.join(d.work, "browser"), json.dumps(screens)],
                           capture_output=True, text=True, timeout=120)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)


def require_browser():
    """Exits 77 (skip) when node, Chromium or the browser tests' packages are missing, or fails
    under CI=true (the browser check says which)."""
    if NODE is None:
        if os.environ.get("CI") == "true":
            sys.exit("desktop test: node is missing (scripts/install-deps.sh installs it)")
        print("desktop test skipped, node is missing")
        sys.exit(77)
    r = subprocess.run([NODE, BROWSER_CHECK])
    if r.returncode != 0:
        sys.exit(r.returncode)


if __name__ == "__main__":
    require_browser()
    unittest.main()
