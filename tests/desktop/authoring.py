"""Steps of the program's own windows for desktop tests: how a person reaches its views and adds
screens and objects, by the buttons where the program reports them, and the points of a new
screen's objects, relative to the main window's client area (Desktop.start())."""

import os
import re

import kvdesktop
from kvdesktop import wait_until

# The default template's two text boxes on a new screen (picture top left, text right, text below).
TEXT_RIGHT = (926, 261)
TEXT_RIGHT_BOX = (652, 150, 516, 280)  # that box and a margin around it (x, y, width, height)
TEXT_BELOW = (599, 551)
TEXT_BELOW_FIRST_LINE = (560, 459, 500, 22)  # the first line of that box, right of its placeholder text
THUMBNAILS = [(67, 132), (67, 240), (67, 348)]  # the left pane's screens, first to third
FIRST_CELL = (360, 173)          # a new table's first cell (it is placed at the page's top left)
ADD_QUESTION = (217, 823)        # "Add question" below the canvas
OPTION_A = (599, 271)            # the multiple-choice panel's "Option A:" field


def toolbar_button(d, text):
    """A toolbar button where the program reports it (its text: "Edit", "Add question" ...)."""
    return d.control(cls="^CMFCToolBarButton$", text="^%s$" % text)


def choose_from_button_menu(d, button, keys):
    """Opens the menu of a toolbar button and takes an item by the arrow keys and Return."""
    d.click(*toolbar_button(d, button).center())
    d.wait_idle()
    d.key(*keys, "Return")
    d.wait_idle()


def message_box(d, main):
    """A message box of the program: a window of its own titled after it ("Kestrova ...")."""
    for w in d.windows():
        if w.id != main.id and w.name.startswith("Kestrova"):
            return w
    return None


def open_edit_view(d, main):
    d.click(*toolbar_button(d, "Edit").center())
    d.wait_idle()


def add_screen(d, main):
    """Adds a screen of the first template through Add screen > New screen... and the Template dialog."""
    choose_from_button_menu(d, "Add screen", ["Down"])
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


def add_table(d, main):
    """Adds a table of the Insert Table dialog's default size to the screen shown (Add table > Add to
    screen)."""
    choose_from_button_menu(d, "Add table", ["Down", "Down"])
    d.wait_window("^Insert Table$")
    d.key("Return")
    d.wait_no_window("^Insert Table$")
    d.wait_idle()


def add_multiple_choice(d, main):
    """Adds a multiple-choice screen (the fourth item of Add question); its panel is shown."""
    choose_from_button_menu(d, "Add question", ["Down"] * 4)


def save_as(d, name):
    """Ctrl+S on an unnamed course, named in the Save As dialog, which opens in the program's working
    folder (d.work): a bare name there, as a path would open the dialog's completion list."""
    path = os.path.join(d.work, name)
    d.key("ctrl+s")
    dialog = d.wait_window("^Save As$")
    # The keys go to the dialog once the window manager has given it the focus; on a loaded machine
    # the first keys can reach it before that, so the name is typed again while the dialog stays.
    for attempt in range(3):
        d.activate(dialog)
        d.key("ctrl+a")
        d.type(name)
        d.key("Return")
        try:
            d.wait_no_window("^Save As$", timeout=10)
            break
        except kvdesktop.DesktopError:
            if attempt == 2:
                raise
    d.wait_file(path)
    title = r"^%s - Kestrova$" % re.escape(os.path.basename(path))
    wait_until("the title to name the course", lambda: d.find_window(title))
    return path
