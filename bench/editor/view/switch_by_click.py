"""Screen switches as an author makes them: the program started on a course of real size, its Edit
view opened by its button, thumbnails clicked through XTEST on a display of its own. For each click
the program's CPU time in the 1.5 s after it, less what the screen then costs in as long again
while the author only looks at it (a caret, an animated frame); medians of ten clicks.

    python3 bench/editor/view/switch_by_click.py BENCH_BIN PROGRAM_DIR [SCREENS MIX]...

BENCH_BIN is the built editor_course_bench (it writes the courses), PROGRAM_DIR the folder of the
built kestrova and kvcourse; without courses: 500 mixed, 500 questions, 500 pictures, 1000 mixed.
Run it on two cores: taskset -c 0,1 python3 ...
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tests", "desktop"))

HZ = os.sysconf("SC_CLK_TCK")
CLICKS = 10
WINDOW = 1.5  # seconds after a click, then as long again sitting on the screen


def cpu(pid):
    """The process's CPU time in seconds (all its threads)."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / HZ


def until_quiet(pid, quiet=0.4, timeout=30):
    """Waits until the program uses less than 10 ms of CPU in quiet seconds."""
    start = time.monotonic()
    marks = [(start, cpu(pid))]
    while time.monotonic() - start < timeout:
        time.sleep(0.02)
        now = time.monotonic()
        marks.append((now, cpu(pid)))
        old = [m for m in marks if now - m[0] >= quiet]
        if old and marks[-1][1] - old[-1][1] < 0.011:
            return


def used(pid, seconds):
    """The program's CPU time in the next seconds."""
    before = cpu(pid)
    time.sleep(seconds)
    return cpu(pid) - before


def measure(course):
    from kvdesktop import Desktop
    import authoring

    with Desktop() as d:
        main = d.start(course)
        pid = d.program.pid
        until_quiet(pid, 0.5)
        authoring.open_edit_view(d, main)
        until_quiet(pid, 0.5)
        pane = d.control(id=authoring.THUMBNAIL_LIST)
        rows = max(2, (pane.height - authoring.THUMBNAIL_FIRST[1]) // authoring.THUMBNAIL_STEP)
        switches, idle = [], []
        for i in range(1, CLICKS + 1):
            before = cpu(pid)
            d.click(*authoring.thumbnail(d, i % rows))
            time.sleep(WINDOW)
            spent = cpu(pid) - before
            # What the screen costs while shown (a caret, an animated frame), taken off.
            sitting = used(pid, WINDOW)
            switches.append((spent - sitting) * 1000)
            idle.append(sitting * 1000 / WINDOW)
        return statistics.median(switches), min(switches), max(switches), statistics.median(idle)


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    bench, program_dir = sys.argv[1], sys.argv[2]
    os.environ.setdefault("KV_PROGRAM", os.path.join(program_dir, "kestrova"))
    os.environ.setdefault("KV_KVCOURSE", os.path.join(program_dir, "kvcourse"))
    rest = sys.argv[3:]
    courses = list(zip(rest[::2], rest[1::2])) or [("500", "mixed"), ("500", "questions"),
                                                   ("500", "pictures"), ("1000", "mixed")]
    for screens, mix in courses:
        with tempfile.TemporaryDirectory(prefix="kv-switch-bench-") as folder:
            subprocess.run([bench, "write", screens, mix, folder], check=True)
            median, low, high, idle = measure(os.path.join(folder, "Course.ksv"))
            print("%5s screens x 20, %-9s: CPU per switch by click %.0f ms (median of %d, %.0f-%.0f); "
                  "sitting on a screen %.0f ms CPU a second" % (screens, mix, median, CLICKS, low, high, idle),
                  flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
