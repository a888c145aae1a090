"""The menu bar under a person's mouse: with the recent-file list full, the File menu opens
unscrolled and its last item, Exit, is where the menu ends."""

import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import authoring  # noqa: E402
from kvdesktop import Desktop, wait_until  # noqa: E402

RECENT = "Recent File List]"


def registry_store(d):
    for root, _, files in os.walk(d.home):
        if "registry.txt" in files:
            return os.path.join(root, "registry.txt")
    return None


def list_recent_files(d, paths):
    """Writes paths as the program's recent-file list into its store (the program not running)."""
    store = wait_until("the program's settings", lambda: registry_store(d))
    with open(store, encoding="utf-8") as f:
        lines = [line for line in f.read().splitlines() if not line.startswith("sz\tFile")]
    at = next(n for n, line in enumerate(lines) if line.endswith(RECENT)) + 1
    lines[at:at] = ["sz\tFile%d\t%s" % (n + 1, p) for n, p in enumerate(paths)]
    with open(store, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


class MenusTest(unittest.TestCase):
    def test_exit_is_reachable_in_the_file_menu_with_ten_recent_files(self):
        with Desktop() as d:
            d.start()
            course = authoring.save_as(d, "first.ksv")
            d.key("alt+F4")
            self.assertEqual(d.wait_exit(), 0)
            copies = [course]
            for n in range(2, 11):
                copies.append(os.path.join(d.work, "course%d.ksv" % n))
                shutil.copy(course, copies[-1])
            list_recent_files(d, copies)

            main = d.start()
            before = {w.id for w in d.windows()}
            d.key("alt+f")
            menu = wait_until("the File menu", lambda: next((w for w in d.windows() if w.id not in before), None))
            d.wait_idle()
            menu = d.find_window("^%s$" % menu.name) or menu
            # The menu opens below the bar, all of it on the screen.
            self.assertGreaterEqual(menu.y, main.y)
            self.assertLessEqual(menu.y + menu.height, d.size[1])
            # Its last item is Exit: a click where the menu ends closes the program.
            d.click(menu.x + menu.width // 3, menu.y + menu.height - 14)
            self.assertEqual(d.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
