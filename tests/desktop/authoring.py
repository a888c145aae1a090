"""Steps of the program's own windows for desktop tests: how a person reaches its views and adds
screens and objects, and where its controls and a screen's objects are, all found from the layout
the program reports (screen coordinates)."""

import os
import re

import kvdesktop
from kvdesktop import wait_until

THUMBNAIL_LIST = 1206  # the left pane's list of screens
OPTION_A = 1210        # the multiple-choice panel's "Option A:" field
# A thumbnail's place in that list: the first one's centre and the step to the next one down.
THUMBNAIL_FIRST, THUMBNAIL_STEP = (62, 37), 108


def main_window_controls(d, **match):
    return [c for c in d.controls(**match) if c.top.endswith("- Kestrova")]


def text_boxes(d):
    """The shown screen's text boxes (their rich edits), top to bottom, then left to right."""
    return sorted(main_window_controls(d, cls="^CRichEditCtrl$"), key=lambda c: (c.y, c.x))


def text_right(d):
    """The default template's text box right of the picture placeholder."""
    boxes = wait_until("the screen's text boxes", lambda: text_boxes(d) if len(text_boxes(d)) >= 2 else None)
    top = min(b.y for b in boxes)
    return max((b for b in boxes if b.y == top), key=lambda b: b.x)


def text_below(d):
    """The default template's text box below the picture."""
    boxes = wait_until("the screen's text boxes", lambda: text_boxes(d) if len(text_boxes(d)) >= 2 else None)
    return max(boxes, key=lambda b: b.y)


def around(control, margin=(16, 8)):
    """The control's rectangle and a margin around it (x, y, width, height)."""
    return (control.x - margin[0], control.y - margin[1], control.width + 2 * margin[0],
            control.height + 2 * margin[1])


def first_line(box):
    """The first line of a text box, right of its placeholder text (x, y, width, height)."""
    return (box.x + box.width // 3, box.y, box.width // 2, 22)


def thumbnail(d, index):
    """The centre of the left pane's thumbnail of a screen (0: the first)."""
    pane = d.control(id=THUMBNAIL_LIST)
    return pane.x + THUMBNAIL_FIRST[0], pane.y + THUMBNAIL_FIRST[1] + index * THUMBNAIL_STEP


def first_cell(table):
    """A point in the first cell of a two-column table's box."""
    return table.x + table.width // 4, table.y + table.height // 4


def option_a(d):
    return d.control(id=OPTION_A).center()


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


def enter_text(d, point):
    """Puts the caret into the text box at point. A box clicked while another is being edited is
    only selected by the first click; the second one enters it."""
    for _ in range(2):
        d.click(*point)
        d.wait_idle()


def add_table(d, main):
    """Adds a table of the Insert Table dialog's default size to the screen shown (Add table > Add to
    screen) and returns its box."""
    before = {(c.x, c.y, c.width, c.height) for c in text_boxes(d)}
    choose_from_button_menu(d, "Add table", ["Down", "Down"])
    d.wait_window("^Insert Table$")
    d.key("Return")
    d.wait_no_window("^Insert Table$")
    d.wait_idle()
    return wait_until("the table's box", lambda: next(
        (c for c in text_boxes(d) if (c.x, c.y, c.width, c.height) not in before), None))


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
