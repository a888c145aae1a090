"""Drives the built program as a person does: real key presses and clicks through the X server.

Usage (a test of tests/desktop, registered with kv_desktop_test in CMakeLists.txt):

    from kvdesktop import Desktop

    with Desktop() as d:                      # own Xvfb, a window manager, a fresh home folder
        main = d.start()                      # the program (KV_PROGRAM); waits for its main window
        d.click(main.x + 490, main.y + 80)    # screen coordinates (main: x, y, width, height)
        d.wait_window("^Template$")           # polls the window titles; returns a Window
        d.key("Return")                       # X key names: "ctrl+s", "dead_acute", "ISO_Level3_Shift+s"
        d.type("Café")                        # typed as key presses, one character at a time
        d.type_by_input_method("日本")         # Ctrl+Shift+U hex entry of GTK's input method
        d.wait_file(path)                     # polls until the file exists and stops changing
        d.hold_key("x", lambda: ...)          # key repeat: held down until the program shows it
        d.dump(path)                          # "kvcourse dump" of a saved course (KV_KVCOURSE)
        shot = d.screenshot(); shot.pixel(x, y)
        box = d.control(id=1281)              # a control where the program reports it (KV_LAYOUT_REPORT)
        d.click(*box.center())

Controls are found from the layout the program itself reports (id, window class, text, screen
rectangle, enabled, focus), so a theme or font that moves them does not break a test.

Input goes through the XTEST extension (xdotool), so it takes the path of a real keyboard and mouse:
the X server, GTK's focus and key handling, its input method, then the program. Waits poll the
program's state (windows, files, pixels) in short steps; nothing sleeps longer than one step.
A test whose tools are missing exits 77 (a skip), except under CI=true, where it fails.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

STEP = 0.05  # seconds between two looks at the program's state
TIMEOUT = float(os.environ.get("KV_DESKTOP_TIMEOUT", "30"))
TOOLS = ("Xvfb", "xdotool", "openbox", "import", "setxkbmap")


class DesktopError(AssertionError):
    pass


def require_tools():
    """Exits 77 (skip) when a tool is missing, or fails under CI=true."""
    missing = [t for t in TOOLS if shutil.which(t) is None]
    for var in ("KV_PROGRAM", "KV_KVCOURSE"):
        if not os.environ.get(var):
            missing.append(var)
    if missing:
        why = "missing: " + ", ".join(missing) + " (scripts/install-deps.sh installs the tools)"
        if os.environ.get("CI") == "true":
            sys.exit("desktop test: " + why)
        print("desktop test skipped, " + why)
        sys.exit(77)


def wait_until(what, probe, timeout=None):
    """Polls probe() until it returns something true, and returns that."""
    end = time.monotonic() + (timeout or TIMEOUT)
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise DesktopError("timed out waiting for " + what)
        time.sleep(STEP)


class Window:
    def __init__(self, wid, name, x, y, width, height):
        self.id, self.name = wid, name
        self.x, self.y, self.width, self.height = x, y, width, height

    def at(self, dx, dy):
        """A point of the window's client area, in screen coordinates."""
        return self.x + dx, self.y + dy

    def __repr__(self):
        return f"Window({self.id}, {self.name!r}, {self.x},{self.y} {self.width}x{self.height})"


