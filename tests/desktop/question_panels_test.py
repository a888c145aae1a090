"""Question and activity panels under a person's keys: a click on a disabled box of the
multiple-choice panel takes the keys from the field that had them, the word search and crossword
grids are filled by the keyboard alone (Return down a column, Tab on to the next cell), the focus
never leaving the grid, and a hangman's list keeps what was typed into it while its screen is left
for many others. Controls are found where the program reports them."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import authoring  # noqa: E402
from kvdesktop import Desktop, wait_until  # noqa: E402

# Control ids of the multiple-choice panel: the specific-feedback box, Option D's feedback, the
# correct and wrong answer feedback boxes, Option A.
OPTION_D_FEEDBACK, CORRECT_FEEDBACK, WRONG_FEEDBACK, OPTION_A = 2032, 1281, 1282, 1210


def open_edit_view(d):
    d.click(*authoring.toolbar_button(d, "Edit").center())
    d.wait_idle()


choose_from_button_menu = authoring.choose_from_button_menu


def activity_grid(d):
    """The activity panel's list: the list right of the screens' thumbnail list."""
    def found():
        lists = sorted(d.controls(cls="^CListCtrl$"), key=lambda c: c.x)
        return lists[-1] if len(lists) > 1 else None
    return wait_until("the activity's grid", found)


def inside(control, dx=0.8):
    """A point in the box's right part, away from its text."""
    return control.x + int(control.width * dx), control.y + control.height // 2


class QuestionPanelsTest(unittest.TestCase):
    def test_a_click_on_a_disabled_feedback_box_leaves_no_field_taking_the_keys(self):
        with Desktop() as d:
            main = d.start()
            open_edit_view(d)
            choose_from_button_menu(d, "Add question", ["Down"] * 4)  # Multiple choice
            d.click(*d.control(text="^Set specific feedback for each option$").center())
            d.wait_idle()
            feedback = d.control(id=OPTION_D_FEEDBACK, enabled=True)
            d.click(*feedback.center())
            d.type("Act now.")
            correct = d.control(id=CORRECT_FEEDBACK, enabled=False)
            self.assertFalse(d.control(id=WRONG_FEEDBACK).enabled)

            # The disabled boxes look disabled: another background than an enabled box's.
            d.wait_idle()
            shot = d.screenshot()
            self.assertNotEqual(shot.pixel(*inside(correct)), shot.pixel(*inside(d.control(id=OPTION_A))))

            # A click on the disabled box leaves the keys with no field: Ctrl+A and typing change nothing.
            d.click(*correct.center())
            d.wait_idle()
            focus = d.focused()
            self.assertTrue(focus is None or focus.id != OPTION_D_FEEDBACK, focus)
            d.key("ctrl+a")
            d.type("Lost")
            d.wait_idle()
            self.assertEqual(d.control(id=OPTION_D_FEEDBACK).text, "Act now.")
            course = authoring.save_as(d, "feedback.ksv")
            dump = d.dump(course)
            self.assertIn("Act now.", dump)
            self.assertNotIn("Lost", dump)

    def fill_grid(self, d, rows, between):
        """Focuses the activity's grid, goes to its first row and opens its first text cell (Home,
        Return), then types each cell, pressing between after each."""
        grid = activity_grid(d)
        d.click(grid.x + grid.width // 2, grid.y + grid.height // 2)
        d.wait_idle()
        d.key("Escape", "Home", "Return")
        d.wait_idle()
        for cells in rows:
            for cell, key in zip(cells, between):
                d.type(cell)
                d.key(key)
                focus = d.focused()
                self.assertIsNotNone(focus)
                self.assertEqual(focus.cls, "CEdit", "the focus left the grid after %r" % cell)
        return grid

    def test_word_search_is_filled_by_return_down_the_grid(self):
        with Desktop() as d:
            main = d.start()
            open_edit_view(d)
            choose_from_button_menu(d, "Add activity", ["Up"])  # Wordsearch game
            words = ["OTTER", "BADGER", "FERRET", "MARTEN"]
            grid = self.fill_grid(d, [[w] for w in words], ["Return"])
            # The panel is still there, with its grid.
            self.assertEqual(activity_grid(d).id, grid.id)
            course = authoring.save_as(d, "wordsearch.ksv")
            dump = d.dump(course)
            for w in words:
                self.assertIn(w, dump)

    def test_crossword_is_filled_by_tab_from_answer_to_clue_to_the_next_answer(self):
        with Desktop() as d:
            main = d.start()
            open_edit_view(d)
            choose_from_button_menu(d, "Add activity", ["Down"])  # Crossword puzzle
            timer = d.control(text="^Enable timer$")
            clues = [("DANUBE", "Flows through Vienna"), ("RHINE", "Flows through Basel"),
                     ("LOIRE", "The longest river of France")]
            self.fill_grid(d, clues, ["Tab", "Tab"])
            # The spaces of the clues went into the clues, not to the timer's box.
            self.assertEqual(d.control(id=timer.id).text, "Enable timer")
            course = authoring.save_as(d, "crossword.ksv")
            dump = d.dump(course)
            for answer, clue in clues:
                self.assertIn(answer, dump)
                self.assertIn(clue, dump)
            self.assertNotIn("timer: off", dump.lower().replace("timer=off", "timer: off"))

    def test_a_hangman_word_too_long_for_the_game_is_still_there_after_many_screens(self):
        with Desktop() as d:
            d.start()
            open_edit_view(d)
            hangman = ["Down", "Down"]  # Hangman game
            choose_from_button_menu(d, "Add activity", hangman)
            # Fifteen letters: more than the game takes, so only the list holds the word.
            self.fill_grid(d, [["Extraordinarily", "Very long"]], ["Tab", "Tab"])
            d.key("Escape")
            d.wait_idle()
            for _ in range(9):
                choose_from_button_menu(d, "Add activity", hangman)
            # Left for nine screens, its panel went. Back to it by the thumbnail list's Home key.
            screens = d.control(id=authoring.THUMBNAIL_LIST)
            d.click(screens.x + screens.width // 2, screens.y + screens.height - authoring.THUMBNAIL_STEP // 2)
            d.wait_idle()
            d.key("Home")
            d.wait_idle()
            grid = activity_grid(d)
            d.click(grid.x + grid.width // 2, grid.y + grid.height // 2)
            d.wait_idle()
            d.key("Escape", "Home", "Return")
            d.wait_idle()
            cell = wait_until("the word's cell open", lambda: (lambda f: f if f and f.cls == "CEdit" else None)(
                d.focused()))
            self.assertEqual(cell.text, "Extraordinarily")
            d.key("Tab")
            d.wait_idle()
            self.assertEqual(d.focused().text, "Very long")


if __name__ == "__main__":
    unittest.main()
