"""The editor under a person's mouse and keys: context menus, commands after a click on the canvas,
the menus' letters and Escape in a text, panels that take the focus and the shortcuts, and the save
prompt after a move."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import authoring  # noqa: E402
from kvdesktop import Desktop, wait_until  # noqa: E402

# Controls where the program reports them: the Settings view's "Course name" field, the multiple-
# choice panel's "Correct answer feedback" box.
COURSE_NAME, CORRECT_FEEDBACK = 2102, 1281


def picture(d):
    """The image placeholder of a new screen of the first template."""
    return d.control(cls="^CStatic$", text="^picture$").center()


def beside_the_page(d):
    """A point of the canvas right of the page."""
    canvas = d.control(cls="^CScrollViewEx$")
    return canvas.x + canvas.width - 30, canvas.y + canvas.height // 2


class EditorTest(unittest.TestCase):
    def test_menus_commands_escape_and_the_save_prompt_after_a_move(self):
        with Desktop() as d:
            main = d.start()
            authoring.open_edit_view(d, main)
            authoring.add_screen(d, main)

            # A right-click on the picture shows its menu where the mouse is; its last item,
            # "Properties...", opens the element's properties.
            d.click(*picture(d), button=3)
            d.wait_idle()
            d.key("Up", "Return")
            d.wait_window("^Element Properties$")
            d.key("Escape")
            d.wait_no_window("^Element Properties$")

            # After a click on the canvas, Add screen > "New screen..." still opens the template list.
            d.click(*picture(d))
            d.wait_idle()
            authoring.choose_from_button_menu(d, "Add screen", ["Down"])
            d.wait_window("^Template$")
            d.key("Escape")
            d.wait_no_window("^Template$")

            # Escape ends the text editing: what is typed next does not go into the text.
            authoring.enter_text(d, authoring.text_right(d).center())
            d.type("abc")
            # While the text is edited the menus open by their letters: Insert > New Screen...
            d.key("alt+i")
            d.wait_idle()
            d.key("Return")
            d.wait_window("^Template$")
            d.key("Escape")
            d.wait_no_window("^Template$")
            d.wait_idle()
            d.key("Escape")
            d.wait_idle()
            d.type("xyz")
            # So does a click beside the page.
            authoring.enter_text(d, authoring.text_below(d).center())
            d.type("def")
            d.click(*beside_the_page(d))
            d.wait_idle()
            d.type("uvw")
            course = os.path.join(d.work, "moved.ksv")
            authoring.save_as(d, course)
            dump = d.dump(course)
            self.assertIn("Click and add text.abc", dump)
            self.assertIn("Click and add text.def", dump)
            self.assertNotIn("xyz", dump)
            self.assertNotIn("uvw", dump)
            with open(course, "rb") as f:
                saved = f.read()

            # A picture dragged by the mouse makes closing ask to save; No leaves the file alone.
            x, y = picture(d)
            d.click(x, y)
            d.wait_idle()
            d.drag((x, y), [(x + 5 * step, y + 4 * step) for step in range(1, 9)])
            wait_until("the title to mark the change", lambda: d.find_window(r"^moved\.ksv\* - Kestrova$"))
            d.key("alt+F4")
            box = wait_until("the save prompt", lambda: authoring.message_box(d, main))
            d.activate(box)
            d.key("n")  # No, by its underlined letter
            self.assertEqual(d.wait_exit(), 0)
            with open(course, "rb") as f:
                self.assertEqual(f.read(), saved)

    def test_a_panels_box_takes_the_click_and_ctrl_s_saves_from_there_and_after_a_dialog(self):
        with Desktop() as d:
            main = d.start()
            course = os.path.join(d.work, "question.ksv")
            authoring.save_as(d, course)
            # A course name typed in the Settings view is a change: the title marks it.
            d.click(*d.control(id=COURSE_NAME).center())
            d.type("Named")
            wait_until("the title to mark the change", lambda: d.find_window(r"^question\.ksv\* - Kestrova$"))
            authoring.open_edit_view(d, main)
            authoring.add_screen(d, main)
            # Right after the template dialog the shortcuts work: Ctrl+S saves.
            since = os.stat(course).st_mtime_ns
            d.key("ctrl+s")
            d.wait_file(course, since=since)
            wait_until("the title to show it saved", lambda: d.find_window(r"^question\.ksv - Kestrova$"))
            self.assertIn("Named", d.dump(course))
            authoring.add_multiple_choice(d, main)
            since = os.stat(course).st_mtime_ns

            d.click(*d.control(id=CORRECT_FEEDBACK).center())
            d.wait_idle()
            d.key("End")
            d.type(" Well done")
            d.key("ctrl+s")
            d.wait_file(course, since=since)
            self.assertIn("Well done", d.dump(course))
            # Typing in the panel's box is a change: the title marks it and closing asks to save.
            wait_until("the title to show it saved", lambda: d.find_window(r"^question\.ksv - Kestrova$"))
            d.type("!")
            wait_until("the title to mark the change", lambda: d.find_window(r"^question\.ksv\* - Kestrova$"))
            saved = os.stat(course).st_mtime_ns
            d.key("alt+F4")
            box = wait_until("the save prompt", lambda: authoring.message_box(d, main))
            d.activate(box)
            d.key("Tab", "space")  # from Yes to No
            self.assertEqual(d.wait_exit(), 0)
            self.assertEqual(os.stat(course).st_mtime_ns, saved)


if __name__ == "__main__":
    unittest.main()
