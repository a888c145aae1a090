"""Steps of the program's own windows for desktop tests: where its buttons are and how a person
reaches its views. Points are relative to the main window's client area (Desktop.start())."""

import os
import re

from kvdesktop import wait_until

EDIT_STEP = (334, 22)            # the "3 Edit" step button
ADD_SCREEN = (70, 823)           # "Add screen" below the canvas; its menu's first item:
NEW_SCREEN_ITEM = (82, 777)      # "New screen..."
# The default template's two text boxes on a new screen (picture top left, text right, text below).
TEXT_RIGHT = (926, 261)
TEXT_BELOW = (599, 551)


def open_edit_view(d, main):
    d.click(*main.at(*EDIT_STEP))
    d.wait_idle()


def add_screen(d, main):
    """Adds a screen of the first template through Add screen > New screen... and the Template dialog."""
    d.click(*main.at(*ADD_SCREEN))
    d.wait_idle()
    d.click(*main.at(*NEW_SCREEN_ITEM))
    d.wait_window("^Template$")
    d.key("Return")
    d.wait_no_window("^Template$")
    d.wait_idle()


def enter_text(d, main, point):
    """Puts the caret into the text box at point. A box clicked while another is being edited is
    only selected by the first click; the second one enters it."""
    for _ in range(2):
        d.click(*main.at(*point))
        d.wait_idle()


def save_as(d, path):
    """Ctrl+S on an unnamed course: the Save As dialog takes the whole path in its name field."""
    d.key("ctrl+s")
    # The keys go to the dialog once the window manager has given it the focus.
    d.activate(d.wait_window("^Save As$"))
    d.key("ctrl+a")
    d.type(path)
    d.key("Return")
    d.wait_no_window("^Save As$")
    d.wait_file(path)
    title = r"^%s - Kestrova$" % re.escape(os.path.basename(path))
    wait_until("the title to name the course", lambda: d.find_window(title))