class Control:
    """A window of the program as it reports it: id, cls (its class), text, x, y, width, height,
    enabled, focus and top (the title of its top-level window)."""

    def __init__(self, fields):
        self.id, self.cls, self.text = fields["id"], fields["class"], fields["text"]
        self.x, self.y, self.width, self.height = fields["x"], fields["y"], fields["width"], fields["height"]
        self.enabled, self.focus, self.top = fields["enabled"], fields["focus"], fields["top"]

    def center(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def at(self, dx, dy):
        return self.x + dx, self.y + dy

    def matches(self, match):
        for key, want in match.items():
            have = getattr(self, key)
            if isinstance(want, str) and key in ("text", "cls", "top"):
                if not re.search(want, have):
                    return False
            elif have != want:
                return False
        return True

    def __repr__(self):
        return f"Control({self.id}, {self.cls}, {self.text!r}, {self.x},{self.y} {self.width}x{self.height})"


class Screenshot:
    def __init__(self, ppm):
        m = re.match(rb"P6((?:\s|#[^\n]*\n)+\d+){3}\s", ppm)
        fields = re.findall(rb"\d+", re.sub(rb"#[^\n]*\n", b" ", ppm[2:m.end()])) if m else []
        if len(fields) != 3 or int(fields[2]) != 255:
            raise DesktopError("not an 8-bit PPM screenshot")
        self.width, self.height = int(fields[0]), int(fields[1])
        self.data = ppm[m.end():]
        if len(self.data) != self.width * self.height * 3:
            raise DesktopError("a short screenshot: %d of %d bytes" % (len(self.data), self.width * self.height * 3))

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def count(self, rect, match):
        """How many pixels of rect (x, y, width, height) match(rgb) accepts."""
        x0, y0, w, h = rect
        return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w) if match(self.pixel(x, y)))

    def crop(self, rect):
        x0, y0, w, h = rect
        return b"".join(self.data[((y * self.width) + x0) * 3:((y * self.width) + x0 + w) * 3]
                        for y in range(y0, y0 + h))

    def save_png(self, path):
        subprocess.run(["convert", "ppm:-", path], input=self.header() + self.data, check=False)

    def header(self):
        return b"P6\n%d %d\n255\n" % (self.width, self.height)


class Desktop:
    """A private X display with a window manager, the program on it, and the input a person gives."""

    def __init__(self, width=1600, height=1200, input_method="gtk-im-context-simple", layout=("us", "altgr-intl")):
        require_tools()
        self.size = (width, height)
        self.layout = layout
        self.input_method = input_method
        self.procs = []
        self.program = None
        self.work = tempfile.mkdtemp(prefix="kvdesktop-")
        self.home = os.path.join(self.work, "home")
        os.makedirs(self.home)
        self.log_path = os.path.join(self.work, "program.log")
        self.layout_path = os.path.join(self.work, "layout.jsonl")

    # The display.

    def __enter__(self):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % self.size,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        self.procs.append(xvfb)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise DesktopError("Xvfb did not start")
        self.env = dict(os.environ)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.update({
            "DISPLAY": ":" + number, "HOME": self.home, "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_RUNTIME_DIR": self.work, "GTK_IM_MODULE": self.input_method, "NO_AT_BRIDGE": "1",
            "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "ASAN_OPTIONS": "detect_leaks=0",
            "KV_LAYOUT_REPORT": self.layout_path,
        })
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(wm)
        # The keyboard: US with AltGr letters (AltGr+s: ß, AltGr+e: é) and a compose key (Multi_key).
        if self.layout:
            subprocess.run(["setxkbmap", "-display", self.env["DISPLAY"], "-layout", self.layout[0], "-variant",
                            self.layout[1], "-option", "compose:menu"], check=True)
        # The window manager is up once it announces its desktops.
        wait_until("the window manager", lambda: (self._xdotool("get_num_desktops", check=False) or "0").strip()
                   not in ("", "0"))
        return self

    def __exit__(self, kind, value, tb):
        if kind is not None:
            self.report_failure()
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        if kind is None and os.environ.get("KV_DESKTOP_KEEP") != "1":
            shutil.rmtree(self.work, ignore_errors=True)
        return False

    def report_failure(self):
        try:
            shot = os.path.join(self.work, "failure.png")
            self.screenshot().save_png(shot)
            print("desktop: screenshot at " + shot + "; windows: " + repr(self.windows()), file=sys.stderr)
        except Exception as e:  # the display may be gone
            print("desktop: no screenshot (%s)" % e, file=sys.stderr)
        if os.path.exists(self.log_path):
            with open(self.log_path, errors="replace") as f:
                print("desktop: program output:\n" + f.read()[-6000:], file=sys.stderr)

    # The program.

    def start(self, *args, title=r"- Kestrova$"):
        """Starts the program with args and returns its main window once shown."""
        with open(self.log_path, "w") as log:
            self.program = subprocess.Popen([os.environ["KV_PROGRAM"], *args], env=self.env, stdout=log,
                                            stderr=subprocess.STDOUT, cwd=self.work)
        self.procs.append(self.program)
        self.wait_window(title, timeout=max(TIMEOUT, 60))
        # The main window shows at a first size, then takes its place once the course is laid out.
        main = self.wait_placed(title, steps=60)
        self.activate(main)
        self.wait_idle()
        return main

    def activate(self, window):
        """Gives the window the focus through the window manager, as a click on its title would."""
        self._xdotool("windowactivate", "--sync", window.id, check=False)
        wait_until("the window to be active", lambda: (self._xdotool("getactivewindow", check=False) or "").strip()
                   == window.id)

    def wait_placed(self, title, steps=20):
        """Waits until the window titled so keeps its place and size for a number of polling steps."""
        state = {"last": None, "same": 0}

        def placed():
            w = self.find_window(title)
            where = w and (w.x, w.y, w.width, w.height)
            state["same"] = state["same"] + 1 if where and where == state["last"] else 0
            state["last"] = where
            return w if state["same"] >= steps else None

        return wait_until("the window /%s/ to settle" % title, placed)

    def running(self):
        return self.program is not None and self.program.poll() is None

    def wait_exit(self, timeout=None):
        wait_until("the program to end", lambda: not self.running(), timeout)
        return self.program.returncode

    # Windows.

    def _xdotool(self, *args, check=True):
        r = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        if r.returncode != 0:
            if check:
                raise DesktopError("xdotool %s: %s" % (" ".join(args), r.stderr.strip()))
            return None
        return r.stdout

    def windows(self):
        """The visible top-level windows of the program: [Window]."""
        # By class: popups (menus, the preedit) have no title.
        ids = self._xdotool("search", "--onlyvisible", "--class", ".", check=False) or ""
        found = []
        for wid in ids.split():
            name = self._xdotool("getwindowname", wid, check=False)
            geo = self._xdotool("getwindowgeometry", "--shell", wid, check=False)
            if name is None or geo is None:
                continue
            g = dict(line.split("=", 1) for line in geo.split() if "=" in line)
            found.append(Window(wid, name.rstrip("\n"), int(g["X"]), int(g["Y"]), int(g["WIDTH"]),
                                int(g["HEIGHT"])))
        return found

    def find_window(self, title):
        for w in self.windows():
            if re.search(title, w.name) and w.width > 1 and w.height > 1:
                return w
        return None

    def wait_window(self, title, timeout=None):
        """Waits until a window whose title matches the regular expression is shown."""
        if self.program is not None and not self.running():
            raise DesktopError("the program ended with %s" % self.program.returncode)
        return wait_until("a window titled /%s/" % title, lambda: self._alive() and self.find_window(title), timeout)

    def wait_no_window(self, title, timeout=None):
        wait_until("no window titled /%s/" % title, lambda: self._alive() and self.find_window(title) is None,
                   timeout)

    def wait_no_window_where(self, match, timeout=None):
        """Waits until no shown window satisfies match(Window)."""
        wait_until("a window to go", lambda: self._alive() and not any(match(w) for w in self.windows()), timeout)

    def _alive(self):
        if self.program is not None and not self.running():
            raise DesktopError("the program ended with %s" % self.program.returncode)
        return True

    def wait_idle(self, shots=6, rect=None, timeout=None):
        """Waits until the screen (or rect of it) settles: its last shots show at most two pictures
        (a blinking caret alternates between two)."""
        recent = []

        def settled():
            shot = self.screenshot()
            recent.append(hash(shot.data if rect is None else shot.crop(rect)))
            del recent[:-shots]
            return len(recent) == shots and len(set(recent)) <= 2

        wait_until("the screen to settle", settled, timeout)

    # The program's own layout.

    def program_layout(self):
        """The program's shown windows, as it reports them now: [Control]."""
        try:
            os.remove(self.layout_path)
        except FileNotFoundError:
            pass
        with open(self.layout_path + ".request", "w"):
            pass
        wait_until("the program's layout", lambda: self._alive() and os.path.exists(self.layout_path))
        with open(self.layout_path, encoding="utf-8") as f:
            return [Control(json.loads(line)) for line in f if line.strip()]

    def controls(self, **match):
        """The shown controls whose fields match (text, cls and top as regular expressions)."""
        return [c for c in self.program_layout() if c.matches(match)]

    def control(self, **match):
        """Waits until a shown control matches and returns the first one."""
        return wait_until("a control %r" % match, lambda: next(iter(self.controls(**match)), None))

    def focused(self):
        return next((c for c in self.program_layout() if c.focus), None)

    # Input.

    def key(self, *keys):
        """Presses and releases keys by their X names ("Return", "ctrl+s", "dead_acute", "a")."""
        self._xdotool("key", "--delay", "30", *keys)

    def type(self, text):
        """Types printable ASCII text as key presses (Shift where the keyboard needs it). Other
        characters go by key() with the keys that make them (dead keys, AltGr, Multi_key) or by
        type_by_input_method(): xdotool would give them a keycode of their own for a moment, which
        the toolkit may read with the keyboard map of before."""
        if any(not (" " <= ch <= "~") for ch in text):
            raise DesktopError("type() takes printable ASCII only: %r" % text)
        self._xdotool("type", "--delay", "30", text)

    def type_by_input_method(self, text):
        """Enters each character through GTK's input method: Ctrl+Shift+U, its hex code, space."""
        for ch in text:
            self.key("ctrl+shift+u")
            self._xdotool("type", "--delay", "30", "%x" % ord(ch))
            self.key("space")

    def hold_key(self, key, until, what="the held key to act"):
        """Holds key down (the X server repeats it) until until() is true, then lets it go."""
        self._xdotool("keydown", key)
        try:
            wait_until(what, until)
        finally:
            self._xdotool("keyup", key)

    def changed_pixels(self, before, rect):
        """How many pixel bytes of rect differ between the screenshot before and the screen now."""
        return sum(1 for a, b in zip(before.crop(rect), self.screenshot().crop(rect)) if a != b)

    def pointer(self):
        fields = dict(line.split("=", 1) for line in self._xdotool("getmouselocation", "--shell").split())
        return int(fields["X"]), int(fields["Y"])

    def move(self, x, y):
        # A synchronous move to where the pointer already is waits for a motion that never comes.
        if self.pointer() != (x, y):
            self._xdotool("mousemove", "--sync", str(x), str(y))

    def click(self, x, y, button=1, repeat=1):
        self.move(x, y)
        self._xdotool("click", "--repeat", str(repeat), "--delay", "80", str(button))

    def double_click(self, x, y):
        self.click(x, y, repeat=2)

    def drag(self, start, points):
        """Presses the left button at start, moves through points and lets go at the last one."""
        self.move(*start)
        self._xdotool("mousedown", "1")
        for x, y in points:
            self.move(x, y)
        self._xdotool("mouseup", "1")

    # What the program shows and saves.

    def screenshot(self):
        """The whole screen; a failed or short capture is taken again, a polling step later."""
        failures = []

        def capture():
            r = subprocess.run(["import", "-display", self.env["DISPLAY"], "-window", "root", "-depth", "8", "ppm:-"],
                               capture_output=True, check=False)
            try:
                if r.returncode != 0:
                    raise DesktopError("import failed: " + r.stderr.decode(errors="replace").strip())
                return Screenshot(r.stdout)
            except DesktopError as e:
                failures.append(str(e))
                return None

        try:
            return wait_until("a screenshot", capture)
        except DesktopError:
            raise DesktopError("no screenshot: " + "; ".join(failures[-3:])) from None

    def wait_pixels(self, what, rect, match, minimum=1, timeout=None):
        """Waits until at least minimum pixels of rect satisfy match(rgb)."""
        return wait_until(what, lambda: self.screenshot().count(rect, match) >= minimum, timeout)

    def wait_file(self, path, since=None, timeout=None):
        """Waits until path exists (modified after since, when given) and keeps its size a moment."""
        state = {"size": -1}

        def written():
            try:
                st = os.stat(path)
            except FileNotFoundError:
                return False
            if since is not None and st.st_mtime_ns <= since:
                return False
            same = st.st_size == state["size"]
            state["size"] = st.st_size
            return same

        wait_until("the file " + path, written, timeout)

    def dump(self, course):
        r = subprocess.run([os.environ["KV_KVCOURSE"], "dump", course], env=self.env, capture_output=True)
        if r.returncode != 0:
            raise DesktopError("kvcourse dump failed: " + r.stderr.decode(errors="replace"))
        return r.stdout.decode("utf-8", errors="replace")
